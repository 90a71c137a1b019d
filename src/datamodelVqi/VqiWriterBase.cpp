// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiWriterBase.h"

#include "domainActivities/Task.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QVector>
#include <QtDebug>

#include <algorithm>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::Material;
using domainGeometry3D::Model;

namespace datamodelVqi {

namespace {

/// The materials by ID, so that every export of one model numbers them alike.
QList<Material*> sortedById(const QSet<Material*>& materials)
{
    QList<Material*> list = materials.values();
    std::sort(list.begin(), list.end(),
        [](const Material* a, const Material* b) { return a->id() < b->id(); });
    return list;
}

} // namespace

VqiWriterBase::VqiWriterBase() = default;

VqiWriterBase::~VqiWriterBase() = default;

bool VqiWriterBase::isVisible(const model::IObject* object) const
{
    auto* element = dynamic_cast<model::Element*>(const_cast<model::IObject*>(object));
    return m_geometryProject && element && m_geometryProject->visibility(element) == 1;
}

void VqiWriterBase::collectVisibleContainers(const QList<Model*>& models)
{
    m_visibleContainers.clear();
    if (!m_options.visibleOnly || !m_geometryProject)
        return;
    const model::IContainer* top = m_geometryProject->hierarchyRoot();
    for (Model* model : models) {
        QList<model::Element*> visible;
        m_geometryProject->collectVisibleIn(model->modelRoot(), visible);
        for (model::Element* element : qAsConst(visible)) {
            auto* geometric = dynamic_cast<GeometricElement*>(element);
            if (!geometric)
                continue;
            for (const model::IContainer* parent = geometric->parent();
                 parent && parent != top && !m_visibleContainers.contains(parent);
                 parent = parent->parent())
                m_visibleContainers.insert(parent);
        }
    }
}

bool VqiWriterBase::isExportedElement(const model::IObject* object) const
{
    if (!m_options.visibleOnly)
        return true;
    if (const auto* container = dynamic_cast<const GeometricContainer*>(object)) {
        if (!m_options.containersByContent && isVisible(container))
            return true;
        return m_visibleContainers.contains(container);
    }
    return isVisible(object);
}

bool VqiWriterBase::holdsVisibleElements(const model::IContainer* container) const
{
    return m_visibleContainers.contains(container);
}

void VqiWriterBase::collectGeometryElements(const model::IContainer* container,
    QList<domainGeometry3D::GeometryBaseElement*>& out, int depth, int maxDepth)
{
    if (!container || (maxDepth > 0 && maxDepth < depth))
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* element = dynamic_cast<domainGeometry3D::GeometryBaseElement*>(child))
            out.append(element);
        if (const auto* sub = dynamic_cast<const model::IContainer*>(child))
            collectGeometryElements(sub, out, depth + 1, maxDepth);
    }
}

bool VqiWriterBase::isLeftOutRoot(const model::IObject* child) const
{
    if (!m_model || !m_options.firstRootContainerOnly)
        return false;
    const auto* member = dynamic_cast<const model::IContainerObject*>(child);
    const model::IContainer* root = m_model->modelRoot();
    return member && member->parent() == root && root->indexOf(member) >= 1;
}

void VqiWriterBase::collectUsedMaterials(
    const model::IContainer* container, QSet<Material*>& out) const
{
    for (model::IContainerObject* child : container->children()) {
        if (isLeftOutRoot(dynamic_cast<model::IObject*>(child)))
            continue;
        if (auto* sub = dynamic_cast<GeometricContainer*>(child)) {
            collectUsedMaterials(sub, out);
        } else if (auto* element = dynamic_cast<GeometricElement*>(child)) {
            if (!element->material())
                continue;
            if (isExportedElement(element)
                || m_visibleContainers.contains(static_cast<model::IContainer*>(element)))
                out.insert(element->material());
            collectUsedMaterials(element, out);
        }
    }
}

void VqiWriterBase::setupMaterialLists(const QList<Model*>& models)
{
    m_usedMaterials.clear();
    m_extraMaterials.clear();
    QSet<Material*> used;
    for (Model* model : models)
        collectUsedMaterials(model->modelRoot(), used);
    if (m_options.currentMaterials) {
        m_usedMaterials = sortedById(used);
        return;
    }
    for (Model* model : models) {
        const QList<Material*> own = model->materials();
        m_usedMaterials += sortedById(QSet<Material*>(own.cbegin(), own.cend()));
        for (Material* material : sortedById(used)) {
            if (!model->hasMaterial(material) && !m_extraMaterials.contains(material))
                m_extraMaterials.append(material);
        }
    }
}

void VqiWriterBase::addVisibleMaterials(const Model& model, QSet<Material*>& out) const
{
    if (!m_geometryProject)
        return;
    QList<model::Element*> visible;
    m_geometryProject->collectVisibleIn(model.modelRoot(), visible);
    for (model::Element* element : qAsConst(visible)) {
        auto* geometric = dynamic_cast<GeometricElement*>(element);
        Material* material = !geometric ? nullptr
            : m_options.currentMaterials  ? geometric->material()
                                          : geometric->originalMaterial();
        if (material)
            out.insert(material);
    }
}

void VqiWriterBase::mapMaterials(const QSet<Material*>* visibleOnes)
{
    for (Material* material : qAsConst(m_usedMaterials)) {
        if (!visibleOnes || visibleOnes->contains(material))
            indexOf(material->id());
    }
}

void VqiWriterBase::setupIdMapping(Model* model)
{
    message(tr("Setting up ID mapping ..."));
    clear();
    if (!model)
        return;
    QSet<Material*> visibleMaterials;
    if (m_options.visibleOnly)
        addVisibleMaterials(*model, visibleMaterials);
    mapMaterials(m_options.visibleOnly ? &visibleMaterials : nullptr);
    for (Material* material : qAsConst(m_extraMaterials))
        indexOf(material->id());
    addObjectTreeIds(model->modelRoot(), *model);
}

void VqiWriterBase::setupIdMapping(const QList<Model*>& models)
{
    message(tr("Setting up ID mapping ..."));
    clear();
    if (m_options.currentMaterials) {
        mapMaterials(nullptr);
    } else {
        // The set grows over the models, so a later model can map what an earlier one left out.
        QSet<Material*> visibleMaterials;
        for (Model* model : models) {
            if (m_options.visibleOnly)
                addVisibleMaterials(*model, visibleMaterials);
            mapMaterials(m_options.visibleOnly ? &visibleMaterials : nullptr);
        }
        for (Material* material : qAsConst(m_extraMaterials))
            indexOf(material->id());
    }
    for (Model* model : models)
        addObjectTreeIds(model->modelRoot(), *model);
}

void VqiWriterBase::addReferenceValues(const model::IObject& object, const Model& model)
{
    QVector<model::IProperty*> values;
    model.repository().collectProperties(object.id(), values);
    for (const model::IProperty* value : qAsConst(values)) {
        if (value->dataType() == model::DataTypeID || value->dataType() == model::DataTypeIDREF)
            indexOf(model::propertyValueText(value->value()));
    }
}

void VqiWriterBase::addObjectTreeIds(const model::IContainer* container, const Model& model)
{
    const bool visibleOnly = m_options.visibleOnly;
    for (model::IContainerObject* child : container->children()) {
        auto* object = dynamic_cast<model::IObject*>(child);
        if (!object || isLeftOutRoot(object))
            continue;
        if (auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(child)) {
            indexOf(proxy->id());
            if (proxy->target() && (!visibleOnly || isVisible(proxy->target())))
                indexOf(proxy->target()->id());
            addObjectTreeIds(proxy, model);
        } else if (auto* sub = dynamic_cast<GeometricContainer*>(child)) {
            // Without visibleOnly no container holds visible elements, so the switch only
            // counts together with it.
            if (visibleOnly && m_options.containersByContent && !m_visibleContainers.contains(sub))
                continue;
            addReferenceValues(*sub, model);
            indexOf(sub->id());
            GeometricElement* reference = sub->representativeElement();
            if (reference && (!visibleOnly || isVisible(reference)))
                indexOf(reference->id());
            addObjectTreeIds(sub, model);
        } else if (dynamic_cast<domainGeometry3D::Surface*>(child)
            || dynamic_cast<domainGeometry3D::ObjectAlignment*>(child)) {
            auto* element = dynamic_cast<GeometricElement*>(child);
            if (!visibleOnly || isVisible(element)) {
                addReferenceValues(*element, model);
                indexOf(element->id());
            }
            addObjectTreeIds(element, model);
        } else if (dynamic_cast<GeometricElement*>(child)
            || dynamic_cast<domainGeometry3D::GenericElement*>(child)) {
            if (visibleOnly && !isVisible(object))
                continue;
            addReferenceValues(*object, model);
            indexOf(object->id());
        }
    }
}

void VqiWriterBase::addTaskTreeIds(domainActivities::Task* task, bool withLinkedObjects)
{
    if (!task) {
        qDebug("<%s> no root task", Q_FUNC_INFO);
        return;
    }
    indexOf(task->id());
    if (withLinkedObjects && m_linkSource) {
        QSet<model::IObject*> linked;
        m_linkSource->addLinkedObjects(task, linked);
        QStringList ids;
        for (const model::IObject* object : qAsConst(linked))
            ids << object->id();
        ids.sort();
        for (const QString& id : qAsConst(ids))
            indexOf(id);
    }
    for (model::IContainerObject* child : task->children()) {
        if (auto* subTask = dynamic_cast<domainActivities::Task*>(child))
            addTaskTreeIds(subTask, withLinkedObjects);
    }
}

} // namespace datamodelVqi
