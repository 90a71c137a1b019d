// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/LocationData.h"

#include "domainGeometry3D/location/datumConversions.h"
#include "domainGeometry3D/location/locationKeys.h"

#include <QVariantList>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace domainGeometry {

namespace {

constexpr double latLonTolerance = 1e-12;
constexpr double pointTolerance = 1e-6;

/// Whether any value differs from its field by more than the tolerance. Values are stored
/// together: a coordinate within the tolerance is still taken along with one beyond it, so
/// repeated small moves cannot leave a point half updated.
bool differsBeyond(std::initializer_list<std::pair<double, double>> pairs, double tolerance)
{
    for (const auto& [field, value] : pairs) {
        if (std::fabs(field - value) > tolerance)
            return true;
    }
    return false;
}

/// Stores the three coordinates when any differs by more than 1e-6; true then.
bool storePoint(geometry3D::Point& point, double x, double y, double z)
{
    if (!differsBeyond({ { point.x, x }, { point.y, y }, { point.z, z } }, pointTolerance))
        return false;
    point = geometry3D::Point(x, y, z);
    return true;
}

QVariantList pointList(const geometry3D::Point& point)
{
    return QVariantList { point.x, point.y, point.z };
}

} // namespace

LocationData::LocationData()
    : xqtgl::xQGLLocation(nullptr)
{ }

LocationData::LocationData(const LocationData& other)
    : xqtgl::xQGLLocation(nullptr)
    , basic::ISerializable(other)
{
    copyFields(other);
}

LocationData& LocationData::operator=(const LocationData& other)
{
    if (&other == this)
        return *this;
    const bool differed = *this != other;
    copyFields(other);
    if (differed)
        emit locationdataChanged();
    return *this;
}

LocationData::~LocationData() = default;

void LocationData::copyFields(const LocationData& other)
{
    m_boundingBox = other.m_boundingBox;
    // The model range travels with the rest: a copy that is read or edited and assigned back
    // must not lose the outline before the next save.
    m_modelRange.points = other.m_modelRange.points;
    m_rotation = other.m_rotation;
    m_lat = other.m_lat;
    m_lon = other.m_lon;
    m_modelRefPoint = other.m_modelRefPoint;
    m_globalRefPoint = other.m_globalRefPoint;
    m_hasGlobalRefPoint = other.m_hasGlobalRefPoint;
    m_projectRefPoint = other.m_projectRefPoint;
}

bool LocationData::operator==(const LocationData& other) const
{
    if (&other == this)
        return true;
    return m_boundingBox == other.m_boundingBox && m_rotation == other.m_rotation
        && m_lat == other.m_lat && m_lon == other.m_lon && m_modelRefPoint == other.m_modelRefPoint
        && m_globalRefPoint == other.m_globalRefPoint
        && m_projectRefPoint == other.m_projectRefPoint
        && m_hasGlobalRefPoint == other.m_hasGlobalRefPoint
        && m_modelRange.points == other.m_modelRange.points;
}

void LocationData::addModelRangePoint(const geometry2D::Point& point)
{
    m_modelRange.points.append(point);
}

void LocationData::setRotation(double degrees)
{
    // Any difference counts; a NaN on either side too.
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    emit locationdataChanged();
}

void LocationData::setLatLon(double latitude, double longitude)
{
    if (!differsBeyond({ { m_lat, latitude }, { m_lon, longitude } }, latLonTolerance))
        return;
    m_lat = latitude;
    m_lon = longitude;
    emit locationdataChanged();
}

void LocationData::setModelRefPoint(double x, double y, double z)
{
    if (storePoint(m_modelRefPoint, x, y, z))
        emit locationdataChanged();
}

void LocationData::setGlobalRefPoint(double x, double y, double z)
{
    m_hasGlobalRefPoint = std::fabs(x) > pointTolerance && std::fabs(y) > pointTolerance;
    if (storePoint(m_globalRefPoint, x, y, z))
        emit locationdataChanged();
}

void LocationData::setProjectRefPoint(double x, double y, double z)
{
    if (storePoint(m_projectRefPoint, x, y, z))
        emit locationdataChanged();
}

void LocationData::reset()
{
    m_boundingBox = geometry3D::BoundingBox();
    m_modelRange.points.clear();
    m_rotation = 0.0;
    m_lat = 0.0;
    m_lon = 0.0;
    m_modelRefPoint = geometry3D::Point();
    m_globalRefPoint = geometry3D::Point();
    m_hasGlobalRefPoint = false;
    m_projectRefPoint = geometry3D::Point();
    emit locationdataChanged();
}

geometry2D::Point LocationData::geoToModel(double latitude, double longitude) const
{
    const geometry3D::Point global
        = wgs84ToGaussKrueger(latitude, longitude, 0.0, defaultDatumKind);
    const geometry3D::Point shift = offset();
    return geometry2D::Point(global.x - shift.x, global.y - shift.y);
}

basic::GeoLocation LocationData::modelToGeo(double x, double y) const
{
    const geometry3D::Point shift = offset();
    return gaussKruegerToWgs84(x + shift.x, y + shift.y, 0.0, defaultDatumKind);
}

geometry2D::Point LocationData::geoToGlobal(double latitude, double longitude) const
{
    const geometry3D::Point global
        = wgs84ToGaussKrueger(latitude, longitude, 0.0, defaultDatumKind);
    return geometry2D::Point(global.x, global.y);
}

geometry3D::Point LocationData::globalToModel(double x, double y, double z) const
{
    return geometry3D::Point(x, y, z) - offset();
}

geometry3D::Point LocationData::modelToGlobal(double x, double y, double z) const
{
    return geometry3D::Point(x, y, z) + offset();
}

QVariantMap LocationData::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(locationKeys::lat, m_lat);
    map.insert(locationKeys::lon, m_lon);
    map.insert(locationKeys::rotation, m_rotation);
    map.insert(locationKeys::modelRefPoint, pointList(m_modelRefPoint));
    map.insert(locationKeys::globalRefPoint, pointList(m_globalRefPoint));
    map.insert(locationKeys::projectRefPoint, pointList(m_projectRefPoint));
    if (m_projectRefPoint.x > pointTolerance && m_projectRefPoint.y > pointTolerance) {
        const basic::GeoLocation position
            = gaussKruegerToWgs84(m_projectRefPoint.x, m_projectRefPoint.y, 0.0, defaultDatumKind);
        map.insert(locationKeys::projectRefPointLat, position.latitude);
        map.insert(locationKeys::projectRefPointLon, position.longitude);
    }
    for (const QString& key : excludedKeys)
        map.remove(key);
    return map;
}

bool LocationData::read(const QVariantMap& map)
{
    bool called = false;
    if (map.contains(locationKeys::lat) && map.contains(locationKeys::lon)) {
        setLatLon(map.value(locationKeys::lat).toDouble(), map.value(locationKeys::lon).toDouble());
        called = true;
    }
    if (map.contains(locationKeys::rotation)) {
        setRotation(map.value(locationKeys::rotation).toDouble());
        called = true;
    }
    const auto readPoint = [&map, &called](QLatin1String key, auto setter) {
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            return;
        const QVariantList list = it->toList();
        if (list.size() != 3)
            return;
        setter(list.at(0).toDouble(), list.at(1).toDouble(), list.at(2).toDouble());
        called = true;
    };
    readPoint(locationKeys::modelRefPoint,
        [this](double x, double y, double z) { setModelRefPoint(x, y, z); });
    readPoint(locationKeys::globalRefPoint,
        [this](double x, double y, double z) { setGlobalRefPoint(x, y, z); });
    readPoint(locationKeys::projectRefPoint,
        [this](double x, double y, double z) { setProjectRefPoint(x, y, z); });
    return called;
}

} // namespace domainGeometry
