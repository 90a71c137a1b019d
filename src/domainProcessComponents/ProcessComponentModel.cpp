// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainProcessComponents/ProcessComponentModel.h"

namespace domainProcessComponents {

ProcessComponentModel::ProcessComponentModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Process Component Model"))
{ }

} // namespace domainProcessComponents
