// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "xqtgl/render/renderTypes.h"

#include <QPoint>

// Conversions between the model, a camera's view volume and the pixels of a view: the matrices
// of a camera and the projection of points to pixels and back. Pixels count from the top left of
// the view; window depths run from 0 at the near plane to 1 at the far plane.
namespace xqtgl {

class xQGLCamera;

/// Tolerance of the near-plane and clipping-plane side tests.
constexpr double viewSideTolerance = 1e-5;

Vector3f toVector3f(const geometry3D::Point& point);
geometry3D::Point toPoint(const Vector3f& vector);

/// The view matrix looking from the camera's eye at its point of interest, z up as given.
Matrix4f cameraViewMatrix(const xQGLCamera& camera);
/// Perspective from the opening angle, aspect ratio, near and far distance; orthographic
/// (projection 1) over the box from -h * aspect to h * aspect across, -h to h up (h the ortho
/// height) and depth 0 to far.
Matrix4f cameraProjectionMatrix(const xQGLCamera& camera);

/// The pixel of a model point: (width (x + 1) / 2, height (1 - (y + 1) / 2)) of its normalised
/// device coordinates, truncated. Coordinates beyond the int range (a point in the eye's plane)
/// are clamped, a NaN gives 0.
QPoint projectToPixel(
    const Matrix4f& viewProjection, int width, int height, const geometry3D::Point& point);
/// The model point at a pixel and window depth.
geometry3D::Point unprojectPixel(
    const Matrix4f& inverseViewProjection, int width, int height, double x, double y, double depth);
/// False when the point lies behind the near plane: the plane through the eye facing the point of
/// interest, moved forward by the near distance.
bool isInFrontOfNearPlane(const xQGLCamera& camera, const geometry3D::Point& point);

/// The matrix, applied after the projection, that maps the window rectangle (pixels from the top
/// left) onto the whole view volume.
Matrix4f pickMatrix(double x, double y, double width, double height, int viewWidth, int viewHeight);

} // namespace xqtgl
