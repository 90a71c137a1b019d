// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/triangleContacts.h"

#include "geometry/geometry2D/Point.h"
#include "geometry/geometry2D/predicates.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/aMatrix.h"

#include <cmath>

namespace geometry3D {

namespace {

// Shortest admissible normal (cross product of A's edges) for a frame in A's plane.
constexpr double minimumNormal = 1e-4;

// A's frame and the part of B within the slab, projected into A's plane.
struct Contact
{
    vmp::aMatrix frame;
    QList<geometry2D::Point> slab; // S: convex, counter-clockwise
    QList<geometry2D::Point> a; // A's corners in the frame
};

bool boxesApart(const BoundingBox& a, const BoundingBox& b, double margin)
{
    return a.maxX < b.minX - margin || b.maxX < a.minX - margin || a.maxY < b.minY - margin
        || b.maxY < a.minY - margin || a.maxZ < b.minZ - margin || b.maxZ < a.minZ - margin;
}

geometry2D::Point toPlane(const Point& origin, const vmp::aMatrix& frame, const Point& p)
{
    Point local = p;
    origin.toLocal(frame, local);
    return geometry2D::Point(local.x, local.y);
}

// The common preparation: false when the triangles are apart or B's part in the slab has
// fewer than three points in A's plane. The crossings of B's edges with the slab's two
// planes are offered always, or only when fewer than three corners lie in the slab.
bool prepare(const Point& a0, const Point& a1, const Point& a2, const Point (&b)[3],
    double clearance, double tolerance, bool crossingsAlways, Contact& contact)
{
    const double margin = clearance + tolerance;
    if (boxesApart(BoundingBox::fromTriangle(a0, a1, a2),
            BoundingBox::fromTriangle(b[0], b[1], b[2]), margin))
        return false;
    if (!planeFrame(contact.frame, a0, a1, a2, minimumNormal))
        return false;

    Point local[3];
    int above = 0;
    int below = 0;
    int inSlab = 0;
    for (int i = 0; i < 3; ++i) {
        local[i] = b[i];
        a0.toLocal(contact.frame, local[i]);
        if (local[i].z > margin)
            ++above;
        else if (local[i].z < -margin)
            ++below;
        if (std::abs(local[i].z) < margin)
            ++inSlab;
    }
    if (above == 3 || below == 3)
        return false;

    QList<geometry2D::Point>& slab = contact.slab;
    for (const Point& corner : local) {
        if (std::abs(corner.z) < margin)
            geometry2D::insertIntoConvexPolygon(slab, geometry2D::Point(corner.x, corner.y));
    }
    if (crossingsAlways || inSlab < 3) {
        static const int edges[3][2] = { { 0, 1 }, { 1, 2 }, { 0, 2 } };
        for (const auto& edge : edges) {
            const Point& from = local[edge[0]];
            const Point& to = local[edge[1]];
            const double dz = to.z - from.z;
            if (std::abs(dz) <= tolerance)
                continue;
            for (const double height : { clearance, -clearance }) {
                const double u = (height - from.z) / dz;
                if (!(u > 0.0 && u < 1.0))
                    continue;
                const geometry2D::Point p(
                    from.x + u * (to.x - from.x), from.y + u * (to.y - from.y));
                if (geometry2D::pointIndexInList(slab, p, tolerance) < 0)
                    geometry2D::insertIntoConvexPolygon(slab, p);
            }
        }
    }
    if (slab.size() < 3)
        return false;
    contact.a = { geometry2D::Point(0.0, 0.0), toPlane(a0, contact.frame, a1),
        toPlane(a0, contact.frame, a2) };
    return true;
}

// Intersections of A's edges with S's edges, as a convex polygon without points closer
// than the duplicate distance.
QList<geometry2D::Point> edgeCrossings(const QList<geometry2D::Point>& a,
    const QList<geometry2D::Point>& s, double tolerance, double duplicateDistance)
{
    QList<geometry2D::Point> crossings;
    for (int k = 0; k < a.size(); ++k) {
        const geometry2D::Point& a1 = a.at(k);
        const geometry2D::Point& a2 = a.at((k + 1) % a.size());
        for (int l = 0; l < s.size(); ++l) {
            geometry2D::Point p;
            if (a1.segmentsIntersect(a2, s.at(l), s.at((l + 1) % s.size()), p, tolerance)
                && geometry2D::pointIndexInList(crossings, p, duplicateDistance) < 0)
                geometry2D::insertIntoConvexPolygon(crossings, p);
        }
    }
    return crossings;
}

Point lift(const Point& origin, const vmp::aMatrix& frame, const geometry2D::Point& p)
{
    Point q(p.x, p.y, 0.0);
    origin.fromLocal(frame, q);
    return q;
}

// True when p lies in the convex polygon, tested on the fan of triangles from its first
// point.
bool inFan(const geometry2D::Point& p, const QList<geometry2D::Point>& polygon, double tolerance)
{
    for (int i = 1; i + 1 < polygon.size(); ++i) {
        if (geometry2D::pointInTriangle(
                p, polygon.at(0), polygon.at(i), polygon.at(i + 1), tolerance))
            return true;
    }
    return false;
}

} // namespace

bool trianglesTouch(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, double clearance, double tolerance)
{
    Contact contact;
    if (!prepare(a0, a1, a2, { b0, b1, b2 }, clearance, tolerance, true, contact))
        return false;

    bool anyOutside = false;
    for (const geometry2D::Point& p : contact.slab) {
        const int where = geometry2D::pointInConvexPolygon(p, contact.a, tolerance);
        if (where > 0)
            return true;
        anyOutside = anyOutside || where < 0;
    }
    if (!anyOutside)
        return true;

    anyOutside = false;
    for (const geometry2D::Point& corner : contact.a) {
        const int where = geometry2D::pointInConvexPolygon(corner, contact.slab, tolerance);
        if (where > 0)
            return true;
        anyOutside = anyOutside || where < 0;
    }
    if (!anyOutside)
        return true;

    return edgeCrossings(contact.a, contact.slab, tolerance, tolerance).size() > 2;
}

bool triangleContactRegion(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, double clearance, QList<Point>& region, double tolerance)
{
    region.clear();
    Contact contact;
    if (!prepare(a0, a1, a2, { b0, b1, b2 }, clearance, tolerance, false, contact))
        return false;
    QList<geometry2D::Point>& s = contact.slab;
    const QList<geometry2D::Point>& a = contact.a;

    // Points of S next to a corner of A take the corner's place.
    for (geometry2D::Point& p : s) {
        for (const geometry2D::Point& corner : a) {
            if (p.isNear(corner, tolerance))
                p = corner;
        }
    }

    QVector<bool> sInA(s.size());
    bool allInA = true;
    for (int i = 0; i < s.size(); ++i) {
        sInA[i] = geometry2D::pointInTriangle(s.at(i), a.at(0), a.at(1), a.at(2), tolerance);
        allInA = allInA && sInA.at(i);
    }
    if (allInA) {
        for (const geometry2D::Point& p : s)
            region.append(lift(a0, contact.frame, p));
        return true;
    }

    QVector<bool> aInS(3);
    for (int k = 0; k < 3; ++k)
        aInS[k] = inFan(a.at(k), s, 2.0 * tolerance);
    if (aInS.at(0) && aInS.at(1) && aInS.at(2)) {
        region = { a0, a1, a2 };
        return true;
    }

    QList<geometry2D::Point> x = edgeCrossings(a, s, tolerance, 2.0 * tolerance);
    if (x.isEmpty())
        return false;
    auto offer = [&x, tolerance](const geometry2D::Point& p) {
        if (geometry2D::pointIndexInList(x, p, tolerance) < 0)
            geometry2D::insertIntoConvexPolygon(x, p);
    };
    for (int k = 0; k < 3; ++k) {
        if (aInS.at(k))
            offer(a.at(k));
    }
    for (int i = 0; i < s.size(); ++i) {
        if (sInA.at(i))
            offer(s.at(i));
    }
    // A common point or edge is no contact area.
    if (x.size() < 3)
        return false;
    for (const geometry2D::Point& p : x)
        region.append(lift(a0, contact.frame, p));
    return true;
}

} // namespace geometry3D
