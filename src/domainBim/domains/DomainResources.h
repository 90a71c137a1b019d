// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainResources {
class ResourcesProject;
}

namespace domainBim {

class DataProviderResources;

/// The resources domain of the BIM project: its resources project and data provider.
class DomainResources : public DomainBase
{
public:
    explicit DomainResources(BimProject* project);
    ~DomainResources() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainResources::ResourcesProject& resourcesProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainResources::ResourcesProject> m_domainProject;
    std::unique_ptr<DataProviderResources> m_provider;
};

} // namespace domainBim
