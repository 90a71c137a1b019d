// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/planarDifference.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ifcengine {

namespace {

using Region = MeshBoolean::Region;

bool loopsMeet(const Loop2D& a, const Loop2D& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (segmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
        }
    }
    return false;
}

Loop2D turned(Loop2D loop, bool counterClockwise)
{
    if ((signedArea(loop) > 0) != counterClockwise)
        std::reverse(loop.begin(), loop.end());
    return loop;
}

// Tools that lie apart inside a group of a, touching nothing and holding none of its holes, are
// simply further holes.
bool asHoles(const Region& a, const Region& b, Region* out)
{
    std::vector<const Loop2D*> tools;
    for (const auto& group : b) {
        if (group.size() != 1 || group[0].size() < 3)
            return false;
        tools.push_back(&group[0]);
    }
    Region result = a;
    for (std::size_t t = 0; t < tools.size(); ++t) {
        const Loop2D& tool = *tools[t];
        for (std::size_t u = 0; u < t; ++u) {
            if (loopsMeet(tool, *tools[u]) || pointInLoop(tool, (*tools[u])[0])
                || pointInLoop(*tools[u], tool[0]))
                return false;
        }
        int home = -1;
        for (std::size_t g = 0; g < a.size(); ++g) {
            for (const Loop2D& l : a[g]) {
                if (loopsMeet(tool, l) || pointInLoop(tool, l[0]))
                    return false;
            }
            bool inside = pointInLoop(a[g][0], tool[0]);
            for (std::size_t h = 1; h < a[g].size() && inside; ++h)
                inside = !pointInLoop(a[g][h], tool[0]);
            if (inside)
                home = static_cast<int>(g);
        }
        if (home < 0)
            continue; // outside a: nothing to take
        result[static_cast<std::size_t>(home)].push_back(turned(tool, false));
    }
    *out = std::move(result);
    return true;
}

// The distinct values of coordinates, those closer than the tolerance taken as one.
std::vector<double> clusters(std::vector<double> values, double tolerance)
{
    std::sort(values.begin(), values.end());
    std::vector<double> out;
    for (double v : values) {
        if (out.empty() || v - out.back() > tolerance)
            out.push_back(v);
    }
    return out;
}

int clusterOf(const std::vector<double>& values, double v, double tolerance)
{
    const auto it = std::lower_bound(values.begin(), values.end(), v - tolerance);
    return static_cast<int>(it - values.begin());
}

// Outlines along the axes, cut cell by cell on the grid of their coordinates: exact, with no
// new coordinates made.
bool onGrid(const Region& a, const Region& b, Region* out)
{
    std::vector<double> xs, ys;
    double low = 1e300, high = -1e300;
    for (const Region* r : { &a, &b }) {
        for (const auto& group : *r) {
            for (const Loop2D& l : group) {
                for (const Vec2& p : l) {
                    xs.push_back(p.x);
                    ys.push_back(p.y);
                    low = std::min({ low, p.x, p.y });
                    high = std::max({ high, p.x, p.y });
                }
            }
        }
    }
    if (xs.empty())
        return false;
    const double tolerance = 1e-9 * std::max(1.0, high - low);
    xs = clusters(std::move(xs), tolerance);
    ys = clusters(std::move(ys), tolerance);
    const int nx = static_cast<int>(xs.size()) - 1, ny = static_cast<int>(ys.size()) - 1;
    if (nx < 1 || ny < 1 || static_cast<long>(nx) * ny > 40000)
        return false;
    // Even-odd parity of cells from the vertical edges to their right.
    auto parity = [&](const std::vector<Loop2D>& loops, std::vector<char>* cells) {
        cells->assign(static_cast<std::size_t>(nx * ny), 0);
        for (const Loop2D& l : loops) {
            for (std::size_t k = 0; k < l.size(); ++k) {
                const Vec2& p = l[k];
                const Vec2& q = l[(k + 1) % l.size()];
                const int px = clusterOf(xs, p.x, tolerance), qx = clusterOf(xs, q.x, tolerance);
                const int py = clusterOf(ys, p.y, tolerance), qy = clusterOf(ys, q.y, tolerance);
                if (px != qx && py != qy)
                    return false; // not along an axis
                if (px != qx)
                    continue;
                for (int j = std::min(py, qy); j < std::max(py, qy); ++j) {
                    for (int i = 0; i < px; ++i)
                        (*cells)[static_cast<std::size_t>(j * nx + i)] ^= 1;
                }
            }
        }
        return true;
    };
    std::vector<char> keep, cells;
    std::vector<Loop2D> loops;
    for (const auto& group : a)
        loops.insert(loops.end(), group.begin(), group.end());
    if (!parity(loops, &keep))
        return false;
    for (const auto& group : b) {
        if (!parity(group, &cells))
            return false;
        for (std::size_t c = 0; c < cells.size(); ++c)
            keep[c] = keep[c] && !cells[c];
    }
    auto kept = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < nx && j < ny && keep[static_cast<std::size_t>(j * nx + i)];
    };
    // Boundary edges with the kept cells on their left, from grid node to grid node.
    struct Edge
    {
        int x0, y0, x1, y1;
        bool used = false;
    };
    std::vector<Edge> edges;
    std::multimap<std::pair<int, int>, std::size_t> from;
    auto add = [&](int x0, int y0, int x1, int y1) {
        from.emplace(std::make_pair(x0, y0), edges.size());
        edges.push_back({ x0, y0, x1, y1 });
    };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (!kept(i, j))
                continue;
            if (!kept(i, j - 1))
                add(i, j, i + 1, j);
            if (!kept(i + 1, j))
                add(i + 1, j, i + 1, j + 1);
            if (!kept(i, j + 1))
                add(i + 1, j + 1, i, j + 1);
            if (!kept(i - 1, j))
                add(i, j + 1, i, j);
        }
    }
    // Loops, turning left where two ways go on (cells that touch at a corner stay apart);
    // straight runs keep their ends only.
    std::vector<Loop2D> outers, holes;
    for (Edge& start : edges) {
        if (start.used)
            continue;
        std::vector<std::pair<int, int>> nodes;
        Edge* e = &start;
        std::pair<int, int> end;
        while (e && !e->used) {
            e->used = true;
            nodes.push_back({ e->x0, e->y0 });
            end = { e->x1, e->y1 };
            const int dx = e->x1 - e->x0, dy = e->y1 - e->y0;
            Edge* next = nullptr;
            int best = -2;
            auto range = from.equal_range({ e->x1, e->y1 });
            for (auto it = range.first; it != range.second; ++it) {
                Edge& c = edges[it->second];
                if (c.used)
                    continue;
                const int turn = dx * (c.y1 - c.y0) - dy * (c.x1 - c.x0); // left > 0
                if (turn > best) {
                    best = turn;
                    next = &c;
                }
            }
            e = next;
        }
        if (end != nodes.front())
            return false; // cannot happen for cells; no loop to trust
        Loop2D loop;
        const std::size_t n = nodes.size();
        for (std::size_t k = 0; k < n; ++k) {
            const auto& p = nodes[(k + n - 1) % n];
            const auto& q = nodes[k];
            const auto& r = nodes[(k + 1) % n];
            if ((q.first - p.first) * (r.second - q.second)
                    - (q.second - p.second) * (r.first - q.first)
                != 0)
                loop.push_back(Vec2(
                    xs[static_cast<std::size_t>(q.first)], ys[static_cast<std::size_t>(q.second)]));
        }
        if (loop.size() < 3)
            continue;
        (signedArea(loop) > 0 ? outers : holes).push_back(std::move(loop));
    }
    double smallestCell = 1e300;
    for (int i = 0; i < nx; ++i)
        smallestCell = std::min(
            smallestCell, xs[static_cast<std::size_t>(i) + 1] - xs[static_cast<std::size_t>(i)]);
    for (int j = 0; j < ny; ++j)
        smallestCell = std::min(
            smallestCell, ys[static_cast<std::size_t>(j) + 1] - ys[static_cast<std::size_t>(j)]);
    // Each hole goes with the smallest outline round it.
    Region result;
    for (Loop2D& o : outers)
        result.push_back({ std::move(o) });
    for (Loop2D& h : holes) {
        // A point just inside the hole: right of its first edge's middle.
        const Vec2 p = h[0], q = h[1];
        const Vec2 d = q - p;
        const Vec2 inside
            = (p + q) * 0.5 + Vec2(d.y, -d.x) * (0.5 * smallestCell / std::max(1e-300, d.length()));
        int home = -1;
        double smallest = 1e300;
        for (std::size_t g = 0; g < result.size(); ++g) {
            const double area = signedArea(result[g][0]);
            if (area < smallest && pointInLoop(result[g][0], inside)) {
                smallest = area;
                home = static_cast<int>(g);
            }
        }
        if (home < 0)
            return false;
        result[static_cast<std::size_t>(home)].push_back(std::move(h));
    }
    *out = std::move(result);
    return true;
}

} // namespace

bool planarDifference(const Region& a, const Region& b, Region* out)
{
    if (b.empty()) {
        *out = a;
        return true;
    }
    return asHoles(a, b, out) || onGrid(a, b, out) || MeshBoolean::difference(a, b, out);
}

} // namespace ifcengine
