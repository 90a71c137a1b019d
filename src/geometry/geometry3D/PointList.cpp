// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/PointList.h"

#include "geometry/geometry3D/proximity.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace geometry3D {

int PointList::addPoint(double x, double y, double z) { return addPoint(Point(x, y, z)); }

int PointList::addPoint(const Point& point)
{
    if (m_finalised)
        return -1;
    Entry entry;
    entry.point = point;
    entry.distToFirst = m_entries.isEmpty() ? 0.0 : distance(m_entries.first().point, point);
    m_entries.append(entry);
    return m_entries.size() - 1;
}

QVector<Point> PointList::uniquePoints(double tolerance)
{
    m_finalised = true;
    m_tolerance = tolerance;
    const int n = m_entries.size();
    QVector<Point> result;
    result.reserve(n);

    if (tolerance < 0) {
        for (int k = 0; k < n; ++k) {
            m_entries[k].uniqueIndex = k;
            result.append(m_entries.at(k).point);
        }
        return result;
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [this](int a, int b) { return m_entries.at(a).distToFirst < m_entries.at(b).distToFirst; });

    // mergedInto[k] is the insertion index of the surviving point that point k became.
    std::vector<int> mergedInto(n);
    std::iota(mergedInto.begin(), mergedInto.end(), 0);
    std::vector<bool> present(n, true);
    for (int i = 0; i < n; ++i) {
        if (!present[i])
            continue;
        const Entry& survivor = m_entries.at(order[i]);
        for (int j = i + 1; j < n; ++j) {
            if (!present[j])
                continue;
            const Entry& candidate = m_entries.at(order[j]);
            // By the triangle inequality no later point can lie within the tolerance.
            if (tolerance + survivor.distToFirst < candidate.distToFirst)
                break;
            if (distance(survivor.point, candidate.point) < tolerance) {
                mergedInto[order[j]] = order[i];
                present[j] = false;
            }
        }
    }

    for (int i = 0; i < n; ++i) {
        if (!present[i])
            continue;
        m_entries[order[i]].uniqueIndex = result.size();
        result.append(m_entries.at(order[i]).point);
    }
    for (int k = 0; k < n; ++k)
        m_entries[k].uniqueIndex = m_entries.at(mergedInto[k]).uniqueIndex;
    return result;
}

int PointList::mergedIndex(int i) const
{
    if (i < 0 || i >= m_entries.size())
        return -1;
    return m_entries.at(i).uniqueIndex;
}

} // namespace geometry3D
