// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/navigation.h"

#include "basic/strings.h"
#include "geometry/geometry3D/Plane.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QPixmap>
#include <QWheelEvent>

#include <cmath>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initNavigationResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(navigation);
        return true;
    }();
    Q_UNUSED(done)
}

namespace xqtgl {

namespace {

using geometry3D::Point;

constexpr double orthographicWheelFactor = 1.2;
/// Closer than this, a forward wheel step first pushes the point of interest ahead.
constexpr double pushOutDistance = 0.75;
constexpr double wheelStepFraction = 0.25;
constexpr double groundPlaneTolerance = 1e-4;

} // namespace

QCursor orbitCursor()
{
    static const QCursor cursor = [] {
        initNavigationResources();
        return QCursor(
            QPixmap(QStringLiteral(":/navigation/Resources/navigation/earth2_32x32.png")), 15, 15);
    }();
    return cursor;
}

void wheelZoom(QWheelEvent* event, xQGLWidget* view)
{
    if (!event || !view)
        return;
    const int delta = event->angleDelta().y();
    xQGLCamera* camera = view->camera();
    if (camera->projection() == 1) {
        camera->zoom(delta < 0 ? orthographicWheelFactor : 1.0 / orthographicWheelFactor);
        return;
    }
    zoomTowardsCursor(view, delta, event->position().toPoint());
}

void zoomTowardsCursor(xQGLWidget* view, int delta, const QPoint& position)
{
    if (!view || delta == 0 || view->width() <= 0 || view->height() <= 0)
        return;
    const double s = delta > 0 ? 1.0 : -1.0;
    xQGLCamera copy(*view->camera());
    Point v = copy.poi() - copy.eye();
    if (v.length() < pushOutDistance && s > 0) {
        v = v * 2.0;
        copy.setPoi(copy.poi() + v);
    }
    Point right = v.cross(copy.up());
    Point up = right.cross(v);
    if (right.normalize() == 0.0 || up.normalize() == 0.0)
        return;
    const double w = view->width();
    const double h = view->height();
    const double t = std::tan(basic::degToRad(copy.angle()) / 2.0);
    const double d = v.length();
    const Point offset = up * (t * d * (h - 2.0 * position.y()) / h)
        + right * (copy.aspectRatio() * t * d * (2.0 * position.x() - w) / w);
    const Point poi = copy.poi();
    const Point eye = copy.eye();
    copy.setPoi(poi + offset * (wheelStepFraction * s));
    copy.setEye(eye + (poi + offset - eye) * (wheelStepFraction * s));
    view->camera()->assign(copy);
}

geometry3D::Point panPivot(xQGLWidget* view, const xQGLCamera& camera, const QPoint& pixel)
{
    bool hit = false;
    const Point picked = view->pointAtPixel(pixel.x(), pixel.y(), &hit);
    if (hit)
        return picked;
    Point ground;
    if (geometry3D::intersectLinePlane(Point(0.0, 0.0, 0.0), Point(0.0, 0.0, 1.0), camera.eye(),
            camera.poi(), ground, groundPlaneTolerance))
        return ground;
    return picked;
}

} // namespace xqtgl
