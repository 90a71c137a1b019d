// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQto/QtoModel.h"

namespace domainQto {

QtoModel::QtoModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("QTO Model"))
{ }

} // namespace domainQto
