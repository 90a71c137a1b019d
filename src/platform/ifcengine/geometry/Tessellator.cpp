// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/Tessellator.h"

#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/geometry/GeometryContext.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <new>

namespace ifcengine {

namespace {

constexpr int kMaxDepth = 48;
// What one product may make: pieces (items, mapped copies included) and their triangles.
constexpr std::size_t kMostPieces = 100000;
constexpr std::size_t kMostTriangles = 4u << 20;

// Item kinds the dispatcher tells apart; the nearest of them up an instance's supertypes wins.
const E kItemKinds[] = { E::IfcMappedItem, E::IfcBooleanResult, E::IfcExtrudedAreaSolid,
    E::IfcRevolvedAreaSolid, E::IfcSweptDiskSolid, E::IfcSurfaceCurveSweptAreaSolid,
    E::IfcFixedReferenceSweptAreaSolid, E::IfcDirectrixCurveSweptAreaSolid, E::IfcManifoldSolidBrep,
    E::IfcTriangulatedFaceSet, E::IfcPolygonalFaceSet, E::IfcShellBasedSurfaceModel,
    E::IfcFaceBasedSurfaceModel, E::IfcCsgSolid, E::IfcBlock, E::IfcRectangularPyramid,
    E::IfcRightCircularCone, E::IfcRightCircularCylinder, E::IfcSphere, E::IfcGeometricSet,
    E::IfcAnnotationFillArea, E::IfcAnnotationSurface, E::IfcSurface, E::IfcFace,
    E::IfcConnectedFaceSet, E::IfcCurve, E::IfcPoint };

E nearestKind(const StepView& view, int type, const E* kinds, std::size_t count)
{
    const Schema& schema = view.schema();
    for (int t = type, guard = 0; t >= 0 && guard < 64; t = schema.entity(t).parent, ++guard) {
        for (std::size_t k = 0; k < count; ++k) {
            if (view.names().entity(kinds[k]) == t)
                return kinds[k];
        }
    }
    return E::Count;
}

bool equalsIgnoringCase(std::string_view a, const char* b)
{
    const std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = a[i];
        char d = b[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (d >= 'a' && d <= 'z')
            d = static_cast<char>(d - 'a' + 'A');
        if (c != d)
            return false;
    }
    return true;
}

bool isOneOf(std::string_view text, std::initializer_list<const char*> words)
{
    for (const char* w : words) {
        if (equalsIgnoringCase(text, w))
            return true;
    }
    return false;
}

} // namespace

Tessellator::Tessellator(GeometryContext& context)
    : m_context(context)
    , m_view(context.view())
    , m_placements(new CachedPlacement[kCacheSize])
    , m_styles(new CachedStyle[kCacheSize])
    , m_points(new CachedPoint[kPointCacheSize])
{ }

bool Tessellator::point(std::uint32_t instance, Vec3* out)
{
    CachedPoint& cached = m_points[instance % kPointCacheSize];
    if (cached.point == instance) {
        *out = cached.p;
        return true;
    }
    if (!m_view.point(instance, out))
        return false;
    cached.point = instance;
    cached.p = *out;
    return true;
}

Tessellator::~Tessellator() = default;

std::shared_ptr<ProductGeometry> Tessellator::tessellate(std::uint32_t instance, int segments)
{
    m_segments = std::max(3, std::min(segments, 1024));
    m_usesCircles = false;
    m_current = instance;
    m_budget = Budget();
    m_openings = nullptr;
    std::shared_ptr<ProductGeometry> geometry;
    try {
        geometry = tessellateChecked(instance);
        if (m_budget.piecesSpent)
            geometry.reset(); // what was made is a part of what the product would be
    } catch (const std::bad_alloc&) {
        m_context.log(QStringLiteral("#%1: out of memory while tessellating; no geometry.")
                          .arg(m_view.id(instance)));
    } catch (...) {
        m_context.log(
            QStringLiteral("#%1: tessellation failed; no geometry.").arg(m_view.id(instance)));
    }
    m_operands.clear();
    m_curves.clear();
    if (!geometry)
        geometry = std::make_shared<ProductGeometry>();
    geometry->circleSegments = m_segments;
    geometry->usesCircles = m_usesCircles;
    return geometry;
}

std::shared_ptr<ProductGeometry> Tessellator::tessellateChecked(std::uint32_t instance)
{
    // Products are made in their own coordinates and placed at the end: their Booleans work
    // near the origin, where doubles hold far more digits than at georeferenced coordinates.
    std::vector<Piece> pieces;
    Transform placement;
    if (m_view.is(instance, E::IfcProduct)) {
        std::uint32_t p = 0;
        if (m_view.ref(instance, A::IfcProduct_ObjectPlacement, &p))
            objectPlacement(p, &placement);
        std::vector<Piece> openings;
        openingTools(instance, placement, &openings);
        m_openings = openings.empty() ? nullptr : &openings;
        productPieces(instance, Transform(), false, &pieces);
        m_openings = nullptr;
        applyMaterialStyle(instance, &pieces);
        cutOpenings(instance, openings, &pieces);
    } else if (m_view.is(instance, E::IfcRelSpaceBoundary)) {
        // Space boundaries are given in the coordinates of their space.
        std::uint32_t space = 0, p = 0, connection = 0, geometry = 0;
        if (m_view.ref(instance, A::IfcRelSpaceBoundary_RelatingSpace, &space)
            && m_view.ref(space, A::IfcProduct_ObjectPlacement, &p))
            objectPlacement(p, &placement);
        if (m_view.ref(instance, A::IfcRelSpaceBoundary_ConnectionGeometry, &connection)) {
            if (m_view.ref(
                    connection, A::IfcConnectionSurfaceGeometry_SurfaceOnRelatingElement, &geometry)
                || m_view.ref(
                    connection, A::IfcConnectionCurveGeometry_CurveOnRelatingElement, &geometry)
                || m_view.ref(
                    connection, A::IfcConnectionPointGeometry_PointOnRelatingElement, &geometry))
                item(geometry, Transform(), 0, &pieces, 0);
        }
    } else if (m_view.is(instance, E::IfcRepresentationItem)) {
        item(instance, placement, 0, &pieces, 0);
    }
    if (!placement.isIdentity()) {
        for (Piece& p : pieces)
            p.mesh.transform(placement);
    }
    std::shared_ptr<ProductGeometry> geometry = assemble(pieces);
    geometry->placement = placement;
    return geometry;
}

void Tessellator::representationItems(
    std::uint32_t shape, bool bodyOnly, std::vector<std::uint32_t>* out)
{
    std::vector<std::uint32_t> representations;
    m_view.refs(shape, A::IfcProductRepresentation_Representations, &representations);
    // The body when there is one; otherwise what is not a helper (axis, footprint, box), and
    // as a last resort everything but bounding boxes.
    std::vector<std::uint32_t> chosen;
    for (int pass = 0; pass < 3 && chosen.empty(); ++pass) {
        if (bodyOnly && pass > 1)
            break;
        for (std::uint32_t r : representations) {
            std::string_view id, type;
            const bool hasId = m_view.string(r, A::IfcRepresentation_RepresentationIdentifier, &id);
            m_view.string(r, A::IfcRepresentation_RepresentationType, &type);
            if (!m_view.is(r, E::IfcShapeRepresentation))
                continue;
            bool take = false;
            if (pass == 0)
                take = hasId && isOneOf(id, { "Body", "Facetation", "Body-FallBack", "Mesh" });
            else if (pass == 1)
                take = !hasId
                    || !isOneOf(id,
                        { "Axis", "FootPrint", "Box", "Profile", "Clearance", "CoG", "Lighting",
                            "Reference", "Survey", "Plan" });
            else
                take = !(hasId && equalsIgnoringCase(id, "Box"))
                    && !equalsIgnoringCase(type, "BoundingBox");
            if (take)
                chosen.push_back(r);
        }
    }
    for (std::uint32_t r : chosen)
        m_view.refs(r, A::IfcRepresentation_Items, out);
}

void Tessellator::productPieces(
    std::uint32_t product, const Transform& placement, bool bodyOnly, std::vector<Piece>* out)
{
    std::uint32_t shape = 0;
    if (!m_view.ref(product, A::IfcProduct_Representation, &shape))
        return;
    std::vector<std::uint32_t> items;
    representationItems(shape, bodyOnly, &items);
    for (std::uint32_t i : items)
        item(i, placement, 0, out, 0);
}

void Tessellator::applyMaterialStyle(std::uint32_t product, std::vector<Piece>* pieces)
{
    bool unstyled = false;
    for (const Piece& p : *pieces)
        unstyled = unstyled || (p.material == 0 && !p.mesh.triangles.empty());
    std::uint32_t select = 0;
    if (!unstyled || !m_context.material(product, &select))
        return;
    // The materials of the select, in order: a single material, a list, the layers of a
    // layer set, the profiles of a profile set or the constituents of a set.
    std::vector<std::uint32_t> materials;
    std::vector<std::uint32_t> parts;
    std::uint32_t set = select;
    if (m_view.is(select, E::IfcMaterialLayerSetUsage))
        m_view.ref(select, A::IfcMaterialLayerSetUsage_ForLayerSet, &set);
    else if (m_view.is(select, E::IfcMaterialProfileSetUsage))
        m_view.ref(select, A::IfcMaterialProfileSetUsage_ForProfileSet, &set);
    if (m_view.is(set, E::IfcMaterial)) {
        materials.push_back(set);
    } else if (m_view.is(set, E::IfcMaterialList)) {
        m_view.refs(set, A::IfcMaterialList_Materials, &materials);
    } else {
        struct Way
        {
            E setEntity;
            A members;
            E partEntity;
            A material;
        };
        const Way ways[] = {
            { E::IfcMaterialLayerSet, A::IfcMaterialLayerSet_MaterialLayers, E::IfcMaterialLayer,
                A::IfcMaterialLayer_Material },
            { E::IfcMaterialProfileSet, A::IfcMaterialProfileSet_MaterialProfiles,
                E::IfcMaterialProfile, A::IfcMaterialProfile_Material },
            { E::IfcMaterialConstituentSet, A::IfcMaterialConstituentSet_MaterialConstituents,
                E::IfcMaterialConstituent, A::IfcMaterialConstituent_Material },
        };
        for (const Way& w : ways) {
            if (m_view.is(set, w.setEntity))
                m_view.refs(set, w.members, &parts);
            else if (m_view.is(set, w.partEntity))
                parts.push_back(set);
            for (std::uint32_t part : parts) {
                std::uint32_t m = 0;
                if (m_view.ref(part, w.material, &m))
                    materials.push_back(m);
            }
            parts.clear();
        }
    }
    std::uint32_t material = 0;
    std::vector<std::uint32_t> styled;
    for (std::uint32_t m : materials) {
        styled.clear();
        m_context.materialStyledItems(m, &styled);
        for (std::uint32_t s : styled) {
            material = styledItemMaterial(s, false);
            if (material)
                break;
        }
        if (material)
            break;
    }
    if (!material)
        return;
    for (Piece& p : *pieces) {
        if (p.material == 0)
            p.material = material;
    }
}

std::shared_ptr<ProductGeometry> Tessellator::assemble(std::vector<Piece>& pieces)
{
    auto geometry = std::make_shared<ProductGeometry>();
    struct Face
    {
        std::uint32_t material, item;
        std::vector<std::uint32_t> triangles, lines, points;
    };
    std::vector<Face> faces;
    std::unordered_map<std::uint64_t, std::size_t> faceOf;
    std::size_t vertexCount = 0;
    for (const Piece& p : pieces)
        vertexCount += p.mesh.vertices.size();
    geometry->vertices.reserve(vertexCount);
    for (Piece& p : pieces) {
        Mesh& m = p.mesh;
        if (m.empty() || !m.isFinite()
            || m.vertices.size() > 0xFFFFFFF0u - geometry->vertices.size())
            continue;
        const std::uint32_t base = static_cast<std::uint32_t>(geometry->vertices.size());
        geometry->vertices.insert(geometry->vertices.end(), m.vertices.begin(), m.vertices.end());
        const std::uint64_t key = (static_cast<std::uint64_t>(p.item) << 32) | p.material;
        auto it = faceOf.find(key);
        if (it == faceOf.end()) {
            it = faceOf.emplace(key, faces.size()).first;
            faces.push_back({ p.material, p.item, {}, {}, {} });
        }
        Face& f = faces[it->second];
        for (std::uint32_t i : m.triangles)
            f.triangles.push_back(i + base);
        for (std::uint32_t i : m.lines)
            f.lines.push_back(i + base);
        for (std::uint32_t i : m.points)
            f.points.push_back(i + base);
        std::vector<Vec3>().swap(m.vertices); // release as we go
        std::vector<std::uint32_t>().swap(m.triangles);
    }
    std::size_t total = 0;
    for (const Face& f : faces)
        total += f.triangles.size() + f.lines.size() + f.points.size();
    geometry->indices.reserve(total);
    geometry->faces.resize(faces.size());
    for (std::size_t k = 0; k < faces.size(); ++k) {
        GeometryFace& g = geometry->faces[k];
        g.material = faces[k].material;
        g.item = faces[k].item;
        g.triangleStart = static_cast<std::uint32_t>(geometry->indices.size());
        g.triangleCount = static_cast<std::uint32_t>(faces[k].triangles.size());
        geometry->indices.insert(
            geometry->indices.end(), faces[k].triangles.begin(), faces[k].triangles.end());
    }
    for (std::size_t k = 0; k < faces.size(); ++k) {
        GeometryFace& g = geometry->faces[k];
        g.lineStart = static_cast<std::uint32_t>(geometry->indices.size());
        g.lineCount = static_cast<std::uint32_t>(faces[k].lines.size());
        geometry->indices.insert(
            geometry->indices.end(), faces[k].lines.begin(), faces[k].lines.end());
    }
    for (std::size_t k = 0; k < faces.size(); ++k) {
        GeometryFace& g = geometry->faces[k];
        g.pointStart = static_cast<std::uint32_t>(geometry->indices.size());
        g.pointCount = static_cast<std::uint32_t>(faces[k].points.size());
        geometry->indices.insert(
            geometry->indices.end(), faces[k].points.begin(), faces[k].points.end());
    }
    // Faces with nothing left (everything dropped) are not reported.
    geometry->faces.erase(std::remove_if(geometry->faces.begin(), geometry->faces.end(),
                              [](const GeometryFace& f) {
                                  return f.triangleCount + f.lineCount + f.pointCount == 0;
                              }),
        geometry->faces.end());
    for (const Vec3& v : geometry->vertices)
        geometry->bounds.add(v);
    return geometry;
}

bool Tessellator::spendPiece(const Mesh& mesh)
{
    if (m_budget.piecesSpent)
        return false;
    m_budget.pieces += 1;
    m_budget.triangles += mesh.triangles.size() / 3 + mesh.lines.size() / 2 + mesh.points.size();
    if (m_budget.pieces <= kMostPieces && m_budget.triangles <= kMostTriangles)
        return true;
    m_budget.piecesSpent = true;
    m_context.log(QStringLiteral("#%1: more than %2 pieces or %3 triangles; it is left without "
                                 "geometry.")
                      .arg(m_view.id(m_current))
                      .arg(kMostPieces)
                      .arg(kMostTriangles));
    return false;
}

void Tessellator::item(
    std::uint32_t item, const Transform& t, std::uint32_t style, std::vector<Piece>* out, int depth)
{
    if (!m_view.valid(item) || m_budget.piecesSpent)
        return;
    if (depth > kMaxDepth) {
        m_context.log(QStringLiteral("#%1: representation items nest too deeply at #%2.")
                          .arg(m_view.id(m_current))
                          .arg(m_view.id(item)));
        return;
    }
    const E kind = nearestKind(
        m_view, m_view.type(item), kItemKinds, sizeof(kItemKinds) / sizeof(kItemKinds[0]));
    const bool curveLike = kind == E::IfcCurve || kind == E::IfcPoint;
    const bool fill = kind == E::IfcAnnotationFillArea;
    std::uint32_t own = itemStyle(item, curveLike || fill);
    const std::uint32_t effective = own ? own : style;
    Piece piece;
    piece.item = item;
    piece.material = effective;
    bool made = false;
    switch (kind) {
    case E::IfcMappedItem:
        mappedItem(item, t, effective, out, depth + 1);
        return;
    case E::IfcGeometricSet: {
        std::vector<std::uint32_t> elements;
        m_view.refs(item, A::IfcGeometricSet_Elements, &elements);
        for (std::uint32_t e : elements)
            this->item(e, t, effective, out, depth + 1);
        return;
    }
    case E::IfcCsgSolid: {
        std::uint32_t root = 0;
        if (m_view.ref(item, A::IfcCsgSolid_TreeRootExpression, &root)) {
            const std::size_t before = out->size();
            this->item(root, t, effective, out, depth + 1);
            for (std::size_t k = before; k < out->size(); ++k)
                (*out)[k].item = item;
        }
        return;
    }
    case E::IfcAnnotationSurface: {
        std::uint32_t inner = 0;
        if (m_view.ref(item, A::IfcAnnotationSurface_Item, &inner))
            this->item(inner, t, effective, out, depth + 1);
        return;
    }
    case E::IfcBooleanResult:
        // Its own style, else one it inherits from a mapped item, else its first operand's.
        made = booleanResult(item, t, &piece, depth + 1);
        if (made)
            piece.material = own ? own : (style ? style : piece.material);
        break;
    case E::IfcExtrudedAreaSolid:
        made = extrusion(item, t, &piece, depth + 1);
        break;
    case E::IfcRevolvedAreaSolid:
        made = revolution(item, t, &piece, depth + 1);
        break;
    case E::IfcSweptDiskSolid:
        made = sweptDisk(item, t, &piece, depth + 1);
        break;
    case E::IfcSurfaceCurveSweptAreaSolid:
    case E::IfcFixedReferenceSweptAreaSolid:
    case E::IfcDirectrixCurveSweptAreaSolid:
        made = directrixSweep(item, t, &piece, depth + 1);
        break;
    case E::IfcManifoldSolidBrep:
        made = brep(item, t, &piece, depth + 1);
        break;
    case E::IfcTriangulatedFaceSet:
        made = triangulatedFaceSet(item, t, &piece);
        break;
    case E::IfcPolygonalFaceSet:
        made = polygonalFaceSet(item, t, &piece);
        break;
    case E::IfcShellBasedSurfaceModel:
    case E::IfcFaceBasedSurfaceModel:
        made = surfaceModel(item, t, &piece, depth + 1);
        break;
    case E::IfcBlock:
    case E::IfcRectangularPyramid:
    case E::IfcRightCircularCone:
    case E::IfcRightCircularCylinder:
    case E::IfcSphere:
        made = csgPrimitive(item, t, &piece);
        break;
    case E::IfcAnnotationFillArea:
        made = fillArea(item, t, &piece, depth + 1);
        break;
    case E::IfcSurface:
        made = surface(item, t, &piece, depth + 1);
        break;
    case E::IfcFace: {
        std::unordered_map<std::uint64_t, std::uint32_t> shared;
        made = face(item, t, &piece.mesh, &shared, depth + 1);
        break;
    }
    case E::IfcConnectedFaceSet:
        made = shell(item, t, &piece.mesh, depth + 1);
        break;
    case E::IfcCurve: {
        std::vector<Vec3> points;
        if (curve(item, &points, depth + 1) && points.size() >= 2) {
            for (const Vec3& p : points)
                piece.mesh.addVertex(t.apply(p));
            for (std::uint32_t k = 0; k + 1 < points.size(); ++k)
                piece.mesh.addLine(k, k + 1);
            made = true;
        }
        break;
    }
    case E::IfcPoint: {
        Vec3 p;
        if (m_view.point(item, &p)) {
            piece.mesh.points.push_back(piece.mesh.addVertex(t.apply(p)));
            made = true;
        }
        break;
    }
    default:
        return; // text literals, bounding boxes, half spaces alone, ...: no geometry
    }
    if (made && !piece.mesh.empty() && spendPiece(piece.mesh))
        out->push_back(std::move(piece));
}

void Tessellator::mappedItem(
    std::uint32_t item, const Transform& t, std::uint32_t style, std::vector<Piece>* out, int depth)
{
    std::uint32_t source = 0, target = 0, origin = 0, representation = 0;
    if (!m_view.ref(item, A::IfcMappedItem_MappingSource, &source)
        || !m_view.ref(source, A::IfcRepresentationMap_MappedRepresentation, &representation))
        return;
    Transform op;
    if (m_view.ref(item, A::IfcMappedItem_MappingTarget, &target))
        transformOperator(target, &op);
    Transform originPlacement;
    if (m_view.ref(source, A::IfcRepresentationMap_MappingOrigin, &origin))
        originPlacement = axis2Placement(origin);
    const Transform m = t * op * originPlacement;
    const std::uint64_t key = (static_cast<std::uint64_t>(source) << 16)
        | static_cast<std::uint64_t>(m_segments & 0xFFFF);
    std::shared_ptr<const PieceSet> set = m_context.mappedPieces(key);
    if (!set) {
        auto made = std::make_shared<PieceSet>();
        const bool circlesBefore = m_usesCircles;
        m_usesCircles = false;
        std::vector<std::uint32_t> items;
        m_view.refs(representation, A::IfcRepresentation_Items, &items);
        for (std::uint32_t i : items)
            this->item(i, Transform(), 0, &made->pieces, depth + 1);
        made->usesCircles = m_usesCircles;
        m_usesCircles = circlesBefore || m_usesCircles;
        set = made;
        if (m_budget.piecesSpent)
            return; // made in part only: neither kept for others nor copied
        m_context.keepMappedPieces(key, set);
    } else {
        m_usesCircles = m_usesCircles || set->usesCircles;
    }
    for (const Piece& p : set->pieces) {
        if (!spendPiece(p.mesh))
            return;
        Piece copy;
        copy.mesh.append(p.mesh, &m);
        copy.material = p.material ? p.material : style;
        copy.item = p.item;
        copy.solid = p.solid;
        // A clipped prism's clips would have to be mapped as planes; the copy goes without
        // its prism instead.
        if (p.prism && p.clips.empty())
            copy.prism = std::make_shared<Prism>(p.prism->transformed(m));
        out->push_back(std::move(copy));
    }
}

std::uint32_t Tessellator::itemStyle(std::uint32_t item, bool curveStyle)
{
    std::vector<std::uint32_t> styled;
    m_context.styledItems(item, &styled);
    for (std::uint32_t s : styled) {
        const std::uint32_t m = styledItemMaterial(s, curveStyle);
        if (m)
            return m;
    }
    return 0;
}

std::uint32_t Tessellator::styledItemMaterial(std::uint32_t styledItem, bool curveStyle)
{
    const std::uint64_t key = (static_cast<std::uint64_t>(styledItem) << 1) | (curveStyle ? 1 : 0);
    CachedStyle& cached = m_styles[(key * 0x9E3779B97F4A7C15ull >> 40) % kCacheSize];
    if (cached.key == key)
        return cached.material;
    std::vector<std::uint32_t> styles, flat;
    m_view.refs(styledItem, A::IfcStyledItem_Styles, &styles);
    for (std::uint32_t s : styles) {
        if (m_view.is(s, E::IfcPresentationStyleAssignment))
            m_view.refs(s, A::IfcPresentationStyleAssignment_Styles, &flat);
        else
            flat.push_back(s);
    }
    // The style of the item's own kind first (curve and fill styles for curves and fill
    // areas, surface styles for the rest), then any other.
    std::uint32_t material = 0;
    for (int pass = 0; pass < 2 && !material; ++pass) {
        for (std::uint32_t s : flat) {
            const bool surfaceStyle = m_view.is(s, E::IfcSurfaceStyle);
            if (pass == 0 && surfaceStyle == curveStyle)
                continue;
            material = styleMaterial(s);
            if (material)
                break;
        }
    }
    cached.key = key;
    cached.material = material;
    return material;
}

bool Tessellator::colour(std::uint32_t colour, double rgb[3])
{
    if (m_view.is(colour, E::IfcColourRgb)) {
        double c[3] = { 0, 0, 0 };
        m_view.real(colour, A::IfcColourRgb_Red, &c[0]);
        m_view.real(colour, A::IfcColourRgb_Green, &c[1]);
        m_view.real(colour, A::IfcColourRgb_Blue, &c[2]);
        for (int i = 0; i < 3; ++i)
            rgb[i] = std::max(0.0, std::min(1.0, c[i]));
        return true;
    }
    if (m_view.is(colour, E::IfcDraughtingPreDefinedColour)) {
        std::string_view name;
        m_view.string(colour, A::IfcDraughtingPreDefinedColour_Name, &name);
        static const struct
        {
            const char* name;
            double r, g, b;
        } table[] = { { "red", 1, 0, 0 }, { "green", 0, 1, 0 }, { "blue", 0, 0, 1 },
            { "yellow", 1, 1, 0 }, { "magenta", 1, 0, 1 }, { "cyan", 0, 1, 1 },
            { "white", 1, 1, 1 } };
        rgb[0] = rgb[1] = rgb[2] = 0;
        for (const auto& e : table) {
            if (name == e.name) {
                rgb[0] = e.r;
                rgb[1] = e.g;
                rgb[2] = e.b;
            }
        }
        return true;
    }
    return false;
}

std::uint32_t Tessellator::styleMaterial(std::uint32_t style)
{
    MaterialRecord record;
    double rgb[3];
    if (m_view.is(style, E::IfcSurfaceStyle)) {
        std::vector<std::uint32_t> elements;
        m_view.refs(style, A::IfcSurfaceStyle_Styles, &elements);
        for (std::uint32_t e : elements) {
            std::uint32_t c = 0;
            if (!m_view.is(e, E::IfcSurfaceStyleShading)
                || !m_view.ref(e, A::IfcSurfaceStyleShading_SurfaceColour, &c) || !colour(c, rgb))
                continue;
            double transparency = 0;
            if (!m_view.real(e, A::IfcSurfaceStyleShading_Transparency, &transparency))
                m_view.real(e, A::IfcSurfaceStyleRendering_Transparency, &transparency);
            record.red = rgb[0];
            record.green = rgb[1];
            record.blue = rgb[2];
            record.opacity = 1.0 - std::max(0.0, std::min(1.0, transparency));
            record.styleId = m_view.id(e);
            return m_context.addMaterial(record);
        }
        return 0;
    }
    if (m_view.is(style, E::IfcCurveStyle)) {
        std::uint32_t c = 0;
        if (!m_view.ref(style, A::IfcCurveStyle_CurveColour, &c) || !colour(c, rgb))
            return 0;
    } else if (m_view.is(style, E::IfcFillAreaStyle)) {
        std::vector<std::uint32_t> fills;
        m_view.refs(style, A::IfcFillAreaStyle_FillStyles, &fills);
        bool found = false;
        for (std::uint32_t f : fills) {
            if (colour(f, rgb)) {
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
    } else {
        return 0;
    }
    record.red = rgb[0];
    record.green = rgb[1];
    record.blue = rgb[2];
    record.opacity = 1.0;
    record.styleId = m_view.id(style);
    return m_context.addMaterial(record);
}

} // namespace ifcengine
