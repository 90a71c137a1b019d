// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Face.h"

#include "geometry/geometry3D/geometryXml.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace geometry3D {

namespace {

// Cosine of the largest angle (about 1.98 degrees) between a triangle and the face's mean normal.
constexpr float planarCosine = 0.9994f;

QVector<TriangleIndex> validTriangles(const QVector<TriangleIndex>& triangles, int pointCount)
{
    QVector<TriangleIndex> result;
    result.reserve(triangles.size());
    for (const TriangleIndex& t : triangles) {
        const bool inRange = t[0] >= 0 && t[0] < pointCount && t[1] >= 0 && t[1] < pointCount
            && t[2] >= 0 && t[2] < pointCount;
        if (inRange && t[0] != t[1] && t[1] != t[2] && t[0] != t[2])
            result.append(t);
    }
    return result;
}

int indexAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    bool ok = false;
    const uint value = reader.attributes().value(name).toUInt(&ok);
    // Beyond the int range an index can only be out of range; -1 is dropped like one.
    return ok && value <= uint(std::numeric_limits<int>::max()) ? int(value) : ok ? -1 : 0;
}

} // namespace

void Face::setGeometry(const QVector<Point>& newPoints, const QVector<TriangleIndex>& newTriangles)
{
    points = newPoints;
    triangles = validTriangles(newTriangles, points.size());
    edges.clear();
    m_planarState = PlanarUnknown;
}

void Face::computeBoundaryEdges()
{
    QSet<IndexEdge> open;
    for (const TriangleIndex& t : triangles) {
        for (int j = 0; j < 3; ++j) {
            const IndexEdge edge(t[j], t[(j + 1) % 3]);
            const IndexEdge opposite(edge.second, edge.first);
            if (!open.remove(opposite))
                open.insert(edge);
        }
    }
    edges = QVector<IndexEdge>(open.cbegin(), open.cend());
}

bool Face::isPlanar()
{
    if (triangles.isEmpty()) {
        m_planarState = PlanarUnknown;
        return false;
    }
    if (m_planarState != PlanarUnknown)
        return m_planarState == Planar;

    m_planarState = Planar;
    QVector<Float3> normals;
    normals.reserve(triangles.size());
    for (const TriangleIndex& t : triangles) {
        const Float3 n = triangleNormal3f(points.at(t[0]), points.at(t[1]), points.at(t[2]));
        if (std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2]))
            normals.append(n);
    }
    if (normals.isEmpty())
        return true;
    Float3 mean { 0.0f, 0.0f, 0.0f };
    for (const Float3& n : normals) {
        for (int k = 0; k < 3; ++k)
            mean[k] += n[k];
    }
    for (int k = 0; k < 3; ++k)
        mean[k] /= float(normals.size());
    mean = normalized3f(mean);
    for (const Float3& n : normals) {
        if (std::abs(n[0] * mean[0] + n[1] * mean[1] + n[2] * mean[2]) < planarCosine) {
            m_planarState = NotPlanar;
            break;
        }
    }
    return m_planarState == Planar;
}

double Face::boundaryLength() const
{
    double sum = 0.0;
    for (const IndexEdge& edge : edges)
        sum += points.at(edge.first).distance(points.at(edge.second));
    return sum;
}

bool Face::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::faceElement);
    int status = 0;
    for (int i = 0; i < points.size(); ++i)
        points.at(i).writeXml(status, writer, i);
    for (const TriangleIndex& t : triangles) {
        writer.writeEmptyElement(xml::triangleElement);
        writer.writeAttribute(xml::triangleCorner1Attribute, QString::number(t[0]));
        writer.writeAttribute(xml::triangleCorner2Attribute, QString::number(t[1]));
        writer.writeAttribute(xml::triangleCorner3Attribute, QString::number(t[2]));
    }
    writer.writeEndElement();
    return true;
}

void Face::readXml(int& status, QXmlStreamReader& reader)
{
    status = 0;
    QVector<Point> readPoints;
    QVector<TriangleIndex> readTriangles;
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::faceElement) {
            points = readPoints;
            triangles = validTriangles(readTriangles, readPoints.size());
            status = 1;
            return;
        }
        if (reader.atEnd()) {
            status = -1;
            return;
        }
        if (reader.isStartElement()) {
            if (reader.qualifiedName() == xml::pointElement) {
                Point point;
                point.readXml(status, reader);
                readPoints.append(point);
            } else if (reader.qualifiedName() == xml::triangleElement) {
                readTriangles.append(
                    TriangleIndex(indexAttribute(reader, xml::triangleCorner1Attribute),
                        indexAttribute(reader, xml::triangleCorner2Attribute),
                        indexAttribute(reader, xml::triangleCorner3Attribute)));
            }
        }
        reader.readNext();
    }
}

} // namespace geometry3D
