// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/measure/ViewpointMeasureItems.h"

#include "geometry/geometry3D/MeshGenerator.h"
#include "xqtgl/measure/measureKeys.h"
#include "xqtgl/painters/MeasureItemsPainter.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QVariantList>

#include <limits>

namespace xqtgl {

namespace {

using geometry3D::Point;

/// Planarity tolerance of a stored polygon that is triangulated again.
constexpr double polygonPlanarity = 0.02;

QVariantList pointMaps(const QVector<Point>& points)
{
    QVariantList list;
    for (const Point& point : points)
        list.append(point.toVariantMap());
    return list;
}

QVector<Point> pointsFromMaps(const QVariantList& list)
{
    QVector<Point> points;
    for (const QVariant& entry : list) {
        Point point;
        point.fromVariantMap(entry.toMap());
        points.append(point);
    }
    return points;
}

/// A stored index; one beyond the int range gives -1, which no triangle keeps.
int indexFrom(const QVariantMap& map, QLatin1String key)
{
    const uint value = map.value(key).toUInt();
    return value > uint(std::numeric_limits<int>::max()) ? -1 : int(value);
}

} // namespace

ViewpointMeasureItems::ViewpointMeasureItems() = default;

ViewpointMeasureItems::ViewpointMeasureItems(const ViewpointMeasureItems& other)
    : basic::ISerializable(other)
{
    other.copyTo(*this);
}

ViewpointMeasureItems& ViewpointMeasureItems::operator=(const ViewpointMeasureItems& other)
{
    if (this != &other)
        other.copyTo(*this);
    return *this;
}

ViewpointMeasureItems::~ViewpointMeasureItems() = default;

void ViewpointMeasureItems::clear()
{
    points.clear();
    lines.clear();
    polygons.clear();
    faces.clear();
    dimensions.clear();
}

bool ViewpointMeasureItems::isEmpty() const
{
    return points.isEmpty() && lines.isEmpty() && polygons.isEmpty() && faces.empty()
        && dimensions.empty();
}

void ViewpointMeasureItems::copyTo(ViewpointMeasureItems& target) const
{
    if (&target == this)
        return;
    target.clear();
    target.points = points;
    target.lines = lines;
    target.polygons = polygons;
    target.faces.reserve(faces.size());
    for (const std::unique_ptr<geometry3D::Face>& face : faces)
        target.faces.push_back(std::make_unique<geometry3D::Face>(*face));
    target.dimensions = dimensions;
}

void ViewpointMeasureItems::applyToView(xQGLWidget* view) const
{
    if (view && view->measureItemsPainter())
        copyTo(view->measureItemsPainter()->items());
}

QVariantMap ViewpointMeasureItems::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    if (!points.isEmpty())
        map.insert(measureKeys::pointList, pointMaps(points));
    if (!lines.isEmpty()) {
        QVariantList list;
        for (const MeasureLine& line : lines)
            list.append(line.toVariantMap());
        map.insert(measureKeys::lineList, list);
    }
    if (!polygons.isEmpty()) {
        QVariantList list;
        for (const geometry3D::TessellatedPolygon& polygon : polygons) {
            QVariantMap entry;
            entry.insert(measureKeys::polygonPointList, pointMaps(polygon.points));
            entry.insert(measureKeys::polygonIsTesselated, !polygon.triangles.isEmpty());
            list.append(entry);
        }
        map.insert(measureKeys::polygonList, list);
    }
    if (!faces.empty()) {
        QVariantList list;
        for (const std::unique_ptr<geometry3D::Face>& face : faces) {
            QVariantList triangles;
            for (const geometry3D::TriangleIndex& triangle : face->triangles) {
                QVariantMap indices;
                indices.insert(measureKeys::triangleIndex1, uint(triangle[0]));
                indices.insert(measureKeys::triangleIndex2, uint(triangle[1]));
                indices.insert(measureKeys::triangleIndex3, uint(triangle[2]));
                triangles.append(indices);
            }
            QVariantMap entry;
            entry.insert(measureKeys::facePointList, pointMaps(face->points));
            entry.insert(measureKeys::faceTriangleList, triangles);
            list.append(entry);
        }
        map.insert(measureKeys::faceList, list);
    }
    if (!dimensions.empty()) {
        QVariantList list;
        for (const MeasureDimension& dimension : dimensions)
            list.append(dimension.write(excludedKeys));
        map.insert(measureKeys::dimensionList, list);
    }
    return map;
}

bool ViewpointMeasureItems::read(const QVariantMap& map)
{
    const QVector<Point> readPoints = pointsFromMaps(map.value(measureKeys::pointList).toList());
    points += readPoints;
    int count = readPoints.size();
    for (const QVariant& entry : map.value(measureKeys::lineList).toList()) {
        MeasureLine line;
        line.fromVariantMap(entry.toMap());
        lines.append(line);
        ++count;
    }
    geometry3D::MeshGenerator generator;
    for (const QVariant& entry : map.value(measureKeys::polygonList).toList()) {
        const QVariantMap polygonMap = entry.toMap();
        if (!polygonMap.contains(measureKeys::polygonPointList)
            || !polygonMap.contains(measureKeys::polygonIsTesselated))
            continue;
        geometry3D::TessellatedPolygon polygon;
        polygon.points = pointsFromMaps(polygonMap.value(measureKeys::polygonPointList).toList());
        if (polygon.points.isEmpty())
            continue;
        // An outline that cannot be meshed stays without triangles, shown as a polyline.
        if (polygonMap.value(measureKeys::polygonIsTesselated).toBool()
            && polygon.isPlanar(polygonPlanarity))
            static_cast<void>(generator.triangulate(polygon));
        polygons.append(polygon);
        ++count;
    }
    for (const QVariant& entry : map.value(measureKeys::faceList).toList()) {
        const QVariantMap faceMap = entry.toMap();
        const QVector<Point> facePoints
            = pointsFromMaps(faceMap.value(measureKeys::facePointList).toList());
        QVector<geometry3D::TriangleIndex> triangles;
        for (const QVariant& triangleEntry :
            faceMap.value(measureKeys::faceTriangleList).toList()) {
            const QVariantMap indices = triangleEntry.toMap();
            triangles.append({ indexFrom(indices, measureKeys::triangleIndex1),
                indexFrom(indices, measureKeys::triangleIndex2),
                indexFrom(indices, measureKeys::triangleIndex3) });
        }
        if (facePoints.isEmpty() || triangles.isEmpty())
            continue;
        auto face = std::make_unique<geometry3D::Face>();
        face->setGeometry(facePoints, triangles);
        face->computeBoundaryEdges();
        faces.push_back(std::move(face));
        ++count;
    }
    for (const QVariant& entry : map.value(measureKeys::dimensionList).toList()) {
        MeasureDimension dimension { Point(), Point() };
        dimension.read(entry.toMap());
        dimensions.push_back(dimension);
        ++count;
    }
    return count > 0;
}

} // namespace xqtgl
