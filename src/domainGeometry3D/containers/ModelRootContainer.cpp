// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/ModelRootContainer.h"

namespace domainGeometry3D {

ModelRootContainer::ModelRootContainer(
    model::IContainer* parent, const QString& id, const QString& name)
    : GeometricContainer(parent, id, name)
{ }

} // namespace domainGeometry3D
