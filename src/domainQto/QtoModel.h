// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainQto {

/// One quantity take-off model; its root container holds the construction elements.
class QtoModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit QtoModel(const QString& id = QString());
};

} // namespace domainQto
