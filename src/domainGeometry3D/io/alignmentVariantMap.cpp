// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/alignmentVariantMap.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/storedFormNames.h"
#include "domainGeometry3D/io/variantValues.h"

#include <QVariantList>

namespace domainGeometry3D {

using geometry3D::Point;
using geometry3D::Segment;

namespace {

/// A vertex index as the map stores it: unsigned, 4294967295 for none.
QVariant indexVariant(int index) { return QVariant(uint(index)); }

QVariantMap segmentMap(const ObjectAlignment& alignment, const Segment& segment)
{
    QVariantMap map;
    map.insert(segmentStartKey, indexVariant(alignment.vertexIndex(segment.start)));
    map.insert(segmentEndKey, indexVariant(alignment.vertexIndex(segment.end)));
    map.insert(segmentLengthKey, segment.length);
    switch (segment.kind) {
    case Segment::Line:
        map.insert(segmentTypeKey, lineSegmentType);
        break;
    case Segment::Curve:
        map.insert(segmentTypeKey, curveSegmentType);
        map.insert(segmentCenterKey, indexVariant(alignment.vertexIndex(segment.centre)));
        map.insert(segmentIntersectKey, indexVariant(alignment.vertexIndex(segment.control)));
        map.insert(segmentRadiusKey, segment.radius1);
        break;
    case Segment::Spiral:
        map.insert(segmentTypeKey, spiralSegmentType);
        map.insert(segmentIntersectKey, indexVariant(alignment.vertexIndex(segment.control)));
        map.insert(segmentRadiusKey, segment.radius1);
        map.insert(segmentRadiusEndKey, segment.radius2);
        break;
    default:
        break;
    }
    return map;
}

AlignmentSegmentData segmentData(const QVariantMap& map)
{
    AlignmentSegmentData data;
    data.type = map.value(segmentTypeKey).toString();
    auto index = [&map](const QString& key) {
        return map.contains(key) ? indexFromVariant(map.value(key)) : -1;
    };
    data.start = index(segmentStartKey);
    data.end = index(segmentEndKey);
    data.center = index(segmentCenterKey);
    data.intersect = index(segmentIntersectKey);
    data.length = map.value(segmentLengthKey).toDouble();
    data.radius = map.value(segmentRadiusKey).toDouble();
    data.radiusEnd = map.value(segmentRadiusEndKey).toDouble();
    return data;
}

} // namespace

QVariantMap alignmentGeometryMap(const ObjectAlignment& alignment)
{
    QVariantList vertices;
    vertices.reserve(alignment.pointCount());
    for (const Point& p : alignment.points())
        vertices.append(QVariant(QVariantList { p.x, p.y, p.z }));

    QVariantList polyline;
    polyline.reserve(alignment.polyline().size());
    for (const std::uint32_t index : alignment.polyline())
        polyline.append(uint(index));

    QVariantList segments;
    for (const Segment& segment : alignment.segments()) {
        if (segment.kind == Segment::Line || segment.kind == Segment::Curve
            || segment.kind == Segment::Spiral)
            segments.append(segmentMap(alignment, segment));
    }

    QVariantMap map;
    map.insert(vertexListKey, vertices);
    map.insert(polylineListKey, polyline);
    map.insert(segmentListKey, segments);
    return map;
}

bool readAlignmentGeometryMap(ObjectAlignment& alignment, const QVariantMap& map)
{
    const auto vertexList = map.constFind(vertexListKey);
    if (vertexList == map.constEnd())
        return false;
    geometry3D::PointList points;
    for (const QVariant& entry : vertexList->toList()) {
        const QVariantList values = entry.toList();
        const int n = values.size();
        if (n < 3)
            continue;
        points.addPoint(
            values.at(n - 3).toDouble(), values.at(n - 2).toDouble(), values.at(n - 1).toDouble());
    }

    QVector<int> polyline;
    int previous = -1;
    bool first = true;
    for (const QVariant& entry : map.value(polylineListKey).toList()) {
        const int index = indexFromVariant(entry);
        // An entry repeating the one before it adds no piece, whether that one was taken or not.
        if (index >= 0 && index < points.size() && (first || index != previous))
            polyline.append(index);
        previous = index;
        first = false;
    }

    QVector<AlignmentSegmentData> segments;
    for (const QVariant& entry : map.value(segmentListKey).toList())
        segments.append(segmentData(entry.toMap()));

    alignment.setGeometryFromData(points, polyline, segments);
    return true;
}

} // namespace domainGeometry3D
