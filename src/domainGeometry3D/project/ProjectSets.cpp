// SPDX-License-Identifier: GPL-3.0-or-later
// The selection-set operations of the geometry project: the project hands its trees, values and
// question interface to the set module.
#include "basic/identifiers.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/SetGrouping.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/setOperations.h"
#include "domainGeometry3D/sets/smartSetUpdate.h"
#include "model/project/IGlobalProject.h"

namespace domainGeometry3D {

namespace {

SetContext contextOf(Project& project, basic::IUserQuestions* questions)
{
    model::IGlobalProject* global = project.globalProject();
    return SetContext { project, project, project.selectionSetHierarchy(), questions,
        global ? global->progress() : nullptr };
}

template <typename Set>
Set* createRegisteredSet(Project& project, model::IContainer* parent, const QString& id,
    const QString& name, const QString& defaultName)
{
    auto* set = new Set(
        parent, id.isEmpty() ? basic::newUuidString() : id, name.isEmpty() ? defaultName : name);
    set->childrenChanged();
    project.repository().addElement(set);
    return set;
}

} // namespace

model::IContainer* Project::setTreeRoot() const { return m_selectionSetRoot.get(); }

QString Project::setFolder() const
{
    const model::IGlobalProject* global = globalProject();
    return global ? setFolderPath(global->projectDirectory(), global->projectName()) : QString();
}

SelectionSetsContainer* Project::createSelectionSet(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createRegisteredSet<SelectionSetsContainer>(
        *this, parent, id, name, QStringLiteral("newSelectionSet"));
}

SmartSetContainer* Project::createSmartSet(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createRegisteredSet<SmartSetContainer>(
        *this, parent, id, name, QStringLiteral("newSmartSet"));
}

SelectionSetsContainer* Project::findSelectionSet(const QString& id) const
{
    return domainGeometry3D::findSelectionSet(m_selectionSetRoot.get(), id);
}

void Project::addToSelectionSets(model::ISetChooser* chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets)
{
    if (!chooser)
        return;
    SetContext context = contextOf(*this, m_questions);
    domainGeometry3D::addToSelectionSets(context, *chooser, elements, sets);
}

void Project::removeFromSelectionSets(model::ISetChooser* chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets)
{
    if (!chooser)
        return;
    SetContext context = contextOf(*this, m_questions);
    domainGeometry3D::removeFromSelectionSets(context, *chooser, elements, sets);
}

SelectionSetsContainer* Project::createSelectionSetsFromProperties(
    const QList<model::Element*>& elements, const QList<model::PropertyTypeKey>& keys, int maxItems,
    double intervalSize, const QString& name, const QSet<QString>& excluded,
    basic::IProgress* progress, model::IContainer* parent)
{
    SetGrouping grouping(*this, *this, selectionSetHierarchy(), m_questions);
    return grouping.createSelectionSetsFromProperties(
        elements, keys, maxItems, intervalSize, name, excluded, progress, parent);
}

void Project::copyContainerStructure(model::IContainer* source, model::IContainer* target,
    bool merge, const QSet<model::Element*>& restriction)
{
    SetContext context = contextOf(*this, m_questions);
    domainGeometry3D::copyContainerStructure(context, source, target, merge, restriction);
}

void Project::collectGroupingElements(
    QSet<model::Element*>& out, const GroupByPropertyListConfig& config)
{
    SetContext context = contextOf(*this, m_questions);
    out.unite(domainGeometry3D::collectGroupingElements(context, config));
}

void Project::collectVisibleGroupingElements(
    QSet<model::Element*>& out, const GroupByPropertyListConfig& config)
{
    SetContext context = contextOf(*this, m_questions);
    out.unite(domainGeometry3D::collectVisibleGroupingElements(context, config));
}

void Project::createSmartSetFromFilter()
{
    SetContext context = contextOf(*this, m_questions);
    domainGeometry3D::createSmartSetFromFilter(context);
}

} // namespace domainGeometry3D
