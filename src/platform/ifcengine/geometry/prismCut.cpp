// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/prismCut.h"

#include "platform/ifcengine/geometry/MeshBoolean.h"
#include "platform/ifcengine/geometry/meshBuilders.h"
#include "platform/ifcengine/geometry/planarDifference.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

constexpr double kParallel = 1e-9;
constexpr double kHeight = 1e-9;

using Region = MeshBoolean::Region;

bool parallel(const Vec3& a, const Vec3& b)
{
    return a.cross(b).length() <= kParallel * a.length() * b.length();
}

// The same parallelepiped seen as prisms along its other two edges.
std::vector<Prism> views(const Prism& host)
{
    std::vector<Prism> out { host };
    if (host.region.size() != 1 || host.region[0].size() != 1 || host.region[0][0].size() != 4)
        return out;
    const Loop2D& q = host.region[0][0];
    const Vec2 e1 = q[1] - q[0], e2 = q[3] - q[0];
    const Vec2 diagonal = q[2] - q[0];
    const double scale = std::max(e1.length(), e2.length());
    if ((diagonal - e1 - e2).length() > 1e-9 * scale)
        return out; // not a parallelogram
    const Vec3 corner = host.origin + host.u * q[0].x + host.v * q[0].y;
    const Vec3 a = host.u * e1.x + host.v * e1.y;
    const Vec3 b = host.u * e2.x + host.v * e2.y;
    const Vec3 c = host.d;
    const Loop2D unit { Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1) };
    out.push_back({ corner, b, c, a, { { unit } } });
    out.push_back({ corner, c, a, b, { { unit } } });
    return out;
}

struct Tool
{
    double low, high; // heights along the host, 0 to 1 its own
    Region region; // in the host's profile coordinates
};

// The tool in the host's coordinates when it is a prism along the host's direction.
bool mapTool(const Prism& host, const Transform& toHost, const Prism& tool, Tool* out)
{
    if (!parallel(tool.d, host.d) || !parallel(tool.u.cross(tool.v), host.u.cross(host.v)))
        return false;
    std::vector<Loop2D> loops;
    double t0 = 0;
    bool first = true;
    for (const auto& group : tool.region) {
        for (const Loop2D& loop : group) {
            Loop2D mapped;
            for (const Vec2& p : loop) {
                const Vec3 h = toHost.apply(tool.origin + tool.u * p.x + tool.v * p.y);
                if (first) {
                    t0 = h.z;
                    first = false;
                } else if (std::fabs(h.z - t0) > kHeight) {
                    return false;
                }
                mapped.push_back(Vec2(h.x, h.y));
            }
            loops.push_back(mapped);
        }
    }
    if (first)
        return false;
    const double s = tool.d.dot(host.d) / host.d.dot(host.d);
    out->low = std::min(t0, t0 + s);
    out->high = std::max(t0, t0 + s);
    out->region = nestLoops(std::move(loops));
    return !out->region.empty();
}

void addRegion(const Region& region, double t, bool up, Mesh* mesh)
{
    for (const auto& group : region) {
        // Holes of the planar operations' results may touch each other at a point.
        std::vector<std::uint32_t> tris;
        if (!MeshBoolean::triangulate(group, &tris) && !triangulatePolygon(group, &tris))
            continue;
        const std::uint32_t base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Loop2D& l : group) {
            for (const Vec2& p : l)
                mesh->addVertex(Vec3(p.x, p.y, t));
        }
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            if (up)
                mesh->addTriangle(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
            else
                mesh->addTriangle(base + tris[i], base + tris[i + 2], base + tris[i + 1]);
        }
    }
}

void addSides(const Region& region, double t0, double t1, Mesh* mesh)
{
    for (const auto& group : region) {
        // Outlines run counter-clockwise and holes clockwise, so that sides face out.
        for (const Loop2D& loop : group) {
            const double area = signedArea(loop);
            const std::uint32_t n = static_cast<std::uint32_t>(loop.size());
            if (n < 2 || area == 0)
                continue;
            const std::uint32_t base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (const Vec2& p : loop)
                mesh->addVertex(Vec3(p.x, p.y, t0));
            for (const Vec2& p : loop)
                mesh->addVertex(Vec3(p.x, p.y, t1));
            for (std::uint32_t k = 0; k < n; ++k) {
                const std::uint32_t a = k, b = (k + 1) % n;
                mesh->addTriangle(base + a, base + b, base + n + b);
                mesh->addTriangle(base + a, base + n + b, base + n + a);
            }
        }
    }
}

// Outlines counter-clockwise, holes clockwise, as the planar operations give them.
Region oriented(Region region)
{
    for (auto& group : region) {
        for (std::size_t k = 0; k < group.size(); ++k) {
            const bool ccw = signedArea(group[k]) > 0;
            if (ccw != (k == 0))
                std::reverse(group[k].begin(), group[k].end());
        }
    }
    return region;
}

} // namespace

bool cutPrism(const Prism& hostPrism, const std::vector<const Prism*>& tools, Mesh* out,
    std::vector<std::size_t>* rest)
{
    // The view of the host that the most tools fit.
    const std::vector<Prism> candidates = views(hostPrism);
    std::size_t bestView = 0;
    std::vector<Tool> bestTools;
    std::vector<std::size_t> bestRest;
    for (std::size_t v = 0; v < candidates.size(); ++v) {
        const Prism& host = candidates[v];
        Transform toHost;
        if (!Transform::fromAxes(host.u, host.v, host.d, host.origin).inverse(&toHost))
            continue;
        std::vector<Tool> fitting;
        std::vector<std::size_t> others;
        for (std::size_t k = 0; k < tools.size(); ++k) {
            Tool t;
            if (mapTool(host, toHost, *tools[k], &t))
                fitting.push_back(std::move(t));
            else
                others.push_back(k);
        }
        if (fitting.size() > bestTools.size()) {
            bestView = v;
            bestTools = std::move(fitting);
            bestRest = std::move(others);
        }
    }
    if (bestTools.empty()) {
        rest->clear();
        for (std::size_t k = 0; k < tools.size(); ++k)
            rest->push_back(k);
        return false;
    }
    const Prism& host = candidates[bestView];
    // Heights where a tool starts or ends split the host into slabs; in each slab the tools
    // that span it are subtracted from the profile.
    std::vector<double> breaks { 0, 1 };
    for (const Tool& t : bestTools) {
        for (double h : { t.low, t.high }) {
            if (h > kHeight && h < 1 - kHeight)
                breaks.push_back(h);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    std::vector<double> unique;
    for (double b : breaks) {
        if (unique.empty() || b - unique.back() > kHeight)
            unique.push_back(b);
    }
    unique.back() = 1;
    const std::size_t slabs = unique.size() - 1;
    std::vector<Region> regions(slabs);
    for (std::size_t k = 0; k < slabs; ++k) {
        Region cut;
        for (const Tool& t : bestTools) {
            if (t.low <= unique[k] + kHeight && t.high >= unique[k + 1] - kHeight)
                cut.insert(cut.end(), t.region.begin(), t.region.end());
        }
        if (cut.empty()) {
            regions[k] = host.region;
        } else if (!planarDifference(host.region, cut, &regions[k])) {
            rest->clear();
            for (std::size_t i = 0; i < tools.size(); ++i)
                rest->push_back(i);
            return false;
        }
        regions[k] = oriented(regions[k]);
    }
    Mesh local;
    addRegion(regions[0], 0, false, &local);
    addRegion(regions[slabs - 1], 1, true, &local);
    for (std::size_t k = 0; k < slabs; ++k)
        addSides(regions[k], unique[k], unique[k + 1], &local);
    for (std::size_t k = 1; k < slabs; ++k) {
        Region up, down;
        if (!planarDifference(regions[k - 1], regions[k], &up)
            || !planarDifference(regions[k], regions[k - 1], &down)) {
            rest->clear();
            for (std::size_t i = 0; i < tools.size(); ++i)
                rest->push_back(i);
            return false;
        }
        addRegion(oriented(up), unique[k], true, &local);
        addRegion(oriented(down), unique[k], false, &local);
    }
    const Transform toWorld = Transform::fromAxes(host.u, host.v, host.d, host.origin);
    Mesh world;
    world.append(local, &toWorld);
    const double tolerance = 1e-9 * std::max(1.0, world.bounds().diagonal());
    world.weld(tolerance);
    // Slabs cut differently meet with vertices on each other's edges.
    closeTJunctions(&world, tolerance);
    *out = std::move(world);
    *rest = std::move(bestRest);
    return true;
}

} // namespace ifcengine
