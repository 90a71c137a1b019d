// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainDocuments {
class DocumentProject;
}

namespace domainRdbms {
class DataRDBMS;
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

    /// saveDocumentsDomainFiles with the project's relational store.
    int saveDomainFiles(const QString& folder, basic::IProgress* progress) override;
    /// The provider's property programs; 1 written, negative on failure.
    int saveDomainPropertyPrograms(const QString& folder) override;

    /// Writes "<project>.prjDOC.xml" (the model list, the project's values, links and link
    /// rules) and then each document model's file "<n>.modDOC.xml" that changed or is missing;
    /// a model kept as a record of the connected store is handed to it as well. 1 on success,
    /// -1 when the project file or a store step failed (no model file written then), or the code
    /// of the model file that failed. The store and the sink may be null.
    int saveDocumentsDomainFiles(
        const QString& folder, domainRdbms::DataRDBMS* store, basic::IProgress* progress);
    /// 1 written, 2 unchanged with its file present (nothing written), -1 not written.
    int writeDocumentsModelFile(model::IModel& model, const QString& folder);

    domainDocuments::DocumentProject& documentProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainDocuments::DocumentProject> m_domainProject;
    std::unique_ptr<DataProviderDocuments> m_provider;
};

} // namespace domainBim
