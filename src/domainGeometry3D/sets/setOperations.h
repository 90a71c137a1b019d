// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace model {
class Element;
class IContainer;
class ISetChooser;
} // namespace model

namespace domainGeometry3D {

class SelectionSetsContainer;
class SmartSetContainer;
struct SetContext;

/// Adds a reference to each geometric element or composite container of the list to each set
/// the chooser picks, unless the set already references it; other objects are skipped.
void addToSelectionSets(SetContext& context, model::ISetChooser& chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets);

/// Removes the references to the elements from each set the chooser picks; elements a set does
/// not reference are ignored.
void removeFromSelectionSets(SetContext& context, model::ISetChooser& chooser,
    const QList<model::Element*>& elements, QSet<model::IContainer*>& sets);

/// A new smart set below the set root with one filter rule holding the project's current
/// filters, updated at once.
SmartSetContainer* createSmartSetFromFilter(SetContext& context);

/// The first set with the ID, depth first in child order from the root; null when none has it.
SelectionSetsContainer* findSelectionSet(model::IContainer* root, const QString& id);

} // namespace domainGeometry3D
