// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Piece.h"
#include "platform/ifcengine/geometry/ProductGeometry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ifcengine {

class GeometryContext;
class StepView;

/// A profile as the sweeps use it: closed areas (each an outer loop counter-clockwise with
/// its holes clockwise) or, for curve profiles, polylines swept into surfaces.
struct Profile
{
    struct Curve
    {
        std::vector<Vec2> points;
        bool closed = false;
    };
    std::vector<std::vector<Loop2D>> areas;
    std::vector<Curve> curves;

    bool empty() const { return areas.empty() && curves.empty(); }
};

/// Turns IFC instances into triangles, lines and points in world coordinates: object
/// placements (local, grid, linear), every representation item kind (sweeps of every profile
/// kind, B-reps, face sets, surface models, mapped items, Boolean results and half-space clips,
/// CSG primitives, curves, fill areas and points), the styles of items and materials, and the
/// openings cut from their hosts. One tessellator serves one thread; it keeps small caches of
/// placements and styles between instances of the same model.
class Tessellator
{
public:
    explicit Tessellator(GeometryContext& context);
    ~Tessellator();

    /// The geometry of a product (with its openings cut), of a space boundary (in its space's
    /// placement) or of a single representation item. Never throws; an instance that cannot
    /// be tessellated gives empty geometry and a diagnostic line.
    std::shared_ptr<ProductGeometry> tessellate(std::uint32_t instance, int circleSegments);

    /// World transform of an object placement; false (identity) when it cannot be read.
    bool objectPlacement(std::uint32_t placement, Transform* out, int depth = 0);
    /// The transform of a local placement relative to another placement it is placed in (at
    /// any depth), made from the placements between them only; false when base is not among
    /// its parents.
    bool relativePlacement(std::uint32_t placement, std::uint32_t base, Transform* out);

private:
    std::shared_ptr<ProductGeometry> tessellateChecked(std::uint32_t instance);
    void productPieces(
        std::uint32_t product, const Transform& placement, bool bodyOnly, std::vector<Piece>* out);
    void representationItems(std::uint32_t shape, bool bodyOnly, std::vector<std::uint32_t>* out);
    /// Cuts the product's openings (openingTools) from its pieces that have not had them cut.
    void cutOpenings(std::uint32_t product, std::vector<Piece>& tools, std::vector<Piece>* pieces);
    void applyMaterialStyle(std::uint32_t product, std::vector<Piece>* pieces);
    static std::shared_ptr<ProductGeometry> assemble(std::vector<Piece>& pieces);

    // Placements (tessellatePlacements.cpp)
    Transform axis2Placement(std::uint32_t placement);
    bool axis1Placement(std::uint32_t placement, Vec3* location, Vec3* axis);
    bool transformOperator(std::uint32_t op, Transform* out);
    bool gridPlacement(std::uint32_t placement, Transform* out, int depth);
    bool linearPlacement(std::uint32_t placement, Transform* out, int depth);
    bool pointAlongCurve(std::uint32_t curve, double distance, Vec3* point, Vec3* tangent);

    // Curves (tessellateCurves.cpp): points of a curve in its own coordinates.
    /// Appends the curve's points; each curve is made once per product, and a product whose
    /// curves pass the budget of points gets no more (the whole curve fails).
    bool curve(std::uint32_t curve, std::vector<Vec3>* points, int depth = 0);
    bool makeCurve(std::uint32_t curve, std::vector<Vec3>* points, int depth);
    bool trimmedCurve(std::uint32_t curve, std::vector<Vec3>* points, int depth);
    bool conicPoints(
        std::uint32_t conic, double start, double end, bool forward, std::vector<Vec3>* points);
    bool conicParameter(std::uint32_t conic, const Vec3& point, double* parameter);
    bool indexedPolyCurve(std::uint32_t curve, std::vector<Vec3>* points);
    bool bsplineCurve(std::uint32_t curve, std::vector<Vec3>* points);
    bool offsetCurve(std::uint32_t curve, std::vector<Vec3>* points, int depth);
    bool alignmentCurve(std::uint32_t curve, std::vector<Vec3>* points);
    bool gradientCurve(std::uint32_t curve, std::vector<Vec3>* points, int depth);
    bool curveSegment(std::uint32_t segment, std::vector<Vec3>* points, int depth);
    /// The length along a curve that one unit of its parameter covers (lines, circles and
    /// clothoids; 1 for curves parameterized by length or not told apart).
    double lengthPerParameter(std::uint32_t curve);
    /// Chords for an arc of that angle and radius: the caller's share of a full circle, more
    /// where a chord would stray more than a millimetre from the arc.
    int arcSegments(double angle, double radius);
    void appendArc(const Vec3& centre, const Vec3& xAxis, const Vec3& yAxis, double rx, double ry,
        double start, double end, std::vector<Vec3>* points);

    // Profiles (tessellateProfiles.cpp): the profile in its own plane, Position applied.
    bool profile(std::uint32_t profile, Profile* out, int depth = 0);
    bool parameterizedProfile(std::uint32_t profile, std::vector<Loop2D>* loops);
    void roundedCorner(
        Loop2D* loop, const Vec2& corner, const Vec2& from, const Vec2& to, double radius);

    // Items (Tessellator.cpp)
    void item(std::uint32_t item, const Transform& t, std::uint32_t style, std::vector<Piece>* out,
        int depth);
    void mappedItem(std::uint32_t item, const Transform& t, std::uint32_t style,
        std::vector<Piece>* out, int depth);
    std::uint32_t itemStyle(std::uint32_t item, bool curveStyle);
    std::uint32_t styledItemMaterial(std::uint32_t styledItem, bool curveStyle);
    std::uint32_t styleMaterial(std::uint32_t style);
    bool colour(std::uint32_t colour, double rgb[3]);

    // Solids (tessellateSolids.cpp)
    bool extrusion(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool revolution(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool sweptDisk(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool directrixSweep(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool csgPrimitive(std::uint32_t item, const Transform& t, Piece* out);

    // Faces and B-reps (tessellateFaces.cpp)
    bool triangulatedFaceSet(std::uint32_t item, const Transform& t, Piece* out);
    bool polygonalFaceSet(std::uint32_t item, const Transform& t, Piece* out);
    bool pointList(std::uint32_t list, std::vector<Vec3>* points);
    bool brep(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool shell(std::uint32_t shell, const Transform& t, Mesh* mesh, int depth);
    bool face(std::uint32_t face, const Transform& t, Mesh* mesh,
        std::unordered_map<std::uint64_t, std::uint32_t>* shared, int depth);
    bool faceLoop(
        std::uint32_t loop, std::vector<Vec3>* points, std::vector<std::uint64_t>* keys, int depth);
    bool edgePoints(
        std::uint32_t edge, std::vector<Vec3>* points, std::vector<std::uint64_t>* keys, int depth);
    bool surfaceFace(std::uint32_t surface, const std::vector<std::vector<Vec3>>& loops,
        const Transform& t, Mesh* mesh, int depth);
    bool surfaceModel(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool fillArea(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool surface(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool planeTransform(std::uint32_t plane, Transform* out);

    // Booleans and openings (tessellateBooleans.cpp)
    bool booleanResult(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool differenceChain(std::uint32_t item, const Transform& t, Piece* out, int depth);
    bool operandMesh(std::uint32_t operand, const Transform& t, Piece* out, int depth);
    bool makeOperand(std::uint32_t operand, const Transform& t, Piece* out, int depth);
    /// Cuts a half space from the host: a plane clip, or with a bounded half space that the host
    /// does not lie within, an exact difference with the bounded solid, which is appended to
    /// later instead of cut at once when later is given.
    bool halfSpaceDifference(std::uint32_t halfSpace, const Transform& t, Piece* host, int depth,
        std::vector<Piece>* later = nullptr);
    void subtract(std::vector<Piece>& tools, Piece* host, std::uint32_t item);
    /// Cuts the tools that are prisms along the host's prism in its profile plane (then the
    /// host's clips waiting on it); returns the tools left to cut exactly. With exactFollows,
    /// a result whose cuts touch each other (which the exact Boolean could not take) is not
    /// kept and every tool is left.
    std::vector<Piece*> cutPrisms(
        std::vector<Piece>& tools, Piece* host, std::uint32_t item, bool exactFollows);
    /// Cuts what cutPrisms left: prisms that pass right through the host by punching, the rest
    /// with the exact Boolean.
    void cutExactly(const std::vector<Piece*>& tools, Piece* host, std::uint32_t item);
    void cutWithExactBoolean(const std::vector<Piece*>& tools, Piece* host, std::uint32_t item);
    /// The product's openings in its own coordinates, made before its items so that a chain
    /// of cuts can take them with its own.
    void openingTools(std::uint32_t product, const Transform& placement, std::vector<Piece>* out);
    /// Takes one Boolean operation from the product's budget; false (with a log line, once)
    /// when it is spent.
    bool spendBoolean(std::uint32_t item);

    // The product's budget (Tessellator.cpp): a small file must not cost exponential time or
    // memory. Triangles and pieces beyond it leave the product without geometry.
    /// Counts a piece made; false when the budget is spent.
    bool spendPiece(const Mesh& mesh);

    GeometryContext& m_context;
    const StepView& m_view;
    int m_segments = 36;
    bool m_usesCircles = false;
    std::uint32_t m_current = 0; // the instance being tessellated, for diagnostics

    // What one product may spend and has spent, and what it made that its graph may use again:
    // Boolean operands by (item, transform) and curves by instance (in their own coordinates).
    struct Budget
    {
        std::size_t booleans = 0, pieces = 0, triangles = 0, curvePoints = 0;
        bool booleansSpent = false, piecesSpent = false, curvesSpent = false;
    };
    struct KnownOperand
    {
        Transform transform;
        Piece piece;
        bool made = false;
    };
    struct KnownCurve
    {
        std::vector<Vec3> points; // empty when the curve could not be made
        bool usesCircles = false;
    };
    Budget m_budget;
    // The openings of the product being made, for the chain of cuts of its body to take.
    std::vector<Piece>* m_openings = nullptr;
    std::unordered_map<std::uint64_t, KnownOperand> m_operands;
    std::unordered_map<std::uint32_t, KnownCurve> m_curves;
    // Small direct-mapped caches of placements and styled items: placements of a storey or
    // styles of a kind repeat from product to product, and the memory stays fixed.
    static constexpr std::size_t kCacheSize = 512;
    struct CachedPlacement
    {
        std::uint32_t placement = UINT32_MAX;
        Transform transform;
    };
    struct CachedStyle
    {
        std::uint64_t key = UINT64_MAX;
        std::uint32_t material = 0;
    };
    // Points of faceted B-reps are shared by the faces round them: each is read once.
    static constexpr std::size_t kPointCacheSize = 4096;
    struct CachedPoint
    {
        std::uint32_t point = UINT32_MAX;
        Vec3 p;
    };
    /// The coordinates of an IfcCartesianPoint, through the cache.
    bool point(std::uint32_t instance, Vec3* out);
    std::unique_ptr<CachedPlacement[]> m_placements;
    std::unique_ptr<CachedStyle[]> m_styles;
    std::unique_ptr<CachedPoint[]> m_points;
};

} // namespace ifcengine
