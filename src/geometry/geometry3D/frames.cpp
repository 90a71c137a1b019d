// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/frames.h"

#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/Vector.h"

#include <cmath>

namespace geometry3D {

bool planeFrame(
    vmp::aMatrix& matrix, const Point& p0, const Point& p1, const Point& p2, double minimum)
{
    Point u = p1 - p0;
    const Point w = p2 - p0;
    Point n = u.cross(w);
    if (minimum > n.length())
        return false;
    Point v = n.cross(u);
    u.normalize();
    v.normalize();
    n.normalize();
    if (matrix.rows() != 3 || matrix.columns() != 3)
        matrix = vmp::aMatrix(3);
    matrix.setRow(0, vmp::Vector(u));
    matrix.setRow(1, vmp::Vector(v));
    matrix.setRow(2, vmp::Vector(n));
    return true;
}

vmp::aMatrix rotationMatrix(const vmp::Vector& axis, double angle)
{
    const double x = axis[0];
    const double y = axis[1];
    const double z = axis[2];
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double k = 1.0 - c;
    const double values[9] = {
        x * x * k + c, x * y * k - z * s, x * z * k + y * s, //
        x * y * k + z * s, y * y * k + c, y * z * k - x * s, //
        x * z * k - y * s, y * z * k + x * s, z * z * k + c, //
    };
    return vmp::aMatrix(3, 3, values);
}

vmp::aMatrix basisFromNormal(const vmp::Vector& w)
{
    vmp::Vector u(3);
    int zeroIndex = -1;
    for (int i = 0; i < 3 && zeroIndex < 0; ++i) {
        if (std::abs(w[i]) < 1e-6)
            zeroIndex = i;
    }
    if (zeroIndex >= 0) {
        // Any axis perpendicular to a zero component of w is perpendicular to w.
        u[zeroIndex] = 1.0;
    } else {
        int a = 0;
        for (int j = 1; j < 3; ++j) {
            if (std::abs(w[j]) > std::abs(w[j - 1]))
                a = j;
        }
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        u[b] = w[a];
        u[c] = w[a];
        u[a] = -(w[b] + w[c]);
        u.normalize();
    }
    vmp::Vector v = vmp::cross(w, u);
    v.normalize();
    vmp::aMatrix m(3);
    m.setColumn(0, u);
    m.setColumn(1, v);
    m.setColumn(2, w);
    return m;
}

} // namespace geometry3D
