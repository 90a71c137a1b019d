// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/surfaceCutting.h"

#include "domainGeometry3D/operations/TriangleSoup.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/utilities/elementCollection.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/MeshGenerator.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/triangulation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace domainGeometry3D {

namespace {

using geometry3D::IndexEdge;
using geometry3D::Plane;
using geometry3D::Point;
using geometry3D::TriangleIndex;

/// Vertices of new surfaces closer than this merge.
constexpr double mergeTolerance = 1e-5;
/// Outline edges whose ends lie this close to the plane bound a cap; also the tolerance of each
/// cut of the several-plane form.
constexpr double planeTolerance = 1e-5;
/// Planes with a shorter normal cut nothing.
constexpr double shortestNormal = 1e-5;
/// Face building of the new surfaces: adjacency and planarity angles in degrees.
constexpr double faceAngle = 15.0;
constexpr double planarityAngle = 0.1;

using SurfaceList = std::vector<std::unique_ptr<Surface>>;

void copyAppearance(const Surface& source, Surface& target)
{
    target.setMaterial(source.material());
    target.setOpening(source.isOpening());
}

/// Part 1 or 2 of the source from the triangles of its side; null when they make no surface.
std::unique_ptr<Surface> createPart(const Surface& source, const TriangleSoup& side, int number)
{
    std::unique_ptr<Surface> part
        = side.createSurface(QStringLiteral("%1:%2").arg(source.id()).arg(number), mergeTolerance);
    if (!part)
        return nullptr;
    const QString name = QStringLiteral("Part %1").arg(number);
    part->setName(
        source.name().isEmpty() ? name : QStringLiteral("%1 - %2").arg(source.name(), name));
    copyAppearance(source, *part);
    return part;
}

/// The triangles that close a part along the cut, over points of their own.
struct Cap
{
    QVector<Point> points;
    QVector<TriangleIndex> triangles;
};

/// The outline of the part in the plane (its boundary edges with both ends within the tolerance
/// of the plane), reversed, so that the cap runs through each edge against the part, and
/// triangulated about the normal, which is where the cap faces. Empty when the part has no more
/// than two boundary edges or the outline does not close.
Cap capAlongPlane(const Surface& part, const Plane& plane, const Point& normal)
{
    Cap cap;
    QVector<IndexEdge> boundary;
    geometry3D::findBoundaryEdges(part.triangles(), boundary);
    if (boundary.size() <= 2)
        return cap;
    const auto onPlane = [&](int v) {
        return std::abs(plane.signedDistance(part.points()[std::size_t(v)])) <= planeTolerance;
    };
    QVector<quint32> edges;
    for (const IndexEdge& edge : qAsConst(boundary)) {
        if (onPlane(edge.first) && onPlane(edge.second))
            edges << quint32(edge.second) << quint32(edge.first);
    }
    // Fewer than three edges enclose nothing.
    if (edges.size() < 6)
        return cap;
    geometry3D::MeshGenerator generator;
    if (!geometry3D::triangulateEdgeLoops(generator, edges.constData(), edges.size() / 2,
            part.points().data(), part.pointCount(), cap.triangles, cap.points, &normal))
        return Cap();
    return cap;
}

/// The part closed by the cap (the cap's triangles first), with the part's ID, name, material
/// and opening flag; with reversed each cap triangle has its last two corners swapped. Null when
/// there is no cap or no surface comes of it.
std::unique_ptr<Surface> closedPart(const Surface& part, const Cap& cap, bool reversed)
{
    if (cap.triangles.isEmpty())
        return nullptr;
    TriangleSoup soup;
    for (const TriangleIndex& t : cap.triangles) {
        const Point& a = cap.points.at(t[0]);
        const Point& b = cap.points.at(t[1]);
        const Point& c = cap.points.at(t[2]);
        if (reversed)
            soup.append(a, c, b);
        else
            soup.append(a, b, c);
    }
    soup.appendSurface(part);
    std::unique_ptr<Surface> closed = soup.createSurface(part.id(), mergeTolerance);
    if (closed) {
        closed->setName(part.name());
        copyAppearance(part, *closed);
    }
    return closed;
}

void replaceIfMade(std::unique_ptr<Surface>& part, std::unique_ptr<Surface> replacement)
{
    if (replacement)
        part = std::move(replacement);
}

/// The triangle numbers of each connected piece, ascending, the pieces in the order of their
/// lowest triangle. Triangles are neighbours across an edge that they run through in opposite
/// directions. The walk keeps its own stack: a piece can hold hundreds of thousands of
/// triangles.
QVector<QList<int>> connectedPieces(const QVector<TriangleIndex>& triangles)
{
    const auto key = [](int a, int b) { return (quint64(quint32(a)) << 32) | quint32(b); };
    // Each directed edge with the triangles that run through it; a degenerate triangle
    // contributes its edges up to the first one that starts and ends at one vertex.
    std::unordered_multimap<quint64, int> byEdge;
    byEdge.reserve(std::size_t(3 * triangles.size()));
    for (int t = 0; t < triangles.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const int a = triangles.at(t)[k];
            const int b = triangles.at(t)[(k + 1) % 3];
            if (a == b)
                break;
            byEdge.emplace(key(a, b), t);
        }
    }

    std::vector<bool> taken(std::size_t(triangles.size()), false);
    std::vector<int> stack;
    QVector<QList<int>> pieces;
    for (int start = 0; start < triangles.size(); ++start) {
        if (taken[std::size_t(start)])
            continue;
        QList<int> piece;
        taken[std::size_t(start)] = true;
        stack.push_back(start);
        while (!stack.empty()) {
            const int t = stack.back();
            stack.pop_back();
            piece.append(t);
            for (int k = 0; k < 3; ++k) {
                const int a = triangles.at(t)[k];
                const int b = triangles.at(t)[(k + 1) % 3];
                if (a == b)
                    break;
                // Each neighbour entry is followed once: it leaves the map here.
                const auto range = byEdge.equal_range(key(b, a));
                for (auto it = range.first; it != range.second; ++it) {
                    if (!taken[std::size_t(it->second)]) {
                        taken[std::size_t(it->second)] = true;
                        stack.push_back(it->second);
                    }
                }
                byEdge.erase(range.first, range.second);
            }
        }
        std::sort(piece.begin(), piece.end());
        pieces.append(piece);
    }
    return pieces;
}

/// The text by which pieces are ordered: the minimum corner, each coordinate in fixed notation
/// with 4 decimals right-justified to 12 characters with "0" (in front of a minus sign too).
QString minimumCornerKey(const geometry3D::BoundingBox& box)
{
    const auto coordinate = [](double value) {
        return QString::number(value, 'f', 4).rightJustified(12, QLatin1Char('0'));
    };
    return coordinate(box.minX) + QLatin1Char('#') + coordinate(box.minY) + QLatin1Char('#')
        + coordinate(box.minZ);
}

/// Normals, box, and the faces and display edges that the source has, for a new surface.
void finishLikeSource(Surface& surface, const Surface& source)
{
    surface.computeBoundingBox();
    surface.computeTriangleNormals();
    if (source.faceCount() > 0)
        surface.buildFaces(faceAngle, planarityAngle);
    if (source.edgeCount() > 0)
        surface.computeEdges();
}

} // namespace

bool cutByPlane(Surface* surface, const Plane& plane, SurfaceList& parts, bool close, bool split,
    double tolerance)
{
    if (!surface || !plane.intersects(*surface->boundingBox()))
        return false;

    TriangleSoup front;
    TriangleSoup back;
    int onPlaneTriangles = 0;
    QVector<geometry3D::triangle> cutPieces;
    for (int t = 0; t < surface->triangleCount(); ++t) {
        const geometry3D::triangle corners = surface->triangleCorners(t);
        switch (plane.classifyTriangle(corners.a, corners.b, corners.c, false, tolerance)) {
        case Plane::Front:
            front.append(corners.a, corners.b, corners.c);
            break;
        case Plane::Back:
            back.append(corners.a, corners.b, corners.c);
            break;
        case Plane::OnPlane:
            ++onPlaneTriangles;
            break;
        case Plane::Crossing:
            if (!plane.intersectTriangle(corners.a, corners.b, corners.c, cutPieces, tolerance)
                || cutPieces.isEmpty())
                cutPieces = { corners };
            for (const geometry3D::triangle& piece : qAsConst(cutPieces)) {
                const Point centre = piece.centroid();
                const Plane::Side side = plane.classify(centre.x, centre.y, centre.z, tolerance);
                if (side == Plane::Front)
                    front.append(piece.a, piece.b, piece.c);
                else if (side == Plane::Back)
                    back.append(piece.a, piece.b, piece.c);
            }
            break;
        }
    }
    if (front.isEmpty() || back.isEmpty())
        return false;

    // Both parts are made before the list is touched, so a failure leaves it as it was.
    std::unique_ptr<Surface> part1 = createPart(*surface, front, 1);
    if (!part1)
        return false;
    std::unique_ptr<Surface> part2 = createPart(*surface, back, 2);
    if (!part2)
        return false;

    if (close) {
        const Point& n = plane.normal();
        const Cap cap1 = capAlongPlane(*part1, plane, n * -1.0);
        replaceIfMade(part1, closedPart(*part1, cap1, false));
        // Without faces in the plane both parts have one outline there, and part 1's cap turned
        // over closes part 2.
        if (onPlaneTriangles > 0 || cap1.triangles.isEmpty())
            replaceIfMade(part2, closedPart(*part2, capAlongPlane(*part2, plane, n), false));
        else
            replaceIfMade(part2, closedPart(*part2, cap1, true));
    }

    SurfaceList result;
    for (std::unique_ptr<Surface>* part : { &part1, &part2 }) {
        SurfaceList pieces;
        int code = 0;
        if (split && (*part)->checkClosedShell(code))
            splitConnectedParts(part->get(), pieces);
        if (pieces.empty())
            result.push_back(std::move(*part));
        else
            std::move(pieces.begin(), pieces.end(), std::back_inserter(result));
    }
    for (const std::unique_ptr<Surface>& piece : result)
        finishLikeSource(*piece, *surface);
    parts = std::move(result);
    return true;
}

bool cutByPlanes(
    Surface* surface, const QList<Plane>& planes, SurfaceList& pieces, bool close, bool split)
{
    if (!surface || planes.isEmpty())
        return false;
    // The current surfaces: the source until a plane cuts it, then the parts made since.
    bool sourceUncut = true;
    SurfaceList current;
    for (const Plane& plane : planes) {
        if (!(plane.normal().length() > shortestNormal))
            continue;
        SurfaceList next;
        SurfaceList parts;
        const auto takeParts = [&]() {
            std::move(parts.begin(), parts.end(), std::back_inserter(next));
            parts.clear();
        };
        if (sourceUncut && cutByPlane(surface, plane, parts, close, split, planeTolerance)) {
            sourceUncut = false;
            takeParts();
        }
        for (std::unique_ptr<Surface>& piece : current) {
            if (cutByPlane(piece.get(), plane, parts, close, split, planeTolerance))
                takeParts();
            else
                next.push_back(std::move(piece));
        }
        current = std::move(next);
    }
    if (sourceUncut)
        return false;
    std::move(current.begin(), current.end(), std::back_inserter(pieces));
    return true;
}

void splitConnectedParts(Surface* surface, SurfaceList& pieces)
{
    if (!surface || surface->triangleCount() == 0)
        return;
    pieces.clear();
    const QVector<QList<int>> found = connectedPieces(surface->triangles());
    if (found.size() <= 1)
        return;

    std::vector<std::pair<QString, int>> order;
    order.reserve(std::size_t(found.size()));
    for (int i = 0; i < found.size(); ++i)
        order.emplace_back(minimumCornerKey(boundingBoxOfTriangles(surface, found.at(i))), i);
    std::stable_sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    int k = 0;
    for (const auto& entry : order) {
        ++k;
        TriangleSoup soup;
        for (const int t : found.at(entry.second))
            soup.appendTriangle(*surface, t);
        std::unique_ptr<Surface> piece
            = soup.createSurface(QStringLiteral("%1:%2").arg(surface->id()).arg(k), mergeTolerance);
        if (!piece)
            continue;
        piece->setName(QStringLiteral("%1.%2").arg(surface->name()).arg(k));
        copyAppearance(*surface, *piece);
        pieces.push_back(std::move(piece));
    }
    // A surface that comes out whole is not split.
    if (pieces.size() == 1)
        pieces.clear();
}

} // namespace domainGeometry3D
