// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

namespace datamodelIFC {

class IfcObject;

/// One node of the spatial tree of an IFC import: an object with the items below it along the
/// decomposition and containment relations, and its openings apart. An item owns its children
/// and openings; the root item has no object and no parent.
struct IfcTreeItem
{
    /// Appends a new item for the object to the openings or to the children.
    IfcTreeItem* append(IfcObject* item, bool opening)
    {
        auto& list = opening ? openings : children;
        list.push_back(std::make_unique<IfcTreeItem>());
        list.back()->parent = this;
        list.back()->object = item;
        return list.back().get();
    }

    IfcTreeItem* parent = nullptr;
    IfcObject* object = nullptr;
    std::vector<std::unique_ptr<IfcTreeItem>> children;
    std::vector<std::unique_ptr<IfcTreeItem>> openings;
};

} // namespace datamodelIFC
