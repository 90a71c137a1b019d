// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderMaterial.h"

#include "model/values/domains.h"

namespace domainBim {

DataProviderMaterial::DataProviderMaterial(BimProject* project)
    : model::EmptyPropertyProvider(QStringLiteral("Materials (DataProvider)"),
        model::PriorityMaterialData, model::DomainGeometry)
    , m_project(project)
{ }

} // namespace domainBim
