// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/punchThrough.h"

#include "platform/ifcengine/geometry/MeshBoolean.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace ifcengine {

namespace {

// Whether the triangle abc (or segment, when flat) and the convex-or-not loop share a point.
bool triangleMeetsLoop(const Vec2& a, const Vec2& b, const Vec2& c, const Loop2D& loop)
{
    const Vec2 corners[3] = { a, b, c };
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Vec2& p = loop[k];
        const Vec2& q = loop[(k + 1) % loop.size()];
        for (int e = 0; e < 3; ++e) {
            if (segmentsMeet(corners[e], corners[(e + 1) % 3], p, q))
                return true;
        }
    }
    // One inside the other without crossing edges.
    if (pointInLoop(loop, a))
        return true;
    const double area = (b - a).cross(c - a);
    if (area == 0)
        return false;
    const Vec2& p = loop[0];
    const double w1 = (b - a).cross(p - a), w2 = (c - b).cross(p - b), w3 = (a - c).cross(p - c);
    return area > 0 ? (w1 > 0 && w2 > 0 && w3 > 0) : (w1 < 0 && w2 < 0 && w3 < 0);
}

} // namespace

bool punchThrough(const Mesh& host, const Prism& tool, Mesh* out)
{
    if (tool.region.size() != 1 || tool.region[0].size() != 1 || tool.region[0][0].size() < 3
        || host.triangles.empty())
        return false;
    const Loop2D& outline = tool.region[0][0];
    const Vec3 n = tool.d.normalized();
    const Vec3 planeNormal = tool.u.cross(tool.v).normalized();
    const double length = tool.d.length();
    if (n.length() == 0 || std::fabs(planeNormal.dot(n)) < 1 - 1e-12)
        return false;
    // Counter-clockwise in the profile plane faces along the tool unless the profile axes
    // are mirrored.
    const bool rightHanded = planeNormal.dot(n) > 0;
    // Coordinates of the tool: (a, b) in its profile plane, t along it.
    Transform toTool;
    if (!Transform::fromAxes(tool.u, tool.v, n, tool.origin).inverse(&toTool))
        return false;
    const double size = std::max(1.0, host.bounds().diagonal());
    const double tolerance = 1e-9 * size;
    Mesh m = host;
    m.weld(tolerance);
    std::vector<Vec3> local(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i)
        local[i] = toTool.apply(m.vertices[i]);
    auto flat = [&](std::uint32_t i) { return Vec2(local[i].x, local[i].y); };
    // The faces the tool crosses lie across it; every other triangle must stay clear of its
    // column.
    struct Face
    {
        double t;
        bool up; // facing along the tool
        std::vector<std::size_t> triangles;
    };
    std::vector<Face> faces;
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const std::uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        const Vec3 normal = (m.vertices[b] - m.vertices[a]).cross(m.vertices[c] - m.vertices[a]);
        const double along = normal.normalized().dot(n);
        const bool across = std::fabs(std::fabs(along) - 1) < 1e-9
            && std::fabs(local[a].z - local[b].z) <= tolerance
            && std::fabs(local[a].z - local[c].z) <= tolerance;
        if (!across) {
            if (triangleMeetsLoop(flat(a), flat(b), flat(c), outline))
                return false;
            continue;
        }
        const double t = local[a].z;
        auto face = std::find_if(faces.begin(), faces.end(),
            [&](const Face& f) { return std::fabs(f.t - t) <= tolerance && f.up == (along > 0); });
        if (face == faces.end()) {
            faces.push_back({ t, along > 0, {} });
            face = faces.end() - 1;
        }
        face->triangles.push_back(i);
    }
    // Exactly two faces of the column: the host's near one facing back, the far one facing on,
    // both within the tool's length.
    std::vector<Face*> crossed;
    for (Face& f : faces) {
        bool meets = false;
        for (std::size_t i : f.triangles) {
            meets = meets
                || triangleMeetsLoop(flat(m.triangles[i]), flat(m.triangles[i + 1]),
                    flat(m.triangles[i + 2]), outline);
        }
        if (meets)
            crossed.push_back(&f);
    }
    if (crossed.size() != 2)
        return false;
    std::sort(
        crossed.begin(), crossed.end(), [](const Face* a, const Face* b) { return a->t < b->t; });
    // (An opening as deep as its wall ends in the wall's faces.)
    if (crossed[0]->up || !crossed[1]->up || crossed[0]->t < -tolerance
        || crossed[1]->t > length + tolerance || crossed[1]->t - crossed[0]->t <= tolerance)
        return false;
    const double outlineArea = std::fabs(signedArea(outline));
    Mesh result;
    result.vertices = m.vertices;
    std::vector<bool> replaced(m.triangles.size() / 3, false);
    for (Face* f : crossed) {
        for (std::size_t i : f->triangles)
            replaced[i / 3] = true;
        // The face's outline: its triangles' edges that no other of its triangles has.
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
        for (std::size_t i : f->triangles) {
            for (int e = 0; e < 3; ++e)
                ++edges[{ m.triangles[i + static_cast<std::size_t>(e)],
                    m.triangles[i + static_cast<std::size_t>((e + 1) % 3)] }];
        }
        std::unordered_map<std::uint32_t, std::uint32_t> next;
        for (const auto& e : edges) {
            if (edges.count({ e.first.second, e.first.first }))
                continue;
            if (e.second != 1 || next.count(e.first.first))
                return false; // not a simple outline
            next[e.first.first] = e.first.second;
        }
        std::vector<std::vector<std::uint32_t>> rings;
        while (!next.empty()) {
            std::vector<std::uint32_t> ring;
            std::uint32_t v = next.begin()->first;
            while (next.count(v)) {
                ring.push_back(v);
                const std::uint32_t w = next[v];
                next.erase(v);
                v = w;
            }
            if (ring.size() < 3 || v != ring.front())
                return false;
            rings.push_back(std::move(ring));
        }
        // The outline must lie inside the face without touching its rings.
        double faceArea = 0;
        std::vector<Loop2D> loops;
        for (const auto& ring : rings) {
            Loop2D l;
            for (std::uint32_t v : ring)
                l.push_back(flat(v));
            faceArea += signedArea(l);
            for (std::size_t k = 0; k < l.size(); ++k) {
                for (std::size_t j = 0; j < outline.size(); ++j) {
                    if (segmentsMeet(l[k], l[(k + 1) % l.size()], outline[j],
                            outline[(j + 1) % outline.size()]))
                        return false;
                }
            }
            loops.push_back(std::move(l));
        }
        if (std::fabs(faceArea) <= outlineArea)
            return false;
        // The face with the outline as a hole.
        std::vector<std::uint32_t> ids;
        std::vector<Loop2D> region;
        for (std::size_t r = 0; r < rings.size(); ++r) {
            region.push_back(loops[r]);
            ids.insert(ids.end(), rings[r].begin(), rings[r].end());
        }
        for (const Vec2& p : outline)
            ids.push_back(result.addVertex(tool.origin + tool.u * p.x + tool.v * p.y + n * f->t));
        region.push_back(outline);
        // The outer ring first, as the triangulation takes it.
        std::size_t outer = 0;
        double largest = 0;
        for (std::size_t r = 0; r < rings.size(); ++r) {
            if (std::fabs(signedArea(loops[r])) > largest) {
                largest = std::fabs(signedArea(loops[r]));
                outer = r;
            }
        }
        if (outer != 0) {
            std::size_t before = 0;
            for (std::size_t r = 0; r < outer; ++r)
                before += rings[r].size();
            std::rotate(region.begin(), region.begin() + static_cast<std::ptrdiff_t>(outer),
                region.begin() + static_cast<std::ptrdiff_t>(outer + 1));
            std::rotate(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(before),
                ids.begin() + static_cast<std::ptrdiff_t>(before + rings[outer].size()));
        }
        std::vector<std::uint32_t> tris;
        if (!MeshBoolean::triangulate(region, &tris))
            return false;
        for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
            if (f->up == rightHanded)
                result.addTriangle(ids[tris[k]], ids[tris[k + 1]], ids[tris[k + 2]]);
            else
                result.addTriangle(ids[tris[k]], ids[tris[k + 2]], ids[tris[k + 1]]);
        }
    }
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        if (!replaced[i / 3])
            result.addTriangle(m.triangles[i], m.triangles[i + 1], m.triangles[i + 2]);
    }
    // The hole's sides, facing into the hole.
    const std::size_t count = outline.size();
    // Facing the other way than the sides of the tool itself.
    const bool turned = (signedArea(outline) > 0) == rightHanded;
    const std::uint32_t base = static_cast<std::uint32_t>(result.vertices.size());
    for (const Face* f : crossed) {
        for (const Vec2& p : outline)
            result.addVertex(tool.origin + tool.u * p.x + tool.v * p.y + n * f->t);
    }
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t a = base + k, b = base + (k + 1) % static_cast<std::uint32_t>(count);
        const std::uint32_t a1 = a + static_cast<std::uint32_t>(count),
                            b1 = b + static_cast<std::uint32_t>(count);
        if (turned) {
            result.addTriangle(a, a1, b1);
            result.addTriangle(a, b1, b);
        } else {
            result.addTriangle(a, b1, a1);
            result.addTriangle(a, b, b1);
        }
    }
    result.weld(tolerance);
    // What was taken is the outline's area times the distance between the faces.
    const double before = host.volume();
    const double expected = before - outlineArea * (crossed[1]->t - crossed[0]->t);
    if (!result.isClosed()
        || std::fabs(result.volume() - expected) > 1e-7 * std::max(1.0, std::fabs(before)))
        return false;
    *out = std::move(result);
    return true;
}

} // namespace ifcengine
