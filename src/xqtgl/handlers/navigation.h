// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

/// The wheel step of the handlers. Orthographic: the view's camera zooms out by 1.2 for a
/// backward turn, in by 1 / 1.2 otherwise. Perspective: one zoomTowardsCursor step.
void wheelZoom(QWheelEvent* event, xQGLWidget* view);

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

} // namespace xqtgl
