// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/dragdrop/DropHandlerBoQ.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/project/Project.h"
#include "domainWorkScope/QuantityItem.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "model/dragdrop/itemModelDragData.h"
#include "model/dragdrop/moveElementToModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"

#include <QDropEvent>
#include <QSet>
#include <QSignalBlocker>

namespace domainBim {

namespace {

using domainWorkScope::QuantityItem;
using domainWorkScope::QuantityRow;
using domainWorkScope::QuantitySheet;
using domainWorkScope::WorkScopeItem;
using domainWorkScope::WorkScopeProject;

const QString boqRootName = QStringLiteral("boqRoot");
const QString boqItemName = QStringLiteral("boqItem");
const QString sheetName = QStringLiteral("qtySheet");
const QString rowName = QStringLiteral("qtyRow");
const QString hierarchyProxyName = QStringLiteral("hp");

bool copyOrMove(Qt::DropAction action)
{
    return action == Qt::CopyAction || action == Qt::MoveAction;
}

/// A copy needs Ctrl held, a move is allowed, anything else not.
bool copyWithCtrlOrMove(const QDropEvent* event)
{
    switch (event->dropAction()) {
    case Qt::CopyAction:
        return event->keyboardModifiers().testFlag(Qt::ControlModifier);
    case Qt::MoveAction:
        return true;
    default:
        return false;
    }
}

bool isGeometryName(const QString& name)
{
    return name == QLatin1String("ge") || name == QLatin1String("c")
        || name == QLatin1String("comp") || name.contains(QLatin1String("sc"))
        || name.contains(QLatin1String("sm"));
}

/// Every geometric element below the container, at any depth.
void collectGeometry(const model::IContainer* container, QList<model::IObject*>& out,
    QSet<const model::IContainer*>& seen)
{
    if (seen.contains(container))
        return;
    seen.insert(container);
    for (model::IContainerObject* child : container->children()) {
        if (auto* sub = dynamic_cast<const model::IContainer*>(child))
            collectGeometry(sub, out, seen);
        if (auto* element = dynamic_cast<domainGeometry3D::GeometryBaseElement*>(child)) {
            if (!dynamic_cast<domainGeometry3D::GeometricContainer*>(element))
                out.append(element);
        }
    }
}

/// Puts the item among the container's children: appended for a negative row, else at the
/// row (moved there when it already is a child).
void placeAt(model::IContainer* container, model::IContainerObject* item, int row)
{
    if (row < 0) {
        if (container->indexOf(item) < 0)
            container->addChild(item);
        else
            container->insertChild(item, container->count() - 1);
    } else if (container->indexOf(item) >= 0) {
        container->insertChild(item, row);
    } else {
        container->insertChildAt(row, item);
    }
}

/// Moves a work-scope element under a new parent, registering it in the parent's bill when
/// that is another one.
void moveUnder(WorkScopeProject& project, model::IContainer* parent,
    domainWorkScope::WorkScopeBaseElement* element, const model::Element* parentElement)
{
    domainWorkScope::WorkScopeModel* from = project.modelOfElement(element);
    parent->addChild(element);
    domainWorkScope::WorkScopeModel* to = project.modelOfElement(parentElement);
    if (from && to && from != to)
        model::moveElementToModel(element, from, to);
}

} // namespace

bool DropHandlerBoQ::canDrop(model::IContainerObject* target, const QDropEvent* event) const
{
    if (!event || !project())
        return false;
    const WorkScopeProject& workScope = project()->boq()->workScopeProject();
    const QSet<QString> tags = model::itemModelDragTags(event->mimeData());
    const Qt::DropAction action = event->dropAction();
    if (tags.contains(QStringLiteral("<boqRoot>"))) {
        if (!target || workScope.findModelByRoot(target, nullptr))
            return copyWithCtrlOrMove(event);
        return false;
    }
    if (tags.contains(QStringLiteral("<boqItem>"))) {
        if (!dynamic_cast<const QuantityItem*>(target))
            return copyWithCtrlOrMove(event);
        return false;
    }
    if (tags.contains(QStringLiteral("<qtySheet>"))) {
        return copyOrMove(action) && target && !dynamic_cast<const QuantityRow*>(target)
            && !dynamic_cast<const QuantitySheet*>(target);
    }
    if (tags.contains(QStringLiteral("<qtyRow>")))
        return copyOrMove(action) && target && !dynamic_cast<const QuantityRow*>(target);
    for (const char* tag :
        { "<ge>", "<c>", "<comp>", "<sc>", "<sm>", "<hp domain=\"geometry\">" }) {
        if (!tags.contains(QLatin1String(tag)))
            continue;
        if (action == Qt::CopyAction)
            return true;
        return action == Qt::LinkAction && target;
    }
    if (tags.contains(QStringLiteral("<%1>").arg(linkRuleKey(workScope))))
        return (action == Qt::CopyAction || action == Qt::LinkAction) && target;
    return false;
}

bool DropHandlerBoQ::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    model::IContainerObject* target)
{
    Q_UNUSED(column)
    if (!project())
        return false;
    DomainBoq& boq = *project()->boq();
    WorkScopeProject& workScope = boq.workScopeProject();
    domainGeometry3D::Project& geometry = *project()->geometryProject();
    const QString linkKey = linkRuleKey(workScope);
    const QHash<QString, QStringList> items = model::itemModelDragValues(data);

    // What receives the drop: the target item or sheet; on the empty area the project's tree
    // root for bills and link rules, else the root of a new bill.
    model::IContainer* receiving = nullptr;
    bool newBill = false;
    if (target) {
        if (auto* item = dynamic_cast<WorkScopeItem*>(target))
            receiving = item;
        else if (auto* sheet = dynamic_cast<QuantitySheet*>(target))
            receiving = sheet;
    } else if (items.contains(boqRootName) || items.contains(linkKey)) {
        receiving = workScope.hierarchyRoot();
    } else if (auto* bill
        = dynamic_cast<domainWorkScope::WorkScopeModel*>(boq.createModel(QString()))) {
        receiving = bill->rootItem();
        newBill = true;
    }
    if (!receiving)
        return false;
    auto* receivingItem = dynamic_cast<WorkScopeItem*>(receiving);
    auto* targetSheet = dynamic_cast<QuantitySheet*>(target);
    const QString user = basic::userName();
    const QDateTime now = QDateTime::currentDateTime();

    model::IObjectHierarchy* hierarchy = workScope.objectHierarchy();
    if (hierarchy)
        hierarchy->startReset();
    bool result = false;
    {
        const QSignalBlocker blocker(&workScope);
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            const QString& name = it.key();
            const QStringList& ids = it.value();
            if (name == boqRootName) {
                if (action == Qt::LinkAction || receiving != workScope.hierarchyRoot())
                    continue;
                for (const QString& id : ids) {
                    auto* item = dynamic_cast<WorkScopeItem*>(workScope.findElement(id));
                    if (!item)
                        continue;
                    if (action == Qt::CopyAction) {
                        auto* bill = dynamic_cast<domainWorkScope::WorkScopeModel*>(
                            boq.createModel(item->name()));
                        if (!bill)
                            continue;
                        workScope.copyItemContent(item, bill->rootItem());
                        item = bill->rootItem();
                    }
                    placeAt(receiving, item, row);
                    result = true;
                }
            } else if (name.contains(boqItemName) && receivingItem) {
                for (const QString& id : ids) {
                    auto* item = dynamic_cast<WorkScopeItem*>(workScope.findElement(id));
                    if (!item || !item->canBeChildOf(receivingItem)
                        || !receivingItem->canHold(item))
                        continue;
                    if (action == Qt::MoveAction) {
                        moveUnder(workScope, receivingItem, item, receivingItem);
                        if (row >= 0)
                            receivingItem->insertChild(item, row);
                        result = true;
                    } else if (action == Qt::CopyAction) {
                        WorkScopeItem* copy
                            = workScope.createItem(receivingItem, item->elementTypeCode(),
                                QString(), QStringLiteral("%1 - Copy").arg(item->name()));
                        if (copy) {
                            if (row >= 0)
                                receivingItem->insertChild(copy, row);
                            workScope.copyItemContent(item, copy);
                        }
                        result = copy != nullptr;
                    }
                }
            } else if (isGeometryName(name) && receivingItem) {
                if (action == Qt::LinkAction) {
                    for (const QString& id : ids)
                        linkGeometry(receivingItem, id, user, now);
                    result = true;
                    continue;
                }
                if (action != Qt::CopyAction)
                    continue;
                for (const QString& id : ids) {
                    model::IContainer* root = geometry.hierarchyRoot();
                    model::IContainerObject* entry = name == QLatin1String("c")
                        ? geometry.findElement(id)
                        : (root ? root->findElement(id) : nullptr);
                    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(entry);
                    if (!container)
                        continue;
                    WorkScopeItem* into = receivingItem;
                    if (ids.size() != 1)
                        into = workScope.createItem(receivingItem, domainWorkScope::ElementCategory,
                            basic::createUuidString(), QStringLiteral("newBoQ"));
                    if (!into)
                        continue;
                    boq.createWorkScopeItems(container, into);
                    if (newBill)
                        into->setName(container->name());
                    result = true;
                }
            } else if (name == hierarchyProxyName && action == Qt::LinkAction && receivingItem) {
                for (const QString& id : ids) {
                    bool ok = false;
                    const quintptr identity = id.toULongLong(&ok);
                    model::IObject* object = ok ? hierarchyProxyObject(identity) : nullptr;
                    if (object)
                        workScope.linkSet()->addLink(receivingItem, object, user, now);
                }
            } else if (name == linkKey) {
                result = applyLinkRules(
                    dynamic_cast<model::IContainerObject*>(receiving), &workScope, ids, row);
            } else if (name == sheetName && receivingItem) {
                for (const QString& id : ids) {
                    auto* sheet = dynamic_cast<QuantitySheet*>(workScope.findElement(id));
                    if (!sheet || !receivingItem->canHold(sheet))
                        continue;
                    if (action == Qt::MoveAction) {
                        moveUnder(workScope, receivingItem, sheet, receivingItem);
                        result = true;
                    } else if (action == Qt::CopyAction) {
                        domainWorkScope::WorkScopeModel* bill
                            = workScope.modelOfElement(receivingItem);
                        if (!bill)
                            continue;
                        auto* copy
                            = new QuantitySheet(nullptr, basic::createUuidString(), sheet->name());
                        bill->repository().addElement(copy);
                        receivingItem->addChild(copy);
                        workScope.copySheetContent(sheet, copy);
                        result = true;
                    }
                }
            } else if (name == rowName && targetSheet) {
                for (const QString& id : ids) {
                    auto* qtyRow = dynamic_cast<QuantityRow*>(workScope.findElement(id));
                    if (!qtyRow)
                        continue;
                    if (action == Qt::MoveAction) {
                        moveUnder(workScope, targetSheet, qtyRow, targetSheet);
                        result = true;
                    } else if (action == Qt::CopyAction) {
                        domainWorkScope::WorkScopeModel* bill
                            = workScope.modelOfElement(targetSheet);
                        if (!bill)
                            continue;
                        auto* copy
                            = new QuantityRow(nullptr, basic::createUuidString(), qtyRow->name());
                        bill->repository().addElement(copy);
                        targetSheet->addChild(copy);
                        workScope.copyRowContent(qtyRow, copy);
                        result = true;
                    }
                }
            }
        }
    }
    if (hierarchy)
        hierarchy->finishReset();
    return result;
}

void DropHandlerBoQ::linkGeometry(
    WorkScopeItem* item, const QString& id, const QString& user, const QDateTime& time) const
{
    WorkScopeProject& workScope = project()->boq()->workScopeProject();
    model::Element* entry = project()->geometryProject()->findElement(id);
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(entry);
    if (container && !container->isComposite()) {
        QList<model::IObject*> elements;
        QSet<const model::IContainer*> seen;
        collectGeometry(container, elements, seen);
        workScope.linkSet()->addLinks(item, elements, user, time);
    } else if (dynamic_cast<domainGeometry3D::GeometryBaseElement*>(entry)) {
        workScope.linkSet()->addLink(item, entry, user, time);
    }
}

model::IObject* DropHandlerBoQ::hierarchyProxyObject(quintptr identity) const
{
    // The identity is compared with the nodes, never turned back into a pointer: drag data
    // may come from anywhere.
    model::IContainer* root = project()->geometryProject()->hierarchyRoot();
    if (!root)
        return nullptr;
    QList<model::IContainer*> pending { root };
    QSet<model::IContainer*> seen;
    while (!pending.isEmpty()) {
        model::IContainer* container = pending.takeFirst();
        if (seen.contains(container))
            continue;
        seen.insert(container);
        for (model::IContainerObject* child : container->children()) {
            if (auto* proxy = dynamic_cast<model::HierarchyProxy*>(child)) {
                if (reinterpret_cast<quintptr>(proxy) == identity)
                    return proxy->target();
            }
            if (auto* sub = dynamic_cast<model::IContainer*>(child))
                pending.append(sub);
        }
    }
    return nullptr;
}

} // namespace domainBim
