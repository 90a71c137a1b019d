// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>

namespace model {
class Element;
class IContainer;
class IContainerObject;
} // namespace model

namespace domainGeometry3D {

class GroupByPropertyListConfig;
class SelectionSetsContainer;
class SmartSetContainer;
struct SetContext;

/// Copies the tree below source into target: elements (and composite containers) become
/// references, unless a non-empty restriction leaves them out; plain containers become sets,
/// with merge the first set of the same name or source name, and take the container's stored
/// property values.
void copyContainerStructure(SetContext& context, model::IContainer* source,
    model::IContainer* target, bool merge, const QSet<model::Element*>& restriction);

/// The elements of the project's object tree that a grouping with the configuration takes.
QSet<model::Element*> collectGroupingElements(
    SetContext& context, const GroupByPropertyListConfig& config);

/// The same, starting from the project's visible elements.
QSet<model::Element*> collectVisibleGroupingElements(
    SetContext& context, const GroupByPropertyListConfig& config);

/// Deletes every set below target (not target itself) that holds nothing but empty sets.
void pruneEmptySets(SetContext& context, SelectionSetsContainer& target);

/// Takes the objects out of their containers, unregisters the sets among them and below them
/// from the project's repository and deletes them; referenced elements stay.
void removeSetObjects(SetContext& context, const QList<model::IContainerObject*>& objects);

/// Recomputes a smart set from its rules, keeping the names the user gave generated groups.
void updateSmartSet(SmartSetContainer& set, SetContext& context);

/// Updates the sets in list order, with a progress line per set, inside one reset.
void updateSmartSets(const QList<SmartSetContainer*>& sets, SetContext& context);

/// Updates every smart set of the selection-set tree; tells the user when there is none.
void updateAllSmartSets(SetContext& context);

} // namespace domainGeometry3D
