// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/FactoryWorkScope.h"

#include "basic/identifiers.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "model/values/domains.h"

namespace domainBim {

namespace {

const QString rootItemName = QStringLiteral("BOQ");

} // namespace

FactoryWorkScope::FactoryWorkScope(void* owner)
    : m_owner(owner)
{ }

FactoryWorkScope::~FactoryWorkScope() = default;

domainWorkScope::WorkScopeModel* FactoryWorkScope::createModel()
{
    const QString& id = options().modelId;
    auto* model = keepModel(id.isEmpty()
            ? new domainWorkScope::WorkScopeModel()
            : new domainWorkScope::WorkScopeModel(id, rootItemName, basic::newUuidString()));
    if (!options().modelName.isEmpty())
        model->setName(options().modelName);
    return model;
}

void FactoryWorkScope::deleteModel() { discardModel(); }

model::IProperty* FactoryWorkScope::createProperty(const model::vqiPropertyData& record)
{
    return storeProperty(model::DomainBoq, record);
}

} // namespace domainBim
