// SPDX-License-Identifier: GPL-3.0-or-later
// Object placements (local, grid and linear), axis placements and Cartesian transformation
// operators.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <cmath>

namespace ifcengine {

namespace {

constexpr int kMaxPlacementDepth = 64;

// A unit vector perpendicular to z.
Vec3 anyPerpendicular(const Vec3& z)
{
    const Vec3 helper = std::fabs(z.x) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return (helper - z * helper.dot(z)).normalized();
}

bool intersectLines2D(const Vec2& p, const Vec2& d, const Vec2& q, const Vec2& e, Vec2* out)
{
    const double denominator = d.cross(e);
    if (std::fabs(denominator) < 1e-12 * d.length() * e.length())
        return false;
    const double s = (q - p).cross(e) / denominator;
    *out = p + d * s;
    return true;
}

} // namespace

Transform Tessellator::axis2Placement(std::uint32_t placement)
{
    Vec3 location, z(0, 0, 1), x(1, 0, 0);
    std::uint32_t r = 0;
    if (m_view.is(placement, E::IfcAxis2Placement3D)) {
        if (m_view.ref(placement, A::IfcAxis2Placement3D_Location, &r))
            m_view.point(r, &location);
        Vec3 d;
        if (m_view.ref(placement, A::IfcAxis2Placement3D_Axis, &r) && m_view.direction(r, &d)
            && d.length() > 0)
            z = d.normalized();
        if (m_view.ref(placement, A::IfcAxis2Placement3D_RefDirection, &r)
            && m_view.direction(r, &d))
            x = d;
        x = (x - z * x.dot(z)).normalized();
        if (x.length() == 0)
            x = anyPerpendicular(z);
        return Transform::fromAxes(x, z.cross(x), z, location);
    }
    if (m_view.is(placement, E::IfcAxis2Placement2D)) {
        if (m_view.ref(placement, A::IfcAxis2Placement2D_Location, &r))
            m_view.point(r, &location);
        location.z = 0;
        Vec3 d;
        if (m_view.ref(placement, A::IfcAxis2Placement2D_RefDirection, &r)
            && m_view.direction(r, &d)) {
            d.z = 0;
            if (d.length() > 0)
                x = d.normalized();
        }
        return Transform::fromAxes(x, Vec3(-x.y, x.x, 0), z, location);
    }
    return Transform();
}

bool Tessellator::axis1Placement(std::uint32_t placement, Vec3* location, Vec3* axis)
{
    std::uint32_t r = 0;
    *location = Vec3();
    *axis = Vec3(0, 0, 1);
    if (!m_view.is(placement, E::IfcAxis1Placement))
        return false;
    if (m_view.ref(placement, A::IfcAxis1Placement_Location, &r))
        m_view.point(r, location);
    Vec3 d;
    if (m_view.ref(placement, A::IfcAxis1Placement_Axis, &r) && m_view.direction(r, &d)
        && d.length() > 0)
        *axis = d.normalized();
    return true;
}

bool Tessellator::transformOperator(std::uint32_t op, Transform* out)
{
    *out = Transform();
    if (!m_view.is(op, E::IfcCartesianTransformationOperator))
        return false;
    Vec3 origin;
    std::uint32_t r = 0;
    if (m_view.ref(op, A::IfcCartesianTransformationOperator_LocalOrigin, &r))
        m_view.point(r, &origin);
    double scale = 1;
    if (!m_view.real(op, A::IfcCartesianTransformationOperator_Scale, &scale) || scale == 0)
        scale = 1;
    Vec3 a1, a2, a3;
    const bool has1 = m_view.ref(op, A::IfcCartesianTransformationOperator_Axis1, &r)
        && m_view.direction(r, &a1) && a1.length() > 0;
    const bool has2 = m_view.ref(op, A::IfcCartesianTransformationOperator_Axis2, &r)
        && m_view.direction(r, &a2) && a2.length() > 0;
    if (m_view.is(op, E::IfcCartesianTransformationOperator3D)) {
        const bool has3 = m_view.ref(op, A::IfcCartesianTransformationOperator3D_Axis3, &r)
            && m_view.direction(r, &a3) && a3.length() > 0;
        // The base axes of the operator: z from Axis3, x projected from Axis1, y projected
        // from Axis2 (which may give a mirrored system).
        const Vec3 z = has3 ? a3.normalized() : Vec3(0, 0, 1);
        Vec3 v = has1 ? a1 : (std::fabs(z.x) > 0.999999 ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
        Vec3 x = (v - z * v.dot(z)).normalized();
        if (x.length() == 0)
            x = anyPerpendicular(z);
        Vec3 y = z.cross(x);
        if (has2) {
            const Vec3 w = (a2 - z * a2.dot(z) - x * a2.dot(x)).normalized();
            if (w.length() > 0)
                y = w;
        }
        double s2 = scale, s3 = scale;
        if (m_view.is(op, E::IfcCartesianTransformationOperator3DnonUniform)) {
            double s = 0;
            if (m_view.real(op, A::IfcCartesianTransformationOperator3DnonUniform_Scale2, &s)
                && s != 0)
                s2 = s;
            if (m_view.real(op, A::IfcCartesianTransformationOperator3DnonUniform_Scale3, &s)
                && s != 0)
                s3 = s;
        }
        *out = Transform::fromAxes(x * scale, y * s2, z * s3, origin);
        return true;
    }
    // Two dimensions: x from Axis1, y its orthogonal complement turned to agree with Axis2.
    Vec3 x(1, 0, 0), y(0, 1, 0);
    a1.z = a2.z = 0;
    if (has1 && a1.length() > 0) {
        x = a1.normalized();
        y = Vec3(-x.y, x.x, 0);
        if (has2 && a2.dot(y) < 0)
            y = -y;
    } else if (has2 && a2.length() > 0) {
        y = a2.normalized();
        x = -Vec3(-y.y, y.x, 0);
    }
    double s2 = scale;
    if (m_view.is(op, E::IfcCartesianTransformationOperator2DnonUniform)) {
        double s = 0;
        if (m_view.real(op, A::IfcCartesianTransformationOperator2DnonUniform_Scale2, &s) && s != 0)
            s2 = s;
    }
    origin.z = 0;
    *out = Transform::fromAxes(x * scale, y * s2, Vec3(0, 0, 1), origin);
    return true;
}

bool Tessellator::objectPlacement(std::uint32_t placement, Transform* out, int depth)
{
    CachedPlacement& cached = m_placements[placement % kCacheSize];
    if (cached.placement == placement) {
        *out = cached.transform;
        return true;
    }
    *out = Transform();
    if (depth > kMaxPlacementDepth) {
        m_context.log(QStringLiteral("#%1: placements nest too deeply (a cycle?) at #%2.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(placement)));
        return false;
    }
    bool ok = false;
    if (m_view.is(placement, E::IfcLocalPlacement)) {
        Transform parent;
        std::uint32_t r = 0;
        if (m_view.ref(placement, A::IfcLocalPlacement_PlacementRelTo, &r) && r != placement)
            objectPlacement(r, &parent, depth + 1);
        Transform local;
        if (m_view.ref(placement, A::IfcLocalPlacement_RelativePlacement, &r))
            local = axis2Placement(r);
        *out = parent * local;
        ok = true;
    } else if (m_view.is(placement, E::IfcGridPlacement)) {
        ok = gridPlacement(placement, out, depth);
    } else if (m_view.is(placement, E::IfcLinearPlacement)) {
        ok = linearPlacement(placement, out, depth);
    }
    if (!out->isFinite()) {
        *out = Transform();
        ok = false;
    }
    // The recursion above may have used the same cache line.
    CachedPlacement& entry = m_placements[placement % kCacheSize];
    entry.placement = placement;
    entry.transform = *out;
    return ok;
}

bool Tessellator::relativePlacement(std::uint32_t placement, std::uint32_t base, Transform* out)
{
    Transform relative;
    std::uint32_t current = placement;
    for (int depth = 0; depth <= kMaxPlacementDepth; ++depth) {
        if (current == base) {
            *out = relative;
            return true;
        }
        std::uint32_t local = 0, parent = 0;
        if (!m_view.is(current, E::IfcLocalPlacement)
            || !m_view.ref(current, A::IfcLocalPlacement_PlacementRelTo, &parent))
            return false;
        if (m_view.ref(current, A::IfcLocalPlacement_RelativePlacement, &local))
            relative = axis2Placement(local) * relative;
        current = parent;
    }
    return false;
}

bool Tessellator::gridPlacement(std::uint32_t placement, Transform* out, int depth)
{
    // A point of the grid: where the two intersecting axes, each moved sideways by its offset
    // distance, cross; the third offset lifts it.
    auto intersection
        = [&](std::uint32_t virtualIntersection, Vec3* point, std::uint32_t* firstAxis) -> bool {
        std::vector<std::uint32_t> axes;
        std::vector<double> offsets;
        m_view.refs(virtualIntersection, A::IfcVirtualGridIntersection_IntersectingAxes, &axes);
        m_view.reals(virtualIntersection, A::IfcVirtualGridIntersection_OffsetDistances, &offsets);
        if (axes.size() < 2)
            return false;
        Vec2 origins[2], directions[2];
        for (int k = 0; k < 2; ++k) {
            std::uint32_t c = 0;
            std::vector<Vec3> points;
            if (!m_view.ref(axes[k], A::IfcGridAxis_AxisCurve, &c) || !curve(c, &points, depth + 1)
                || points.size() < 2)
                return false;
            Vec2 a(points.front().x, points.front().y), b(points.back().x, points.back().y);
            bool sameSense = true;
            m_view.flag(axes[k], A::IfcGridAxis_SameSense, &sameSense);
            Vec2 d = sameSense ? b - a : a - b;
            const double len = d.length();
            if (len == 0)
                return false;
            d = d * (1 / len);
            const double offset = k < static_cast<int>(offsets.size()) ? offsets[k] : 0;
            origins[k] = a + Vec2(-d.y, d.x) * offset;
            directions[k] = d;
        }
        Vec2 p;
        if (!intersectLines2D(origins[0], directions[0], origins[1], directions[1], &p))
            return false;
        *point = Vec3(p.x, p.y, offsets.size() > 2 ? offsets[2] : 0);
        *firstAxis = axes[0];
        return true;
    };
    std::uint32_t location = 0, axis = 0, grid = 0;
    Vec3 origin;
    if (!m_view.ref(placement, A::IfcGridPlacement_PlacementLocation, &location)
        || !intersection(location, &origin, &axis) || !m_context.gridOfAxis(axis, &grid))
        return false;
    Vec3 x(1, 0, 0);
    std::uint32_t ref = 0, unused = 0;
    if (m_view.ref(placement, A::IfcGridPlacement_PlacementRefDirection, &ref)) {
        Vec3 other, d;
        if (m_view.is(ref, E::IfcVirtualGridIntersection) && intersection(ref, &other, &unused))
            d = other - origin;
        else
            m_view.direction(ref, &d);
        d.z = 0;
        if (d.length() > 0)
            x = d.normalized();
    }
    Transform gridTransform;
    std::uint32_t gridPlacement = 0;
    if (m_view.ref(grid, A::IfcProduct_ObjectPlacement, &gridPlacement)
        && gridPlacement != placement)
        objectPlacement(gridPlacement, &gridTransform, depth + 1);
    *out = gridTransform * Transform::fromAxes(x, Vec3(-x.y, x.x, 0), Vec3(0, 0, 1), origin);
    return true;
}

bool Tessellator::linearPlacement(std::uint32_t placement, Transform* out, int depth)
{
    std::uint32_t r = 0;
    // The Cartesian position, when the file gives it, is the placement itself.
    if (m_view.ref(placement, A::IfcLinearPlacement_CartesianPosition, &r)) {
        *out = axis2Placement(r);
        return true;
    }
    std::uint32_t curveInstance = 0, expression = 0;
    double along = 0, lateral = 0, vertical = 0, longitudinal = 0;
    Transform parent;
    if (m_view.ref(placement, A::IfcLinearPlacement_RelativePlacement, &r)) {
        // IFC4X3: a point at a distance along a basis curve, relative to another placement.
        std::uint32_t rel = 0;
        if (m_view.ref(placement, A::IfcLinearPlacement_PlacementRelTo, &rel) && rel != placement)
            objectPlacement(rel, &parent, depth + 1);
        if (!m_view.ref(r, A::IfcAxis2PlacementLinear_Location, &expression)
            || !m_view.ref(expression, A::IfcPointByDistanceExpression_BasisCurve, &curveInstance)
            || !m_view.real(expression, A::IfcPointByDistanceExpression_DistanceAlong, &along))
            return false;
        m_view.real(expression, A::IfcPointByDistanceExpression_OffsetLateral, &lateral);
        m_view.real(expression, A::IfcPointByDistanceExpression_OffsetVertical, &vertical);
        m_view.real(expression, A::IfcPointByDistanceExpression_OffsetLongitudinal, &longitudinal);
    } else {
        // IFC4X1: the curve itself and a distance expression.
        if (!m_view.ref(placement, A::IfcLinearPlacement_PlacementRelTo, &curveInstance)
            || !m_view.ref(placement, A::IfcLinearPlacement_Distance, &expression)
            || !m_view.real(expression, A::IfcDistanceExpression_DistanceAlong, &along))
            return false;
        m_view.real(expression, A::IfcDistanceExpression_OffsetLateral, &lateral);
        m_view.real(expression, A::IfcDistanceExpression_OffsetVertical, &vertical);
        m_view.real(expression, A::IfcDistanceExpression_OffsetLongitudinal, &longitudinal);
    }
    Vec3 point, tangent;
    if (!pointAlongCurve(curveInstance, along, &point, &tangent))
        return false;
    Vec3 x(tangent.x, tangent.y, 0);
    x = x.length() > 0 ? x.normalized() : Vec3(1, 0, 0);
    Vec3 z(0, 0, 1);
    std::uint32_t orientation = 0;
    Vec3 lateralAxis, verticalAxis;
    if (m_view.ref(placement, A::IfcLinearPlacement_Orientation, &orientation)
        && m_view.ref(orientation, A::IfcOrientationExpression_LateralAxisDirection, &r)
        && m_view.direction(r, &lateralAxis)
        && m_view.ref(orientation, A::IfcOrientationExpression_VerticalAxisDirection, &r)
        && m_view.direction(r, &verticalAxis) && lateralAxis.cross(verticalAxis).length() > 0) {
        z = verticalAxis.normalized();
        const Vec3 y = (lateralAxis - z * lateralAxis.dot(z)).normalized();
        x = y.cross(z);
    }
    const Vec3 y = z.cross(x);
    const Vec3 origin = point + x * longitudinal + y * lateral + z * vertical;
    *out = parent * Transform::fromAxes(x, y, z, origin);
    return true;
}

bool Tessellator::pointAlongCurve(
    std::uint32_t curveInstance, double distance, Vec3* point, Vec3* tangent)
{
    std::vector<Vec3> points;
    if (!curve(curveInstance, &points, 1) || points.empty())
        return false;
    if (points.size() == 1) {
        *point = points[0];
        *tangent = Vec3(1, 0, 0);
        return true;
    }
    // Distances along the curve are measured in plan, as alignments measure them.
    double walked = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Vec3 d = points[k + 1] - points[k];
        const double len = std::sqrt(d.x * d.x + d.y * d.y);
        const bool last = k + 2 == points.size();
        if (len > 0 && (walked + len >= distance || last)) {
            const double f = (distance - walked) / len;
            *point = points[k] + d * f;
            *tangent = d * (1 / len);
            return true;
        }
        walked += len;
    }
    *point = points.back();
    *tangent = Vec3(1, 0, 0);
    return true;
}

} // namespace ifcengine
