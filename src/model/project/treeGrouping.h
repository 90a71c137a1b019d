// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

namespace model {

class IContainer;
class IContainerObject;
class IObjectHierarchy;
class IProject;

// Grouping the members of a container of an object tree by the values of one column, and the
// orderings by which trees are sorted.

/// The name of the marker property of group containers; its value is the user who grouped.
extern const QString groupedByPropertyName;
/// The group of members without a value.
extern const QString emptyGroupName;

/// Moves the visible element members of the container into new group containers, one per
/// distinct text of the column's property (members without a value into "(empty)"), in order of
/// first appearance. Hidden members and other members stay. Nothing happens for a column
/// without a property or a tree without a project. Groups of earlier runs are not reused.
void groupByColumn(IObjectHierarchy& tree, IContainer* container, int column);
/// Moves the members of the container's groups back into the container, after its counted
/// members, and hands the group elements to the global project for removal.
void ungroup(IObjectHierarchy& tree, IContainer* container);

/// The project and column by which a tree is being sorted; the orderings below read it.
void setTreeSortContext(IProject* project, const PropertyTypeKey& key);
IProject* treeSortProject();
PropertyTypeKey treeSortKey();

// Orderings of tree members for sorting (strict weak orderings): visible elements first, then
// hidden elements, then members that are no elements. Among visible elements the sort key's
// values decide (numbers as numbers, other types as texts); elements without a value come after
// those with one, in both directions. The name orderings compare the members' names.

bool compareByValueAscending(IContainerObject* a, IContainerObject* b);
bool compareByValueDescending(IContainerObject* a, IContainerObject* b);
bool compareByNameAscending(IContainerObject* a, IContainerObject* b);
bool compareByNameDescending(IContainerObject* a, IContainerObject* b);

} // namespace model
