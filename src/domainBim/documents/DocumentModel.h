// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QList>
#include <QModelIndex>
#include <QString>

namespace model {
class IModel;
}

namespace domainBim {

class BimProject;
class Document;

/// The project's list of imported documents: every model that came from a file or that the
/// project made in the domains that register them, and every property database opened into the
/// project, shown as a table of four columns (model, project file, imported file, import time).
/// It is where the rest of the system asks whether a file is already in the project, and the
/// way models leave the project: a removed entry is handed to the project's removeModel, which
/// disposes of it. The list never deletes an entry itself. Changes run inside transactions, so
/// listeners see one start and one finish around nested changes. GUI thread only.
class DocumentModel : public basic::TableModel
{
    Q_OBJECT

public:
    /// The project (not owned) is also the Qt parent.
    explicit DocumentModel(BimProject* project);
    ~DocumentModel() override;

    QList<Document*> documents() const { return m_documents; }
    int transactionDepth() const { return m_transactionDepth; }

    // As a table.

    /// "Model", "Project File", "Imported File", "Imported (Time)", translated.
    QStringList headerLabels() const override;
    int itemCount() const override { return m_documents.size(); }
    void swapRows(int first, int second) override;
    /// The entry's display name.
    QString rowSearchText(int row) const override;
    /// Display texts by column; the foreground blue for a database entry, red for a file
    /// changed after its import.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Changes.

    /// Removes every entry, each handed to the project's removeModel, in one transaction; the
    /// transaction depth is 0 afterwards.
    void removeAllDocuments();

    // Lookups: null or empty when nothing matches.

    Document* documentForModel(const model::IModel* model) const;
    /// The first entry whose imported file is the path: compared as absolute paths, or by file
    /// name alone.
    Document* documentByFileName(const QString& path, bool absolute) const;
    /// The first entry whose imported file has the path's complete base name.
    Document* documentByBaseName(const QString& path) const;
    /// Every entry whose imported file has exactly that suffix.
    QList<Document*> documentsWithSuffix(const QString& suffix) const;
    /// The number of entries that hold a geometry model.
    int geometryDocumentCount() const;

public slots:
    /// Appends the entry (null is ignored) and announces it; an entry of a geometry model then
    /// resolves the geometric proxies still waiting for their target.
    void addDocument(domainBim::Document* document);
    /// Takes every occurrence of the entry out and hands it to removeModel; nothing when the
    /// entry is not in the list.
    void removeDocument(domainBim::Document* document);
    /// Takes out every entry with exactly that imported file, each handed to removeModel.
    void removeDocumentByExportFileName(const QString& fileName);
    /// Takes out the first entry whose imported file has the suffix (compared in lower case)
    /// and hands it to removeModel.
    void removeDocumentByExtension(const QString& suffix);
    void removeItem(const QModelIndex& index);
    void startTransaction();
    void finishTransaction();

signals:
    void documentAdded(domainBim::Document* document);
    void transactionStarted();
    void transactionFinished();

private:
    /// Takes the entry at the row out inside a transaction and hands it to removeModel.
    void removeAt(int row);
    /// Gives every waiting geometric proxy of the geometry project the element of its stored ID.
    void resolveGeometricProxies();

    QList<Document*> m_documents;
    BimProject* m_project;
    int m_transactionDepth = 0;
};

} // namespace domainBim
