// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/OBB.h"

#include "geometry/geometry2D/BoundingBox.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/STR.h"

#include <QDataStream>

#include <cmath>
#include <limits>

namespace geometry2D {

namespace {

// Below this the angle search would not end (or end only by exhausting the doubles).
constexpr double smallestTolerance = 1e-9;
// A guard for ranges that cannot be split (non-finite angles): each level divides the range by
// at least five, so this is far more than any finite range needs.
constexpr int maximumLevels = 200;
constexpr double gaussPoint = 0.577350269189626;

double length(const Point& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

} // namespace

void OBB::setAxis(int index, double x, double y)
{
    if (index == 0 || index == 1)
        axes[index] = Point(x, y);
}

void OBB::setAxis(int index, const Point& axis) { setAxis(index, axis.x, axis.y); }

bool OBB::isValid() const { return length(axes[0]) > 0.0 || length(axes[1]) > 0.0; }

double OBB::area() const { return axes[0].x * axes[1].y - axes[1].x * axes[0].y; }

double OBB::longSide(int& index) const
{
    const double first = length(axes[0]);
    const double second = length(axes[1]);
    index = first > second ? 0 : 1;
    return index == 0 ? first : second;
}

double OBB::shortSide(int& index) const
{
    const double first = length(axes[0]);
    const double second = length(axes[1]);
    index = first < second ? 0 : 1;
    return index == 0 ? first : second;
}

void OBB::write(QDataStream& stream, const Point& offset) const
{
    stream << corner.x + offset.x << corner.y + offset.y << height << axes[0].x << axes[0].y
           << axes[1].x << axes[1].y;
}

bool OBB::read(QDataStream& stream)
{
    stream >> corner.x >> corner.y >> height >> axes[0].x >> axes[0].y >> axes[1].x >> axes[1].y;
    return stream.status() == QDataStream::Ok;
}

OBB OBB::fitAtAngle(const QVector<Point>& points, double angle)
{
    OBB box;
    if (points.isEmpty())
        return box;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    BoundingBox extent;
    for (const Point& p : points)
        extent.add(Point(c * p.x + s * p.y, c * p.y - s * p.x));
    box.corner = Point(extent.minX * c - extent.minY * s, extent.minY * c + extent.minX * s);
    const double dx = extent.maxX - extent.minX;
    const double dy = extent.maxY - extent.minY;
    box.axes[0] = Point(dx * c, dx * s);
    box.axes[1] = Point(-dy * s, dy * c);
    return box;
}

OBB OBB::fitInRange(
    const QVector<Point>& points, double lowest, double highest, double tolerance, int intervals)
{
    if (!(tolerance >= smallestTolerance))
        tolerance = smallestTolerance;
    for (int level = 0; level < maximumLevels; ++level) {
        if (!(highest - lowest >= tolerance))
            break;
        if (intervals > 0) {
            const double step = (highest - lowest) / intervals;
            double best = std::numeric_limits<double>::max();
            double chosenLow = lowest;
            double chosenHigh = highest;
            double a = lowest;
            for (int i = 0; i < intervals; ++i) {
                const double b = a + step;
                const double first
                    = fitAtAngle(points, ((1 + gaussPoint) * a + (1 - gaussPoint) * b) / 2).area();
                const double second
                    = fitAtAngle(points, ((1 - gaussPoint) * a + (1 + gaussPoint) * b) / 2).area();
                const double estimate = (b - a) * (first + second);
                if (estimate < best) {
                    best = estimate;
                    chosenLow = a;
                    chosenHigh = b;
                }
                a = b;
            }
            lowest = chosenLow;
            highest = chosenHigh;
        }
        intervals = 5;
    }
    return fitAtAngle(points, (lowest + highest) / 2);
}

OBB OBB::fitFullCircle(const QVector<Point>& points, double tolerance)
{
    return fitInRange(points, 0.0, 2.0 * M_PI, tolerance, 8);
}

void OBB::transform(const geometry3D::STR& str)
{
    geometry3D::Point movedCorner(corner.x, corner.y, 0.0);
    str.apply(movedCorner);
    corner = Point(movedCorner.x, movedCorner.y);
    for (Point& axis : axes) {
        geometry3D::Point turned(axis.x, axis.y, 0.0);
        turned.rotateAbout(geometry3D::Point(), str.rotation);
        axis = Point(turned.x, turned.y);
    }
    height *= str.scale.z;
}

} // namespace geometry2D
