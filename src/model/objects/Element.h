// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "model/objects/IContainerObject.h"
#include "model/objects/IStatusObject.h"

#include <QString>

#include <cstdint>

namespace model {

class IContainer;

/// The concrete base of all domain elements: identity, display status, membership in the
/// project's tree and the variant-map form. Each domain class answers its own domain type.
class Element : public IStatusObject, public basic::ISerializable, public virtual IContainerObject
{
public:
    /// A new element with a fresh identifier and an empty name, registered in the parent when one
    /// is given (counted or not, see IContainer::addChild).
    explicit Element(IContainer* parent = nullptr, bool counted = true);
    Element(IContainer* parent, const QString& id, const QString& name, bool counted = true);

    const QString& id() const override { return m_id; }
    const QString& name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    /// Gives the element another ID. Repositories file elements and values by ID: take the
    /// element out of every repository that holds it first and register it again afterwards.
    void setId(const QString& id) { m_id = id; }

    /// Writes "ID", "Name" and "ElementType" ("unknown" here), each unless its key is excluded.
    /// Derived elements call it and add their own keys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Reads nothing.
    bool read(const QVariantMap& map) override;

    /// The number of the element's entry in the 3D view's scene graph; 0 while it has none.
    /// The scene graph alone writes it, when it enters, moves or removes the entry.
    std::uint32_t sceneEntry() const { return m_sceneEntry; }
    void setSceneEntry(std::uint32_t entry) { m_sceneEntry = entry; }

    IObject* object() const override;
    bool acceptsKey(const PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const PropertyTypeKey& column) const override;

protected:
    /// The type name written under "ElementType".
    virtual QString elementType() const;

    QString m_id;
    QString m_name;

private:
    std::uint32_t m_sceneEntry = 0;
};

} // namespace model
