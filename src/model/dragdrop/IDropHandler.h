// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QDropEvent;
class QMimeData;

namespace model {

class IContainerObject;

/// What a panel does with rows dropped on its object tree. The tree view asks it while the user
/// drags (acceptsMimeData on enter, canDrop on every move) and the tree's item model hands it the
/// drop itself. The target is the tree member under the cursor, null for the empty area below
/// the rows. Handlers belong to the panel that made them; views and models only point to them.
class IDropHandler
{
public:
    virtual ~IDropHandler() = default;

    /// Carries out the drop; row is negative when the drop lands on the target rather than
    /// between rows. True when something was done.
    virtual bool dropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, IContainerObject* target)
        = 0;
    /// Whether the drag may enter the view at all.
    virtual bool acceptsMimeData(const QMimeData* data) const
    {
        Q_UNUSED(data)
        return true;
    }
    /// Whether the drag may be dropped on the target now.
    virtual bool canDrop(IContainerObject* target, const QDropEvent* event) const = 0;
};

} // namespace model
