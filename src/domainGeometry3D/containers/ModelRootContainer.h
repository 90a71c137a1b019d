// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/GeometricContainer.h"

namespace domainGeometry3D {

/// The root of a geometry model's tree; its children are the model's root containers. It adds
/// nothing to a container: the class marks the one node a model accepts as its root.
class ModelRootContainer : public GeometricContainer
{
public:
    /// A given parent receives the new container as a child.
    ModelRootContainer(model::IContainer* parent, const QString& id, const QString& name);
};

} // namespace domainGeometry3D
