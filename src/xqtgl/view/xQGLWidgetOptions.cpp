// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLWidgetOptions.h"

#include "basic/assignChanged.h"
#include "xqtgl/camera/xQGLLight.h"

#include <QColor>

namespace xqtgl {

namespace {

/// OpenGL's number of its first light (GL_LIGHT0).
constexpr int firstGlLight = 0x4000;

bool sameClippingPlane(const geometry3D::Plane& a, const geometry3D::Plane& b)
{
    return a.equals(b) && (a.normal() - b.normal()).length() <= 1e-5;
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

} // namespace xqtgl
