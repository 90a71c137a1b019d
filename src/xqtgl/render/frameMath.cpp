// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/frameMath.h"

#include <cmath>

namespace xqtgl {

namespace {

Vector3f subtract(const Vector3f& a, const Vector3f& b)
{
    return { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
}

Vector3f cross(const Vector3f& a, const Vector3f& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

float dot(const Vector3f& a, const Vector3f& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// Unit length, or the vector as it is when its length is 0.
Vector3f normalized(const Vector3f& v)
{
    const float length = std::sqrt(dot(v, v));
    if (length == 0.0f)
        return v;
    return { v[0] / length, v[1] / length, v[2] / length };
}

/// Element at row r, column c of a column-order matrix.
float at(const Matrix4f& m, int r, int c) { return m[4 * c + r]; }

} // namespace

Matrix4f lookAtMatrix(const Vector3f& eye, const Vector3f& target, const Vector3f& up)
{
    const Vector3f z = normalized(subtract(eye, target));
    const Vector3f x = normalized(cross(up, z));
    const Vector3f y = cross(z, x);
    Matrix4f m {};
    for (int c = 0; c < 3; ++c) {
        m[4 * c + 0] = x[c];
        m[4 * c + 1] = y[c];
        m[4 * c + 2] = z[c];
    }
    m[12] = -dot(x, eye);
    m[13] = -dot(y, eye);
    m[14] = -dot(z, eye);
    m[15] = 1.0f;
    return m;
}

Matrix4f multiplyMatrices(const Matrix4f& a, const Matrix4f& b)
{
    Matrix4f m {};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += at(b, r, k) * at(a, k, c);
            m[4 * c + r] = sum;
        }
    }
    return m;
}

Matrix4f invertMatrix(const Matrix4f& m)
{
    // Cofactors of the transposed matrix (the adjugate), in column order.
    Matrix4f inv;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14]
        + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15]
        - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13]
        + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14]
        - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15]
        - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14]
        + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13]
        - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13]
        + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14]
        + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14]
        - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13]
        + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13]
        - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10]
        - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10]
        + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9]
        - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9]
        + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    const float determinant = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (determinant == 0.0f)
        return m;
    for (float& value : inv)
        value /= determinant;
    return inv;
}

FrustumPlanes frustumPlanes(const Matrix4f& viewProjection)
{
    auto row = [&viewProjection](int r) {
        return Vector4f { at(viewProjection, r, 0), at(viewProjection, r, 1),
            at(viewProjection, r, 2), at(viewProjection, r, 3) };
    };
    const Vector4f r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto combine = [&r3](const Vector4f& r, float sign) {
        return Vector4f { r3[0] + sign * r[0], r3[1] + sign * r[1], r3[2] + sign * r[2],
            r3[3] + sign * r[3] };
    };
    FrustumPlanes result;
    result.planes = { combine(r0, 1), combine(r0, -1), combine(r1, -1), combine(r1, 1),
        combine(r2, 1), combine(r2, -1) };
    for (int p = 0; p < 6; ++p) {
        Vector4f& plane = result.planes[p];
        const float length
            = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length != 0.0f) {
            for (float& value : plane)
                value /= length;
        }
        result.absoluteNormals[p]
            = { std::fabs(plane[0]), std::fabs(plane[1]), std::fabs(plane[2]), 0.0f };
    }
    return result;
}

} // namespace xqtgl
