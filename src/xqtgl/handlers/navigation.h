// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Point.h"

#include <QCursor>
#include <QPoint>

class QWheelEvent;

// Navigation steps the 3D view's interaction handlers share: the orbit cursor, the wheel zoom and
// the pivot a middle-button pan turns about.
namespace xqtgl {

class xQGLCamera;
class xQGLWidget;

/// The cursor of orbiting: a globe with its hot spot in the middle, made once.
QCursor orbitCursor();
/// The cursor of looking around (binoculars), made once.
QCursor lookAroundCursor();
/// The cursor of a zoom drag, made once.
QCursor zoomDragCursor();
/// The cursor of walking, hot spot top left, made once.
QCursor walkCursor();
/// The cursor of the zoom mode (a magnifying glass), made once.
QCursor zoomModeCursor();

/// The mouse position in the view's coordinates; handlers take it instead of the event's own.
QPoint cursorPosition(const xQGLWidget* view);

// Drags from the press camera, with g and h the offset since the press as fractions of the view's
// width and height.
/// Pans so that the scene follows the cursor. Orthographic, where the handler knows the case:
/// by the press camera's ortho height and aspect ratio; otherwise by the pan depth.
void panMove(xQGLCamera& camera, double g, double h, double panDepth, bool orthographicCase);
/// Turns the view about the eye: horizontally by g * -k, vertically by h * k.
void lookAroundDrag(xQGLCamera& camera, double g, double h, double k);
/// Circles the eye about the point of interest: a full turn across the width, half a turn
/// across the height.
void orbitDrag(xQGLCamera& camera, double g, double h);
/// The factor a vertical zoom drag gives: c = 1.25 * h. Orthographic views scale the ortho height
/// by 1 + c, at least by 0.05 so the height stays positive; perspective views move the eye by -c
/// of its distance towards the point of interest, less than the whole way.
double zoomDragFactor(double h, bool orthographic);
/// Applies zoomDragFactor to the camera.
void zoomDrag(xQGLCamera& camera, double h);

/// One tick of walking: the offset (dx, dy) of the cursor from the press works as a joystick,
/// forward by -int(|dy| * dy) / 3e6 * walkSpeed * f and turning by -int(|dx| * dx) / 3e6 * f,
/// with f = dt * 60.
void walkStep(xQGLCamera& camera, int dx, int dy, double dt, double walkSpeed);

/// Moves the eye a quarter of the way towards the point under the pixel on the focal plane, as a
/// forward wheel step does, but never pushes the point of interest out: nothing when eye and
/// point of interest are closer than 0.75.
void zoomTowardsPixel(xQGLWidget* view, const QPoint& pixel);

/// The direction of the ray from the eye through the pixel of a view of width by height.
geometry3D::Point pixelRayDirection(
    const xQGLCamera& camera, double x, double y, double width, double height);

/// The box about the target that a zoom rectangle from the press position to the corner frames,
/// for a perspective view of the given height in pixels and the distance from the eye to the
/// target.
geometry3D::BoundingBox zoomRectangleBox(const QPoint& press, const QPoint& corner,
    double viewHeight, double angleDegrees, double distance, const geometry3D::Point& target);

/// The wheel step of the handlers. Orthographic: the view's camera zooms out by 1.2 for a
/// backward turn, in by 1 / 1.2 otherwise. Perspective: one zoomTowardsCursor step.
void wheelZoom(QWheelEvent* event, xQGLWidget* view);
/// As above, for a wheel turn of the delta's sign with the cursor at the position.
void wheelZoom(xQGLWidget* view, int delta, const QPoint& position);

/// One wheel step in perspective, whatever the size of the turn: the eye moves a quarter of the
/// way towards (delta > 0) or away from (delta < 0) the point under the cursor on the plane
/// through the point of interest that faces the camera, and the point of interest shifts by a
/// quarter of the cursor's offset from it. An eye closer than 0.75 to the point of interest that
/// moves forward first pushes the point of interest ahead. Works on a copy assigned back to the
/// view's camera; a delta of 0 changes nothing.
void zoomTowardsCursor(xQGLWidget* view, int delta, const QPoint& position);

/// The point a pan starting at the pixel works at: the model point under the pixel; on a miss
/// the point where the camera's line of sight meets the plane z = 0 (tolerance 1e-4); failing
/// that the missed pixel's point.
geometry3D::Point panPivot(xQGLWidget* view, const xQGLCamera& camera, const QPoint& pixel);

// The middle button of the handlers whose left button does something else (select, clipping).
/// At the press: Shift alone shows the orbit cursor, Control alone the look-around cursor;
/// otherwise the pan cursor, and the pan depth of the press is taken.
void pressMiddleButton(xQGLWidget* view, Qt::KeyboardModifiers modifiers,
    const xQGLCamera& pressCamera, const QPoint& press, double& panDepth);
/// A drag, by the move's modifiers: Shift alone orbits and Control alone looks around (k = 10),
/// otherwise it pans; orbiting and panning switch fast paint on. A copy of the press camera is
/// moved by the offset (g, h) and assigned to the view's camera.
void dragMiddleButton(xQGLWidget* view, Qt::KeyboardModifiers modifiers,
    const xQGLCamera& pressCamera, double g, double h, double panDepth, bool orthographicCase);
/// While the middle button is held, pressing Shift shows the orbit cursor and Control the
/// look-around cursor; releasing either shows the pan cursor again.
void middleButtonKeyPressed(xQGLWidget* view, int key);
void middleButtonKeyReleased(xQGLWidget* view, int key);

} // namespace xqtgl
