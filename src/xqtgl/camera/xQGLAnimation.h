// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace xqtgl {

class xQGLCamera;
class xQGLView;

/// One keyframe of a camera animation: a time and a viewpoint whose camera gives the eye and the
/// point of interest at that time.
class xQGLKeyframe
{
public:
    /// A new viewpoint (fresh identifier, the current user, now) at time 0.
    xQGLKeyframe();
    /// Such a new viewpoint with the other's viewpoint assigned to it, and the other's time.
    xQGLKeyframe(const xQGLKeyframe& other);
    xQGLKeyframe& operator=(const xQGLKeyframe&) = delete;
    ~xQGLKeyframe();

    double time = 0.0;
    xQGLView& view() { return *m_view; }
    const xQGLView& view() const { return *m_view; }

private:
    std::unique_ptr<xQGLView> m_view;
};

/// A named camera animation of the 3D view: keyframes kept in ascending time, from which the
/// camera at any time is interpolated, and the number of frames a recording takes. The 4D
/// simulation asks it for the camera at the simulation time; the project file stores it.
class xQGLAnimation : public QObject
{
    Q_OBJECT

public:
    xQGLAnimation();
    /// Name, frame count and a copy of every keyframe; no parent.
    xQGLAnimation(const xQGLAnimation& other);
    xQGLAnimation& operator=(const xQGLAnimation&) = delete;
    ~xQGLAnimation() override;

    const QString& name() const { return m_name; }
    /// Emits changed when the name differs.
    void setName(const QString& name);
    int nrFrames() const { return m_nrFrames; }
    /// Emits changed when the number differs.
    void setNrFrames(int frames);

    /// Takes the keyframe, keeps the list sorted by time (keyframes of equal time in the order
    /// they came) and emits changed; null is ignored.
    void addKeyframe(std::unique_ptr<xQGLKeyframe> keyframe);
    int keyframeCount() const { return static_cast<int>(m_keyframes.size()); }
    /// The keyframe at the position, null outside the list.
    xQGLKeyframe* keyframe(int index) const;

    /// The camera at the time: each coordinate of eye and point of interest interpolated by a
    /// cubic curve through the keyframes (the first keyframe's values before the first time, the
    /// last's after the last; of keyframes with equal times only the first counts), set as one
    /// pair on one camera shared by every animation. The camera's other parameters keep their
    /// defaults; callers copy what they need before the next call.
    const xQGLCamera& cameraAt(double time) const;

signals:
    void changed(xqtgl::xQGLAnimation* c);

private:
    QString m_name;
    std::vector<std::unique_ptr<xQGLKeyframe>> m_keyframes;
    int m_nrFrames = 30;
};

} // namespace xqtgl
