// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"
#include "basic/ISerializable.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/Vector.h"

#include <QColor>
#include <QObject>

namespace xqtgl {

/// One OpenGL light of the 3D view: the light number it drives, its position in world
/// coordinates, its three colours, whether it is on and whether the lights panel moves it with
/// the eye. Setters signal only real changes; a position change has its own signal so that
/// listeners following the light need not redo everything else.
class xQGLLight : public QObject, public basic::ISerializable
{
    Q_OBJECT

public:
    /// The defaults for the OpenGL light number glID (GL_LIGHT0 + n).
    explicit xQGLLight(int glID);
    /// Copies every field, direction and follows-camera included.
    xQGLLight(const xQGLLight& other);
    xQGLLight& operator=(const xQGLLight&) = delete;

    int glID() const { return m_glID; }
    const geometry3D::Point& position() const { return m_position; }
    const vmp::Vector& direction() const { return m_direction; }
    bool isEnabled() const { return m_enabled; }
    bool followsCamera() const { return m_followsCamera; }
    /// The colours with components times 255, truncated; alpha 255.
    QColor diffuse() const { return m_diffuse.toQColor(); }
    QColor specular() const { return m_specular.toQColor(); }
    QColor ambient() const { return m_ambient.toQColor(); }

    /// The colour setters store red, green and blue divided by 255 and drop alpha.
    void setDiffuse(const QColor& color);
    void setSpecular(const QColor& color);
    void setAmbient(const QColor& color);
    void setEnabled(bool enabled);
    void setFollowsCamera(bool followsCamera);
    /// Emits positionChanged only, not changed.
    void setPosition(const geometry3D::Point& position);

    /// Copies every field that differs; changed once for any change but the position, then
    /// positionChanged when the position differed.
    void assign(const xQGLLight& other);

    /// Position, light number, enabled and the three colours; direction and follows-camera take
    /// no part.
    bool operator==(const xQGLLight& other) const;
    bool operator!=(const xQGLLight& other) const { return !(*this == other); }

    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Assigns the keys present without any signal. A colour with a missing or non-numeric
    /// component becomes black and a point list with a non-numeric element the zero vector, both
    /// not counted; a list shorter than three counts as absent. True when any key was read.
    bool read(const QVariantMap& map) override;

signals:
    void changed(xqtgl::xQGLLight* l);
    void positionChanged(xqtgl::xQGLLight* l, geometry3D::Point p);

private:
    void setColor(basic::Color3& field, const QColor& color);

    int m_glID;
    geometry3D::Point m_position { 5.0, 5.0, 100.0 };
    vmp::Vector m_direction { 0.0, 0.0, 0.0 };
    bool m_enabled = false;
    basic::Color3 m_diffuse { 0.85f, 0.85f, 0.85f };
    basic::Color3 m_specular { 0.1f, 0.1f, 0.1f };
    basic::Color3 m_ambient { 0.1f, 0.1f, 0.1f };
    bool m_followsCamera = false;
};

} // namespace xqtgl
