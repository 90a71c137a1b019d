// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/domainFiles.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/variantMap.h"
#include "domainBim/persistence/containerIds.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/modelFileNames.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/IdIndexMapper.h"
#include "model/project/IProject.h"
#include "model/links/LinkRuleModel.h"
#include "model/repository/IModel.h"
#include "model/xml/linkRuleXml.h"
#include "model/xml/relationXml.h"
#include "model/xml/repositoryXml.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace domainBim {

namespace {

const QString xsiAttribute = QStringLiteral("xmlns:xsi");

bool isStoreRecord(const model::IModel& model, const domainRdbms::DataRDBMS* store)
{
    return model.metaData().projectLinkKind() == model::MetaData::LinkRecord
        && isConnectedToStore(store);
}

QString modelFilePath(const QString& folder, const model::IModel& model)
{
    return folder + QLatin1Char('/') + model.metaData().projectFileName();
}

bool needsWriting(const QString& folder, const model::IModel& model)
{
    return model.metaData().isChanged() || !QFileInfo::exists(modelFilePath(folder, model));
}

void report(basic::IProgress* progress, const QString& line)
{
    if (progress)
        progress->message(line);
}

} // namespace

bool isConnectedToStore(const domainRdbms::DataRDBMS* store) { return store && store->isOpen(); }

int writeDomainProjectFile(BimProject& project, model::IProject& domainProject,
    const DomainFileKind& kind, const QString& folder, domainRdbms::DataRDBMS* store,
    const std::function<void(QXmlStreamWriter&)>& writeRootAttributes,
    const std::function<int(QXmlStreamWriter&)>& writeExtraSections)
{
    const QList<model::IModel*> models = domainProject.models();
    for (model::IModel* model : models)
        model->metaData().setProjectFileName(
            savedModelFileName(project, *model, kind.modelSuffix));

    int result = 1;
    const QString path = folder + QLatin1Char('/') + project.projectName() + kind.projectSuffix;
    const basic::ErrorCode written = basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(kind.projectRoot);
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        basic::writeUserDate(writer);
        if (writeRootAttributes)
            writeRootAttributes(writer);
        writer.writeStartElement(QStringLiteral("modellist"));
        for (const model::IModel* model : models) {
            writer.writeStartElement(QStringLiteral("model"));
            if (isStoreRecord(*model, store))
                writer.writeTextElement(QStringLiteral("db"), model->id());
            writer.writeTextElement(QStringLiteral("file"), model->metaData().projectFileName());
            writer.writeEndElement();
        }
        writer.writeEndElement();

        model::IdIndexMapper repositoryIds;
        int code = 0;
        model::writeRepository(writer, repositoryIds, domainProject.repository(), {}, &code);
        if (code < 0)
            result = -1;
        if (isConnectedToStore(store) && store->storeDomainProject(domainProject) < 1)
            result = -1;
        model::writeRelationSection(writer, domainProject, {}, false);
        if (writeExtraSections && writeExtraSections(writer) < 0)
            result = -1;
        if (model::LinkRuleModel* rules = domainProject.linkRuleModel())
            model::writeLinkRuleModel(writer, *rules);
        else
            writer.writeEmptyElement(QStringLiteral("linkRuleModel"));
        writer.writeEndElement();
    });
    return written.failed() ? -1 : result;
}

int writeDomainModelFile(model::IModel& model, const QString& modelRoot, const QString& folder,
    const std::function<void(QXmlStreamWriter&, const model::IdIndexMapper&)>& writeElements)
{
    const QString path = modelFilePath(folder, model);
    if (!model.metaData().isChanged() && QFileInfo::exists(path))
        return 2;
    model::IdIndexMapper ids;
    model::Element* root = model.rootElement();
    ids.indexOf(root->id());
    registerContainerIds(*model.rootContainer(), ids);
    const basic::ErrorCode written = basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(modelRoot);
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        writer.writeAttribute(QStringLiteral("ID"), model.id());
        writer.writeAttribute(QStringLiteral("name"), root->name());
        model::writeIdMapping(writer, ids);
        writer.writeStartElement(QStringLiteral("elementSection"));
        writeElements(writer, ids);
        writer.writeEndElement();
        int code = 0;
        model::writeRepository(writer, ids, model.repository(), {}, &code);
        writer.writeEndElement();
    });
    return written.failed() ? -1 : 1;
}

int saveDomainModels(BimProject& project, model::IProject& domainProject,
    const DomainFileKind& kind, const QString& folder, domainRdbms::DataRDBMS* store,
    basic::IProgress* progress, const std::function<int(model::IModel&)>& writeModelFile)
{
    const auto tr = [&kind](const char* text) {
        return QCoreApplication::translate(kind.context, text);
    };
    for (model::IModel* model : domainProject.models()) {
        if (isStoreRecord(*model, store)) {
            report(progress,
                tr(kind.writeToStoreText) + QStringLiteral(" '%1' ... <br/>").arg(model->name()));
            if (needsWriting(folder, *model)) {
                const int code = writeModelFile(*model);
                if (code < 1)
                    return code;
            }
            const int stored = store->storeDomainModel(*model);
            if (stored < 1)
                return stored;
            if (stored == domainRdbms::DataRDBMS::notStoredCode) {
                // The store cannot hold the model yet: its file keeps it.
                project.addProjectLogEntry(
                    tr("Model '%1' is not kept in the project database; it was saved to [%2].")
                        .arg(model->name(), model->metaData().projectFileName()));
                model->metaData().resetChangeState();
            }
            continue;
        }
        report(progress,
            QStringLiteral("... ") + tr(kind.writingText)
                + QStringLiteral(" '%1' ... ").arg(model->name()));
        if (!needsWriting(folder, *model)) {
            report(progress,
                QStringLiteral("<font color=\"#4d82b8\">") + tr("Up to date")
                    + QStringLiteral("</font><br/>"));
            continue;
        }
        const int code = writeModelFile(*model);
        if (code < 1) {
            report(progress,
                QStringLiteral("<font color=\"#ff0000\">") + tr("ERRORS")
                    + QStringLiteral("</font><br>"));
            return code;
        }
        report(progress, QStringLiteral("<font color=\"#32cd32\">OK</font><br>"));
        model->metaData().resetChangeState();
    }
    return 1;
}

} // namespace domainBim
