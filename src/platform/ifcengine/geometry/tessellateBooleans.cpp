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
#include "platform/ifcengine/geometry/punchThrough.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ifcengine {

namespace {

// Boolean operations one product may make, and how deep operands may nest (chains of cuts are
// walked without nesting).
constexpr std::size_t kMostBooleans = 256;
constexpr int kMostOperandDepth = 48;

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

bool Tessellator::spendBoolean(std::uint32_t item)
{
    if (m_budget.booleans < kMostBooleans) {
        ++m_budget.booleans;
        return true;
    }
    if (!m_budget.booleansSpent) {
        m_budget.booleansSpent = true;
        m_context.log(QStringLiteral("#%1: more than %2 Boolean operations; from #%3 on it is "
                                     "left uncut.")
                          .arg(m_view.id(m_current))
                          .arg(kMostBooleans)
                          .arg(m_view.id(item)));
    }
    return false;
}

bool Tessellator::operandMesh(std::uint32_t operand, const Transform& t, Piece* out, int depth)
{
    if (depth > kMostOperandDepth) {
        m_context.log(QStringLiteral("#%1: Boolean operands nest too deeply at #%2.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(operand)));
        return false;
    }
    // An operand used again in the product (a graph sharing its parts) is made once.
    std::uint64_t key = operand;
    for (double v : t.m) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        key = (key ^ bits) * 0x100000001B3ull;
    }
    auto known = m_operands.find(key);
    if (known != m_operands.end() && known->second.piece.item == operand
        && std::memcmp(known->second.transform.m, t.m, sizeof t.m) == 0) {
        *out = known->second.piece;
        return known->second.made;
    }
    Piece made;
    const bool ok = makeOperand(operand, t, &made, depth);
    made.item = operand;
    KnownOperand& entry = m_operands[key];
    entry.transform = t;
    entry.piece = made;
    entry.made = ok;
    *out = std::move(made);
    return ok;
}

bool Tessellator::makeOperand(std::uint32_t operand, const Transform& t, Piece* out, int depth)
{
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
        *out = std::move(pieces.front());
        return !out->mesh.triangles.empty();
    }
    for (Piece& p : pieces) {
        out->mesh.append(p.mesh);
        out->solid = out->solid && p.solid;
    }
    return !out->mesh.triangles.empty();
}

namespace {

// Whether two meshes are the same to the bit: an operand cut from, joined with or met with
// itself.
bool sameMesh(const Mesh& a, const Mesh& b)
{
    return a.triangles == b.triangles && a.vertices.size() == b.vertices.size()
        && std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin());
}

} // namespace

bool Tessellator::booleanResult(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    std::string_view op;
    std::uint32_t first = 0, second = 0;
    if (!m_view.enumeration(item, A::IfcBooleanResult_Operator, &op)
        || !m_view.ref(item, A::IfcBooleanResult_FirstOperand, &first)
        || !m_view.ref(item, A::IfcBooleanResult_SecondOperand, &second))
        return false;
    if (op == "DIFFERENCE")
        return differenceChain(item, t, out, depth);
    Piece host;
    if (!operandMesh(first, t, &host, depth + 1))
        return false;
    out->material = host.material;
    out->solid = host.solid;
    Piece tool;
    if (!operandMesh(second, t, &tool, depth + 1)) {
        m_context.log(QStringLiteral("#%1: the second operand #%2 of Boolean #%3 has no "
                                     "geometry; the first is kept as it is.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(second))
                          .arg(m_view.id(item)));
        *out = std::move(host);
        return true;
    }
    // A solid joined with or met with itself is itself.
    if (sameMesh(host.mesh, tool.mesh) || !spendBoolean(item)) {
        *out = std::move(host);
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
    *out = std::move(host);
    return true;
}

bool Tessellator::differenceChain(std::uint32_t item, const Transform& t, Piece* out, int depth)
{
    // A difference whose first operand is a difference again, and so on, cuts its innermost
    // first operand by every second operand: all cuts of the chain are made together, so that
    // prisms can be cut in the profile plane and the rest exactly, with nothing rounded in
    // between. Its material is that of the outermost inner difference with a style of its
    // own, else the innermost first operand's.
    std::vector<std::uint32_t> cuts;
    std::uint32_t base = item;
    std::uint32_t chainStyle = 0;
    for (int guard = 0; guard < 4096 && m_view.is(base, E::IfcBooleanResult); ++guard) {
        std::string_view op;
        std::uint32_t first = 0, second = 0;
        if (!m_view.enumeration(base, A::IfcBooleanResult_Operator, &op) || op != "DIFFERENCE"
            || !m_view.ref(base, A::IfcBooleanResult_FirstOperand, &first)
            || !m_view.ref(base, A::IfcBooleanResult_SecondOperand, &second) || first == base)
            break;
        if (base != item && !chainStyle)
            chainStyle = itemStyle(base, false);
        cuts.push_back(second);
        base = first;
    }
    if (cuts.empty())
        return false;
    std::reverse(cuts.begin(), cuts.end());
    Piece host;
    if (!operandMesh(base, t, &host, depth + 1))
        return false;
    if (chainStyle)
        host.material = chainStyle;
    std::vector<Piece> tools;
    std::vector<std::uint32_t> halfSpaces;
    bool bounded = false;
    for (std::uint32_t cut : cuts) {
        if (m_view.is(cut, E::IfcHalfSpaceSolid)) {
            halfSpaces.push_back(cut);
            bounded = bounded || m_view.is(cut, E::IfcPolygonalBoundedHalfSpace);
            continue;
        }
        Piece tool;
        if (!operandMesh(cut, t, &tool, depth + 1)) {
            m_context.log(QStringLiteral("#%1: the operand #%2 cut from #%3 has no geometry; "
                                         "that cut is left out.")
                              .arg(m_view.id(m_current))
                              .arg(m_view.id(cut))
                              .arg(m_view.id(base)));
            continue;
        }
        tools.push_back(std::move(tool));
    }
    // A chain that is an item of the product's body takes the product's openings with its
    // own cuts: they are prisms more often than not, and cut in the profile plane before the
    // half spaces clip the host, they spare the exact Boolean.
    if (depth == 1 && m_openings) {
        tools.insert(tools.end(), m_openings->begin(), m_openings->end());
        host.openingsCut = true;
    }
    // Prisms first, then the half spaces, then whatever is left, exactly and together.
    std::vector<Piece*> rest = cutPrisms(tools, &host, item, bounded || tools.size() > 1);
    std::vector<Piece> boundedSolids;
    for (std::uint32_t h : halfSpaces)
        halfSpaceDifference(h, t, &host, depth + 1, &boundedSolids);
    for (Piece& b : boundedSolids)
        rest.push_back(&b);
    cutExactly(rest, &host, item);
    *out = std::move(host);
    out->item = item;
    return true;
}

bool Tessellator::halfSpaceDifference(
    std::uint32_t halfSpace, const Transform& t, Piece* host, int depth, std::vector<Piece>* later)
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
    if (host->mesh.triangles.empty())
        return true;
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
            tool.item = halfSpace;
            if (later) {
                later->push_back(std::move(tool));
                return true;
            }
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
        host->clips.clear();
        return true;
    }
    host->mesh = std::move(clipped);
    // A clip parallel to the prism's base leaves a shorter prism; any other is kept aside, to
    // be made again after openings are cut in the profile plane.
    if (std::shared_ptr<const Prism> shorter = clippedPrism(host->prism, point, keep))
        host->prism = shorter;
    else if (host->prism)
        host->clips.push_back({ point, keep });
    return true;
}

void Tessellator::subtract(std::vector<Piece>& tools, Piece* host, std::uint32_t item)
{
    cutExactly(cutPrisms(tools, host, item, true), host, item);
}

std::vector<Piece*> Tessellator::cutPrisms(
    std::vector<Piece>& tools, Piece* host, std::uint32_t item, bool exactFollows)
{
    std::vector<Piece*> relevant;
    if (host->mesh.triangles.empty())
        return relevant;
    const Box3 hostBox = host->mesh.bounds();
    const double tolerance = 1e-9 * std::max(1.0, hostBox.diagonal());
    for (Piece& t : tools) {
        if (t.mesh.triangles.empty() || !t.mesh.bounds().overlaps(hostBox, tolerance))
            continue;
        if (sameMesh(t.mesh, host->mesh)) {
            // Cut by itself: nothing is left.
            host->mesh = Mesh();
            host->prism = nullptr;
            host->clips.clear();
            return {};
        }
        relevant.push_back(&t);
    }
    if (relevant.empty() || !host->prism)
        return relevant;
    // Prisms along the host's direction are cut in its profile plane; clips waiting on the
    // host are made after.
    std::vector<const Prism*> prisms;
    std::vector<Piece*> withPrism, without;
    for (Piece* t : relevant) {
        if (t->prism && t->clips.empty()) {
            prisms.push_back(t->prism.get());
            withPrism.push_back(t);
        } else {
            without.push_back(t);
        }
    }
    std::vector<std::size_t> rest;
    Mesh cut;
    // Cuts that touch each other leave edges of four faces, which the exact Boolean cannot
    // take; when tools remain for it, they are all cut there instead.
    if (prisms.empty() || !spendBoolean(item) || !cutPrism(*host->prism, prisms, &cut, &rest)
        || ((exactFollows || !rest.empty() || !without.empty()) && !cut.isClosed()))
        return relevant;
    for (const PlaneClip& c : host->clips) {
        Mesh clipped;
        if (!clipByPlane(cut, c.point, c.keep, &clipped)) {
            cut = Mesh();
            break;
        }
        cut = std::move(clipped);
    }
    host->mesh = std::move(cut);
    host->prism = nullptr;
    host->clips.clear();
    relevant = without;
    for (std::size_t k : rest)
        relevant.push_back(withPrism[k]);
    return relevant;
}

void Tessellator::cutExactly(const std::vector<Piece*>& tools, Piece* host, std::uint32_t item)
{
    if (tools.empty() || host->mesh.triangles.empty())
        return;
    // Prisms that pass right through two faces of the host (a window through a wall of any
    // outline) are punched through those faces; the others go through the exact Boolean first,
    // while the host is simplest.
    std::vector<Piece*> punched, relevant;
    for (Piece* t : tools)
        (t->prism && t->clips.empty() ? punched : relevant).push_back(t);
    cutWithExactBoolean(relevant, host, item);
    std::vector<Piece*> rest;
    for (Piece* t : punched) {
        Mesh result;
        if (host->mesh.triangles.empty())
            break;
        if (!t->mesh.bounds().overlaps(host->mesh.bounds()))
            continue;
        if (spendBoolean(item) && punchThrough(host->mesh, *t->prism, &result)) {
            host->mesh = std::move(result);
            host->prism = nullptr;
            host->clips.clear();
        } else {
            rest.push_back(t);
        }
    }
    cutWithExactBoolean(rest, host, item);
}

void Tessellator::cutWithExactBoolean(
    const std::vector<Piece*>& relevant, Piece* host, std::uint32_t item)
{
    if (relevant.empty() || host->mesh.triangles.empty())
        return;
    const double tolerance = 1e-9 * std::max(1.0, host->mesh.bounds().diagonal());
    // Tools apart from each other go in together, as one mesh.
    std::vector<std::vector<Piece*>> groups;
    for (Piece* t : relevant) {
        const Box3 box = t->mesh.bounds();
        bool placed = false;
        for (std::size_t g = 0; g < groups.size() && !placed; ++g) {
            bool apart = true;
            for (Piece* other : groups[g])
                apart = apart && !other->mesh.bounds().overlaps(box, tolerance);
            if (apart) {
                groups[g].push_back(t);
                placed = true;
            }
        }
        if (!placed)
            groups.push_back({ t });
    }
    std::vector<Mesh> groupMeshes;
    std::vector<QString> names;
    for (const auto& group : groups) {
        if (!spendBoolean(item))
            break;
        Mesh tool;
        QStringList ids;
        for (Piece* t : group) {
            tool.append(t->mesh);
            ids << QStringLiteral("#%1").arg(m_view.id(t->item));
        }
        groupMeshes.push_back(std::move(tool));
        names.push_back(ids.join(QStringLiteral(", ")));
    }
    if (groupMeshes.empty())
        return;
    Mesh result;
    std::vector<std::string> failures;
    if (!MeshBoolean::subtractAll(host->mesh, groupMeshes, &result, &failures)) {
        m_context.log(QStringLiteral("#%1: #%2 cannot be cut (%3); it is kept uncut.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(item))
                          .arg(QString::fromStdString(failures.front())));
        return;
    }
    for (std::size_t g = 0; g < failures.size(); ++g) {
        if (!failures[g].empty())
            m_context.log(QStringLiteral("#%1: cutting %2 from #%3 failed (%4); that cut is "
                                         "left out.")
                              .arg(m_view.id(m_current))
                              .arg(names[g])
                              .arg(m_view.id(item))
                              .arg(QString::fromStdString(failures[g])));
    }
    host->mesh = std::move(result);
    host->prism = nullptr;
    host->clips.clear();
}

void Tessellator::openingTools(
    std::uint32_t product, const Transform& hostPlacement, std::vector<Piece>* tools)
{
    std::vector<std::uint32_t> openings;
    m_context.openings(product, &openings);
    if (openings.empty())
        return;
    Transform toHost;
    hostPlacement.inverse(&toHost);
    std::uint32_t hostPlacementInstance = 0;
    m_view.ref(product, A::IfcProduct_ObjectPlacement, &hostPlacementInstance);
    for (std::uint32_t o : openings) {
        // The opening in the host's coordinates: through the placements between them when it
        // is placed relative to its host (as it nearly always is), so that far-away world
        // coordinates do not enter.
        Transform placement;
        std::uint32_t p = 0;
        if (m_view.ref(o, A::IfcProduct_ObjectPlacement, &p)
            && !relativePlacement(p, hostPlacementInstance, &placement)) {
            Transform world;
            objectPlacement(p, &world);
            placement = toHost * world;
        }
        std::vector<Piece> parts;
        productPieces(o, placement, true, &parts);
        for (Piece& part : parts) {
            if (part.mesh.triangles.empty())
                continue;
            part.item = o; // failures name the opening
            if (part.solid)
                tools->push_back(std::move(part));
            else
                m_context.log(QStringLiteral("#%1: opening #%2 does not bound a volume; it is "
                                             "not cut from its host.")
                                  .arg(m_view.id(product))
                                  .arg(m_view.id(o)));
        }
    }
}

void Tessellator::cutOpenings(
    std::uint32_t product, std::vector<Piece>& tools, std::vector<Piece>* pieces)
{
    if (tools.empty())
        return;
    for (Piece& host : *pieces) {
        if (host.mesh.triangles.empty() || host.openingsCut)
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
