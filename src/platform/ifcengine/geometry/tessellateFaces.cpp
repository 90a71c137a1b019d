// SPDX-License-Identifier: GPL-3.0-or-later
// Face-based geometry: triangulated and polygonal face sets, faceted and advanced B-reps (faces
// on planes and on curved surfaces), shell- and face-based surface models, bounded planes and
// surfaces, and annotation fill areas.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/ParametricSurface.h"
#include "platform/ifcengine/geometry/Tessellator.h"
#include "platform/ifcengine/geometry/meshBuilders.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

constexpr std::uint64_t kCurveSampleKey = 1ull << 63;

std::uint64_t pointKey(std::uint32_t point) { return static_cast<std::uint64_t>(point) + 1; }

std::uint64_t sampleKey(std::uint32_t edge, std::size_t sample)
{
    return kCurveSampleKey | (static_cast<std::uint64_t>(edge) << 20)
        | static_cast<std::uint64_t>(sample & 0xFFFFF);
}

// Index lists of a list of lists of integers (CoordIndex and the like), 1-based as in the
// file.
bool indexLists(const StepView& view, std::uint32_t instance, A attribute,
    std::vector<std::vector<std::int64_t>>* out)
{
    ListReader outer;
    if (!view.list(instance, attribute, &outer))
        return false;
    Token t;
    while (outer.next(&t)) {
        if (t.type != TokenType::List)
            continue;
        std::vector<std::int64_t> indices;
        ListReader inner(std::string_view(t.begin, static_cast<std::size_t>(t.end - t.begin)));
        Token m;
        double v = 0;
        while (inner.next(&m)) {
            if (StepView::number(m, &v))
                indices.push_back(static_cast<std::int64_t>(v));
        }
        out->push_back(std::move(indices));
    }
    return true;
}

std::vector<Loop2D> flatLoops(const std::vector<std::vector<Vec3>>& loops)
{
    std::vector<Loop2D> out;
    for (const auto& l : loops) {
        Loop2D flat;
        for (const Vec3& p : l) {
            if (flat.empty() || !(flat.back() == Vec2(p.x, p.y)))
                flat.push_back(Vec2(p.x, p.y));
        }
        while (flat.size() > 1 && flat.back() == flat.front())
            flat.pop_back();
        out.push_back(flat);
    }
    return out;
}

// Appends plane regions (loops in the plane's coordinates) as triangles facing +z of frame.
bool appendPlaneRegion(std::vector<Loop2D> loops, const Transform& frame, Mesh* mesh)
{
    bool made = false;
    for (const auto& group : nestLoops(std::move(loops))) {
        std::vector<std::uint32_t> tris;
        if (!triangulatePolygon(group, &tris))
            continue;
        Mesh local;
        for (const Loop2D& l : group) {
            for (const Vec2& p : l)
                local.addVertex(Vec3(p.x, p.y, 0));
        }
        local.triangles = tris;
        mesh->append(local, &frame);
        made = true;
    }
    return made;
}

} // namespace

bool Tessellator::pointList(std::uint32_t list, std::vector<Vec3>* points)
{
    ListReader reader;
    if (!m_view.list(list, A::IfcCartesianPointList3D_CoordList, &reader)
        && !m_view.list(list, A::IfcCartesianPointList2D_CoordList, &reader))
        return false;
    Token t;
    while (reader.next(&t)) {
        if (t.type != TokenType::List)
            return false;
        ListReader coordinates(
            std::string_view(t.begin, static_cast<std::size_t>(t.end - t.begin)));
        double c[3] = { 0, 0, 0 };
        Token m;
        for (int i = 0; i < 3 && coordinates.next(&m); ++i) {
            if (!StepView::number(m, &c[i]))
                return false;
        }
        points->push_back(Vec3(c[0], c[1], c[2]));
    }
    return true;
}

namespace {

/// Turns a face set's vertex index (counting from 1, through PnIndex when there is one) into a
/// coordinate position; false for an index out of range.
struct VertexIndex
{
    const std::vector<double>& pn;
    std::size_t coordinateCount;

    bool operator()(std::int64_t i, std::uint32_t* v) const
    {
        const std::size_t count = pn.empty() ? coordinateCount : pn.size();
        if (i < 1 || static_cast<std::uint64_t>(i) > count)
            return false;
        std::int64_t c = i;
        if (!pn.empty()) {
            c = static_cast<std::int64_t>(pn[static_cast<std::size_t>(i - 1)]);
            if (c < 1 || static_cast<std::uint64_t>(c) > coordinateCount)
                return false;
        }
        *v = static_cast<std::uint32_t>(c - 1);
        return true;
    }
};

} // namespace

bool Tessellator::triangulatedFaceSet(std::uint32_t item, const Transform& t, Piece* out)
{
    std::uint32_t list = 0;
    std::vector<Vec3> coordinates;
    std::vector<std::vector<std::int64_t>> triangles;
    if (!m_view.ref(item, A::IfcTriangulatedFaceSet_Coordinates, &list)
        || !pointList(list, &coordinates)
        || !indexLists(m_view, item, A::IfcTriangulatedFaceSet_CoordIndex, &triangles))
        return false;
    std::vector<double> pn;
    m_view.reals(item, A::IfcTriangulatedFaceSet_PnIndex, &pn);
    const VertexIndex resolve { pn, coordinates.size() };
    Mesh& m = out->mesh;
    m.vertices.reserve(coordinates.size());
    for (const Vec3& p : coordinates)
        m.vertices.push_back(t.apply(p));
    const bool mirror = t.determinant() < 0;
    for (const auto& tri : triangles) {
        std::uint32_t a = 0, b = 0, c = 0;
        if (tri.size() != 3 || !resolve(tri[0], &a) || !resolve(tri[1], &b) || !resolve(tri[2], &c)
            || a == b || b == c || a == c)
            continue;
        if (mirror)
            m.addTriangle(a, c, b);
        else
            m.addTriangle(a, b, c);
    }
    bool closed = false;
    out->solid = m_view.flag(item, A::IfcTriangulatedFaceSet_Closed, &closed) && closed;
    return !m.triangles.empty();
}

bool Tessellator::polygonalFaceSet(std::uint32_t item, const Transform& t, Piece* out)
{
    std::uint32_t list = 0;
    std::vector<Vec3> coordinates;
    std::vector<std::uint32_t> faces;
    if (!m_view.ref(item, A::IfcPolygonalFaceSet_Coordinates, &list)
        || !pointList(list, &coordinates)
        || !m_view.refs(item, A::IfcPolygonalFaceSet_Faces, &faces))
        return false;
    std::vector<double> pn;
    m_view.reals(item, A::IfcPolygonalFaceSet_PnIndex, &pn);
    const VertexIndex resolve { pn, coordinates.size() };
    Mesh local;
    local.vertices = coordinates;
    std::vector<double> outer;
    std::vector<std::vector<std::int64_t>> inner;
    std::vector<std::vector<Vec3>> loops;
    std::vector<std::vector<std::uint32_t>> ids;
    std::vector<std::uint32_t> tris;
    for (std::uint32_t f : faces) {
        outer.clear();
        inner.clear();
        loops.clear();
        ids.clear();
        m_view.reals(f, A::IfcIndexedPolygonalFace_CoordIndex, &outer);
        indexLists(m_view, f, A::IfcIndexedPolygonalFaceWithVoids_InnerCoordIndices, &inner);
        std::vector<std::vector<std::int64_t>> all { {} };
        for (double d : outer)
            all[0].push_back(static_cast<std::int64_t>(d));
        all.insert(all.end(), inner.begin(), inner.end());
        for (const auto& indices : all) {
            std::vector<Vec3> loop;
            std::vector<std::uint32_t> loopIds;
            for (std::int64_t i : indices) {
                std::uint32_t v = 0;
                if (resolve(i, &v)) {
                    loop.push_back(coordinates[v]);
                    loopIds.push_back(v);
                }
            }
            loops.push_back(loop);
            ids.push_back(loopIds);
        }
        if (loops[0].size() < 3)
            continue;
        tris.clear();
        if (loops.size() == 1 && loops[0].size() == 3) {
            tris = { 0, 1, 2 };
        } else if (!triangulatePolygon3D(loops, &tris)) {
            continue;
        }
        std::vector<std::uint32_t> flat;
        for (const auto& l : ids)
            flat.insert(flat.end(), l.begin(), l.end());
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const std::uint32_t a = flat[tris[i]], b = flat[tris[i + 1]], c = flat[tris[i + 2]];
            if (a != b && b != c && a != c)
                local.addTriangle(a, b, c);
        }
    }
    if (local.triangles.empty())
        return false;
    out->mesh.append(local, &t);
    bool closed = false;
    out->solid = m_view.flag(item, A::IfcPolygonalFaceSet_Closed, &closed) && closed;
    return true;
}

bool Tessellator::brep(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t outer = 0;
    if (!m_view.ref(item, A::IfcManifoldSolidBrep_Outer, &outer))
        return false;
    if (!shell(outer, t, &out->mesh, depth + 1))
        return false;
    // Shells written inside out still enclose their solid.
    orientOutwards(&out->mesh);
    std::vector<std::uint32_t> voids;
    if (!m_view.refs(item, A::IfcFacetedBrepWithVoids_Voids, &voids))
        m_view.refs(item, A::IfcAdvancedBrepWithVoids_Voids, &voids);
    for (std::uint32_t v : voids) {
        Mesh hole;
        if (!shell(v, t, &hole, depth + 1))
            continue;
        orientOutwards(&hole);
        hole.flip();
        out->mesh.append(hole);
    }
    out->solid = true;
    return true;
}

bool Tessellator::shell(std::uint32_t s, const Transform& t, Mesh* mesh, int depth)
{
    std::vector<std::uint32_t> faces;
    if (!m_view.refs(s, A::IfcConnectedFaceSet_CfsFaces, &faces))
        return false;
    std::unordered_map<std::uint64_t, std::uint32_t> shared;
    shared.reserve(faces.size() * 2);
    const std::size_t before = mesh->triangles.size();
    for (std::uint32_t f : faces)
        face(f, t, mesh, &shared, depth + 1);
    return mesh->triangles.size() > before;
}

bool Tessellator::edgePoints(
    std::uint32_t edge, std::vector<Vec3>* points, std::vector<std::uint64_t>* keys, int depth)
{
    bool forward = true;
    std::uint32_t e = edge;
    if (m_view.is(edge, E::IfcOrientedEdge)) {
        m_view.flag(edge, A::IfcOrientedEdge_Orientation, &forward);
        if (!m_view.ref(edge, A::IfcOrientedEdge_EdgeElement, &e))
            return false;
    }
    std::uint32_t start = 0, end = 0, startPoint = 0, endPoint = 0;
    Vec3 sp, ep;
    if (!m_view.ref(e, A::IfcEdge_EdgeStart, &start) || !m_view.ref(e, A::IfcEdge_EdgeEnd, &end)
        || !m_view.ref(start, A::IfcVertexPoint_VertexGeometry, &startPoint)
        || !m_view.ref(end, A::IfcVertexPoint_VertexGeometry, &endPoint) || !point(startPoint, &sp)
        || !point(endPoint, &ep))
        return false;
    std::vector<Vec3> pts { sp };
    std::vector<std::uint64_t> ks { pointKey(startPoint) };
    std::uint32_t geometry = 0;
    std::vector<Vec3> samples;
    if (m_view.ref(e, A::IfcEdgeCurve_EdgeGeometry, &geometry)
        && curve(geometry, &samples, depth + 1) && samples.size() > 2) {
        bool sameSense = true;
        m_view.flag(e, A::IfcEdgeCurve_SameSense, &sameSense);
        if (!sameSense)
            std::reverse(samples.begin(), samples.end());
        const bool closedCurve = (samples.front() - samples.back()).length()
            <= 1e-9 * std::max(1.0, samples.front().length());
        if (closedCurve)
            samples.pop_back();
        auto nearest = [&](const Vec3& p) {
            std::size_t best = 0;
            double d = 1e300;
            for (std::size_t k = 0; k < samples.size(); ++k) {
                const double dk = (samples[k] - p).length();
                if (dk < d) {
                    d = dk;
                    best = k;
                }
            }
            return best;
        };
        const std::size_t n = samples.size();
        const std::size_t i0 = nearest(sp);
        std::size_t i1 = nearest(ep);
        if (closedCurve) {
            // Forward round the closed curve; equal ends make the whole circle.
            std::size_t k = (i0 + 1) % n;
            std::size_t guard = 0;
            const std::size_t stop = i1 == i0 ? i0 : i1;
            while (k != stop && guard++ < n) {
                pts.push_back(samples[k]);
                ks.push_back(sampleKey(e, k));
                k = (k + 1) % n;
            }
        } else if (i1 > i0) {
            for (std::size_t k = i0 + 1; k < i1; ++k) {
                pts.push_back(samples[k]);
                ks.push_back(sampleKey(e, k));
            }
        } else if (i1 < i0) {
            for (std::size_t k = i0 - 1; k > i1; --k) {
                pts.push_back(samples[k]);
                ks.push_back(sampleKey(e, k));
            }
        }
    }
    pts.push_back(ep);
    ks.push_back(pointKey(endPoint));
    if (!forward) {
        std::reverse(pts.begin(), pts.end());
        std::reverse(ks.begin(), ks.end());
    }
    points->insert(points->end(), pts.begin(), pts.end());
    keys->insert(keys->end(), ks.begin(), ks.end());
    return true;
}

bool Tessellator::faceLoop(
    std::uint32_t loop, std::vector<Vec3>* points, std::vector<std::uint64_t>* keys, int depth)
{
    if (m_view.is(loop, E::IfcPolyLoop)) {
        std::vector<std::uint32_t> refs;
        m_view.refs(loop, A::IfcPolyLoop_Polygon, &refs);
        Vec3 p;
        for (std::uint32_t r : refs) {
            if (point(r, &p)) {
                points->push_back(p);
                keys->push_back(pointKey(r));
            }
        }
    } else if (m_view.is(loop, E::IfcEdgeLoop)) {
        std::vector<std::uint32_t> edges;
        m_view.refs(loop, A::IfcEdgeLoop_EdgeList, &edges);
        for (std::uint32_t e : edges) {
            std::vector<Vec3> pts;
            std::vector<std::uint64_t> ks;
            if (!edgePoints(e, &pts, &ks, depth + 1) || pts.size() < 2)
                continue;
            // Each edge ends where the next begins.
            points->insert(points->end(), pts.begin(), pts.end() - 1);
            keys->insert(keys->end(), ks.begin(), ks.end() - 1);
        }
    }
    // Repeated points (consecutive or closing) are left out.
    std::vector<Vec3> p;
    std::vector<std::uint64_t> k;
    for (std::size_t i = 0; i < points->size(); ++i) {
        if (!p.empty() && (*points)[i] == p.back())
            continue;
        p.push_back((*points)[i]);
        k.push_back((*keys)[i]);
    }
    while (p.size() > 1 && p.back() == p.front()) {
        p.pop_back();
        k.pop_back();
    }
    points->swap(p);
    keys->swap(k);
    return points->size() >= 3;
}

bool Tessellator::face(std::uint32_t f, const Transform& t, Mesh* mesh,
    std::unordered_map<std::uint64_t, std::uint32_t>* shared, int depth)
{
    std::vector<std::uint32_t> bounds;
    if (!m_view.refs(f, A::IfcFace_Bounds, &bounds) || bounds.empty())
        return false;
    std::vector<std::vector<Vec3>> loops;
    std::vector<std::vector<std::uint64_t>> keys;
    int outer = -1;
    for (std::uint32_t b : bounds) {
        std::uint32_t loop = 0;
        std::vector<Vec3> points;
        std::vector<std::uint64_t> ks;
        if (!m_view.ref(b, A::IfcFaceBound_Bound, &loop)
            || !faceLoop(loop, &points, &ks, depth + 1))
            continue;
        bool orientation = true;
        m_view.flag(b, A::IfcFaceBound_Orientation, &orientation);
        if (!orientation) {
            std::reverse(points.begin(), points.end());
            std::reverse(ks.begin(), ks.end());
        }
        if (outer < 0 && m_view.is(b, E::IfcFaceOuterBound))
            outer = static_cast<int>(loops.size());
        loops.push_back(std::move(points));
        keys.push_back(std::move(ks));
    }
    if (loops.empty())
        return false;
    if (outer < 0) {
        // Without a marked outer bound the largest loop is the outline.
        double best = -1;
        for (std::size_t k = 0; k < loops.size(); ++k) {
            const double a = newellNormal(loops[k]).length();
            if (a > best) {
                best = a;
                outer = static_cast<int>(k);
            }
        }
    }
    std::swap(loops[0], loops[static_cast<std::size_t>(outer)]);
    std::swap(keys[0], keys[static_cast<std::size_t>(outer)]);
    // Faces on curved surfaces are triangulated in the surface's parameters.
    std::uint32_t surface = 0;
    if (m_view.is(f, E::IfcFaceSurface) && m_view.ref(f, A::IfcFaceSurface_FaceSurface, &surface)
        && !m_view.is(surface, E::IfcPlane)) {
        bool sameSense = true;
        m_view.flag(f, A::IfcFaceSurface_SameSense, &sameSense);
        Mesh curved;
        if (surfaceFace(surface, loops, Transform(), &curved, depth + 1)
            && !curved.triangles.empty()) {
            if (!sameSense)
                curved.flip();
            mesh->append(curved, &t);
            return true;
        }
        m_context.log(QStringLiteral("#%1: face #%2 cannot be laid out on its surface #%3; its "
                                     "outline is triangulated flat.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(f))
                          .arg(m_view.id(surface)));
    }
    std::vector<std::uint32_t> tris;
    if (!triangulatePolygon3D(loops, &tris))
        return false;
    std::vector<std::uint32_t> ids;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        for (std::size_t k = 0; k < loops[l].size(); ++k) {
            const std::uint64_t key = keys[l][k];
            auto it = key ? shared->find(key) : shared->end();
            if (it != shared->end()) {
                ids.push_back(it->second);
                continue;
            }
            const std::uint32_t id = mesh->addVertex(t.apply(loops[l][k]));
            if (key)
                shared->emplace(key, id);
            ids.push_back(id);
        }
    }
    const bool mirror = t.determinant() < 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const std::uint32_t a = ids[tris[i]], b = ids[tris[i + 1]], c = ids[tris[i + 2]];
        if (a == b || b == c || a == c)
            continue;
        if (mirror)
            mesh->addTriangle(a, c, b);
        else
            mesh->addTriangle(a, b, c);
    }
    return true;
}

bool Tessellator::surfaceFace(std::uint32_t surfaceInstance,
    const std::vector<std::vector<Vec3>>& loops, const Transform& t, Mesh* mesh, int depth)
{
    // The surface's own normal; the caller turns the face when its sense disagrees.
    const StepView& v = m_view;
    std::uint32_t position = 0;
    double r = 0, r2 = 0;
    ParametricSurface surface = ParametricSurface::cylinder(Transform(), 1, m_segments);
    bool known = true;
    if (v.is(surfaceInstance, E::IfcCylindricalSurface)
        && v.real(surfaceInstance, A::IfcCylindricalSurface_Radius, &r) && r > 0) {
        v.ref(surfaceInstance, A::IfcCylindricalSurface_Position, &position);
        surface = ParametricSurface::cylinder(axis2Placement(position), r, arcSegments(2 * kPi, r));
    } else if (v.is(surfaceInstance, E::IfcSphericalSurface)
        && v.real(surfaceInstance, A::IfcSphericalSurface_Radius, &r) && r > 0) {
        v.ref(surfaceInstance, A::IfcSphericalSurface_Position, &position);
        surface = ParametricSurface::sphere(axis2Placement(position), r, arcSegments(2 * kPi, r));
    } else if (v.is(surfaceInstance, E::IfcToroidalSurface)
        && v.real(surfaceInstance, A::IfcToroidalSurface_MajorRadius, &r)
        && v.real(surfaceInstance, A::IfcToroidalSurface_MinorRadius, &r2) && r > 0 && r2 > 0) {
        v.ref(surfaceInstance, A::IfcToroidalSurface_Position, &position);
        surface = ParametricSurface::torus(
            axis2Placement(position), r, r2, arcSegments(2 * kPi, r + r2));
    } else if (v.is(surfaceInstance, E::IfcSurfaceOfLinearExtrusion)) {
        std::uint32_t swept = 0, direction = 0;
        Vec3 d;
        Profile p;
        if (!v.ref(surfaceInstance, A::IfcSurfaceOfLinearExtrusion_SweptCurve, &swept)
            || !profile(swept, &p, depth + 1)
            || !v.ref(surfaceInstance, A::IfcSurfaceOfLinearExtrusion_ExtrudedDirection, &direction)
            || !v.direction(direction, &d) || p.curves.empty()
            || std::fabs(d.normalized().z) < 1e-9)
            return false;
        v.ref(surfaceInstance, A::IfcSurfaceOfLinearExtrusion_Position, &position);
        std::vector<Vec3> curve3;
        for (const Vec2& q : p.curves[0].points)
            curve3.push_back(Vec3(q.x, q.y, 0));
        if (p.curves[0].closed && !curve3.empty())
            curve3.push_back(curve3.front());
        surface = ParametricSurface::extrusion(axis2Placement(position), curve3, d);
    } else if (v.is(surfaceInstance, E::IfcSurfaceOfRevolution)) {
        std::uint32_t swept = 0, axisPlacement = 0;
        Profile p;
        if (!v.ref(surfaceInstance, A::IfcSurfaceOfRevolution_SweptCurve, &swept)
            || !profile(swept, &p, depth + 1) || p.curves.empty()
            || !v.ref(surfaceInstance, A::IfcSurfaceOfRevolution_AxisPosition, &axisPlacement))
            return false;
        Transform frame;
        if (v.ref(surfaceInstance, A::IfcSurfaceOfRevolution_Position, &position))
            frame = axis2Placement(position);
        Vec3 origin, axis;
        axis1Placement(axisPlacement, &origin, &axis);
        std::vector<Vec3> curve3;
        for (const Vec2& q : p.curves[0].points)
            curve3.push_back(frame.apply(Vec3(q.x, q.y, 0)));
        surface
            = ParametricSurface::revolution(curve3, frame.apply(origin), frame.applyLinear(axis),
                arcSegments(2 * kPi,
                    farthestFromAxis(curve3, frame.apply(origin), frame.applyLinear(axis))));
    } else if (v.is(surfaceInstance, E::IfcBSplineSurfaceWithKnots)) {
        std::int64_t ud = 0, vd = 0;
        std::vector<std::vector<std::int64_t>> controlRefs;
        std::vector<double> um, vm, uk, vk;
        if (!v.integer(surfaceInstance, A::IfcBSplineSurfaceWithKnots_UDegree, &ud)
            || !v.integer(surfaceInstance, A::IfcBSplineSurfaceWithKnots_VDegree, &vd))
            return false;
        ListReader rows;
        std::vector<std::vector<Vec3>> control;
        if (!v.list(surfaceInstance, A::IfcBSplineSurfaceWithKnots_ControlPointsList, &rows))
            return false;
        Token row;
        while (rows.next(&row)) {
            ListReader cells(
                std::string_view(row.begin, static_cast<std::size_t>(row.end - row.begin)));
            Token cell;
            std::vector<Vec3> points;
            while (cells.next(&cell)) {
                std::uint32_t ref = 0;
                Vec3 p;
                if (v.resolve(cell, &ref) && v.point(ref, &p))
                    points.push_back(p);
            }
            control.push_back(points);
        }
        v.reals(surfaceInstance, A::IfcBSplineSurfaceWithKnots_UMultiplicities, &um);
        v.reals(surfaceInstance, A::IfcBSplineSurfaceWithKnots_VMultiplicities, &vm);
        v.reals(surfaceInstance, A::IfcBSplineSurfaceWithKnots_UKnots, &uk);
        v.reals(surfaceInstance, A::IfcBSplineSurfaceWithKnots_VKnots, &vk);
        auto expand = [](const std::vector<double>& values, const std::vector<double>& counts,
                          std::vector<double>* out) {
            for (std::size_t k = 0; k < values.size() && k < counts.size(); ++k) {
                if (!(counts[k] >= 1) || counts[k] > 64)
                    return false;
                for (int j = 0; j < static_cast<int>(counts[k]); ++j)
                    out->push_back(values[k]);
            }
            return true;
        };
        std::vector<double> uKnots, vKnots;
        if (!expand(uk, um, &uKnots) || !expand(vk, vm, &vKnots))
            return false;
        std::vector<std::vector<double>> weights;
        if (v.is(surfaceInstance, E::IfcRationalBSplineSurfaceWithKnots)) {
            ListReader wrows;
            if (v.list(
                    surfaceInstance, A::IfcRationalBSplineSurfaceWithKnots_WeightsData, &wrows)) {
                Token wrow;
                while (wrows.next(&wrow)) {
                    ListReader cells(std::string_view(
                        wrow.begin, static_cast<std::size_t>(wrow.end - wrow.begin)));
                    Token cell;
                    std::vector<double> w;
                    double x = 0;
                    while (cells.next(&cell)) {
                        if (StepView::number(cell, &x))
                            w.push_back(x);
                    }
                    weights.push_back(w);
                }
            }
        }
        if (!ParametricSurface::bspline(static_cast<int>(ud), static_cast<int>(vd),
                std::move(control), std::move(weights), std::move(uKnots), std::move(vKnots),
                &surface))
            return false;
    } else {
        known = false;
    }
    if (!known)
        return false; // the caller falls back to the flat outline and says so
    Mesh local;
    if (!surface.triangulateFace(loops, true, &local))
        return false;
    mesh->append(local, &t);
    return true;
}

bool Tessellator::surfaceModel(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::vector<std::uint32_t> shells;
    if (!m_view.refs(item, A::IfcShellBasedSurfaceModel_SbsmBoundary, &shells))
        m_view.refs(item, A::IfcFaceBasedSurfaceModel_FbsmFaces, &shells);
    for (std::uint32_t s : shells)
        shell(s, t, &out->mesh, depth + 1);
    out->solid = false;
    return !out->mesh.empty();
}

bool Tessellator::planeTransform(std::uint32_t plane, Transform* out)
{
    std::uint32_t position = 0;
    if (!m_view.is(plane, E::IfcPlane))
        return false;
    *out = m_view.ref(plane, A::IfcPlane_Position, &position) ? axis2Placement(position)
                                                              : Transform();
    return true;
}

bool Tessellator::fillArea(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t outer = 0;
    std::vector<std::vector<Vec3>> loops(1);
    if (!m_view.ref(item, A::IfcAnnotationFillArea_OuterBoundary, &outer)
        || !curve(outer, &loops[0], depth + 1))
        return false;
    std::vector<std::uint32_t> inner;
    m_view.refs(item, A::IfcAnnotationFillArea_InnerBoundaries, &inner);
    for (std::uint32_t c : inner) {
        std::vector<Vec3> points;
        if (curve(c, &points, depth + 1))
            loops.push_back(points);
    }
    for (auto& l : loops) {
        while (l.size() > 1 && l.back() == l.front())
            l.pop_back();
    }
    bool flat = true;
    for (const auto& l : loops) {
        for (const Vec3& p : l)
            flat = flat && p.z == 0;
    }
    if (flat)
        return appendPlaneRegion(flatLoops(loops), t, &out->mesh);
    Mesh local;
    if (!appendPolygon(loops, &local))
        return false;
    out->mesh.append(local, &t);
    return true;
}

bool Tessellator::surface(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    const StepView& v = m_view;
    std::uint32_t basis = 0, c = 0;
    Transform plane;
    if (v.is(item, E::IfcCurveBoundedPlane)) {
        std::vector<std::vector<Vec3>> loops(1);
        if (!v.ref(item, A::IfcCurveBoundedPlane_BasisSurface, &basis)
            || !planeTransform(basis, &plane)
            || !v.ref(item, A::IfcCurveBoundedPlane_OuterBoundary, &c)
            || !curve(c, &loops[0], depth + 1))
            return false;
        std::vector<std::uint32_t> inner;
        v.refs(item, A::IfcCurveBoundedPlane_InnerBoundaries, &inner);
        for (std::uint32_t i : inner) {
            std::vector<Vec3> points;
            if (curve(i, &points, depth + 1))
                loops.push_back(points);
        }
        return appendPlaneRegion(flatLoops(loops), t * plane, &out->mesh);
    }
    if (v.is(item, E::IfcCurveBoundedSurface)) {
        std::vector<std::uint32_t> boundaries;
        if (!v.ref(item, A::IfcCurveBoundedSurface_BasisSurface, &basis)
            || !planeTransform(basis, &plane))
            return false;
        v.refs(item, A::IfcCurveBoundedSurface_Boundaries, &boundaries);
        std::vector<std::vector<Vec3>> loops;
        for (std::uint32_t b : boundaries) {
            std::vector<Vec3> points;
            if (curve(b, &points, depth + 1))
                loops.push_back(points);
        }
        if (loops.empty())
            return false;
        return appendPlaneRegion(flatLoops(loops), t * plane, &out->mesh);
    }
    if (v.is(item, E::IfcRectangularTrimmedSurface)) {
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        if (!v.ref(item, A::IfcRectangularTrimmedSurface_BasisSurface, &basis)
            || !planeTransform(basis, &plane)
            || !v.real(item, A::IfcRectangularTrimmedSurface_U1, &u1)
            || !v.real(item, A::IfcRectangularTrimmedSurface_V1, &v1)
            || !v.real(item, A::IfcRectangularTrimmedSurface_U2, &u2)
            || !v.real(item, A::IfcRectangularTrimmedSurface_V2, &v2))
            return false;
        return appendPlaneRegion(
            { { Vec2(u1, v1), Vec2(u2, v1), Vec2(u2, v2), Vec2(u1, v2) } }, t * plane, &out->mesh);
    }
    if (v.is(item, E::IfcSurfaceOfLinearExtrusion)) {
        std::uint32_t swept = 0, direction = 0, position = 0;
        double length = 0;
        Vec3 d;
        Profile p;
        if (!v.ref(item, A::IfcSurfaceOfLinearExtrusion_SweptCurve, &swept)
            || !profile(swept, &p, depth + 1)
            || !v.ref(item, A::IfcSurfaceOfLinearExtrusion_ExtrudedDirection, &direction)
            || !v.direction(direction, &d) || d.length() == 0
            || !v.real(item, A::IfcSurfaceOfLinearExtrusion_Depth, &length) || !(length > 0))
            return false;
        v.ref(item, A::IfcSurfaceOfLinearExtrusion_Position, &position);
        std::vector<std::vector<Vec2>> lines;
        std::vector<bool> closed;
        for (const Profile::Curve& pc : p.curves) {
            lines.push_back(pc.points);
            closed.push_back(pc.closed);
        }
        for (const auto& group : p.areas) {
            for (const Loop2D& l : group) {
                lines.push_back(l);
                closed.push_back(true);
            }
        }
        extrudeCurves(
            lines, closed, t * axis2Placement(position), d.normalized() * length, &out->mesh);
        return !out->mesh.empty();
    }
    return false;
}

} // namespace ifcengine
