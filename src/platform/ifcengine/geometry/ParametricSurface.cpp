// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/ParametricSurface.h"

#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ifcengine {

namespace {

std::vector<double> cumulativeLengths(const std::vector<Vec3>& curve)
{
    std::vector<double> lengths { 0 };
    for (std::size_t k = 1; k < curve.size(); ++k)
        lengths.push_back(lengths.back() + (curve[k] - curve[k - 1]).length());
    return lengths;
}

// Index of the knot span holding u (p <= span < n).
std::size_t findSpan(const std::vector<double>& knots, std::size_t n, int p, double u)
{
    const std::size_t low = static_cast<std::size_t>(p);
    if (u >= knots[n])
        return n - 1;
    if (u <= knots[low])
        return low;
    std::size_t lo = low, hi = n;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (u < knots[mid])
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

// The p + 1 non-zero basis functions at u in span.
void basisFunctions(const std::vector<double>& knots, std::size_t span, int p, double u, double* n)
{
    double left[34], right[34];
    n[0] = 1;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - knots[span + 1 - static_cast<std::size_t>(j)];
        right[j] = knots[span + static_cast<std::size_t>(j)] - u;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            const double d = right[r + 1] + left[j - r];
            const double temp = d != 0 ? n[r] / d : 0;
            n[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        n[j] = saved;
    }
}

// The part of a loop inside an axis-aligned rectangle (Sutherland-Hodgman; a loop that enters
// the rectangle twice keeps a zero-width bridge along its border, which the triangulator
// copes with). Points on the rectangle's edges are computed alike from either side.
Loop2D clipToRectangle(const Loop2D& loop, double x0, double y0, double x1, double y1)
{
    Loop2D out = loop;
    for (int side = 0; side < 4 && !out.empty(); ++side) {
        auto inside = [&](const Vec2& p) {
            switch (side) {
            case 0:
                return p.x >= x0;
            case 1:
                return p.x <= x1;
            case 2:
                return p.y >= y0;
            default:
                return p.y <= y1;
            }
        };
        auto cross = [&](const Vec2& a, const Vec2& b) {
            // Always from the point with the smaller coordinates, so both cells agree.
            const bool swap = a.x > b.x || (a.x == b.x && a.y > b.y);
            const Vec2& p = swap ? b : a;
            const Vec2& q = swap ? a : b;
            const double limit = side == 0 ? x0 : side == 1 ? x1 : side == 2 ? y0 : y1;
            const bool alongX = side < 2;
            const double t = alongX ? (limit - p.x) / (q.x - p.x) : (limit - p.y) / (q.y - p.y);
            return alongX ? Vec2(limit, p.y + (q.y - p.y) * t) : Vec2(p.x + (q.x - p.x) * t, limit);
        };
        Loop2D in;
        in.swap(out);
        const std::size_t n = in.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec2& a = in[k];
            const Vec2& b = in[(k + 1) % n];
            const bool ia = inside(a), ib = inside(b);
            if (ia)
                out.push_back(a);
            if (ia != ib)
                out.push_back(cross(a, b));
        }
    }
    Loop2D clean;
    for (const Vec2& p : out) {
        if (clean.empty() || !(clean.back() == p))
            clean.push_back(p);
    }
    while (clean.size() > 1 && clean.back() == clean.front())
        clean.pop_back();
    return clean;
}

} // namespace

ParametricSurface ParametricSurface::cylinder(const Transform& frame, double radius, int segments)
{
    ParametricSurface s;
    s.m_kind = Kind::Cylinder;
    s.m_frame = frame;
    frame.inverse(&s.m_inverse);
    s.m_r = radius;
    s.m_period = 2 * kPi;
    s.m_stepU = 2 * kPi / segments;
    return s;
}

ParametricSurface ParametricSurface::sphere(const Transform& frame, double radius, int segments)
{
    ParametricSurface s = cylinder(frame, radius, segments);
    s.m_kind = Kind::Sphere;
    s.m_stepV = 2 * kPi / segments;
    return s;
}

ParametricSurface ParametricSurface::torus(
    const Transform& frame, double major, double minor, int segments)
{
    ParametricSurface s = cylinder(frame, major, segments);
    s.m_kind = Kind::Torus;
    s.m_r2 = minor;
    s.m_stepV = 2 * kPi / segments;
    return s;
}

ParametricSurface ParametricSurface::extrusion(
    const Transform& frame, const std::vector<Vec3>& curve, const Vec3& direction)
{
    ParametricSurface s;
    s.m_kind = Kind::Extrusion;
    s.m_frame = frame;
    frame.inverse(&s.m_inverse);
    s.m_curve = curve;
    s.m_lengths = cumulativeLengths(curve);
    s.m_direction = direction.normalized();
    return s;
}

ParametricSurface ParametricSurface::revolution(
    const std::vector<Vec3>& curve, const Vec3& origin, const Vec3& axis, int segments)
{
    ParametricSurface s;
    s.m_kind = Kind::Revolution;
    s.m_curve = curve;
    s.m_lengths = cumulativeLengths(curve);
    s.m_origin = origin;
    s.m_axis = axis.normalized();
    for (const Vec3& c : curve) {
        const Vec3 w = c - origin;
        const Vec3 perp = w - s.m_axis * w.dot(s.m_axis);
        if (perp.length() > 1e-9) {
            s.m_reference = perp.normalized();
            break;
        }
    }
    if (s.m_reference.length() == 0)
        s.m_reference = std::fabs(s.m_axis.x) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    s.m_reference = (s.m_reference - s.m_axis * s.m_reference.dot(s.m_axis)).normalized();
    s.m_period = 2 * kPi;
    s.m_stepU = 2 * kPi / segments;
    // With u the angle and v the curve, the surface's own normal is dv x du.
    s.m_reversed = true;
    return s;
}

bool ParametricSurface::bspline(int uDegree, int vDegree, std::vector<std::vector<Vec3>> control,
    std::vector<std::vector<double>> weights, std::vector<double> uKnots,
    std::vector<double> vKnots, ParametricSurface* out)
{
    const std::size_t m = control.size();
    if (m < 2 || uDegree < 1 || vDegree < 1 || uDegree > 32 || vDegree > 32)
        return false;
    const std::size_t n = control[0].size();
    for (const auto& row : control) {
        if (row.size() != n)
            return false;
    }
    if (n < 2 || uKnots.size() != m + static_cast<std::size_t>(uDegree) + 1
        || vKnots.size() != n + static_cast<std::size_t>(vDegree) + 1
        || static_cast<std::size_t>(uDegree) >= m || static_cast<std::size_t>(vDegree) >= n)
        return false;
    if (!weights.empty()) {
        if (weights.size() != m)
            return false;
        for (const auto& row : weights) {
            if (row.size() != n)
                return false;
        }
    }
    ParametricSurface s;
    s.m_kind = Kind::BSpline;
    s.m_uDegree = uDegree;
    s.m_vDegree = vDegree;
    s.m_control = std::move(control);
    s.m_weights = std::move(weights);
    s.m_uKnots = std::move(uKnots);
    s.m_vKnots = std::move(vKnots);
    const double u0 = s.m_uKnots[static_cast<std::size_t>(uDegree)], u1 = s.m_uKnots[m];
    const double v0 = s.m_vKnots[static_cast<std::size_t>(vDegree)], v1 = s.m_vKnots[n];
    if (!(u1 > u0) || !(v1 > v0))
        return false;
    s.m_stepU = (u1 - u0) / (4.0 * static_cast<double>(m - static_cast<std::size_t>(uDegree)));
    s.m_stepV = (v1 - v0) / (4.0 * static_cast<double>(n - static_cast<std::size_t>(vDegree)));
    *out = std::move(s);
    return true;
}

Vec3 ParametricSurface::polylinePoint(double s) const
{
    if (m_curve.empty())
        return Vec3();
    if (s <= 0 || m_curve.size() == 1)
        return m_curve.front()
            + (m_curve.size() > 1 ? (m_curve[1] - m_curve[0]).normalized() * s : Vec3());
    const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), s);
    std::size_t k = static_cast<std::size_t>(it - m_lengths.begin());
    k = std::min(std::max<std::size_t>(k, 1), m_curve.size() - 1);
    const double segment = m_lengths[k] - m_lengths[k - 1];
    const double f = segment > 0 ? (s - m_lengths[k - 1]) / segment : 0;
    return m_curve[k - 1] + (m_curve[k] - m_curve[k - 1]) * f;
}

double ParametricSurface::polylineParameter(const Vec3& p) const
{
    double best = 1e300, at = 0;
    for (std::size_t k = 0; k + 1 < m_curve.size(); ++k) {
        const Vec3 e = m_curve[k + 1] - m_curve[k];
        const double ll = e.dot(e);
        double f = ll > 0 ? (p - m_curve[k]).dot(e) / ll : 0;
        f = std::max(0.0, std::min(1.0, f));
        const double d = (m_curve[k] + e * f - p).length();
        if (d < best) {
            best = d;
            at = m_lengths[k] + f * std::sqrt(ll);
        }
    }
    return at;
}

Vec3 ParametricSurface::bsplinePoint(double u, double v) const
{
    const std::size_t m = m_control.size(), n = m_control[0].size();
    const std::size_t su = findSpan(m_uKnots, m, m_uDegree, u);
    const std::size_t sv = findSpan(m_vKnots, n, m_vDegree, v);
    double nu[34], nv[34];
    basisFunctions(m_uKnots, su, m_uDegree, u, nu);
    basisFunctions(m_vKnots, sv, m_vDegree, v, nv);
    Vec3 sum;
    double w = 0;
    for (int i = 0; i <= m_uDegree; ++i) {
        const std::size_t row
            = su - static_cast<std::size_t>(m_uDegree) + static_cast<std::size_t>(i);
        for (int j = 0; j <= m_vDegree; ++j) {
            const std::size_t col
                = sv - static_cast<std::size_t>(m_vDegree) + static_cast<std::size_t>(j);
            const double weight = m_weights.empty() ? 1.0 : m_weights[row][col];
            const double b = nu[i] * nv[j] * weight;
            sum = sum + m_control[row][col] * b;
            w += b;
        }
    }
    return w != 0 ? sum * (1 / w) : sum;
}

Vec3 ParametricSurface::point(double u, double v) const
{
    switch (m_kind) {
    case Kind::Cylinder:
        return m_frame.apply(Vec3(m_r * std::cos(u), m_r * std::sin(u), v));
    case Kind::Sphere:
        return m_frame.apply(Vec3(
            m_r * std::cos(v) * std::cos(u), m_r * std::cos(v) * std::sin(u), m_r * std::sin(v)));
    case Kind::Torus: {
        const double rho = m_r + m_r2 * std::cos(v);
        return m_frame.apply(Vec3(rho * std::cos(u), rho * std::sin(u), m_r2 * std::sin(v)));
    }
    case Kind::Extrusion:
        return m_frame.apply(polylinePoint(u) + m_direction * v);
    case Kind::Revolution: {
        const Vec3 c = polylinePoint(v) - m_origin;
        const double cu = std::cos(u), su = std::sin(u);
        return m_origin + c * cu + m_axis.cross(c) * su + m_axis * (m_axis.dot(c) * (1 - cu));
    }
    case Kind::BSpline:
        return bsplinePoint(u, v);
    }
    return Vec3();
}

Vec2 ParametricSurface::parameters(const Vec3& p, const Vec2* near) const
{
    switch (m_kind) {
    case Kind::Cylinder: {
        const Vec3 q = m_inverse.apply(p);
        return Vec2(std::atan2(q.y, q.x), q.z);
    }
    case Kind::Sphere: {
        const Vec3 q = m_inverse.apply(p);
        return Vec2(std::atan2(q.y, q.x), std::atan2(q.z, std::sqrt(q.x * q.x + q.y * q.y)));
    }
    case Kind::Torus: {
        const Vec3 q = m_inverse.apply(p);
        const double rho = std::sqrt(q.x * q.x + q.y * q.y);
        return Vec2(std::atan2(q.y, q.x), std::atan2(q.z, rho - m_r));
    }
    case Kind::Extrusion: {
        const Vec3 q = m_inverse.apply(p);
        const double v = m_direction.z != 0 ? q.z / m_direction.z : 0;
        return Vec2(polylineParameter(q - m_direction * v), v);
    }
    case Kind::Revolution: {
        const Vec3 w = p - m_origin;
        const double h = w.dot(m_axis);
        const Vec3 perp = w - m_axis * h;
        const double u = std::atan2(perp.dot(m_axis.cross(m_reference)), perp.dot(m_reference));
        const Vec3 back = m_origin + m_axis * h + m_reference * perp.length();
        return Vec2(u, polylineParameter(back));
    }
    case Kind::BSpline: {
        const std::size_t m = m_control.size(), n = m_control[0].size();
        const double u0 = m_uKnots[static_cast<std::size_t>(m_uDegree)], u1 = m_uKnots[m];
        const double v0 = m_vKnots[static_cast<std::size_t>(m_vDegree)], v1 = m_vKnots[n];
        // Gauss-Newton steps on the distance from a start, with derivatives by differences
        // taken inwards: at the end of the knot range a step outwards would be clamped back
        // onto the same point and give a zero derivative, stalling the search there.
        const double hu = (u1 - u0) * 1e-6, hv = (v1 - v0) * 1e-6;
        auto search = [&](Vec2 at) {
            for (int it = 0; it < 32; ++it) {
                const Vec3 s = bsplinePoint(at.x, at.y);
                const double du = at.x + hu <= u1 ? hu : -hu;
                const double dv = at.y + hv <= v1 ? hv : -hv;
                const Vec3 su = (bsplinePoint(at.x + du, at.y) - s) * (1 / du);
                const Vec3 sv = (bsplinePoint(at.x, at.y + dv) - s) * (1 / dv);
                const Vec3 r = p - s;
                const double a = su.dot(su), b = su.dot(sv), c = sv.dot(sv);
                const double det = a * c - b * b;
                if (!(std::fabs(det) > 1e-300))
                    break;
                const double stepU = (c * su.dot(r) - b * sv.dot(r)) / det;
                const double stepV = (a * sv.dot(r) - b * su.dot(r)) / det;
                at.x = std::max(u0, std::min(u1, at.x + stepU));
                at.y = std::max(v0, std::min(v1, at.y + stepV));
                if (std::fabs(stepU) < 1e-12 * (u1 - u0) && std::fabs(stepV) < 1e-12 * (v1 - v0))
                    break;
            }
            return at;
        };
        auto distance = [&](const Vec2& at) { return (bsplinePoint(at.x, at.y) - p).length(); };
        Vec2 best(u0, v0);
        double bestDistance = 1e300;
        if (near) {
            best = search(*near);
            bestDistance = distance(best);
        }
        // Without a neighbour, or when the search from it ends away from the point, start
        // again from the nearest point of a grid over the surface.
        const double size = std::max(1.0, p.length());
        if (bestDistance > 1e-6 * size) {
            Vec2 start(u0, v0);
            double startDistance = 1e300;
            const int g = 24;
            for (int i = 0; i <= g; ++i) {
                for (int j = 0; j <= g; ++j) {
                    const Vec2 at(u0 + (u1 - u0) * i / g, v0 + (v1 - v0) * j / g);
                    const double d = distance(at);
                    if (d < startDistance) {
                        startDistance = d;
                        start = at;
                    }
                }
            }
            const Vec2 found = search(start);
            if (distance(found) < bestDistance)
                best = found;
        }
        return best;
    }
    }
    return Vec2();
}

bool ParametricSurface::triangulateFace(
    const std::vector<std::vector<Vec3>>& loops, bool sameSense, Mesh* mesh) const
{
    if (loops.empty())
        return false;
    struct UvLoop
    {
        std::vector<Vec2> uv;
        std::vector<Vec3> xyz;
        double turn = 0; // unwrapped change of u once round the loop
    };
    std::vector<UvLoop> uvLoops;
    const double P = m_period;
    for (const auto& loop : loops) {
        if (loop.size() < 2)
            continue;
        UvLoop l;
        l.xyz = loop;
        Vec2 previous;
        for (std::size_t k = 0; k < loop.size(); ++k) {
            Vec2 uv = parameters(loop[k], k ? &previous : nullptr);
            if (P > 0 && k > 0) {
                while (uv.x - previous.x > P / 2)
                    uv.x -= P;
                while (uv.x - previous.x < -P / 2)
                    uv.x += P;
            }
            l.uv.push_back(uv);
            previous = uv;
        }
        if (P > 0) {
            double closing = l.uv.front().x - l.uv.back().x;
            while (closing > P / 2)
                closing -= P;
            while (closing < -P / 2)
                closing += P;
            l.turn = l.uv.back().x - l.uv.front().x + closing;
        }
        uvLoops.push_back(std::move(l));
    }
    if (uvLoops.empty())
        return false;
    std::vector<UvLoop*> wrapping, plain;
    for (UvLoop& l : uvLoops)
        (P > 0 && std::fabs(l.turn) > P / 2 ? wrapping : plain).push_back(&l);
    // The region in the parameter plane: loops of (u, v) with the 3D point of each corner
    // (NaN x for corners made here, mapped from the surface).
    std::vector<Loop2D> region;
    std::vector<std::vector<Vec3>> corners;
    const Vec3 none(std::nan(""), 0, 0);
    if (wrapping.size() == 2) {
        // A band round the surface between two loops that each go once round: cut both at
        // the seam u = a and join them there.
        auto chain = [&](const UvLoop& l, double start, bool increasing, Loop2D* uv,
                         std::vector<Vec3>* xyz) {
            // The loop walked in the wanted direction as an unwrapped closed sequence.
            std::vector<Vec2> pts = l.uv;
            std::vector<Vec3> pos = l.xyz;
            if ((l.turn > 0) != increasing) {
                std::reverse(pts.begin(), pts.end());
                std::reverse(pos.begin(), pos.end());
                for (std::size_t k = 1; k < pts.size(); ++k) {
                    while (pts[k].x - pts[k - 1].x > P / 2)
                        pts[k].x -= P;
                    while (pts[k].x - pts[k - 1].x < -P / 2)
                        pts[k].x += P;
                }
            }
            const std::size_t n = pts.size();
            // Two turns of the loop, so that a full period can be cut out anywhere.
            std::vector<Vec2> seq;
            std::vector<Vec3> seqPos;
            for (int turn = 0; turn < 3; ++turn) {
                for (std::size_t k = 0; k < n; ++k) {
                    seq.push_back(Vec2(pts[k].x + (increasing ? 1 : -1) * turn * P, pts[k].y));
                    seqPos.push_back(pos[k]);
                }
            }
            const double sign = increasing ? 1 : -1;
            // Shift so that the sequence starts at or before the cut.
            double shift = 0;
            while (sign * (seq.front().x + shift - start) > 0)
                shift -= sign * P;
            while (sign * (seq[n].x + shift - start) <= 0)
                shift += sign * P;
            for (Vec2& q : seq)
                q.x += shift;
            const double end = start + sign * P;
            bool started = false;
            for (std::size_t k = 0; k + 1 < seq.size(); ++k) {
                const Vec2 a = seq[k], b = seq[k + 1];
                const double ta = sign * (a.x - start), tb = sign * (b.x - start);
                if (!started && ta <= 0 && tb > 0) {
                    const double f = (start - a.x) / (b.x - a.x);
                    uv->push_back(Vec2(start, a.y + (b.y - a.y) * f));
                    xyz->push_back(f == 0 ? seqPos[k] : none);
                    started = true;
                    continue;
                }
                if (!started)
                    continue;
                const double ea = sign * (a.x - end), eb = sign * (b.x - end);
                if (ea < 0) {
                    uv->push_back(a);
                    xyz->push_back(seqPos[k]);
                }
                if (ea < 0 && eb >= 0) {
                    const double f = (end - a.x) / (b.x - a.x);
                    uv->push_back(Vec2(end, a.y + (b.y - a.y) * f));
                    xyz->push_back(none);
                    return true;
                }
            }
            return false;
        };
        const double a = wrapping[0]->uv.front().x;
        Loop2D uv;
        std::vector<Vec3> xyz;
        if (!chain(*wrapping[0], a, true, &uv, &xyz)
            || !chain(*wrapping[1], a + P, false, &uv, &xyz))
            return false;
        region.push_back(uv);
        corners.push_back(xyz);
        for (UvLoop* h : plain) {
            // Holes sit inside the band's period.
            double mean = 0;
            for (const Vec2& q : h->uv)
                mean += q.x;
            mean /= static_cast<double>(h->uv.size());
            const double shift = std::floor((mean - a) / P) * P;
            Loop2D hole;
            for (const Vec2& q : h->uv)
                hole.push_back(Vec2(q.x - shift, q.y));
            region.push_back(hole);
            corners.push_back(h->xyz);
        }
    } else if (wrapping.empty()) {
        for (UvLoop* l : plain) {
            if (!region.empty() && P > 0) {
                // Keep every loop in the outline's period.
                double mean = 0, outer = 0;
                for (const Vec2& q : l->uv)
                    mean += q.x;
                for (const Vec2& q : region[0])
                    outer += q.x;
                mean /= static_cast<double>(l->uv.size());
                outer /= static_cast<double>(region[0].size());
                const double shift = std::round((mean - outer) / P) * P;
                for (Vec2& q : l->uv)
                    q.x -= shift;
            }
            region.push_back(l->uv);
            corners.push_back(l->xyz);
        }
    } else {
        return false;
    }
    // The region is cut along a grid of parameter steps, so that no triangle spans more than
    // one step and its corners lie on the surface; each cell's part is triangulated on its
    // own. Points are made once per parameter pair: the loops' own points keep their
    // position, grid points are put on the surface.
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
    for (const Loop2D& l : region) {
        for (const Vec2& q : l) {
            u0 = std::min(u0, q.x);
            u1 = std::max(u1, q.x);
            v0 = std::min(v0, q.y);
            v1 = std::max(v1, q.y);
        }
    }
    const int nu
        = std::max(1, std::min(128, static_cast<int>(std::ceil((u1 - u0) / m_stepU - 1e-9))));
    const int nv
        = std::max(1, std::min(128, static_cast<int>(std::ceil((v1 - v0) / m_stepV - 1e-9))));
    Mesh local;
    std::map<std::pair<double, double>, std::uint32_t> made;
    for (std::size_t l = 0; l < region.size(); ++l) {
        for (std::size_t k = 0; k < region[l].size(); ++k) {
            const Vec3& p = corners[l][k];
            if (!std::isnan(p.x))
                made.emplace(std::make_pair(region[l][k].x, region[l][k].y), local.addVertex(p));
        }
    }
    auto vertex = [&](const Vec2& q) {
        auto it = made.find(std::make_pair(q.x, q.y));
        if (it != made.end())
            return it->second;
        const std::uint32_t id = local.addVertex(point(q.x, q.y));
        made.emplace(std::make_pair(q.x, q.y), id);
        return id;
    };
    auto gridU = [&](int i) { return i == nu ? u1 : u0 + (u1 - u0) * i / nu; };
    auto gridV = [&](int j) { return j == nv ? v1 : v0 + (v1 - v0) * j / nv; };
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            std::vector<Loop2D> cell;
            if (nu == 1 && nv == 1) {
                cell = region;
            } else {
                for (const Loop2D& l : region) {
                    Loop2D clipped
                        = clipToRectangle(l, gridU(i), gridV(j), gridU(i + 1), gridV(j + 1));
                    if (clipped.size() >= 3 || cell.empty())
                        cell.push_back(std::move(clipped));
                }
            }
            if (cell.empty() || cell[0].size() < 3)
                continue;
            std::vector<std::uint32_t> tris;
            if (!triangulatePolygon(cell, &tris))
                continue;
            std::vector<std::uint32_t> ids;
            for (const Loop2D& l : cell) {
                for (const Vec2& q : l)
                    ids.push_back(vertex(q));
            }
            for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
                const std::uint32_t a = ids[tris[t]], b = ids[tris[t + 1]], c = ids[tris[t + 2]];
                if (a != b && b != c && a != c)
                    local.addTriangle(a, b, c);
            }
        }
    }
    // Counter-clockwise in (u, v) faces along du x dv.
    if (m_reversed == sameSense)
        local.flip();
    mesh->append(local);
    return true;
}

} // namespace ifcengine
