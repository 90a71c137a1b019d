// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/providers/domainDataProviders.h"

namespace domainBim {

/// The data provider of the geometry domain. Its geometric quantities come later; for now it
/// answers what every data provider answers.
class DataProviderGeometry : public DomainDataProvider
{
public:
    DataProviderGeometry()
        : DomainDataProvider(
            QStringLiteral("Geometry (DataProvider, Scripts)"), model::DomainGeometry)
    { }
};

} // namespace domainBim
