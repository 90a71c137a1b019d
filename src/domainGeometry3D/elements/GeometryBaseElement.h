// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Element.h"

namespace domainGeometry3D {

/// Marks an element as belonging to the geometry domain: every geometry class answers the
/// geometry domain type through it. Generic elements and proxies derive from it directly; the
/// elements with bounding volumes and render data build on it.
class GeometryBaseElement : public model::Element
{
public:
    /// A given parent receives the new element as a child.
    GeometryBaseElement(model::IContainer* parent, const QString& id, const QString& name);

    /// The geometry domain, for every class of this domain.
    int domainType() const override;
};

} // namespace domainGeometry3D
