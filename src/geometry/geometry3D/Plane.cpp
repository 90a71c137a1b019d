// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Plane.h"

#include "basic/variantMap.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/geometryXml.h"
#include "geometry/geometry3D/triangle.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace geometry3D {

namespace {

constexpr double planeEpsilon = 1e-5;
constexpr double parallelEpsilon = 1e-6;

} // namespace

Plane::Plane(const Point& normal, double d)
    : m_normal(normal.normalized())
    , m_d(d)
{ }

Plane::Plane(const Point& point, const Point& normal) { set(point, normal); }

Plane::Plane(const Point& p0, const Point& p1, const Point& p2)
    : m_normal((p1 - p0).cross(p2 - p0).normalized())
    , m_d(m_normal.dot(p0))
{ }

QVariantMap Plane::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    if (m_normal.length() <= planeEpsilon)
        return map;
    map.insert(keys::normalX, m_normal.x);
    map.insert(keys::normalY, m_normal.y);
    map.insert(keys::normalZ, m_normal.z);
    map.insert(keys::distance, m_d);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool Plane::read(const QVariantMap& map)
{
    bool found = false;
    if (map.contains(keys::normalX) && map.contains(keys::normalY) && map.contains(keys::normalZ)) {
        setNormal(Point(map.value(keys::normalX).toDouble(), map.value(keys::normalY).toDouble(),
            map.value(keys::normalZ).toDouble()));
        found = true;
    }
    const auto it = map.constFind(keys::distance);
    if (it != map.constEnd()) {
        m_d = it->toDouble();
        found = true;
    }
    return found;
}

void Plane::set(const Point& point, const Point& normal)
{
    m_normal = normal.normalized();
    m_d = m_normal.dot(point);
}

void Plane::setNormal(const Point& normal) { m_normal = normal.normalized(); }

void Plane::setCoefficients(double a, double b, double c, double d)
{
    m_normal = Point(a, b, c).normalized();
    m_d = d;
}

void Plane::setPoint(const Point& point) { m_d = m_normal.dot(point); }

double Plane::signedDistance(const Point& point) const { return m_normal.dot(point) - m_d; }

Point Plane::project(const Point& point) const { return point - m_normal * signedDistance(point); }

Plane::Side Plane::classify(double x, double y, double z, double tolerance) const
{
    const double distance = signedDistance(Point(x, y, z));
    if (distance > tolerance)
        return Front;
    if (distance < -tolerance)
        return Back;
    return OnPlane;
}

Plane::Side Plane::classifyTriangle(
    const Point& p0, const Point& p1, const Point& p2, bool onPlaneCounts, double tolerance) const
{
    Side result = classify(p0.x, p0.y, p0.z, tolerance);
    for (const Point* p : { &p1, &p2 }) {
        const Side side = classify(p->x, p->y, p->z, tolerance);
        if (side == OnPlane && !onPlaneCounts)
            continue;
        if (result != side && (result != OnPlane || onPlaneCounts))
            return Crossing;
        result = side;
    }
    return result;
}

bool Plane::intersects(const BoundingBox& box) const
{
    const double radius = (std::abs((box.maxX - box.minX) * m_normal.x)
                              + std::abs((box.maxY - box.minY) * m_normal.y)
                              + std::abs((box.maxZ - box.minZ) * m_normal.z))
        / 2.0;
    return radius > std::abs(signedDistance(box.center()));
}

Plane::Side Plane::classifyBox(const BoundingBox& box) const
{
    if (intersects(box))
        return Crossing;
    return signedDistance(box.center()) > 0.0 ? Front : Back;
}

bool Plane::equals(const Plane& other) const
{
    const double length = m_normal.length();
    const double otherLength = other.m_normal.length();
    if (length < planeEpsilon || otherLength < planeEpsilon)
        return false;
    // Compare in normalised form, so that planes read unnormalised from XML compare too.
    const Point normal = m_normal / length;
    const Point otherNormal = other.m_normal / otherLength;
    return normal.cross(otherNormal).length() < planeEpsilon && normal.dot(otherNormal) > 0.0
        && std::abs(m_d / length - other.m_d / otherLength) < planeEpsilon;
}

bool Plane::intersectSegment(const Point& a, const Point& b, Point& out, double tolerance) const
{
    const Point direction = b - a;
    const double denominator = m_normal.dot(direction);
    if (std::abs(denominator) < parallelEpsilon)
        return false;
    const double s = (m_d - m_normal.dot(a)) / denominator;
    if (s < -tolerance || s > 1.0 + tolerance)
        return false;
    out = a + direction * s;
    return true;
}

bool Plane::intersectTriangle(const Point& a0, const Point& a1, const Point& a2,
    QVector<triangle>& pieces, double tolerance) const
{
    pieces.clear();
    const Point corners[3] = { a0, a1, a2 };
    Point cuts[2];
    int cutCount = 0;
    bool edgeCut[3] = { false, false, false };

    for (int edge = 0; edge < 3 && cutCount < 2; ++edge) {
        const Point& start = corners[edge];
        const Point& end = corners[(edge + 1) % 3];
        Point q;
        if (!intersectSegment(start, end, q, tolerance))
            continue;
        bool known = false;
        for (int i = 0; i < cutCount; ++i)
            known = known || q.isNear(cuts[i], tolerance);
        if (known)
            continue;
        if (q.isNear(start, tolerance)) {
            cuts[cutCount++] = start;
        } else if (q.isNear(end, tolerance)) {
            cuts[cutCount++] = end;
        } else {
            cuts[cutCount++] = q;
            edgeCut[edge] = true;
        }
    }
    if (cutCount < 2 || !(edgeCut[0] || edgeCut[1] || edgeCut[2]))
        return false;

    // Every piece is listed so that it keeps the winding of the cut triangle.
    const Point& c0 = cuts[0];
    const Point& c1 = cuts[1];
    if (edgeCut[0] && edgeCut[1]) {
        pieces << triangle(c0, a2, a0) << triangle(c0, c1, a2) << triangle(c0, a1, c1);
    } else if (edgeCut[0] && edgeCut[2]) {
        pieces << triangle(c0, c1, a0) << triangle(c0, a2, c1) << triangle(c0, a1, a2);
    } else if (edgeCut[0]) {
        pieces << triangle(c0, a2, a0) << triangle(c0, a1, a2);
    } else if (edgeCut[1] && edgeCut[2]) {
        pieces << triangle(c0, a0, a1) << triangle(c0, c1, a0) << triangle(c0, a2, c1);
    } else if (edgeCut[1]) {
        pieces << triangle(c1, a0, a1) << triangle(c1, a2, a0);
    } else {
        pieces << triangle(c1, a0, a1) << triangle(c1, a1, a2);
    }
    return true;
}

void Plane::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::planeElement);
    writer.writeAttribute(xml::normalXAttribute, xml::number(m_normal.x));
    writer.writeAttribute(xml::normalYAttribute, xml::number(m_normal.y));
    writer.writeAttribute(xml::normalZAttribute, xml::number(m_normal.z));
    writer.writeAttribute(xml::distanceAttribute, xml::number(m_d));
    writer.writeEndElement();
}

bool Plane::readXml(QXmlStreamReader& reader)
{
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::planeElement)
            return true;
        if (reader.atEnd())
            return false;
        if (reader.isStartElement() && reader.qualifiedName() == xml::planeElement) {
            m_normal.x = xml::doubleAttribute(reader, xml::normalXAttribute);
            m_normal.y = xml::doubleAttribute(reader, xml::normalYAttribute);
            m_normal.z = xml::doubleAttribute(reader, xml::normalZAttribute);
            m_d = xml::doubleAttribute(reader, xml::distanceAttribute);
        }
        reader.readNext();
    }
}

bool intersectLinePlane(const Point& planePoint, const Point& planeNormal, const Point& q,
    const Point& r, Point& out, double epsilon)
{
    if (q.isNear(r, epsilon))
        return false;
    const Point direction = (r - q).normalized();
    const double denominator = direction.dot(planeNormal);
    if (std::abs(denominator) < epsilon)
        return false;
    const Point middle = (q + r) / 2.0;
    const double s = (planePoint - middle).dot(planeNormal) / denominator;
    out = middle + direction * s;
    return true;
}

bool pointsBehindPlanes(
    const QVector<Point>& points, const QList<Plane>& planes, double tolerance, bool onPlaneCounts)
{
    if (points.isEmpty() || planes.isEmpty())
        return false;
    for (const Point& point : points) {
        for (const Plane& plane : planes) {
            const Plane::Side side = plane.classify(point.x, point.y, point.z, tolerance);
            if (side == Plane::Front || (side == Plane::OnPlane && !onPlaneCounts))
                return false;
        }
    }
    return true;
}

} // namespace geometry3D
