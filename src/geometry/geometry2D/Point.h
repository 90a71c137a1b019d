// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

class QDataStream;

namespace geometry2D {

class BoundingBox;

/// Plan-view point (or 2D vector): floor-plan projections, plan boxes, bearings, meshing and
/// redlining shapes all work in it.
class Point
{
public:
    Point() = default;
    Point(double x, double y)
        : x(x)
        , y(y)
    { }

    void setXY(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    Point& operator*=(double factor);
    Point operator+(const Point& other) const { return Point(x + other.x, y + other.y); }
    Point operator-(const Point& other) const { return Point(x - other.x, y - other.y); }
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }

    /// Stream form: x then y as doubles.
    void write(QDataStream& stream) const;
    void read(QDataStream& stream);

    /// {"x": x, "y": y}.
    QVariantMap toVariantMap() const;
    /// Takes "x" and "y" where present (a value that is not a number reads as 0); true when at
    /// least one of them was there.
    bool fromVariantMap(const QVariantMap& map);

    double distance(const Point& other) const;
    double squaredDistance(const Point& other) const;
    /// Squared distance <= tolerance².
    bool isNear(const Point& other, double tolerance) const;
    /// Positive when this point lies left of the directed line a -> b, negative right, 0 on it.
    double sideOfLine(const Point& a, const Point& b) const;
    /// Inside the box widened by the tolerance, borders included.
    bool isInBox(const BoundingBox& box, double tolerance) const;
    /// Inside the axis-parallel box of a and b widened by the tolerance, borders included.
    bool isInBoxOf(const Point& a, const Point& b, double tolerance) const;

    /// Intersection of the infinite lines this -> p2 and q1 -> q2; false for a line shorter than
    /// the tolerance or nearly parallel lines.
    bool lineIntersection(
        const Point& p2, const Point& q1, const Point& q2, Point& out, double tolerance) const;
    /// The line intersection, true only when it lies in the boxes of both segments (widened by
    /// the tolerance). The point is written whenever the lines intersect.
    bool segmentsIntersect(
        const Point& p2, const Point& q1, const Point& q2, Point& out, double tolerance) const;

    double x = 0.0;
    double y = 0.0;
};

/// Component-wise minimum and maximum of two points: the corners of the box they span.
Point minCorner(const Point& a, const Point& b);
Point maxCorner(const Point& a, const Point& b);

} // namespace geometry2D
