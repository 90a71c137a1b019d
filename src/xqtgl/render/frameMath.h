// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

// Maths of a render frame on 4 x 4 float matrices in OpenGL column order.
namespace xqtgl {

/// The six planes of a view volume (a, b, c, d with a unit normal; a point is inside when
/// a x + b y + c z + d >= 0) in the order left, right, top, bottom, near, far, and the
/// absolute values of their normals (the fourth component 0) for box tests.
struct FrustumPlanes
{
    std::array<Vector4f, 6> planes {};
    std::array<Vector4f, 6> absoluteNormals {};
};

/// The view matrix of a camera at eye looking at target with the up direction; degenerate
/// directions are left unnormalised rather than divided by zero.
Matrix4f lookAtMatrix(const Vector3f& eye, const Vector3f& target, const Vector3f& up);
/// The matrix that applies a first, then b (b * a for column vectors).
Matrix4f multiplyMatrices(const Matrix4f& a, const Matrix4f& b);
/// The inverse by cofactors; a matrix whose determinant is exactly 0 comes back unchanged.
Matrix4f invertMatrix(const Matrix4f& m);
/// The planes of the volume a view-projection matrix maps to the unit cube.
FrustumPlanes frustumPlanes(const Matrix4f& viewProjection);

} // namespace xqtgl
