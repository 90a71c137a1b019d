// The only translation unit that includes CGAL: its corefinement on the exact kernel for
// meshes and its Boolean set operations for planar regions. CGAL compiles slowly; keep its
// headers out of every other file.

#include "platform/ifcengine/geometry/MeshBoolean.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_set_2.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace ifcengine {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point3 = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point3>;
using Polygon = CGAL::Polygon_2<Kernel>;
using PolygonWithHoles = CGAL::Polygon_with_holes_2<Kernel>;
using PolygonSet = CGAL::Polygon_set_2<Kernel>;
namespace PMP = CGAL::Polygon_mesh_processing;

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

// Planes of a host's faces, merged where they agree up to rounding: meshes that come out of an
// earlier Boolean (rounded to doubles) or through placements have faces that should be one
// plane but miss each other by 1e-16, and an opening flush with a wall misses its face by as
// much. The exact kernel would keep slivers of that thickness. So the host's vertices are
// moved exactly onto the planes of their faces (onto the line or point where two or three
// meet), and the tool's vertices that lie within the tolerance of a plane onto that plane.
class PlaneSnapper
{
public:
    PlaneSnapper(SurfaceMesh* host, double tolerance)
        : m_tolerance(tolerance)
    {
        struct Face
        {
            SurfaceMesh::Face_index face;
            Vec3 n;
            double d, area;
            Point3 p[3];
            Box3 box;
        };
        std::vector<Face> faces;
        for (auto f : host->faces()) {
            std::vector<Point3> p;
            for (auto v : CGAL::vertices_around_face(host->halfedge(f), *host))
                p.push_back(host->point(v));
            if (p.size() < 3)
                continue;
            Face face;
            face.face = f;
            Vec3 c[3];
            for (int k = 0; k < 3; ++k) {
                face.p[k] = p[static_cast<std::size_t>(k)];
                c[k] = toVec(face.p[k]);
                face.box.add(c[k]);
            }
            const Vec3 cross = (c[1] - c[0]).cross(c[2] - c[0]);
            face.area = cross.length();
            face.n = cross.normalized();
            if (face.n.length() == 0)
                continue;
            face.d = face.n.dot(c[0]);
            faces.push_back(face);
        }
        // Larger faces give the plane of their cluster.
        std::sort(faces.begin(), faces.end(),
            [](const Face& a, const Face& b) { return a.area > b.area; });
        m_clusterOf.assign(host->number_of_faces() + host->number_of_removed_faces(), -1);
        for (const Face& f : faces) {
            int found = -1;
            for (std::size_t c = 0; c < m_clusters.size() && found < 0; ++c) {
                const Cluster& k = m_clusters[c];
                if (k.n.dot(f.n) > 1 - 1e-10 && std::fabs(k.d - f.d) <= m_tolerance)
                    found = static_cast<int>(c);
            }
            if (found < 0) {
                found = static_cast<int>(m_clusters.size());
                m_clusters.push_back({ f.n, f.d, Kernel::Plane_3(f.p[0], f.p[1], f.p[2]), Box3() });
            }
            m_clusters[static_cast<std::size_t>(found)].box.add(f.box);
            m_clusterOf[f.face.idx()] = found;
        }
        for (auto v : host->vertices()) {
            std::vector<int> planes;
            for (auto f : CGAL::faces_around_target(host->halfedge(v), *host)) {
                if (f == SurfaceMesh::null_face())
                    continue;
                const int c = m_clusterOf[f.idx()];
                if (c >= 0 && std::find(planes.begin(), planes.end(), c) == planes.end())
                    planes.push_back(c);
            }
            host->point(v) = onto(host->point(v), planes);
        }
    }

    void snapTool(SurfaceMesh* tool) const
    {
        for (auto v : tool->vertices()) {
            const Vec3 q = toVec(tool->point(v));
            std::vector<int> planes;
            for (std::size_t c = 0; c < m_clusters.size() && planes.size() < 3; ++c) {
                const Cluster& k = m_clusters[c];
                const double distance = std::fabs(k.n.dot(q) - k.d);
                if (distance <= m_tolerance && k.box.overlaps(Box3 { q, q }, m_tolerance))
                    planes.push_back(static_cast<int>(c));
            }
            if (!planes.empty())
                tool->point(v) = onto(tool->point(v), planes);
        }
    }

private:
    struct Cluster
    {
        Vec3 n;
        double d;
        Kernel::Plane_3 plane;
        Box3 box;
    };

    static Vec3 toVec(const Point3& p)
    {
        return Vec3(CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z()));
    }

    // The point moved onto the planes: the first plane, the line of the first two that are
    // not parallel, and the point of three independent ones.
    Point3 onto(const Point3& p, const std::vector<int>& planes) const
    {
        if (planes.empty())
            return p;
        const Kernel::Plane_3& first = m_clusters[static_cast<std::size_t>(planes[0])].plane;
        for (std::size_t i = 1; i < planes.size(); ++i) {
            const Kernel::Plane_3& second = m_clusters[static_cast<std::size_t>(planes[i])].plane;
            const auto meet = CGAL::intersection(first, second);
            const Kernel::Line_3* line = meet ? boost::get<Kernel::Line_3>(&*meet) : nullptr;
            if (!line)
                continue;
            for (std::size_t j = i + 1; j < planes.size(); ++j) {
                const auto corner = CGAL::intersection(
                    m_clusters[static_cast<std::size_t>(planes[j])].plane, *line);
                const Point3* c = corner ? boost::get<Point3>(&*corner) : nullptr;
                if (c && CGAL::squared_distance(*c, p) <= m_tolerance * m_tolerance * 4)
                    return *c;
            }
            const Point3 q = line->projection(p);
            if (CGAL::squared_distance(q, p) <= m_tolerance * m_tolerance * 4)
                return q;
        }
        return first.projection(p);
    }

    double m_tolerance;
    std::vector<Cluster> m_clusters;
    std::vector<int> m_clusterOf;
};

void toMesh(const SurfaceMesh& in, Mesh* out)
{
    Mesh m;
    std::vector<std::uint32_t> index(in.number_of_vertices() + in.number_of_removed_vertices());
    for (auto v : in.vertices()) {
        const Point3& p = in.point(v);
        index[v.idx()] = m.addVertex(
            Vec3(CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())));
    }
    for (auto f : in.faces()) {
        std::vector<std::uint32_t> corners;
        for (auto v : CGAL::vertices_around_face(in.halfedge(f), in))
            corners.push_back(index[v.idx()]);
        for (std::size_t k = 1; k + 1 < corners.size(); ++k)
            m.addTriangle(corners[0], corners[k], corners[k + 1]);
    }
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

Loop2D toLoop(const Polygon& p)
{
    Loop2D loop;
    loop.reserve(p.size());
    for (auto it = p.vertices_begin(); it != p.vertices_end(); ++it)
        loop.push_back(Vec2(CGAL::to_double(it->x()), CGAL::to_double(it->y())));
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
        if (!toSurfaceMesh(b, &mb, &reason)) {
            *why = "the second operand " + reason;
            return false;
        }
        const PlaneSnapper snapper(&ma, 1e-7 * std::max(1.0, a.bounds().diagonal()));
        snapper.snapTool(&mb);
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
        toMesh(out, result);
        return true;
    } catch (const std::exception& e) {
        *why = std::string("the computation failed: ") + e.what();
    } catch (...) {
        *why = "the computation failed";
    }
    return false;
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
            out.push_back(std::move(group));
        }
        *result = std::move(out);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace ifcengine
