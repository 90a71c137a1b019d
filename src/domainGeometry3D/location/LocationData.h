// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry2D/Polygon.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Point.h"
#include "xqtgl/view/xQGLLocation.h"

namespace domainGeometry {

/// The geo-reference of a project: it ties the model coordinates of the scene to global
/// Gauss-Krüger coordinates (easting and northing in metres, DHDN datum) through a pair of
/// reference points, and to WGS84 latitude and longitude through the datum conversions. Global
/// equals model plus the offset globalRefPoint - modelRefPoint; no rotation or scale enters it.
/// It also keeps the project's own latitude and longitude, the direction of north (turning the
/// north arrow only), the project reference point, the model's box and the outline of the model
/// range, which the location file stores.
///
/// The setters store only coordinates that differ beyond their tolerance and emit
/// locationdataChanged once per call that stored anything; assignment emits once when the value
/// changed. Copies, assignment and equality take in every field, the model range too. The
/// geometry project owns one; the view and scripts convert through the xQGLLocation interface.
class LocationData : public xqtgl::xQGLLocation, public basic::ISerializable
{
    Q_OBJECT

public:
    /// Every value 0, no global reference point, an empty box and no model range.
    LocationData();
    /// A copy without parent that emits nothing.
    LocationData(const LocationData& other);
    /// Copies every field; emits locationdataChanged once when the two were not equal.
    LocationData& operator=(const LocationData& other);
    ~LocationData() override;

    /// Exact comparison of every field (a NaN makes two locations differ).
    bool operator==(const LocationData& other) const;
    bool operator!=(const LocationData& other) const { return !(*this == other); }

    const geometry3D::BoundingBox& boundingBox() const { return m_boundingBox; }
    /// Replaces the box without a signal: the box is stored, not a geo-reference.
    void setBoundingBox(const geometry3D::BoundingBox& box) { m_boundingBox = box; }
    const geometry2D::Polygon& modelRange() const { return m_modelRange; }
    /// Appends a point to the model range without a signal.
    void addModelRangePoint(const geometry2D::Point& point);
    /// Degrees about the vertical axis by which the north arrow is turned.
    double rotation() const { return m_rotation; }
    double lat() const { return m_lat; }
    double lon() const { return m_lon; }
    const geometry3D::Point& modelRefPoint() const { return m_modelRefPoint; }
    const geometry3D::Point& globalRefPoint() const { return m_globalRefPoint; }
    /// Set by the last setGlobalRefPoint whose x and y were both further than 1e-6 from 0.
    bool hasGlobalRefPoint() const { return m_hasGlobalRefPoint; }
    const geometry3D::Point& projectRefPoint() const { return m_projectRefPoint; }
    /// globalRefPoint - modelRefPoint.
    geometry3D::Point offset() const { return m_globalRefPoint - m_modelRefPoint; }

    /// Any difference counts, to or from NaN too.
    void setRotation(double degrees);
    /// Stores both values when either differs by more than 1e-12.
    void setLatLon(double latitude, double longitude);
    /// The reference points store all three coordinates when any differs by more than 1e-6.
    void setModelRefPoint(double x, double y, double z);
    /// First sets hasGlobalRefPoint from the arguments (a change of the flag alone emits
    /// nothing).
    void setGlobalRefPoint(double x, double y, double z);
    void setProjectRefPoint(double x, double y, double z);
    /// Back to the values of construction; emits locationdataChanged even when nothing changed.
    void reset();

    // Conversions: latitude and longitude go through the "Deutschland 2001" datum shift at
    // height 0.

    geometry2D::Point geoToModel(double latitude, double longitude) const override;
    basic::GeoLocation modelToGeo(double x, double y) const override;
    geometry2D::Point geoToGlobal(double latitude, double longitude) const override;
    geometry3D::Point globalToModel(double x, double y, double z) const override;
    geometry3D::Point modelToGlobal(double x, double y, double z) const override;

    /// "lat", "lon", "rotation" and the three reference points as lists of three numbers; with a
    /// project reference point of positive easting and northing also its latitude and
    /// longitude. The box, the model range and hasGlobalRefPoint are not part of it.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Sets the latitude and longitude when both are present, the rotation, and each reference
    /// point given as a list of exactly three numbers, each through its setter. True when a
    /// setter was called.
    bool read(const QVariantMap& map) override;

private:
    void copyFields(const LocationData& other);

    geometry3D::BoundingBox m_boundingBox;
    geometry2D::Polygon m_modelRange;
    double m_rotation = 0.0;
    double m_lat = 0.0;
    double m_lon = 0.0;
    geometry3D::Point m_modelRefPoint;
    geometry3D::Point m_globalRefPoint;
    bool m_hasGlobalRefPoint = false;
    geometry3D::Point m_projectRefPoint;
};

} // namespace domainGeometry
