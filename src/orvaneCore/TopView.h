// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <memory>

class QGraphicsLineItem;
class QGraphicsScene;

namespace orvaneCore {

/// A named 2D plan of the model: straight lines in the x-y plane seen from above, kept as line
/// items of a graphics scene (without item index) in the order they were added. The record owns
/// its scene, and the scene its items; a panel that puts its own items into the scene takes them
/// out before the record goes.
class TopView
{
public:
    explicit TopView(const QString& name = QString());
    ~TopView();
    TopView(const TopView&) = delete;
    TopView& operator=(const TopView&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QGraphicsScene* scene() const { return m_scene.get(); }
    const QVector<QGraphicsLineItem*>& lines() const { return m_lines; }
    /// Adds a line in scene coordinates, drawn in the plan's grey.
    QGraphicsLineItem* addLine(double x1, double y1, double x2, double y2);

private:
    QString m_name;
    std::unique_ptr<QGraphicsScene> m_scene;
    QVector<QGraphicsLineItem*> m_lines;
};

} // namespace orvaneCore
