// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/sceneCulling.h"

#include <cmath>

namespace domainGeometry3D {

namespace {

/// m x (x, y, z, 1) for a column-major matrix.
xqtgl::Vector4f transformPoint(const xqtgl::Matrix4f& m, float x, float y, float z)
{
    xqtgl::Vector4f r;
    for (int row = 0; row < 4; ++row)
        r[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
    return r;
}

} // namespace

FrustumLanes broadcastFrustum(const xqtgl::FrustumPlanes& frustum)
{
    FrustumLanes lanes;
    for (int i = 0; i < 6; ++i) {
        const xqtgl::Vector4f& p = frustum.planes[i];
        const xqtgl::Vector4f& a = frustum.absoluteNormals[i];
        for (int k = 0; k < 4; ++k) {
            lanes.nx[i][k] = p[0];
            lanes.ny[i][k] = p[1];
            lanes.nz[i][k] = p[2];
            lanes.d[i][k] = p[3];
            lanes.ax[i][k] = a[0];
            lanes.ay[i][k] = a[1];
            lanes.az[i][k] = a[2];
        }
    }
    return lanes;
}

unsigned boxesOutsideFrustum(const FrustumLanes& f, const float cx[4], const float cy[4],
    const float cz[4], const float ex[4], const float ey[4], const float ez[4])
{
    // Lane-wise arithmetic without branches, which compilers turn into vector instructions.
    int outside[4] = { 0, 0, 0, 0 };
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 4; ++k) {
            const float distance = f.nx[i][k] * cx[k] + f.ny[i][k] * cy[k] + f.nz[i][k] * cz[k];
            const float reach = f.ax[i][k] * ex[k] + f.ay[i][k] * ey[k] + f.az[i][k] * ez[k];
            outside[k] |= (distance + reach < -f.d[i][k]) ? 1 : 0;
        }
    }
    return unsigned(outside[0]) | unsigned(outside[1]) << 1 | unsigned(outside[2]) << 2
        | unsigned(outside[3]) << 3;
}

bool boxOutsideFrustum(
    const xqtgl::FrustumPlanes& frustum, const xqtgl::Vector3f& c, const xqtgl::Vector3f& e)
{
    for (int i = 0; i < 6; ++i) {
        const xqtgl::Vector4f& n = frustum.planes[i];
        const xqtgl::Vector4f& a = frustum.absoluteNormals[i];
        const float distance = n[0] * c[0] + n[1] * c[1] + n[2] * c[2];
        const float reach = a[0] * e[0] + a[1] * e[1] + a[2] * e[2];
        if (distance + reach < -n[3])
            return true;
    }
    return false;
}

bool pointInsideFrustum(const xqtgl::FrustumPlanes& frustum, const float* point)
{
    for (const xqtgl::Vector4f& n : frustum.planes) {
        if (n[0] * point[0] + n[1] * point[1] + n[2] * point[2] + n[3] < 0.0f)
            return false;
    }
    return true;
}

float projectedSize(const xqtgl::Matrix4f& modelview, const xqtgl::Matrix4f& projection,
    const xqtgl::Vector3f& centre, float radius)
{
    const xqtgl::Vector4f p = transformPoint(modelview, centre[0], centre[1], centre[2]);
    const xqtgl::Vector4f q0 = transformPoint(projection, p[0], p[1], p[2]);
    const xqtgl::Vector4f q1 = transformPoint(projection, p[0] + radius, p[1], p[2]);
    return std::fabs(q1[0] / q1[3] - q0[0] / q0[3]);
}

} // namespace domainGeometry3D
