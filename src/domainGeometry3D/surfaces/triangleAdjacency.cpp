// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/triangleAdjacency.h"

#include "geometry/geometry3D/triangle.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace domainGeometry3D {

namespace {

// Corners match when closer than 0.001; the grid search reaches a little further, so that
// rounding cannot hide a match, and its cells are more than twice that wide, so the search
// around a corner spans at most two cells per axis.
constexpr double searchRadius = 1.01e-3;
constexpr double cellSize = 4e-3;
// Cell numbers are clamped well inside the 64-bit range; far-off points then share cells, which
// only adds candidates.
constexpr double largestCell = 1e18;

struct CellKey
{
    std::int64_t x;
    std::int64_t y;
    std::int64_t z;

    bool operator==(const CellKey& other) const
    {
        return x == other.x && y == other.y && z == other.z;
    }
};

struct CellKeyHash
{
    std::size_t operator()(const CellKey& key) const
    {
        std::size_t h = std::hash<std::int64_t>()(key.x);
        h = h * 1000003u ^ std::hash<std::int64_t>()(key.y);
        return h * 1000003u ^ std::hash<std::int64_t>()(key.z);
    }
};

std::int64_t cellNumber(double coordinate)
{
    return static_cast<std::int64_t>(
        std::clamp(std::floor(coordinate / cellSize), -largestCell, largestCell));
}

bool isFinite(const geometry3D::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

CellKey cellOf(const geometry3D::Point& p)
{
    return CellKey { cellNumber(p.x), cellNumber(p.y), cellNumber(p.z) };
}

} // namespace

QVector<QPair<int, int>> oppositeEdgeNeighbours(const std::vector<geometry3D::Point>& points,
    const QVector<geometry3D::TriangleIndex>& triangles)
{
    const int count = triangles.size();
    auto corner = [&](int t, int k) -> const geometry3D::Point& {
        return points[static_cast<std::size_t>(triangles[t][k])];
    };

    // Every triangle is filed under the cells of its corners: triangles with a common edge have
    // common corners, so each finds the other among the triangles filed near its own corners.
    std::unordered_map<CellKey, std::vector<int>, CellKeyHash> cells;
    cells.reserve(static_cast<std::size_t>(count) * 2);
    for (int t = 0; t < count; ++t) {
        for (int k = 0; k < 3; ++k) {
            if (isFinite(corner(t, k)))
                cells[cellOf(corner(t, k))].push_back(t);
        }
    }

    QVector<QPair<int, int>> pairs;
    std::vector<int> lastAsked(static_cast<std::size_t>(count), -1);
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i) {
        candidates.clear();
        for (int k = 0; k < 3; ++k) {
            const geometry3D::Point& p = corner(i, k);
            if (!isFinite(p))
                continue;
            const CellKey low
                = cellOf(p - geometry3D::Point(searchRadius, searchRadius, searchRadius));
            const CellKey high
                = cellOf(p + geometry3D::Point(searchRadius, searchRadius, searchRadius));
            for (std::int64_t x = low.x; x <= high.x; ++x) {
                for (std::int64_t y = low.y; y <= high.y; ++y) {
                    for (std::int64_t z = low.z; z <= high.z; ++z) {
                        const auto found = cells.find(CellKey { x, y, z });
                        if (found == cells.end())
                            continue;
                        for (const int l : found->second) {
                            if (l > i && lastAsked[static_cast<std::size_t>(l)] != i) {
                                lastAsked[static_cast<std::size_t>(l)] = i;
                                candidates.push_back(l);
                            }
                        }
                    }
                }
            }
        }
        std::sort(candidates.begin(), candidates.end());
        const geometry3D::triangle a(corner(i, 0), corner(i, 1), corner(i, 2));
        for (const int l : candidates) {
            const geometry3D::triangle b(corner(l, 0), corner(l, 1), corner(l, 2));
            if (geometry3D::commonEdgeReversed(a, b) >= 0)
                pairs.append(qMakePair(i, l));
        }
    }
    return pairs;
}

} // namespace domainGeometry3D
