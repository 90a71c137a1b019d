// SPDX-License-Identifier: GPL-3.0-or-later
// Boolean results, half-space clips and the openings cut from their hosts. Half spaces are
// plane clips; openings that are prisms along their host's direction are cut in the profile
// plane; everything else goes through the exact mesh Boolean. When an operand does not bound
// a volume the host stays uncut and a diagnostic line says why.

#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/MeshBoolean.h"
#include "platform/ifcengine/geometry/Tessellator.h"
#include "platform/ifcengine/geometry/meshBuilders.h"
#include "platform/ifcengine/geometry/planeClip.h"
#include "platform/ifcengine/geometry/prismCut.h"

#include <algorithm>
#include <cmath>

namespace ifcengine {

namespace {

// The prism left after a clip by a plane parallel to its base, or none.
std::shared_ptr<const Prism> clippedPrism(
    const std::shared_ptr<const Prism>& prism, const Vec3& point, const Vec3& keep)
{
    if (!prism
        || prism->u.cross(prism->v).cross(keep).length()
            > 1e-9 * prism->u.cross(prism->v).length() * keep.length())
        return nullptr;
    // Heights t along d where the plane lies, and which side is kept.
    const double along = prism->d.dot(keep);
    if (along == 0)
        return nullptr;
    const double t = (point - prism->origin).dot(keep) / along;
    double low = 0, high = 1;
    if (along > 0)
        low = std::max(low, t);
    else
        high = std::min(high, t);
    if (!(high > low))
        return nullptr;
    auto p = std::make_shared<Prism>(*prism);
    p->origin = prism->origin + prism->d * low;
    p->d = prism->d * (high - low);
    return p;
}

// The half space bounded sideways by the prism over the loop (in frame's xy plane, along its
// z), made finite between the heights low and high of the frame: the prism between the plane
// and a cap beyond the host. Built straight from the plane's heights over the loop's corners,
// so that its faces are exactly planar (a clip would add crossing points on rounded lines).
// False when the half space misses the prism.
bool boundedHalfSpace(const Loop2D& loop, const Transform& frame, const Vec3& planePoint,
    const Vec3& materialSide, double low, double high, Mesh* out)
{
    Transform toFrame;
    if (!frame.inverse(&toFrame))
        return false;
    const Vec3 p = toFrame.apply(planePoint);
    const Vec3 m = toFrame.applyLinear(materialSide).normalized();
    const double margin = std::max(1.0, high - low);
    std::vector<std::vector<Loop2D>> areas;
    std::vector<double> bottom, top;
    if (std::fabs(m.z) > 1e-9) {
        areas = nestLoops({ loop });
        double lowest = low, highest = high;
        auto height
            = [&](const Vec2& q) { return p.z - (m.x * (q.x - p.x) + m.y * (q.y - p.y)) / m.z; };
        for (const auto& group : areas) {
            for (const Loop2D& l : group) {
                for (const Vec2& q : l) {
                    lowest = std::min(lowest, height(q));
                    highest = std::max(highest, height(q));
                }
            }
        }
        for (const auto& group : areas) {
            for (const Loop2D& l : group) {
                for (const Vec2& q : l) {
                    bottom.push_back(m.z > 0 ? height(q) : lowest - margin);
                    top.push_back(m.z > 0 ? highest + margin : height(q));
                }
            }
        }
    } else {
        // A vertical plane: the part of the outline on the material side, full height.
        Loop2D kept;
        const std::size_t n = loop.size();
        auto side = [&](const Vec2& q) { return m.x * (q.x - p.x) + m.y * (q.y - p.y); };
        for (std::size_t k = 0; k < n; ++k) {
            const Vec2& a = loop[k];
            const Vec2& b = loop[(k + 1) % n];
            const double sa = side(a), sb = side(b);
            if (sa >= 0)
                kept.push_back(a);
            if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0))
                kept.push_back(a + (b - a) * (sa / (sa - sb)));
        }
        areas = nestLoops({ kept });
        for (const auto& group : areas) {
            for (const Loop2D& l : group) {
                bottom.insert(bottom.end(), l.size(), low - margin);
                top.insert(top.end(), l.size(), high + margin);
            }
        }
    }
    if (areas.empty())
        return false;
    Mesh local;
    std::size_t at = 0;
    for (const auto& group : areas) {
        std::vector<std::uint32_t> tris;
        if (!triangulatePolygon(group, &tris))
            return false;
        std::size_t count = 0;
        for (const Loop2D& l : group)
            count += l.size();
        const std::uint32_t b0 = static_cast<std::uint32_t>(local.vertices.size());
        const std::uint32_t t0 = b0 + static_cast<std::uint32_t>(count);
        std::size_t k = at;
        for (const Loop2D& l : group) {
            for (const Vec2& q : l)
                local.addVertex(Vec3(q.x, q.y, bottom[k++]));
        }
        k = at;
        for (const Loop2D& l : group) {
            for (const Vec2& q : l)
                local.addVertex(Vec3(q.x, q.y, top[k++]));
        }
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            local.addTriangle(b0 + tris[i], b0 + tris[i + 2], b0 + tris[i + 1]);
            local.addTriangle(t0 + tris[i], t0 + tris[i + 1], t0 + tris[i + 2]);
        }
        std::uint32_t start = 0;
        for (const Loop2D& l : group) {
            const std::uint32_t n = static_cast<std::uint32_t>(l.size());
            for (std::uint32_t j = 0; j < n; ++j) {
                const std::uint32_t a = start + j, b = start + (j + 1) % n;
                local.addTriangle(b0 + a, b0 + b, t0 + b);
                local.addTriangle(b0 + a, t0 + b, t0 + a);
            }
            start += n;
        }
        at += count;
    }
    out->append(local, &frame);
    return true;
}

} // namespace

bool Tessellator::operandMesh(std::uint32_t operand, const Transform& t, Piece* out, int depth)
{
    if (depth > 48)
        return false;
    if (m_view.is(operand, E::IfcBooleanResult)) {
        if (!booleanResult(operand, t, out, depth + 1))
            return false;
        const std::uint32_t own = itemStyle(operand, false);
        if (own)
            out->material = own;
        return true;
    }
    std::vector<Piece> pieces;
    item(operand, t, 0, &pieces, depth + 1);
    if (pieces.empty())
        return false;
    out->solid = true;
    out->material = pieces.front().material;
    if (pieces.size() == 1) {
        out->mesh = std::move(pieces.front().mesh);
        out->prism = pieces.front().prism;
        out->solid = pieces.front().solid;
        return !out->mesh.triangles.empty();
    }
    for (Piece& p : pieces) {
        out->mesh.append(p.mesh);
        out->solid = out->solid && p.solid;
    }
    return !out->mesh.triangles.empty();
}

bool Tessellator::booleanResult(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::string_view op;
    std::uint32_t first = 0, second = 0;
    if (!m_view.enumeration(item, A::IfcBooleanResult_Operator, &op)
        || !m_view.ref(item, A::IfcBooleanResult_FirstOperand, &first)
        || !m_view.ref(item, A::IfcBooleanResult_SecondOperand, &second))
        return false;
    Piece host;
    if (!operandMesh(first, t, &host, depth + 1))
        return false;
    out->material = host.material;
    out->solid = host.solid;
    const bool difference = op == "DIFFERENCE";
    if (difference && m_view.is(second, E::IfcHalfSpaceSolid)) {
        halfSpaceDifference(second, t, &host, depth + 1);
        out->mesh = std::move(host.mesh);
        out->prism = host.prism;
        return true;
    }
    Piece tool;
    if (!operandMesh(second, t, &tool, depth + 1)) {
        m_context.log(QStringLiteral("#%1: the second operand #%2 of Boolean #%3 has no "
                                     "geometry; the first is kept as it is.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(second))
                          .arg(m_view.id(item)));
        out->mesh = std::move(host.mesh);
        out->prism = host.prism;
        return true;
    }
    if (difference) {
        std::vector<Piece> tools;
        tools.push_back(std::move(tool));
        subtract(tools, &host, item);
        out->mesh = std::move(host.mesh);
        out->prism = host.prism;
        return true;
    }
    const MeshBoolean::Operation operation
        = op == "UNION" ? MeshBoolean::Operation::Union : MeshBoolean::Operation::Intersection;
    Mesh result;
    std::string why;
    if (host.mesh.bounds().overlaps(tool.mesh.bounds())
        && MeshBoolean::apply(host.mesh, tool.mesh, operation, &result, &why)) {
        out->mesh = std::move(result);
        return true;
    }
    if (operation == MeshBoolean::Operation::Union) {
        // Apart or not closed: both as they are.
        out->mesh = std::move(host.mesh);
        out->mesh.append(tool.mesh);
        if (!why.empty())
            m_context.log(QStringLiteral("#%1: union #%2 not computed (%3); both operands are "
                                         "shown.")
                              .arg(m_view.id(m_current))
                              .arg(m_view.id(item))
                              .arg(QString::fromStdString(why)));
        return true;
    }
    if (why.empty()) {
        // Intersection of operands that do not meet: nothing.
        return false;
    }
    m_context.log(QStringLiteral("#%1: intersection #%2 not computed (%3); the first operand is "
                                 "kept.")
                      .arg(m_view.id(m_current))
                      .arg(m_view.id(item))
                      .arg(QString::fromStdString(why)));
    out->mesh = std::move(host.mesh);
    out->prism = host.prism;
    return true;
}

bool Tessellator::halfSpaceDifference(
    std::uint32_t halfSpace, const Transform& t, Piece* host, int depth)
{
    std::uint32_t base = 0;
    Transform plane;
    if (!m_view.ref(halfSpace, A::IfcHalfSpaceSolid_BaseSurface, &base)
        || !planeTransform(base, &plane)) {
        m_context.log(QStringLiteral("#%1: half space #%2 is not bounded by a plane; the host is "
                                     "kept uncut.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(halfSpace)));
        return false;
    }
    const Transform world = t * plane;
    const Vec3 point = world.origin();
    Vec3 normal = world.applyLinear(Vec3(0, 0, 1)).normalized();
    bool agreement = true;
    m_view.flag(halfSpace, A::IfcHalfSpaceSolid_AgreementFlag, &agreement);
    // The half space's material lies against its normal when the flag agrees; what stays of
    // the host is the other side.
    const Vec3 keep = agreement ? normal : -normal;
    std::uint32_t position = 0, boundary = 0;
    if (m_view.is(halfSpace, E::IfcPolygonalBoundedHalfSpace)
        && m_view.ref(halfSpace, A::IfcPolygonalBoundedHalfSpace_Position, &position)
        && m_view.ref(halfSpace, A::IfcPolygonalBoundedHalfSpace_PolygonalBoundary, &boundary)) {
        // Bounded sideways by a prism over the boundary polygon: a plain clip when the whole
        // host lies within that prism, else an exact difference with the bounded solid.
        std::vector<Vec3> points;
        if (!curve(boundary, &points, depth + 1) || points.size() < 3) {
            m_context.log(QStringLiteral("#%1: the boundary of half space #%2 cannot be read; "
                                         "the host is kept uncut.")
                              .arg(m_view.id(m_current))
                              .arg(m_view.id(halfSpace)));
            return false;
        }
        const Transform frame = t * axis2Placement(position);
        Transform toFrame;
        frame.inverse(&toFrame);
        Loop2D loop;
        for (const Vec3& p : points)
            loop.push_back(Vec2(p.x, p.y));
        while (loop.size() > 1 && (loop.back() - loop.front()).length() < 1e-12)
            loop.pop_back();
        bool inside = true;
        double zMin = 1e300, zMax = -1e300;
        for (const Vec3& v : host->mesh.vertices) {
            const Vec3 q = toFrame.apply(v);
            zMin = std::min(zMin, q.z);
            zMax = std::max(zMax, q.z);
            if (inside && !pointInLoop(loop, Vec2(q.x, q.y)))
                inside = false;
        }
        if (!inside) {
            Mesh bounded;
            if (!boundedHalfSpace(loop, frame, point, -keep, zMin, zMax, &bounded))
                return true; // the half space misses the prism: nothing to remove
            Piece tool;
            tool.mesh = std::move(bounded);
            tool.solid = true;
            std::vector<Piece> tools;
            tools.push_back(std::move(tool));
            subtract(tools, host, halfSpace);
            return true;
        }
    }
    Mesh clipped;
    if (!clipByPlane(host->mesh, point, keep, &clipped)) {
        host->mesh = Mesh(); // all of it lies in the half space
        host->prism = nullptr;
        return true;
    }
    host->mesh = std::move(clipped);
    host->prism = clippedPrism(host->prism, point, keep);
    return true;
}

void Tessellator::subtract(std::vector<Piece>& tools, Piece* host, std::uint32_t product)
{
    const Box3 hostBox = host->mesh.bounds();
    const double tolerance = 1e-9 * std::max(1.0, hostBox.diagonal());
    std::vector<Piece*> relevant;
    for (Piece& t : tools) {
        if (!t.mesh.triangles.empty() && t.mesh.bounds().overlaps(hostBox, tolerance))
            relevant.push_back(&t);
    }
    if (relevant.empty())
        return;
    // Prisms along the host's direction are cut in its profile plane.
    if (host->prism) {
        std::vector<const Prism*> prisms;
        std::vector<Piece*> withPrism, without;
        for (Piece* t : relevant) {
            if (t->prism) {
                prisms.push_back(t->prism.get());
                withPrism.push_back(t);
            } else {
                without.push_back(t);
            }
        }
        std::vector<std::size_t> rest;
        Mesh cut;
        if (!prisms.empty() && cutPrism(*host->prism, prisms, &cut, &rest)) {
            host->mesh = std::move(cut);
            host->prism = nullptr;
            relevant = without;
            for (std::size_t k : rest)
                relevant.push_back(withPrism[k]);
        }
    }
    if (relevant.empty())
        return;
    // Tools apart from each other go in together, as one mesh.
    std::vector<std::vector<Piece*>> groups;
    std::vector<Box3> groupBoxes;
    for (Piece* t : relevant) {
        const Box3 box = t->mesh.bounds();
        bool placed = false;
        for (std::size_t g = 0; g < groups.size() && !placed; ++g) {
            bool apart = true;
            for (Piece* other : groups[g])
                apart = apart && !other->mesh.bounds().overlaps(box, tolerance);
            if (apart) {
                groups[g].push_back(t);
                groupBoxes[g].add(box);
                placed = true;
            }
        }
        if (!placed) {
            groups.push_back({ t });
            groupBoxes.push_back(box);
        }
    }
    for (const auto& group : groups) {
        Mesh tool;
        for (Piece* t : group)
            tool.append(t->mesh);
        Mesh result;
        std::string why;
        if (!MeshBoolean::apply(
                host->mesh, tool, MeshBoolean::Operation::Difference, &result, &why)) {
            m_context.log(QStringLiteral("#%1: the difference at #%2 is not computed (%3); the "
                                         "host is kept uncut there.")
                              .arg(m_view.id(m_current))
                              .arg(m_view.id(product))
                              .arg(QString::fromStdString(why)));
            continue;
        }
        host->mesh = std::move(result);
        host->prism = nullptr;
    }
}

void Tessellator::cutOpenings(std::uint32_t product, std::vector<Piece>* pieces)
{
    std::vector<std::uint32_t> openings;
    m_context.openings(product, &openings);
    if (openings.empty())
        return;
    std::vector<Piece> tools;
    for (std::uint32_t o : openings) {
        Transform placement;
        std::uint32_t p = 0;
        if (m_view.ref(o, A::IfcProduct_ObjectPlacement, &p))
            objectPlacement(p, &placement);
        std::vector<Piece> parts;
        productPieces(o, placement, true, &parts);
        for (Piece& part : parts) {
            if (part.mesh.triangles.empty())
                continue;
            if (part.solid)
                tools.push_back(std::move(part));
            else
                m_context.log(QStringLiteral("#%1: opening #%2 does not bound a volume; it is "
                                             "not cut from its host.")
                                  .arg(m_view.id(product))
                                  .arg(m_view.id(o)));
        }
    }
    if (tools.empty())
        return;
    for (Piece& host : *pieces) {
        if (host.mesh.triangles.empty())
            continue;
        if (!host.solid) {
            bool touched = false;
            for (const Piece& t : tools)
                touched = touched || t.mesh.bounds().overlaps(host.mesh.bounds());
            if (touched)
                m_context.log(QStringLiteral("#%1: representation item #%2 does not bound a "
                                             "volume; openings are not cut from it.")
                                  .arg(m_view.id(product))
                                  .arg(m_view.id(host.item)));
            continue;
        }
        subtract(tools, &host, product);
    }
}

} // namespace ifcengine
