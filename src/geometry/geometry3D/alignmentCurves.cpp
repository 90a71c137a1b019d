// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/alignmentCurves.h"

#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"
#include "geometry/vmp/aMatrix.h"

#include <algorithm>
#include <cmath>

namespace geometry3D {

namespace {

constexpr double pi = 3.14159265358979323846;
// Below this the series terms no longer change a coordinate (length units).
constexpr double seriesThreshold = 1e-6;
constexpr int maxTermPairs = 50;

// The unit rotation axis of the arc and whether a sweep is available.
vmp::Vector arcAxis(const Point& r, const Point& b, double sweep, int turnSense)
{
    Point axis = r.cross(b);
    const double axisLength = axis.length();
    const bool degenerate = axisLength <= 1e-12 * std::max(1.0, r.length() * b.length());
    if (degenerate) {
        // Start and end opposite each other (or equal): only a stored sense tells the way.
        return vmp::Vector(0.0, 0.0, turnSense < 0 ? -1.0 : 1.0);
    }
    axis /= axisLength;
    if (turnSense != 0 && std::abs(axis.z) > 1e-9) {
        if ((axis.z > 0.0) != (turnSense > 0))
            axis *= -1.0;
    } else if (sweep > pi) {
        // More than half a turn: the cross product points the short way round.
        axis *= -1.0;
    }
    return vmp::Vector(axis);
}

Point turned(const Point& centre, const Point& r, const vmp::Vector& axis, double angle)
{
    return centre + Point::fromVector(rotationMatrix(axis, angle) * vmp::Vector(r));
}

// Local clothoid coordinates at arc length l for the parameter a, by the series
// X = sum (-1)^m l^(4m+1) / ((2m)! (4m+1) a^(4m) 2^(2m)),
// Y = sum (-1)^m l^(4m+3) / ((2m+1)! (4m+3) a^(4m+2) 2^(2m+1)).
// Powers are formed from (l / a) so that long spirals with a large parameter do not
// overflow.
void clothoidXY(double l, double a, double& x, double& y)
{
    x = 0.0;
    y = 0.0;
    if (l == 0.0)
        return;
    const double u = l / a;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    double power = 1.0; // (l/a)^(4m) for X; Y uses power * u2
    double evenFactorial = 1.0; // (2m)!
    double twoPower = 1.0; // 2^(2m)
    double sign = 1.0;
    for (int m = 0; m < maxTermPairs; ++m) {
        if (m > 0) {
            power *= u4;
            evenFactorial *= double(2 * m - 1) * double(2 * m);
            twoPower *= 4.0;
            sign = -sign;
        }
        const double oddFactorial = evenFactorial * double(2 * m + 1);
        const double termX = sign * l * power / (evenFactorial * (4 * m + 1) * twoPower);
        const double termY = sign * l * power * u2 / (oddFactorial * (4 * m + 3) * twoPower * 2.0);
        if (std::abs(termX) < seriesThreshold && std::abs(termY) < seriesThreshold)
            break;
        x += termX;
        y += termY;
    }
}

} // namespace

Point arcPoint(const Point& start, const Point& centre, const Point& end, double angle,
    double sweep, int turnSense)
{
    const Point r = start - centre;
    return turned(centre, r, arcAxis(r, end - centre, sweep, turnSense), angle);
}

QVector<Point> arcPoints(
    const Point& start, const Point& centre, const Point& end, int n, double sweep, int turnSense)
{
    if (n <= 1)
        return { start, end };
    const Point r = start - centre;
    const Point b = end - centre;
    const vmp::Vector axis = arcAxis(r, b, sweep, turnSense);
    double total = sweep;
    if (!(total > 0.0)) {
        const double shortAngle = std::acos(std::clamp(r.cosAngle(b), -1.0, 1.0));
        // A stored sense against the short way round takes the long way.
        const Point shortAxis = r.cross(b);
        const bool against = turnSense != 0 && std::abs(shortAxis.z) > 1e-12
            && (shortAxis.z > 0.0) != (turnSense > 0);
        total = against ? 2.0 * pi - shortAngle : shortAngle;
    }
    QVector<Point> points;
    points.reserve(n + 1);
    points.append(start);
    for (int i = 1; i < n; ++i)
        points.append(turned(centre, r, axis, i * total / n));
    points.append(end);
    return points;
}

QVector<Point> spiralPoints(const Point& start, const Point& end, double length, double radius1,
    double radius2, double bearing, bool counterClockwise, int n)
{
    if (n < 1 || !(length > 0.0))
        return { start, end };
    QVector<Point> points;
    points.reserve(n + 1);
    points.append(start);
    // Stations from their index, so rounding never drops or adds the last inner point.
    for (int i = 1; i < n; ++i)
        points.append(spiralPoint(
            i * length / n, radius1, radius2, length, start, bearing, counterClockwise));
    points.append(end);
    return points;
}

Point spiralPoint(double station, double radius1, double radius2, double length, const Point& start,
    double bearing, bool counterClockwise)
{
    if (!(radius1 > 0.0) || !(radius2 > 0.0))
        return start;
    const double sigma = counterClockwise ? 1.0 : -1.0;
    double dx = 0.0;
    double dy = 0.0;
    double theta = bearing;

    if (radius1 == radius2) {
        // No change of curvature: a circular arc, or a straight line for infinite radii.
        if (std::isinf(radius1)) {
            dx = station;
        } else {
            const double phi = station / radius1;
            dx = radius1 * std::sin(phi);
            dy = sigma * radius1 * (1.0 - std::cos(phi));
        }
    } else {
        const bool reversed = radius1 < radius2;
        const double big = reversed ? radius2 : radius1;
        const double small = reversed ? radius1 : radius2;
        const double k = std::isinf(big) ? 0.0 : small / (big - small);
        const double a = std::sqrt((k + 1.0) * small * length);
        const double l0 = k * length;
        const double l1 = l0 + length;
        double x0 = 0.0;
        double y0 = 0.0;
        double x = 0.0;
        double y = 0.0;
        if (!reversed) {
            clothoidXY(l0, a, x0, y0);
            clothoidXY(l0 + station, a, x, y);
            dx = x - x0;
            dy = sigma * (y - y0);
            if (l0 > 0.0)
                theta -= sigma * l0 / (2.0 * big);
        } else {
            clothoidXY(l1, a, x0, y0);
            clothoidXY(l1 - station, a, x, y);
            dx = x0 - x;
            dy = sigma * (y - y0);
            theta += sigma * l1 / (2.0 * small);
        }
    }
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return Point(start.x + c * dx - s * dy, start.y + s * dx + c * dy, start.z);
}

} // namespace geometry3D
