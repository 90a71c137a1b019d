// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/meshBuilders.h"

#include "platform/ifcengine/geometry/splitTriangle.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ifcengine {

namespace {

void flipFrom(Mesh* mesh, std::size_t first)
{
    for (std::size_t i = first; i + 2 < mesh->triangles.size(); i += 3)
        std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
}

double volumeFrom(const Mesh& mesh, std::size_t first)
{
    double sum = 0;
    for (std::size_t i = first; i + 2 < mesh.triangles.size(); i += 3) {
        const Vec3& a = mesh.vertices[mesh.triangles[i]];
        const Vec3& b = mesh.vertices[mesh.triangles[i + 1]];
        const Vec3& c = mesh.vertices[mesh.triangles[i + 2]];
        sum += a.dot(b.cross(c));
    }
    return sum;
}

void addQuad(Mesh* m, std::uint32_t a0, std::uint32_t b0, std::uint32_t b1, std::uint32_t a1)
{
    m->addTriangle(a0, b0, b1);
    m->addTriangle(a0, b1, a1);
}

} // namespace

void closeTJunctions(Mesh* mesh, double tolerance)
{
    for (int round = 0; round < 64; ++round) {
        // Open edges: directed edges whose reverse no triangle has.
        std::unordered_map<std::uint64_t, std::size_t> edges;
        auto key = [](std::uint32_t a, std::uint32_t b) {
            return (static_cast<std::uint64_t>(a) << 32) | b;
        };
        for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            for (int e = 0; e < 3; ++e)
                edges[key(mesh->triangles[t + static_cast<std::size_t>(e)],
                    mesh->triangles[t + static_cast<std::size_t>((e + 1) % 3)])]
                    = t;
        }
        std::vector<std::pair<std::uint64_t, std::size_t>> open;
        std::unordered_set<std::uint32_t> candidates;
        for (const auto& e : edges) {
            const std::uint32_t a = static_cast<std::uint32_t>(e.first >> 32);
            const std::uint32_t b = static_cast<std::uint32_t>(e.first & 0xFFFFFFFFu);
            if (!edges.count(key(b, a))) {
                open.push_back(e);
                candidates.insert(a);
                candidates.insert(b);
            }
        }
        if (open.empty())
            return;
        bool split = false;
        std::unordered_set<std::size_t> touched;
        for (const auto& e : open) {
            const std::size_t t = e.second;
            if (touched.count(t))
                continue;
            const std::uint32_t a = static_cast<std::uint32_t>(e.first >> 32);
            const std::uint32_t b = static_cast<std::uint32_t>(e.first & 0xFFFFFFFFu);
            const Vec3 pa = mesh->vertices[a], ab = mesh->vertices[b] - pa;
            const double len2 = ab.dot(ab);
            if (!(len2 > 0))
                continue;
            std::uint32_t best = UINT32_MAX;
            double bestAlong = 2;
            for (std::uint32_t p : candidates) {
                if (p == a || p == b)
                    continue;
                const Vec3 ap = mesh->vertices[p] - pa;
                const double along = ap.dot(ab) / len2;
                if (along <= 1e-12 || along >= 1 - 1e-12 || (ap - ab * along).length() > tolerance)
                    continue;
                if (along < bestAlong) {
                    bestAlong = along;
                    best = p;
                }
            }
            if (best == UINT32_MAX)
                continue;
            // Split the triangle at the vertex nearest to a; further ones follow in the next
            // round.
            if (splitTriangleOnEdge(&mesh->triangles, t, a, b, best) == SIZE_MAX)
                continue;
            touched.insert(t);
            split = true;
        }
        if (!split)
            return;
    }
}

double farthestFromAxis(const std::vector<Vec3>& points, const Vec3& origin, const Vec3& axis)
{
    double most = 0;
    for (const Vec3& p : points) {
        const Vec3 w = p - origin;
        most = std::max(most, (w - axis * w.dot(axis)).length());
    }
    return most;
}

void orientOutwards(Mesh* mesh, std::size_t firstTriangleIndex)
{
    if (volumeFrom(*mesh, firstTriangleIndex) < 0)
        flipFrom(mesh, firstTriangleIndex);
}

bool extrudeAreas(const std::vector<std::vector<Loop2D>>& areas, const Transform& frame,
    const Vec3& e, Mesh* mesh)
{
    if (!(std::fabs(e.z) > 0))
        return false;
    Mesh local;
    std::vector<std::uint32_t> tris;
    for (const std::vector<Loop2D>& group : areas) {
        std::size_t count = 0;
        for (const Loop2D& l : group)
            count += l.size();
        if (group.empty() || group[0].size() < 3)
            continue;
        tris.clear();
        if (!triangulatePolygon(group, &tris))
            continue;
        const std::size_t firstTriangle = local.triangles.size();
        const std::uint32_t bottom = static_cast<std::uint32_t>(local.vertices.size());
        const std::uint32_t top = bottom + static_cast<std::uint32_t>(count);
        for (const Loop2D& l : group) {
            for (const Vec2& p : l)
                local.vertices.push_back(Vec3(p.x, p.y, 0));
        }
        for (const Loop2D& l : group) {
            for (const Vec2& p : l)
                local.vertices.push_back(Vec3(p.x + e.x, p.y + e.y, e.z));
        }
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            local.addTriangle(bottom + tris[i], bottom + tris[i + 2], bottom + tris[i + 1]);
            local.addTriangle(top + tris[i], top + tris[i + 1], top + tris[i + 2]);
        }
        std::uint32_t start = 0;
        for (const Loop2D& l : group) {
            const std::uint32_t n = static_cast<std::uint32_t>(l.size());
            for (std::uint32_t k = 0; k < n; ++k) {
                const std::uint32_t a = start + k, b = start + (k + 1) % n;
                addQuad(&local, bottom + a, bottom + b, top + b, top + a);
            }
            start += n;
        }
        if (e.z < 0)
            flipFrom(&local, firstTriangle);
    }
    if (local.triangles.empty())
        return false;
    mesh->append(local, &frame);
    return true;
}

bool loftAreas(const std::vector<std::vector<Loop2D>>& start,
    const std::vector<std::vector<Loop2D>>& end, const Transform& frame, const Vec3& e, Mesh* mesh)
{
    if (start.size() != end.size() || !(std::fabs(e.z) > 0))
        return false;
    for (std::size_t g = 0; g < start.size(); ++g) {
        if (start[g].size() != end[g].size())
            return false;
        for (std::size_t l = 0; l < start[g].size(); ++l) {
            if (start[g][l].size() != end[g][l].size())
                return false;
        }
    }
    std::vector<std::vector<Vec3>> rings(2);
    Mesh local;
    for (std::size_t g = 0; g < start.size(); ++g) {
        rings[0].clear();
        rings[1].clear();
        for (std::size_t l = 0; l < start[g].size(); ++l) {
            for (const Vec2& p : start[g][l])
                rings[0].push_back(Vec3(p.x, p.y, 0));
            for (const Vec2& p : end[g][l])
                rings[1].push_back(Vec3(p.x + e.x, p.y + e.y, e.z));
        }
        const std::vector<std::vector<Loop2D>> one { start[g] };
        sweepRings(one, rings, false, true, &local);
    }
    mesh->append(local, &frame);
    return !local.triangles.empty();
}

void extrudeCurves(const std::vector<std::vector<Vec2>>& curves, const std::vector<bool>& closed,
    const Transform& frame, const Vec3& e, Mesh* mesh)
{
    Mesh local;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const std::vector<Vec2>& line = curves[c];
        const std::uint32_t n = static_cast<std::uint32_t>(line.size());
        if (n < 2)
            continue;
        const std::uint32_t base = static_cast<std::uint32_t>(local.vertices.size());
        for (const Vec2& p : line)
            local.vertices.push_back(Vec3(p.x, p.y, 0));
        for (const Vec2& p : line)
            local.vertices.push_back(Vec3(p.x + e.x, p.y + e.y, e.z));
        const std::uint32_t edges = closed[c] ? n : n - 1;
        for (std::uint32_t k = 0; k < edges; ++k) {
            const std::uint32_t a = k, b = (k + 1) % n;
            addQuad(&local, base + a, base + b, base + n + b, base + n + a);
        }
    }
    mesh->append(local, &frame);
}

void sweepRings(const std::vector<std::vector<Loop2D>>& areas,
    const std::vector<std::vector<Vec3>>& rings, bool closedPath, bool caps, Mesh* mesh)
{
    if (rings.size() < 2)
        return;
    std::vector<std::uint32_t> sizes;
    std::vector<Loop2D> loops;
    for (const auto& group : areas) {
        for (const Loop2D& l : group) {
            sizes.push_back(static_cast<std::uint32_t>(l.size()));
            loops.push_back(l);
        }
    }
    std::uint32_t count = 0;
    for (std::uint32_t s : sizes)
        count += s;
    for (const auto& ring : rings) {
        if (ring.size() != count)
            return;
    }
    const std::size_t firstTriangle = mesh->triangles.size();
    const std::uint32_t base = static_cast<std::uint32_t>(mesh->vertices.size());
    for (const auto& ring : rings)
        mesh->vertices.insert(mesh->vertices.end(), ring.begin(), ring.end());
    const std::size_t stations = rings.size();
    const std::size_t steps = closedPath ? stations : stations - 1;
    for (std::size_t k = 0; k < steps; ++k) {
        const std::uint32_t r0 = base + static_cast<std::uint32_t>(k) * count;
        const std::uint32_t r1 = base + static_cast<std::uint32_t>((k + 1) % stations) * count;
        std::uint32_t start = 0;
        for (std::uint32_t n : sizes) {
            for (std::uint32_t j = 0; j < n; ++j) {
                const std::uint32_t a = start + j, b = start + (j + 1) % n;
                addQuad(mesh, r0 + a, r0 + b, r1 + b, r1 + a);
            }
            start += n;
        }
    }
    if (caps && !closedPath) {
        std::uint32_t groupStart = 0;
        std::vector<std::uint32_t> tris;
        for (const auto& group : areas) {
            tris.clear();
            std::uint32_t groupCount = 0;
            for (const Loop2D& l : group)
                groupCount += static_cast<std::uint32_t>(l.size());
            if (triangulatePolygon(group, &tris)) {
                const std::uint32_t first = base + groupStart;
                const std::uint32_t last
                    = base + static_cast<std::uint32_t>(stations - 1) * count + groupStart;
                for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                    mesh->addTriangle(first + tris[i], first + tris[i + 2], first + tris[i + 1]);
                    mesh->addTriangle(last + tris[i], last + tris[i + 1], last + tris[i + 2]);
                }
            }
            groupStart += groupCount;
        }
    }
    orientOutwards(mesh, firstTriangle);
}

bool appendPolygon(const std::vector<std::vector<Vec3>>& loops, Mesh* mesh)
{
    std::vector<std::uint32_t> tris;
    if (!triangulatePolygon3D(loops, &tris))
        return false;
    const std::uint32_t base = static_cast<std::uint32_t>(mesh->vertices.size());
    for (const auto& l : loops)
        mesh->vertices.insert(mesh->vertices.end(), l.begin(), l.end());
    for (std::uint32_t i : tris)
        mesh->triangles.push_back(base + i);
    return true;
}

} // namespace ifcengine
