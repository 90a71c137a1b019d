// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainResources {

/// One model of resources; its root container holds them.
class ResourcesModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit ResourcesModel(const QString& id = QString());
};

} // namespace domainResources
