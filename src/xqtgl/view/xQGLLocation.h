// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/GeoLocation.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/Point.h"

#include <QObject>

namespace xqtgl {

/// Geo-location as the 3D view sees it: conversions between geographic positions (WGS84
/// degrees), the project's global surveying coordinates and the model coordinates of the scene
/// (global minus the project's offset). The view depends only on this interface; the project's
/// geo-reference implements it and emits locationdataChanged whenever one of its values changes.
class xQGLLocation : public QObject
{
    Q_OBJECT

public:
    explicit xQGLLocation(QObject* parent = nullptr);
    ~xQGLLocation() override;

    /// Model x and y of a geographic position.
    virtual geometry2D::Point geoToModel(double latitude, double longitude) const = 0;
    /// Geographic position of a model point.
    virtual basic::GeoLocation modelToGeo(double x, double y) const = 0;
    /// Global easting and northing of a geographic position.
    virtual geometry2D::Point geoToGlobal(double latitude, double longitude) const = 0;
    virtual geometry3D::Point globalToModel(double x, double y, double z) const = 0;
    virtual geometry3D::Point modelToGlobal(double x, double y, double z) const = 0;

signals:
    void locationdataChanged();
};

} // namespace xqtgl
