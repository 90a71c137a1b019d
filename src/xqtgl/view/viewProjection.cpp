// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/viewProjection.h"

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/render/frameMath.h"

#include <cmath>
#include <limits>

namespace xqtgl {

namespace {

/// m * (x, y, z, w) for a column-order matrix.
std::array<double, 4> transform(const Matrix4f& m, double x, double y, double z, double w)
{
    std::array<double, 4> result;
    for (int row = 0; row < 4; ++row)
        result[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
    return result;
}

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace

Vector3f toVector3f(const geometry3D::Point& point)
{
    return { static_cast<float>(point.x), static_cast<float>(point.y),
        static_cast<float>(point.z) };
}

geometry3D::Point toPoint(const Vector3f& vector)
{
    return geometry3D::Point(vector[0], vector[1], vector[2]);
}

Matrix4f cameraViewMatrix(const xQGLCamera& camera)
{
    return lookAtMatrix(
        toVector3f(camera.eye()), toVector3f(camera.poi()), toVector3f(camera.up()));
}

Matrix4f cameraProjectionMatrix(const xQGLCamera& camera)
{
    Matrix4f a {};
    const double near = camera.near();
    const double far = camera.far();
    const double aspect = camera.aspectRatio();
    if (camera.projection() == 1) {
        const double h = camera.orthoHeight();
        const double w = h * aspect;
        a[0] = static_cast<float>(1.0 / w);
        a[5] = static_cast<float>(1.0 / h);
        a[10] = static_cast<float>(-2.0 / far);
        a[14] = -1.0f;
        a[15] = 1.0f;
    } else {
        const double f = std::tan(camera.angle() / 180.0 * M_PI * 0.5);
        a[0] = static_cast<float>(1.0 / f / aspect);
        a[5] = static_cast<float>(1.0 / f);
        a[10] = static_cast<float>(-(far + near) / (far - near));
        a[11] = -1.0f;
        a[14] = static_cast<float>(-2.0 * far * near / (far - near));
    }
    return a;
}

QPoint projectToPixel(
    const Matrix4f& viewProjection, int width, int height, const geometry3D::Point& point)
{
    const Vector3f p = toVector3f(point);
    const std::array<double, 4> clip = transform(viewProjection, p[0], p[1], p[2], 1.0);
    const double x = clip[0] / clip[3];
    const double y = clip[1] / clip[3];
    return QPoint(toPixel(width * (x + 1.0) * 0.5), toPixel(height * (1.0 - (y + 1.0) * 0.5)));
}

geometry3D::Point unprojectPixel(
    const Matrix4f& inverseViewProjection, int width, int height, double x, double y, double depth)
{
    const std::array<double, 4> p = transform(inverseViewProjection, 2.0 * x / width - 1.0,
        (1.0 - y / height) * 2.0 - 1.0, 2.0 * depth - 1.0, 1.0);
    return geometry3D::Point(p[0] / p[3], p[1] / p[3], p[2] / p[3]);
}

bool isInFrontOfNearPlane(const xQGLCamera& camera, const geometry3D::Point& point)
{
    const geometry3D::Point normal = camera.viewDirection().normalized();
    const double distance = (point - camera.eye()).dot(normal) - camera.near();
    return distance >= -viewSideTolerance;
}

Matrix4f pickMatrix(double x, double y, double width, double height, int viewWidth, int viewHeight)
{
    const double cx = x + width / 2.0;
    const double cy = viewHeight - y - height / 2.0;
    Matrix4f m {};
    m[0] = static_cast<float>(viewWidth / width);
    m[5] = static_cast<float>(viewHeight / height);
    m[10] = 1.0f;
    m[12] = static_cast<float>((viewWidth - 2.0 * cx) / width);
    m[13] = static_cast<float>((viewHeight - 2.0 * cy) / height);
    m[15] = 1.0f;
    return m;
}

} // namespace xqtgl
