// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometryBaseElement.h"

namespace domainGeometry3D {

/// An element of the geometry domain without geometry: an imported object that carries only
/// properties. Its name can be made read-only for the property editors.
class GenericElement : public GeometryBaseElement
{
public:
    /// A given parent receives the new element as a child.
    GenericElement(model::IContainer* parent, const QString& id, const QString& name);

    /// Whether the property may not be edited: the name while nameReadOnly is set.
    virtual bool isReadOnlyProperty(const QString& propertyName) const;
    /// True for a text that is empty after trimming white space.
    virtual bool isBlankText(const QString& text) const;

    /// False after construction.
    bool nameReadOnly() const { return m_nameReadOnly; }
    void setNameReadOnly(bool readOnly) { m_nameReadOnly = readOnly; }

private:
    bool m_nameReadOnly = false;
};

} // namespace domainGeometry3D
