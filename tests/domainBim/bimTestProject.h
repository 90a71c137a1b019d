// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/project/BimProject.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/domains.h"

#include <QList>
#include <QString>

namespace testSupport {

/// A BIM project with the application's part reduced to fixed answers: removeModel records the
/// entry and disposes of it and its model as the application does.
class TestBimProject : public domainBim::BimProject
{
public:
    using domainBim::BimProject::removeModel;

    ~TestBimProject() override { close(); }

    QString projectId() const override { return QStringLiteral("P-1"); }
    int variantNumber() const override { return 0; }
    QString projectDirectory() const override { return directory; }
    QString projectName() const override { return QStringLiteral("project"); }
    QString projectUser() const override { return QStringLiteral("tester"); }
    basic::ErrorCode openProjectFile(const QString&, const model::OpenProjectOptions&) override
    {
        return basic::ErrorCode(-1, QStringLiteral("Opening is not part of these tests."));
    }

    void removeModel(domainBim::Document* document) override
    {
        removedDocuments.append(document->displayName());
        if (model::IModel* model = document->model()) {
            QList<model::IProject*> projects;
            domainProjects(projects, model::DomainAll);
            for (model::IProject* project : qAsConst(projects)) {
                if (project->models().contains(model))
                    project->removeModel(model);
            }
            delete model;
        }
        delete document;
    }

    /// Empties every domain and the document list, as closing a project does.
    void close()
    {
        QList<model::IProject*> projects;
        domainProjects(projects, model::DomainAll);
        for (model::IProject* project : qAsConst(projects))
            project->clearProject();
        documentModel()->removeAllDocuments();
    }

    QString directory;
    QStringList removedDocuments;
};

} // namespace testSupport
