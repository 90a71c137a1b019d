// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/navigation.h"

#include "basic/strings.h"
#include "geometry/geometry3D/Plane.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QCursor>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
/// Looking around with the middle button turns by this factor.
constexpr double middleButtonLookAroundFactor = 10.0;
/// A drag over the whole view height zooms by this much of the distance.
constexpr double zoomDragScale = 1.25;
/// Bounds of a zoom drag's factor: an ortho height keeps at least this share, and an eye never
/// reaches the point of interest.
constexpr double smallestOrthoZoomFactor = 0.05;
constexpr double largestPerspectiveZoomFactor = 0.95;
constexpr double walkDivisor = 3000000.0;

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

QCursor lookAroundCursor()
{
    static const QCursor cursor = [] {
        initNavigationResources();
        return QCursor(
            QPixmap(QStringLiteral(":/navigation/Resources/navigation/binocular_32x32.png")), 15,
            15);
    }();
    return cursor;
}

QCursor zoomDragCursor()
{
    static const QCursor cursor = [] {
        initNavigationResources();
        return QCursor(
            QPixmap(QStringLiteral(":/view/Resources/view/zoomInOut_32x32.png")), 10, 10);
    }();
    return cursor;
}

QCursor walkCursor()
{
    static const QCursor cursor = [] {
        initNavigationResources();
        return QCursor(
            QPixmap(QStringLiteral(":/navigation/Resources/navigation/walk_32x32.png")), 0, 0);
    }();
    return cursor;
}

QCursor zoomModeCursor()
{
    static const QCursor cursor = [] {
        initNavigationResources();
        return QCursor(
            QPixmap(QStringLiteral(":/navigation/Resources/navigation/magnifying_glass_32x32.png")),
            10, 10);
    }();
    return cursor;
}

QPoint cursorPosition(const xQGLWidget* view) { return view->mapFromGlobal(QCursor::pos()); }

void wheelZoom(QWheelEvent* event, xQGLWidget* view)
{
    if (!event || !view)
        return;
    wheelZoom(view, event->angleDelta().y(), event->position().toPoint());
}

void wheelZoom(xQGLWidget* view, int delta, const QPoint& position)
{
    if (!view)
        return;
    xQGLCamera* camera = view->camera();
    if (camera->projection() == 1) {
        // A turn of 0 is no turn forwards either.
        if (delta != 0)
            camera->zoom(delta < 0 ? orthographicWheelFactor : 1.0 / orthographicWheelFactor);
        return;
    }
    zoomTowardsCursor(view, delta, position);
}

void panMove(xQGLCamera& camera, double g, double h, double panDepth, bool orthographicCase)
{
    if (orthographicCase && camera.projection() == 1) {
        const double height = camera.orthoHeight();
        camera.strafe(camera.aspectRatio() * height * -2.0 * g);
        camera.moveVertical(height * 2.0 * h);
        return;
    }
    camera.strafe(-g * panDepth);
    camera.moveVertical(h * panDepth);
}

void lookAroundDrag(xQGLCamera& camera, double g, double h, double k)
{
    camera.turnHorizontal(g * -k);
    camera.turnVertical(h * k);
}

void orbitDrag(xQGLCamera& camera, double g, double h)
{
    camera.orbitHorizontal(g * -2.0 * M_PI);
    camera.orbitVertical(h * M_PI);
}

double zoomDragFactor(double h, bool orthographic)
{
    const double c = zoomDragScale * h;
    if (orthographic)
        return std::max(1.0 + c, smallestOrthoZoomFactor);
    return std::min(-c, largestPerspectiveZoomFactor);
}

void zoomDrag(xQGLCamera& camera, double h)
{
    camera.zoom(zoomDragFactor(h, camera.projection() == 1));
}

void walkStep(xQGLCamera& camera, int dx, int dy, double dt, double walkSpeed)
{
    const double f = dt * 60.0;
    // The offsets are squared as integers, keeping their signs.
    const double forward = -double(int(std::abs(dy) * dy)) / walkDivisor;
    const double turn = -double(int(std::abs(dx) * dx)) / walkDivisor;
    camera.moveForward(forward * (walkSpeed * f));
    camera.turnHorizontal(turn * f);
}

void zoomTowardsPixel(xQGLWidget* view, const QPoint& pixel)
{
    if (!view)
        return;
    const Point v = view->camera()->poi() - view->camera()->eye();
    if (v.length() < pushOutDistance)
        return;
    zoomTowardsCursor(view, 1, pixel);
}

geometry3D::Point pixelRayDirection(
    const xQGLCamera& camera, double x, double y, double width, double height)
{
    Point n = camera.poi() - camera.eye();
    n.normalize();
    Point right = n.cross(camera.up());
    right.normalize();
    Point up = right.cross(n);
    up.normalize();
    const double s = std::sin(basic::degToRad(camera.angle()) / 2.0);
    Point direction
        = n + up * (s * (height - 2.0 * y) / height) + right * (s * (2.0 * x - width) / width);
    direction.normalize();
    return direction;
}

geometry3D::BoundingBox zoomRectangleBox(const QPoint& press, const QPoint& corner,
    double viewHeight, double angleDegrees, double distance, const geometry3D::Point& target)
{
    const double dy = corner.y() - press.y();
    const double focal = (viewHeight / 2.0) / std::tan(basic::degToRad(angleDegrees) / 2.0);
    const double a1 = std::atan((viewHeight / 2.0 - (press.y() - dy)) / focal);
    const double a2 = std::atan((viewHeight / 2.0 - (press.y() + dy)) / focal);
    const double half = (a1 - a2) / 2.0;
    const double e = std::tan(half) * distance;
    const double ex = std::abs(e * std::sin(half));
    const double eyz = std::abs(e * std::cos(half));
    return geometry3D::BoundingBox(target.x - ex, target.x + ex, target.y - eyz, target.y + eyz,
        target.z - eyz, target.z + eyz);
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

void pressMiddleButton(xQGLWidget* view, Qt::KeyboardModifiers modifiers,
    const xQGLCamera& pressCamera, const QPoint& press, double& panDepth)
{
    if (modifiers == Qt::ShiftModifier) {
        view->setCursor(orbitCursor());
    } else if (modifiers == Qt::ControlModifier) {
        view->setCursor(lookAroundCursor());
    } else {
        view->setCursor(Qt::SizeAllCursor);
        panDepth = panPivot(view, pressCamera, press).distance(pressCamera.eye());
    }
}

void dragMiddleButton(xQGLWidget* view, Qt::KeyboardModifiers modifiers,
    const xQGLCamera& pressCamera, double g, double h, double panDepth, bool orthographicCase)
{
    xQGLCamera camera(pressCamera);
    if (modifiers == Qt::ShiftModifier) {
        view->setFastPaint(true);
        orbitDrag(camera, g, h);
    } else if (modifiers == Qt::ControlModifier) {
        lookAroundDrag(camera, g, h, middleButtonLookAroundFactor);
    } else {
        view->setFastPaint(true);
        panMove(camera, g, h, panDepth, orthographicCase);
    }
    view->camera()->assign(camera);
}

void middleButtonKeyPressed(xQGLWidget* view, int key)
{
    if (key == Qt::Key_Shift)
        view->setCursor(orbitCursor());
    else if (key == Qt::Key_Control)
        view->setCursor(lookAroundCursor());
}

void middleButtonKeyReleased(xQGLWidget* view, int key)
{
    if (key == Qt::Key_Shift || key == Qt::Key_Control)
        view->setCursor(Qt::SizeAllCursor);
}

} // namespace xqtgl
