// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry of written IFC products: surfaces as styled triangulated face sets, grid containers
// as grids with a curve-set footprint, and alignments with their horizontal and vertical curves.
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "datamodelIFC/ifcAlignments.h"
#include "datamodelIFC/writer/ifcWriterEntities.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "geometry/geometry2D/LineSegment.h"
#include "geometry/geometry3D/Segment.h"

#include <QVector>

#include <cmath>
#include <vector>

namespace datamodelIFC {

using namespace ifcengine;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::Material;

namespace {

constexpr double pi = 3.14159265358979323846;
/// Above this absolute cosine with the first axis a grid line runs along it (a U axis).
constexpr double sameDirectionCosine = 0.707;

Material* styleMaterial(const GeometricElement* element, const IfcExportOptions& options)
{
    return options.currentMaterials ? element->material() : element->originalMaterial();
}

/// The styled item of a face set: colour, flat rendering with the transparency, a surface style
/// named after the material on both sides, its assignment.
void styleFaceSet(SdaiModel model, SdaiInstance faceSet, const Material& material)
{
    const basic::Color4 colour = material.diffuse();
    const SdaiInstance rgb = sdaiCreateInstanceBN(model, "IFCCOLOURRGB");
    putReal(rgb, "Red", double(colour.red));
    putReal(rgb, "Green", double(colour.green));
    putReal(rgb, "Blue", double(colour.blue));
    const SdaiInstance rendering = sdaiCreateInstanceBN(model, "IFCSURFACESTYLERENDERING");
    putInstance(rendering, "SurfaceColour", rgb);
    putReal(rendering, "Transparency", double(material.transparency()));
    putEnum(rendering, "ReflectanceMethod", u"FLAT");
    const SdaiInstance style = sdaiCreateInstanceBN(model, "IFCSURFACESTYLE");
    putText(style, "Name", wideText(material.name()));
    putEnum(style, "Side", u"BOTH");
    putInstanceList(style, "Styles", &rendering, 1);
    const SdaiInstance assignment = createIfcPresentationStyleAssignment(model, &style, 1);
    createIfcStyledItem(model, faceSet, &assignment, 1);
}

geometry2D::Point plan(const geometry3D::Point& point)
{
    return geometry2D::Point(point.x, point.y);
}

double bearing(const geometry3D::Point& from, const geometry3D::Point& to)
{
    return geometry2D::LineSegment(plan(from), plan(to)).bearing();
}

/// The z of (b - a) x (c - a) in plan: above 0 when c lies left of the line from a to b.
double side(const geometry3D::Point& a, const geometry3D::Point& b, const geometry3D::Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A radius as written: positive and finite, else -1 for none.
double usableRadius(double radius) { return radius > 0.0 && std::isfinite(radius) ? radius : -1.0; }

/// The curve of one horizontal segment, starting at the written start point.
SdaiInstance horizontalCurve(
    SdaiModel model, const geometry3D::Segment& segment, SdaiInstance start)
{
    using geometry3D::Segment;
    const double length = segment.length;
    if (segment.kind == Segment::Curve && segment.centre) {
        const double s = side(*segment.start, *segment.end, *segment.centre);
        const double toCentre = bearing(*segment.start, *segment.centre);
        const bool counterClockwise = s > 0.0;
        double direction = counterClockwise ? toCentre - pi / 2 : toCentre + pi / 2;
        if (direction < 0.0)
            direction += 2 * pi;
        else if (direction > 2 * pi)
            direction -= 2 * pi;
        return createIfcCircularArcSegment2D(
            model, start, direction, length, segment.radius1, counterClockwise);
    }
    if (segment.kind == Segment::Spiral) {
        double direction = 0.0;
        bool counterClockwise = true;
        if (segment.control) {
            direction = bearing(*segment.start, *segment.control);
            counterClockwise = side(*segment.start, *segment.end, *segment.control) < 0.0;
        }
        const double startRadius = usableRadius(segment.radius1);
        const double endRadius = usableRadius(segment.radius2);
        if (startRadius != -1.0 || endRadius != -1.0) {
            return createIfcTransitionCurveSegment2D(model, start, direction, length, startRadius,
                endRadius, counterClockwise, counterClockwise, u"CLOTHOIDCURVE");
        }
        // A transition without radius is a straight piece; the horizontal segment needs a
        // curve either way.
        return createIfcLineSegment2D(model, start, direction, length);
    }
    // Lines, and arcs without a centre, run straight from start to end.
    return createIfcLineSegment2D(model, start, bearing(*segment.start, *segment.end), length);
}

/// The vertical alignment that belongs to the horizontal one: the model's alignment with the
/// horizontal one's ID and ":G", else the first alignment of the first container beside it when
/// that is a vertical one.
domainGeometry3D::ObjectAlignment* findVerticalAlignment(
    const domainGeometry3D::ObjectAlignment& horizontal)
{
    using domainGeometry3D::ObjectAlignment;
    model::IContainer* root = horizontal.parent();
    while (root && root->parent())
        root = root->parent();
    if (root) {
        auto* byId = dynamic_cast<ObjectAlignment*>(
            root->findElement(horizontal.id() + QStringLiteral(":G")));
        if (byId)
            return byId;
    }
    model::IContainer* parent = horizontal.parent();
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->count(); ++i) {
        auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(parent->childAt(i));
        if (!container)
            continue;
        for (int k = 0; k < container->count(); ++k) {
            auto* alignment = dynamic_cast<ObjectAlignment*>(container->childAt(k));
            if (alignment)
                return alignment->type() == 2 ? alignment : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace

SdaiInstance IfcEngineWriter::createStyledTessellation(const IfcModelContext& context,
    const IfcExportOptions& options, domainGeometry3D::Surface* const* surfaces, int count)
{
    const SdaiModel model = context.model;
    QVector<SdaiInstance> faceSets;
    for (int i = 0; i < count; ++i) {
        domainGeometry3D::Surface* surface = surfaces[i];
        // IFC asks for at least one point and one triangle: a surface without triangles has no
        // body.
        if (!surface || surface->triangles().isEmpty())
            continue;
        int code = 0;
        const bool closed = surface->checkClosedShell(code);

        std::vector<double> coordinates;
        coordinates.reserve(surface->points().size() * 3);
        for (const geometry3D::Point& vertex : surface->points()) {
            coordinates.push_back(vertex.x);
            coordinates.push_back(vertex.y);
            coordinates.push_back(vertex.z);
        }
        const SdaiInstance pointList
            = createIfcCartesianPointList3D(model, coordinates.data(), int(coordinates.size()));

        std::vector<std::int64_t> indices;
        indices.reserve(std::size_t(surface->triangles().size()) * 3);
        for (const geometry3D::TriangleIndex& triangle : surface->triangles()) {
            for (int k = 0; k < 3; ++k)
                indices.push_back(std::int64_t(triangle[k]) + 1);
        }
        const SdaiInstance faceSet = createIfcTriangulatedFaceSet(
            model, pointList, closed, indices.data(), int(indices.size()));
        faceSets.append(faceSet);

        if (const Material* material = styleMaterial(surface, options))
            styleFaceSet(model, faceSet, *material);
    }
    if (faceSets.isEmpty())
        return 0;
    const SdaiInstance representation
        = createIfcShapeRepresentation(model, context.representationContext, u"Body",
            u"Tessellation", faceSets.constData(), faceSets.size());
    return createIfcProductDefinitionShape(model, &representation, 1);
}

IfcEntityAndPlacement IfcEngineWriter::writeGrid(const IfcModelContext& context,
    const IfcExportOptions& options, domainGeometry3D::GeometricContainer* container,
    const QString& globalId, const QString& name, const QString& description,
    SdaiInstance parentPlacement)
{
    using domainGeometry3D::ObjectLines;
    using domainGeometry3D::ObjectText;
    if (!container)
        return {};
    ObjectLines* lines = nullptr;
    ObjectText* texts = nullptr;
    for (int i = 0; i < container->count(); ++i) {
        model::IContainerObject* child = container->childAt(i);
        if (!lines)
            lines = dynamic_cast<ObjectLines*>(child);
        if (!texts)
            texts = dynamic_cast<ObjectText*>(child);
    }
    if (!lines)
        return {};

    struct Axis
    {
        geometry3D::Point start;
        geometry3D::Point end;
        QString tag;
    };
    QVector<Axis> uAxes;
    QVector<Axis> vAxes;
    geometry3D::Point firstDirection;
    const std::vector<geometry3D::Point>& points = lines->points();
    const QVector<ObjectLines::Line>& lineList = lines->lines();
    for (int i = 0; i < lineList.size(); ++i) {
        const ObjectLines::Line& line = lineList.at(i);
        if (line.first >= points.size() || line.second >= points.size())
            continue;
        Axis axis { points[line.first], points[line.second], QString() };
        if (texts && 2 * i < texts->itemCount())
            axis.tag = texts->items()[std::size_t(2 * i)].text();
        geometry3D::Point direction(
            axis.end.x - axis.start.x, axis.end.y - axis.start.y, axis.end.z - axis.start.z);
        const double length = std::sqrt(
            direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        if (length > 0.0)
            direction = geometry3D::Point(
                direction.x / length, direction.y / length, direction.z / length);
        if (uAxes.isEmpty()) {
            firstDirection = direction;
            uAxes.append(axis);
            continue;
        }
        const double cosine = direction.x * firstDirection.x + direction.y * firstDirection.y
            + direction.z * firstDirection.z;
        (std::abs(cosine) > sameDirectionCosine ? uAxes : vAxes).append(axis);
    }

    const SdaiModel model = context.model;
    QVector<SdaiInstance> polylines;
    const auto writeAxes = [&](const QVector<Axis>& axes) {
        QVector<SdaiInstance> written;
        for (const Axis& axis : axes) {
            const double start[3] = { axis.start.x, axis.start.y, axis.start.z };
            const double end[3] = { axis.end.x, axis.end.y, axis.end.z };
            const SdaiInstance ends[2] = { createIfcCartesianPoint(model, start, 3),
                createIfcCartesianPoint(model, end, 3) };
            const SdaiInstance polyline = createIfcPolyline(model, ends, 2);
            polylines.append(polyline);
            written.append(createIfcGridAxis(model, wideText(axis.tag), polyline, true));
        }
        return written;
    };
    const QVector<SdaiInstance> uWritten = writeAxes(uAxes);
    const QVector<SdaiInstance> vWritten = writeAxes(vAxes);

    const SdaiInstance curveSet
        = createIfcGeometricCurveSet(model, polylines.constData(), polylines.size());
    if (const Material* material = styleMaterial(lines, options)) {
        const basic::Color4 colour = material->diffuse();
        const SdaiInstance rgb = createIfcColourRgb(
            model, double(colour.red), double(colour.green), double(colour.blue));
        const SdaiInstance style = createIfcCurveStyle(model, wideText(material->name()), rgb);
        const SdaiInstance assignment = createIfcPresentationStyleAssignment(model, &style, 1);
        createIfcStyledItem(model, curveSet, &assignment, 1);
    }
    const SdaiInstance representation = createIfcShapeRepresentation(
        model, context.representationContext, u"FootPrint", u"GeometricCurveSet", &curveSet, 1);
    const SdaiInstance shape = createIfcProductDefinitionShape(model, &representation, 1);

    IfcEntityAndPlacement result;
    result.placement = createIfcLocalPlacement(model, parentPlacement);
    result.entity = createIfcGrid(model, wideText(globalId), context.ownerHistory, wideText(name),
        description.isEmpty() ? nullptr : wideText(description), result.placement, shape,
        uWritten.constData(), uWritten.size(), vWritten.constData(), vWritten.size(), nullptr, 0);
    return result;
}

IfcEntityAndPlacement IfcEngineWriter::writeAlignment(const IfcModelContext& context,
    const IfcExportOptions& options, domainGeometry3D::ObjectAlignment* alignment,
    const QString& globalId, const QString& name, const QString& description)
{
    using domainGeometry3D::ObjectAlignment;
    if (!alignment || !options.ifc4x1 || context.schemaIndex < 2 || alignment->type() != 1
        || ObjectAlignment::hasAlignmentParent(alignment))
        return {};
    ObjectAlignment* vertical = findVerticalAlignment(*alignment);
    if (vertical && options.visibleOnly && isHidden(vertical))
        vertical = nullptr;

    const SdaiModel model = context.model;
    IfcEntityAndPlacement result;
    result.entity = createIfcAlignment(model, wideText(globalId), context.ownerHistory,
        wideText(name), description.isEmpty() ? nullptr : wideText(description));

    QVector<SdaiInstance> horizontalSegments;
    for (int i = 0; i < alignment->segments().size(); ++i) {
        const geometry3D::Segment* segment = segmentAt(*alignment, i);
        if (!segment || !segment->start || !segment->end)
            continue;
        const double start[3] = { segment->start->x, segment->start->y, segment->start->z };
        const SdaiInstance startPoint = createIfcCartesianPoint(model, start, 3);
        const SdaiInstance curve = horizontalCurve(model, *segment, startPoint);
        horizontalSegments.append(createIfcAlignment2DHorizontalSegment(model, curve, true));
    }

    SdaiInstance verticalCurve = 0;
    if (vertical) {
        QVector<SdaiInstance> verticalSegments;
        const QVector<std::uint32_t>& polyline = vertical->polyline();
        const std::vector<geometry3D::Point>& points = vertical->points();
        for (int i = 0; i + 1 < polyline.size(); ++i) {
            if (polyline[i] >= points.size() || polyline[i + 1] >= points.size())
                continue;
            const double s0 = vertical->stationOfVertex(polyline[i], true);
            const double s1 = vertical->stationOfVertex(polyline[i + 1], true);
            const double z0 = points[polyline[i]].z;
            const double z1 = points[polyline[i + 1]].z;
            // Two vertices at one station give no gradient; the engine would refuse it and
            // leave the segment without its mandatory start gradient.
            const double gradient = (z1 - z0) / (s1 - s0);
            if (!(s1 != s0) || !std::isfinite(gradient))
                continue;
            verticalSegments.append(
                createIfcAlignment2DVerSegLine(model, true, s0, s1 - s0, z0, gradient));
        }
        verticalCurve = createIfcAlignment2DVertical(
            model, verticalSegments.constData(), verticalSegments.size());
    }
    const SdaiInstance horizontal = createIfcAlignment2DHorizontal(model, alignment->stationStart(),
        horizontalSegments.constData(), horizontalSegments.size());
    const SdaiInstance axis = createIfcAlignmentCurve(model, horizontal, verticalCurve);
    putInstance(result.entity, "Axis", axis);
    return result;
}

} // namespace datamodelIFC
