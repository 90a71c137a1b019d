// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainTypes {

/// One model of object types; its root container holds them.
class TypeModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit TypeModel(const QString& id = QString());
};

} // namespace domainTypes
