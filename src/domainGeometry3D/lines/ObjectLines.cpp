// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/lines/ObjectLines.h"

#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/elements/vertexListForm.h"
#include "domainGeometry3D/lines/lineKeys.h"
#include "domainGeometry3D/materials/Material.h"
#include "geometry/geometry3D/PointList.h"
#include "xqtgl/render/RenderStore.h"

#include <QHash>
#include <QVariantList>

#include <vector>

namespace domainGeometry3D {

namespace {

/// Points of a line set read from its variant form closer than this are one vertex.
constexpr double readMergeTolerance = 1e-5;

std::uint32_t lineColour(const Material* material)
{
    return material ? material->flatEntry(Material::FlatEntryLines) : 0;
}

/// The line between the merged vertices, when they differ and name vertices.
bool mergedLine(int g, int h, int vertexCount, ObjectLines::Line& line)
{
    if (g == h || g < 0 || h < 0 || g >= vertexCount || h >= vertexCount)
        return false;
    line = ObjectLines::Line(std::uint32_t(g), std::uint32_t(h));
    return true;
}

std::vector<geometry3D::Point> toVector(const QVector<geometry3D::Point>& points)
{
    return std::vector<geometry3D::Point>(points.begin(), points.end());
}

} // namespace

ObjectLines::ObjectLines(model::IContainer* parent, const QString& id, const QString& name)
    : GeometricElement(parent, id, name)
{ }

void ObjectLines::setLines(
    const QVector<geometry3D::Point>& points, const QVector<int>& indices, double tolerance)
{
    setPoints({});
    geometry3D::PointList list;
    // Every use of a point adds it again; the merge makes one vertex of them.
    QHash<int, int> added;
    for (int f : indices) {
        if (f < 0 || f >= points.size())
            continue;
        added.insert(f, list.addPoint(points.at(f)));
    }
    const QVector<geometry3D::Point> vertices = list.uniquePoints(tolerance);
    setPoints(toVector(vertices));
    m_lines.clear();
    for (int i = 0; 2 * i + 1 < indices.size(); ++i) {
        const int a = indices.at(2 * i);
        const int b = indices.at(2 * i + 1);
        if (!added.contains(a) || !added.contains(b))
            continue;
        Line line;
        if (mergedLine(list.mergedIndex(added.value(a)), list.mergedIndex(added.value(b)),
                vertices.size(), line))
            m_lines.append(line);
    }
    computeBoundingBox();
    rebuildRenderData();
}

void ObjectLines::copyLinesFrom(const ObjectLines* other)
{
    if (!other || other == this)
        return;
    m_lines.clear();
    setPoints(other->points());
    m_lines = other->m_lines;
    rebuildRenderData();
}

double ObjectLines::totalLength() const
{
    double length = 0.0;
    for (const Line& line : m_lines)
        length += points()[line.first].distance(points()[line.second]);
    return length;
}

void ObjectLines::transform(const geometry3D::STR& transformation)
{
    GeometricElement::transform(transformation);
    rebuildRenderData();
}

void ObjectLines::updateDerivedData() { rebuildRenderData(); }

QVariantMap ObjectLines::writeGeometry() const
{
    QVariantList lines;
    lines.reserve(2 * m_lines.size());
    for (const Line& line : m_lines)
        lines << int(line.first) << int(line.second);
    QVariantMap map;
    map.insert(linesVertexListKey, vertexListValue(points()));
    map.insert(linesLineListKey, lines);
    return map;
}

bool ObjectLines::readGeometry(const QVariantMap& map)
{
    const auto vertexList = map.constFind(linesVertexListKey);
    if (vertexList == map.constEnd())
        return false;
    geometry3D::PointList list;
    addVertexList(vertexList->toList(), list);
    const QVector<geometry3D::Point> vertices = list.uniquePoints(readMergeTolerance);
    setPoints(toVector(vertices));
    m_lines.clear();
    const QVariantList indices = map.value(linesLineListKey).toList();
    for (int i = 0; 2 * i + 1 < indices.size(); ++i) {
        Line line;
        if (mergedLine(list.mergedIndex(indices.at(2 * i).toInt()),
                list.mergedIndex(indices.at(2 * i + 1).toInt()), vertices.size(), line))
            m_lines.append(line);
    }
    return true;
}

void ObjectLines::updateRenderData(Material* material)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && m_renderChunk != 0)
        store->setAssignedMaterial(m_renderChunk, lineColour(material));
}

void ObjectLines::rebuildRenderData()
{
    removeRenderChunk(m_renderChunk);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && renderEntry() != 0 && !m_lines.isEmpty()) {
        std::vector<float> positions;
        positions.reserve(3 * points().size());
        for (const geometry3D::Point& p : points()) {
            positions.push_back(static_cast<float>(p.x));
            positions.push_back(static_cast<float>(p.y));
            positions.push_back(static_cast<float>(p.z));
        }
        std::vector<std::uint32_t> indices;
        indices.reserve(2 * std::size_t(m_lines.size()));
        for (const Line& line : qAsConst(m_lines)) {
            indices.push_back(line.first);
            indices.push_back(line.second);
        }
        m_renderChunk = store->addChunk(renderEntry(), xqtgl::PrimitiveLines, positions.data(),
            nullptr, nullptr, static_cast<std::uint32_t>(points().size()), indices.data(),
            static_cast<std::uint32_t>(indices.size()), lineColour(m_currentMaterial),
            RenderTagMain, 0);
    }
    notifyBoundsChanged();
}

} // namespace domainGeometry3D
