// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/builders/objectBuilders.h"

#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/vmp/Vector.h"

#include <algorithm>
#include <cmath>

namespace domainGeometry3D {

namespace {

using geometry3D::Point;

/// The name every builder gives a new surface unless told otherwise.
const char* const newSurfaceName = "newObject";
/// Axis components and radii below this count as zero.
constexpr double zeroLength = 1e-8;
/// Vertices of the round bodies closer than this merge (the last angle step can land on the
/// first circle point).
constexpr double mergeTolerance = 1e-5;

/// The circle of a cylinder or cone: points centre + radius (cos a u + sin a v) at the angles,
/// counter-clockwise about the axis seen from its end.
struct CircleFrame
{
    Point u;
    Point v;
    QVector<double> angles;

    Point at(const Point& centre, double radius, int k) const
    {
        const double a = angles.at(k);
        return centre + (u * std::cos(a) + v * std::sin(a)) * radius;
    }
};

/// False for an axis or radius of no length.
bool makeFrame(const Point& start, const Point& end, double radius, int sides, CircleFrame& frame)
{
    vmp::Vector axis(end - start);
    if (axis.isZero(zeroLength) || std::abs(radius) < zeroLength)
        return false;
    axis.normalize();

    vmp::Vector u(3);
    int zeroAxis = -1;
    for (int i = 0; i < 3 && zeroAxis < 0; ++i) {
        if (std::abs(axis[i]) < zeroLength)
            zeroAxis = i;
    }
    if (zeroAxis >= 0) {
        u[zeroAxis] = 1.0;
    } else {
        // Each component is compared with its predecessor, not with the largest so far: this
        // fixes which perpendicular, and so which first circle point, a given axis gets.
        int d = 0;
        for (int j = 1; j <= 2; ++j) {
            if (std::abs(axis[j]) > std::abs(axis[j - 1]))
                d = j;
        }
        u[(d + 1) % 3] = axis[d];
        u[(d + 2) % 3] = axis[d];
        u[d] = -(axis[(d + 1) % 3] + axis[(d + 2) % 3]);
        u.normalize();
    }
    // v = axis × u in both cases, so that u, v, axis is always right-handed and the triangles
    // below face outwards.
    vmp::Vector v = vmp::cross(axis, u);
    v.normalize();
    frame.u = Point(u);
    frame.v = Point(v);

    // Repeated addition, not k·step: a last angle just below 2π falls onto the first point and
    // is merged away with the triangles it makes degenerate.
    const double step = 2.0 * M_PI / std::max(sides, 3);
    frame.angles.clear();
    for (double angle = 0.0; angle < 2.0 * M_PI; angle += step)
        frame.angles.append(angle);
    return true;
}

Surface* newMeshSurface(model::IContainer* parent, const QString& id,
    const QVector<Point>& vertices, const QVector<int>& indices, double tolerance)
{
    auto* surface = new Surface(parent, id, QString::fromLatin1(newSurfaceName));
    surface->setMesh(vertices, indices, {}, {}, {}, tolerance);
    return surface;
}

} // namespace

ObjectLines* createObjectLines(model::IContainer* parent, const QString& id,
    const QVector<Point>& points, const QVector<int>& indices, double tolerance)
{
    if (indices.isEmpty() || points.size() < 2)
        return nullptr;
    auto* lines = new ObjectLines(parent, id, QStringLiteral("newLines"));
    lines->setLines(points, indices, tolerance);
    return lines;
}

Surface* createSurface(model::IContainer* parent, const QString& id, const QVector<Point>& points,
    const QVector<int>& indices, double tolerance)
{
    if (indices.isEmpty() || points.size() < 3)
        return nullptr;
    return newMeshSurface(parent, id, points, indices, tolerance);
}

Surface* createBoxSurface(model::IContainer* parent, const QString& id,
    const QVector<Point>& corners, const QString& name)
{
    if (corners.size() != 8)
        return nullptr;
    auto* surface = new Surface(parent, id, name);
    surface->setBox(corners);
    surface->computeEdges();
    return surface;
}

Surface* createBoxSurfaceFromCentre(model::IContainer* parent, const QString& id,
    const Point& centre, double sizeX, double sizeY, double sizeZ)
{
    const Point half(sizeX / 2.0, sizeY / 2.0, sizeZ / 2.0);
    const Point lower = centre - half;
    const Point upper = centre + half;
    const QVector<Point> corners = {
        Point(lower.x, lower.y, lower.z),
        Point(upper.x, lower.y, lower.z),
        Point(upper.x, upper.y, lower.z),
        Point(lower.x, upper.y, lower.z),
        Point(lower.x, lower.y, upper.z),
        Point(upper.x, lower.y, upper.z),
        Point(upper.x, upper.y, upper.z),
        Point(lower.x, upper.y, upper.z),
    };
    return createBoxSurface(parent, id, corners, QString::fromLatin1(newSurfaceName));
}

Surface* createSurfaceFromCylinder(model::IContainer* parent, const QString& id, const Point& start,
    const Point& end, double radius, int sides, bool capStart, bool capEnd)
{
    CircleFrame frame;
    if (!makeFrame(start, end, radius, sides, frame))
        return nullptr;
    const int m = frame.angles.size();
    // Circle point k around the start at 2k, around the end at 2k + 1.
    const int ringVertices = 2 * m;
    QVector<Point> vertices;
    vertices.reserve(ringVertices + 2);
    for (int k = 0; k < m; ++k) {
        vertices.append(frame.at(start, radius, k));
        vertices.append(frame.at(end, radius, k));
    }
    const int startCentre = vertices.size();
    if (capStart)
        vertices.append(start);
    const int endCentre = vertices.size();
    if (capEnd)
        vertices.append(end);

    QVector<int> indices;
    indices.reserve(12 * m);
    const auto ring = [ringVertices](int i) { return i % ringVertices; };
    for (int k = 0; k < m; ++k) {
        const int s0 = 2 * k;
        const int e0 = 2 * k + 1;
        const int s1 = ring(2 * k + 2);
        const int e1 = ring(2 * k + 3);
        indices << s0 << s1 << e0;
        indices << e0 << s1 << e1;
        if (capStart)
            indices << s0 << startCentre << s1;
        if (capEnd)
            indices << e0 << e1 << endCentre;
    }
    return newMeshSurface(parent, id, vertices, indices, mergeTolerance);
}

Surface* createSurfaceFromCone(model::IContainer* parent, const QString& id,
    const Point& baseCentre, const Point& apex, double radius, int sides, bool capBase)
{
    CircleFrame frame;
    if (!makeFrame(baseCentre, apex, radius, sides, frame))
        return nullptr;
    const int m = frame.angles.size();
    QVector<Point> vertices;
    vertices.reserve(m + 2);
    for (int k = 0; k < m; ++k)
        vertices.append(frame.at(baseCentre, radius, k));
    const int apexIndex = vertices.size();
    vertices.append(apex);
    const int centreIndex = vertices.size();
    if (capBase)
        vertices.append(baseCentre);

    QVector<int> indices;
    indices.reserve(6 * m);
    for (int j = 0; j < m; ++j) {
        const int next = (j + 1) % m;
        indices << j << next << apexIndex;
        if (capBase)
            indices << j << centreIndex << next;
    }
    return newMeshSurface(parent, id, vertices, indices, mergeTolerance);
}

} // namespace domainGeometry3D
