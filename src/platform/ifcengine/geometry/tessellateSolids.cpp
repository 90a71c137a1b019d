// SPDX-License-Identifier: GPL-3.0-or-later
// Swept solids (extrusions, revolutions, swept disks, sweeps along directrix curves) and CSG
// primitives.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"
#include "platform/ifcengine/geometry/meshBuilders.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

Vec3 rotateAbout(const Vec3& p, const Vec3& origin, const Vec3& axis, double angle)
{
    const Vec3 v = p - origin;
    const double c = std::cos(angle), s = std::sin(angle);
    return origin + v * c + axis.cross(v) * s + axis * (axis.dot(v) * (1 - c));
}

Vec3 perpendicularTo(const Vec3& t)
{
    const Vec3 helper = std::fabs(t.z) < 0.9 ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return (helper - t * helper.dot(t)).normalized();
}

// Consecutive points closer than the tolerance are one.
std::vector<Vec3> withoutRepeats(const std::vector<Vec3>& points, double tolerance)
{
    std::vector<Vec3> out;
    for (const Vec3& p : points) {
        if (out.empty() || (p - out.back()).length() > tolerance)
            out.push_back(p);
    }
    return out;
}

enum class FrameRule { Transported, Fixed, Up };

// Rings of the profile points along a path: the profile plane is perpendicular to each
// segment, and each ring lies in the mitre plane between two segments, so that the tube has
// no gaps or overlaps at its bends.
std::vector<std::vector<Vec3>> mitredRings(const std::vector<std::vector<Loop2D>>& areas,
    const std::vector<Vec3>& path, bool closed, FrameRule rule, const Vec3& reference)
{
    std::vector<std::vector<Vec3>> rings;
    const std::size_t n = path.size();
    if (n < 2)
        return rings;
    const std::size_t segments = closed ? n : n - 1;
    std::vector<Vec3> tangents(segments);
    for (std::size_t k = 0; k < segments; ++k)
        tangents[k] = (path[(k + 1) % n] - path[k]).normalized();
    auto xAxisFor = [&](const Vec3& t, const Vec3& previous) {
        Vec3 x;
        if (rule == FrameRule::Fixed) {
            x = (reference - t * reference.dot(t)).normalized();
        } else if (rule == FrameRule::Up) {
            // The profile's y axis as close to the reference (up) as the tangent allows.
            const Vec3 y = (reference - t * reference.dot(t)).normalized();
            x = y.cross(t).normalized();
        } else {
            x = (previous - t * previous.dot(t)).normalized();
        }
        return x.length() > 0 ? x : perpendicularTo(t);
    };
    // Along the path the profile's axes turn with the tangent (the rotation that takes one
    // segment's direction to the next), so that the tube does not twist.
    auto transport = [](const Vec3& x, const Vec3& from, const Vec3& to) {
        Vec3 axis = from.cross(to);
        const double s = axis.length(), c = from.dot(to);
        if (s < 1e-12) {
            if (c > 0)
                return x;
            axis = perpendicularTo(from); // a reversal: half a turn about any normal
        } else {
            axis = axis * (1 / s);
        }
        const double angle = std::atan2(s, c);
        return rotateAbout(x, Vec3(), axis, angle);
    };
    std::vector<Vec3> xAxes(segments);
    Vec3 previous = perpendicularTo(tangents[0]);
    if (rule == FrameRule::Transported && reference.length() > 0)
        previous = reference;
    for (std::size_t k = 0; k < segments; ++k) {
        if (rule == FrameRule::Transported && k > 0)
            previous = transport(previous, tangents[k - 1], tangents[k]);
        xAxes[k] = xAxisFor(tangents[k], previous);
        previous = xAxes[k];
    }
    const std::size_t stations = closed ? n : n;
    rings.resize(stations);
    for (std::size_t k = 0; k < stations; ++k) {
        // The segment whose frame places the ring, and the mitre plane's normal.
        const std::size_t seg = closed ? (k + segments - 1) % segments : (k == 0 ? 0 : k - 1);
        const Vec3 t = tangents[seg];
        Vec3 m;
        if (closed)
            m = (tangents[(k + segments - 1) % segments] + tangents[k % segments]).normalized();
        else if (k == 0 || k + 1 == n)
            m = t;
        else
            m = (tangents[k - 1] + tangents[k]).normalized();
        if (m.length() == 0 || std::fabs(m.dot(t)) < 0.05)
            m = t;
        const Vec3 x = xAxes[seg];
        const Vec3 y = t.cross(x);
        const Vec3 c = path[k];
        for (const auto& group : areas) {
            for (const Loop2D& loop : group) {
                for (const Vec2& p : loop) {
                    const Vec3 q = c + x * p.x + y * p.y;
                    rings[k].push_back(q + t * ((c - q).dot(m) / t.dot(m)));
                }
            }
        }
    }
    return rings;
}

} // namespace

bool Tessellator::extrusion(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t area = 0, position = 0, direction = 0;
    double length = 0;
    Vec3 d;
    Profile p;
    if (!m_view.ref(item, A::IfcExtrudedAreaSolid_SweptArea, &area)
        || !m_view.ref(item, A::IfcExtrudedAreaSolid_ExtrudedDirection, &direction)
        || !m_view.direction(direction, &d) || d.length() == 0
        || !m_view.real(item, A::IfcExtrudedAreaSolid_Depth, &length) || !(length > 0)
        || !profile(area, &p, depth + 1))
        return false;
    const Transform frame = t
        * (m_view.ref(item, A::IfcExtrudedAreaSolid_Position, &position) ? axis2Placement(position)
                                                                         : Transform());
    const Vec3 e = d.normalized() * length;
    if (!(std::fabs(e.z) > 1e-12 * length)) {
        m_context.log(QStringLiteral("#%1: extrusion #%2 runs in its profile's plane.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(item)));
        return false;
    }
    std::uint32_t endArea = 0;
    Profile endProfile;
    if (!p.areas.empty()) {
        bool made = false;
        if (m_view.ref(item, A::IfcExtrudedAreaSolidTapered_EndSweptArea, &endArea)
            && profile(endArea, &endProfile, depth + 1))
            made = loftAreas(p.areas, endProfile.areas, frame, e, &out->mesh);
        if (!made) {
            if (!extrudeAreas(p.areas, frame, e, &out->mesh))
                return false;
            auto prism = std::make_shared<Prism>();
            prism->origin = frame.origin();
            prism->u = frame.axisX();
            prism->v = frame.axisY();
            prism->d = frame.applyLinear(e);
            prism->region = p.areas;
            out->prism = prism;
        }
        out->solid = true;
    }
    if (!p.curves.empty()) {
        std::vector<std::vector<Vec2>> lines;
        std::vector<bool> closed;
        for (const Profile::Curve& c : p.curves) {
            lines.push_back(c.points);
            closed.push_back(c.closed);
        }
        extrudeCurves(lines, closed, frame, e, &out->mesh);
        if (p.areas.empty())
            out->solid = false;
    }
    return !out->mesh.empty();
}

bool Tessellator::revolution(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t area = 0, position = 0, axisPlacement = 0;
    double angle = 0;
    Profile p;
    if (!m_view.ref(item, A::IfcRevolvedAreaSolid_SweptArea, &area)
        || !m_view.ref(item, A::IfcRevolvedAreaSolid_Axis, &axisPlacement)
        || !m_view.real(item, A::IfcRevolvedAreaSolid_Angle, &angle)
        || !profile(area, &p, depth + 1))
        return false;
    angle *= m_context.planeAngleFactor();
    if (angle == 0)
        return false;
    angle = std::max(-2 * kPi, std::min(2 * kPi, angle));
    Vec3 origin, axis;
    axis1Placement(axisPlacement, &origin, &axis);
    const Transform frame = t
        * (m_view.ref(item, A::IfcRevolvedAreaSolid_Position, &position) ? axis2Placement(position)
                                                                         : Transform());
    const bool full = std::fabs(std::fabs(angle) - 2 * kPi) < 1e-9;
    std::vector<Vec3> profilePoints;
    for (const auto& group : p.areas) {
        for (const Loop2D& l : group) {
            for (const Vec2& q : l)
                profilePoints.push_back(Vec3(q.x, q.y, 0));
        }
    }
    for (const Profile::Curve& c : p.curves) {
        for (const Vec2& q : c.points)
            profilePoints.push_back(Vec3(q.x, q.y, 0));
    }
    const int n = arcSegments(angle, farthestFromAxis(profilePoints, origin, axis));
    std::uint32_t endArea = 0;
    Profile endProfile;
    const bool tapered = m_view.ref(item, A::IfcRevolvedAreaSolidTapered_EndSweptArea, &endArea)
        && profile(endArea, &endProfile, depth + 1);
    Mesh local;
    auto revolveAreas = [&](const std::vector<std::vector<Loop2D>>& areas,
                            const std::vector<std::vector<Loop2D>>* ends) {
        for (std::size_t g = 0; g < areas.size(); ++g) {
            const std::vector<Loop2D>& group = areas[g];
            const std::vector<Loop2D>* endGroup = nullptr;
            if (ends && g < ends->size() && (*ends)[g].size() == group.size()) {
                endGroup = &(*ends)[g];
                for (std::size_t l = 0; l < group.size() && endGroup; ++l) {
                    if ((*endGroup)[l].size() != group[l].size())
                        endGroup = nullptr;
                }
            }
            std::vector<std::vector<Vec3>> rings(static_cast<std::size_t>(full ? n : n + 1));
            for (std::size_t k = 0; k < rings.size(); ++k) {
                const double f = static_cast<double>(k) / n;
                for (std::size_t l = 0; l < group.size(); ++l) {
                    for (std::size_t j = 0; j < group[l].size(); ++j) {
                        Vec2 q = group[l][j];
                        if (endGroup)
                            q = q + ((*endGroup)[l][j] - q) * f;
                        rings[k].push_back(rotateAbout(Vec3(q.x, q.y, 0), origin, axis, angle * f));
                    }
                }
            }
            sweepRings({ group }, rings, full, true, &local);
        }
    };
    revolveAreas(p.areas, tapered ? &endProfile.areas : nullptr);
    for (const Profile::Curve& c : p.curves) {
        std::vector<std::vector<Vec3>> rings(static_cast<std::size_t>(n + 1));
        for (int k = 0; k <= n; ++k) {
            for (const Vec2& q : c.points)
                rings[static_cast<std::size_t>(k)].push_back(
                    rotateAbout(Vec3(q.x, q.y, 0), origin, axis, angle * k / n));
        }
        const std::uint32_t m = static_cast<std::uint32_t>(c.points.size());
        const std::uint32_t base = static_cast<std::uint32_t>(local.vertices.size());
        for (const auto& ring : rings)
            local.vertices.insert(local.vertices.end(), ring.begin(), ring.end());
        const std::uint32_t edges = c.closed ? m : m - 1;
        for (int k = 0; k < n; ++k) {
            for (std::uint32_t j = 0; j < edges; ++j) {
                const std::uint32_t a = base + static_cast<std::uint32_t>(k) * m + j;
                const std::uint32_t b = base + static_cast<std::uint32_t>(k) * m + (j + 1) % m;
                local.addTriangle(a, b, b + m);
                local.addTriangle(a, b + m, a + m);
            }
        }
    }
    if (local.triangles.empty())
        return false;
    // Triangles that meet the axis collapse.
    local.weld(1e-9 * std::max(1.0, local.bounds().diagonal()));
    out->mesh.append(local, &frame);
    out->solid = !p.areas.empty();
    return true;
}

bool Tessellator::sweptDisk(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t directrix = 0;
    double radius = 0, inner = 0, fillet = 0;
    std::vector<Vec3> path;
    if (!m_view.ref(item, A::IfcSweptDiskSolid_Directrix, &directrix)
        || !m_view.real(item, A::IfcSweptDiskSolid_Radius, &radius) || !(radius > 0)
        || !curve(directrix, &path, depth + 1))
        return false;
    m_view.real(item, A::IfcSweptDiskSolid_InnerRadius, &inner);
    path = withoutRepeats(path, 1e-9 * std::max(1.0, radius));
    if (path.size() < 2)
        return false;
    if (m_view.real(item, A::IfcSweptDiskSolidPolygonal_FilletRadius, &fillet) && fillet > 0
        && path.size() > 2) {
        // Rounded bends of the polygonal directrix.
        std::vector<Vec3> rounded { path.front() };
        for (std::size_t k = 1; k + 1 < path.size(); ++k) {
            const Vec3 a = (path[k - 1] - path[k]), b = (path[k + 1] - path[k]);
            const double la = a.length(), lb = b.length();
            const Vec3 da = a * (1 / la), db = b * (1 / lb);
            const double cosine = std::max(-1.0, std::min(1.0, da.dot(db)));
            const double half = std::acos(cosine) / 2;
            if (half < 1e-6 || half > kPi / 2 - 1e-6) {
                rounded.push_back(path[k]);
                continue;
            }
            const double tangent = std::min({ fillet / std::tan(half), la / 2, lb / 2 });
            const double r = tangent * std::tan(half);
            const Vec3 centre = path[k] + (da + db).normalized() * (r / std::sin(half));
            const Vec3 t1 = path[k] + da * tangent, t2 = path[k] + db * tangent;
            const Vec3 x = (t1 - centre).normalized();
            const Vec3 nrm = (t1 - centre).cross(t2 - centre).normalized();
            const Vec3 y = nrm.cross(x);
            const double sweep = kPi - 2 * half;
            appendArc(centre, x, y, r, r, 0, sweep, &rounded);
        }
        rounded.push_back(path.back());
        path = withoutRepeats(rounded, 1e-9 * std::max(1.0, radius));
    }
    const bool closed
        = path.size() > 3 && (path.front() - path.back()).length() <= 1e-9 * std::max(1.0, radius);
    if (closed)
        path.pop_back();
    // The disk: a circle of the caller's segment count, with the inner circle as a hole.
    const int n = arcSegments(2 * kPi, radius);
    Loop2D outer, hole;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        outer.push_back(Vec2(radius * std::cos(a), radius * std::sin(a)));
        if (inner > 0 && inner < radius)
            hole.push_back(Vec2(inner * std::cos(-a), inner * std::sin(-a)));
    }
    std::vector<std::vector<Loop2D>> areas { { outer } };
    if (!hole.empty())
        areas[0].push_back(hole);
    const auto rings = mitredRings(areas, path, closed, FrameRule::Transported, Vec3());
    Mesh local;
    sweepRings(areas, rings, closed, true, &local);
    if (local.triangles.empty())
        return false;
    out->mesh.append(local, &t);
    out->solid = true;
    return true;
}

bool Tessellator::directrixSweep(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::uint32_t area = 0, position = 0, directrix = 0, r = 0;
    Profile p;
    std::vector<Vec3> path;
    // The attributes sit on whichever of the sweep entities the schema has.
    auto either = [&](std::initializer_list<A> names, std::uint32_t* found) {
        for (A a : names) {
            if (m_view.ref(item, a, found))
                return true;
        }
        return false;
    };
    if (!either({ A::IfcDirectrixCurveSweptAreaSolid_SweptArea,
                    A::IfcSurfaceCurveSweptAreaSolid_SweptArea,
                    A::IfcFixedReferenceSweptAreaSolid_SweptArea },
            &area)
        || !either({ A::IfcDirectrixCurveSweptAreaSolid_Directrix,
                       A::IfcSurfaceCurveSweptAreaSolid_Directrix,
                       A::IfcFixedReferenceSweptAreaSolid_Directrix },
            &directrix))
        return false;
    if (!profile(area, &p, depth + 1) || p.areas.empty() || !curve(directrix, &path, depth + 1))
        return false;
    const bool placed = either(
        { A::IfcDirectrixCurveSweptAreaSolid_Position, A::IfcSurfaceCurveSweptAreaSolid_Position,
            A::IfcFixedReferenceSweptAreaSolid_Position },
        &position);
    const Transform frame = t * (placed ? axis2Placement(position) : Transform());
    path = withoutRepeats(path, 1e-9 * std::max(1.0, frame.origin().length()));
    if (path.size() < 2)
        return false;
    FrameRule rule = FrameRule::Up;
    Vec3 reference(0, 0, 1);
    if (m_view.is(item, E::IfcFixedReferenceSweptAreaSolid)) {
        rule = FrameRule::Fixed;
        if (m_view.ref(item, A::IfcFixedReferenceSweptAreaSolid_FixedReference, &r))
            m_view.direction(r, &reference);
    } else if (m_view.is(item, E::IfcSurfaceCurveSweptAreaSolid)
        && m_view.ref(item, A::IfcSurfaceCurveSweptAreaSolid_ReferenceSurface, &r)) {
        // The profile's x axis follows the reference surface's normal (a plane's z axis).
        Transform plane;
        if (planeTransform(r, &plane)) {
            rule = FrameRule::Fixed;
            reference = plane.axisZ();
        }
    }
    reference = reference.normalized();
    if (reference.length() == 0)
        reference = Vec3(0, 0, 1);
    const auto rings = mitredRings(p.areas, path, false, rule, reference);
    Mesh local;
    sweepRings(p.areas, rings, false, true, &local);
    if (local.triangles.empty())
        return false;
    out->mesh.append(local, &frame);
    out->solid = true;
    return true;
}

bool Tessellator::csgPrimitive(std::uint32_t item, const Transform& t, Piece* out)
{
    std::uint32_t position = 0;
    const StepView& v = m_view;
    Mesh local;
    if (v.is(item, E::IfcBlock)) {
        double x = 0, y = 0, z = 0;
        v.ref(item, A::IfcBlock_Position, &position);
        if (!v.real(item, A::IfcBlock_XLength, &x) || !v.real(item, A::IfcBlock_YLength, &y)
            || !v.real(item, A::IfcBlock_ZLength, &z) || !(x > 0) || !(y > 0) || !(z > 0))
            return false;
        const std::vector<std::vector<Loop2D>> areas {
            { { Vec2(0, 0), Vec2(x, 0), Vec2(x, y), Vec2(0, y) } }
        };
        const Transform frame = t * axis2Placement(position);
        if (!extrudeAreas(areas, frame, Vec3(0, 0, z), &out->mesh))
            return false;
        auto prism = std::make_shared<Prism>();
        prism->origin = frame.origin();
        prism->u = frame.axisX();
        prism->v = frame.axisY();
        prism->d = frame.applyLinear(Vec3(0, 0, z));
        prism->region = areas;
        out->prism = prism;
        out->solid = true;
        return true;
    }
    if (v.is(item, E::IfcRightCircularCylinder)) {
        double h = 0, r = 0;
        v.ref(item, A::IfcRightCircularCylinder_Position, &position);
        if (!v.real(item, A::IfcRightCircularCylinder_Height, &h)
            || !v.real(item, A::IfcRightCircularCylinder_Radius, &r) || !(h > 0) || !(r > 0))
            return false;
        Loop2D circle;
        const int n = arcSegments(2 * kPi, r);
        for (int i = 0; i < n; ++i)
            circle.push_back(Vec2(r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n)));
        out->solid
            = extrudeAreas({ { circle } }, t * axis2Placement(position), Vec3(0, 0, h), &out->mesh);
        return out->solid;
    }
    std::vector<Vec3> base;
    Vec3 apex;
    if (v.is(item, E::IfcRightCircularCone)) {
        double h = 0, r = 0;
        v.ref(item, A::IfcRightCircularCone_Position, &position);
        if (!v.real(item, A::IfcRightCircularCone_Height, &h)
            || !v.real(item, A::IfcRightCircularCone_BottomRadius, &r) || !(h > 0) || !(r > 0))
            return false;
        const int n = arcSegments(2 * kPi, r);
        for (int i = 0; i < n; ++i)
            base.push_back(Vec3(r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n), 0));
        apex = Vec3(0, 0, h);
    } else if (v.is(item, E::IfcRectangularPyramid)) {
        double x = 0, y = 0, h = 0;
        v.ref(item, A::IfcRectangularPyramid_Position, &position);
        if (!v.real(item, A::IfcRectangularPyramid_XLength, &x)
            || !v.real(item, A::IfcRectangularPyramid_YLength, &y)
            || !v.real(item, A::IfcRectangularPyramid_Height, &h) || !(x > 0) || !(y > 0)
            || !(h > 0))
            return false;
        base = { Vec3(0, 0, 0), Vec3(x, 0, 0), Vec3(x, y, 0), Vec3(0, y, 0) };
        apex = Vec3(x / 2, y / 2, h);
    } else if (v.is(item, E::IfcSphere)) {
        double r = 0;
        v.ref(item, A::IfcSphere_Position, &position);
        if (!v.real(item, A::IfcSphere_Radius, &r) || !(r > 0))
            return false;
        const int n = arcSegments(2 * kPi, r);
        const int rings = std::max(2, n / 2);
        local.addVertex(Vec3(0, 0, -r));
        for (int i = 1; i < rings; ++i) {
            const double phi = -kPi / 2 + kPi * i / rings;
            for (int j = 0; j < n; ++j) {
                const double a = 2 * kPi * j / n;
                local.addVertex(Vec3(r * std::cos(phi) * std::cos(a),
                    r * std::cos(phi) * std::sin(a), r * std::sin(phi)));
            }
        }
        const std::uint32_t top = local.addVertex(Vec3(0, 0, r));
        const std::uint32_t un = static_cast<std::uint32_t>(n);
        for (std::uint32_t j = 0; j < un; ++j)
            local.addTriangle(0, 1 + (j + 1) % un, 1 + j);
        for (int i = 0; i + 2 < rings; ++i) {
            const std::uint32_t r0 = 1 + static_cast<std::uint32_t>(i) * un, r1 = r0 + un;
            for (std::uint32_t j = 0; j < un; ++j) {
                local.addTriangle(r0 + j, r0 + (j + 1) % un, r1 + (j + 1) % un);
                local.addTriangle(r0 + j, r1 + (j + 1) % un, r1 + j);
            }
        }
        const std::uint32_t last = 1 + static_cast<std::uint32_t>(rings - 2) * un;
        for (std::uint32_t j = 0; j < un; ++j)
            local.addTriangle(last + j, last + (j + 1) % un, top);
        orientOutwards(&local);
        const Transform frame = t * axis2Placement(position);
        out->mesh.append(local, &frame);
        out->solid = true;
        return true;
    } else {
        return false;
    }
    // Cone and pyramid: the base polygon and a fan to the apex.
    const std::uint32_t n = static_cast<std::uint32_t>(base.size());
    for (const Vec3& b : base)
        local.addVertex(b);
    const std::uint32_t top = local.addVertex(apex);
    for (std::uint32_t j = 1; j + 1 < n; ++j)
        local.addTriangle(0, j + 1, j);
    for (std::uint32_t j = 0; j < n; ++j)
        local.addTriangle(j, (j + 1) % n, top);
    orientOutwards(&local);
    const Transform frame = t * axis2Placement(position);
    out->mesh.append(local, &frame);
    out->solid = true;
    return true;
}

} // namespace ifcengine
