// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/texts/ObjectText.h"

#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/elements/vertexListForm.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/texts/textKeys.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/STR.h"
#include "xqtgl/render/RenderStore.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace domainGeometry3D {

namespace {

/// Positions of texts read from their variant form closer than this share one vertex.
constexpr double readMergeTolerance = 1e-5;
/// Below this cosine of the angle about y the angles about x and z cannot be told apart.
constexpr double gimbalLimit = 1e-9;

std::uint32_t textColour(const Material* material)
{
    return material ? material->flatEntry(Material::FlatEntryLines) : 0;
}

xqtgl::Vector3f floats(double x, double y, double z)
{
    return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
}

/// Rz(z) · Ry(y) · Rx(x) in column-vector form: the turn the renderer gives the glyphs of a
/// text with these angles.
vmp::aMatrix drawnRotation(double x, double y, double z)
{
    const double cx = std::cos(x), sx = std::sin(x);
    const double cy = std::cos(y), sy = std::sin(y);
    const double cz = std::cos(z), sz = std::sin(z);
    const double values[9] = {
        cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx, //
        sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx, //
        -sy, cy * sx, cy * cx, //
    };
    return vmp::aMatrix(3, 3, values);
}

/// The angles with drawnRotation(x, y, z) = m for a rotation matrix m. When the turn about y
/// is a quarter turn, only the difference of the other two matters: x is taken as 0.
void drawnAngles(const vmp::aMatrix& m, double& x, double& y, double& z)
{
    const double cy = std::hypot(m(0, 0), m(1, 0));
    y = std::atan2(-m(2, 0), cy);
    if (cy > gimbalLimit) {
        x = std::atan2(m(2, 1), m(2, 2));
        z = std::atan2(m(1, 0), m(0, 0));
    } else {
        x = 0.0;
        z = std::atan2(-m(0, 1), m(1, 1));
    }
}

} // namespace

ObjectText::ObjectText(model::IContainer* parent, const QString& id, const QString& name)
    : GeometricElement(parent, id, name)
{ }

int ObjectText::addTextItem(const TextItem& item)
{
    if (!hasVertex(item))
        return -1;
    m_items.push_back(item);
    const int index = itemCount() - 1;
    // The copy starts without a chunk: the caller's chunk number belongs to the caller's item.
    m_items.back().m_renderChunk = 0;
    rebuildItemRenderData(index);
    return index;
}

TextItem& ObjectText::textItem(int i)
{
    Q_ASSERT(i >= 0 && i < itemCount());
    return m_items[static_cast<std::size_t>(i)];
}

const TextItem& ObjectText::textItem(int i) const
{
    Q_ASSERT(i >= 0 && i < itemCount());
    return m_items[static_cast<std::size_t>(i)];
}

geometry3D::Point ObjectText::itemPosition(const TextItem& item) const
{
    return hasVertex(item) ? points()[static_cast<std::size_t>(item.vertexIndex())]
                           : geometry3D::Point();
}

void ObjectText::setVertices(const QVector<geometry3D::Point>& vertices)
{
    clearItems();
    setPoints(std::vector<geometry3D::Point>(vertices.begin(), vertices.end()));
}

void ObjectText::rebuildItemRenderData(int i)
{
    if (i < 0 || i >= itemCount())
        return;
    TextItem& item = m_items[static_cast<std::size_t>(i)];
    removeRenderChunk(item.m_renderChunk);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && renderEntry() != 0 && hasVertex(item)) {
        // Characters outside Latin-1 become question marks.
        const QByteArray bytes = item.text().toLatin1();
        const geometry3D::Point p = itemPosition(item);
        const double size = item.size();
        item.m_renderChunk = store->addText(renderEntry(), bytes, floats(p.x, p.y, p.z),
            floats(item.rotationX(), item.rotationY(), item.rotationZ()), floats(size, size, size),
            textColour(m_currentMaterial), RenderTagMain, 0);
    }
    notifyBoundsChanged();
}

void ObjectText::computeBoundingBox()
{
    geometry3D::BoundingBox& box = ensureBoundingBox();
    box.clear();
    for (const TextItem& item : m_items) {
        if (!hasVertex(item))
            continue;
        const geometry3D::Point p = itemPosition(item);
        const double length = item.text().size() * item.size();
        const double height = item.size();
        const double c = std::cos(item.rotationZ());
        const double s = std::sin(item.rotationZ());
        box.extend(p);
        box.extend(geometry3D::Point(p.x + length * c, p.y + length * s, p.z));
        box.extend(
            geometry3D::Point(p.x + length * c - height * s, p.y + length * s + height * c, p.z));
        box.extend(geometry3D::Point(p.x - height * s, p.y + height * c, p.z));
    }
}

void ObjectText::transform(const geometry3D::STR& transformation)
{
    const bool turns = !transformation.rotation.isIdentity(0.0);
    // The transformation in column-vector form, to be composed after each item's own turn.
    const vmp::aMatrix turn = transformation.rotation.transpose();
    const double factor = std::max(transformation.scale.x, transformation.scale.y);
    QSet<int> moved;
    for (int i = 0; i < itemCount(); ++i) {
        TextItem& item = m_items[static_cast<std::size_t>(i)];
        if (hasVertex(item) && !moved.contains(item.vertexIndex())) {
            transformation.apply(*vertex(item.vertexIndex()));
            moved.insert(item.vertexIndex());
        }
        if (turns) {
            // Adding the transformation's angles to the item's is right only for turns about
            // one axis: the angles are taken from the composed turn instead, in the order the
            // renderer applies them.
            const vmp::aMatrix composed
                = turn * drawnRotation(item.rotationX(), item.rotationY(), item.rotationZ());
            drawnAngles(composed, item.m_rotationX, item.m_rotationY, item.m_rotationZ);
            // Row-vector form: the item's own turn first, then the transformation's.
            item.m_placement = item.m_placement * transformation.rotation;
        }
        item.m_size *= factor;
        rebuildItemRenderData(i);
    }
    // The base class, not GeometricElement: only the vertices of texts move, and the box follows
    // them.
    GeometryBoundedElement::transform(transformation);
}

void ObjectText::updateDerivedData()
{
    for (int i = 0; i < itemCount(); ++i)
        rebuildItemRenderData(i);
}

QVariantMap ObjectText::writeGeometry() const
{
    QVariantList items;
    items.reserve(itemCount());
    for (const TextItem& item : m_items) {
        QVariantMap map;
        map.insert(textContentKey, item.text());
        map.insert(textSizeKey, item.size());
        map.insert(textRotationXKey, item.rotationX());
        map.insert(textRotationYKey, item.rotationY());
        map.insert(textRotationZKey, item.rotationZ());
        map.insert(textVertexIndexKey, hasVertex(item) ? item.vertexIndex() : -1);
        items.append(map);
    }
    QVariantMap map;
    map.insert(textVertexListKey, vertexListValue(points()));
    map.insert(textItemsKey, items);
    return map;
}

bool ObjectText::readGeometry(const QVariantMap& map)
{
    const auto vertexList = map.constFind(textVertexListKey);
    if (vertexList == map.constEnd())
        return false;
    geometry3D::PointList list;
    addVertexList(vertexList->toList(), list);
    setVertices(list.uniquePoints(readMergeTolerance));
    const QVariantList items = map.value(textItemsKey).toList();
    for (const QVariant& entry : items) {
        const QVariantMap values = entry.toMap();
        const int vertexIndex = list.mergedIndex(values.value(textVertexIndexKey).toInt());
        if (vertexIndex < 0)
            continue;
        TextItem item;
        item.setText(values.value(textContentKey).toString());
        item.setRotationX(values.value(textRotationXKey).toDouble());
        item.setRotationY(values.value(textRotationYKey).toDouble());
        item.setRotation(values.value(textRotationZKey).toDouble());
        item.setSize(values.value(textSizeKey).toDouble());
        item.setVertexIndex(vertexIndex);
        addTextItem(item);
    }
    return true;
}

void ObjectText::updateRenderData(Material* material)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (!store)
        return;
    for (const TextItem& item : m_items) {
        if (item.m_renderChunk != 0)
            store->setAssignedMaterial(item.m_renderChunk, textColour(material));
    }
}

bool ObjectText::hasVertex(const TextItem& item) const
{
    return item.vertexIndex() >= 0 && item.vertexIndex() < pointCount();
}

void ObjectText::clearItems()
{
    for (TextItem& item : m_items)
        removeRenderChunk(item.m_renderChunk);
    m_items.clear();
}

} // namespace domainGeometry3D
