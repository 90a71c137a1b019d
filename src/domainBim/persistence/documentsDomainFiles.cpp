// SPDX-License-Identifier: GPL-3.0-or-later
// The documents domain's side files.
#include "domainBim/domains/DomainDocuments.h"
#include "domainBim/persistence/domainFiles.h"
#include "domainBim/persistence/sideFiles.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainDocuments/DocumentProject.h"
#include "model/objects/IObject.h"
#include "model/repository/IModel.h"

#include <QCoreApplication>
#include <QSet>

namespace domainBim {

namespace {

const DomainFileKind& documentsFiles()
{
    static const DomainFileKind kind { QStringLiteral("domainDocuments"),
        QStringLiteral(".prjDOC.xml"), QStringLiteral("documents"), QStringLiteral(".modDOC.xml"),
        "PersistenceDocuments", QT_TRANSLATE_NOOP("PersistenceDocuments", "Write Documents model"),
        QT_TRANSLATE_NOOP("PersistenceDocuments", "Writing Documents model") };
    return kind;
}

} // namespace

int DomainDocuments::saveDomainFiles(const QString& folder, basic::IProgress* progress)
{
    return saveDocumentsDomainFiles(folder, &project()->rdbms()->store(), progress);
}

int DomainDocuments::saveDomainPropertyPrograms(const QString& folder)
{
    return writePropertyProgramsFile(dataProvider(), folder).code;
}

int DomainDocuments::saveDocumentsDomainFiles(
    const QString& folder, domainRdbms::DataRDBMS* store, basic::IProgress* progress)
{
    if (writeDomainProjectFile(*project(), *m_domainProject, documentsFiles(), folder, store, {}, {})
        < 0)
        return -1;
    return saveDomainModels(*project(), *m_domainProject, documentsFiles(), folder, store,
        progress, [&](model::IModel& model) { return writeDocumentsModelFile(model, folder); });
}

int DomainDocuments::writeDocumentsModelFile(model::IModel& model, const QString& folder)
{
    return writeDomainModelFile(model, documentsFiles().modelRoot, folder,
        [&](QXmlStreamWriter& writer, const model::IdIndexMapper& ids) {
            QSet<model::IObject*> written;
            m_domainProject->writeXml(writer, model.rootContainer(), ids, written);
        });
}

} // namespace domainBim
