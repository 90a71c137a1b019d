// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/documents/DocumentModel.h"

#include "domainBim/documents/Document.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/repository/treeWalks.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace domainBim {

namespace {

const char* const translationContext = "domainBim::DocumentModel";

enum Column { ColumnModel = 0, ColumnProjectFile = 1, ColumnImportedFile = 2, ColumnImported = 3 };

QString suffixOf(const QString& fileName) { return QFileInfo(fileName).suffix(); }

} // namespace

DocumentModel::DocumentModel(BimProject* project)
    : basic::TableModel(project)
    , m_project(project)
{
    qRegisterMetaType<domainBim::Document*>();
}

DocumentModel::~DocumentModel() = default;

QStringList DocumentModel::headerLabels() const
{
    static const QStringList labels = { QCoreApplication::translate(translationContext, "Model"),
        QCoreApplication::translate(translationContext, "Project File"),
        QCoreApplication::translate(translationContext, "Imported File"),
        QCoreApplication::translate(translationContext, "Imported (Time)") };
    return labels;
}

void DocumentModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_documents.size() && second < m_documents.size())
        m_documents.swapItemsAt(first, second);
}

QString DocumentModel::rowSearchText(int row) const
{
    return row >= 0 && row < m_documents.size() ? m_documents.at(row)->displayName() : QString();
}

QVariant DocumentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_documents.size())
        return QVariant();
    const Document* document = m_documents.at(index.row());
    const model::MetaData* metaData = document->metaData();
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColumnModel:
            return document->displayName();
        case ColumnProjectFile:
            return QDir::toNativeSeparators(metaData->projectFileName());
        case ColumnImportedFile:
            return QDir::toNativeSeparators(metaData->exportFileName());
        case ColumnImported: {
            const QDateTime imported = metaData->imported();
            return imported.date().year() > 1970
                ? imported.toString(QStringLiteral("dd MMM yyyy - hh:mm"))
                : QStringLiteral("N/A");
        }
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole) {
        if (!document->model() && isDatabaseFileName(metaData->exportFileName()))
            return QBrush(QColor(0, 0, 255));
        const QFileInfo file(metaData->exportFileName());
        if (file.exists() && file.lastModified() > metaData->imported())
            return QBrush(QColor(255, 0, 0));
    }
    return QVariant();
}

void DocumentModel::startTransaction()
{
    if (m_transactionDepth++ == 0)
        emit transactionStarted();
}

void DocumentModel::finishTransaction()
{
    if (m_transactionDepth-- == 1)
        emit transactionFinished();
}

void DocumentModel::addDocument(Document* document)
{
    if (!document)
        return;
    startTransaction();
    m_documents.append(document);
    resetModel();
    emit documentAdded(document);
    finishTransaction();
    // Clash and check runs re-resolve their element references once their domains can.
    if (document->kind() == Document::KindGeometry)
        resolveGeometricProxies();
}

void DocumentModel::removeDocument(Document* document)
{
    if (!m_documents.removeAll(document))
        return;
    startTransaction();
    resetModel();
    m_project->removeModel(document);
    finishTransaction();
}

void DocumentModel::removeAt(int row)
{
    startTransaction();
    Document* document = m_documents.takeAt(row);
    resetModel();
    m_project->removeModel(document);
    finishTransaction();
}

void DocumentModel::removeItem(const QModelIndex& index)
{
    if (index.isValid() && index.row() < m_documents.size())
        removeAt(index.row());
}

void DocumentModel::removeDocumentByExtension(const QString& suffix)
{
    const QString wanted = suffix.toLower();
    for (int row = 0; row < m_documents.size(); ++row) {
        if (suffixOf(m_documents.at(row)->metaData()->exportFileName()).toLower() == wanted) {
            removeAt(row);
            return;
        }
    }
}

void DocumentModel::removeDocumentByExportFileName(const QString& fileName)
{
    for (int row = 0; row < m_documents.size();) {
        if (m_documents.at(row)->metaData()->exportFileName() == fileName)
            removeAt(row);
        else
            ++row;
    }
}

void DocumentModel::removeAllDocuments()
{
    startTransaction();
    const QList<Document*> documents = m_documents;
    for (Document* document : documents)
        removeDocument(document);
    finishTransaction();
    m_transactionDepth = 0;
}

Document* DocumentModel::documentForModel(const model::IModel* model) const
{
    for (Document* document : m_documents) {
        if (document->model() == model)
            return document;
    }
    return nullptr;
}

Document* DocumentModel::documentByFileName(const QString& path, bool absolute) const
{
    const QFileInfo wanted(path);
    for (Document* document : m_documents) {
        const QFileInfo file(document->metaData()->exportFileName());
        if (absolute ? file.absoluteFilePath() == wanted.absoluteFilePath()
                     : file.fileName() == wanted.fileName())
            return document;
    }
    return nullptr;
}

Document* DocumentModel::documentByBaseName(const QString& path) const
{
    const QString wanted = QFileInfo(path).completeBaseName();
    for (Document* document : m_documents) {
        if (QFileInfo(document->metaData()->exportFileName()).completeBaseName() == wanted)
            return document;
    }
    return nullptr;
}

QList<Document*> DocumentModel::documentsWithSuffix(const QString& suffix) const
{
    QList<Document*> found;
    for (Document* document : m_documents) {
        if (suffixOf(document->metaData()->exportFileName()) == suffix)
            found.append(document);
    }
    return found;
}

int DocumentModel::geometryDocumentCount() const
{
    int count = 0;
    for (const Document* document : m_documents) {
        if (dynamic_cast<domainGeometry3D::Model*>(document->model()))
            ++count;
    }
    return count;
}

void DocumentModel::resolveGeometricProxies()
{
    domainGeometry3D::Project* geometry = m_project->geometryProject();
    if (!geometry || !geometry->hierarchyRoot())
        return;
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(geometry->hierarchyRoot(), members, 0);
    for (model::IContainerObject* member : qAsConst(members)) {
        auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(member);
        if (!proxy || proxy->target() || proxy->targetId().isEmpty())
            continue;
        auto* target = dynamic_cast<domainGeometry3D::GeometricElement*>(
            geometry->findElement(proxy->targetId()));
        if (target) {
            proxy->setTargetId(QString());
            proxy->setTarget(target);
        }
    }
}

} // namespace domainBim
