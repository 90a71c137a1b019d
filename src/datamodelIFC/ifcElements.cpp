// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcElements.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/IfcTreeItem.h"

#include "basic/UnitCatalog.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/Segment.h"
#include "geometry/geometry3D/alignmentCurves.h"
#include "model/values/dataTypes.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace datamodelIFC {

using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::Material;
using geometry3D::Point;
using geometry3D::Segment;
using namespace ifcengine;

namespace {

/// Vertices within this distance become one when meshes and lines are set.
constexpr double vertexTolerance = 1e-5;
/// Grid tags are drawn at this height, in metres.
constexpr double gridTagSize = 0.5;
/// Plan distance below which a grid axis has no direction of its own.
constexpr double shortestGridAxis = 1e-6;
/// Points per horizontal segment at most, and the eighths of a vertical one.
constexpr int maximumSegmentPoints = 36;
constexpr int verticalSamples = 8;
constexpr double sameProfilePoint = 1e-5;

const char* const globalIdProperty = "ifcGlobalIdUncompressed";
const char* const typeProperty = "ifcType";

bool isKindOf(const IfcObject& object, const char* entityName)
{
    return object.instance && sdaiIsKindOfBN(object.instance, entityName) != 0;
}

bool isEntity(const IfcObject& object, const IfcImportContext& context, const char* entityName)
{
    const SdaiEntity entity = context.entity(entityName);
    return entity && object.entity == entity;
}

/// Everything the creation of one object needs besides the object.
struct Creation
{
    Factory* factory;
    IfcImportContext& context;
    IfcObject& object;
    model::IContainer* parent;
    double s;
    geometry3D::STR transformation;
    bool moves;
    QString name;
    bool hasChildren;
    bool composite;

    void addProperty(const QString& id, const char* name, int dataType, const QVariant& value)
    {
        factory->addProperty(id, QLatin1String(name), dataType, value, QString(), QString());
    }
    void addGlobalId(const QString& id)
    {
        addProperty(id, globalIdProperty, model::DataTypeID,
            basic::fromIfcGuidString(object.globalId).toLower());
    }

    /// The object's ID with or without the import's namespace, made unique and recorded for
    /// the instance when it differs from the GlobalId.
    QString elementId(bool withNamespace)
    {
        const QString scope = withNamespace ? factory->options().idNamespace : QString();
        const QString id = factory->uniqueElementId(basic::joinScoped(object.globalId, scope));
        if (id != object.globalId)
            context.elementIdByInstance.insert(object.instance, id);
        return id;
    }

    /// A point placed by the object's placement matrix, in metres.
    Point placed(const IfcCoordinates& p) const
    {
        const auto& m = object.placement;
        return Point((p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + m[12]) * s,
            (p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + m[13]) * s,
            (p[0] * m[2] + p[1] * m[6] + p[2] * m[10] + m[14]) * s);
    }

    /// Vertex k of the tessellation in metres, moved by the import's transformation.
    Point converted(std::int32_t k) const
    {
        const std::size_t i = 3 * static_cast<std::size_t>(k);
        if (k < 0 || i + 2 >= object.vertices.size())
            return Point();
        Point point(object.vertices[i] * s, object.vertices[i + 1] * s, object.vertices[i + 2] * s);
        if (moves)
            transformation.apply(point);
        return point;
    }

    /// The converted vertices the indices name, one per index, and their running numbers.
    void collect(
        const QVector<std::int32_t>& indices, QVector<Point>& points, QVector<int>& numbers) const
    {
        for (std::int32_t index : indices) {
            numbers.append(points.size());
            points.append(converted(index));
        }
    }

    void moveElement(domainGeometry3D::GeometricElement* element) const
    {
        if (element && moves)
            element->transform(transformation);
    }
};

/// An index triple or pair naming a vertex outside the tessellation would make a wrong shape;
/// the engine never gives one, but the vertices and indices come apart through the records.
bool indicesInRange(const QVector<std::int32_t>& indices, const IfcObject& object)
{
    const auto count = static_cast<std::int64_t>(object.vertices.size() / 3);
    return std::all_of(
        indices.begin(), indices.end(), [count](std::int32_t i) { return i >= 0 && i < count; });
}

void setSurfaceMesh(
    domainGeometry3D::Surface* surface, const Creation& c, const QVector<std::int32_t>& triangles)
{
    QVector<Point> points;
    QVector<int> numbers;
    c.collect(triangles, points, numbers);
    surface->setMesh(points, numbers, {}, {}, {}, vertexTolerance);
}

void setLineGeometry(
    domainGeometry3D::ObjectLines* lines, const Creation& c, const QVector<std::int32_t>& pairs)
{
    QVector<Point> points;
    QVector<int> numbers;
    c.collect(pairs, points, numbers);
    lines->setLines(points, numbers, vertexTolerance);
}

/// Adds the texts to the element, each standing at its own vertex.
void setTexts(domainGeometry3D::ObjectText* text, const QVector<Point>& positions,
    QVector<domainGeometry3D::TextItem> items)
{
    text->setVertices(positions);
    for (int i = 0; i < items.size(); ++i) {
        items[i].setVertexIndex(i);
        text->addTextItem(items[i]);
    }
}

domainGeometry3D::TextItem textItem(const QString& text, double size, double rotation)
{
    domainGeometry3D::TextItem item;
    item.setText(text);
    item.setSize(size);
    item.setRotation(rotation);
    return item;
}

model::IContainer* createAnnotation(Creation& c)
{
    Factory* factory = c.factory;
    const IfcStyleRecord& styles = c.object.styles;
    const QString id = c.elementId(!factory->options().namespaceForContainersOnly);
    auto* container = factory->startContainer(c.parent, id, c.name, c.composite);
    c.addGlobalId(id);

    QVector<std::int32_t> triangles;
    QVector<std::int32_t> lines;
    for (const auto& face : qAsConst(c.object.faces)) {
        triangles += face.second.triangles;
        lines += face.second.lines;
    }
    if (!triangles.isEmpty() && indicesInRange(triangles, c.object)) {
        auto* fill = factory->createObject3D(container,
            factory->uniqueElementId(id + QStringLiteral(":F")),
            QStringLiteral("Fill Area 'Annotation'"), false);
        setSurfaceMesh(fill, c, triangles);
        fill->setMaterial(
            styles.fillMaterial ? styles.fillMaterial : factory->defaultFillMaterial());
    }
    if (!lines.isEmpty() && indicesInRange(lines, c.object)) {
        auto* element = factory->createObjectLines(container,
            factory->uniqueElementId(id + QStringLiteral(":L")),
            QStringLiteral("Lines 'Annotation'"));
        setLineGeometry(element, c, lines);
        element->setMaterial(
            styles.curveMaterial ? styles.curveMaterial : factory->defaultLinesMaterial());
    }
    if (!c.object.texts.isEmpty()) {
        auto* text = factory->createObjectText(container,
            factory->uniqueElementId(id + QStringLiteral(":T")),
            QStringLiteral("Text 'Annotation'"));
        text->setMaterial(
            styles.curveMaterial ? styles.curveMaterial : factory->defaultTextMaterial());
        QVector<Point> positions;
        QVector<domainGeometry3D::TextItem> items;
        for (const IfcTextRecord& record : qAsConst(c.object.texts)) {
            if (record.text.isEmpty())
                continue;
            Point position = c.placed(record.placement.location);
            if (c.moves)
                c.transformation.apply(position);
            // Text heights are lengths of the file like the positions, so both become metres.
            double size = record.height * c.s;
            if (styles.fontSize > 0.0)
                size = std::min(size, styles.fontSize * c.s);
            positions.append(position);
            items.append(textItem(record.text, size,
                basic::angleFromCosSin(
                    record.placement.refDirection[0], record.placement.refDirection[1])));
        }
        setTexts(text, positions, items);
    }
    return container;
}

model::IContainer* createGrid(Creation& c)
{
    Factory* factory = c.factory;
    const IfcObject& object = c.object;
    const IfcStyleRecord& styles = object.styles;
    const QString id = c.elementId(!factory->options().namespaceForContainersOnly);
    auto* container = factory->startContainer(c.parent, id, c.name, c.composite);
    c.addGlobalId(id);
    if (object.gridU.isEmpty() && object.gridV.isEmpty() && object.gridW.isEmpty())
        return container;

    auto* lines
        = factory->createObjectLines(container, factory->uniqueElementId(id + QStringLiteral(":L")),
            QStringLiteral("Lines '") + c.name + QLatin1Char('\''));
    lines->setMaterial(
        styles.curveMaterial ? styles.curveMaterial : factory->defaultLinesMaterial());
    auto* tags
        = factory->createObjectText(container, factory->uniqueElementId(id + QStringLiteral(":T")),
            QStringLiteral("Tags '") + c.name + QLatin1Char('\''));
    tags->setMaterial(styles.curveMaterial ? styles.curveMaterial : factory->defaultTextMaterial());

    QVector<Point> linePoints;
    QVector<int> lineIndices;
    QVector<Point> tagPositions;
    QVector<domainGeometry3D::TextItem> tagItems;
    const std::pair<const QList<IfcGridAxisRecord>*, const char*> lists[]
        = { { &object.gridU, "U" }, { &object.gridV, "V" }, { &object.gridW, "W" } };
    for (const auto& list : lists) {
        for (int j = 0; j < list.first->size(); ++j) {
            const IfcGridAxisRecord& axis = list.first->at(j);
            if (axis.points.size() < 2)
                continue;
            const Point start = c.placed(axis.points.first());
            const Point end = c.placed(axis.points.last());
            lineIndices << linePoints.size() << linePoints.size() + 1;
            linePoints << start << end;
            const QString tag
                = axis.tag.isEmpty() ? QString::number(j) + QLatin1String(list.second) : axis.tag;
            const double dx = end.x - start.x;
            const double dy = end.y - start.y;
            const double planLength = std::sqrt(dx * dx + dy * dy);
            double rotation = planLength > shortestGridAxis
                ? basic::angleFromCosSin(dx / planLength, dy / planLength)
                : 0.0;
            if (!axis.sameSense)
                rotation += M_PI;
            for (const Point& at : { start, end }) {
                tagPositions.append(at);
                tagItems.append(textItem(tag, gridTagSize, rotation));
            }
        }
    }
    lines->setLines(linePoints, lineIndices, vertexTolerance);
    setTexts(tags, tagPositions, tagItems);
    c.moveElement(lines);
    c.moveElement(tags);
    return container;
}

Point turnedAbout(const Point& point, const Point& centre, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double x = point.x - centre.x;
    const double y = point.y - centre.y;
    return Point(centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine, point.z);
}

void scale(Point& point, double s)
{
    point.x *= s;
    point.y *= s;
    point.z *= s;
}

/// The spiral's sample points: at whole file units along it, starting at 0, or at its start and
/// end when a step would not reach the next unit.
QList<Point> spiralSamples(
    const IfcHorizontalSegmentRecord& segment, const Point& start, int n, bool counterClockwise)
{
    const double length = segment.length;
    const auto at = [&](double t) {
        return geometry3D::spiralPoint(t, segment.startRadius, segment.endRadius, length, start,
            segment.startDirection, counterClockwise);
    };
    QList<Point> points;
    if (!(length > 0.0))
        return points;
    const double step = length / n;
    if (std::floor(step) < 1.0) {
        // Whole-unit steps would never leave the start: the segment is sampled by fractions.
        for (int i = 0; i <= n; ++i)
            points.append(at(length * i / n));
        return points;
    }
    for (double t = 0.0; t <= length; t = std::floor(t + step))
        points.append(at(t));
    return points;
}

} // namespace

AlignmentElementRecord horizontalElementRecord(
    const IfcHorizontalSegmentRecord& segment, const IfcImportContext& context, double s)
{
    AlignmentElementRecord record;
    const Point start(segment.startPoint[0], segment.startPoint[1], segment.startPoint[2]);
    const double a = segment.startDirection;
    const double length = segment.length;
    const int n = std::clamp(static_cast<int>(std::min(length, 1e9)), 1, maximumSegmentPoints);
    const bool spiralSense = segment.startRadius > segment.endRadius
        ? segment.endCounterClockwise
        : segment.startCounterClockwise;
    const auto is = [&](const char* name) {
        const SdaiEntity entity = context.entity(name);
        return entity && segment.curveEntity == entity;
    };
    record.startDirection = a;
    record.length = length;
    record.radius = segment.startRadius;
    record.endRadius = segment.endRadius;
    record.flag1 = segment.startCounterClockwise;
    record.flag2 = segment.endCounterClockwise;
    record.startPoint = start;
    if (is("IFCLINESEGMENT2D")) {
        record.kind = Segment::Line;
        record.endPoint
            = Point(start.x + length * std::cos(a), start.y + length * std::sin(a), 0.0);
        record.points << start << record.endPoint;
    } else if (is("IFCCIRCULARARCSEGMENT2D")) {
        record.kind = Segment::Curve;
        const double r = segment.startCounterClockwise ? segment.startRadius : -segment.startRadius;
        if (r != 0.0) {
            record.centrePoint = Point(start.x - r * std::sin(a), start.y + r * std::cos(a), 0.0);
            record.endPoint = turnedAbout(start, record.centrePoint, length / r);
            if (n >= 2) {
                const QVector<Point> arc
                    = geometry3D::arcPoints(start, record.centrePoint, record.endPoint, n,
                        length / std::abs(r), segment.startCounterClockwise ? 1 : -1);
                record.points = QList<Point>(arc.begin(), arc.end());
            }
        } else {
            record.endPoint = start;
        }
    } else if (is("IFCCLOTHOIDALARCSEGMENT2D") || is("IFCTRANSITIONCURVESEGMENT2D")) {
        record.kind = Segment::Spiral;
        const bool transition = is("IFCTRANSITIONCURVESEGMENT2D");
        const bool endSense = transition ? spiralSense : segment.startCounterClockwise;
        record.endPoint = geometry3D::spiralPoint(
            length, segment.startRadius, segment.endRadius, length, start, a, endSense);
        if (transition) {
            record.intersectionPoint = Point(
                start.x + std::cos(a) * length / 2, start.y + std::sin(a) * length / 2, start.z);
            record.hasIntersectionPoint = true;
        }
        record.points = spiralSamples(segment, start, n, spiralSense);
    }
    // Lengths, radii and points are lengths of the file; the alignment is built in metres.
    record.length *= s;
    record.radius *= s;
    record.endRadius *= s;
    scale(record.startPoint, s);
    scale(record.endPoint, s);
    scale(record.centrePoint, s);
    scale(record.intersectionPoint, s);
    for (Point& point : record.points)
        scale(point, s);
    return record;
}

QList<geometry2D::Point> profilePoints(
    const QList<IfcVerticalSegmentRecord>& segments, const IfcImportContext& context)
{
    QList<geometry2D::Point> profile;
    int number = 0;
    for (const IfcVerticalSegmentRecord& segment : segments) {
        const double d0 = segment.startDistAlong;
        const double length = segment.horizontalLength;
        const double h0 = segment.startHeight;
        const double g = segment.startGradient;
        const auto is = [&](const char* name) {
            const SdaiEntity entity = context.entity(name);
            return entity && segment.entity == entity;
        };
        QList<geometry2D::Point> points;
        const auto sample
            = [&](const geometry2D::Point& extremum, bool withExtremum, const auto& height) {
                  bool inserted = !withExtremum;
                  for (int i = 0; i <= verticalSamples; ++i) {
                      const double d = d0 + length * i / verticalSamples;
                      if (!inserted && d > extremum.x) {
                          points.append(extremum);
                          inserted = true;
                      }
                      points.append(geometry2D::Point(d, height(d)));
                  }
              };
        if (is("IFCALIGNMENT2DVERSEGLINE")) {
            points << geometry2D::Point(d0, h0) << geometry2D::Point(d0 + length, h0 + length * g);
        } else if (is("IFCALIGNMENT2DVERSEGCIRCULARARC")) {
            const double r = segment.isConvex ? -segment.radius : segment.radius;
            const double k = std::sqrt(g * g + 1.0);
            const double dc = d0 - g * r / k;
            const double hc = h0 + r / k;
            const auto height = [&](double d) {
                const double root = std::sqrt(std::max(0.0, r * r - (d - dc) * (d - dc)));
                return segment.isConvex ? hc + root : hc - root;
            };
            // The top of a crest lies above the centre and the bottom of a sag below it; with
            // the radius signed as above both are hc - r.
            sample(geometry2D::Point(dc, hc - r), d0 < dc, height);
        } else if (is("IFCALIGNMENT2DVERSEGPARABOLICARC")) {
            const double p
                = segment.isConvex ? -segment.parabolaConstant : segment.parabolaConstant;
            if (p != 0.0) {
                const double dv = d0 - g * p;
                const auto height
                    = [&](double d) { return ((d - d0) / p + 2.0 * g) * (d - d0) / 2.0 + h0; };
                sample(geometry2D::Point(dv, h0 - g * g * p / 2.0), d0 < dv, height);
            }
        }
        qDebug("Segment2D #%d", ++number);
        if (points.isEmpty())
            continue;
        if (!profile.isEmpty()) {
            const geometry2D::Point& last = profile.last();
            if (std::abs(last.x - points.first().x) <= sameProfilePoint
                && std::abs(last.y - points.first().y) <= sameProfilePoint)
                profile.removeLast();
        }
        profile += points;
    }
    return profile;
}

namespace {

/// The polyline points of the alignment from the segment's start vertex to its end vertex.
QList<Point> segmentPolyline(
    const domainGeometry3D::ObjectAlignment& alignment, const Segment& segment)
{
    QList<Point> points;
    const int first = alignment.vertexIndex(segment.start);
    const int last = alignment.vertexIndex(segment.end);
    bool inside = false;
    for (std::uint32_t index : alignment.polyline()) {
        const int i = static_cast<int>(index);
        if (i == first)
            inside = true;
        if (inside)
            points.append(alignment.points().at(static_cast<std::size_t>(i)));
        if (inside && i == last)
            break;
    }
    return points;
}

void splitGradient(Creation& c, domainGeometry3D::ObjectAlignment* gradient)
{
    Factory* factory = c.factory;
    const char* operation = "createElement";
    const QString& gradientId = gradient->id();
    const int count = gradient->segments().size();
    if (count < 2)
        qDebug("<%s> WARNING: Alignment with less than 2 segments, no split!", operation);
    double station = gradient->stationStart();
    for (int j = 0; j < count; ++j) {
        const Segment* segment = segmentAt(*gradient, j);
        if (!segment) {
            qDebug("<%s> ERROR: NULL segment!", operation);
            continue;
        }
        const Point start = segment->start ? *segment->start : Point();
        auto* point = factory->createStation(
            gradient, QStringLiteral("%1:P%2").arg(gradientId).arg(j), start, station);
        if (point)
            point->setMaterial(factory->defaultGradientMaterial());
        AlignmentElementRecord record;
        record.kind = segment->kind;
        record.length = segment->length;
        record.station = station;
        record.startPoint = start;
        if (segment->end)
            record.endPoint = *segment->end;
        if (segment->centre)
            record.centrePoint = *segment->centre;
        if (segment->control) {
            record.intersectionPoint = *segment->control;
            record.hasIntersectionPoint = true;
        }
        record.radius = segment->radius1;
        record.endRadius = segment->radius2;
        record.points = segmentPolyline(*gradient, *segment);
        auto* part = factory->createObjectAlignment(gradient,
            QStringLiteral("%1:L%2").arg(gradientId).arg(j), Segment::typeName(segment->kind, true),
            gradient->version(), gradient->type(), { record }, station, nullptr);
        if (part)
            part->setMaterial(gradient->material());
        station += segment->length;
        if (j == count - 1 && segment->end) {
            auto* end = factory->createStation(gradient,
                QStringLiteral("%1:P%2").arg(gradientId).arg(j + 1), *segment->end, station);
            if (end)
                end->setMaterial(gradient->material());
        }
    }
}

model::IContainer* createAlignment(Creation& c)
{
    Factory* factory = c.factory;
    const IfcObject& object = c.object;
    const QString id = c.elementId(!factory->options().namespaceForContainersOnly);

    QVector<AlignmentElementRecord> records;
    for (const IfcHorizontalSegmentRecord& segment : object.horizontalSegments)
        records.append(horizontalElementRecord(segment, c.context, c.s));
    QList<geometry2D::Point> profile = profilePoints(object.verticalSegments, c.context);
    for (geometry2D::Point& point : profile) {
        point.x *= c.s;
        point.y *= c.s;
    }

    const double startStation = object.startDistAlong * c.s;
    auto* alignment = factory->createObjectAlignment(
        c.parent, id, c.name, 2, 1, records, startStation, nullptr);
    if (!alignment)
        return nullptr;
    c.addGlobalId(id);
    Material* material = object.styles.curveMaterial ? object.styles.curveMaterial
                                                     : factory->defaultAlignmentMaterial();
    alignment->setMaterial(material);
    c.moveElement(alignment);

    double station = startStation;
    for (int j = 1; j <= records.size(); ++j) {
        const AlignmentElementRecord& record = records.at(j - 1);
        c.moveElement(factory->createStation(
            alignment, id + QStringLiteral(":P%1").arg(j), record.startPoint, station));
        auto* element = factory->createObjectAlignment(alignment,
            id + QStringLiteral(":L%1").arg(j), Segment::typeName(record.kind, true),
            alignment->version(), alignment->type(), { record }, station, nullptr);
        if (element) {
            element->setMaterial(material);
            c.moveElement(element);
        }
        if (j == records.size()) {
            c.moveElement(factory->createStation(alignment, id + QStringLiteral(":P%1").arg(j + 1),
                record.endPoint, station + record.length));
        }
        station += record.length;
    }

    if (profile.size() > 1) {
        auto* gradient = factory->createGradient(
            alignment->parent(), id + QStringLiteral(":G"), QString(), alignment, profile);
        if (gradient) {
            const QString& metres = basic::UnitCatalog::unitCode(QStringLiteral("m"));
            factory->addProperty(gradient->id(), QStringLiteral("Alignment:StationStart"),
                model::DataTypeDouble, profile.first().x, metres, QString());
            factory->addProperty(gradient->id(), QStringLiteral("Alignment:Length"),
                model::DataTypeDouble, gradient->length(), metres, QString());
            splitGradient(c, gradient);
        }
    }
    return alignment;
}

Material* partMaterial(Creation& c, Material* material, bool opening)
{
    Factory* factory = c.factory;
    if (isEntity(c.object, c.context, "IFCSPACE"))
        material = factory->defaultSpaceMaterial();
    else if (opening)
        material = factory->defaultOpeningMaterial();
    if (material)
        return material;
    if (isEntity(c.object, c.context, "IFCSITE"))
        return factory->defaultSiteMaterial();
    if (isKindOf(c.object, "IFCRELSPACEBOUNDARY"))
        return factory->defaultSpaceBoundaryMaterial();
    return factory->defaultMaterial();
}

model::IContainer* createObjectWithFaces(Creation& c)
{
    Factory* factory = c.factory;
    IfcObject& object = c.object;
    const bool spatial = isKindOf(object, "IFCSPATIALSTRUCTUREELEMENT");
    const QString id = c.elementId(!(factory->options().namespaceForContainersOnly && !spatial));
    const bool several = object.faceRecordCountWithTriangles() > 1;
    const bool splitComposite = several && isNonSpatialEntity(object.entity);

    model::IContainer* partsParent = c.parent;
    domainGeometry3D::GeometricContainer* container = nullptr;
    if (c.hasChildren || splitComposite) {
        const QString containerId
            = several ? id : factory->uniqueElementId(id + QStringLiteral(":c"));
        container = factory->startContainer(c.parent, containerId, c.name, splitComposite);
        c.addGlobalId(id);
        partsParent = container;
    }

    const bool linesOnly = object.faceRecordCountWithTriangles() == 0;
    const bool opening = isKindOf(object, "IFCFEATUREELEMENTSUBTRACTION");
    model::IContainer* lastPart = nullptr;
    int k = 0;
    for (const auto& face : qAsConst(object.faces)) {
        const IfcFaceRecord& record = face.second;
        if (!linesOnly && record.triangles.isEmpty())
            continue;
        Material* material = face.first;
        if (!material)
            material = linesOnly ? object.styles.curveMaterial : object.styles.surfaceMaterial;
        ++k;
        QString partId = id;
        QString partName = c.name;
        if (several) {
            partName = c.name + QLatin1Char(':') + QString::number(k);
            partId = id + QLatin1Char(':')
                + (material ? material->name().toLower() : QString::number(k));
        }
        // A second part of the same ID (lines of several materials) must not replace the first.
        partId = factory->uniqueElementId(partId);
        if (linesOnly) {
            auto* lines = factory->createObjectLines(partsParent, partId, partName);
            if (indicesInRange(record.lines, object))
                setLineGeometry(lines, c, record.lines);
            lines->setMaterial(material ? material : factory->defaultLinesMaterial());
            lastPart = lines;
        } else {
            auto* surface = factory->createObject3D(partsParent, partId, partName, opening);
            if (indicesInRange(record.triangles, object))
                setSurfaceMesh(surface, c, record.triangles);
            surface->setMaterial(partMaterial(c, material, opening));
            lastPart = surface;
        }
        if (partId == id)
            c.addGlobalId(partId);
    }
    return container ? container : lastPart;
}

model::IContainer* createObjectWithoutFaces(Creation& c)
{
    Factory* factory = c.factory;
    const domainBim::ImportOptions& options = factory->options();
    const QString id = c.elementId(!(options.namespaceForContainersOnly && c.composite));
    if (c.hasChildren || isKindOf(c.object, "IFCSPATIALSTRUCTUREELEMENT")
        || isKindOf(c.object, "IFCSPATIALZONE")) {
        auto* container = factory->startContainer(c.parent, id, c.name, c.composite);
        c.addGlobalId(id);
        return container;
    }
    if (options.readGenericObjects) {
        factory->createGenericObject(c.parent, id, c.name);
        c.addProperty(id, typeProperty, model::DataTypeString, c.object.typeName);
        c.addGlobalId(id);
    }
    return c.parent;
}

} // namespace

model::IContainer* createElement(model::IContainer* parent, const IfcTreeItem* item,
    double lengthFactor, Factory* factory, IfcImportContext& context, IfcObject& object)
{
    if (!factory || !factory->model())
        return nullptr;
    const bool hasChildren = item && !item->children.empty();
    QString name = object.name;
    if (name.isEmpty())
        name = QString(object.typeName).remove(QStringLiteral("Ifc"), Qt::CaseSensitive);
    Creation c { factory, context, object, parent, lengthFactor,
        factory->options().importTransformation(), false, name, hasChildren,
        hasChildren && isNonSpatialEntity(object.entity) };
    c.moves = !c.transformation.isIdentity(0.0);

    model::IContainer* result = nullptr;
    if (isEntity(object, context, "IFCANNOTATION"))
        result = createAnnotation(c);
    else if (isEntity(object, context, "IFCGRID"))
        result = createGrid(c);
    else if (isEntity(object, context, "IFCALIGNMENT"))
        result = createAlignment(c);
    else if (object.hasGeometry())
        result = createObjectWithFaces(c);
    else
        result = createObjectWithoutFaces(c);
    if (!result)
        return nullptr;

    // The parent handed back for an object without an element of its own keeps its own type.
    if (result != parent) {
        if (auto* element = dynamic_cast<model::Element*>(result)) {
            if (!factory->model()->repository().findProperty(
                    element->id(), QLatin1String(typeProperty), model::DataTypeString))
                c.addProperty(element->id(), typeProperty, model::DataTypeString, object.typeName);
        }
    }
    object.created = true;
    return result;
}

void createTreeElements(model::IContainer* parent, const IfcTreeItem* item, double lengthFactor,
    Factory* factory, IfcImportContext& context)
{
    if (!item)
        return;
    model::IContainer* container = parent;
    if (item->object) {
        if (model::IContainer* made
            = createElement(parent, item, lengthFactor, factory, context, *item->object))
            container = made;
    }
    for (const auto& opening : item->openings)
        createTreeElements(container, opening.get(), lengthFactor, factory, context);
    for (const auto& child : item->children)
        createTreeElements(container, child.get(), lengthFactor, factory, context);
}

} // namespace datamodelIFC
