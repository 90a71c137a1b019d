// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometryBaseElement.h"
#include "model/objects/IContainer.h"
#include "model/objects/IProxy.h"

namespace domainGeometry3D {

/// An entry of the geometry tree that stands for an object kept elsewhere (a reference read
/// from a model file). It is read with the target's ID only and resolved once the reader has
/// loaded everything; from then on walks that go through object() reach the target. It may hold
/// sub-objects of its own, into which collectors descend. The target is not owned.
class GeometricProxy : public GeometryBaseElement, public model::IContainer, public model::IProxy
{
public:
    /// A given parent receives the new proxy as a child.
    GeometricProxy(model::IContainer* parent, const QString& id, const QString& name);

    /// The target; null while unresolved.
    model::IObject* object() const override { return m_target; }
    /// A blank property name only.
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;

    model::IObject* target() const { return m_target; }
    /// Resolves the proxy.
    void setTarget(model::IObject* target) { m_target = target; }
    const QString& targetId() const { return m_targetId; }
    /// Stores the ID only while the proxy is unresolved; a resolved proxy keeps its ID.
    void setTargetId(const QString& id);

private:
    model::IObject* m_target = nullptr;
    QString m_targetId;
};

} // namespace domainGeometry3D
