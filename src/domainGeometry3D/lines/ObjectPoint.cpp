// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/lines/ObjectPoint.h"

#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/lines/lineKeys.h"
#include "domainGeometry3D/materials/Material.h"
#include "xqtgl/render/RenderStore.h"

#include <QVariantList>

namespace domainGeometry3D {

namespace {

std::uint32_t pointColour(const Material* material)
{
    return material ? material->flatEntry(Material::FlatEntryPoints) : 0;
}

} // namespace

ObjectPoint::ObjectPoint(model::IContainer* parent, const QString& id, const QString& name)
    : GeometricElement(parent, id, name)
{ }

geometry3D::Point ObjectPoint::position() const
{
    return points().empty() ? geometry3D::Point() : points().front();
}

void ObjectPoint::setPosition(const geometry3D::Point& position)
{
    setPoints({ position });
    computeBoundingBox();
    rebuildRenderData();
}

void ObjectPoint::transform(const geometry3D::STR& transformation)
{
    GeometricElement::transform(transformation);
    rebuildRenderData();
}

void ObjectPoint::updateDerivedData() { rebuildRenderData(); }

QVariantMap ObjectPoint::writeGeometry() const
{
    QVariantMap map;
    if (points().empty())
        return map;
    const geometry3D::Point& p = points().front();
    map.insert(pointVertexKey, QVariantList { p.x, p.y, p.z });
    return map;
}

bool ObjectPoint::readGeometry(const QVariantMap& map)
{
    const auto found = map.constFind(pointVertexKey);
    if (found == map.constEnd())
        return false;
    const QVariantList values = found->toList();
    if (values.size() != 3)
        return false;
    setPosition(geometry3D::Point(
        values.at(0).toDouble(), values.at(1).toDouble(), values.at(2).toDouble()));
    return true;
}

void ObjectPoint::updateRenderData(Material* material)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && m_renderChunk != 0)
        store->setAssignedMaterial(m_renderChunk, pointColour(material));
}

void ObjectPoint::rebuildRenderData()
{
    removeRenderChunk(m_renderChunk);
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (store && renderEntry() != 0 && !points().empty()) {
        const geometry3D::Point& p = points().front();
        const float position[3]
            = { static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z) };
        m_renderChunk = store->addWeldedChunk(renderEntry(), xqtgl::PrimitivePoints, position,
            nullptr, nullptr, 1, pointColour(m_currentMaterial), RenderTagMain, 0);
    }
    notifyBoundsChanged();
}

} // namespace domainGeometry3D
