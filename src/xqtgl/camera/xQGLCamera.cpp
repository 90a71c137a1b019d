// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLCamera.h"

#include "basic/assignChanged.h"
#include "basic/hashes.h"
#include "basic/variantMap.h"
#include "geometry/geometry3D/geometryXml.h"
#include "xqtgl/camera/cameraKeys.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

using geometry3D::Point;

/// Eye and point of interest closer than this are refused.
constexpr double minimumEyeDistance = 0.01;
/// Navigation amounts beyond these thresholds record and signal on their own; ordinary amounts
/// change the scratch camera silently and the handler signals through assign.
constexpr double orbitThreshold = 100000.0;
constexpr double turnHorizontalThreshold = 1e10;
constexpr double moveThreshold = 100000.0;
constexpr double turnVerticalThreshold = 1e-5;

const double pi = std::acos(-1.0);

/// The angle between two directions, 0..pi; arccos of a cosine clamped against rounding.
double angleBetween(const Point& a, const Point& b)
{
    return std::acos(std::clamp(a.cosAngle(b), -1.0, 1.0));
}

QVariantMap pointMap(const Point& point, const QStringList& excludedKeys)
{
    QVariantMap map = point.toVariantMap();
    basic::removeKeys(map, excludedKeys);
    return map;
}

Point pointFromMap(const QVariant& value)
{
    Point point;
    point.fromVariantMap(value.toMap());
    return point;
}

QVariantList pointList(const Point& point) { return { point.x, point.y, point.z }; }

/// The first three list elements as a point; false, with the point untouched, for a value that
/// is not a list of at least three.
bool pointFromList(const QVariant& value, Point& point)
{
    const QVariantList list = value.toList();
    if (list.size() < 3)
        return false;
    point = Point(list.at(0).toDouble(), list.at(1).toDouble(), list.at(2).toDouble());
    return true;
}

} // namespace

bool CameraParameters::operator==(const CameraParameters& other) const
{
    return angle == other.angle && aspectRatio == other.aspectRatio && near == other.near
        && far == other.far && eye == other.eye && poi == other.poi && up == other.up
        && projection == other.projection && orthoHeight == other.orthoHeight;
}

xQGLCamera::xQGLCamera() = default;

xQGLCamera::xQGLCamera(const xQGLCamera& other)
    : QObject()
    , basic::ISerializable()
    , m_parameters(other.m_parameters)
{ }

xQGLCamera::~xQGLCamera() = default;

void xQGLCamera::reset()
{
    m_parameters = CameraParameters();
    m_history.reset();
    m_historyIndex = -1;
}

void xQGLCamera::setHistoryEnabled(bool enabled)
{
    m_history.reset();
    m_historyIndex = -1;
    if (!enabled)
        return;
    m_history = std::make_unique<std::vector<CameraParameters>>();
    m_history->push_back(m_parameters);
    m_historyIndex = 0;
}

std::vector<CameraParameters> xQGLCamera::history() const
{
    return m_history ? *m_history : std::vector<CameraParameters>();
}

Point xQGLCamera::viewDirection() const { return m_parameters.poi - m_parameters.eye; }

void xQGLCamera::setAngle(double angle)
{
    if (basic::assignChanged(m_parameters.angle, angle))
        notifyChanged();
}

void xQGLCamera::setAspectRatio(double aspectRatio)
{
    if (basic::assignChanged(m_parameters.aspectRatio, aspectRatio))
        notifyChanged();
}

void xQGLCamera::setNear(double near)
{
    if (basic::assignChanged(m_parameters.near, near))
        notifyChanged();
}

void xQGLCamera::setFar(double far)
{
    if (basic::assignChanged(m_parameters.far, far))
        notifyChanged();
}

void xQGLCamera::setOrthoHeight(double orthoHeight)
{
    if (basic::assignChanged(m_parameters.orthoHeight, orthoHeight))
        notifyChanged();
}

void xQGLCamera::setProjection(int projection)
{
    if (basic::assignChanged(m_parameters.projection, projection))
        notifyChanged();
}

void xQGLCamera::setEye(const Point& eye)
{
    if (eye == m_parameters.eye || m_parameters.poi.distance(eye) < minimumEyeDistance)
        return;
    m_parameters.eye = eye;
    applyVerticalNudge();
    notifyChanged();
}

void xQGLCamera::setPoi(const Point& poi)
{
    if (poi == m_parameters.poi || m_parameters.eye.distance(poi) < minimumEyeDistance)
        return;
    m_parameters.poi = poi;
    applyVerticalNudge();
    notifyChanged();
}

void xQGLCamera::movePoi(const Point& poi)
{
    if (poi == m_parameters.poi || m_parameters.eye.distance(poi) < minimumEyeDistance)
        return;
    // Looking (almost) straight down or up, turning towards the new point would tip the view
    // over; shift the whole view instead.
    const double c = viewDirection().cosAngle(Point(0.0, 0.0, 1.0));
    const Point oldPoi = m_parameters.poi;
    m_parameters.poi = poi;
    applyVerticalNudge();
    if (std::abs(c) > 0.975)
        m_parameters.eye += poi - oldPoi;
    notifyChanged();
}

void xQGLCamera::applyVerticalNudge()
{
    // A view direction parallel to the up vector leaves the view matrix undefined; move the
    // point of interest aside by a step that stays visible in the coordinates' magnitude.
    Point& poi = m_parameters.poi;
    const Point& eye = m_parameters.eye;
    if (std::abs(eye.x - poi.x) >= 1e-4 || std::abs(eye.y - poi.y) >= 1e-4)
        return;
    const double r = std::sqrt(poi.x * poi.x + poi.y * poi.y);
    double nudge = 5e-7;
    if (r >= 10.0 && std::isfinite(r)) {
        const int k = static_cast<int>(std::log10(r));
        nudge = 5e-7 * std::pow(10.0, k);
    }
    poi.y += nudge;
}

void xQGLCamera::notifyChanged()
{
    recordHistory();
    emit changed(this);
}

void xQGLCamera::notifyIfBeyond(double amount, double threshold)
{
    if (std::abs(amount) > threshold)
        notifyChanged();
}

void xQGLCamera::orbitHorizontal(double angle)
{
    Point& eye = m_parameters.eye;
    const Point& poi = m_parameters.poi;
    const Point d = eye - poi;
    eye.x = poi.x + d.x * std::cos(angle) - d.y * std::sin(angle);
    eye.y = poi.y + d.x * std::sin(angle) + d.y * std::cos(angle);
    notifyIfBeyond(angle, orbitThreshold);
}

void xQGLCamera::orbitVertical(double angle)
{
    const Point& eye = m_parameters.eye;
    const Point& poi = m_parameters.poi;
    Point v = eye - poi;
    const double length = v.length();
    if (length < 1e-8)
        return;
    v /= length;
    const Point horizontal(eye.x - poi.x, eye.y - poi.y, 0.0);
    const double elevation = angleBetween(v, horizontal);
    double a = angle;
    // Stop short of straight above or below the point of interest on either side.
    if (v.z > 0.0) {
        if (elevation + a > pi / 2)
            a = pi / 2 - elevation - 1e-4;
        else if (elevation + a < -pi / 2)
            a = 1e-4 - (elevation + pi / 2);
    } else {
        if (elevation - a > pi / 2)
            a = elevation - pi / 2 + 1e-4;
        else if (elevation - a < -pi / 2)
            a = elevation + pi / 2 - 1e-4;
    }
    const Point right = m_parameters.up.cross(v).normalized();
    const Point w = v.cross(right).normalized();
    const Point rotated = w * std::sin(a) + v * std::cos(a);
    setEye(poi + rotated * length);
    notifyIfBeyond(angle, orbitThreshold);
}

void xQGLCamera::turnHorizontal(double angle)
{
    const Point& eye = m_parameters.eye;
    Point& poi = m_parameters.poi;
    const Point d = poi - eye;
    poi.x = eye.x + d.x * std::cos(angle) - d.y * std::sin(angle);
    poi.y = eye.y + d.y * std::cos(angle) + d.x * std::sin(angle);
    notifyIfBeyond(angle, turnHorizontalThreshold);
}

void xQGLCamera::turnVertical(double angle)
{
    const Point& eye = m_parameters.eye;
    Point dir = viewDirection();
    const double fromUp = angleBetween(m_parameters.up, dir);
    double a = angle;
    if (a + fromUp > pi)
        a = pi - fromUp - 0.01;
    else if (a + fromUp < 0.0)
        a = 0.01 - fromUp;
    const double length = dir.length();
    if (length < 1e-8)
        return;
    dir /= length;
    const Point right = dir.cross(m_parameters.up).normalized();
    const Point screenUp = right.cross(dir).normalized();
    m_parameters.poi = eye + (dir * std::cos(a) - screenUp * std::sin(a)) * length;
    notifyIfBeyond(a, turnVerticalThreshold);
}

void xQGLCamera::moveForward(double distance)
{
    Point& eye = m_parameters.eye;
    Point& poi = m_parameters.poi;
    const double dx = poi.x - eye.x;
    const double dy = poi.y - eye.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 0.001)
        return;
    eye.x += dx * distance / length;
    poi.x += dx * distance / length;
    eye.y += dy * distance / length;
    poi.y += dy * distance / length;
    notifyIfBeyond(distance, moveThreshold);
}

void xQGLCamera::strafe(double distance)
{
    Point& eye = m_parameters.eye;
    Point& poi = m_parameters.poi;
    const double dx = poi.x - eye.x;
    const double dy = poi.y - eye.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-8)
        return;
    eye.x += dy * distance / length;
    poi.x += dy * distance / length;
    eye.y -= dx * distance / length;
    poi.y -= dx * distance / length;
    notifyIfBeyond(distance, moveThreshold);
}

void xQGLCamera::moveVertical(double distance)
{
    Point dir = viewDirection();
    const double length = dir.length();
    if (length < 1e-8)
        return;
    dir /= length;
    const Point right = dir.cross(m_parameters.up).normalized();
    const Point screenUp = right.cross(dir).normalized();
    const Point offset = screenUp * distance;
    m_parameters.eye += offset;
    m_parameters.poi += offset;
    notifyIfBeyond(distance, moveThreshold);
}

void xQGLCamera::zoom(double factor)
{
    if (m_parameters.projection != 0) {
        m_parameters.orthoHeight = factor * m_parameters.orthoHeight;
    } else {
        const Point newEye = m_parameters.eye + viewDirection() * factor;
        if (m_parameters.poi.distance(newEye) < minimumEyeDistance)
            return;
        setEye(newEye);
    }
    notifyChanged();
}

void xQGLCamera::recordHistory()
{
    if (!m_history)
        return;
    std::vector<CameraParameters>& history = *m_history;
    history.resize(static_cast<size_t>(m_historyIndex + 1));
    history.push_back(m_parameters);
    if (history.size() > static_cast<size_t>(maxHistoryEntries))
        history.erase(history.begin());
    const int newest = static_cast<int>(history.size()) - 1;
    if (newest == m_historyIndex)
        return;
    m_historyIndex = newest;
    emit currentCameraHistoryIndexChanged(m_historyIndex);
}

bool xQGLCamera::operator==(const xQGLCamera& other) const
{
    return this == &other || m_parameters == other.m_parameters;
}

void xQGLCamera::assign(const xQGLCamera& other)
{
    if (this == &other || m_parameters == other.m_parameters)
        return;
    m_parameters = other.m_parameters;
    notifyChanged();
}

QVariantMap xQGLCamera::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(cameraKeys::far, m_parameters.far);
    map.insert(cameraKeys::near, m_parameters.near);
    map.insert(cameraKeys::angle, m_parameters.angle);
    map.insert(cameraKeys::orthoHeight, m_parameters.orthoHeight);
    map.insert(cameraKeys::projection, m_parameters.projection);
    map.insert(cameraKeys::eye, pointMap(m_parameters.eye, excludedKeys));
    map.insert(cameraKeys::poi, pointMap(m_parameters.poi, excludedKeys));
    map.insert(cameraKeys::up, pointMap(m_parameters.up, excludedKeys));
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool xQGLCamera::read(const QVariantMap& map)
{
    bool applied = false;
    if (map.contains(cameraKeys::far)) {
        setFar(map.value(cameraKeys::far).toDouble());
        applied = true;
    }
    if (map.contains(cameraKeys::near)) {
        setNear(map.value(cameraKeys::near).toDouble());
        applied = true;
    }
    if (map.contains(cameraKeys::angle)) {
        setAngle(map.value(cameraKeys::angle).toDouble());
        applied = true;
    }
    if (map.contains(cameraKeys::orthoHeight)) {
        setOrthoHeight(map.value(cameraKeys::orthoHeight).toDouble());
        applied = true;
    }
    if (map.contains(cameraKeys::projection)) {
        setProjection(map.value(cameraKeys::projection).toInt());
        applied = true;
    }
    const bool hasEye = map.contains(cameraKeys::eye);
    const bool hasPoi = map.contains(cameraKeys::poi);
    if (hasEye && hasPoi) {
        // One pair: a restored eye near the old point of interest is fine when the restored
        // point of interest is far enough from it.
        setEyeAndPoi(
            pointFromMap(map.value(cameraKeys::eye)), pointFromMap(map.value(cameraKeys::poi)));
    } else if (hasEye) {
        setEye(pointFromMap(map.value(cameraKeys::eye)));
    } else if (hasPoi) {
        setPoi(pointFromMap(map.value(cameraKeys::poi)));
    }
    applied = applied || hasEye || hasPoi;
    const QVariantMap upMap = map.value(cameraKeys::up).toMap();
    if (upMap.contains(geometry3D::keys::x) && upMap.contains(geometry3D::keys::y)
        && upMap.contains(geometry3D::keys::z)) {
        m_parameters.up = pointFromMap(upMap);
        applied = true;
    }
    if (applied)
        emit changed(this);
    return applied;
}

bool xQGLCamera::setEyeAndPoi(const Point& eye, const Point& poi)
{
    if (eye == m_parameters.eye && poi == m_parameters.poi)
        return false;
    if (eye.distance(poi) < minimumEyeDistance)
        return false;
    m_parameters.eye = eye;
    m_parameters.poi = poi;
    applyVerticalNudge();
    notifyChanged();
    return true;
}

QVariantMap xQGLCamera::writeProjection() const
{
    QVariantMap map;
    map.insert(cameraKeys::near, m_parameters.near);
    map.insert(cameraKeys::far, m_parameters.far);
    map.insert(cameraKeys::projectionKind, m_parameters.projection);
    map.insert(cameraKeys::projectionOrthoHeight, m_parameters.orthoHeight);
    map.insert(cameraKeys::projectionAspectRatio, m_parameters.aspectRatio);
    map.insert(cameraKeys::angle, m_parameters.angle);
    map.insert(cameraKeys::eye, pointList(m_parameters.eye));
    map.insert(cameraKeys::poi, pointList(m_parameters.poi));
    return map;
}

bool xQGLCamera::readProjection(const QVariantMap& map)
{
    bool applied = false;
    auto readDouble = [&](QLatin1String key, double& field) {
        if (!map.contains(key))
            return;
        field = map.value(key).toDouble();
        applied = true;
    };
    readDouble(cameraKeys::near, m_parameters.near);
    readDouble(cameraKeys::far, m_parameters.far);
    if (map.contains(cameraKeys::projectionKind)) {
        m_parameters.projection = map.value(cameraKeys::projectionKind).toInt();
        applied = true;
    }
    readDouble(cameraKeys::projectionOrthoHeight, m_parameters.orthoHeight);
    readDouble(cameraKeys::projectionAspectRatio, m_parameters.aspectRatio);
    if (map.contains(cameraKeys::angle)) {
        setAngle(map.value(cameraKeys::angle).toDouble());
        applied = true;
    }
    if (pointFromList(map.value(cameraKeys::eye), m_parameters.eye))
        applied = true;
    if (pointFromList(map.value(cameraKeys::poi), m_parameters.poi))
        applied = true;
    if (applied)
        emit changed(this);
    return applied;
}

QString xQGLCamera::fingerprint() const
{
    const CameraParameters& p = m_parameters;
    QString text = QString::number(static_cast<double>(p.projection), 'f', 0);
    for (double value : { p.eye.x, p.eye.y, p.eye.z, p.up.x, p.up.y, p.up.z })
        text += QString::number(value, 'f', 1);
    return basic::guidFromText(text);
}

} // namespace xqtgl
