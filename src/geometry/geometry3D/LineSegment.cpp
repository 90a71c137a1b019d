// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/LineSegment.h"

#include "geometry/geometry3D/geometryXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace geometry3D {

Point LineSegment::center() const { return (start + end) / 2.0; }

bool LineSegment::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::lineElement);
    writer.writeAttribute(xml::x1Attribute, xml::number(start.x));
    writer.writeAttribute(xml::y1Attribute, xml::number(start.y));
    writer.writeAttribute(xml::z1Attribute, xml::number(start.z));
    writer.writeAttribute(xml::x2Attribute, xml::number(end.x));
    writer.writeAttribute(xml::y2Attribute, xml::number(end.y));
    writer.writeAttribute(xml::z2Attribute, xml::number(end.z));
    writer.writeEndElement();
    return true;
}

bool LineSegment::readXml(QXmlStreamReader& reader)
{
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::lineElement)
            return true;
        if (reader.atEnd())
            return false;
        if (reader.isStartElement() && reader.qualifiedName() == xml::lineElement) {
            start.x = xml::doubleAttribute(reader, xml::x1Attribute);
            start.y = xml::doubleAttribute(reader, xml::y1Attribute);
            start.z = xml::doubleAttribute(reader, xml::z1Attribute);
            end.x = xml::doubleAttribute(reader, xml::x2Attribute);
            end.y = xml::doubleAttribute(reader, xml::y2Attribute);
            end.z = xml::doubleAttribute(reader, xml::z2Attribute);
        }
        reader.readNext();
    }
}

QVariantMap LineSegment::toVariantMap() const
{
    QVariantMap map;
    map.insert(keys::x1, start.x);
    map.insert(keys::y1, start.y);
    map.insert(keys::z1, start.z);
    map.insert(keys::x2, end.x);
    map.insert(keys::y2, end.y);
    map.insert(keys::z2, end.z);
    return map;
}

bool LineSegment::fromVariantMap(const QVariantMap& map)
{
    const QLatin1String names[6] = { keys::x1, keys::y1, keys::z1, keys::x2, keys::y2, keys::z2 };
    for (const QLatin1String& name : names) {
        if (!map.contains(name))
            return false;
    }
    start = Point(map.value(keys::x1).toDouble(), map.value(keys::y1).toDouble(),
        map.value(keys::z1).toDouble());
    end = Point(map.value(keys::x2).toDouble(), map.value(keys::y2).toDouble(),
        map.value(keys::z2).toDouble());
    return true;
}

} // namespace geometry3D
