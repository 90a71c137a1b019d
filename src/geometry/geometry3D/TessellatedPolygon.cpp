// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/TessellatedPolygon.h"

#include "geometry/geometry3D/proximity.h"
#include "geometry/geometry3D/triangleComputations.h"
#include "geometry/vmp/Vector.h"

#include <algorithm>
#include <cmath>

namespace geometry3D {

namespace {

constexpr double touchDistance = 1e-5;
constexpr double degenerateFan = 1e-5;

// Squared distance of the segments a-b and c-d with the point of a-b nearest to c-d. Segments of
// length 0 (repeated points) are handled as points.
double segmentsSquaredDistance(
    const Point& a, const Point& b, const Point& c, const Point& d, Point& onFirst)
{
    Point onSecond;
    if (a == b) {
        onFirst = a;
        const double distance = pointSegmentDistance(a, c, d, onSecond);
        return distance * distance;
    }
    if (c == d) {
        const double distance = pointSegmentDistance(c, a, b, onFirst);
        return distance * distance;
    }
    return segmentSegmentClosestPoints(a, b, c, d, onFirst, onSecond);
}

} // namespace

double TessellatedPolygon::length() const
{
    double sum = 0.0;
    for (int i = 1; i < points.size(); ++i)
        sum += points.at(i - 1).distance(points.at(i));
    return sum;
}

double TessellatedPolygon::closedLength() const
{
    const int n = points.size();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += points.at(i).distance(points.at((i + 1) % n));
    return sum;
}

Point TessellatedPolygon::centroid() const
{
    Point sum;
    for (const Point& p : points)
        sum += p;
    return points.isEmpty() ? sum : sum / points.size();
}

vmp::Vector TessellatedPolygon::normal() const
{
    int n = points.size();
    if (n > 0 && points.last() == points.first())
        --n;
    vmp::Vector result(3);
    if (n <= 2)
        return result;
    for (int i = 0; i < n; ++i) {
        const Point& p = points.at(i);
        const Point& q = points.at((i + 1) % n);
        result[0] += (p.y - q.y) * (p.z + q.z);
        result[1] += (p.z - q.z) * (p.x + q.x);
        result[2] += (p.x - q.x) * (p.y + q.y);
    }
    return result.normalize();
}

bool TessellatedPolygon::planarityTest(Point& normal, Point& centre, double tolerance) const
{
    const int n = points.size();
    if (n <= 3)
        return true;
    centre = centroid();
    QVector<Point> fanNormals;
    fanNormals.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Point c = (points.at(i) - centre).cross(points.at((i + 1) % n) - centre);
        const double length = c.length();
        if (length >= degenerateFan)
            fanNormals.append(c / length);
    }
    Point sum;
    double sines = 0.0;
    for (int j = 0; j < fanNormals.size(); ++j) {
        sum += fanNormals.at(j);
        for (int k = j + 1; k < fanNormals.size(); ++k)
            sines += fanNormals.at(j).cross(fanNormals.at(k)).length();
    }
    const double length = sum.length();
    normal = length > 0.0 ? sum / length : Point();
    return sines <= tolerance;
}

bool TessellatedPolygon::isPlanar(double tolerance) const
{
    Point normal, centre;
    return planarityTest(normal, centre, tolerance);
}

double TessellatedPolygon::area() const
{
    double sum = 0.0;
    for (const TriangleIndex& t : triangles)
        sum += triangleArea(points.at(t[0]), points.at(t[1]), points.at(t[2]));
    return sum;
}

void TessellatedPolygon::reverse() { std::reverse(points.begin(), points.end()); }

void TessellatedPolygon::removeLastPoint()
{
    if (!points.isEmpty())
        points.removeLast();
}

bool TessellatedPolygon::firstSelfIntersection(int& s, int& l, Point& crossing) const
{
    const int n = points.size();
    for (s = 0; s <= n - 4; ++s) {
        for (l = s + 2; l <= n - 2; ++l) {
            const double squared = segmentsSquaredDistance(
                points.at(s), points.at(s + 1), points.at(l), points.at(l + 1), crossing);
            if (squared < touchDistance * touchDistance)
                return true;
        }
    }
    return false;
}

bool TessellatedPolygon::selfIntersects() const
{
    int s = 0, l = 0;
    Point crossing;
    return firstSelfIntersection(s, l, crossing);
}

QVector<TessellatedPolygon> TessellatedPolygon::splitAtSelfIntersection() const
{
    int s = 0, l = 0;
    Point crossing;
    if (!firstSelfIntersection(s, l, crossing))
        return {};
    TessellatedPolygon first;
    first.points = points.mid(0, s + 1);
    first.points.append(crossing);
    first.points += points.mid(l + 1);
    TessellatedPolygon second;
    second.points = points.mid(s + 1, l - s);
    second.points.append(crossing);
    return { first, second };
}

} // namespace geometry3D
