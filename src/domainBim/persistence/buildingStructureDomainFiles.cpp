// SPDX-License-Identifier: GPL-3.0-or-later
// The building-structure domain's side files.
#include "domainBim/domains/DomainBuildingStructure.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBim/persistence/domainFiles.h"
#include "domainBim/persistence/sideFiles.h"
#include "domainBim/project/BimProject.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "model/objects/IObject.h"
#include "model/repository/IModel.h"

#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamWriter>

namespace domainBim {

namespace {

const DomainFileKind& buildingStructureFiles()
{
    static const DomainFileKind kind { QStringLiteral("domainBuildingStructure"),
        QStringLiteral(".prjBS.xml"), QStringLiteral("buildingstructure"),
        QStringLiteral(".modBS.xml"), "PersistenceBuildingStructure",
        QT_TRANSLATE_NOOP("PersistenceBuildingStructure", "Write Building Structure model"),
        QT_TRANSLATE_NOOP("PersistenceBuildingStructure", "Writing Building Structure model") };
    return kind;
}

} // namespace

int DomainBuildingStructure::saveDomainFiles(const QString& folder, basic::IProgress* progress)
{
    return saveBuildingStructureDomainFiles(folder, &project()->rdbms()->store(), progress);
}

int DomainBuildingStructure::saveDomainPropertyPrograms(const QString& folder)
{
    return writePropertyProgramsFile(dataProvider(), folder).code;
}

int DomainBuildingStructure::saveBuildingStructureDomainFiles(
    const QString& folder, domainRdbms::DataRDBMS* store, basic::IProgress* progress)
{
    const auto writeVersion = [this](QXmlStreamWriter& writer) {
        writer.writeAttribute(QStringLiteral("version"), project()->applicationVersion(false));
    };
    const auto writeLinks = [this](QXmlStreamWriter& writer) {
        int code = 0;
        domainBuildingStructure::BuildingStructureProject::writeLinkSection(
            code, writer, *m_domainProject);
        return code;
    };
    if (writeDomainProjectFile(*project(), *m_domainProject, buildingStructureFiles(), folder,
            store, writeVersion, writeLinks)
        < 0)
        return -1;
    return saveDomainModels(*project(), *m_domainProject, buildingStructureFiles(), folder, store,
        progress,
        [&](model::IModel& model) { return writeBuildingStructureModelFile(model, folder); });
}

int DomainBuildingStructure::writeBuildingStructureModelFile(
    model::IModel& model, const QString& folder)
{
    return writeDomainModelFile(model, buildingStructureFiles().modelRoot, folder,
        [&](QXmlStreamWriter& writer, const model::IdIndexMapper& ids) {
            QSet<const model::IObject*> written;
            if (auto* root = dynamic_cast<const domainBuildingStructure::BuildingStructureElement*>(
                    model.rootElement()))
                domainBuildingStructure::BuildingStructureElement::writeXml(
                    writer, QStringLiteral("section"), *root, ids, written);
        });
}

} // namespace domainBim
