// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>

namespace model {

class Element;
class IContainer;

/// Decides which selection sets elements are added to or removed from (the caller asks the user
/// or takes the sets of a command), and records that the operation ran.
class ISetChooser
{
public:
    virtual ~ISetChooser() = default;

    /// Fills sets with the target sets for the elements.
    virtual void chooseSets(const QList<Element*>& elements, QSet<IContainer*>& sets) = 0;

    /// Set once the operation has run.
    bool done = false;
};

} // namespace model
