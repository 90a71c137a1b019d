// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLAnimation.h"

#include "basic/identifiers.h"
#include "basic/interpolation.h"
#include "basic/strings.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLView.h"

#include <QDateTime>
#include <QVector>

#include <algorithm>

namespace xqtgl {

namespace {

std::unique_ptr<xQGLView> newViewpoint()
{
    return std::make_unique<xQGLView>(
        basic::newUuidString(), basic::userName(), QDateTime::currentDateTime());
}

} // namespace

xQGLKeyframe::xQGLKeyframe()
    : m_view(newViewpoint())
{ }

xQGLKeyframe::xQGLKeyframe(const xQGLKeyframe& other)
    : time(other.time)
    , m_view(newViewpoint())
{
    m_view->assign(*other.m_view);
}

xQGLKeyframe::~xQGLKeyframe() = default;

xQGLAnimation::xQGLAnimation() = default;

xQGLAnimation::xQGLAnimation(const xQGLAnimation& other)
    : QObject()
    , m_name(other.m_name)
    , m_nrFrames(other.m_nrFrames)
{
    m_keyframes.reserve(other.m_keyframes.size());
    for (const std::unique_ptr<xQGLKeyframe>& keyframe : other.m_keyframes)
        m_keyframes.push_back(std::make_unique<xQGLKeyframe>(*keyframe));
}

xQGLAnimation::~xQGLAnimation() = default;

void xQGLAnimation::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit changed(this);
}

void xQGLAnimation::setNrFrames(int frames)
{
    if (frames == m_nrFrames)
        return;
    m_nrFrames = frames;
    emit changed(this);
}

void xQGLAnimation::addKeyframe(std::unique_ptr<xQGLKeyframe> keyframe)
{
    if (!keyframe)
        return;
    m_keyframes.push_back(std::move(keyframe));
    std::stable_sort(m_keyframes.begin(), m_keyframes.end(),
        [](const std::unique_ptr<xQGLKeyframe>& a, const std::unique_ptr<xQGLKeyframe>& b) {
            return a->time < b->time;
        });
    emit changed(this);
}

xQGLKeyframe* xQGLAnimation::keyframe(int index) const
{
    if (index < 0 || index >= keyframeCount())
        return nullptr;
    return m_keyframes[std::size_t(index)].get();
}

const xQGLCamera& xQGLAnimation::cameraAt(double time) const
{
    static xQGLCamera camera;

    // Keyframes of equal time would give the curve no slope there: the first of them counts.
    QVector<double> times;
    QVector<double> coordinates[6];
    for (const std::unique_ptr<xQGLKeyframe>& keyframe : m_keyframes) {
        if (!times.isEmpty() && !(keyframe->time > times.last()))
            continue;
        times.append(keyframe->time);
        const xQGLCamera& keyCamera = keyframe->view().camera();
        const geometry3D::Point& eye = keyCamera.eye();
        const geometry3D::Point& poi = keyCamera.poi();
        const double values[6] = { eye.x, eye.y, eye.z, poi.x, poi.y, poi.z };
        for (int i = 0; i < 6; ++i)
            coordinates[i].append(values[i]);
    }
    double at[6];
    for (int i = 0; i < 6; ++i)
        at[i] = basic::numerics::interpolateCubic(time, times, coordinates[i]);
    // One pair: an interpolated eye may stand where the previous point of interest was.
    camera.setEyeAndPoi(
        geometry3D::Point(at[0], at[1], at[2]), geometry3D::Point(at[3], at[4], at[5]));
    return camera;
}

} // namespace xqtgl
