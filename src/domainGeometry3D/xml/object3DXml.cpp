// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/xml/object3DXml.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/xml/objectXmlNames.h"
#include "domainGeometry3D/xml/objectXmlReading.h"
#include "model/xml/xmlReading.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace domainGeometry3D {

namespace {

/// Vertices of a read mesh closer than this become one.
constexpr double mergeTolerance = 1e-5;
/// Face building of a read mesh, in degrees.
constexpr double adjacencyAngle = 15.0;
constexpr double planarityAngle = 0.1;
/// Whole numbers below this are written without exponent; every integer below it is exact.
constexpr double plainIntegerLimit = 1e15;

/// Shortest text that reads back as the same double; whole numbers as plain integers, so that
/// georeferenced coordinates keep every digit and simple meshes stay readable.
QString coordinateText(double value)
{
    if (std::abs(value) < plainIntegerLimit && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void writeObject3D(QXmlStreamWriter& writer, const Surface& surface)
{
    writer.writeStartElement(xml::object3DElement);
    for (const geometry3D::Point& p : surface.points()) {
        writer.writeEmptyElement(xml::pointElement);
        writer.writeAttribute(xml::xAttribute, coordinateText(p.x));
        writer.writeAttribute(xml::yAttribute, coordinateText(p.y));
        writer.writeAttribute(xml::zAttribute, coordinateText(p.z));
    }
    for (const geometry3D::TriangleIndex& triangle : surface.triangles()) {
        writer.writeEmptyElement(xml::triangleElement);
        writer.writeAttribute(xml::point1Attribute, QString::number(triangle[0]));
        writer.writeAttribute(xml::point2Attribute, QString::number(triangle[1]));
        writer.writeAttribute(xml::point3Attribute, QString::number(triangle[2]));
    }
    writer.writeEndElement();
}

bool readObject3D(QXmlStreamReader& reader, Surface& surface)
{
    QVector<geometry3D::Point> points;
    QVector<int> indices;
    while (!model::isEndOf(reader, xml::object3DElement)) {
        if (!xml::advance(reader))
            return false;
        if (model::isStartOf(reader, xml::pointElement)) {
            points.append(xml::pointAttributes(reader));
        } else if (model::isStartOf(reader, xml::triangleElement)) {
            const unsigned a = xml::indexAttribute(reader, xml::point1Attribute);
            const unsigned b = xml::indexAttribute(reader, xml::point2Attribute);
            const unsigned c = xml::indexAttribute(reader, xml::point3Attribute);
            // Only vertices read before the triangle count.
            const unsigned count = static_cast<unsigned>(points.size());
            if (a < count && b < count && c < count)
                indices << int(a) << int(b) << int(c);
        }
    }
    surface.setMesh(points, indices, {}, {}, {}, mergeTolerance);
    surface.buildFaces(adjacencyAngle, planarityAngle);
    surface.computeEdges();
    return true;
}

} // namespace domainGeometry3D
