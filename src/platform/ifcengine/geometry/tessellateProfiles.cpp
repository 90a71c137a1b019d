// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles as polygons in their own plane: every parameterized shape (with its fillets), the
// arbitrary closed, open, centre-line and void profiles, composite, derived and mirrored ones.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

constexpr int kMaxProfileDepth = 16;

const E kProfileKinds[] = { E::IfcArbitraryClosedProfileDef, E::IfcArbitraryOpenProfileDef,
    E::IfcCenterLineProfileDef, E::IfcCompositeProfileDef, E::IfcMirroredProfileDef,
    E::IfcDerivedProfileDef, E::IfcParameterizedProfileDef };

E profileKind(const StepView& view, int type)
{
    const Schema& schema = view.schema();
    for (int t = type, guard = 0; t >= 0 && guard < 64; t = schema.entity(t).parent, ++guard) {
        for (E k : kProfileKinds) {
            if (view.names().entity(k) == t)
                return k;
        }
    }
    return E::Count;
}

std::vector<Vec2> flatten(const std::vector<Vec3>& points)
{
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec3& p : points) {
        const Vec2 q(p.x, p.y);
        if (out.empty() || !(out.back() == q))
            out.push_back(q);
    }
    return out;
}

Loop2D closedLoop(std::vector<Vec2> points)
{
    while (points.size() > 1
        && (points.back() - points.front()).length()
            <= 1e-9 * std::max(1.0, std::fabs(points.front().x) + std::fabs(points.front().y)))
        points.pop_back();
    return points;
}

void transformLoops(std::vector<Loop2D>* loops, const Transform& t)
{
    for (Loop2D& l : *loops) {
        for (Vec2& p : l) {
            const Vec3 q = t.apply(Vec3(p.x, p.y, 0));
            p = Vec2(q.x, q.y);
        }
    }
}

// The outline of a polyline widened by thickness (half to each side), as one closed loop.
Loop2D widen(const std::vector<Vec2>& line, double thickness)
{
    const std::size_t n = line.size();
    std::vector<Vec2> left, right;
    const double h = thickness / 2;
    for (std::size_t k = 0; k < n; ++k) {
        Vec2 before = k > 0 ? line[k] - line[k - 1] : line[1] - line[0];
        Vec2 after = k + 1 < n ? line[k + 1] - line[k] : line[k] - line[k - 1];
        const double lb = before.length(), la = after.length();
        before = lb > 0 ? before * (1 / lb) : after;
        after = la > 0 ? after * (1 / la) : before;
        Vec2 n1(-before.y, before.x), n2(-after.y, after.x);
        Vec2 m = n1 + n2;
        const double lm = m.length();
        m = lm > 0 ? m * (1 / lm) : n1;
        const double c = m.dot(n1);
        const double scale = c > 0.2 ? 1 / c : 5;
        left.push_back(line[k] + m * (h * scale));
        right.push_back(line[k] - m * (h * scale));
    }
    Loop2D loop = left;
    loop.insert(loop.end(), right.rbegin(), right.rend());
    return loop;
}

} // namespace

void Tessellator::roundedCorner(
    Loop2D* loop, const Vec2& corner, const Vec2& from, const Vec2& to, double radius)
{
    Vec2 d1 = from - corner, d2 = to - corner;
    const double l1 = d1.length(), l2 = d2.length();
    if (!(radius > 0) || l1 == 0 || l2 == 0) {
        loop->push_back(corner);
        return;
    }
    d1 = d1 * (1 / l1);
    d2 = d2 * (1 / l2);
    const double cosine = std::max(-1.0, std::min(1.0, d1.dot(d2)));
    const double half = std::acos(cosine) / 2;
    if (half < 1e-6 || half > kPi / 2 - 1e-6) {
        loop->push_back(corner);
        return;
    }
    const double tangentLength = std::min({ radius / std::tan(half), l1, l2 });
    const double r = tangentLength * std::tan(half);
    Vec2 bisector = d1 + d2;
    bisector = bisector * (1 / bisector.length());
    const Vec2 centre = corner + bisector * (r / std::sin(half));
    const Vec2 t1 = corner + d1 * tangentLength;
    const Vec2 t2 = corner + d2 * tangentLength;
    double a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
    double a2 = std::atan2(t2.y - centre.y, t2.x - centre.x);
    // The short way round, whichever turn the corner makes.
    double sweep = a2 - a1;
    while (sweep > kPi)
        sweep -= 2 * kPi;
    while (sweep < -kPi)
        sweep += 2 * kPi;
    const int n = arcSegments(sweep, r);
    for (int i = 0; i <= n; ++i) {
        const double a = a1 + sweep * i / n;
        loop->push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
}

bool Tessellator::profile(std::uint32_t p, Profile* out, int depth)
{
    if (depth > kMaxProfileDepth || !m_view.valid(p))
        return false;
    std::string_view type;
    const bool curveType
        = m_view.enumeration(p, A::IfcProfileDef_ProfileType, &type) && type == "CURVE";
    const E kind = profileKind(m_view, m_view.type(p));
    switch (kind) {
    case E::IfcArbitraryClosedProfileDef: {
        std::uint32_t outer = 0;
        std::vector<Vec3> points;
        if (!m_view.ref(p, A::IfcArbitraryClosedProfileDef_OuterCurve, &outer)
            || !curve(outer, &points, depth + 1))
            return false;
        std::vector<Loop2D> loops { closedLoop(flatten(points)) };
        std::vector<std::uint32_t> inner;
        m_view.refs(p, A::IfcArbitraryProfileDefWithVoids_InnerCurves, &inner);
        for (std::uint32_t c : inner) {
            points.clear();
            if (curve(c, &points, depth + 1))
                loops.push_back(closedLoop(flatten(points)));
        }
        if (curveType) {
            for (const Loop2D& l : loops)
                out->curves.push_back({ l, true });
        } else {
            for (auto& group : nestLoops(std::move(loops)))
                out->areas.push_back(std::move(group));
        }
        return !out->empty();
    }
    case E::IfcArbitraryOpenProfileDef:
    case E::IfcCenterLineProfileDef: {
        std::uint32_t c = 0;
        std::vector<Vec3> points;
        if (!m_view.ref(p, A::IfcArbitraryOpenProfileDef_Curve, &c)
            || !curve(c, &points, depth + 1))
            return false;
        std::vector<Vec2> line = flatten(points);
        if (line.size() < 2)
            return false;
        double thickness = 0;
        if (kind == E::IfcCenterLineProfileDef
            && m_view.real(p, A::IfcCenterLineProfileDef_Thickness, &thickness) && thickness > 0) {
            std::vector<Loop2D> loops { widen(line, thickness) };
            for (auto& group : nestLoops(std::move(loops)))
                out->areas.push_back(std::move(group));
        } else {
            out->curves.push_back({ line, false });
        }
        return !out->empty();
    }
    case E::IfcCompositeProfileDef: {
        std::vector<std::uint32_t> parts;
        m_view.refs(p, A::IfcCompositeProfileDef_Profiles, &parts);
        for (std::uint32_t part : parts)
            profile(part, out, depth + 1);
        return !out->empty();
    }
    case E::IfcMirroredProfileDef:
    case E::IfcDerivedProfileDef: {
        std::uint32_t parent = 0, op = 0;
        Profile base;
        if (!m_view.ref(p, A::IfcDerivedProfileDef_ParentProfile, &parent)
            || !profile(parent, &base, depth + 1))
            return false;
        Transform t;
        if (kind == E::IfcMirroredProfileDef)
            t = Transform::fromAxes(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3());
        else if (m_view.ref(p, A::IfcDerivedProfileDef_Operator, &op))
            transformOperator(op, &t);
        std::vector<Loop2D> loops;
        for (auto& group : base.areas)
            loops.insert(loops.end(), group.begin(), group.end());
        transformLoops(&loops, t);
        for (auto& group : nestLoops(std::move(loops)))
            out->areas.push_back(std::move(group));
        for (Profile::Curve& c : base.curves) {
            std::vector<Loop2D> one { c.points };
            transformLoops(&one, t);
            out->curves.push_back({ one[0], c.closed });
        }
        return !out->empty();
    }
    case E::IfcParameterizedProfileDef: {
        std::vector<Loop2D> loops;
        if (!parameterizedProfile(p, &loops))
            return false;
        std::uint32_t position = 0;
        if (m_view.ref(p, A::IfcParameterizedProfileDef_Position, &position))
            transformLoops(&loops, axis2Placement(position));
        if (curveType) {
            for (const Loop2D& l : loops)
                out->curves.push_back({ l, true });
        } else {
            for (auto& group : nestLoops(std::move(loops)))
                out->areas.push_back(std::move(group));
        }
        return !out->empty();
    }
    default:
        m_context.log(QStringLiteral("#%1: profile #%2 of an unsupported kind.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(p)));
        return false;
    }
}

bool Tessellator::parameterizedProfile(std::uint32_t p, std::vector<Loop2D>* loops)
{
    auto get = [&](A a, double fallback = 0) {
        double v = fallback;
        if (!m_view.real(p, a, &v))
            v = fallback;
        return v;
    };
    auto circle = [&](double rx, double ry) {
        Loop2D l;
        const int n = arcSegments(2 * kPi, std::max(std::fabs(rx), std::fabs(ry)));
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            l.push_back(Vec2(rx * std::cos(a), ry * std::sin(a)));
        }
        return l;
    };
    // A polygon whose corners may be rounded: (point, radius) in counter-clockwise order.
    auto rounded = [&](const std::vector<std::pair<Vec2, double>>& corners) {
        Loop2D l;
        const std::size_t n = corners.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec2& c = corners[k].first;
            if (corners[k].second > 0)
                roundedCorner(&l, c, corners[(k + n - 1) % n].first, corners[(k + 1) % n].first,
                    corners[k].second);
            else
                l.push_back(c);
        }
        return l;
    };
    auto rectangle = [&](double x, double y, double r) {
        const double a = x / 2, b = y / 2;
        r = std::min({ r, a, b });
        return rounded(
            { { Vec2(-a, -b), r }, { Vec2(a, -b), r }, { Vec2(a, b), r }, { Vec2(-a, b), r } });
    };
    const StepView& v = m_view;
    if (v.is(p, E::IfcRectangleHollowProfileDef)) {
        const double x = get(A::IfcRectangleProfileDef_XDim),
                     y = get(A::IfcRectangleProfileDef_YDim);
        const double t = get(A::IfcRectangleHollowProfileDef_WallThickness);
        if (!(x > 0) || !(y > 0))
            return false;
        loops->push_back(rectangle(x, y, get(A::IfcRectangleHollowProfileDef_OuterFilletRadius)));
        if (t > 0 && 2 * t < x && 2 * t < y)
            loops->push_back(rectangle(
                x - 2 * t, y - 2 * t, get(A::IfcRectangleHollowProfileDef_InnerFilletRadius)));
        return true;
    }
    if (v.is(p, E::IfcRectangleProfileDef)) {
        const double x = get(A::IfcRectangleProfileDef_XDim),
                     y = get(A::IfcRectangleProfileDef_YDim);
        if (!(x > 0) || !(y > 0))
            return false;
        loops->push_back(rectangle(x, y, get(A::IfcRoundedRectangleProfileDef_RoundingRadius)));
        return true;
    }
    if (v.is(p, E::IfcCircleProfileDef)) {
        const double r = get(A::IfcCircleProfileDef_Radius);
        if (!(r > 0))
            return false;
        loops->push_back(circle(r, r));
        const double t = get(A::IfcCircleHollowProfileDef_WallThickness);
        if (t > 0 && t < r)
            loops->push_back(circle(r - t, r - t));
        return true;
    }
    if (v.is(p, E::IfcEllipseProfileDef)) {
        const double a = get(A::IfcEllipseProfileDef_SemiAxis1),
                     b = get(A::IfcEllipseProfileDef_SemiAxis2);
        if (!(a > 0) || !(b > 0))
            return false;
        loops->push_back(circle(a, b));
        return true;
    }
    if (v.is(p, E::IfcIShapeProfileDef) || v.is(p, E::IfcAsymmetricIShapeProfileDef)) {
        const bool asym = v.is(p, E::IfcAsymmetricIShapeProfileDef);
        double bw = get(A::IfcIShapeProfileDef_OverallWidth);
        double h = get(A::IfcIShapeProfileDef_OverallDepth);
        double tw = get(A::IfcIShapeProfileDef_WebThickness);
        double bt = get(A::IfcIShapeProfileDef_FlangeThickness);
        double r = get(A::IfcIShapeProfileDef_FilletRadius);
        double tw2 = bw, tt = bt, tr = r;
        if (asym) {
            // Schemas name the bottom flange differently.
            bw = get(A::IfcAsymmetricIShapeProfileDef_BottomFlangeWidth,
                get(A::IfcAsymmetricIShapeProfileDef_OverallWidth));
            h = get(A::IfcAsymmetricIShapeProfileDef_OverallDepth);
            tw = get(A::IfcAsymmetricIShapeProfileDef_WebThickness);
            bt = get(A::IfcAsymmetricIShapeProfileDef_BottomFlangeThickness,
                get(A::IfcAsymmetricIShapeProfileDef_FlangeThickness));
            r = get(A::IfcAsymmetricIShapeProfileDef_BottomFlangeFilletRadius,
                get(A::IfcAsymmetricIShapeProfileDef_FilletRadius));
            tw2 = get(A::IfcAsymmetricIShapeProfileDef_TopFlangeWidth, bw);
            tt = get(A::IfcAsymmetricIShapeProfileDef_TopFlangeThickness, bt);
            tr = get(A::IfcAsymmetricIShapeProfileDef_TopFlangeFilletRadius, r);
        }
        if (!(bw > 0) || !(h > 0) || !(tw > 0) || !(bt > 0) || !(tt > 0) || bt + tt >= h || tw >= bw
            || tw >= tw2)
            return false;
        const double y0 = -h / 2, y1 = h / 2;
        loops->push_back(rounded(
            { { Vec2(-bw / 2, y0), 0 }, { Vec2(bw / 2, y0), 0 }, { Vec2(bw / 2, y0 + bt), 0 },
                { Vec2(tw / 2, y0 + bt), r }, { Vec2(tw / 2, y1 - tt), tr },
                { Vec2(tw2 / 2, y1 - tt), 0 }, { Vec2(tw2 / 2, y1), 0 }, { Vec2(-tw2 / 2, y1), 0 },
                { Vec2(-tw2 / 2, y1 - tt), 0 }, { Vec2(-tw / 2, y1 - tt), tr },
                { Vec2(-tw / 2, y0 + bt), r }, { Vec2(-bw / 2, y0 + bt), 0 } }));
        return true;
    }
    if (v.is(p, E::IfcLShapeProfileDef)) {
        const double d = get(A::IfcLShapeProfileDef_Depth);
        const double w = get(A::IfcLShapeProfileDef_Width, d);
        const double t = get(A::IfcLShapeProfileDef_Thickness);
        const double r = get(A::IfcLShapeProfileDef_FilletRadius);
        if (!(d > 0) || !(w > 0) || !(t > 0) || t >= d || t >= w)
            return false;
        loops->push_back(rounded({ { Vec2(-w / 2, -d / 2), 0 }, { Vec2(w / 2, -d / 2), 0 },
            { Vec2(w / 2, -d / 2 + t), 0 }, { Vec2(-w / 2 + t, -d / 2 + t), r },
            { Vec2(-w / 2 + t, d / 2), 0 }, { Vec2(-w / 2, d / 2), 0 } }));
        return true;
    }
    if (v.is(p, E::IfcTShapeProfileDef)) {
        const double d = get(A::IfcTShapeProfileDef_Depth);
        const double b = get(A::IfcTShapeProfileDef_FlangeWidth);
        const double tw = get(A::IfcTShapeProfileDef_WebThickness);
        const double tf = get(A::IfcTShapeProfileDef_FlangeThickness);
        const double r = get(A::IfcTShapeProfileDef_FilletRadius);
        if (!(d > 0) || !(b > 0) || !(tw > 0) || !(tf > 0) || tf >= d || tw >= b)
            return false;
        loops->push_back(rounded({ { Vec2(-tw / 2, -d / 2), 0 }, { Vec2(tw / 2, -d / 2), 0 },
            { Vec2(tw / 2, d / 2 - tf), r }, { Vec2(b / 2, d / 2 - tf), 0 },
            { Vec2(b / 2, d / 2), 0 }, { Vec2(-b / 2, d / 2), 0 }, { Vec2(-b / 2, d / 2 - tf), 0 },
            { Vec2(-tw / 2, d / 2 - tf), r } }));
        return true;
    }
    if (v.is(p, E::IfcUShapeProfileDef)) {
        const double d = get(A::IfcUShapeProfileDef_Depth);
        const double b = get(A::IfcUShapeProfileDef_FlangeWidth);
        const double tw = get(A::IfcUShapeProfileDef_WebThickness);
        const double tf = get(A::IfcUShapeProfileDef_FlangeThickness);
        const double r = get(A::IfcUShapeProfileDef_FilletRadius);
        if (!(d > 0) || !(b > 0) || !(tw > 0) || !(tf > 0) || 2 * tf >= d || tw >= b)
            return false;
        loops->push_back(rounded({ { Vec2(-b / 2, -d / 2), 0 }, { Vec2(b / 2, -d / 2), 0 },
            { Vec2(b / 2, -d / 2 + tf), 0 }, { Vec2(-b / 2 + tw, -d / 2 + tf), r },
            { Vec2(-b / 2 + tw, d / 2 - tf), r }, { Vec2(b / 2, d / 2 - tf), 0 },
            { Vec2(b / 2, d / 2), 0 }, { Vec2(-b / 2, d / 2), 0 } }));
        return true;
    }
    if (v.is(p, E::IfcCShapeProfileDef)) {
        const double d = get(A::IfcCShapeProfileDef_Depth);
        const double b = get(A::IfcCShapeProfileDef_Width);
        const double t = get(A::IfcCShapeProfileDef_WallThickness);
        const double g = get(A::IfcCShapeProfileDef_Girth);
        if (!(d > 0) || !(b > 0) || !(t > 0) || 2 * t >= d || 2 * t >= b)
            return false;
        if (g > t && 2 * g < d) {
            loops->push_back({ Vec2(-b / 2, -d / 2), Vec2(b / 2, -d / 2), Vec2(b / 2, -d / 2 + g),
                Vec2(b / 2 - t, -d / 2 + g), Vec2(b / 2 - t, -d / 2 + t),
                Vec2(-b / 2 + t, -d / 2 + t), Vec2(-b / 2 + t, d / 2 - t),
                Vec2(b / 2 - t, d / 2 - t), Vec2(b / 2 - t, d / 2 - g), Vec2(b / 2, d / 2 - g),
                Vec2(b / 2, d / 2), Vec2(-b / 2, d / 2) });
        } else {
            loops->push_back({ Vec2(-b / 2, -d / 2), Vec2(b / 2, -d / 2), Vec2(b / 2, -d / 2 + t),
                Vec2(-b / 2 + t, -d / 2 + t), Vec2(-b / 2 + t, d / 2 - t), Vec2(b / 2, d / 2 - t),
                Vec2(b / 2, d / 2), Vec2(-b / 2, d / 2) });
        }
        return true;
    }
    if (v.is(p, E::IfcZShapeProfileDef)) {
        const double d = get(A::IfcZShapeProfileDef_Depth);
        const double b = get(A::IfcZShapeProfileDef_FlangeWidth);
        const double tw = get(A::IfcZShapeProfileDef_WebThickness);
        const double tf = get(A::IfcZShapeProfileDef_FlangeThickness);
        const double r = get(A::IfcZShapeProfileDef_FilletRadius);
        if (!(d > 0) || !(b > 0) || !(tw > 0) || !(tf > 0) || 2 * tf >= d || tw >= b)
            return false;
        loops->push_back(rounded({ { Vec2(-tw / 2, -d / 2), 0 }, { Vec2(b - tw / 2, -d / 2), 0 },
            { Vec2(b - tw / 2, -d / 2 + tf), 0 }, { Vec2(tw / 2, -d / 2 + tf), r },
            { Vec2(tw / 2, d / 2), 0 }, { Vec2(-b + tw / 2, d / 2), 0 },
            { Vec2(-b + tw / 2, d / 2 - tf), 0 }, { Vec2(-tw / 2, d / 2 - tf), r } }));
        return true;
    }
    if (v.is(p, E::IfcTrapeziumProfileDef)) {
        const double bottom = get(A::IfcTrapeziumProfileDef_BottomXDim);
        const double top = get(A::IfcTrapeziumProfileDef_TopXDim);
        const double y = get(A::IfcTrapeziumProfileDef_YDim);
        const double offset = get(A::IfcTrapeziumProfileDef_TopXOffset);
        if (!(bottom > 0) || !(top > 0) || !(y > 0))
            return false;
        loops->push_back({ Vec2(-bottom / 2, -y / 2), Vec2(bottom / 2, -y / 2),
            Vec2(-bottom / 2 + offset + top, y / 2), Vec2(-bottom / 2 + offset, y / 2) });
        return true;
    }
    m_context.log(QStringLiteral("#%1: profile #%2 of an unsupported kind.")
                      .arg(m_view.id(m_current))
                      .arg(m_view.id(p)));
    return false;
}

} // namespace ifcengine
