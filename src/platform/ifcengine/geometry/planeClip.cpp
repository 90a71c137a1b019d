// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/planeClip.h"

#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace ifcengine {

bool clipByPlane(const Mesh& in, const Vec3& point, const Vec3& normal, Mesh* out)
{
    const Vec3 n = normal.normalized();
    if (n.length() == 0 || in.triangles.empty())
        return false;
    Mesh m = in;
    const double size = std::max(1.0, m.bounds().diagonal());
    m.weld(1e-9 * size);
    const double eps = 1e-9 * size;
    const std::size_t count = m.vertices.size();
    std::vector<double> distance(count);
    std::vector<int> side(count);
    for (std::size_t i = 0; i < count; ++i) {
        distance[i] = (m.vertices[i] - point).dot(n);
        side[i] = distance[i] > eps ? 1 : (distance[i] < -eps ? -1 : 0);
    }
    Mesh r;
    r.vertices = m.vertices;
    std::vector<bool> onPlane(count);
    for (std::size_t i = 0; i < count; ++i)
        onPlane[i] = side[i] == 0;
    std::unordered_map<std::uint64_t, std::uint32_t> crossings;
    auto crossing = [&](std::uint32_t a, std::uint32_t b) {
        const std::uint64_t key = a < b ? (static_cast<std::uint64_t>(a) << 32) | b
                                        : (static_cast<std::uint64_t>(b) << 32) | a;
        auto it = crossings.find(key);
        if (it != crossings.end())
            return it->second;
        const double t = distance[a] / (distance[a] - distance[b]);
        const std::uint32_t v = r.addVertex(m.vertices[a] + (m.vertices[b] - m.vertices[a]) * t);
        onPlane.push_back(true);
        crossings.emplace(key, v);
        return v;
    };
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const std::uint32_t c[3] = { m.triangles[i], m.triangles[i + 1], m.triangles[i + 2] };
        const int s[3] = { side[c[0]], side[c[1]], side[c[2]] };
        const bool anyPositive = s[0] > 0 || s[1] > 0 || s[2] > 0;
        const bool anyNegative = s[0] < 0 || s[1] < 0 || s[2] < 0;
        if (!anyNegative && anyPositive) {
            r.addTriangle(c[0], c[1], c[2]);
            continue;
        }
        if (!anyNegative && !anyPositive) {
            // In the plane: it bounds the kept part when it faces away from it.
            const Vec3 fn
                = (m.vertices[c[1]] - m.vertices[c[0]]).cross(m.vertices[c[2]] - m.vertices[c[0]]);
            if (fn.dot(n) < 0)
                r.addTriangle(c[0], c[1], c[2]);
            continue;
        }
        if (!anyPositive)
            continue;
        std::uint32_t polygon[4];
        int k = 0;
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            if (s[e] >= 0)
                polygon[k++] = c[e];
            if ((s[e] > 0 && s[f] < 0) || (s[e] < 0 && s[f] > 0))
                polygon[k++] = crossing(c[e], c[f]);
        }
        for (int j = 1; j + 1 < k; ++j)
            r.addTriangle(polygon[0], polygon[j], polygon[j + 1]);
    }
    if (r.triangles.empty())
        return false;
    // Caps: the kept part's open edges in the plane, reversed, form the outlines of the cut.
    std::unordered_map<std::uint64_t, int> edges;
    for (std::size_t i = 0; i + 2 < r.triangles.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const std::uint64_t a = r.triangles[i + static_cast<std::size_t>(e)];
            const std::uint64_t b = r.triangles[i + static_cast<std::size_t>((e + 1) % 3)];
            ++edges[(a << 32) | b];
        }
    }
    std::unordered_multimap<std::uint32_t, std::uint32_t> next;
    for (const auto& e : edges) {
        const std::uint32_t a = static_cast<std::uint32_t>(e.first >> 32);
        const std::uint32_t b = static_cast<std::uint32_t>(e.first & 0xFFFFFFFFu);
        if (edges.count((static_cast<std::uint64_t>(b) << 32) | a) || !onPlane[a] || !onPlane[b])
            continue;
        next.emplace(b, a); // reversed
    }
    const Vec3 helper = std::fabs(n.x) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    // A frame whose z is -n: the caps face out of the kept part.
    const Vec3 w = -n;
    const Vec3 u = helper.cross(w).normalized();
    const Vec3 v = w.cross(u);
    std::vector<std::vector<std::uint32_t>> loopIds;
    std::vector<Loop2D> loops;
    while (!next.empty()) {
        auto it = next.begin();
        const std::uint32_t start = it->first;
        std::vector<std::uint32_t> ids { start };
        std::uint32_t at = it->second;
        next.erase(it);
        bool closed = false;
        for (std::size_t guard = 0; guard < r.vertices.size() + 2; ++guard) {
            if (at == start) {
                closed = true;
                break;
            }
            ids.push_back(at);
            auto step = next.find(at);
            if (step == next.end())
                break;
            at = step->second;
            next.erase(step);
        }
        if (!closed || ids.size() < 3)
            continue;
        Loop2D loop;
        for (std::uint32_t id : ids)
            loop.push_back(Vec2(r.vertices[id].dot(u), r.vertices[id].dot(v)));
        loops.push_back(loop);
        loopIds.push_back(ids);
    }
    if (!loops.empty()) {
        // Group outlines with their holes, keeping track of the vertices behind the points.
        std::vector<std::uint32_t> flatIds;
        for (const auto& ids : loopIds)
            flatIds.insert(flatIds.end(), ids.begin(), ids.end());
        std::vector<Loop2D> tagged = loops;
        std::size_t offset = 0;
        std::map<std::pair<double, double>, std::uint32_t> lookup;
        for (std::size_t l = 0; l < loops.size(); ++l) {
            for (std::size_t k = 0; k < loops[l].size(); ++k)
                lookup.emplace(std::make_pair(loops[l][k].x, loops[l][k].y), flatIds[offset + k]);
            offset += loops[l].size();
        }
        auto idOf = [&](const Vec2& p) {
            auto it = lookup.find(std::make_pair(p.x, p.y));
            if (it != lookup.end())
                return it->second;
            return r.addVertex(u * p.x + v * p.y + w * point.dot(w));
        };
        for (const auto& group : nestLoops(tagged)) {
            std::vector<std::uint32_t> tris;
            if (!triangulatePolygon(group, &tris))
                continue;
            std::vector<std::uint32_t> ids;
            for (const Loop2D& l : group) {
                for (const Vec2& p : l)
                    ids.push_back(idOf(p));
            }
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                r.addTriangle(ids[tris[i]], ids[tris[i + 1]], ids[tris[i + 2]]);
        }
    }
    r.compact();
    *out = std::move(r);
    return true;
}

} // namespace ifcengine
