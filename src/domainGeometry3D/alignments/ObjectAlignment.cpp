// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/io/alignmentVariantMap.h"
#include "domainGeometry3D/io/storedFormNames.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "geometry/geometry3D/STR.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace domainGeometry3D {

using geometry3D::Point;
using geometry3D::Segment;

namespace {

/// Station labels sit this far above the segment start, region labels this far above the band,
/// so that they are not hidden in the line or band they name.
constexpr double stationLabelLift = 0.001;
constexpr double regionLabelLift = 0.01;
constexpr float regionLabelScale = 0.5f;
/// Region colours at least this dark (CMYK black, 0 to 255) get white labels.
constexpr int darkColorBlack = 160;

/// The vector divided by its length; the zero vector stays zero, so that pieces of length 0
/// give no direction instead of undefined coordinates.
Point unit(const Point& v)
{
    const double length = v.length();
    return length > 0.0 ? v / length : Point();
}

/// The horizontal normal to the right of a direction.
Point rightNormal(const Point& direction) { return Point(direction.y, -direction.x, 0.0); }

bool isZero(const Point& v) { return v.isNear(Point(), ObjectAlignment::stationTolerance); }

double planDistance(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void appendPosition(std::vector<float>& positions, const Point& p)
{
    positions.push_back(static_cast<float>(p.x));
    positions.push_back(static_cast<float>(p.y));
    positions.push_back(static_cast<float>(p.z));
}

xqtgl::Vector3f vector3f(double x, double y, double z)
{
    return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
}

std::uint32_t flatEntryOf(const Material* material, Material::FlatEntry use)
{
    return material ? material->flatEntry(use) : 0;
}

int segmentKind(const QString& typeText)
{
    const QString type = typeText.toLower();
    if (type == QLatin1String("line"))
        return Segment::Line;
    if (type == QLatin1String("curve"))
        return Segment::Curve;
    if (type == QLatin1String("spiral"))
        return Segment::Spiral;
    return Segment::Undefined;
}

/// The point numbers of one element in the point list of a build; -1 for none.
struct ElementPoints
{
    int start = -1;
    int centre = -1;
    int control = -1;
    int end = -1;
};

} // namespace

ObjectAlignment::ObjectAlignment(model::IContainer* parent, const QString& id, const QString& name)
    : GeometricElement(parent, id, name)
{ }

ObjectAlignment::~ObjectAlignment()
{
    if (xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance()) {
        for (const std::uint32_t entry : qAsConst(m_regionColors))
            table->release(entry);
    }
}

// --- Element slots ---

void ObjectAlignment::computeBoundingBox()
{
    geometry3D::BoundingBox& box = ensureBoundingBox();
    box.clear();
    for (int i = 0; i < m_polyline.size(); ++i)
        box.extend(polylineVertex(i));
}

void ObjectAlignment::transform(const geometry3D::STR& transformation)
{
    GeometricElement::transform(transformation);
    rebuildDisplay();
}

void ObjectAlignment::updateDerivedData() { rebuildDisplay(); }

bool ObjectAlignment::isSubElement() const { return hasAlignmentParent(this); }

bool ObjectAlignment::hasGeometricChildren() const
{
    for (const model::IContainerObject* child : children()) {
        if (dynamic_cast<const ObjectAlignment*>(child))
            return true;
    }
    return false;
}

int ObjectAlignment::lineCount() const { return m_polyline.size() < 2 ? 0 : m_polyline.size() - 1; }

QVariantMap ObjectAlignment::writeGeometry() const { return alignmentGeometryMap(*this); }

bool ObjectAlignment::readGeometry(const QVariantMap& map)
{
    return readAlignmentGeometryMap(*this, map);
}

QVariantMap ObjectAlignment::write(const QStringList& excludedKeys) const
{
    QVariantMap map = GeometricElement::write(excludedKeys);
    map.insert(totalLengthKey, m_totalLength);
    // Any start but 0, so that a negative start comes back too.
    if (m_stationStart != 0.0)
        map.insert(stationStartKey, m_stationStart);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool ObjectAlignment::read(const QVariantMap& map)
{
    bool found = false;
    const auto total = map.constFind(totalLengthKey);
    if (total != map.constEnd()) {
        m_totalLength = total->toDouble();
        found = true;
    }
    const auto start = map.constFind(stationStartKey);
    if (start != map.constEnd()) {
        m_stationStart = start->toDouble();
        found = true;
    }
    return found;
}

QString ObjectAlignment::elementType() const { return alignmentElementType; }

void ObjectAlignment::updateRenderData(Material* material)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (!store)
        return;
    if (m_polylineChunk != 0) {
        store->setAssignedMaterial(
            m_polylineChunk, flatEntryOf(material, Material::FlatEntryAlignments));
    }
    for (const Segment& segment : qAsConst(m_segments)) {
        if (segment.labelHandle != 0) {
            store->setAssignedMaterial(static_cast<std::uint32_t>(segment.labelHandle),
                flatEntryOf(material, Material::FlatEntryLines));
        }
    }
}

// --- Building ---

void ObjectAlignment::setGeometry(int version, int type,
    const QVector<AlignmentElementRecord>& elements, double start, double total)
{
    clearGeometry();
    m_version = version;
    m_type = type;
    const double startStation
        = !elements.isEmpty() && elements.first().hasStation() ? elements.first().station : start;

    // The order of adding matters: the point list numbers the vertices by their distance from
    // the first point added, and stored forms write those numbers.
    geometry3D::PointList list;
    QVector<int> route;
    QVector<ElementPoints> elementPoints(elements.size());
    double lengthSum = 0.0;
    for (int i = 0; i < elements.size(); ++i) {
        const AlignmentElementRecord& element = elements.at(i);
        ElementPoints& numbers = elementPoints[i];
        lengthSum += element.length;
        numbers.start = list.addPoint(element.startPoint);
        if (element.kind == Segment::Curve)
            numbers.centre = list.addPoint(element.centrePoint);
        if (element.kind == Segment::Spiral && element.hasIntersectionPoint)
            numbers.control = list.addPoint(element.intersectionPoint);
        numbers.end = list.addPoint(element.endPoint);
        if (element.kind == Segment::Curve && element.hasIntersectionPoint)
            numbers.control = list.addPoint(element.intersectionPoint);
        for (const Point& p : element.points)
            route.append(list.addPoint(p));
    }
    const QVector<Point> vertices = list.uniquePoints(mergeTolerance);
    setPoints(std::vector<Point>(vertices.begin(), vertices.end()));
    m_stationStart = startStation;
    m_totalLength = total > 0.0 ? total : lengthSum;

    for (const int number : qAsConst(route)) {
        const int vertex = list.mergedIndex(number);
        if (vertex < 0 || vertex >= pointCount())
            continue;
        const std::uint32_t index = static_cast<std::uint32_t>(vertex);
        if (!m_polyline.isEmpty() && m_polyline.last() == index)
            continue;
        m_polyline.append(index);
    }
    updateStations();

    double station = startStation;
    for (int i = 0; i < elements.size(); ++i) {
        const AlignmentElementRecord& element = elements.at(i);
        const ElementPoints& numbers = elementPoints.at(i);
        appendSegment(element.kind, segmentPoint(list.mergedIndex(numbers.start)),
            segmentPoint(list.mergedIndex(numbers.end)),
            segmentPoint(list.mergedIndex(numbers.centre)),
            segmentPoint(list.mergedIndex(numbers.control)), station, element.length,
            element.radius, element.endRadius);
        station += element.length;
    }
    updatePolylineDisplay();
    if (hasBoundingBox())
        computeBoundingBox();
}

void ObjectAlignment::setGeometryFromData(geometry3D::PointList points,
    const QVector<int>& polyline, const QVector<AlignmentSegmentData>& segments)
{
    clearGeometry();
    const QVector<Point> vertices = points.uniquePoints(mergeTolerance);
    setPoints(std::vector<Point>(vertices.begin(), vertices.end()));
    for (const int number : polyline) {
        const int vertex = points.mergedIndex(number);
        if (vertex >= 0 && vertex < pointCount())
            m_polyline.append(static_cast<std::uint32_t>(vertex));
    }
    updateStations();

    double station = m_stationStart;
    for (const AlignmentSegmentData& datum : segments) {
        appendSegment(segmentKind(datum.type), segmentPoint(points.mergedIndex(datum.start)),
            segmentPoint(points.mergedIndex(datum.end)),
            segmentPoint(points.mergedIndex(datum.center)),
            segmentPoint(points.mergedIndex(datum.intersect)), station, datum.length, datum.radius,
            datum.radiusEnd);
        station += datum.length;
    }
    updatePolylineDisplay();
    if (hasBoundingBox())
        computeBoundingBox();
}

void ObjectAlignment::copyAlignmentFrom(const ObjectAlignment& other)
{
    if (&other == this)
        return;
    clearGeometry();
    m_stationStart = other.m_stationStart;
    m_totalLength = other.m_totalLength;
    m_version = other.m_version;
    m_type = other.m_type;
    m_prefix = other.prefix();
    setPoints(other.points());
    m_polyline = other.m_polyline;
    updateStations();
    for (const Segment& segment : other.m_segments) {
        appendSegment(segment.kind, segmentPoint(other.vertexIndex(segment.start)),
            segmentPoint(other.vertexIndex(segment.end)),
            segmentPoint(other.vertexIndex(segment.centre)),
            segmentPoint(other.vertexIndex(segment.control)), segment.startStation, segment.length,
            segment.radius1, segment.radius2);
    }
    if (hasBoundingBox())
        computeBoundingBox();
}

void ObjectAlignment::updateStations()
{
    if (m_polyline.isEmpty())
        return;
    m_polylineStations.clear();
    m_polylineStations.reserve(m_polyline.size());
    m_vertexStations.clear();
    double distance = 0.0;
    for (int j = 0; j < m_polyline.size(); ++j) {
        if (j > 0)
            distance += planDistance(polylineVertex(j - 1), polylineVertex(j));
        m_polylineStations.append(distance);
        m_vertexStations.insert(m_polyline.at(j), distance);
    }
}

void ObjectAlignment::registerSegment(Segment& segment)
{
    const int start = vertexIndex(segment.start);
    if (start >= 0)
        m_segmentEnds.insert(static_cast<std::uint32_t>(start));
    const int end = vertexIndex(segment.end);
    if (end >= 0)
        m_segmentEnds.insert(static_cast<std::uint32_t>(end));
    m_length += segment.length;
    updateSegmentDisplay(segment);
}

// --- Properties ---

QString ObjectAlignment::prefix() const { return m_prefix.isEmpty() ? name() : m_prefix; }

int ObjectAlignment::vertexIndex(const Point* vertex) const
{
    const std::vector<Point>& vertices = points();
    if (!vertex || vertices.empty())
        return -1;
    // std::less orders addresses of unrelated arrays too.
    const std::less<const Point*> before;
    const Point* first = vertices.data();
    const Point* last = first + vertices.size();
    if (before(vertex, first) || !before(vertex, last))
        return -1;
    return static_cast<int>(vertex - first);
}

// --- Station queries ---

Point ObjectAlignment::pointAtStation(double station) const
{
    const int n = m_polyline.size();
    if (n == 0)
        return Point();
    if (station <= m_stationStart)
        return polylineVertex(0);
    if (station >= m_stationStart + m_length)
        return polylineVertex(n - 1);
    for (int j = 1; j < n; ++j) {
        const double c = polylineStation(j);
        if (station < m_stationStart + c) {
            const double e = polylineStation(j - 1);
            const double span = c - e;
            const double t = span > 0.0 ? (station - m_stationStart - e) / span : 0.0;
            const Point& a = polylineVertex(j - 1);
            return a + (polylineVertex(j) - a) * t;
        }
    }
    return polylineVertex(n - 1);
}

Point ObjectAlignment::directionAtStation(double station) const
{
    const int n = m_polyline.size();
    if (n < 2)
        return Point();
    const Point lastPiece = unit(polylineVertex(n - 1) - polylineVertex(n - 2));
    if (station < m_stationStart + stationTolerance)
        return unit(polylineVertex(1) - polylineVertex(0));
    if (station > m_stationStart + m_length - stationTolerance)
        return lastPiece;
    for (int j = 1; j < n - 1; ++j) {
        const double c = m_stationStart + polylineStation(j);
        const Point incoming = unit(polylineVertex(j) - polylineVertex(j - 1));
        if (std::abs(station - c) < stationTolerance)
            return unit(incoming + unit(polylineVertex(j + 1) - polylineVertex(j)));
        if (station < c)
            return incoming;
    }
    return lastPiece;
}

Point ObjectAlignment::normalAtStation(double station) const
{
    const Point direction = directionAtStation(station);
    return isZero(direction) ? Point() : rightNormal(direction);
}

double ObjectAlignment::stationOfVertex(std::uint32_t vertex, bool withStart) const
{
    const auto it = m_vertexStations.constFind(vertex);
    if (it == m_vertexStations.constEnd())
        return 0.0;
    return withStart ? *it + m_stationStart : *it;
}

int ObjectAlignment::polylineIndexAtStation(double station, int from) const
{
    const int n = m_polyline.size();
    if (n == 0)
        return -1;
    if (station < m_stationStart)
        return 0;
    if (station >= m_stationStart + m_length)
        return n - 1;
    for (int i = std::max(from, 0); i < n; ++i) {
        if (m_stationStart + polylineStation(i) >= station)
            return i;
    }
    return n - 1;
}

QVector<Point> ObjectAlignment::polylineBetweenStations(double a, double b, double offset) const
{
    const int n = m_polyline.size();
    const double end = m_stationStart + m_length;
    if (n == 0 || a > b || b < m_stationStart || a > end)
        return {};
    a = std::max(a, m_stationStart);
    b = std::min(b, end);

    QVector<Point> result;
    // The polyline position of each point; -1 for the two end points.
    QVector<int> positions;
    result.append(pointAtStation(a));
    positions.append(-1);
    const int first = polylineIndexAtStation(a, 0);
    const int last = polylineIndexAtStation(b, first);
    for (int i = first; i <= last; ++i) {
        const double station = m_stationStart + polylineStation(i);
        if (a < station && station < b) {
            result.append(polylineVertex(i));
            positions.append(i);
        }
    }
    result.append(pointAtStation(b));
    positions.append(-1);

    // A NaN offset moves too, as any offset that is not 0.
    if (offset == 0.0 || n < 2)
        return result;
    auto pieceDirection
        = [this](int piece) { return unit(polylineVertex(piece + 1) - polylineVertex(piece)); };
    for (int k = 0; k < result.size(); ++k) {
        const int i = positions.at(k);
        Point u;
        if (i > 0 && i < n - 1)
            u = unit(pieceDirection(i - 1) + pieceDirection(i));
        else if (i >= 0)
            u = pieceDirection(i == 0 ? 0 : n - 2);
        else
            u = pieceDirection(pieceAtStation((k == 0 ? a : b) - m_stationStart));
        result[k] += rightNormal(u) * offset;
    }
    return result;
}

QVector<std::uint32_t> ObjectAlignment::segmentPolylineIndices(int segment) const
{
    if (segment < 0 || segment >= m_segments.size())
        return {};
    const Segment& s = m_segments.at(segment);
    const int start = vertexIndex(s.start);
    const int end = vertexIndex(s.end);
    if (start < 0 || end < 0)
        return {};
    const int d = m_polyline.indexOf(static_cast<std::uint32_t>(start));
    const int f = m_polyline.indexOf(static_cast<std::uint32_t>(end));
    if (d < 0 || f < 0 || d > f)
        return {};
    return m_polyline.mid(d, f - d + 1);
}

bool ObjectAlignment::hasAlignmentParent(const GeometricElement* element)
{
    if (!element)
        return false;
    const model::IContainer* parent = element->parent();
    return parent && dynamic_cast<const ObjectAlignment*>(parent->object()) != nullptr;
}

// --- Regions ---

AlignmentRegion& ObjectAlignment::addRegion(const QString& id, const QString& name)
{
    m_regions.push_back(std::make_unique<AlignmentRegion>(id));
    AlignmentRegion& added = *m_regions.back();
    added.setName(name);
    return added;
}

AlignmentRegion* ObjectAlignment::region(const QString& id) const
{
    for (const std::unique_ptr<AlignmentRegion>& candidate : m_regions) {
        if (candidate->id() == id)
            return candidate.get();
    }
    return nullptr;
}

QVector<AlignmentRegion*> ObjectAlignment::regions() const
{
    QVector<AlignmentRegion*> result;
    result.reserve(static_cast<int>(m_regions.size()));
    for (const std::unique_ptr<AlignmentRegion>& r : m_regions)
        result.append(r.get());
    return result;
}

QString ObjectAlignment::createRegion(const QString& name, const QColor& color, double from,
    double to, double offset, double offsetZ, double width, double value)
{
    const QString id = basic::newUuidString();
    AlignmentRegion& created = addRegion(id, name);
    created.addRange(std::max(from, m_stationStart), std::min(to, m_stationStart + m_length));
    created.setColor(color);
    created.setOffset(offset);
    created.setOffsetZ(offsetZ);
    created.setWidth(width);
    created.setValue(value);
    updateRegionDisplay(created);
    return id;
}

void ObjectAlignment::addRangeToRegion(const QString& id, double from, double to)
{
    if (AlignmentRegion* found = region(id)) {
        found->addRange(from, to);
        updateRegionDisplay(*found);
    }
}

void ObjectAlignment::removeRangeFromRegion(const QString& id, double from, double to)
{
    if (AlignmentRegion* found = region(id)) {
        found->removeRange(from, to);
        updateRegionDisplay(*found);
    }
}

int ObjectAlignment::removeAllRangesFromRegion(const QString& id)
{
    AlignmentRegion* found = region(id);
    if (!found)
        return 0;
    const int count = found->clearRanges();
    updateRegionDisplay(*found);
    return count;
}

void ObjectAlignment::removeAllRegions()
{
    for (const std::unique_ptr<AlignmentRegion>& r : m_regions)
        clearRegionDisplay(*r);
    m_regions.clear();
}

// --- Display data ---

void ObjectAlignment::updatePolylineDisplay()
{
    dropChunk(m_polylineChunk);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    const int n = m_polyline.size();
    if (store && renderEntry() != 0 && isShownOnItsOwn() && n >= 2) {
        std::vector<float> positions;
        positions.reserve(6 * std::size_t(n - 1));
        for (int j = 0; j + 1 < n; ++j) {
            appendPosition(positions, polylineVertex(j));
            appendPosition(positions, polylineVertex(j + 1));
        }
        m_polylineChunk = store->addWeldedChunk(renderEntry(), xqtgl::PrimitiveLines,
            positions.data(), nullptr, nullptr, static_cast<std::uint32_t>(2 * (n - 1)),
            flatEntryOf(m_currentMaterial, Material::FlatEntryAlignments),
            RenderTagAlignmentPolyline, 0);
    }
    notifyBoundsChanged();
}

void ObjectAlignment::updateSegmentDisplay(Segment& segment)
{
    dropChunk(segment.centreLineHandle);
    dropChunk(segment.controlLineHandle);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && renderEntry() != 0 && isShownOnItsOwn() && segment.start && segment.end) {
        const xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
        const std::uint32_t grey = table ? table->defaults().lightGreyLine : 0;
        // Two lines: from the start to the point and from the point to the end.
        auto addConstructionLines = [&](const Point& via) {
            std::vector<float> positions;
            positions.reserve(12);
            appendPosition(positions, *segment.start);
            appendPosition(positions, via);
            appendPosition(positions, via);
            appendPosition(positions, *segment.end);
            return static_cast<int>(store->addWeldedChunk(renderEntry(), xqtgl::PrimitiveLines,
                positions.data(), nullptr, nullptr, 4, grey, RenderTagConstructionLines,
                xqtgl::RenderStore::ChunkAuxiliary));
        };
        if (segment.centre)
            segment.centreLineHandle = addConstructionLines(*segment.centre);
        if (segment.control)
            segment.controlLineHandle = addConstructionLines(*segment.control);
    }
    updateStationLabel(segment, SceneGraph::currentStationLabelSize());
    notifyBoundsChanged();
}

void ObjectAlignment::updateStationLabel(Segment& segment, double labelSize)
{
    dropChunk(segment.labelHandle);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    const int start = vertexIndex(segment.start);
    if (store && renderEntry() != 0 && isShownOnItsOwn() && start >= 0) {
        const double station = stationOfVertex(static_cast<std::uint32_t>(start), true);
        const Point normal = normalAtStation(station);
        if (!isZero(normal)) {
            const Point& p = *segment.start;
            const float size = static_cast<float>(labelSize);
            segment.labelHandle = static_cast<int>(
                store->addText(renderEntry(), basic::formatStation(station, 2).toLatin1(),
                    vector3f(p.x + normal.x, p.y + normal.y, p.z + stationLabelLift),
                    vector3f(0.0, 0.0, basic::angleFromCosSin(normal.x, normal.y)),
                    { size, size, size }, flatEntryOf(m_currentMaterial, Material::FlatEntryLines),
                    RenderTagStationLabels, xqtgl::RenderStore::ChunkAuxiliary));
        }
    }
    notifyBoundsChanged();
}

void ObjectAlignment::setStationLabelSize(double labelSize)
{
    for (Segment& segment : m_segments)
        updateStationLabel(segment, labelSize);
    notifyBoundsChanged();
}

void ObjectAlignment::updateRegionDisplay(AlignmentRegion& region)
{
    clearRegionDisplay(region);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (!store || renderEntry() == 0) {
        notifyBoundsChanged();
        return;
    }
    const xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    const xqtgl::MaterialDefaults defaults = table ? table->defaults() : xqtgl::MaterialDefaults();
    const std::uint32_t labelColor
        = region.color().black() > darkColorBlack ? defaults.textLight : defaults.textDark;
    const double half = region.width() / 2.0;
    const Point lift(0.0, 0.0, region.offsetZ());
    const QByteArray label = region.name().toLatin1();

    std::vector<float> positions;
    std::vector<std::uint32_t> indices;
    QVector<std::uint32_t> labelChunks;
    for (const basic::RangeD& range : region.ranges()) {
        const QVector<Point> q
            = polylineBetweenStations(range.minimum, range.maximum, region.offset());
        const int m = q.size();
        if (m < 2) {
            labelChunks.append(0);
            continue;
        }
        Point normalA = rightNormal(unit(q.at(1) - q.at(0)));
        for (int j = 1; j < m; ++j) {
            Point d = unit(q.at(j) - q.at(j - 1));
            if (j < m - 1)
                d = unit(d + unit(q.at(j + 1) - q.at(j)));
            const Point normalB = rightNormal(d);
            const std::uint32_t k = static_cast<std::uint32_t>(positions.size() / 3);
            appendPosition(positions, q.at(j - 1) + lift + normalA * half);
            appendPosition(positions, q.at(j - 1) + lift - normalA * half);
            appendPosition(positions, q.at(j) + lift + normalB * half);
            appendPosition(positions, q.at(j) + lift - normalB * half);
            indices.insert(indices.end(), { k, k + 2, k + 1, k + 1, k + 2, k + 3 });
            normalA = normalB;
        }

        // The name at the band's left edge where the range starts.
        const Point p = pointAtStation(range.minimum);
        const Point d = directionAtStation(range.minimum);
        const Point normal = isZero(d) ? Point() : rightNormal(d);
        const double v = static_cast<float>(region.offset() - half);
        labelChunks.append(store->addText(renderEntry(), label,
            vector3f(
                p.x + v * normal.x, p.y + v * normal.y, p.z + regionLabelLift + region.offsetZ()),
            vector3f(0.0, 0.0, basic::angleFromCosSin(normal.x, normal.y)),
            { regionLabelScale, regionLabelScale, regionLabelScale }, labelColor,
            RenderTagRegionLabels, xqtgl::RenderStore::ChunkAuxiliary));
    }
    region.setLabelChunks(labelChunks);

    if (!positions.empty() && !indices.empty()) {
        region.setBandChunk(
            store->addChunk(renderEntry(), xqtgl::PrimitiveTriangles, positions.data(), nullptr,
                nullptr, static_cast<std::uint32_t>(positions.size() / 3), indices.data(),
                static_cast<std::uint32_t>(indices.size()), regionColorEntry(region.color()),
                RenderTagRegionBands, xqtgl::RenderStore::ChunkAuxiliary));
    }
    notifyBoundsChanged();
}

void ObjectAlignment::clearRegionDisplay(AlignmentRegion& region)
{
    std::uint32_t band = region.bandChunk();
    dropChunk(band);
    region.setBandChunk(0);
    for (std::uint32_t chunk : region.labelChunks())
        dropChunk(chunk);
    region.setLabelChunks({});
    notifyBoundsChanged();
}

// --- Private ---

void ObjectAlignment::clearGeometry()
{
    dropChunk(m_polylineChunk);
    for (Segment& segment : m_segments) {
        dropChunk(segment.labelHandle);
        dropChunk(segment.controlLineHandle);
        dropChunk(segment.centreLineHandle);
    }
    m_segments.clear();
    m_polyline.clear();
    m_polylineStations.clear();
    m_vertexStations.clear();
    m_segmentEnds.clear();
    m_length = 0.0;
}

bool ObjectAlignment::isShownOnItsOwn() const { return m_version == 1 || hasAlignmentParent(this); }

const Point& ObjectAlignment::polylineVertex(int position) const
{
    return points()[m_polyline.at(position)];
}

double ObjectAlignment::polylineStation(int position) const
{
    return m_polylineStations.at(position);
}

int ObjectAlignment::pieceAtStation(double distance) const
{
    const int n = m_polyline.size();
    for (int j = 0; j < n - 2; ++j) {
        if (distance < polylineStation(j + 1))
            return j;
    }
    return n - 2;
}

const Point* ObjectAlignment::segmentPoint(int vertex) const
{
    if (vertex < 0 || vertex >= pointCount())
        return nullptr;
    return &points()[static_cast<std::size_t>(vertex)];
}

void ObjectAlignment::appendSegment(int kind, const Point* start, const Point* end,
    const Point* centre, const Point* control, double station, double length, double radius,
    double radiusEnd)
{
    Segment segment;
    segment.kind = kind;
    segment.start = start;
    segment.end = end;
    segment.centre = centre;
    segment.control = control;
    segment.startStation = station;
    segment.length = length;
    segment.radius1 = radius;
    segment.radius2 = radiusEnd;
    m_segments.append(segment);
    registerSegment(m_segments.last());
}

void ObjectAlignment::dropChunk(std::uint32_t& chunk)
{
    if (chunk == 0)
        return;
    if (xqtgl::RenderStore* store = xqtgl::RenderStore::instance())
        store->removeChunk(renderEntry(), chunk);
    chunk = 0;
}

void ObjectAlignment::dropChunk(int& chunk)
{
    std::uint32_t number = static_cast<std::uint32_t>(chunk);
    dropChunk(number);
    chunk = 0;
}

std::uint32_t ObjectAlignment::regionColorEntry(const QColor& color)
{
    const QRgb key = color.rgb();
    const auto it = m_regionColors.constFind(key);
    if (it != m_regionColors.constEnd())
        return *it;
    xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    if (!table)
        return 0;
    const std::uint32_t entry
        = table->addFlat({ static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
            static_cast<float>(color.blueF()), static_cast<float>(color.alphaF()) });
    m_regionColors.insert(key, entry);
    return entry;
}

void ObjectAlignment::rebuildDisplay()
{
    updatePolylineDisplay();
    for (Segment& segment : m_segments)
        updateSegmentDisplay(segment);
    for (const std::unique_ptr<AlignmentRegion>& r : m_regions)
        updateRegionDisplay(*r);
}

} // namespace domainGeometry3D
