// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"

#include <QColor>

#include <array>
#include <memory>

class QPainter;

namespace xqtgl {

class xQGLWidget;

/// A measured distance drawn like a dimension in a technical drawing: the dimension line between
/// point1 and point2 with its distance label, a small square across the dimension at each
/// measured point (the anchors) and optional dashed extension lines leading to the anchors. The
/// measuring tool moves the dimension line off the measured points with offset; viewpoints keep
/// the two points in their key/value form.
class MeasureDimension : public basic::ISerializable
{
public:
    MeasureDimension(const geometry3D::Point& point1, const geometry3D::Point& point2);
    MeasureDimension(const MeasureDimension& other);
    MeasureDimension& operator=(const MeasureDimension& other);
    ~MeasureDimension() override;

    /// {"dimensionPoint1", "dimensionPoint2"} as point maps, without the excluded keys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Reads the coordinates present of either point; when any was read the geometry is
    /// recomputed (anchors back on the points) and the result is true.
    bool read(const QVariantMap& map) override;

    const geometry3D::Point& point1() const { return m_point1; }
    const geometry3D::Point& point2() const { return m_point2; }
    const geometry3D::Point& anchor1() const { return m_anchor1; }
    const geometry3D::Point& anchor2() const { return m_anchor2; }
    const geometry3D::Point* extension1() const { return m_extension1.get(); }
    const geometry3D::Point* extension2() const { return m_extension2.get(); }
    /// Through point1 at right angles to the dimension, facing point2. For a dimension of no
    /// length both planes have no normal, and projecting onto them leaves a point in place.
    const geometry3D::Plane& plane1() const { return m_plane1; }
    /// Through point2 at right angles to the dimension, facing point1.
    const geometry3D::Plane& plane2() const { return m_plane2; }
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    double length() const { return m_length; }

    /// Planes, length and anchors from the two points.
    void updateGeometry();
    /// Keeps a copy of the point unless the dimension has an extension point there already.
    void setExtension1(const geometry3D::Point& point);
    void setExtension2(const geometry3D::Point& point);
    /// Moves both points by the vector. keepOnEndPlanes puts each back onto its own plane, so
    /// only the part of the vector across the dimension remains; otherwise the planes follow the
    /// moved points. Anchors and length stay.
    void offset(const geometry3D::Point& vector, bool keepOnEndPlanes);

    /// The corners of the end square around the point, in drawing order: the square stands at
    /// right angles to the dimension (anchor1 to anchor2) with a half side of length / 20 kept
    /// between 0.2 and 0.4.
    std::array<geometry3D::Point, 4> endSquare(const geometry3D::Point& centre) const;

    /// Extension lines, end squares and the dimension line with its label and end markers.
    void paint(const xQGLWidget* view, QPainter* painter) const;

private:
    void paintEndSquare(
        const xQGLWidget* view, QPainter* painter, const geometry3D::Point& centre) const;

    geometry3D::Point m_point1;
    geometry3D::Point m_point2;
    geometry3D::Point m_anchor1;
    geometry3D::Point m_anchor2;
    std::unique_ptr<geometry3D::Point> m_extension1;
    std::unique_ptr<geometry3D::Point> m_extension2;
    geometry3D::Plane m_plane1;
    geometry3D::Plane m_plane2;
    QColor m_color = Qt::yellow;
    double m_length = 0.0;
};

} // namespace xqtgl
