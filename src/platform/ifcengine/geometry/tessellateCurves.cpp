// SPDX-License-Identifier: GPL-3.0-or-later
// Curves as polylines in their own coordinates: polylines, composite and trimmed curves,
// circles and ellipses split into the caller's segment count, lines, indexed poly curves with
// arcs, B-splines, offset curves, and alignment curves.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

constexpr int kMaxCurveDepth = 32;
constexpr double kChordTolerance = 1e-3; // metres
constexpr double kMostChordsPerTurn = 16384;
// Points of all curves of one product together (copies of a curve included).
constexpr std::size_t kMostCurvePoints = 1u << 20;

const E kCurveKinds[] = { E::IfcPolyline, E::IfcCompositeCurve, E::IfcTrimmedCurve, E::IfcCircle,
    E::IfcEllipse, E::IfcLine, E::IfcIndexedPolyCurve, E::IfcBSplineCurveWithKnots,
    E::IfcOffsetCurve2D, E::IfcOffsetCurve3D, E::IfcAlignmentCurve, E::IfcCurveSegment,
    E::IfcCurveSegment2D, E::IfcGradientCurve, E::IfcSegmentedReferenceCurve };

E curveKind(const StepView& view, int type)
{
    const Schema& schema = view.schema();
    for (int t = type, guard = 0; t >= 0 && guard < 64; t = schema.entity(t).parent, ++guard) {
        for (E k : kCurveKinds) {
            if (view.names().entity(k) == t)
                return k;
        }
    }
    return E::Count;
}

bool isParameterValue(std::string_view typeName)
{
    static const char kName[] = "IFCPARAMETERVALUE";
    if (typeName.size() != sizeof(kName) - 1)
        return false;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i] >= 'a' && typeName[i] <= 'z'
            ? static_cast<char>(typeName[i] - 'a' + 'A')
            : typeName[i];
        if (c != kName[i])
            return false;
    }
    return true;
}

bool near(const Vec3& a, const Vec3& b)
{
    const double scale = std::max({ 1.0, std::fabs(a.x), std::fabs(a.y), std::fabs(a.z) });
    return (a - b).length() <= 1e-9 * scale;
}

// Appends points, leaving out the first when it repeats the last point already there.
void appendJoined(std::vector<Vec3>* to, const std::vector<Vec3>& from)
{
    std::size_t k = 0;
    if (!to->empty() && !from.empty() && near(to->back(), from.front()))
        k = 1;
    to->insert(to->end(), from.begin() + static_cast<std::ptrdiff_t>(k), from.end());
}

// Integrates a plane curve whose curvature changes linearly from k0 to k1 over its length,
// from (x, y) in the direction angle; appends samples evenly spaced points after the start.
void integrateCurvature(double* x, double* y, double* angle, double k0, double k1, double length,
    std::vector<Vec3>* points, int samples)
{
    const double a0 = *angle;
    auto theta = [&](double s) {
        return a0 + k0 * s + (length != 0 ? (k1 - k0) * s * s / (2 * length) : 0);
    };
    const int steps = 16;
    const double h = length / (samples * steps);
    double s = 0;
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < steps; ++j) {
            // Simpson's rule on each step.
            const double t0 = theta(s), tm = theta(s + h / 2), t1 = theta(s + h);
            *x += h / 6 * (std::cos(t0) + 4 * std::cos(tm) + std::cos(t1));
            *y += h / 6 * (std::sin(t0) + 4 * std::sin(tm) + std::sin(t1));
            s += h;
        }
        points->push_back(Vec3(*x, *y, 0));
    }
    *angle = theta(length);
}

} // namespace

int Tessellator::arcSegments(double angle, double radius)
{
    m_usesCircles = true;
    const double turns = std::fabs(angle) / (2 * kPi);
    double n = std::ceil(turns * m_segments - 1e-9);
    // A chord of angle a strays r (1 - cos(a / 2)) from its arc. A file that states no length
    // unit gives no millimetre to hold to.
    const double metres = m_context.lengthUnitInMetres();
    const double tolerance = metres > 0 ? kChordTolerance / metres : 0;
    if (tolerance > 0 && std::isfinite(radius) && radius > tolerance) {
        const double most = 2 * std::acos(1 - tolerance / radius);
        if (most > 0)
            n = std::max(n, std::ceil(std::fabs(angle) / most - 1e-9));
    }
    // Huge radii are bounded by a fixed number of chords per turn.
    const double cap = std::max(64.0 * m_segments, std::ceil(turns * kMostChordsPerTurn));
    return static_cast<int>(std::max(1.0, std::min(n, cap)));
}

void Tessellator::appendArc(const Vec3& centre, const Vec3& xAxis, const Vec3& yAxis, double rx,
    double ry, double start, double end, std::vector<Vec3>* points)
{
    const int n = arcSegments(end - start, std::max(std::fabs(rx), std::fabs(ry)));
    const bool full = std::fabs(std::fabs(end - start) - 2 * kPi) < 1e-12;
    for (int i = 0; i <= n; ++i) {
        if (full && i == n) {
            points->push_back(points->at(points->size() - static_cast<std::size_t>(n)));
            break;
        }
        const double a = start + (end - start) * i / n;
        points->push_back(centre + xAxis * (rx * std::cos(a)) + yAxis * (ry * std::sin(a)));
    }
}

bool Tessellator::curve(std::uint32_t c, std::vector<Vec3>* points, int depth)
{
    if (depth > kMaxCurveDepth || !m_view.valid(c) || m_budget.curvesSpent)
        return false;
    auto known = m_curves.find(c);
    if (known == m_curves.end()) {
        KnownCurve made;
        const bool circlesBefore = m_usesCircles;
        m_usesCircles = false;
        if (!makeCurve(c, &made.points, depth))
            made.points.clear();
        made.usesCircles = m_usesCircles;
        m_usesCircles = circlesBefore || m_usesCircles;
        if (m_budget.curvesSpent)
            return false;
        known = m_curves.emplace(c, std::move(made)).first;
    } else {
        m_usesCircles = m_usesCircles || known->second.usesCircles;
    }
    const std::vector<Vec3>& made = known->second.points;
    if (made.empty())
        return false;
    // Copies count too: a curve used twice at each level of a graph doubles per level.
    m_budget.curvePoints += made.size();
    if (m_budget.curvePoints > kMostCurvePoints) {
        m_budget.curvesSpent = true;
        m_context.log(QStringLiteral("#%1: its curves pass %2 points (at #%3); they are left out.")
                          .arg(m_view.id(m_current))
                          .arg(kMostCurvePoints)
                          .arg(m_view.id(c)));
        return false;
    }
    points->insert(points->end(), made.begin(), made.end());
    return true;
}

bool Tessellator::makeCurve(std::uint32_t c, std::vector<Vec3>* points, int depth)
{
    const E kind = curveKind(m_view, m_view.type(c));
    switch (kind) {
    case E::IfcPolyline: {
        std::vector<std::uint32_t> refs;
        m_view.refs(c, A::IfcPolyline_Points, &refs);
        Vec3 p;
        for (std::uint32_t r : refs) {
            if (m_view.point(r, &p))
                points->push_back(p);
        }
        return points->size() >= 1;
    }
    case E::IfcCompositeCurve: {
        std::vector<std::uint32_t> segments;
        m_view.refs(c, A::IfcCompositeCurve_Segments, &segments);
        for (std::uint32_t s : segments) {
            std::vector<Vec3> part;
            if (m_view.is(s, E::IfcCompositeCurveSegment)) {
                std::uint32_t parent = 0;
                bool sameSense = true;
                m_view.flag(s, A::IfcCompositeCurveSegment_SameSense, &sameSense);
                if (!m_view.ref(s, A::IfcCompositeCurveSegment_ParentCurve, &parent)
                    || !curve(parent, &part, depth + 1)) {
                    if (m_budget.curvesSpent)
                        return false;
                    continue;
                }
                if (!sameSense)
                    std::reverse(part.begin(), part.end());
            } else if (!curveSegment(s, &part, depth + 1)) {
                if (m_budget.curvesSpent)
                    return false;
                continue;
            }
            appendJoined(points, part);
        }
        return !points->empty();
    }
    case E::IfcTrimmedCurve:
        return trimmedCurve(c, points, depth);
    case E::IfcCircle:
    case E::IfcEllipse:
        return conicPoints(c, 0, 2 * kPi, true, points);
    case E::IfcIndexedPolyCurve:
        return indexedPolyCurve(c, points);
    case E::IfcBSplineCurveWithKnots:
        return bsplineCurve(c, points);
    case E::IfcOffsetCurve2D:
    case E::IfcOffsetCurve3D:
        return offsetCurve(c, points, depth);
    case E::IfcAlignmentCurve:
        return alignmentCurve(c, points);
    case E::IfcGradientCurve:
        return gradientCurve(c, points, depth);
    case E::IfcSegmentedReferenceCurve: {
        // Its own segments give the cant, which a polyline has no place for: the curve runs
        // as its base curve.
        std::uint32_t base = 0;
        return m_view.ref(c, A::IfcSegmentedReferenceCurve_BaseCurve, &base)
            && curve(base, points, depth + 1);
    }
    case E::IfcCurveSegment:
        return curveSegment(c, points, depth);
    default:
        return false; // unbounded lines, curves on surfaces, ...
    }
}

bool Tessellator::conicPoints(
    std::uint32_t conic, double start, double end, bool forward, std::vector<Vec3>* points)
{
    std::uint32_t position = 0;
    double rx = 0, ry = 0;
    if (m_view.is(conic, E::IfcCircle)) {
        m_view.ref(conic, A::IfcCircle_Position, &position);
        if (!m_view.real(conic, A::IfcCircle_Radius, &rx))
            return false;
        ry = rx;
    } else if (m_view.is(conic, E::IfcEllipse)) {
        m_view.ref(conic, A::IfcEllipse_Position, &position);
        if (!m_view.real(conic, A::IfcEllipse_SemiAxis1, &rx)
            || !m_view.real(conic, A::IfcEllipse_SemiAxis2, &ry))
            return false;
    } else {
        return false;
    }
    if (!(rx > 0) || !(ry > 0))
        return false;
    const Transform frame = axis2Placement(position);
    if (forward) {
        while (end <= start)
            end += 2 * kPi;
    } else {
        while (end >= start)
            end -= 2 * kPi;
    }
    if (std::fabs(end - start) > 2 * kPi + 1e-9)
        end = start + (forward ? 2 * kPi : -2 * kPi);
    appendArc(frame.origin(), frame.axisX(), frame.axisY(), rx, ry, start, end, points);
    return true;
}

bool Tessellator::conicParameter(std::uint32_t conic, const Vec3& point, double* parameter)
{
    std::uint32_t position = 0;
    double rx = 1, ry = 1;
    if (m_view.is(conic, E::IfcCircle)) {
        m_view.ref(conic, A::IfcCircle_Position, &position);
    } else if (m_view.is(conic, E::IfcEllipse)) {
        m_view.ref(conic, A::IfcEllipse_Position, &position);
        m_view.real(conic, A::IfcEllipse_SemiAxis1, &rx);
        m_view.real(conic, A::IfcEllipse_SemiAxis2, &ry);
    } else {
        return false;
    }
    const Transform frame = axis2Placement(position);
    const Vec3 d = point - frame.origin();
    const double x = d.dot(frame.axisX()) / (rx > 0 ? rx : 1);
    const double y = d.dot(frame.axisY()) / (ry > 0 ? ry : 1);
    *parameter = std::atan2(y, x);
    return true;
}

bool Tessellator::trimmedCurve(std::uint32_t c, std::vector<Vec3>* points, int depth)
{
    std::uint32_t basis = 0;
    if (!m_view.ref(c, A::IfcTrimmedCurve_BasisCurve, &basis))
        return false;
    std::string_view master;
    m_view.enumeration(c, A::IfcTrimmedCurve_MasterRepresentation, &master);
    bool sense = true;
    m_view.flag(c, A::IfcTrimmedCurve_SenseAgreement, &sense);
    struct Trim
    {
        bool hasPoint = false, hasParameter = false;
        Vec3 point;
        double parameter = 0;
    } trims[2];
    const A attributes[2] = { A::IfcTrimmedCurve_Trim1, A::IfcTrimmedCurve_Trim2 };
    for (int k = 0; k < 2; ++k) {
        ListReader reader;
        if (!m_view.list(c, attributes[k], &reader))
            continue;
        Token t;
        while (reader.next(&t)) {
            std::uint32_t r = 0;
            if (t.type == TokenType::Reference && m_view.resolve(t, &r)) {
                trims[k].hasPoint = m_view.point(r, &trims[k].point);
            } else if (StepView::number(t, &trims[k].parameter)) {
                trims[k].hasParameter = true;
            }
        }
    }
    const bool useParameter = master == "PARAMETER" || master == "UNSPECIFIED";
    auto pick = [&](const Trim& trim, bool* byParameter) {
        if (trim.hasParameter && (useParameter || !trim.hasPoint)) {
            *byParameter = true;
            return true;
        }
        *byParameter = false;
        return trim.hasPoint;
    };
    bool p1 = false, p2 = false;
    if (!pick(trims[0], &p1) || !pick(trims[1], &p2))
        return curve(basis, points, depth + 1);
    if (m_view.is(basis, E::IfcCircle) || m_view.is(basis, E::IfcEllipse)) {
        double a1 = trims[0].parameter * m_context.planeAngleFactor();
        double a2 = trims[1].parameter * m_context.planeAngleFactor();
        if (!p1 && !conicParameter(basis, trims[0].point, &a1))
            return false;
        if (!p2 && !conicParameter(basis, trims[1].point, &a2))
            return false;
        if (std::fabs(a1 - a2) < 1e-12)
            return conicPoints(basis, a1, a1 + 2 * kPi, true, points);
        return conicPoints(basis, a1, a2, sense, points);
    }
    if (m_view.is(basis, E::IfcLine)) {
        std::uint32_t pnt = 0, dir = 0, orientation = 0;
        Vec3 origin, d;
        double magnitude = 1;
        if (!m_view.ref(basis, A::IfcLine_Pnt, &pnt) || !m_view.point(pnt, &origin)
            || !m_view.ref(basis, A::IfcLine_Dir, &dir)
            || !m_view.ref(dir, A::IfcVector_Orientation, &orientation)
            || !m_view.direction(orientation, &d))
            return false;
        m_view.real(dir, A::IfcVector_Magnitude, &magnitude);
        d = d.normalized() * magnitude;
        const Vec3 a = p1 ? origin + d * trims[0].parameter : trims[0].point;
        const Vec3 b = p2 ? origin + d * trims[1].parameter : trims[1].point;
        points->push_back(a);
        points->push_back(b);
        return true;
    }
    // Other basis curves: cut the polyline at the trimming points (parameters of a polyline
    // count its segments from 0).
    std::vector<Vec3> all;
    if (!curve(basis, &all, depth + 1) || all.size() < 2)
        return false;
    auto locate = [&](const Trim& trim, bool byParameter) {
        if (byParameter)
            return std::max(0.0, std::min(trim.parameter, static_cast<double>(all.size() - 1)));
        double best = 1e300, at = 0;
        for (std::size_t k = 0; k + 1 < all.size(); ++k) {
            const Vec3 e = all[k + 1] - all[k];
            const double ll = e.dot(e);
            double f = ll > 0 ? (trim.point - all[k]).dot(e) / ll : 0;
            f = std::max(0.0, std::min(1.0, f));
            const double dist = (all[k] + e * f - trim.point).length();
            if (dist < best) {
                best = dist;
                at = static_cast<double>(k) + f;
            }
        }
        return at;
    };
    double u1 = locate(trims[0], p1), u2 = locate(trims[1], p2);
    const bool reverse = !sense;
    if (reverse)
        std::swap(u1, u2);
    if (u2 < u1)
        std::swap(u1, u2);
    auto at = [&](double u) {
        const std::size_t k = std::min(static_cast<std::size_t>(u), all.size() - 2);
        return all[k] + (all[k + 1] - all[k]) * (u - static_cast<double>(k));
    };
    std::vector<Vec3> part { at(u1) };
    for (std::size_t k = static_cast<std::size_t>(std::floor(u1)) + 1;
         static_cast<double>(k) < u2 && k < all.size(); ++k)
        part.push_back(all[k]);
    part.push_back(at(u2));
    if (reverse)
        std::reverse(part.begin(), part.end());
    points->insert(points->end(), part.begin(), part.end());
    return true;
}

bool Tessellator::indexedPolyCurve(std::uint32_t c, std::vector<Vec3>* points)
{
    std::uint32_t list = 0;
    std::vector<Vec3> coordinates;
    if (!m_view.ref(c, A::IfcIndexedPolyCurve_Points, &list) || !pointList(list, &coordinates)
        || coordinates.empty())
        return false;
    ListReader segments;
    if (!m_view.list(c, A::IfcIndexedPolyCurve_Segments, &segments)) {
        *points = coordinates;
        return true;
    }
    auto at = [&](std::int64_t i, Vec3* p) {
        if (i < 1 || static_cast<std::size_t>(i) > coordinates.size())
            return false;
        *p = coordinates[static_cast<std::size_t>(i - 1)];
        return true;
    };
    Token segment;
    while (segments.next(&segment)) {
        Token inner;
        std::string_view type;
        if (!StepView::unwrap(segment, &inner, &type) || inner.type != TokenType::List)
            continue;
        std::vector<std::int64_t> indices;
        ListReader members(
            std::string_view(inner.begin, static_cast<std::size_t>(inner.end - inner.begin)));
        Token m;
        double v = 0;
        while (members.next(&m)) {
            if (StepView::number(m, &v))
                indices.push_back(static_cast<std::int64_t>(v));
        }
        std::vector<Vec3> part;
        const bool arc = type.size() == 11 && (type[3] == 'A' || type[3] == 'a'); // IFCARCINDEX
        if (arc && indices.size() == 3) {
            Vec3 a, b, e;
            if (!at(indices[0], &a) || !at(indices[1], &b) || !at(indices[2], &e))
                continue;
            // The circle through the three points, walked from a over b to e.
            const Vec3 ab = b - a, ae = e - a;
            const Vec3 n = ab.cross(ae);
            const double nn = n.dot(n);
            if (nn < 1e-24 * std::pow(std::max(ab.length(), ae.length()), 4)) {
                part = { a, e };
            } else {
                const Vec3 centre
                    = a + (n.cross(ab) * ae.dot(ae) + ae.cross(n) * ab.dot(ab)) * (1.0 / (2 * nn));
                const double r = (a - centre).length();
                const Vec3 x = (a - centre).normalized();
                const Vec3 y = n.normalized().cross(x);
                // a, b, e run counter-clockwise about n, so the angle of e lies past b's.
                double angleE = std::atan2((e - centre).dot(y), (e - centre).dot(x));
                if (angleE <= 0)
                    angleE += 2 * kPi;
                appendArc(centre, x, y, r, r, 0, angleE, &part);
                part.back() = e;
            }
        } else {
            Vec3 p;
            for (std::int64_t i : indices) {
                if (at(i, &p))
                    part.push_back(p);
            }
        }
        appendJoined(points, part);
    }
    return !points->empty();
}

bool Tessellator::bsplineCurve(std::uint32_t c, std::vector<Vec3>* points)
{
    std::int64_t degree = 0;
    std::vector<std::uint32_t> controlRefs;
    std::vector<double> multiplicities, knotValues, weights;
    if (!m_view.integer(c, A::IfcBSplineCurveWithKnots_Degree, &degree)
        || !m_view.refs(c, A::IfcBSplineCurveWithKnots_ControlPointsList, &controlRefs))
        return false;
    m_view.reals(c, A::IfcBSplineCurveWithKnots_KnotMultiplicities, &multiplicities);
    m_view.reals(c, A::IfcBSplineCurveWithKnots_Knots, &knotValues);
    if (m_view.is(c, E::IfcRationalBSplineCurveWithKnots))
        m_view.reals(c, A::IfcRationalBSplineCurveWithKnots_WeightsData, &weights);
    std::vector<Vec3> control;
    for (std::uint32_t r : controlRefs) {
        Vec3 p;
        if (m_view.point(r, &p))
            control.push_back(p);
    }
    const std::size_t n = control.size();
    if (n < 2)
        return false;
    std::vector<double> knots;
    for (std::size_t k = 0; k < knotValues.size() && k < multiplicities.size(); ++k) {
        const double m = multiplicities[k];
        if (!(m >= 1) || m > 64 || knots.size() > n + 70)
            return false;
        for (int j = 0; j < static_cast<int>(m); ++j)
            knots.push_back(knotValues[k]);
    }
    const std::size_t p
        = static_cast<std::size_t>(std::max<std::int64_t>(1, std::min<std::int64_t>(degree, 32)));
    if (weights.size() != n)
        weights.assign(n, 1.0);
    if (knots.size() != n + p + 1 || degree < 1 || static_cast<std::size_t>(degree) >= n) {
        *points = control; // not a valid spline: its control polygon
        return true;
    }
    // De Boor on homogeneous points, sampled per knot span.
    const std::size_t samplesPerSpan = std::max<std::size_t>(4, std::min<std::size_t>(32, 4 * p));
    std::vector<double> hx(p + 1), hy(p + 1), hz(p + 1), hw(p + 1);
    auto evaluate = [&](std::size_t span, double u) {
        for (std::size_t j = 0; j <= p; ++j) {
            const std::size_t i = span - p + j;
            hw[j] = weights[i];
            hx[j] = control[i].x * hw[j];
            hy[j] = control[i].y * hw[j];
            hz[j] = control[i].z * hw[j];
        }
        for (std::size_t r = 1; r <= p; ++r) {
            for (std::size_t j = p; j >= r; --j) {
                const std::size_t i = span - p + j;
                const double d = knots[i + p + 1 - r] - knots[i];
                const double a = d != 0 ? (u - knots[i]) / d : 0;
                hx[j] = (1 - a) * hx[j - 1] + a * hx[j];
                hy[j] = (1 - a) * hy[j - 1] + a * hy[j];
                hz[j] = (1 - a) * hz[j - 1] + a * hz[j];
                hw[j] = (1 - a) * hw[j - 1] + a * hw[j];
            }
        }
        const double w = hw[p] != 0 ? hw[p] : 1;
        return Vec3(hx[p] / w, hy[p] / w, hz[p] / w);
    };
    for (std::size_t span = p; span < n; ++span) {
        const double u0 = knots[span], u1 = knots[span + 1];
        if (!(u1 > u0))
            continue;
        const std::size_t first = points->empty() ? 0 : 1;
        for (std::size_t s = first; s <= samplesPerSpan; ++s)
            points->push_back(evaluate(span, u0 + (u1 - u0) * s / samplesPerSpan));
    }
    return points->size() >= 2;
}

bool Tessellator::offsetCurve(std::uint32_t c, std::vector<Vec3>* points, int depth)
{
    const bool threeD = m_view.is(c, E::IfcOffsetCurve3D);
    std::uint32_t basis = 0;
    double distance = 0;
    const A basisAttr = threeD ? A::IfcOffsetCurve3D_BasisCurve : A::IfcOffsetCurve2D_BasisCurve;
    const A distanceAttr = threeD ? A::IfcOffsetCurve3D_Distance : A::IfcOffsetCurve2D_Distance;
    std::vector<Vec3> base;
    if (!m_view.ref(c, basisAttr, &basis) || !m_view.real(c, distanceAttr, &distance)
        || !curve(basis, &base, depth + 1) || base.size() < 2)
        return false;
    Vec3 reference(0, 0, 1);
    std::uint32_t r = 0;
    if (threeD && m_view.ref(c, A::IfcOffsetCurve3D_RefDirection, &r))
        m_view.direction(r, &reference);
    reference = reference.normalized();
    // Each vertex moves along the mitred side direction of its neighbouring segments.
    auto side = [&](const Vec3& tangent) { return reference.cross(tangent).normalized(); };
    const std::size_t n = base.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 before = k > 0 ? (base[k] - base[k - 1]).normalized() : Vec3();
        const Vec3 after = k + 1 < n ? (base[k + 1] - base[k]).normalized() : Vec3();
        Vec3 s1 = side(before.length() > 0 ? before : after);
        Vec3 s2 = side(after.length() > 0 ? after : before);
        Vec3 m = (s1 + s2).normalized();
        const double c2 = m.dot(s1);
        const double scale = c2 > 0.2 ? 1 / c2 : 5;
        if (m.length() == 0)
            m = s1;
        points->push_back(base[k] + m * (distance * scale));
    }
    return true;
}

bool Tessellator::alignmentCurve(std::uint32_t c, std::vector<Vec3>* points)
{
    std::uint32_t horizontal = 0;
    if (!m_view.ref(c, A::IfcAlignmentCurve_Horizontal, &horizontal))
        return false;
    double startDistance = 0;
    m_view.real(horizontal, A::IfcAlignment2DHorizontal_StartDistAlong, &startDistance);
    std::vector<std::uint32_t> segments;
    m_view.refs(horizontal, A::IfcAlignment2DHorizontal_Segments, &segments);
    std::vector<Vec3> plan; // x, y and the distance along in z
    double along = startDistance;
    const double angleFactor = m_context.planeAngleFactor();
    for (std::uint32_t s : segments) {
        std::uint32_t g = 0, start = 0;
        double direction = 0, length = 0;
        Vec3 p;
        if (!m_view.ref(s, A::IfcAlignment2DHorizontalSegment_CurveGeometry, &g)
            || !m_view.ref(g, A::IfcCurveSegment2D_StartPoint, &start) || !m_view.point(start, &p)
            || !m_view.real(g, A::IfcCurveSegment2D_StartDirection, &direction)
            || !m_view.real(g, A::IfcCurveSegment2D_SegmentLength, &length) || !(length > 0))
            continue;
        direction *= angleFactor;
        double k0 = 0, k1 = 0;
        int samples = 1;
        if (m_view.is(g, E::IfcCircularArcSegment2D)) {
            double radius = 0;
            bool ccw = true;
            m_view.real(g, A::IfcCircularArcSegment2D_Radius, &radius);
            m_view.flag(g, A::IfcCircularArcSegment2D_IsCCW, &ccw);
            if (radius > 0) {
                k0 = k1 = (ccw ? 1 : -1) / radius;
                samples = arcSegments(length / radius, radius);
            }
        } else if (m_view.is(g, E::IfcTransitionCurveSegment2D)) {
            double r0 = 0, r1 = 0;
            bool ccw0 = true, ccw1 = true;
            m_view.real(g, A::IfcTransitionCurveSegment2D_StartRadius, &r0);
            m_view.real(g, A::IfcTransitionCurveSegment2D_EndRadius, &r1);
            m_view.flag(g, A::IfcTransitionCurveSegment2D_IsStartRadiusCCW, &ccw0);
            m_view.flag(g, A::IfcTransitionCurveSegment2D_IsEndRadiusCCW, &ccw1);
            k0 = r0 > 0 ? (ccw0 ? 1 : -1) / r0 : 0;
            k1 = r1 > 0 ? (ccw1 ? 1 : -1) / r1 : 0;
            samples = std::max(8, m_segments / 2);
        }
        double x = p.x, y = p.y, angle = direction;
        std::vector<Vec3> part { Vec3(x, y, 0) };
        integrateCurvature(&x, &y, &angle, k0, k1, length, &part, samples);
        for (std::size_t k = 0; k < part.size(); ++k)
            part[k].z = along + length * static_cast<double>(k) / samples;
        appendJoined(&plan, part);
        along += length;
    }
    if (plan.empty())
        return false;
    // Heights from the vertical segments at each distance along.
    struct Vertical
    {
        double start, length, height, gradient, parabola;
    };
    std::vector<Vertical> verticals;
    std::uint32_t vertical = 0;
    if (m_view.ref(c, A::IfcAlignmentCurve_Vertical, &vertical)) {
        std::vector<std::uint32_t> vs;
        m_view.refs(vertical, A::IfcAlignment2DVertical_Segments, &vs);
        for (std::uint32_t v : vs) {
            Vertical seg { 0, 0, 0, 0, 0 };
            if (!m_view.real(v, A::IfcAlignment2DVerticalSegment_StartDistAlong, &seg.start)
                || !m_view.real(v, A::IfcAlignment2DVerticalSegment_HorizontalLength, &seg.length))
                continue;
            m_view.real(v, A::IfcAlignment2DVerticalSegment_StartHeight, &seg.height);
            m_view.real(v, A::IfcAlignment2DVerticalSegment_StartGradient, &seg.gradient);
            double constant = 0;
            bool convex = false;
            if (m_view.is(v, E::IfcAlignment2DVerSegParabolicArc)) {
                m_view.real(v, A::IfcAlignment2DVerSegParabolicArc_ParabolaConstant, &constant);
                m_view.flag(v, A::IfcAlignment2DVerSegParabolicArc_IsConvex, &convex);
            } else if (m_view.is(v, E::IfcAlignment2DVerSegCircularArc)) {
                m_view.real(v, A::IfcAlignment2DVerSegCircularArc_Radius, &constant);
                m_view.flag(v, A::IfcAlignment2DVerSegCircularArc_IsConvex, &convex);
            }
            seg.parabola = constant > 0 ? (convex ? -1 : 1) / constant : 0;
            verticals.push_back(seg);
        }
    }
    for (const Vec3& q : plan) {
        double z = 0;
        if (!verticals.empty()) {
            const Vertical* seg = &verticals.front();
            for (const Vertical& v : verticals) {
                if (q.z >= v.start)
                    seg = &v;
            }
            const double d = q.z - seg->start;
            z = seg->height + seg->gradient * d + 0.5 * seg->parabola * d * d;
        }
        points->push_back(Vec3(q.x, q.y, z));
    }
    return true;
}

double Tessellator::lengthPerParameter(std::uint32_t c)
{
    if (m_view.is(c, E::IfcLine)) {
        // p(u) = Pnt + u Dir, Dir a vector of its magnitude.
        std::uint32_t dir = 0;
        double magnitude = 1;
        if (m_view.ref(c, A::IfcLine_Dir, &dir))
            m_view.real(dir, A::IfcVector_Magnitude, &magnitude);
        return std::fabs(magnitude);
    }
    if (m_view.is(c, E::IfcCircle)) {
        // The parameter is the angle, in the file's plane angle unit.
        double r = 0;
        m_view.real(c, A::IfcCircle_Radius, &r);
        return std::fabs(r) * m_context.planeAngleFactor();
    }
    if (m_view.is(c, E::IfcClothoid)) {
        // s = A u sqrt(pi).
        double a = 0;
        m_view.real(c, A::IfcClothoid_ClothoidConstant, &a);
        return std::fabs(a) * std::sqrt(kPi);
    }
    return 1;
}

bool Tessellator::gradientCurve(std::uint32_t c, std::vector<Vec3>* points, int depth)
{
    // The base curve gives x and y by the distance along it in plan; the gradient's own
    // segments run in the plane of that distance (x) and the height (y), and give z.
    std::uint32_t base = 0;
    std::vector<Vec3> plan;
    if (!m_view.ref(c, A::IfcGradientCurve_BaseCurve, &base) || !curve(base, &plan, depth + 1)
        || plan.empty())
        return false;
    std::vector<std::uint32_t> segments;
    m_view.refs(c, A::IfcCompositeCurve_Segments, &segments);
    std::vector<Vec3> profile;
    for (std::uint32_t s : segments) {
        std::vector<Vec3> part;
        if (curveSegment(s, &part, depth + 1))
            appendJoined(&profile, part);
    }
    if (profile.empty()) {
        m_context.log(QStringLiteral("#%1: gradient curve #%2 has no gradient; it runs flat.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(c)));
        points->insert(points->end(), plan.begin(), plan.end());
        return true;
    }
    std::vector<double> along { 0 };
    for (std::size_t k = 1; k < plan.size(); ++k) {
        const Vec3 d = plan[k] - plan[k - 1];
        along.push_back(along.back() + std::sqrt(d.x * d.x + d.y * d.y));
    }
    // Samples where either curve has a point, in the order of the distance.
    std::vector<double> stations = along;
    for (const Vec3& p : profile) {
        if (p.x > 0 && p.x < along.back())
            stations.push_back(p.x);
    }
    std::sort(stations.begin(), stations.end());
    const double tolerance = 1e-9 * std::max(1.0, along.back());
    std::size_t k = 0, g = 0;
    double previous = -1e300;
    for (double d : stations) {
        if (d - previous <= tolerance)
            continue;
        previous = d;
        while (k + 2 < plan.size() && along[k + 1] < d)
            ++k;
        const double span = plan.size() > 1 ? along[k + 1] - along[k] : 0;
        const double f = span > 0 ? (d - along[k]) / span : 0;
        const Vec3 xy = plan.size() > 1 ? plan[k] + (plan[k + 1] - plan[k]) * f : plan[0];
        // Heights before the first and after the last gradient point keep those points' height.
        while (g + 2 < profile.size() && profile[g + 1].x < d)
            ++g;
        double z = profile[0].y;
        if (profile.size() > 1) {
            const Vec3& a = profile[g];
            const Vec3& b = profile[g + 1];
            const double t = b.x > a.x ? std::max(0.0, std::min(1.0, (d - a.x) / (b.x - a.x))) : 0;
            z = a.y + (b.y - a.y) * t;
        }
        points->push_back(Vec3(xy.x, xy.y, z));
    }
    return !points->empty();
}

bool Tessellator::curveSegment(std::uint32_t segment, std::vector<Vec3>* points, int depth)
{
    if (!m_view.is(segment, E::IfcCurveSegment))
        return false;
    std::uint32_t placement = 0, parent = 0;
    double start = 0, length = 0;
    std::string_view startType, lengthType;
    if (!m_view.ref(segment, A::IfcCurveSegment_ParentCurve, &parent)
        || !m_view.typedReal(segment, A::IfcCurveSegment_SegmentStart, &start, &startType)
        || !m_view.typedReal(segment, A::IfcCurveSegment_SegmentLength, &length, &lengthType))
        return false;
    // Start and length may be given as parameters of the parent curve instead of lengths.
    const double perParameter = lengthPerParameter(parent);
    if (isParameterValue(startType))
        start *= perParameter;
    if (isParameterValue(lengthType))
        length *= perParameter;
    const bool hasPlacement = m_view.ref(segment, A::IfcCurveSegment_Placement, &placement);
    // The parent curve by length from the segment start, in the parent's own coordinates;
    // the placement then puts the point at the segment start with its tangent along x.
    std::vector<Vec3> local;
    Vec3 startPoint, startTangent(1, 0, 0);
    const int sign = length < 0 ? -1 : 1;
    const double l = std::fabs(length);
    if (m_view.is(parent, E::IfcLine)) {
        std::uint32_t pnt = 0, dir = 0, orientation = 0;
        Vec3 origin, d(1, 0, 0);
        if (m_view.ref(parent, A::IfcLine_Pnt, &pnt))
            m_view.point(pnt, &origin);
        if (m_view.ref(parent, A::IfcLine_Dir, &dir)
            && m_view.ref(dir, A::IfcVector_Orientation, &orientation))
            m_view.direction(orientation, &d);
        d = d.normalized();
        startPoint = origin + d * start;
        startTangent = d * sign;
        local = { startPoint, startPoint + d * (sign * l) };
    } else if (m_view.is(parent, E::IfcCircle)) {
        std::uint32_t position = 0;
        double r = 0;
        m_view.ref(parent, A::IfcCircle_Position, &position);
        if (!m_view.real(parent, A::IfcCircle_Radius, &r) || !(r > 0))
            return false;
        const Transform frame = axis2Placement(position);
        const double a0 = start / r, a1 = (start + sign * l) / r;
        appendArc(frame.origin(), frame.axisX(), frame.axisY(), r, r, a0, a1, &local);
        startPoint = local.front();
        startTangent = (frame.axisY() * std::cos(a0) - frame.axisX() * std::sin(a0)) * sign;
    } else if (m_view.is(parent, E::IfcClothoid)) {
        std::uint32_t position = 0;
        double constant = 0;
        m_view.ref(parent, A::IfcClothoid_Position, &position);
        if (!m_view.real(parent, A::IfcClothoid_ClothoidConstant, &constant) || constant == 0)
            return false;
        // Curvature s / A^2 (negative A turns the other way), from the clothoid's origin.
        const double k = (constant < 0 ? -1 : 1) / (constant * constant);
        double x = 0, y = 0, angle = 0;
        std::vector<Vec3> toStart { Vec3() };
        if (start != 0)
            integrateCurvature(&x, &y, &angle, 0, k * start, start, &toStart, 1);
        const Transform frame = axis2Placement(position);
        std::vector<Vec3> part { Vec3(x, y, 0) };
        const double end = start + sign * l;
        integrateCurvature(
            &x, &y, &angle, k * start, k * end, end - start, &part, std::max(8, m_segments / 2));
        for (Vec3& p : part)
            p = frame.apply(p);
        local = part;
        startPoint = local.front();
        const double a0 = k * start * start / 2;
        startTangent = frame.applyLinear(Vec3(std::cos(a0), std::sin(a0), 0)) * sign;
    } else {
        std::vector<Vec3> whole;
        if (!curve(parent, &whole, depth + 1))
            return false;
        local = whole;
        if (local.empty())
            return false;
        startPoint = local.front();
        if (local.size() > 1)
            startTangent = (local[1] - local[0]).normalized();
    }
    Transform placed;
    if (hasPlacement) {
        const Transform target = axis2Placement(placement);
        Vec3 x = startTangent.normalized();
        if (x.length() == 0)
            x = Vec3(1, 0, 0);
        Vec3 z(0, 0, 1);
        if (std::fabs(x.dot(z)) > 0.999)
            z = Vec3(0, 1, 0);
        const Vec3 y = z.cross(x).normalized();
        Transform frame = Transform::fromAxes(x, y, x.cross(y), startPoint);
        Transform inverse;
        frame.inverse(&inverse);
        placed = target * inverse;
    }
    for (const Vec3& p : local)
        points->push_back(placed.apply(p));
    return !points->empty();
}

} // namespace ifcengine
