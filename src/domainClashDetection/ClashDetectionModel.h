// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainClashDetection {

/// One clash-detection model; its root container holds the runs.
class ClashDetectionModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit ClashDetectionModel(const QString& id = QString());
};

} // namespace domainClashDetection
