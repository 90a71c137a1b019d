// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"

#include <QObject>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <memory>

namespace xqtgl {

class xQGLLight;

/// The visualisation options of the 3D view that its paint cycle reads: the aids it draws (grid,
/// origin axes, axis indicator, scene box, frame rate, north arrow), fast painting, the walking
/// speed, the background colour, multisampling, the decimals and lines of point labels, the eight
/// lights and the six clipping planes with their switches. Setters store a differing value and
/// emit changed with the object itself, so one slot can serve several option objects; assign and
/// the key/value reader emit it once for all their fields. Copies are plain values without
/// connections: the project keeps one, a viewpoint activation works on a temporary one.
class xQGLWidgetOptions : public QObject
{
    Q_OBJECT

public:
    static constexpr int lightCount = 8;
    static constexpr int clippingPlaneCount = 6;

    /// Grid, origin axes and fast painting on, white background, multisampling on, global
    /// coordinates in point labels, lights 0 and 1 on, the six clipping planes facing +x, -x, +y,
    /// -y, +z and -z through the origin, all switched off.
    xQGLWidgetOptions();
    ~xQGLWidgetOptions() override;
    /// A copy of every field, with lights and planes of its own, without parent or connections.
    xQGLWidgetOptions(const xQGLWidgetOptions& other);
    xQGLWidgetOptions& operator=(const xQGLWidgetOptions&) = delete;

    /// Copies every field that differs from the other's (the lights keep their objects and take
    /// the values); emits changed once when any did. Assigning the object to itself does
    /// nothing.
    void assign(const xQGLWidgetOptions& other);

    bool drawOrigin() const { return m_drawOrigin; }
    bool drawOverlayOrigin() const { return m_drawOverlayOrigin; }
    bool drawGrid() const { return m_drawGrid; }
    double gridDistanceFine() const { return m_gridDistanceFine; }
    double gridDistanceBold() const { return m_gridDistanceBold; }
    bool drawBoundingBox() const { return m_drawBoundingBox; }
    bool showFramerate() const { return m_showFramerate; }
    bool enableFastPaint() const { return m_enableFastPaint; }
    int decimalPlaces() const { return m_decimalPlaces; }
    const basic::Color3& bgColor() const { return m_bgColor; }
    /// Handed to the backend before every frame: multisampling is on unless it is 0.
    std::uint8_t displayFlags() const { return m_displayFlags; }
    /// Point labels show model coordinates.
    bool modelXYZ() const { return m_modelXYZ; }
    /// Point labels show global coordinates.
    bool globalXYZ() const { return m_globalXYZ; }
    /// Point labels show latitude and longitude.
    bool gpsXY() const { return m_gpsXY; }
    /// Extended distance labels show the horizontal distance and the height difference instead
    /// of dx, dy and dz.
    bool horizontal() const { return m_horizontal; }
    /// Stored and exchanged; nothing draws shadows.
    bool shadows() const { return m_shadows; }
    bool drawNorthArrow() const { return m_drawNorthArrow; }
    const geometry3D::Point& northArrowPos() const { return m_northArrowPos; }
    /// The speed of walking through the model.
    double walkSpeed() const { return m_walkSpeed; }
    /// Stored and exchanged; normal drawing takes every line.
    int lineStep() const { return m_lineStep; }
    /// The step of lines drawn while the view paints fast.
    int lineStepFastPaint() const { return m_lineStepFastPaint; }
    /// Stored and exchanged; nothing draws angles.
    bool angles() const { return m_angles; }

    void setDrawOrigin(bool on);
    void setDrawOverlayOrigin(bool on);
    void setDrawGrid(bool on);
    void setGridDistanceFine(double distance);
    void setGridDistanceBold(double distance);
    void setDrawBoundingBox(bool on);
    void setShowFramerate(bool on);
    void setEnableFastPaint(bool on);
    void setDecimalPlaces(int places);
    void setBgColor(const basic::Color3& color);
    void setDisplayFlags(std::uint8_t flags);
    void setModelXYZ(bool on);
    void setGlobalXYZ(bool on);
    void setGpsXY(bool on);
    void setHorizontal(bool on);
    void setShadows(bool on);
    void setDrawNorthArrow(bool on);
    void setNorthArrowPos(const geometry3D::Point& position);
    void setWalkSpeed(double speed);
    void setLineStep(int step);
    void setLineStepFastPaint(int step);
    void setAngles(bool on);

    /// Light 0 to 7; the index is not checked.
    const xQGLLight& light(int index) const { return *m_lights[index]; }
    /// Copies every value of the light, its OpenGL number included, into the slot when it is
    /// not equal to the light there; ignored for an index outside 0 to 7.
    void setLight(int index, const xQGLLight& light);

    /// Clipping plane 0 to 5; a plane keeps the points on its front side. The index is not
    /// checked.
    const geometry3D::Plane& clippingPlane(int index) const { return m_clippingPlanes[index]; }
    bool isClippingPlaneEnabled(int index) const { return m_clippingPlaneEnabled[index]; }
    /// Replaces the plane when it is not the same plane (geometry3D::Plane::equals with normals
    /// within 1e-5); ignored for an index outside 0 to 5.
    void setClippingPlane(const geometry3D::Plane& plane, int index);
    /// Ignored for an index outside 0 to 5.
    void setClippingPlaneEnabled(bool enabled, int index);
    bool isAnyClippingPlaneEnabled() const;
    /// Switches every plane off; changed once when any was on.
    void disableAllClippingPlanes();

    /// The keyed fields, as scripts see them: flags, distances, steps, the background colour and
    /// the north arrow position as lists of three numbers.
    QVariantMap toVariantMap() const;
    /// Takes the keyed fields the map holds (others stay) and emits changed once, also when
    /// nothing changed. A colour or position list of fewer than three items is ignored.
    void fromVariantMap(const QVariantMap& map);

signals:
    void changed(xqtgl::xQGLWidgetOptions* self);

private:
    template <typename T> void update(T& field, const T& value);

    std::array<geometry3D::Plane, clippingPlaneCount> m_clippingPlanes;
    std::array<bool, clippingPlaneCount> m_clippingPlaneEnabled {};
    bool m_drawBoundingBox = false;
    bool m_drawGrid = true;
    bool m_drawOrigin = true;
    bool m_drawOverlayOrigin = false;
    double m_gridDistanceFine = 1.0;
    double m_gridDistanceBold = 10.0;
    basic::Color3 m_bgColor { 1.0f, 1.0f, 1.0f };
    std::array<std::unique_ptr<xQGLLight>, lightCount> m_lights;
    bool m_showFramerate = false;
    bool m_enableFastPaint = true;
    std::uint8_t m_displayFlags = 1;
    int m_decimalPlaces = 2;
    bool m_modelXYZ = false;
    bool m_globalXYZ = true;
    bool m_gpsXY = false;
    bool m_horizontal = false;
    bool m_shadows = false;
    bool m_drawNorthArrow = true;
    geometry3D::Point m_northArrowPos { 2.0, 2.0, 0.0 };
    double m_walkSpeed = 10.0;
    int m_lineStep = 10;
    int m_lineStepFastPaint = 1;
    bool m_angles = true;
};

} // namespace xqtgl
