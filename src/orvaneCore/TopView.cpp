// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/TopView.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPen>

namespace orvaneCore {

TopView::TopView(const QString& name)
    : m_name(name)
    , m_scene(std::make_unique<QGraphicsScene>())
{
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
}

TopView::~TopView() = default;

QGraphicsLineItem* TopView::addLine(double x1, double y1, double x2, double y2)
{
    QGraphicsLineItem* item
        = m_scene->addLine(QLineF(x1, y1, x2, y2), QPen(QColor(120, 120, 120, 255)));
    m_lines.append(item);
    return item;
}

} // namespace orvaneCore
