// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainDocuments {
class DocumentProject;
}

namespace domainBim {

class DataProviderDocuments;

/// The documents domain of the BIM project: its documents project and data provider.
class DomainDocuments : public DomainBase
{
public:
    explicit DomainDocuments(BimProject* project);
    ~DomainDocuments() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainDocuments::DocumentProject& documentProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainDocuments::DocumentProject> m_domainProject;
    std::unique_ptr<DataProviderDocuments> m_provider;
};

} // namespace domainBim
