// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/FactoryGeometry.h"

#include "domainGeometry3D/model/Model.h"
#include "model/values/domains.h"

namespace domainBim {

FactoryGeometry::FactoryGeometry() = default;

FactoryGeometry::~FactoryGeometry() = default;

domainGeometry3D::Model* FactoryGeometry::createModel()
{
    const QString& id = options().modelId;
    auto* model
        = keepModel(id.isEmpty() ? new domainGeometry3D::Model() : new domainGeometry3D::Model(id));
    if (!options().modelName.isEmpty())
        model->setName(options().modelName);
    return model;
}

void FactoryGeometry::deleteModel() { discardModel(); }

model::IProperty* FactoryGeometry::createProperty(const model::vqiPropertyData& record)
{
    return storeProperty(model::DomainGeometry, record);
}

} // namespace domainBim
