// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

namespace basic {
class IProgress;
}

namespace model {

class IContainer;
class IContainerObject;
class IObjectHierarchy;

// Changing the order and nesting of the members of an object tree: the operations behind the
// move, indent, outdent and sort commands of the tree views. They work straight on the member
// lists of the containers and mark the models they change as updated; the tree model brackets
// each call with its layout signals. Members without parent are passed over.

/// An ordering of tree members for sorting (see treeGrouping.h).
using TreeOrdering = bool (*)(IContainerObject* a, IContainerObject* b);

/// Containers with more members are left unsorted.
constexpr int maxSortedMembers = 5000;

/// Moves each entry one place towards the start of its parent's list, as far as the other
/// entries allow: entries packed at the top stay. Moving rows of the root reorders the project's
/// model list the same way and marks the project changed.
void moveEntriesUp(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries);
/// The mirror image of moveEntriesUp: entries packed at the bottom stay.
void moveEntriesDown(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries);
/// In the order of their positions, each entry becomes the last member of the container just
/// above it; an entry without a container above stays. Consecutive entries follow the first
/// into the same container, in their order.
void indentEntries(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries);
/// Each entry moves out of its container to the place right after it in the enclosing container;
/// members of top-level containers stay (they would become top-level rows).
void outdentEntries(IObjectHierarchy& tree, const QSet<IContainerObject*>& entries);
/// Orders the counted members of the container by less (a stable sort) and marks it changed,
/// then does the same in its member containers, down to the depth limit (0: no limit, 1: only
/// the container's own members). A container of more than maxSortedMembers keeps its order and
/// is reported to the sink, which also shows which container is being sorted.
void sortMembers(
    IContainer* container, TreeOrdering less, int depthLimit, basic::IProgress* progress);

} // namespace model
