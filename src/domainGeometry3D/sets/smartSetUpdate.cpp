// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/smartSetUpdate.h"

#include "basic/IProgress.h"
#include "basic/IUserQuestions.h"
#include "basic/identifiers.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/SetGrouping.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QVector>

#include <memory>

namespace domainGeometry3D {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("domainGeometry3D", text); }

/// The set's stored source name; empty when it has none.
QString sourceNameOf(SetContext& context, const model::Element& set)
{
    const model::IProperty* property = context.project.repository().findProperty(
        set.id(), sourceNamePropertyName(), model::DataTypeString);
    return property ? property->text() : QString();
}

/// The sub-sets of the set, in child order.
QList<SelectionSetsContainer*> subSetsOf(const model::IContainer& set)
{
    QList<SelectionSetsContainer*> sets;
    for (model::IContainerObject* child : set.children()) {
        if (auto* subSet = dynamic_cast<SelectionSetsContainer*>(child))
            sets.append(subSet);
    }
    return sets;
}

void rememberNames(SetContext& context, const SelectionSetsContainer& set, const QString& path,
    QHash<QString, QString>& names)
{
    for (SelectionSetsContainer* subSet : subSetsOf(set)) {
        const QString source = sourceNameOf(context, *subSet);
        const QString subPath = path + source;
        if (!source.isEmpty())
            names.insert(subPath, subSet->name());
        rememberNames(context, *subSet, subPath, names);
    }
}

void restoreNames(
    const SelectionSetsContainer& set, const QString& path, const QHash<QString, QString>& names)
{
    for (SelectionSetsContainer* subSet : subSetsOf(set)) {
        const QString subPath = path + subSet->name();
        const auto it = names.constFind(subPath);
        if (it != names.constEnd())
            subSet->setName(it.value());
        restoreNames(*subSet, subPath, names);
    }
}

/// Whether the set holds nothing but sets that hold nothing.
bool isEmptySet(const model::IContainer& set)
{
    for (model::IContainerObject* child : set.children()) {
        auto* container = dynamic_cast<GeometricContainer*>(child);
        if (!container || container->isComposite() || !isEmptySet(*container))
            return false;
    }
    return true;
}

void collectEmptySets(model::IContainer& set, QList<model::IContainerObject*>& out)
{
    for (SelectionSetsContainer* subSet : subSetsOf(set)) {
        if (isEmptySet(*subSet))
            out.append(subSet);
        else
            collectEmptySets(*subSet, out);
    }
}

} // namespace

void removeSetObjects(SetContext& context, const QList<model::IContainerObject*>& objects)
{
    for (model::IContainerObject* object : objects) {
        if (auto* set = dynamic_cast<SelectionSetsContainer*>(object)) {
            QList<SelectionSetsContainer*> below;
            collectSelectionSets(set, below, 1, 0);
            below.prepend(set);
            for (SelectionSetsContainer* each : below)
                context.project.repository().removeElement(each);
        }
        if (model::IContainer* parent = object->parent())
            parent->removeChild(object);
        if (auto* container = dynamic_cast<model::IContainer*>(object))
            container->deleteAllChildren();
        delete object;
    }
}

void copyContainerStructure(SetContext& context, model::IContainer* source,
    model::IContainer* target, bool merge, const QSet<model::Element*>& restriction)
{
    if (!source || !target)
        return;
    for (model::IContainerObject* child : source->children()) {
        auto* container = dynamic_cast<GeometricContainer*>(child);
        if (!container || container->isComposite()) {
            auto* element = dynamic_cast<model::Element*>(child->object());
            if (!element || (!restriction.isEmpty() && !restriction.contains(element)))
                continue;
            auto* proxy = new model::HierarchyProxy(target);
            proxy->setTarget(element);
            continue;
        }
        SelectionSetsContainer* set = nullptr;
        if (merge) {
            for (SelectionSetsContainer* candidate : subSetsOf(*target)) {
                if (candidate->name() == container->name()
                    || sourceNameOf(context, *candidate) == container->name()) {
                    set = candidate;
                    break;
                }
            }
        }
        if (!set) {
            set = context.sets.createSelectionSet(
                target, basic::newUuidString(), container->name());
            if (!set)
                continue;
            set->setName(container->name());
        }
        QVector<model::IProperty*> values;
        context.project.repository().collectProperties(container->id(), values);
        for (const model::IProperty* value : values)
            context.project.repository().setProperty(
                set->id(), std::unique_ptr<model::IProperty>(value->clone()));
        copyContainerStructure(context, container, set, merge, restriction);
    }
}

QSet<model::Element*> collectGroupingElements(
    SetContext& context, const GroupByPropertyListConfig& config)
{
    QSet<model::Element*> start;
    context.project.collectElements(start);
    return SetGrouping::groupingElements(start, config);
}

QSet<model::Element*> collectVisibleGroupingElements(
    SetContext& context, const GroupByPropertyListConfig& config)
{
    QSet<model::Element*> start;
    context.project.collectVisible(start);
    return SetGrouping::groupingElements(start, config);
}

void pruneEmptySets(SetContext& context, SelectionSetsContainer& target)
{
    QList<model::IContainerObject*> empty;
    collectEmptySets(target, empty);
    removeSetObjects(context, empty);
}

void updateSmartSet(SmartSetContainer& set, SetContext& context)
{
    set.setUpdated(QDateTime::currentDateTime());
    if (context.selectionSetModel)
        context.selectionSetModel->startReset();
    if (set.rules().empty()) {
        removeSetObjects(context, set.children());
        if (context.selectionSetModel)
            context.selectionSetModel->finishReset();
        return;
    }
    QList<model::IContainerObject*> references;
    QList<model::IContainer*> pending { &set };
    while (!pending.isEmpty()) {
        model::IContainer* container = pending.takeFirst();
        for (model::IContainerObject* child : container->children()) {
            if (auto* subSet = dynamic_cast<SelectionSetsContainer*>(child))
                pending.append(subSet);
            else
                references.append(child);
        }
    }
    removeSetObjects(context, references);

    QHash<QString, QString> names;
    const QString ownSource = sourceNameOf(context, set);
    if (!ownSource.isEmpty())
        names.insert(ownSource, set.name());
    rememberNames(context, set, ownSource, names);

    const auto& rules = set.rules();
    rules.front()->evaluate(context, nullptr, set, set.groupConfig);
    for (std::size_t i = 1; i < rules.size(); ++i) {
        SelectionSetsContainer temporary(nullptr, QString(), QString());
        rules[i]->evaluate(context, &set, temporary, set.groupConfig);
        // The copy replaces the content, so the sets of the earlier rules leave the repository.
        QList<SelectionSetsContainer*> replaced;
        collectSelectionSets(&set, replaced, 1, 0);
        for (SelectionSetsContainer* old : replaced)
            context.project.repository().removeElement(old);
        set.addSelectionSet(&temporary);
        temporary.deleteAllChildren();
    }
    for (SelectionSetsContainer* subSet : subSetsOf(set)) {
        if (context.project.repository().findElement(subSet->id()) != subSet)
            context.project.repository().addElement(subSet);
    }

    const QString pathBefore = set.name();
    const auto own = names.constFind(set.name());
    if (own != names.constEnd())
        set.setName(own.value());
    restoreNames(set, pathBefore, names);
    if (context.selectionSetModel)
        context.selectionSetModel->finishReset();
}

void updateSmartSets(const QList<SmartSetContainer*>& sets, SetContext& context)
{
    if (context.selectionSetModel)
        context.selectionSetModel->startReset();
    const int n = sets.size();
    for (int i = 0; i < n; ++i) {
        if (context.progress)
            context.progress->message(tr("Updating SmartSet %1 / %2 ... ").arg(i + 1).arg(n));
        updateSmartSet(*sets[i], context);
    }
    if (context.selectionSetModel)
        context.selectionSetModel->finishReset();
}

void updateAllSmartSets(SetContext& context)
{
    QList<SmartSetContainer*> sets;
    model::IContainer* root = context.sets.setTreeRoot();
    if (root) {
        for (model::IContainerObject* child : root->children()) {
            if (auto* smart = dynamic_cast<SmartSetContainer*>(child))
                sets.append(smart);
            if (auto* container = dynamic_cast<model::IContainer*>(child))
                collectSmartSets(container, sets, 2, 0);
        }
    }
    if (sets.isEmpty()) {
        if (context.questions)
            context.questions->information(
                QStringLiteral("Update SmartSets"), tr("No SmartSets found!"));
        return;
    }
    updateSmartSets(sets, context);
}

} // namespace domainGeometry3D
