// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry3D/Point.h"

#include <QObject>

#include <memory>
#include <vector>

namespace xqtgl {

/// The nine parameters that make up a camera position and projection, without history: what
/// camera equality and assign compare, and what each history entry keeps.
struct CameraParameters
{
    /// Full vertical opening angle of the perspective view, in degrees.
    double angle = 50.0;
    /// Width divided by height of the view.
    double aspectRatio = 1.5;
    double near = 0.3;
    double far = 30000.0;
    geometry3D::Point eye { 15.0, 10.0, 5.0 };
    /// Point of interest: the point the camera looks at.
    geometry3D::Point poi;
    geometry3D::Point up { 0.0, 0.0, 1.0 };
    /// 0 perspective, 1 orthographic.
    int projection = 0;
    /// Half the visible height of the orthographic view.
    double orthoHeight = 10.0;

    /// Exact comparison; a NaN anywhere makes two parameter sets unequal.
    bool operator==(const CameraParameters& other) const;
    bool operator!=(const CameraParameters& other) const { return !(*this == other); }
};

/// The camera of the 3D view: eye, point of interest, up vector (z-up world) and projection
/// parameters, with the navigation operations of the interaction handlers and an optional record
/// of the last 100 camera states. Setters change and signal only when the value differs; the eye
/// and the point of interest are kept at least 0.01 apart and never exactly above each other.
/// Handlers navigate a silent copy and hand it back with assign, which signals once. The camera
/// computes no matrices; the paint cycle derives them from these parameters.
class xQGLCamera : public QObject, public basic::ISerializable
{
    Q_OBJECT

public:
    /// Entries the history keeps at most.
    static constexpr int maxHistoryEntries = 100;

    xQGLCamera();
    /// Copies the parameters only: the copy has no history and no parent, a silent scratch
    /// camera.
    xQGLCamera(const xQGLCamera& other);
    xQGLCamera& operator=(const xQGLCamera&) = delete;
    ~xQGLCamera() override;

    /// Every parameter back to its default, history off; emits nothing.
    void reset();
    /// On: a new history holding the current state, index 0. Off: no history, index -1.
    void setHistoryEnabled(bool enabled);
    bool isHistoryEnabled() const { return m_history != nullptr; }
    /// Position of the current history entry; -1 while history is off.
    int historyIndex() const { return m_historyIndex; }
    /// The recorded states, oldest first; empty while history is off.
    std::vector<CameraParameters> history() const;

    const CameraParameters& parameters() const { return m_parameters; }
    double angle() const { return m_parameters.angle; }
    double aspectRatio() const { return m_parameters.aspectRatio; }
    double near() const { return m_parameters.near; }
    double far() const { return m_parameters.far; }
    const geometry3D::Point& eye() const { return m_parameters.eye; }
    const geometry3D::Point& poi() const { return m_parameters.poi; }
    const geometry3D::Point& up() const { return m_parameters.up; }
    int projection() const { return m_parameters.projection; }
    double orthoHeight() const { return m_parameters.orthoHeight; }
    /// poi - eye.
    geometry3D::Point viewDirection() const;

    void setAngle(double angle);
    void setAspectRatio(double aspectRatio);
    void setNear(double near);
    void setFar(double far);
    void setOrthoHeight(double orthoHeight);
    void setProjection(int projection);
    /// Ignored when unchanged or within 0.01 of the point of interest.
    void setEye(const geometry3D::Point& eye);
    /// Ignored when unchanged or within 0.01 of the eye.
    void setPoi(const geometry3D::Point& poi);
    /// The up vector as given (stored camera states carry their own).
    void setUp(const geometry3D::Point& up) { m_parameters.up = up; }
    /// As setPoi; when the view looked nearly straight down or up, the eye moves along so that
    /// the view only shifts.
    void movePoi(const geometry3D::Point& poi);
    /// Sets both points together, checking their distance to each other rather than to the old
    /// values (a restored or interpolated position may put the eye where the old point of
    /// interest was); true when they changed.
    bool setEyeAndPoi(const geometry3D::Point& eye, const geometry3D::Point& poi);

    // Navigation; angles in radians, distances in world units. These change the points silently
    // for amounts of ordinary size (see the thresholds in the source); handlers work on a copy.
    /// The eye circles the point of interest about the vertical axis.
    void orbitHorizontal(double angle);
    /// The eye circles the point of interest in the vertical plane, stopping 1e-4 short of
    /// straight above or below; a positive angle raises the eye.
    void orbitVertical(double angle);
    /// The point of interest swings about the vertical axis through the eye.
    void turnHorizontal(double angle);
    /// The view tilts about the eye, stopping 0.01 short of straight up or down; a positive angle
    /// tilts it downwards.
    void turnVertical(double angle);
    /// Both points move along the horizontal view direction.
    void moveForward(double distance);
    /// Both points move horizontally at right angles to the view; positive is to the right.
    void strafe(double distance);
    /// Both points move along the screen's up direction.
    void moveVertical(double distance);
    /// Perspective: the eye moves towards the point of interest by factor times their distance.
    /// Orthographic: the ortho height is multiplied by the factor.
    void zoom(double factor);

    /// Appends the current state to the history (dropping entries after the current index and
    /// the oldest beyond 100); nothing while history is off.
    void recordHistory();

    /// The nine parameters compared exactly; the history takes no part.
    bool operator==(const xQGLCamera& other) const;
    bool operator!=(const xQGLCamera& other) const { return !(*this == other); }
    /// Copies the nine parameters; records and signals once when any differed.
    void assign(const xQGLCamera& other);

    /// {"far", "near", "angle", "orthoH", "pro", "eye", "poi", "up"}; the aspect ratio is not
    /// written. Excluded keys are left out of the point maps as well.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Applies the keys present through the setters (eye and point of interest as one pair when
    /// both are present; "up" only with all three coordinates) and signals once more at the end;
    /// true when any key was applied.
    bool read(const QVariantMap& map) override;
    /// The projection form of the script interface; points as lists of three doubles.
    QVariantMap writeProjection() const;
    /// Assigns the keys present directly (angle through setAngle), without the eye rules; a point
    /// list shorter than three counts as absent. Signals once when any key was applied.
    bool readProjection(const QVariantMap& map);

    /// GUID-shaped text identifying the camera position: derived from the projection kind, the
    /// eye and the up vector (one decimal each).
    QString fingerprint() const;

signals:
    void changed(xqtgl::xQGLCamera* camera);
    void currentCameraHistoryIndexChanged(int index);

private:
    void applyVerticalNudge();
    /// recordHistory and changed.
    void notifyChanged();
    /// Records and signals when the amount's magnitude exceeds the threshold.
    void notifyIfBeyond(double amount, double threshold);

    CameraParameters m_parameters;
    int m_historyIndex = -1;
    std::unique_ptr<std::vector<CameraParameters>> m_history;
};

} // namespace xqtgl
