// SPDX-License-Identifier: GPL-3.0-or-later
// The alignment operations of the IFC import factory: station points, alignments with their
// values, and the gradient that follows a horizontal alignment with a profile's heights.
#include "datamodelIFC/Factory.h"

#include "basic/RangeD.h"
#include "basic/UnitCatalog.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/model/Model.h"
#include "geometry/geometry3D/Segment.h"
#include "geometry/numerics/FunctionLinearSegments.h"
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QMap>

namespace datamodelIFC {

using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;
using geometry3D::Segment;

namespace {

constexpr int stationDecimals = 3;
/// Pieces of a segment shorter than this are left out of a gradient.
constexpr double shortestGradientPiece = 0.001;
/// Squared plan distance within which a polyline end counts as the piece's end point.
constexpr double samePlanPoint = 1e-10;
constexpr int rangeDecimals = 4;
constexpr const char* gradientOperation = "createGradient";

const QString& metres() { return basic::UnitCatalog::unitCode(QStringLiteral("m")); }

double squaredPlanDistance(const Point& a, const Point& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

double stationOf(const ObjectAlignment& alignment, const Point* vertex)
{
    const int index = alignment.vertexIndex(vertex);
    return index < 0 ? 0.0 : alignment.stationOfVertex(std::uint32_t(index), true);
}

/// The profile's height at the station, held at the first or last height outside the profile.
double heightAt(const numerics::FunctionLinearSegments& profile, double station)
{
    const double first = profile.firstX();
    const double last = profile.lastX();
    if (station < first) {
        qDebug("dist %.4lf < minX %.4lf, should not occur!", station, first);
        return profile.valueAt(first);
    }
    if (station > last) {
        qDebug("dist %.4lf > maxX %.4lf, should not occur!", station, last);
        return profile.valueAt(last);
    }
    return profile.valueAt(station);
}

void raise(Point& point, double height) { point.z += height; }

/// The piece of segment i that the profile covers, as an element record with its polyline;
/// false when the segment lies outside the profile or its piece is too short.
bool gradientPiece(const ObjectAlignment& alignment, int i, const basic::RangeD& profileRange,
    const numerics::FunctionLinearSegments& profile, AlignmentElementRecord& record)
{
    const Segment& segment = alignment.segments().at(i);
    const QString kindName = Segment::typeName(segment.kind, false);
    const double s = stationOf(alignment, segment.start);
    double e = stationOf(alignment, segment.end);
    if (s > e && e == 0.0) {
        qDebug("<%s> WARNING, _getDistanceFromStart() fails for end point of segment %d (%s)",
            gradientOperation, i, qPrintable(kindName));
        e = s + segment.length;
    }
    const basic::RangeD segmentRange(s, e);
    const basic::RangeD overlap = basic::RangeD::intersected(segmentRange, profileRange);
    if (!overlap.isValid()) {
        qDebug("<%s> %s", gradientOperation,
            qPrintable(QStringLiteral("No overlap between segment %1 and profile %2!")
                           .arg(segmentRange.toString(rangeDecimals),
                               profileRange.toString(rangeDecimals))));
        return false;
    }
    record.kind = segment.kind;
    record.station = overlap.minimum;
    record.length = overlap.maximum - overlap.minimum;
    const auto endPoint = [&](double station, const Point* own) {
        if (segmentRange.contains(station, true)) {
            qDebug("Segment %d: %s must be split at %.3lf", i,
                qPrintable(segmentRange.toString(rangeDecimals)), station);
            return alignment.pointAtStation(station);
        }
        return own ? *own : alignment.pointAtStation(station);
    };
    record.startPoint = endPoint(overlap.minimum, segment.start);
    record.endPoint = endPoint(overlap.maximum, segment.end);
    if (record.length < shortestGradientPiece) {
        qDebug("Segment %d: length = %.4lf near zero, skip!", i, record.length);
        return false;
    }
    if (segment.centre)
        record.centrePoint = *segment.centre;
    if (segment.control) {
        record.intersectionPoint = *segment.control;
        record.hasIntersectionPoint = true;
    }
    record.radius = segment.radius1;
    record.endRadius = segment.radius2;

    QMap<double, Point> byStation;
    for (const std::uint32_t vertex : alignment.segmentPolylineIndices(i)) {
        const double station = alignment.stationOfVertex(vertex, true);
        if (overlap.contains(station, false))
            byStation.insert(station, alignment.points().at(vertex));
    }
    for (const numerics::FunctionKnot& knot : profile.knots()) {
        if (overlap.contains(knot.x, true))
            byStation.insert(knot.x, alignment.pointAtStation(knot.x));
    }
    // Heights follow the profile at every point that lies on the route.
    for (auto it = byStation.begin(); it != byStation.end(); ++it)
        raise(it.value(), heightAt(profile, it.key()));
    raise(record.startPoint, heightAt(profile, overlap.minimum));
    raise(record.endPoint, heightAt(profile, overlap.maximum));
    QList<Point> points = byStation.values();
    if (points.isEmpty() || squaredPlanDistance(points.first(), record.startPoint) > samePlanPoint)
        points.prepend(record.startPoint);
    if (squaredPlanDistance(points.last(), record.endPoint) > samePlanPoint)
        points.append(record.endPoint);
    record.points = points;
    qDebug("- Segment %d (%s): S = %.3lf, L=%.3lf", i, qPrintable(kindName), record.station,
        record.length);
    qDebug("  Polyline points: %d", int(points.size()));
    return true;
}

} // namespace

domainGeometry3D::ObjectPoint* Factory::createStation(
    model::IContainer* parent, const QString& id, const Point& position, double station)
{
    if (!model())
        return nullptr;
    const QString name
        = QStringLiteral("Station %1").arg(basic::formatStation(station, stationDecimals));
    auto* point = new domainGeometry3D::ObjectPoint(parent, id, name);
    point->setPosition(position);
    point->setMaterial(defaultAlignmentMaterial());
    model()->repository().addElement(point);
    addProperty(id, QStringLiteral("Alignment:Station"), model::DataTypeDouble, station, metres(),
        QString());
    addProperty(id, QStringLiteral("Alignment:Type"), model::DataTypeString,
        QStringLiteral("Station"), QString(), QString());
    return point;
}

ObjectAlignment* Factory::createObjectAlignment(model::IContainer* parent, const QString& id,
    const QString& name, int version, int type, const QVector<AlignmentElementRecord>& records,
    double startStation, ObjectAlignment* existing)
{
    if (!model())
        return nullptr;
    ObjectAlignment* alignment = existing;
    if (!alignment) {
        alignment = new ObjectAlignment(parent, id, name);
        model()->repository().addElement(alignment);
    }
    alignment->setGeometry(version, type, records, startStation, 0.0);

    const QString& elementId = alignment->id();
    const auto addDouble = [&](const char* property, double value) {
        addProperty(
            elementId, QLatin1String(property), model::DataTypeDouble, value, metres(), QString());
    };
    const auto addText = [&](const char* property, const QVariant& value) {
        addProperty(
            elementId, QLatin1String(property), model::DataTypeString, value, QString(), QString());
    };
    const double start = alignment->stationStart();
    addDouble("Alignment:StationStart", start);
    addDouble("Alignment:StationEnd", start + alignment->length());
    addDouble("Alignment:Length", alignment->length());
    const bool single = records.size() == 1;
    addText("Alignment:Type",
        single ? Segment::typeName(records.first().kind, false) : QStringLiteral("Alignment"));
    if (!single)
        return alignment;
    const AlignmentElementRecord& record = records.first();
    if (record.kind == Segment::Curve) {
        addDouble("Alignment:Radius", record.radius);
        addText("Alignment:Rotation", record.flag1);
    } else if (record.kind == Segment::Spiral) {
        addDouble("Alignment:RadiusStart", record.radius);
        addDouble("Alignment:RadiusEnd", record.endRadius);
        addText("Alignment:Rotation", (record.flag1 || record.flag2) ? 1 : 0);
    }
    return alignment;
}

ObjectAlignment* Factory::createGradient(model::IContainer* parent, const QString& id,
    const QString& name, ObjectAlignment* alignment, const QList<geometry2D::Point>& profile)
{
    if (!alignment) {
        qDebug("<%s> ERROR: Missing alignment", gradientOperation);
        return nullptr;
    }
    if (profile.size() < 2) {
        qDebug("<%s> ERROR: Profile with less than 2 points!", gradientOperation);
        return nullptr;
    }
    const basic::RangeD alignmentRange(
        alignment->stationStart(), alignment->stationStart() + alignment->length());
    const basic::RangeD profileRange(profile.first().x, profile.last().x);
    if (!basic::RangeD::intersected(alignmentRange, profileRange).isValid()) {
        qDebug("<%s> %s", gradientOperation,
            qPrintable(QStringLiteral("No overlap between polyline %1 and profile %2!")
                           .arg(alignmentRange.toString(rangeDecimals),
                               profileRange.toString(rangeDecimals))));
        return nullptr;
    }
    numerics::FunctionLinearSegments heights;
    for (const geometry2D::Point& point : profile)
        heights.addPoint(point.x, point.y);

    const int segmentCount = alignment->segments().size();
    qDebug("Create gradient of alignment with %d segments:", segmentCount);
    QVector<AlignmentElementRecord> records;
    for (int i = 0; i < segmentCount; ++i) {
        AlignmentElementRecord record;
        if (gradientPiece(*alignment, i, profileRange, heights, record))
            records.append(record);
    }
    if (records.isEmpty()) {
        // Without a piece there is no start station and nothing to show.
        qDebug("<%s> ERROR: No piece of the alignment is long enough!", gradientOperation);
        return nullptr;
    }

    // Curve centres and tangent points lie off the route: they take the height at the middle
    // of their piece, or at the share of the piece they lie at.
    double running = records.first().station;
    for (AlignmentElementRecord& record : records) {
        if (record.kind == Segment::Curve)
            raise(record.centrePoint, heightAt(heights, running + record.length / 2));
        if (record.hasIntersectionPoint) {
            const double d1 = record.intersectionPoint.distance(record.startPoint);
            const double d2 = record.intersectionPoint.distance(record.endPoint);
            const double share = d1 + d2 > 0.0 ? d1 / (d1 + d2) : 0.5;
            raise(record.intersectionPoint, heightAt(heights, running + record.length * share));
        }
        running += record.length;
    }

    const QString gradientId = id.isEmpty() ? basic::createUuidString() : id;
    const QString gradientName = name.isEmpty()
        ? QCoreApplication::translate("DataIFC", "Gradient of %1").arg(alignment->name())
        : name;
    ObjectAlignment* gradient = createObjectAlignment(
        parent, gradientId, gradientName, 2, 2, records, records.first().station, nullptr);
    if (!gradient)
        return nullptr;
    gradient->setMaterial(defaultGradientMaterial());
    addProperty(gradientId, QStringLiteral("Alignment:Type"), model::DataTypeString,
        QStringLiteral("Gradient"), QString(), QString());
    addProperty(gradientId, QStringLiteral("ifcType"), model::DataTypeString,
        QStringLiteral("IfcAlignment"), QString(), QString());
    return gradient;
}

} // namespace datamodelIFC
