// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Point.h"

#include "geometry/geometry2D/BoundingBox.h"
#include "geometry/geometry3D/geometryXml.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace geometry2D {

Point& Point::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    return *this;
}

bool Point::isInBox(const BoundingBox& box, double tolerance) const
{
    return box.minX - tolerance <= x && x <= box.maxX + tolerance && box.minY - tolerance <= y
        && y <= box.maxY + tolerance;
}

void Point::write(QDataStream& stream) const { stream << x << y; }

void Point::read(QDataStream& stream) { stream >> x >> y; }

QVariantMap Point::toVariantMap() const
{
    QVariantMap map;
    map.insert(geometry3D::keys::x, x);
    map.insert(geometry3D::keys::y, y);
    return map;
}

bool Point::fromVariantMap(const QVariantMap& map)
{
    bool found = false;
    const auto xIt = map.constFind(geometry3D::keys::x);
    if (xIt != map.constEnd()) {
        x = xIt->toDouble();
        found = true;
    }
    const auto yIt = map.constFind(geometry3D::keys::y);
    if (yIt != map.constEnd()) {
        y = yIt->toDouble();
        found = true;
    }
    return found;
}

double Point::distance(const Point& other) const { return std::sqrt(squaredDistance(other)); }

double Point::squaredDistance(const Point& other) const
{
    const double dx = other.x - x;
    const double dy = other.y - y;
    return dx * dx + dy * dy;
}

bool Point::isNear(const Point& other, double tolerance) const
{
    return squaredDistance(other) <= tolerance * tolerance;
}

double Point::sideOfLine(const Point& a, const Point& b) const
{
    return (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
}

bool Point::isInBoxOf(const Point& a, const Point& b, double tolerance) const
{
    const Point low = minCorner(a, b);
    const Point high = maxCorner(a, b);
    return x >= low.x - tolerance && x <= high.x + tolerance && y >= low.y - tolerance
        && y <= high.y + tolerance;
}

bool Point::lineIntersection(
    const Point& p2, const Point& q1, const Point& q2, Point& out, double tolerance) const
{
    const double tolerance2 = tolerance * tolerance;
    if (squaredDistance(p2) < tolerance2 || q1.squaredDistance(q2) < tolerance2)
        return false;
    const double g = (q2.x - q1.x) * (y - p2.y) - (q1.y - q2.y) * (p2.x - x);
    if (std::abs(g) < tolerance2)
        return false;
    const double dp = x * p2.y - p2.x * y;
    const double dq = q1.x * q2.y - q2.x * q1.y;
    out.x = (dq * (p2.x - x) - dp * (q2.x - q1.x)) / g;
    out.y = (dp * (q1.y - q2.y) - dq * (y - p2.y)) / g;
    return true;
}

bool Point::segmentsIntersect(
    const Point& p2, const Point& q1, const Point& q2, Point& out, double tolerance) const
{
    if (!lineIntersection(p2, q1, q2, out, tolerance))
        return false;
    return out.isInBoxOf(*this, p2, tolerance) && out.isInBoxOf(q1, q2, tolerance);
}

Point minCorner(const Point& a, const Point& b)
{
    return Point(std::min(a.x, b.x), std::min(a.y, b.y));
}

Point maxCorner(const Point& a, const Point& b)
{
    return Point(std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace geometry2D
