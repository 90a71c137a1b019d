// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainProcessComponents {

/// One model of process components; its root container holds them.
class ProcessComponentModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit ProcessComponentModel(const QString& id = QString());
};

} // namespace domainProcessComponents
