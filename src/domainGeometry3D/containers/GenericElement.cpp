// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"

namespace domainGeometry3D {

namespace {

/// The property through which the editors rename an element.
const QString namePropertyName = QStringLiteral("name");

} // namespace

GenericElement::GenericElement(model::IContainer* parent, const QString& id, const QString& name)
    : GeometryBaseElement(parent, id, name)
{ }

bool GenericElement::isReadOnlyProperty(const QString& propertyName) const
{
    return propertyName == namePropertyName && m_nameReadOnly;
}

bool GenericElement::isBlankText(const QString& text) const { return text.trimmed().isEmpty(); }

} // namespace domainGeometry3D
