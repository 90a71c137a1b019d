// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/alignments/AlignmentElementRecord.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/Segment.h"

#include <QVector>

#include <cmath>

// Element records of the alignment tests, discretised as the importers hand them over.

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
