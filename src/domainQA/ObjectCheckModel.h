// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainQA {

/// One model of object checks; its root container holds the check runs.
class ObjectCheckModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit ObjectCheckModel(const QString& id = QString());
};

} // namespace domainQA
