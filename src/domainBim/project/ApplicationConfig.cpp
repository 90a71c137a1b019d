// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/ApplicationConfig.h"

namespace domainBim {

ApplicationConfig::ApplicationConfig(
    const QString& applicationId, const QString& applicationDisplayName)
    : applicationId(applicationId)
    , applicationDisplayName(applicationDisplayName)
{ }

ApplicationConfig::~ApplicationConfig() = default;

QString ApplicationConfig::writeConfigFile() { return QString(); }

} // namespace domainBim
