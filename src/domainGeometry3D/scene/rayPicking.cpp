// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/rayPicking.h"

#include <algorithm>
#include <cmath>

namespace domainGeometry3D {

namespace {

using xqtgl::Vector3f;

Vector3f sub(const float* a, const float* b) { return { a[0] - b[0], a[1] - b[1], a[2] - b[2] }; }
float dot(const Vector3f& a, const Vector3f& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector3f cross(const Vector3f& a, const Vector3f& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

} // namespace

bool isClippedAway(const Vector3f& point, const xqtgl::Vector4f* planes, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const xqtgl::Vector4f& p = planes[i];
        if (p[0] * point[0] + p[1] * point[1] + p[2] * point[2] + p[3] < 0.0f)
            return true;
    }
    return false;
}

bool rayMeetsBox(
    const Vector3f& origin, const Vector3f& inverseDirection, const Vector3f& c, const Vector3f& e)
{
    float tNear = -INFINITY;
    float tFar = INFINITY;
    for (int a = 0; a < 3; ++a) {
        const float t1 = (c[a] - e[a] - origin[a]) * inverseDirection[a];
        const float t2 = (c[a] + e[a] - origin[a]) * inverseDirection[a];
        // fmin and fmax pass over the NaN of 0 * infinity (origin on a face of a slab the ray
        // runs along), so such an axis does not decide.
        tNear = std::fmax(tNear, std::fmin(t1, t2));
        tFar = std::fmin(tFar, std::fmax(t1, t2));
    }
    return tFar > 0.0f && tFar >= tNear;
}

bool rayHitsTriangle(const Vector3f& origin, const Vector3f& direction, const float* v0,
    const float* v1, const float* v2, float& t)
{
    const Vector3f e1 = sub(v1, v0);
    const Vector3f e2 = sub(v2, v0);
    const Vector3f p = cross(direction, e2);
    const float det = dot(e1, p);
    if (std::fabs(det) <= 1e-6f)
        return false;
    const Vector3f s = sub(origin.data(), v0);
    const float u = dot(s, p) / det;
    if (!(u >= 0.0f && u <= 1.0f))
        return false;
    const Vector3f q = cross(s, e1);
    const float v = dot(direction, q) / det;
    if (!(v >= 0.0f && u + v <= 1.0f))
        return false;
    t = dot(e2, q) / det;
    return t >= 0.0f;
}

void nearestOnSegment(const Vector3f& origin, const Vector3f& direction, const float* a,
    const float* b, Vector3f& onSegment, float& distanceSquared)
{
    const Vector3f e = sub(b, a);
    const Vector3f w = sub(origin.data(), a);
    const float A = dot(direction, direction);
    const float B = dot(e, e);
    const float C = dot(direction, e);
    const float D = dot(w, e);
    const float H = dot(w, direction);
    const float N = A * B - C * C;
    float s = 0.0f;
    if (N != 0.0f)
        s = std::max(0.0f, (C * D - H * B) / N);
    // A segment of length 0 is its end point.
    float t = B > 0.0f ? (s * C + D) / B : 0.0f;
    if (B <= 0.0f || t < 0.0f) {
        t = 0.0f;
        s = std::max(0.0f, -H / A);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::max(0.0f, (C - H) / A);
    }
    float d2 = 0.0f;
    for (int k = 0; k < 3; ++k) {
        onSegment[k] = a[k] + t * e[k];
        const float r = origin[k] + s * direction[k];
        d2 += (onSegment[k] - r) * (onSegment[k] - r);
    }
    distanceSquared = d2;
}

} // namespace domainGeometry3D
