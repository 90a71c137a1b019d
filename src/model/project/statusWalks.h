// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QtGlobal>

namespace model {

class Element;
class IContainer;
class IProject;

/// True when the status word's bits of the mask are all set (wanted) or not all set (not
/// wanted).
bool statusMatches(quint32 status, quint32 mask, bool wanted);

/// Inserts the elements below the container whose status, as the project answers it, matches
/// the mask and wanted (see statusMatches), descending into every container child. Members of
/// the container have the given depth; nothing is collected deeper than maxDepth (0: no limit).
void collectElementsByStatus(const IProject* project, IContainer* container, QSet<Element*>& out,
    int depth, quint32 mask, bool wanted, int maxDepth);

/// True at the first element below the container, at any depth, whose status matches the mask
/// and wanted. The walk passes over members that are no elements and does not descend into them.
bool containsElementWithStatus(
    const IProject* project, IContainer* container, quint32 mask, bool wanted);

/// Sorts the elements below the container, at any depth, by the project's visibility state:
/// those above 0 go to visible, the others to hidden. Locked elements are left out with
/// everything below them. References stand for their targets; a container reached twice is
/// walked once. Unlike the status word, the state is known before a view shows the project.
void sortElementsByVisibility(const IProject* project, IContainer* container,
    QSet<Element*>& visible, QSet<Element*>& hidden);

} // namespace model
