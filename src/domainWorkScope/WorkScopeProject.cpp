// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeProject.h"

#include "basic/identifiers.h"
#include "domainWorkScope/QuantityItem.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "model/values/IProperty.h"
#include "model/values/domains.h"

#include <QSet>
#include <QVector>

#include <memory>

namespace domainWorkScope {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainWorkScope");
    texts.domainName = QStringLiteral("Bill of Quantities");
    texts.itemName = QStringLiteral("Item");
    texts.itemsName = QStringLiteral("Items");
    texts.itemsNameDative = QStringLiteral("Items");
    return texts;
}

} // namespace

WorkScopeProject::WorkScopeProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(model::DomainBoq, globalProject, QStringLiteral("Work Scope Project"),
        projectTexts(), parent)
    , m_geometryProject(geometryProject)
{ }

WorkScopeProject::~WorkScopeProject() = default;

WorkScopeModel* WorkScopeProject::createModel() const { return new WorkScopeModel(); }

WorkScopeItem* WorkScopeProject::createItem(
    WorkScopeItem* parent, int elementType, const QString& id, const QString& name)
{
    if (!parent)
        return nullptr;
    for (model::IModel* candidate : models()) {
        if (candidate->repository().findElement(parent->id()) != parent)
            continue;
        auto* item = new WorkScopeItem(
            parent, id.isEmpty() ? basic::createUuidString() : id, name, elementType);
        candidate->repository().addElement(item);
        return item;
    }
    return nullptr;
}

WorkScopeModel* WorkScopeProject::modelOfElement(const model::Element* element) const
{
    if (!element)
        return nullptr;
    for (model::IModel* candidate : models()) {
        if (candidate->repository().findElement(element->id()) == element)
            return dynamic_cast<WorkScopeModel*>(candidate);
    }
    return nullptr;
}

void WorkScopeProject::copyValues(const WorkScopeBaseElement* source, WorkScopeBaseElement* target)
{
    WorkScopeModel* from = modelOfElement(source);
    WorkScopeModel* to = modelOfElement(target);
    if (!from || !to || source == target)
        return;
    QVector<model::IProperty*> values;
    from->repository().collectProperties(source->id(), values);
    for (const model::IProperty* value : qAsConst(values))
        to->repository().setProperty(
            target->id(), std::unique_ptr<model::IProperty>(value->clone()));
}

void WorkScopeProject::registerLike(model::Element* element, const model::Element* parent)
{
    if (WorkScopeModel* model = modelOfElement(parent))
        model->repository().addElement(element);
}

void WorkScopeProject::copyItemContent(const WorkScopeItem* source, WorkScopeItem* target)
{
    QSet<const model::IContainerObject*> made;
    copyItemContent(source, target, made);
}

void WorkScopeProject::copyItemContent(
    const WorkScopeItem* source, WorkScopeItem* target, QSet<const model::IContainerObject*>& made)
{
    if (!source || !target || source == target)
        return;
    copyValues(source, target);
    // Copies made by this copy are skipped: copying into a descendant must not copy them again.
    const QList<model::IContainerObject*> children = source->children();
    for (model::IContainerObject* child : children) {
        if (made.contains(child))
            continue;
        if (const auto* item = dynamic_cast<const WorkScopeItem*>(child)) {
            auto* copy = new WorkScopeItem(
                target, basic::createUuidString(), item->name(), item->elementTypeCode());
            made.insert(copy);
            registerLike(copy, target);
            copyItemContent(item, copy, made);
        } else if (const auto* sheet = dynamic_cast<const QuantitySheet*>(child)) {
            auto* copy = new QuantitySheet(target, basic::createUuidString(), sheet->name());
            made.insert(copy);
            registerLike(copy, target);
            copySheetContent(sheet, copy);
        }
    }
}

void WorkScopeProject::copySheetContent(const QuantitySheet* source, QuantitySheet* target)
{
    if (!source || !target || source == target)
        return;
    copyValues(source, target);
    const QList<model::IContainerObject*> children = source->children();
    for (model::IContainerObject* child : children) {
        if (const auto* row = dynamic_cast<const QuantityRow*>(child)) {
            auto* copy = new QuantityRow(target, basic::createUuidString(), row->name());
            registerLike(copy, target);
            copyRowContent(row, copy);
        }
    }
}

void WorkScopeProject::copyRowContent(const QuantityRow* source, QuantityRow* target)
{
    if (source && target)
        copyValues(source, target);
}

} // namespace domainWorkScope
