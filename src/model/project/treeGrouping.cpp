// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/treeGrouping.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/strings.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <memory>
#include <optional>

namespace model {

const QString groupedByPropertyName = QStringLiteral("vqGroupedBy");
const QString emptyGroupName = QStringLiteral("(empty)");

namespace {

/// Every domain may hold groups.
constexpr int allDomains = 0xffffff;

const PropertyType* groupMarkerType()
{
    return registerPropertyType(
        groupedByPropertyName, DataTypeString, allDomains, QString(), false);
}

QList<IContainerObject*> countedChildren(IContainer* container)
{
    QList<IContainerObject*> children;
    for (int i = 0; i < container->count(); ++i)
        children.append(container->childAt(i));
    return children;
}

struct SortContext
{
    IProject* project = nullptr;
    PropertyTypeKey key;
};

SortContext& sortContext()
{
    static SortContext context;
    return context;
}

/// Where a member stands before any value is looked at: visible elements, hidden elements,
/// members that are no elements.
int rankOf(IContainerObject* member, Element** element)
{
    *element = member ? dynamic_cast<Element*>(member->object()) : nullptr;
    if (!*element)
        return 2;
    IProject* project = sortContext().project;
    const bool visible = project ? project->visibility(*element) > 0 : (*element)->isVisible();
    return visible ? 0 : 1;
}

/// The sort value of a member: a number for numeric keys, else a text; none without a value.
std::optional<QVariant> sortValue(IContainerObject* member)
{
    const SortContext& context = sortContext();
    if (!context.project)
        return std::nullopt;
    bool inherited = false;
    const IProperty* property = context.project->property(
        member, context.key.name(), context.key.dataType(), true, &inherited);
    if (!property)
        return std::nullopt;
    if (isNumericDataType(context.key.dataType())) {
        bool ok = false;
        const double number = property->value().toDouble(&ok);
        if (!ok || number != number) // not a number: sorts like a missing value
            return std::nullopt;
        return QVariant(number);
    }
    return QVariant(property->value().toString());
}

bool lessValue(const QVariant& a, const QVariant& b)
{
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return a.toString() < b.toString();
}

/// The shared ordering: rank first, then (for visible elements) the values or names.
bool compare(IContainerObject* a, IContainerObject* b, bool byName, bool descending)
{
    Element* elementA = nullptr;
    Element* elementB = nullptr;
    const int rankA = rankOf(a, &elementA);
    const int rankB = rankOf(b, &elementB);
    if (rankA != rankB)
        return rankA < rankB;
    if (rankA != 0)
        return false;
    if (byName)
        return descending ? elementB->name() < elementA->name()
                          : elementA->name() < elementB->name();
    const std::optional<QVariant> valueA = sortValue(a);
    const std::optional<QVariant> valueB = sortValue(b);
    if (!valueA || !valueB)
        return valueA && !valueB; // members without a value come last
    return descending ? lessValue(*valueB, *valueA) : lessValue(*valueA, *valueB);
}

} // namespace

void groupByColumn(IObjectHierarchy& tree, IContainer* container, int column)
{
    IProject* project = tree.project();
    const PropertyTypeKey key = tree.columnKey(column);
    if (!project || !container || !key.isValid())
        return;

    tree.startReset();
    const PropertyType* marker = groupMarkerType();
    const QString user = basic::userName();
    QHash<QString, IContainer*> groups;
    for (IContainerObject* child : countedChildren(container)) {
        auto* element = child ? dynamic_cast<Element*>(child->object()) : nullptr;
        if (!element || project->visibility(element) <= 0)
            continue;
        bool inherited = false;
        // Groups of an earlier run stay next to the new ones instead of being grouped in turn.
        if (project->property(child, groupedByPropertyName, DataTypeString, false, &inherited))
            continue;
        const IProperty* value
            = project->property(child, key.name(), key.dataType(), true, &inherited);
        const QString text = value ? value->text() : emptyGroupName;

        IContainer* group = groups.value(text);
        if (!group) {
            group = project->createContainer(dynamic_cast<IObject*>(container), text);
            if (!group)
                continue; // a project without containers of its own cannot group
            if (group->parent() != container)
                container->addChild(group);
            if (auto* groupElement = dynamic_cast<Element*>(group)) {
                project->repository().setProperty(
                    groupElement->id(), std::unique_ptr<IProperty>(marker->createValue(user)));
            }
            groups.insert(text, group);
        }
        child->moveTo(group);
    }
    project->notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    tree.finishReset();
}

void ungroup(IObjectHierarchy& tree, IContainer* container)
{
    IProject* project = tree.project();
    if (!project || !container)
        return;

    tree.startReset();
    QList<Element*> groups;
    QList<IContainerObject*> members;
    for (IContainerObject* child : countedChildren(container)) {
        bool inherited = false;
        auto* group = dynamic_cast<IContainer*>(child);
        if (!group
            || !project->property(child, groupedByPropertyName, DataTypeString, false, &inherited))
            continue;
        if (auto* element = dynamic_cast<Element*>(child->object()))
            groups.append(element);
        members.append(countedChildren(group));
    }
    for (IContainerObject* member : qAsConst(members))
        member->moveTo(container);
    if (IGlobalProject* global = project->globalProject(); global && !groups.isEmpty())
        global->removeElements(groups, false);
    tree.finishReset();
}

void setTreeSortContext(IProject* project, const PropertyTypeKey& key)
{
    sortContext().project = project;
    sortContext().key = key;
}

IProject* treeSortProject() { return sortContext().project; }

PropertyTypeKey treeSortKey() { return sortContext().key; }

bool compareByValueAscending(IContainerObject* a, IContainerObject* b)
{
    return compare(a, b, false, false);
}

bool compareByValueDescending(IContainerObject* a, IContainerObject* b)
{
    return compare(a, b, false, true);
}

bool compareByNameAscending(IContainerObject* a, IContainerObject* b)
{
    return compare(a, b, true, false);
}

bool compareByNameDescending(IContainerObject* a, IContainerObject* b)
{
    return compare(a, b, true, true);
}

} // namespace model
