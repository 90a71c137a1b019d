// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/aMatrix.h"

#include <QMetaType>

namespace geometry3D {

/// Coordinate transformation of scale, translation and rotation about a centre: models and root
/// containers are moved into place with it, imported geometry corrected, planar polygons turned
/// into their plane before meshing. The rotation matrix is used in row-vector form: a point p
/// turns into centre + (p - centre) · rotation. A default-constructed transformation is all zero
/// (not the identity); call reset before filling it.
class STR
{
public:
    /// Bits of rotationFlags: the axes that the rotation turns about.
    enum RotationAxis {
        AboutX = 1,
        AboutY = 2,
        AboutZ = 4,
    };

    STR();

    /// The identity: scale (1, 1, 1), no translation, centre at the origin, identity rotation,
    /// scale-translate-rotate order.
    void reset();
    /// Without reverse: scale, translate, rotate about the centre. With reverse: the same three
    /// steps in the opposite order.
    void apply(Point& point) const;
    /// Undoes apply for a rotation matrix and non-zero scale factors.
    STR inverse() const;
    bool isIdentity(double tolerance) const;
    /// The axes the rotation turns about (RotationAxis bits, threshold 1e-6): 0 for no rotation,
    /// AboutZ for a turn about the vertical alone.
    int rotationFlags() const;
    double angleX() const;
    double angleY() const;
    double angleZ() const;
    /// The rotation as an axis and an angle in radians, the axis pointing to the side of the
    /// reference direction. False, with the outputs untouched, when the matrix is not a rotation.
    /// A rotation by (nearly) nothing gives angle 0 with the reference direction as the axis.
    bool axisAngle(const Point& reference, Point& axis, double& angle) const;

    Point scale;
    Point translation;
    Point centre;
    /// 3 x 3, row-vector form.
    vmp::aMatrix rotation;
    /// False: scale, translate, rotate. True: rotate, translate, scale.
    bool reverse = false;
};

} // namespace geometry3D

Q_DECLARE_METATYPE(geometry3D::STR)
