// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QVector>

namespace geometry3D {

/// Collects 3D points one by one and turns them into an array of distinct points, merging points
/// closer together than a tolerance, with the mapping from each added point to its merged point.
/// Builders use it to turn coordinate lists into indexed meshes and line sets.
///
/// Merging avoids comparing every pair: points are sorted by their distance to the first point
/// and only points whose distances differ by at most the tolerance are compared. It is not
/// transitive: a point merges only into an earlier surviving point within the tolerance of it.
class PointList
{
public:
    PointList() = default;
    virtual ~PointList() = default;

    /// Records the point and returns its insertion index, or -1 once the list was finalised.
    int addPoint(double x, double y, double z);
    int addPoint(const Point& point);
    /// The number of points added.
    int size() const { return m_entries.size(); }

    /// Finalises the list and returns the unique points. A negative tolerance merges nothing and
    /// keeps the insertion order; otherwise points strictly closer than the tolerance merge and
    /// the result is ordered by distance to the first point (ties in insertion order). Calling it
    /// again recomputes the result from all added points with the new tolerance.
    QVector<Point> uniquePoints(double tolerance);
    /// The position in the unique points of the point added i-th; -1 for an index outside the
    /// added points or before the list was finalised.
    int mergedIndex(int i) const;
    /// The tolerance of the last finalisation; -1 before.
    double tolerance() const { return m_tolerance; }

private:
    struct Entry
    {
        Point point;
        double distToFirst = 0.0;
        int uniqueIndex = -1;
    };

    QVector<Entry> m_entries; // in insertion order
    double m_tolerance = -1.0;
    bool m_finalised = false;
};

} // namespace geometry3D
