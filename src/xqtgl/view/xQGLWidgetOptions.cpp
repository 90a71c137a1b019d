// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLWidgetOptions.h"

#include "basic/assignChanged.h"
#include "xqtgl/camera/xQGLLight.h"
#include "xqtgl/view/viewKeys.h"

#include <QColor>
#include <QVariantList>

#include <type_traits>

namespace xqtgl {

namespace {

/// OpenGL's number of its first light (GL_LIGHT0).
constexpr int firstGlLight = 0x4000;

bool sameClippingPlane(const geometry3D::Plane& a, const geometry3D::Plane& b)
{
    return a.equals(b) && (a.normal() - b.normal()).length() <= 1e-5;
}

/// The first three items of a list entry as floats; false for anything shorter, which scripts
/// can pass.
bool threeFloats(const QVariant& entry, float (&values)[3])
{
    const QVariantList list = entry.toList();
    if (list.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        values[i] = list.at(i).toFloat();
    return true;
}

/// Copies the value when it differs and records that something did.
template <typename T> void copyField(T& field, const T& value, bool& differed)
{
    if (basic::assignChanged(field, value))
        differed = true;
}

} // namespace

xQGLWidgetOptions::xQGLWidgetOptions()
{
    const geometry3D::Point normals[clippingPlaneCount]
        = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } };
    for (int i = 0; i < clippingPlaneCount; ++i)
        m_clippingPlanes[i] = geometry3D::Plane(normals[i], 0.0);

    for (int i = 0; i < lightCount; ++i)
        m_lights[i] = std::make_unique<xQGLLight>(firstGlLight + i);
    xQGLLight& key = *m_lights[0];
    key.setEnabled(true);
    key.setFollowsCamera(true);
    key.setAmbient(QColor(75, 75, 75));
    key.setDiffuse(QColor(125, 125, 125));
    key.setSpecular(QColor(40, 40, 40));
    xQGLLight& fill = *m_lights[1];
    fill.setEnabled(true);
    fill.setAmbient(QColor(10, 10, 10));
    fill.setDiffuse(QColor(60, 60, 60));
    fill.setSpecular(QColor(3, 3, 3));
}

xQGLWidgetOptions::~xQGLWidgetOptions() = default;

xQGLWidgetOptions::xQGLWidgetOptions(const xQGLWidgetOptions& other)
    : QObject(nullptr)
    , m_clippingPlanes(other.m_clippingPlanes)
    , m_clippingPlaneEnabled(other.m_clippingPlaneEnabled)
    , m_drawBoundingBox(other.m_drawBoundingBox)
    , m_drawGrid(other.m_drawGrid)
    , m_drawOrigin(other.m_drawOrigin)
    , m_drawOverlayOrigin(other.m_drawOverlayOrigin)
    , m_gridDistanceFine(other.m_gridDistanceFine)
    , m_gridDistanceBold(other.m_gridDistanceBold)
    , m_bgColor(other.m_bgColor)
    , m_showFramerate(other.m_showFramerate)
    , m_enableFastPaint(other.m_enableFastPaint)
    , m_displayFlags(other.m_displayFlags)
    , m_decimalPlaces(other.m_decimalPlaces)
    , m_modelXYZ(other.m_modelXYZ)
    , m_globalXYZ(other.m_globalXYZ)
    , m_gpsXY(other.m_gpsXY)
    , m_horizontal(other.m_horizontal)
    , m_shadows(other.m_shadows)
    , m_drawNorthArrow(other.m_drawNorthArrow)
    , m_northArrowPos(other.m_northArrowPos)
    , m_walkSpeed(other.m_walkSpeed)
    , m_lineStep(other.m_lineStep)
    , m_lineStepFastPaint(other.m_lineStepFastPaint)
    , m_angles(other.m_angles)
{
    for (int i = 0; i < lightCount; ++i) {
        m_lights[i] = std::make_unique<xQGLLight>(other.m_lights[i]->glID());
        m_lights[i]->assign(*other.m_lights[i]);
    }
}

void xQGLWidgetOptions::assign(const xQGLWidgetOptions& other)
{
    if (&other == this)
        return;
    bool differed = false;
    copyField(m_showFramerate, other.m_showFramerate, differed);
    copyField(m_drawOrigin, other.m_drawOrigin, differed);
    copyField(m_drawOverlayOrigin, other.m_drawOverlayOrigin, differed);
    copyField(m_drawGrid, other.m_drawGrid, differed);
    copyField(m_drawBoundingBox, other.m_drawBoundingBox, differed);
    copyField(m_gridDistanceFine, other.m_gridDistanceFine, differed);
    copyField(m_gridDistanceBold, other.m_gridDistanceBold, differed);
    for (int i = 0; i < clippingPlaneCount; ++i) {
        if (!sameClippingPlane(m_clippingPlanes[i], other.m_clippingPlanes[i])) {
            m_clippingPlanes[i] = other.m_clippingPlanes[i];
            differed = true;
        }
        copyField(m_clippingPlaneEnabled[i], other.m_clippingPlaneEnabled[i], differed);
    }
    for (int i = 0; i < lightCount; ++i) {
        if (*m_lights[i] != *other.m_lights[i]) {
            m_lights[i]->assign(*other.m_lights[i]);
            differed = true;
        }
    }
    copyField(m_bgColor, other.m_bgColor, differed);
    copyField(m_shadows, other.m_shadows, differed);
    copyField(m_drawNorthArrow, other.m_drawNorthArrow, differed);
    copyField(m_northArrowPos, other.m_northArrowPos, differed);
    copyField(m_walkSpeed, other.m_walkSpeed, differed);
    copyField(m_enableFastPaint, other.m_enableFastPaint, differed);
    copyField(m_displayFlags, other.m_displayFlags, differed);
    copyField(m_lineStep, other.m_lineStep, differed);
    copyField(m_lineStepFastPaint, other.m_lineStepFastPaint, differed);
    copyField(m_decimalPlaces, other.m_decimalPlaces, differed);
    copyField(m_modelXYZ, other.m_modelXYZ, differed);
    copyField(m_globalXYZ, other.m_globalXYZ, differed);
    copyField(m_gpsXY, other.m_gpsXY, differed);
    copyField(m_angles, other.m_angles, differed);
    copyField(m_horizontal, other.m_horizontal, differed);
    if (differed)
        emit changed(this);
}

template <typename T> void xQGLWidgetOptions::update(T& field, const T& value)
{
    if (basic::assignChanged(field, value))
        emit changed(this);
}

void xQGLWidgetOptions::setDrawOrigin(bool on) { update(m_drawOrigin, on); }
void xQGLWidgetOptions::setDrawOverlayOrigin(bool on) { update(m_drawOverlayOrigin, on); }
void xQGLWidgetOptions::setDrawGrid(bool on) { update(m_drawGrid, on); }
void xQGLWidgetOptions::setGridDistanceFine(double distance)
{
    update(m_gridDistanceFine, distance);
}
void xQGLWidgetOptions::setGridDistanceBold(double distance)
{
    update(m_gridDistanceBold, distance);
}
void xQGLWidgetOptions::setDrawBoundingBox(bool on) { update(m_drawBoundingBox, on); }
void xQGLWidgetOptions::setShowFramerate(bool on) { update(m_showFramerate, on); }
void xQGLWidgetOptions::setEnableFastPaint(bool on) { update(m_enableFastPaint, on); }
void xQGLWidgetOptions::setDecimalPlaces(int places) { update(m_decimalPlaces, places); }
void xQGLWidgetOptions::setBgColor(const basic::Color3& color) { update(m_bgColor, color); }
void xQGLWidgetOptions::setDisplayFlags(std::uint8_t flags) { update(m_displayFlags, flags); }
void xQGLWidgetOptions::setModelXYZ(bool on) { update(m_modelXYZ, on); }
void xQGLWidgetOptions::setGlobalXYZ(bool on) { update(m_globalXYZ, on); }
void xQGLWidgetOptions::setGpsXY(bool on) { update(m_gpsXY, on); }
void xQGLWidgetOptions::setHorizontal(bool on) { update(m_horizontal, on); }
void xQGLWidgetOptions::setShadows(bool on) { update(m_shadows, on); }
void xQGLWidgetOptions::setDrawNorthArrow(bool on) { update(m_drawNorthArrow, on); }
void xQGLWidgetOptions::setNorthArrowPos(const geometry3D::Point& position)
{
    update(m_northArrowPos, position);
}
void xQGLWidgetOptions::setWalkSpeed(double speed) { update(m_walkSpeed, speed); }
void xQGLWidgetOptions::setLineStep(int step) { update(m_lineStep, step); }
void xQGLWidgetOptions::setLineStepFastPaint(int step) { update(m_lineStepFastPaint, step); }
void xQGLWidgetOptions::setAngles(bool on) { update(m_angles, on); }

void xQGLWidgetOptions::setLight(int index, const xQGLLight& light)
{
    if (index < 0 || index >= lightCount || *m_lights[index] == light)
        return;
    m_lights[index]->assign(light);
    emit changed(this);
}

void xQGLWidgetOptions::setClippingPlane(const geometry3D::Plane& plane, int index)
{
    if (index < 0 || index >= clippingPlaneCount
        || sameClippingPlane(m_clippingPlanes[index], plane))
        return;
    m_clippingPlanes[index] = plane;
    emit changed(this);
}

void xQGLWidgetOptions::setClippingPlaneEnabled(bool enabled, int index)
{
    if (index < 0 || index >= clippingPlaneCount)
        return;
    update(m_clippingPlaneEnabled[index], enabled);
}

bool xQGLWidgetOptions::isAnyClippingPlaneEnabled() const
{
    for (const bool enabled : m_clippingPlaneEnabled) {
        if (enabled)
            return true;
    }
    return false;
}

void xQGLWidgetOptions::disableAllClippingPlanes()
{
    bool differed = false;
    for (bool& enabled : m_clippingPlaneEnabled)
        copyField(enabled, false, differed);
    if (differed)
        emit changed(this);
}

QVariantMap xQGLWidgetOptions::toVariantMap() const
{
    namespace keys = viewOptionKeys;
    QVariantMap map;
    map.insert(keys::drawOrigin, m_drawOrigin);
    map.insert(keys::drawOverlayOrigin, m_drawOverlayOrigin);
    map.insert(keys::drawGrid, m_drawGrid);
    map.insert(keys::gridDistanceFine, m_gridDistanceFine);
    map.insert(keys::gridDistanceBold, m_gridDistanceBold);
    map.insert(keys::drawBoundingBox, m_drawBoundingBox);
    map.insert(keys::showFramerate, m_showFramerate);
    map.insert(keys::enableFastPaint, m_enableFastPaint);
    map.insert(keys::lineStepFastPaint, m_lineStepFastPaint);
    map.insert(keys::walkSpeed, m_walkSpeed);
    map.insert(keys::decimalPlaces, m_decimalPlaces);
    map.insert(keys::bgColor,
        QVariantList { double(m_bgColor.red), double(m_bgColor.green), double(m_bgColor.blue) });
    map.insert(keys::lineStep, m_lineStep);
    map.insert(keys::drawNorthArrow, m_drawNorthArrow);
    map.insert(keys::northArrowPos,
        QVariantList { m_northArrowPos.x, m_northArrowPos.y, m_northArrowPos.z });
    return map;
}

void xQGLWidgetOptions::fromVariantMap(const QVariantMap& map)
{
    namespace keys = viewOptionKeys;
    // Each field takes QVariant's conversion to its own type.
    const auto read = [&map](QLatin1String key, auto& field) {
        const auto it = map.constFind(key);
        if (it != map.constEnd())
            field = it->value<std::decay_t<decltype(field)>>();
    };
    read(keys::drawOrigin, m_drawOrigin);
    read(keys::drawOverlayOrigin, m_drawOverlayOrigin);
    read(keys::drawGrid, m_drawGrid);
    read(keys::gridDistanceFine, m_gridDistanceFine);
    read(keys::gridDistanceBold, m_gridDistanceBold);
    read(keys::drawBoundingBox, m_drawBoundingBox);
    read(keys::showFramerate, m_showFramerate);
    read(keys::enableFastPaint, m_enableFastPaint);
    read(keys::lineStepFastPaint, m_lineStepFastPaint);
    read(keys::walkSpeed, m_walkSpeed);
    read(keys::decimalPlaces, m_decimalPlaces);
    read(keys::lineStep, m_lineStep);
    read(keys::drawNorthArrow, m_drawNorthArrow);
    float values[3];
    if (map.contains(keys::bgColor) && threeFloats(map.value(keys::bgColor), values))
        m_bgColor = basic::Color3(values[0], values[1], values[2]);
    // The position passes through float, as the key/value form has always stored it.
    if (map.contains(keys::northArrowPos) && threeFloats(map.value(keys::northArrowPos), values))
        m_northArrowPos = geometry3D::Point(values[0], values[1], values[2]);
    emit changed(this);
}

} // namespace xqtgl
