// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/dragdrop/DropHandlerDomainBase.h"

namespace domainBim {

/// The drop handler of the project structure, the tree of the geometry models. Elements dragged
/// onto a container of their own model are regrouped under it; elements dropped on the empty
/// area are collected as references in a new model "newModel"; link rules dropped onto a
/// container are assigned to it. A model root may only be copied, with Ctrl held. Elements of
/// a model without write right are never moved.
class DropHandlerProjectStructure : public DropHandlerDomainBase
{
public:
    using DropHandlerDomainBase::DropHandlerDomainBase;

    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        model::IContainerObject* target) override;
    bool canDrop(model::IContainerObject* target, const QDropEvent* event) const override;

private:
    bool canMoveOnto(model::IContainerObject* target, const QMimeData* data) const;
    bool dropOnContainer(const QMimeData* data, int row, model::IContainerObject* target);
    bool dropOnEmptyArea(const QMimeData* data);
};

} // namespace domainBim
