// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/alignments/AlignmentElementRecord.h"
#include "domainGeometry3D/alignments/AlignmentSegmentData.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/Segment.h"

#include <QString>
#include <QVector>

#include <cmath>

// Element records of the alignment tests, discretised as the importers hand them over, and the
// comparison of alignments that went through a stored form.

/// A straight element from a to b with its plan length and both ends as points.
inline domainGeometry3D::AlignmentElementRecord lineRecord(const geometry3D::Point& a,
    const geometry3D::Point& b,
    double station = domainGeometry3D::AlignmentElementRecord::noStation)
{
    domainGeometry3D::AlignmentElementRecord record;
    record.kind = geometry3D::Segment::Line;
    record.station = station;
    record.length = std::hypot(b.x - a.x, b.y - a.y);
    record.startPoint = a;
    record.endPoint = b;
    record.points = { a, b };
    return record;
}

/// A level circular arc about the centre from angle `from` to angle `to` (radians, counter-
/// clockwise from +x) in `steps` chords, optionally with its tangent intersection point.
inline domainGeometry3D::AlignmentElementRecord curveRecord(const geometry3D::Point& centre,
    double radius, double from, double to, int steps, bool withIntersection)
{
    auto at = [&](double angle, double distance) {
        return centre + geometry3D::Point(std::cos(angle), std::sin(angle), 0.0) * distance;
    };
    domainGeometry3D::AlignmentElementRecord record;
    record.kind = geometry3D::Segment::Curve;
    record.length = radius * std::abs(to - from);
    record.radius = radius;
    record.endRadius = radius;
    record.startPoint = at(from, radius);
    record.endPoint = at(to, radius);
    record.centrePoint = centre;
    record.hasIntersectionPoint = withIntersection;
    const double half = (to - from) / 2.0;
    record.intersectionPoint = at(from + half, radius / std::cos(half));
    for (int i = 0; i <= steps; ++i)
        record.points.append(at(from + (to - from) * i / steps, radius));
    return record;
}

/// Stored vertices in stored order, for setGeometryFromData.
inline geometry3D::PointList pointList(const QVector<geometry3D::Point>& points)
{
    geometry3D::PointList list;
    for (const geometry3D::Point& p : points)
        list.addPoint(p);
    return list;
}

/// Stored vertices along x at increasing distance from the first, so that the vertex numbers
/// after merging stay those of the list.
inline geometry3D::PointList pointsAlongX(int count, double step)
{
    geometry3D::PointList list;
    for (int i = 0; i < count; ++i)
        list.addPoint(geometry3D::Point(step * i, 0, 0));
    return list;
}

/// A stored segment of the type between two stored vertices, without centre and intersection.
inline domainGeometry3D::AlignmentSegmentData segmentData(
    const QString& type, int start, int end, double length)
{
    domainGeometry3D::AlignmentSegmentData data;
    data.type = type;
    data.start = start;
    data.end = end;
    data.length = length;
    return data;
}

/// A transition spiral from a to b with its tangent intersection point, discretised into the
/// straight pieces a - intersection - b (its shape does not matter to the stored forms).
inline domainGeometry3D::AlignmentElementRecord spiralRecord(const geometry3D::Point& a,
    const geometry3D::Point& intersection, const geometry3D::Point& b, double radius,
    double endRadius)
{
    domainGeometry3D::AlignmentElementRecord record;
    record.kind = geometry3D::Segment::Spiral;
    record.length = std::hypot(intersection.x - a.x, intersection.y - a.y)
        + std::hypot(b.x - intersection.x, b.y - intersection.y);
    record.radius = radius;
    record.endRadius = endRadius;
    record.startPoint = a;
    record.endPoint = b;
    record.hasIntersectionPoint = true;
    record.intersectionPoint = intersection;
    record.points = { a, intersection, b };
    return record;
}

/// A line, a curve with its centre and intersection point and a spiral, from station 250: every
/// kind of segment and every kind of segment point.
inline void buildMixedAlignment(domainGeometry3D::ObjectAlignment& alignment)
{
    const geometry3D::Point curveEnd(150, 50, 1);
    alignment.setGeometry(1, 1,
        { lineRecord(geometry3D::Point(0, 0, 1), geometry3D::Point(100, 0, 1), 250.0),
            curveRecord(geometry3D::Point(100, 50, 1), 50.0, -M_PI / 2, 0.0, 4, true),
            spiralRecord(curveEnd, geometry3D::Point(150, 80, 1), geometry3D::Point(160, 110, 1),
                50.0, 400.0) },
        0.0, 0.0);
}

/// Empty when the two alignments have equal vertex positions (within the tolerance), polyline
/// points and segments (kinds, points, stations, lengths and radii); else what differs. Only a
/// spiral has an end radius of its own: the stored forms keep one radius for a curve.
inline QString alignmentDifference(const domainGeometry3D::ObjectAlignment& a,
    const domainGeometry3D::ObjectAlignment& b, double tolerance)
{
    auto near = [tolerance](const geometry3D::Point* p, const geometry3D::Point* q) {
        if (!p || !q)
            return !p && !q;
        return std::abs(p->x - q->x) <= tolerance && std::abs(p->y - q->y) <= tolerance
            && std::abs(p->z - q->z) <= tolerance;
    };
    if (a.pointCount() != b.pointCount())
        return QStringLiteral("vertex count %1 against %2").arg(a.pointCount()).arg(b.pointCount());
    for (const geometry3D::Point& p : a.points()) {
        bool found = false;
        for (const geometry3D::Point& q : b.points())
            found = found || near(&p, &q);
        if (!found)
            return QStringLiteral("vertex (%1, %2, %3) missing").arg(p.x).arg(p.y).arg(p.z);
    }
    if (a.polyline().size() != b.polyline().size())
        return QStringLiteral("polyline sizes differ");
    for (int i = 0; i < a.polyline().size(); ++i) {
        if (!near(&a.points()[a.polyline().at(i)], &b.points()[b.polyline().at(i)]))
            return QStringLiteral("polyline point %1 differs").arg(i);
    }
    if (a.segments().size() != b.segments().size())
        return QStringLiteral("segment counts differ");
    for (int i = 0; i < a.segments().size(); ++i) {
        const geometry3D::Segment& s = a.segments().at(i);
        const geometry3D::Segment& t = b.segments().at(i);
        if (s.kind != t.kind || !near(s.start, t.start) || !near(s.end, t.end)
            || !near(s.centre, t.centre) || !near(s.control, t.control)
            || std::abs(s.startStation - t.startStation) > tolerance
            || std::abs(s.length - t.length) > tolerance
            || std::abs(s.radius1 - t.radius1) > tolerance
            || (s.kind == geometry3D::Segment::Spiral
                && std::abs(s.radius2 - t.radius2) > tolerance))
            return QStringLiteral("segment %1 differs").arg(i);
    }
    return QString();
}
