// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainTypes/TypeModel.h"

namespace domainTypes {

TypeModel::TypeModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Type Model"))
{ }

} // namespace domainTypes
