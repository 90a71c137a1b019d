// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Polyline.h"

#include "geometry/geometry3D/geometryXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace geometry3D {

double Polyline::length() const
{
    double sum = 0.0;
    for (int i = 1; i < points.size(); ++i)
        sum += points.at(i - 1).distance(points.at(i));
    return sum;
}

void Polyline::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::polylineElement);
    int status = 0;
    for (const Point& point : points)
        point.writeXml(status, writer);
    writer.writeEndElement();
}

void Polyline::readXml(int& status, QXmlStreamReader& reader)
{
    status = 0;
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::polylineElement) {
            status = 1;
            return;
        }
        if (reader.atEnd()) {
            status = -1;
            return;
        }
        if (reader.isStartElement() && reader.qualifiedName() == xml::pointElement) {
            Point point;
            int pointStatus = 0;
            point.readXml(pointStatus, reader);
            if (pointStatus != 1) {
                status = -1;
                return;
            }
            points.append(point);
        }
        reader.readNext();
    }
}

} // namespace geometry3D
