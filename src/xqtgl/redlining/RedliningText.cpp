// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningText.h"

#include <QXmlStreamWriter>

#include "geometry/geometry3D/geometryXml.h"
#include "xqtgl/redlining/redliningKeys.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace xqtgl {

namespace {

constexpr int fontPointSize = 12;
constexpr int layoutWidth = 400;
constexpr int layoutHeight = 24;
constexpr int frameMargin = 5;
constexpr int layoutFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

} // namespace

RedliningText::RedliningText(double x, double y, const QString& text)
    : m_position(x, y)
    , m_text(text)
{ }

bool RedliningText::read(const QVariantMap& map)
{
    bool read = RedliningItem::read(map);
    if (map.contains(geometry3D::keys::x1)) {
        m_position.x = map.value(geometry3D::keys::x1).toDouble();
        read = true;
    }
    if (map.contains(geometry3D::keys::y1)) {
        m_position.y = map.value(geometry3D::keys::y1).toDouble();
        read = true;
    }
    if (map.contains(redliningKeys::content)) {
        m_text = map.value(redliningKeys::content).toString();
        read = true;
    }
    return read;
}

QRect RedliningText::textRect(const QFontMetrics& metrics) const
{
    const QRect layout(
        static_cast<int>(m_position.x), static_cast<int>(m_position.y), layoutWidth, layoutHeight);
    return metrics.boundingRect(layout, layoutFlags, m_text);
}

QRect RedliningText::frameRect(const QRect& textRect)
{
    return textRect.adjusted(-frameMargin, -frameMargin, frameMargin, frameMargin);
}

void RedliningText::paint(QPainter& painter) const
{
    painter.save();
    QFont font = painter.font();
    font.setPointSize(fontPointSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect r = textRect(painter.fontMetrics());
    QPen framePen(Qt::white);
    framePen.setCosmetic(true);
    painter.setPen(framePen);
    painter.setBrush(QColor(240, 240, 240, 160));
    painter.drawRect(frameRect(r));
    painter.setPen(pen());
    painter.drawText(r, layoutFlags, m_text);
    painter.restore();
}

bool RedliningText::hitTest(int x, int y) const
{
    QFont font;
    font.setPointSize(fontPointSize);
    return frameRect(textRect(QFontMetrics(font))).contains(x, y);
}

std::unique_ptr<RedliningItem> RedliningText::clone() const
{
    return std::make_unique<RedliningText>(*this);
}

void RedliningText::writeFields(QVariantMap& map) const
{
    RedliningItem::writeFields(map);
    map.insert(geometry3D::keys::x1, m_position.x);
    map.insert(geometry3D::keys::y1, m_position.y);
    map.insert(redliningKeys::content, m_text);
}

void RedliningText::writeXmlAttributes(QXmlStreamWriter& writer) const
{
    writeNumberAttribute(writer, geometry3D::keys::x1, m_position.x);
    writeNumberAttribute(writer, geometry3D::keys::y1, m_position.y);
}

void RedliningText::writeXmlChildren(QXmlStreamWriter& writer) const
{
    writer.writeTextElement(redliningKeys::content, m_text);
    writePenElement(writer);
}

} // namespace xqtgl
