// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/FactoryActivities.h"

#include "basic/identifiers.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "model/values/domains.h"

namespace domainBim {

FactoryActivities::FactoryActivities(void* owner)
    : m_owner(owner)
{ }

FactoryActivities::~FactoryActivities() = default;

domainActivities::TaskModel* FactoryActivities::createModel()
{
    const QString id = options().modelId.isEmpty() ? basic::newUuidString() : options().modelId;
    auto* model = keepModel(new domainActivities::TaskModel(id, QString()));
    if (!options().modelName.isEmpty())
        model->rootTask()->setName(options().modelName);
    return model;
}

model::IProperty* FactoryActivities::createProperty(const model::vqiPropertyData& record)
{
    return storeProperty(model::DomainActivities, record);
}

} // namespace domainBim
