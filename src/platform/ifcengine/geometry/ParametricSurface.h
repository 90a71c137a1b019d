// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"

#include <vector>

namespace ifcengine {

/// A curved surface with its parameters, so that faces bounded on it can be triangulated in
/// the (u, v) plane and mapped back: cylinders, spheres, tori, surfaces of linear extrusion
/// and of revolution (of polylines), and B-spline surfaces (rational or not). u may be periodic.
class ParametricSurface
{
public:
    static ParametricSurface cylinder(const Transform& frame, double radius, int segments);
    static ParametricSurface sphere(const Transform& frame, double radius, int segments);
    static ParametricSurface torus(
        const Transform& frame, double major, double minor, int segments);
    /// The polyline (in frame coordinates, z = 0) moved along direction.
    static ParametricSurface extrusion(
        const Transform& frame, const std::vector<Vec3>& curve, const Vec3& direction);
    /// The polyline (in world coordinates) turned about the axis.
    static ParametricSurface revolution(
        const std::vector<Vec3>& curve, const Vec3& origin, const Vec3& axis, int segments);
    /// Control points row by row (u major), weights empty for a non-rational surface; false
    /// when the knots do not fit.
    static bool bspline(int uDegree, int vDegree, std::vector<std::vector<Vec3>> control,
        std::vector<std::vector<double>> weights, std::vector<double> uKnots,
        std::vector<double> vKnots, ParametricSurface* out);

    Vec3 point(double u, double v) const;
    /// The parameters of a point on (or near) the surface; near, when given, is the parameter
    /// pair of a neighbouring point (used to pick a branch and to start iterations).
    Vec2 parameters(const Vec3& p, const Vec2* near) const;
    double period() const { return m_period; }

    /// Appends the face bounded by the loops (outer first, points on the surface) as triangles
    /// whose normals follow the surface's own normal, reversed when sameSense is false. False
    /// when the boundary cannot be laid out in the parameter plane.
    bool triangulateFace(
        const std::vector<std::vector<Vec3>>& loops, bool sameSense, Mesh* mesh) const;

private:
    enum class Kind { Cylinder, Sphere, Torus, Extrusion, Revolution, BSpline };

    ParametricSurface() = default;
    Vec3 polylinePoint(double s) const;
    double polylineParameter(const Vec3& p) const;
    Vec3 bsplinePoint(double u, double v) const;

    Kind m_kind = Kind::Cylinder;
    Transform m_frame, m_inverse;
    double m_r = 1, m_r2 = 0;
    double m_period = 0; // of u; 0 when u is not periodic
    double m_stepU = 1e300, m_stepV = 1e300;
    bool m_reversed = false; // the surface's normal is -(du x dv)
    std::vector<Vec3> m_curve;
    std::vector<double> m_lengths;
    Vec3 m_origin, m_axis, m_direction, m_reference;
    int m_uDegree = 0, m_vDegree = 0;
    std::vector<std::vector<Vec3>> m_control;
    std::vector<std::vector<double>> m_weights;
    std::vector<double> m_uKnots, m_vKnots;
};

} // namespace ifcengine
