// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/STR.h"

#include "basic/strings.h"

#include <algorithm>
#include <cmath>

namespace geometry3D {

namespace {

constexpr double rotationThreshold = 1e-6;

} // namespace

STR::STR()
    : rotation(3)
{ }

void STR::reset()
{
    scale = Point(1, 1, 1);
    translation = Point();
    centre = Point();
    rotation = vmp::aMatrix(3);
    rotation.setIdentity();
    reverse = false;
}

void STR::apply(Point& point) const
{
    if (!reverse) {
        point.scale(scale);
        point.translate(translation);
        point.rotateAbout(centre, rotation);
    } else {
        point.rotateAbout(centre, rotation);
        point.translate(translation);
        point.scale(scale);
    }
}

STR STR::inverse() const
{
    STR result;
    result.scale = Point(1.0 / scale.x, 1.0 / scale.y, 1.0 / scale.z);
    result.translation = translation * -1.0;
    result.centre = centre;
    result.rotation = rotation.transpose();
    result.reverse = !reverse;
    return result;
}

bool STR::isIdentity(double tolerance) const
{
    return std::abs(1.0 - scale.x) <= tolerance && std::abs(1.0 - scale.y) <= tolerance
        && std::abs(1.0 - scale.z) <= tolerance
        && translation.squaredLength() < tolerance * tolerance && rotation.isIdentity(tolerance);
}

int STR::rotationFlags() const
{
    // Classified from the deviation from the identity, so that half turns (whose off-diagonal
    // elements are all zero) count as rotations. A turn about one axis changes the two elements
    // that couple the other two axes and the two diagonal elements of those axes.
    const vmp::aMatrix& m = rotation;
    const auto off = [](double value) { return std::abs(value) > rotationThreshold; };
    const auto offOne = [](double value) { return std::abs(value - 1.0) > rotationThreshold; };
    int flags = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int i = (axis + 1) % 3;
        const int j = (axis + 2) % 3;
        if (off(m(i, j)) || off(m(j, i)) || (offOne(m(i, i)) && offOne(m(j, j))))
            flags |= 1 << axis;
    }
    // A matrix that differs from the identity in any other way (a mirroring, for one) is not
    // left alone either.
    if (flags == 0 && !rotation.isIdentity(rotationThreshold))
        flags = AboutX | AboutY | AboutZ;
    return flags;
}

double STR::angleX() const { return basic::angleFromCosSin(rotation(2, 2), rotation(1, 2)); }

double STR::angleY() const { return -basic::angleFromCosSin(rotation(2, 2), rotation(0, 2)); }

double STR::angleZ() const
{
    if (rotationFlags() & (AboutX | AboutZ))
        return basic::angleFromCosSin(rotation(0, 0), rotation(0, 1));
    return basic::angleFromCosSin(rotation(1, 1), -rotation(1, 0));
}

bool STR::axisAngle(const Point& reference, Point& axis, double& angle) const
{
    if (std::abs(1.0 - rotation.determinant()) > rotationThreshold)
        return false;
    // The quaternion formulas below are those of the column-vector form; the matrix is kept in
    // row-vector form, so they read its transpose.
    const auto m = [this](int i, int j) { return rotation(j, i); };
    double w = 0.0;
    double q[3] = { 0.0, 0.0, 0.0 };
    const double trace = m(0, 0) + m(1, 1) + m(2, 2);
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0);
        w = s / 2.0;
        q[0] = (m(2, 1) - m(1, 2)) * 0.5 / s;
        q[1] = (m(0, 2) - m(2, 0)) * 0.5 / s;
        q[2] = (m(1, 0) - m(0, 1)) * 0.5 / s;
    } else {
        int i = 0;
        if (m(1, 1) > m(0, 0))
            i = 1;
        if (m(2, 2) > m(i, i))
            i = 2;
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const double s = std::sqrt(m(i, i) - (m(k, k) + m(j, j)) + 1.0);
        q[i] = s / 2.0;
        w = (m(k, j) - m(j, k)) * 0.5 / s;
        q[j] = (m(j, i) + m(i, j)) * 0.5 / s;
        q[k] = (m(k, i) + m(i, k)) * 0.5 / s;
    }
    angle = 2.0 * std::acos(std::max(-1.0, std::min(1.0, w)));
    if (std::abs(angle) < rotationThreshold) {
        angle = 0.0;
        axis = reference;
        return true;
    }
    axis = Point(q[0], q[1], q[2]) / std::sin(angle / 2.0);
    if (axis.dot(reference) < 0.0) {
        axis = axis * -1.0;
        angle = 2.0 * M_PI - angle;
    }
    return true;
}

} // namespace geometry3D
