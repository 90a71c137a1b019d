// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/GeometryBaseElement.h"

#include "model/values/domains.h"

namespace domainGeometry3D {

GeometryBaseElement::GeometryBaseElement(
    model::IContainer* parent, const QString& id, const QString& name)
    : model::Element(parent, id, name)
{ }

int GeometryBaseElement::domainType() const { return model::DomainGeometry; }

} // namespace domainGeometry3D
