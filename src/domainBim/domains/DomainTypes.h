// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainTypes {
class TypeProject;
}

namespace domainBim {

class DataProviderTypes;

/// The types domain of the BIM project: its types project and data provider.
class DomainTypes : public DomainBase
{
public:
    explicit DomainTypes(BimProject* project);
    ~DomainTypes() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainTypes::TypeProject& typeProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainTypes::TypeProject> m_domainProject;
    std::unique_ptr<DataProviderTypes> m_provider;
};

} // namespace domainBim
