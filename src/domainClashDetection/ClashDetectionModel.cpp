// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainClashDetection/ClashDetectionModel.h"

namespace domainClashDetection {

ClashDetectionModel::ClashDetectionModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Clash Detection Model"))
{ }

} // namespace domainClashDetection
