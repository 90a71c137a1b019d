// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/ObjectCheckModel.h"

namespace domainQA {

ObjectCheckModel::ObjectCheckModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Object Check Model"))
{ }

} // namespace domainQA
