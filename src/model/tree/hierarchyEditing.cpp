// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tree/hierarchyEditing.h"

#include "model/objects/IContainer.h"
#include "model/objects/IObject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"

#include "basic/IProgress.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QVector>

#include <algorithm>

namespace model {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ObjectHierarchyModel", text); }

/// The positions of the entries in their parents, ascending per parent.
QHash<IContainer*, QList<int>> positionsByParent(const QSet<IContainerObject*>& entries)
{
    QHash<IContainer*, QList<int>> positions;
    for (IContainerObject* entry : entries) {
        IContainer* parent = entry ? entry->parent() : nullptr;
        if (parent)
            positions[parent].append(entry->indexInParent());
    }
    for (QList<int>& list : positions)
        std::sort(list.begin(), list.end());
    return positions;
}

/// Exchanges the neighbours at first and first + 1 of the parent; rows of the root are models,
/// whose order in the project follows.
void swapNeighbours(IObjectHierarchy& tree, IContainer* parent, int first)
{
    parent->swapChildren(first, first + 1);
    tree.markModelUpdated(parent);
    IProject* project = tree.project();
    if (project && parent == tree.rootContainer()) {
        project->swapModels(first, first + 1);
        project->projectMetaData().markUpdated();
    }
}

QString nameOf(IContainer* container)
{
    const IObject* object = container->object();
    return object ? object->name() : QString();
}

void sortLevel(
    IContainer* container, TreeOrdering less, int depthLimit, int depth, basic::IProgress* progress)
{
    if (depthLimit > 0 && depth >= depthLimit)
        return;
    const int count = container->count();
    QVector<IContainerObject*> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i)
        members.append(container->childAt(i));

    if (count <= maxSortedMembers) {
        if (progress && container->object() && count > 0)
            progress->statusMessage(
                tr("Sorting container [%1] (%2 items) ...").arg(nameOf(container)).arg(count));
        std::stable_sort(members.begin(), members.end(), less);
        // Each place takes its member from further down the list, so the earlier places stay.
        for (int i = 0; i < members.size(); ++i)
            container->swapChildren(i, container->indexOf(members.at(i)));
        container->setChangeState(2);
    } else if (progress) {
        progress->message(tr("Skip container [%1], more than 5000 items!").arg(nameOf(container)));
    }
    for (IContainerObject* member : qAsConst(members)) {
        if (auto* inner = dynamic_cast<IContainer*>(member))
            sortLevel(inner, less, depthLimit, depth + 1, progress);
    }
}

} // namespace

void moveEntriesUp(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries)
{
    const QHash<IContainer*, QList<int>> positions = positionsByParent(entries);
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const QList<int>& list = it.value();
        for (int i = 0; i < list.size(); ++i) {
            if (i < list.at(i))
                swapNeighbours(tree, it.key(), list.at(i) - 1);
        }
    }
}

void moveEntriesDown(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries)
{
    const QHash<IContainer*, QList<int>> positions = positionsByParent(entries);
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const QList<int>& list = it.value();
        const int count = it.key()->count();
        for (int i = list.size() - 1; i >= 0; --i) {
            if (list.size() - i < count - list.at(i))
                swapNeighbours(tree, it.key(), list.at(i));
        }
    }
}

void indentEntries(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries)
{
    QList<IContainerObject*> ordered;
    for (IContainerObject* entry : entries) {
        if (entry)
            ordered.append(entry);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](IContainerObject* a, IContainerObject* b) {
        return qMax(a->indexInParent(), 0) < qMax(b->indexInParent(), 0);
    });
    for (IContainerObject* entry : qAsConst(ordered)) {
        IContainer* parent = entry->parent();
        const int position = entry->indexInParent();
        if (!parent || position < 1)
            continue;
        auto* above = dynamic_cast<IContainer*>(parent->childAt(position - 1));
        if (!above)
            continue;
        entry->moveTo(above);
        tree.markModelUpdated(entry);
    }
}

void outdentEntries(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries)
{
    for (IContainerObject* entry : entries) {
        IContainer* parent = entry ? entry->parent() : nullptr;
        IContainer* enclosing = parent ? parent->parent() : nullptr;
        // Members of the root and of top-level containers stay inside the tree's levels.
        if (!enclosing || parent == tree.rootContainer() || enclosing == tree.rootContainer())
            continue;
        entry->moveTo(enclosing, enclosing->indexOf(parent) + 1);
        tree.markModelUpdated(entry);
    }
}

void sortMembers(
    IContainer* container, TreeOrdering less, int depthLimit, basic::IProgress* progress)
{
    if (container && less)
        sortLevel(container, less, depthLimit, 0, progress);
}

} // namespace model
