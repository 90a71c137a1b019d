// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/setOperations.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/sets/smartSetUpdate.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/project/ISetChooser.h"

#include <QHash>

#include <memory>

namespace domainGeometry3D {

namespace {

bool canBeReferenced(model::Element* element)
{
    if (dynamic_cast<GeometricElement*>(element))
        return true;
    auto* container = dynamic_cast<GeometricContainer*>(element);
    return container && container->isComposite();
}

/// Runs the chooser, then the step on every chosen set inside one reset, then refreshes the
/// project's property data.
template <typename Step>
void onChosenSets(SetContext& context, model::ISetChooser& chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets, Step step)
{
    chooser.chooseSets(elements, sets);
    if (context.selectionSetModel)
        context.selectionSetModel->startReset();
    for (model::IContainer* set : sets) {
        if (set)
            step(*set);
    }
    context.project.addRef();
    context.project.release();
    if (context.selectionSetModel)
        context.selectionSetModel->finishReset();
    chooser.done = true;
}

} // namespace

void addToSelectionSets(SetContext& context, model::ISetChooser& chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets)
{
    onChosenSets(context, chooser, elements, sets, [&elements](model::IContainer& set) {
        QSet<model::IObject*> present;
        for (model::IContainerObject* child : set.children())
            present.insert(child->object());
        for (model::Element* element : elements) {
            if (present.contains(element) || !canBeReferenced(element))
                continue;
            auto* proxy = new model::HierarchyProxy(&set);
            proxy->setTarget(element);
            present.insert(element);
        }
    });
}

void removeFromSelectionSets(SetContext& context, model::ISetChooser& chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets)
{
    onChosenSets(context, chooser, elements, sets, [&elements](model::IContainer& set) {
        QHash<model::IObject*, model::HierarchyProxy*> references;
        for (model::IContainerObject* child : set.children()) {
            auto* proxy = dynamic_cast<model::HierarchyProxy*>(child);
            if (proxy && dynamic_cast<model::Element*>(proxy->target()))
                references.insert(proxy->target(), proxy);
        }
        for (model::Element* element : elements) {
            model::HierarchyProxy* proxy = references.take(element);
            if (!proxy)
                continue;
            set.removeChild(proxy);
            delete proxy;
        }
    });
}

SmartSetContainer* createSmartSetFromFilter(SetContext& context)
{
    SmartSetContainer* set
        = context.sets.createSmartSet(context.sets.setTreeRoot(), QString(), QString());
    if (!set)
        return nullptr;
    auto rule = std::make_unique<RuleFilter>();
    rule->setFilters(context.project.filterModel().filterList());
    set->appendRule(std::move(rule));
    updateSmartSet(*set, context);
    if (context.selectionSetModel)
        context.selectionSetModel->sendLayoutChanged();
    return set;
}

SelectionSetsContainer* findSelectionSet(model::IContainer* root, const QString& id)
{
    if (!root)
        return nullptr;
    for (model::IContainerObject* child : root->children()) {
        auto* set = dynamic_cast<SelectionSetsContainer*>(child);
        if (!set)
            continue;
        if (set->id() == id)
            return set;
        if (SelectionSetsContainer* found = findSelectionSet(set, id))
            return found;
    }
    return nullptr;
}

} // namespace domainGeometry3D
