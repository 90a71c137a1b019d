// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// Walks over a project's tree used by every domain. They visit the counted children only, depth
// first in child order, each member before its own children; children of the root have depth 1.

namespace model {

class Element;
class IContainer;
class IContainerObject;
class IModel;

/// Appends every member below the root whose depth is at most maxDepth (0: no limit).
void collectContainerObjects(IContainer* root, QList<IContainerObject*>& out, int maxDepth);
/// The same walk, recording every member that is an element with its depth.
void collectElementsWithDepth(IContainer* root, QHash<Element*, int>& out, int maxDepth);
/// The highest ancestor of the object that lies in the set; the object itself when none does.
IContainerObject* topmostAncestorInSet(
    const QSet<IContainerObject*>& set, IContainerObject* object);
/// The names of the object and its ancestors without the two topmost ones, top down, each
/// preceded by "/"; the object's own name when that leaves nothing.
QString objectPath(IContainerObject* object);

/// How far the object lies below the model's root container: 0 for the root itself, 1 for its
/// children and so on; -1 when the root is not among the object's ancestors.
int depthBelowModelRoot(IContainerObject* object, const IModel* model);

} // namespace model
