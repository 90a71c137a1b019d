// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricProxy.h"

namespace domainGeometry3D {

// The element part registers in the parent; the container part must not register a second time.
GeometricProxy::GeometricProxy(model::IContainer* parent, const QString& id, const QString& name)
    : GeometryBaseElement(parent, id, name)
    , model::IContainer(nullptr)
{ }

bool GeometricProxy::acceptsKey(const model::PropertyTypeKey& key) const
{
    return model::hasBlankName(key);
}

bool GeometricProxy::acceptsDropOnProperty(const model::PropertyTypeKey& column) const
{
    Q_UNUSED(column)
    return false;
}

void GeometricProxy::setTargetId(const QString& id)
{
    if (!m_target)
        m_targetId = id;
}

} // namespace domainGeometry3D
