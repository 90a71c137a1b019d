// SPDX-License-Identifier: GPL-3.0-or-later
// How each kind of smart-set rule fills its target set.
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/SetGrouping.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/sets/smartSetUpdate.h"
#include "model/filters/Filter.h"
#include "model/project/IProject.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include <QHash>

#include <memory>

namespace domainGeometry3D {

namespace {

constexpr double filterTolerance = 0.0001;

/// The elements a rule works on: those of the input set, else the project's grouping elements.
QSet<model::Element*> candidates(
    SetContext& context, SelectionSetsContainer* input, const GroupByPropertyListConfig& config)
{
    if (!input)
        return collectGroupingElements(context, config);
    QSet<model::Element*> elements;
    collectSetElements(input, elements);
    return elements;
}

} // namespace

void RuleContainer::evaluate(SetContext& context, SelectionSetsContainer* input,
    SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const
{
    auto* linked = dynamic_cast<GeometricContainer*>(context.project.findElement(containerId));
    if (!linked)
        return;
    if (!input) {
        const bool isTreeRoot
            = static_cast<model::IContainer*>(linked) == context.project.hierarchyRoot();
        target.setName(isTreeRoot ? QStringLiteral("Project") : linked->name());
        copyContainerStructure(
            context, linked, &target, true, candidates(context, nullptr, config));
    } else {
        copyContainerStructure(context, input, &target, true, candidates(context, input, config));
    }
    pruneEmptySets(context, target);
}

void RuleFilter::evaluate(SetContext& context, SelectionSetsContainer* input,
    SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const
{
    const QSet<model::Element*> start = candidates(context, input, config);
    QSet<model::IContainerObject*> current;
    for (model::Element* element : start)
        current.insert(element);
    for (const model::FilterPattern& filter : filters)
        current = model::FilterPattern::filterElements(
            current, filter, &context.project, filterTolerance);
    // Filters that match nothing give an empty result; an empty restriction would copy all.
    if (!filters.isEmpty() && current.isEmpty())
        return;
    QSet<model::Element*> remaining;
    for (model::IContainerObject* object : current) {
        if (auto* element = dynamic_cast<model::Element*>(object->object()))
            remaining.insert(element);
    }
    model::IContainer* source
        = input ? static_cast<model::IContainer*>(input) : context.project.hierarchyRoot();
    copyContainerStructure(context, source, &target, true, remaining);
    pruneEmptySets(context, target);
}

void RulePropertyList::evaluate(SetContext& context, SelectionSetsContainer* input,
    SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const
{
    QHash<QString, model::PropertyTypeKey> available;
    context.project.collectPropertyTypes(context.project.supportedDomains(), available);
    QList<model::PropertyTypeKey> keys;
    for (const model::PropertyTypeKey& key : properties) {
        if (available.contains(key.toString()))
            keys.append(key);
    }
    const QSet<model::Element*> elements = candidates(context, input, config);
    SetGrouping grouping(
        context.project, context.sets, context.selectionSetModel, context.questions);
    SelectionSetsContainer* grouped = grouping.createSelectionSetsFromProperties(elements.values(),
        keys, config.maxItems, config.intervalSize, QString(), {}, context.progress, nullptr);
    if (!grouped)
        return;
    copyContainerStructure(context, grouped, &target, true, elements);
    target.setName(grouped->name());
    registerSourceNameProperty(context.project);
    const model::PropertyType* type = model::findPropertyType(
        model::PropertyTypeKey(sourceNamePropertyName(), model::DataTypeString));
    context.project.repository().setProperty(
        target.id(), std::make_unique<model::PropertyString>(target.name(), type));
    pruneEmptySets(context, target);
    removeSetObjects(context, { grouped });
}

} // namespace domainGeometry3D
