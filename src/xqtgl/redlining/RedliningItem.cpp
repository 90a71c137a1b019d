// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningItem.h"

#include "basic/variantMap.h"
#include "xqtgl/redlining/redliningKeys.h"
#include "xqtgl/redlining/redliningTypes.h"

#include <QBrush>
#include <QDataStream>
#include <QIODevice>
#include <QPointF>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

template <typename T> QString streamHex(const T& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << value;
    return QString::fromLatin1(bytes.toHex());
}

bool isHexText(const QString& text)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

template <typename T> bool fromHex(const QString& text, T& value)
{
    // QByteArray::fromHex skips anything that is no digit, so check the text first.
    if (!isHexText(text))
        return false;
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    T read;
    stream >> read;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    value = read;
    return true;
}

} // namespace

RedliningItem::RedliningItem()
    : m_pen(defaultPen())
{ }

RedliningItem::~RedliningItem() = default;

QPen RedliningItem::defaultPen()
{
    // The width-0 pen is the one-pixel cosmetic pen; the hit tolerance of 1 pixel depends on it.
    return QPen(QBrush(Qt::black), 0.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QString RedliningItem::toStreamHex(const QPen& pen) { return streamHex(pen); }

QString RedliningItem::toStreamHex(const QBrush& brush) { return streamHex(brush); }

bool RedliningItem::fromStreamHex(const QString& text, QPen& pen) { return fromHex(text, pen); }

bool RedliningItem::fromStreamHex(const QString& text, QBrush& brush)
{
    return fromHex(text, brush);
}

QVariantMap RedliningItem::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    writeFields(map);
    basic::removeKeys(map, excludedKeys);
    return map;
}

void RedliningItem::writeFields(QVariantMap& map) const
{
    map.insert(redliningKeys::pen, toStreamHex(m_pen));
}

bool RedliningItem::read(const QVariantMap& map)
{
    if (!map.contains(redliningKeys::pen))
        return false;
    return fromStreamHex(map.value(redliningKeys::pen).toString(), m_pen);
}

void RedliningItem::paint(QPainter&) const { }

int RedliningItem::hitTolerance() const { return (m_pen.width() + 3) / 2; }

bool RedliningItem::inGrownBox(int x, int y, const QPoint& a, const QPoint& b, int tolerance)
{
    return x >= std::min(a.x(), b.x()) - tolerance && x <= std::max(a.x(), b.x()) + tolerance
        && y >= std::min(a.y(), b.y()) - tolerance && y <= std::max(a.y(), b.y()) + tolerance;
}

double RedliningItem::distanceFromLine(double x, double y, const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return std::hypot(x - a.x(), y - a.y());
    return std::abs(dx * (y - a.y()) - dy * (x - a.x())) / length;
}

void RedliningItem::writeXml(QXmlStreamWriter* writer) const
{
    if (!writer)
        return;
    writer->writeStartElement(redliningTypeName(itemType()));
    writeXmlAttributes(*writer);
    writeXmlChildren(*writer);
    writer->writeEndElement();
}

void RedliningItem::writeXmlAttributes(QXmlStreamWriter&) const { }

void RedliningItem::writeXmlChildren(QXmlStreamWriter& writer) const { writePenElement(writer); }

void RedliningItem::writePenElement(QXmlStreamWriter& writer) const
{
    writer.writeTextElement(redliningKeys::pen, toStreamHex(m_pen));
}

void RedliningItem::writeNumberAttribute(QXmlStreamWriter& writer, QLatin1String name, double value)
{
    writer.writeAttribute(name, QString::number(value, 'g', 17));
}

} // namespace xqtgl
