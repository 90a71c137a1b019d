// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/HierarchyProxy.h"
#include "model/objects/IContainer.h"

#include <memory>

namespace model {

/// A node of a proxy tree that can hold child proxies: filtered or regrouped views mirror the
/// containers of a project's tree with these nodes without touching the real tree. Its target is
/// the container it mirrors, or none for a synthetic root.
class HierarchyProxyContainer : public HierarchyProxy, public IContainer
{
public:
    /// Registers in the parent (counted) when one is given.
    explicit HierarchyProxyContainer(IContainer* parent = nullptr);

    IObject* object() const override { return HierarchyProxy::object(); }
    bool acceptsKey(const PropertyTypeKey& key) const override { return hasBlankName(key); }
    bool acceptsDropOnProperty(const PropertyTypeKey& column) const override { return false; }
};

/// Deletes a proxy tree: every member below the root, then the root.
struct ProxyTreeDeleter
{
    void operator()(HierarchyProxyContainer* root) const;
};

/// A proxy tree owned by whoever asked for it (the result of the filters' hierarchy walks).
using ProxyTree = std::unique_ptr<HierarchyProxyContainer, ProxyTreeDeleter>;

} // namespace model
