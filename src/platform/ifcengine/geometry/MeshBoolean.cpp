// SPDX-License-Identifier: GPL-3.0-or-later
// The only translation unit that includes CGAL: its corefinement on the exact kernel for
// meshes and its Boolean set operations for planar regions. CGAL compiles slowly; keep its
// headers out of every other file.

#include "platform/ifcengine/geometry/MeshBoolean.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_set_2.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/boost/graph/helpers.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <stdexcept>

namespace ifcengine {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point3 = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point3>;
using Polygon = CGAL::Polygon_2<Kernel>;
using PolygonWithHoles = CGAL::Polygon_with_holes_2<Kernel>;
using PolygonSet = CGAL::Polygon_set_2<Kernel>;
namespace PMP = CGAL::Polygon_mesh_processing;

// A constrained triangulation whose vertices know their index in the loops and whose faces
// know how many loops lie between them and the outside.
using PlaneKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
struct Nesting
{
    int depth = -1;
};
using CdtVertex = CGAL::Triangulation_vertex_base_with_info_2<std::uint32_t, PlaneKernel>;
using CdtFace = CGAL::Constrained_triangulation_face_base_2<PlaneKernel,
    CGAL::Triangulation_face_base_with_info_2<Nesting, PlaneKernel>>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<PlaneKernel,
    CGAL::Triangulation_data_structure_2<CdtVertex, CdtFace>, CGAL::No_constraint_intersection_tag>;

// A closed, outward-facing surface mesh of the triangles; false with the reason otherwise.
bool toSurfaceMesh(const Mesh& in, SurfaceMesh* out, std::string* why)
{
    if (in.triangles.empty() || !in.isFinite()) {
        *why = "has no triangles";
        return false;
    }
    // Vertices a rounding error apart become one, so that shared edges meet.
    Mesh m = in;
    m.weld(1e-9 * std::max(1.0, m.bounds().diagonal()));
    std::vector<Point3> points;
    points.reserve(m.vertices.size());
    for (const Vec3& v : m.vertices)
        points.emplace_back(v.x, v.y, v.z);
    std::vector<std::array<std::size_t, 3>> polygons;
    polygons.reserve(m.triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3)
        polygons.push_back({ m.triangles[i], m.triangles[i + 1], m.triangles[i + 2] });
    PMP::repair_polygon_soup(points, polygons);
    PMP::orient_polygon_soup(points, polygons);
    if (!PMP::is_polygon_soup_a_polygon_mesh(polygons)) {
        *why = "is not a manifold surface";
        return false;
    }
    PMP::polygon_soup_to_polygon_mesh(points, polygons, *out);
    if (out->number_of_faces() == 0 || !CGAL::is_closed(*out)) {
        *why = "is not closed";
        return false;
    }
    if (PMP::does_self_intersect(*out)) {
        *why = "intersects itself";
        return false;
    }
    if (!PMP::does_bound_a_volume(*out)) {
        *why = "does not bound a volume";
        return false;
    }
    if (!PMP::is_outward_oriented(*out))
        PMP::reverse_face_orientations(*out);
    return true;
}

// Moves the tool's vertices that lie on one of the host's face planes (up to rounding) a little
// further out of the host, along that face's outward normal. Faces meant to coincide (an
// opening flush with its wall, a tool touching its host) miss each other by rounding errors
// after placements; the exact kernel would keep slivers of that thickness, or spend its time
// in exact arithmetic on them. Moved apart by a clear margin, the cut runs through instead.
void separateTouchingFaces(const Mesh& host, Mesh* tool, double tolerance, double offset)
{
    struct Plane
    {
        Vec3 n;
        double d;
        Box3 box;
    };
    std::vector<Plane> planes;
    for (std::size_t i = 0; i + 2 < host.triangles.size(); i += 3) {
        const Vec3& a = host.vertices[host.triangles[i]];
        const Vec3& b = host.vertices[host.triangles[i + 1]];
        const Vec3& c = host.vertices[host.triangles[i + 2]];
        const Vec3 n = (b - a).cross(c - a).normalized();
        if (n.length() == 0)
            continue;
        const double d = n.dot(a);
        Box3 box;
        box.add(a);
        box.add(b);
        box.add(c);
        bool merged = false;
        for (Plane& p : planes) {
            if (p.n.dot(n) > 1 - 1e-10 && std::fabs(p.d - d) <= tolerance) {
                p.box.add(box);
                merged = true;
                break;
            }
        }
        if (!merged)
            planes.push_back({ n, d, box });
    }
    for (Vec3& v : tool->vertices) {
        Vec3 move;
        std::vector<Vec3> used;
        for (const Plane& p : planes) {
            if (std::fabs(p.n.dot(v) - p.d) > tolerance
                || !p.box.overlaps(Box3 { v, v }, tolerance))
                continue;
            bool known = false;
            for (const Vec3& u : used)
                known = known || u.dot(p.n) > 1 - 1e-6;
            if (known)
                continue;
            used.push_back(p.n);
            move = move + p.n * offset;
        }
        v = v + move;
    }
}

// A coordinate as a double, rounded from its exact value: the lazy kernel's own approximation
// depends on what was computed before (in this thread, by earlier operations), and the same
// Boolean must give the same numbers whenever and wherever it runs.
double toDouble(const Kernel::FT& value)
{
    // A value known to the bit (an input point's) needs no exact evaluation.
    const CGAL::Interval_nt<false>& approximation = value.approx();
    if (approximation.inf() == approximation.sup())
        return approximation.inf();
    return CGAL::to_double(CGAL::exact(value));
}

// The result in a canonical order: vertices sorted by their coordinates (equal ones made one),
// each triangle starting at its least vertex, triangles sorted. The corefinement numbers what
// it makes in an order that depends on where its work lists happen to lie in memory; sorted,
// the same operation gives the same buffers every time.
void toMesh(const SurfaceMesh& in, Mesh* out)
{
    struct Corner
    {
        Vec3 p;
        std::uint32_t index;
    };
    std::vector<Corner> corners;
    corners.reserve(in.number_of_vertices());
    for (auto v : in.vertices()) {
        const Point3& p = in.point(v);
        corners.push_back({ Vec3(toDouble(p.x()), toDouble(p.y()), toDouble(p.z())),
            static_cast<std::uint32_t>(v.idx()) });
    }
    auto less = [](const Vec3& a, const Vec3& b) {
        return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
    };
    std::sort(corners.begin(), corners.end(),
        [&](const Corner& a, const Corner& b) { return less(a.p, b.p); });
    Mesh m;
    std::vector<std::uint32_t> index(in.number_of_vertices() + in.number_of_removed_vertices());
    for (const Corner& c : corners) {
        if (m.vertices.empty() || !(m.vertices.back() == c.p))
            m.addVertex(c.p);
        index[c.index] = static_cast<std::uint32_t>(m.vertices.size() - 1);
    }
    std::vector<std::array<std::uint32_t, 3>> triangles;
    const std::size_t halfedges = in.number_of_halfedges();
    for (auto f : in.faces()) {
        std::vector<std::uint32_t> around;
        for (auto v : CGAL::vertices_around_face(in.halfedge(f), in)) {
            around.push_back(index[v.idx()]);
            if (around.size() > halfedges)
                throw std::runtime_error("a face does not close");
        }
        for (std::size_t k = 1; k + 1 < around.size(); ++k) {
            std::array<std::uint32_t, 3> t { around[0], around[k], around[k + 1] };
            if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
                continue;
            while (t[0] > t[1] || t[0] > t[2])
                std::rotate(t.begin(), t.begin() + 1, t.end());
            triangles.push_back(t);
        }
    }
    std::sort(triangles.begin(), triangles.end());
    m.triangles.reserve(triangles.size() * 3);
    for (const auto& t : triangles)
        m.addTriangle(t[0], t[1], t[2]);
    *out = std::move(m);
}

// A simple polygon of the loop, counter-clockwise; false for loops that cross themselves or
// enclose nothing.
bool toPolygon(const Loop2D& loop, Polygon* out)
{
    Polygon p;
    for (const Vec2& v : loop) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
            return false;
        const Kernel::Point_2 q(v.x, v.y);
        if (p.size() == 0 || p[p.size() - 1] != q)
            p.push_back(q);
    }
    while (p.size() > 1 && p[0] == p[p.size() - 1])
        p.erase(p.vertices_end() - 1);
    if (p.size() < 3 || !p.is_simple() || p.orientation() == CGAL::COLLINEAR)
        return false;
    if (p.orientation() == CGAL::CLOCKWISE)
        p.reverse_orientation();
    *out = std::move(p);
    return true;
}

bool toPolygonSet(const MeshBoolean::Region& region, PolygonSet* out)
{
    for (const std::vector<Loop2D>& group : region) {
        if (group.empty())
            continue;
        Polygon outer;
        if (!toPolygon(group[0], &outer))
            return false;
        PolygonSet part(outer);
        for (std::size_t h = 1; h < group.size(); ++h) {
            Polygon hole;
            if (!toPolygon(group[h], &hole))
                return false;
            part.difference(hole);
        }
        out->join(part);
    }
    return true;
}

bool lessPoint(const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// The loop starting at its least point, so that the same region always comes out alike.
Loop2D toLoop(const Polygon& p)
{
    Loop2D loop;
    loop.reserve(p.size());
    for (auto it = p.vertices_begin(); it != p.vertices_end(); ++it)
        loop.push_back(Vec2(toDouble(it->x()), toDouble(it->y())));
    std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end(), lessPoint), loop.end());
    return loop;
}

} // namespace

bool MeshBoolean::apply(
    const Mesh& a, const Mesh& b, Operation operation, Mesh* result, std::string* why)
{
    try {
        SurfaceMesh ma, mb, out;
        std::string reason;
        if (!toSurfaceMesh(a, &ma, &reason)) {
            *why = "the first operand " + reason;
            return false;
        }
        const double size = std::max(1.0, a.bounds().diagonal());
        Mesh separated = b;
        separateTouchingFaces(a, &separated, 1e-7 * size, 1e-6 * size);
        if (!toSurfaceMesh(separated, &mb, &reason)) {
            *why = "the second operand " + reason;
            return false;
        }
        bool ok = false;
        switch (operation) {
        case Operation::Union:
            ok = PMP::corefine_and_compute_union(ma, mb, out);
            break;
        case Operation::Intersection:
            ok = PMP::corefine_and_compute_intersection(ma, mb, out);
            break;
        case Operation::Difference:
            ok = PMP::corefine_and_compute_difference(ma, mb, out);
            break;
        }
        if (!ok) {
            *why = "the result would not be a manifold surface";
            return false;
        }
        if (!out.is_valid(false)) {
            *why = "the computation failed";
            return false;
        }
        toMesh(out, result);
        return true;
    } catch (const std::exception& e) {
        *why = std::string("the computation failed: ") + e.what();
    } catch (...) {
        *why = "the computation failed";
    }
    return false;
}

bool MeshBoolean::subtractAll(const Mesh& host, const std::vector<Mesh>& tools, Mesh* result,
    std::vector<std::string>* failures)
{
    failures->assign(tools.size(), std::string());
    try {
        SurfaceMesh current;
        std::string reason;
        if (!toSurfaceMesh(host, &current, &reason)) {
            failures->assign(1, "the host " + reason);
            return false;
        }
        // The current host in doubles, for the faces that tools touch.
        Mesh approximation = host;
        Box3 hostBox = host.bounds();
        const double size = std::max(1.0, hostBox.diagonal());
        for (std::size_t k = 0; k < tools.size(); ++k) {
            if (!tools[k].bounds().overlaps(hostBox, 1e-9 * size))
                continue;
            // A tool that only touches what earlier cuts left (openings side by side) would
            // leave edges that four faces share; grown by a hair it cuts through instead.
            SurfaceMesh result;
            bool ok = false;
            for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
                Mesh separated = tools[k];
                if (attempt == 1)
                    separateTouchingFaces(tools[k], &separated, 1e-7 * size, 1e-6 * size);
                separateTouchingFaces(approximation, &separated, 1e-7 * size, 1e-6 * size);
                SurfaceMesh tool;
                if (!toSurfaceMesh(separated, &tool, &reason)) {
                    (*failures)[k] = "it " + reason;
                    break;
                }
                // The corefinement refines the host in place and may leave a failed output half
                // made: each attempt works on copies.
                SurfaceMesh host = current, out;
                try {
                    ok = PMP::corefine_and_compute_difference(host, tool, out);
                } catch (const std::exception& e) {
                    (*failures)[k] = std::string("the computation failed: ") + e.what();
                    break;
                }
                // Faces of the tool lying in faces of the host can make the corefinement hand
                // back a broken mesh; the grown tool misses them.
                if (ok && !out.is_valid(false)) {
                    ok = false;
                    (*failures)[k] = "the computation failed";
                } else {
                    (*failures)[k]
                        = ok ? std::string() : "the result would not be a manifold surface";
                }
                if (ok) {
                    // What the operation removed stays in the mesh until collected; the next
                    // cut must not meet it.
                    out.collect_garbage();
                    result = std::move(out);
                }
            }
            if (!ok)
                continue;
            current = std::move(result);
            if (k + 1 < tools.size()) {
                toMesh(current, &approximation);
                hostBox = approximation.bounds();
            }
        }
        toMesh(current, result);
        return true;
    } catch (const std::exception& e) {
        failures->assign(1, std::string("the computation failed: ") + e.what());
    } catch (...) {
        failures->assign(1, "the computation failed");
    }
    return false;
}

bool MeshBoolean::triangulate(
    const std::vector<Loop2D>& loops, std::vector<std::uint32_t>* triangles)
{
    try {
        Cdt cdt;
        std::uint32_t index = 0;
        for (const Loop2D& loop : loops) {
            std::vector<Cdt::Vertex_handle> ring;
            for (const Vec2& p : loop) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    return false;
                // A point met again (where loops touch) keeps the index it came with first.
                const std::size_t before = cdt.number_of_vertices();
                Cdt::Vertex_handle v = cdt.insert(PlaneKernel::Point_2(p.x, p.y));
                if (cdt.number_of_vertices() > before)
                    v->info() = index;
                ring.push_back(v);
                ++index;
            }
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const Cdt::Vertex_handle a = ring[k], b = ring[(k + 1) % ring.size()];
                if (a != b)
                    cdt.insert_constraint(a, b);
            }
        }
        // Faces reached from the outside by crossing an odd number of loop edges are inside.
        for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
            f->info().depth = -1;
        std::deque<std::pair<Cdt::Face_handle, int>> queue { { cdt.infinite_face(), 0 } };
        std::deque<std::pair<Cdt::Face_handle, int>> next;
        while (!queue.empty()) {
            while (!queue.empty()) {
                const auto [f, depth] = queue.front();
                queue.pop_front();
                if (f->info().depth != -1)
                    continue;
                f->info().depth = depth;
                for (int i = 0; i < 3; ++i) {
                    const Cdt::Face_handle n = f->neighbor(i);
                    if (n->info().depth != -1)
                        continue;
                    if (cdt.is_constrained(Cdt::Edge(f, i)))
                        next.push_back({ n, depth + 1 });
                    else
                        queue.push_back({ n, depth });
                }
            }
            queue.swap(next);
        }
        const std::size_t first = triangles->size();
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (f->info().depth % 2 != 1)
                continue;
            for (int i = 0; i < 3; ++i)
                triangles->push_back(f->vertex(i)->info());
        }
        return triangles->size() > first;
    } catch (...) {
        return false;
    }
}

bool MeshBoolean::difference(const Region& a, const Region& b, Region* result)
{
    try {
        PolygonSet sa, sb;
        if (!toPolygonSet(a, &sa) || !toPolygonSet(b, &sb))
            return false;
        sa.difference(sb);
        std::vector<PolygonWithHoles> parts;
        sa.polygons_with_holes(std::back_inserter(parts));
        Region out;
        for (const PolygonWithHoles& p : parts) {
            if (p.is_unbounded())
                return false;
            std::vector<Loop2D> group { toLoop(p.outer_boundary()) };
            for (auto h = p.holes_begin(); h != p.holes_end(); ++h)
                group.push_back(toLoop(*h));
            std::sort(group.begin() + 1, group.end(),
                [](const Loop2D& a, const Loop2D& b) { return lessPoint(a.front(), b.front()); });
            out.push_back(std::move(group));
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return lessPoint(a.front().front(), b.front().front());
        });
        *result = std::move(out);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace ifcengine
