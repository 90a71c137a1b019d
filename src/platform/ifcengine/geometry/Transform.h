// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace ifcengine {

/// A point or vector of the plane, in double precision.
struct Vec2
{
    double x = 0;
    double y = 0;

    Vec2() = default;
    Vec2(double x_, double y_)
        : x(x_)
        , y(y_)
    { }

    Vec2 operator+(const Vec2& o) const { return { x + o.x, y + o.y }; }
    Vec2 operator-(const Vec2& o) const { return { x - o.x, y - o.y }; }
    Vec2 operator*(double s) const { return { x * s, y * s }; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    double dot(const Vec2& o) const { return x * o.x + y * o.y; }
    double cross(const Vec2& o) const { return x * o.y - y * o.x; }
    double length() const { return std::sqrt(x * x + y * y); }
};

/// A point or vector of space, in double precision.
struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;

    Vec3() = default;
    Vec3(double x_, double y_, double z_)
        : x(x_)
        , y(y_)
        , z(z_)
    { }

    Vec3 operator+(const Vec3& o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator-(const Vec3& o) const { return { x - o.x, y - o.y, z - o.z }; }
    Vec3 operator*(double s) const { return { x * s, y * s, z * s }; }
    Vec3 operator-() const { return { -x, -y, -z }; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3& o) const
    {
        return { y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x };
    }
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    /// The unit vector, or the zero vector when this one is (nearly) zero.
    Vec3 normalized() const
    {
        const double l = length();
        return l > 1e-300 ? Vec3(x / l, y / l, z / l) : Vec3();
    }
};

/// An affine map of space: p -> A p + t, A a 3x3 matrix whose columns are the images of the
/// axes. Placements, mapping operators and non-uniform scales are all such maps.
class Transform
{
public:
    /// The identity.
    Transform() = default;

    /// The map whose columns are the images of the x, y and z axes and whose origin is o.
    static Transform fromAxes(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& o)
    {
        Transform t;
        t.m[0] = x.x;
        t.m[1] = y.x;
        t.m[2] = z.x;
        t.m[3] = o.x;
        t.m[4] = x.y;
        t.m[5] = y.y;
        t.m[6] = z.y;
        t.m[7] = o.y;
        t.m[8] = x.z;
        t.m[9] = y.z;
        t.m[10] = z.z;
        t.m[11] = o.z;
        return t;
    }

    static Transform translation(const Vec3& o)
    {
        return fromAxes({ 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, o);
    }

    Vec3 apply(const Vec3& p) const
    {
        return { m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
            m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11] };
    }
    /// The linear part only, for directions.
    Vec3 applyLinear(const Vec3& v) const
    {
        return { m[0] * v.x + m[1] * v.y + m[2] * v.z, m[4] * v.x + m[5] * v.y + m[6] * v.z,
            m[8] * v.x + m[9] * v.y + m[10] * v.z };
    }

    /// This map after other: (this * other)(p) = this(other(p)).
    Transform operator*(const Transform& o) const
    {
        Transform r;
        for (int row = 0; row < 3; ++row) {
            const double* a = m + row * 4;
            for (int col = 0; col < 4; ++col) {
                double v = a[0] * o.m[col] + a[1] * o.m[4 + col] + a[2] * o.m[8 + col];
                if (col == 3)
                    v += a[3];
                r.m[row * 4 + col] = v;
            }
        }
        return r;
    }

    double determinant() const
    {
        return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8])
            + m[2] * (m[4] * m[9] - m[5] * m[8]);
    }

    /// The inverse map; false (and the identity) when the matrix is singular.
    bool inverse(Transform* out) const
    {
        const double det = determinant();
        if (!std::isfinite(det) || std::fabs(det) < 1e-300) {
            *out = Transform();
            return false;
        }
        const double d = 1.0 / det;
        Transform r;
        r.m[0] = (m[5] * m[10] - m[6] * m[9]) * d;
        r.m[1] = (m[2] * m[9] - m[1] * m[10]) * d;
        r.m[2] = (m[1] * m[6] - m[2] * m[5]) * d;
        r.m[4] = (m[6] * m[8] - m[4] * m[10]) * d;
        r.m[5] = (m[0] * m[10] - m[2] * m[8]) * d;
        r.m[6] = (m[2] * m[4] - m[0] * m[6]) * d;
        r.m[8] = (m[4] * m[9] - m[5] * m[8]) * d;
        r.m[9] = (m[1] * m[8] - m[0] * m[9]) * d;
        r.m[10] = (m[0] * m[5] - m[1] * m[4]) * d;
        const Vec3 t = r.applyLinear({ m[3], m[7], m[11] });
        r.m[3] = -t.x;
        r.m[7] = -t.y;
        r.m[11] = -t.z;
        *out = r;
        return true;
    }

    Vec3 axisX() const { return { m[0], m[4], m[8] }; }
    Vec3 axisY() const { return { m[1], m[5], m[9] }; }
    Vec3 axisZ() const { return { m[2], m[6], m[10] }; }
    Vec3 origin() const { return { m[3], m[7], m[11] }; }

    bool isIdentity() const
    {
        static const double id[12] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 };
        for (int i = 0; i < 12; ++i) {
            if (m[i] != id[i])
                return false;
        }
        return true;
    }

    bool isFinite() const
    {
        for (double v : m) {
            if (!std::isfinite(v))
                return false;
        }
        return true;
    }

    /// Row-major 3x4: rows are x', y', z'; the last column is the translation.
    double m[12] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 };
};

constexpr double kPi = 3.14159265358979323846;

} // namespace ifcengine
