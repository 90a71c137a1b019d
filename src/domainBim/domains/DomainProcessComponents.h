// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainProcessComponents {
class ProcessComponentProject;
}

namespace domainBim {

class DataProviderProcessComponents;

/// The process-components domain of the BIM project: its process-component project and data
/// provider.
class DomainProcessComponents : public DomainBase
{
public:
    explicit DomainProcessComponents(BimProject* project);
    ~DomainProcessComponents() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainProcessComponents::ProcessComponentProject& processComponentProject() const
    {
        return *m_domainProject;
    }

private:
    std::unique_ptr<domainProcessComponents::ProcessComponentProject> m_domainProject;
    std::unique_ptr<DataProviderProcessComponents> m_provider;
};

} // namespace domainBim
