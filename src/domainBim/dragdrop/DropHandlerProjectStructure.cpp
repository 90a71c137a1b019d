// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/dragdrop/DropHandlerProjectStructure.h"

#include "basic/identifiers.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/dragdrop/itemModelDragData.h"
#include "model/dragdrop/moveElementToModel.h"
#include "model/project/IObjectHierarchy.h"
#include "model/values/PropertyAccessRights.h"

#include <QDropEvent>
#include <QSet>
#include <QSignalBlocker>

namespace domainBim {

namespace {

const QString rootTag = QStringLiteral("<root>");
const QString elementTag = QStringLiteral("<ge>");
const QString elementName = QStringLiteral("ge");

bool writable(const model::IModel* model)
{
    return model && model::hasWriteRight(model->defaultAccessRight());
}

/// The geometry element of the ID with the model holding it; null when the ID names none.
domainGeometry3D::GeometryBaseElement* geometryElement(
    const domainGeometry3D::Project& project, const QString& id, model::IModel** model)
{
    *model = nullptr;
    return dynamic_cast<domainGeometry3D::GeometryBaseElement*>(project.findElement(id, model));
}

} // namespace

bool DropHandlerProjectStructure::canDrop(
    model::IContainerObject* target, const QDropEvent* event) const
{
    if (!event || !project())
        return false;
    const domainGeometry3D::Project& geometry = *project()->geometryProject();
    const QSet<QString> tags = model::itemModelDragTags(event->mimeData());
    const Qt::DropAction action = event->dropAction();
    if (tags.contains(rootTag)) {
        if (target && !geometry.findModelByRoot(target, nullptr))
            return false;
        if (action == Qt::CopyAction)
            return event->keyboardModifiers().testFlag(Qt::ControlModifier);
        if (action == Qt::MoveAction || action == Qt::LinkAction)
            return false;
    }
    if (!target)
        return action != Qt::CopyAction && tags.contains(elementTag);
    if (action == Qt::MoveAction)
        return canMoveOnto(target, event->mimeData());
    return false;
}

bool DropHandlerProjectStructure::canMoveOnto(
    model::IContainerObject* target, const QMimeData* data) const
{
    const domainGeometry3D::Project& geometry = *project()->geometryProject();
    QSet<domainGeometry3D::GeometryBaseElement*> elements;
    QSet<model::IModel*> models;
    const QStringList ids = model::itemModelDragValues(data).value(elementName);
    for (const QString& id : ids) {
        model::IModel* model = nullptr;
        domainGeometry3D::GeometryBaseElement* element = geometryElement(geometry, id, &model);
        if (!element)
            continue;
        if (!writable(model))
            return false;
        // Parts of a composite surface move with their composite, not by themselves.
        const auto* surface = dynamic_cast<const domainGeometry3D::Surface*>(element);
        if (surface && surface->isCompositePart())
            continue;
        elements.insert(element);
        models.insert(model);
    }
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(target);
    if (!container)
        return false;
    model::IModel* targetModel = nullptr;
    geometry.findElement(container->id(), &targetModel);
    if (!targetModel || models != QSet<model::IModel*> { targetModel } || !writable(targetModel))
        return false;
    for (const domainGeometry3D::GeometryBaseElement* element : qAsConst(elements)) {
        if (element->parent() == container)
            return false;
    }
    return true;
}

bool DropHandlerProjectStructure::dropMimeData(const QMimeData* data, Qt::DropAction action,
    int row, int column, model::IContainerObject* target)
{
    Q_UNUSED(action)
    Q_UNUSED(column)
    if (!project())
        return false;
    return target ? dropOnContainer(data, row, target) : dropOnEmptyArea(data);
}

bool DropHandlerProjectStructure::dropOnContainer(
    const QMimeData* data, int row, model::IContainerObject* target)
{
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(target);
    if (!container)
        return false;
    domainGeometry3D::Project& geometry = *project()->geometryProject();
    const QString linkKey = linkRuleKey(geometry);
    const QHash<QString, QStringList> items = model::itemModelDragValues(data);

    // Every dragged element is checked before any is moved: a refusal halfway would leave the
    // first ones moved in models nobody marks changed, and the next save would lose the move.
    for (const QString& id : items.value(elementName)) {
        model::IModel* model = nullptr;
        if (geometryElement(geometry, id, &model) && !writable(model))
            return false;
    }

    model::IModel* targetModel = nullptr;
    geometry.findElement(container->id(), &targetModel);
    QSet<model::IModel*> touched;
    if (targetModel)
        touched.insert(targetModel);
    model::IObjectHierarchy* hierarchy = geometry.objectHierarchy();
    if (hierarchy)
        hierarchy->startReset();
    bool result = false;
    {
        const QSignalBlocker blocker(&geometry);
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (it.key() == elementName) {
                for (const QString& id : it.value()) {
                    model::IModel* model = nullptr;
                    model::Element* element = geometry.findElement(id, &model);
                    if (!element)
                        continue;
                    if (model)
                        touched.insert(model);
                    container->addChild(element);
                    // An element that changes model takes its registration and values along.
                    if (model && targetModel && model != targetModel)
                        model::moveElementToModel(element, model, targetModel);
                }
                result = true;
            } else if (it.key() == linkKey) {
                result = applyLinkRules(target, &geometry, it.value(), row);
            }
        }
        for (model::IModel* model : qAsConst(touched))
            model->metaData().markUpdated();
    }
    if (hierarchy)
        hierarchy->finishReset();
    return result;
}

bool DropHandlerProjectStructure::dropOnEmptyArea(const QMimeData* data)
{
    domainGeometry3D::Project& geometry = *project()->geometryProject();
    domainGeometry3D::Model* model
        = project()->geometry()->createGeometryModel(QStringLiteral("newModel"), false);
    auto* root = new domainGeometry3D::GeometricContainer(
        model->rootContainer(), basic::createUuidString(), QStringLiteral("newRoot"));
    model->repository().addElement(root);

    model::IObjectHierarchy* hierarchy = geometry.objectHierarchy();
    if (hierarchy)
        hierarchy->startReset();
    // The dragged elements stay where they are; the new model refers to them.
    for (const QString& id : model::itemModelDragValues(data).value(elementName)) {
        auto* proxy = new domainGeometry3D::GeometricProxy(
            root, basic::createUuidString(), QStringLiteral("proxy"));
        model->repository().addElement(proxy);
        model::IModel* holder = nullptr;
        if (domainGeometry3D::GeometryBaseElement* element = geometryElement(geometry, id, &holder))
            proxy->setTarget(element);
    }
    if (hierarchy)
        hierarchy->finishReset();
    return true;
}

} // namespace domainBim
