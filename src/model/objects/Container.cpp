// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Container.h"

namespace model {

// The element part registers in the parent; the container part must not register a second time.
Container::Container(IContainer* parent, bool counted)
    : Element(parent, counted)
    , IContainer(nullptr)
{ }

Container::Container(IContainer* parent, const QString& id, const QString& name, bool counted)
    : Element(parent, id, name, counted)
    , IContainer(nullptr)
{ }

} // namespace model
