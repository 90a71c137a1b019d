// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry3D/Face.h"
#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "xqtgl/measure/MeasureDimension.h"

#include <QVector>

#include <memory>
#include <vector>

namespace xqtgl {

class xQGLWidget;

/// A measured distance: its two ends.
using MeasureLine = geometry3D::LineSegment;

/// The measurements of a viewpoint, and of the view's measure items painter: points, distances,
/// polygons with their tessellation, faces measured on elements and dimensions. Every list holds
/// its own copies; the faces are owned. Its key/value form goes into the viewpoint's, and reading
/// appends to what is held.
class ViewpointMeasureItems : public basic::ISerializable
{
public:
    ViewpointMeasureItems();
    ViewpointMeasureItems(const ViewpointMeasureItems& other);
    ViewpointMeasureItems& operator=(const ViewpointMeasureItems& other);
    ~ViewpointMeasureItems() override;

    /// A key per list that is not empty: "miPointList", "miLineList", "miPolygonList" (corners
    /// and whether the polygon was tessellated), "miFaceList" (points and triangles) and
    /// "miDimensionList"; the excluded keys go to the dimensions' own form only.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Appends every entry of the lists present; polygons marked as tessellated are triangulated
    /// again when planar, faces keep only their valid triangles. Polygon entries without corners
    /// and face entries without points or triangles are skipped. True when anything was appended.
    bool read(const QVariantMap& map) override;

    /// Empties the five lists.
    void clear();
    bool isEmpty() const;
    /// The target is emptied and receives copies of all five lists.
    void copyTo(ViewpointMeasureItems& target) const;
    /// copyTo the view's current measurement set (its measure items painter); nothing without
    /// one.
    void applyToView(xQGLWidget* view) const;

    QVector<geometry3D::Point> points;
    QVector<MeasureLine> lines;
    QVector<geometry3D::TessellatedPolygon> polygons;
    std::vector<std::unique_ptr<geometry3D::Face>> faces;
    std::vector<MeasureDimension> dimensions;
};

} // namespace xqtgl
