// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainResources/ResourcesModel.h"

namespace domainResources {

ResourcesModel::ResourcesModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Resources Model"))
{ }

} // namespace domainResources
