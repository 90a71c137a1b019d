// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity take-off domain's side files.
#include "basic/files.h"
#include "basic/variantMap.h"
#include "domainBim/domains/DomainQto.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBim/persistence/containerIds.h"
#include "domainBim/persistence/domainFiles.h"
#include "domainBim/persistence/sideFiles.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/modelFileNames.h"
#include "domainQto/QtoElements.h"
#include "domainQto/QtoModel.h"
#include "domainQto/QtoProject.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/links/LinkRuleModel.h"
#include "model/objects/IdIndexMapper.h"
#include "model/xml/linkRuleXml.h"
#include "model/xml/relationXml.h"
#include "model/xml/repositoryXml.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamWriter>

namespace domainBim {

namespace {

const QString xsiAttribute = QStringLiteral("xmlns:xsi");
const QString modelFileSuffix = QStringLiteral(".modQTO.xml");

bool hasModelFile(const domainQto::QtoModel& model)
{
    return model.storageType() != domainQto::QtoModel::storageCatalog;
}

/// The catalogue keys shared by the list entry and the model file's root.
void writeCatalogKeys(QXmlStreamWriter& writer, const domainQto::TvxCatalogIdentifier& identifier)
{
    writer.writeAttribute(QStringLiteral("catalogBusinessKey"), identifier.catalogBusinessKey);
    writer.writeAttribute(QStringLiteral("licenseeBusinessKey"), identifier.licenseeBusinessKey);
    writer.writeAttribute(
        QStringLiteral("organizationBusinessKey"), identifier.organizationBusinessKey);
    writer.writeAttribute(
        QStringLiteral("modelSourceType"), QString::number(identifier.modelSourceType));
}

void writeOptional(QXmlStreamWriter& writer, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        writer.writeAttribute(name, value);
}

/// An attribute that refers to an object through the file's numbering.
void writeOptionalId(QXmlStreamWriter& writer, const QString& name, const QString& id,
    const model::IdIndexMapper& ids)
{
    if (!id.isEmpty())
        writer.writeAttribute(name, ids.indexText(id));
}

/// The numbering of a model file: the root, everything below it depth first, then the texts
/// the numbered elements refer to, taken in ascending order of the elements' IDs.
void numberModel(
    const domainQto::QtoModel& model, const domainQto::QtoProject& project, model::IdIndexMapper& ids)
{
    ids.indexOf(model.rootElement()->id());
    registerContainerIds(*model.rootContainer(), ids);
    const QStringList numbered = ids.table().keys();
    for (const QString& id : numbered) {
        const auto* element = dynamic_cast<const domainQto::QtoBaseElement*>(
            project.findElement(id));
        if (!element)
            continue;
        ids.indexOf(element->originId());
        ids.indexOf(element->originCatalogId());
        if (const auto* ce = dynamic_cast<const domainQto::ConstructionElement*>(element)) {
            ids.indexOf(ce->componentGroupName());
            ids.indexOf(ce->refObjectId());
            ids.indexOf(ce->refModelId());
        }
    }
}

void writeDetails(QXmlStreamWriter& writer, const domainQto::ConstructionElement& element)
{
    writer.writeStartElement(QStringLiteral("elementDetailsSection"));
    for (const domainQto::BuildingElementDetail& detail : element.loadElementDetails()) {
        writer.writeEmptyElement(QStringLiteral("detail"));
        writer.writeAttribute(QStringLiteral("objectId"), detail.objectId);
        writer.writeAttribute(
            QStringLiteral("active"), detail.active ? QStringLiteral("true") : QStringLiteral("false"));
        writer.writeAttribute(QStringLiteral("mainKey"), detail.mainKey);
        writer.writeAttribute(QStringLiteral("shortName"), detail.shortName);
        writer.writeAttribute(QStringLiteral("genCond"), detail.genCond);
        writer.writeAttribute(QStringLiteral("calcApproach"), detail.calcApproach);
        writer.writeAttribute(QStringLiteral("unit"), detail.unit);
        // Costs are read back: the shortest text that gives the same double.
        writer.writeAttribute(QStringLiteral("cost"),
            QString::number(detail.cost, 'g', QLocale::FloatingPointShortest));
    }
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("elementVariablesSection"));
    for (const domainQto::VariableHeader& variable : element.loadVariableHeaders()) {
        writer.writeEmptyElement(QStringLiteral("variable"));
        writer.writeAttribute(QStringLiteral("id"), variable.id);
        writer.writeAttribute(QStringLiteral("name"), variable.name);
        writer.writeAttribute(QStringLiteral("businessKey"), variable.businessKey);
        writer.writeAttribute(QStringLiteral("orvaneFunction"), variable.orvaneFunction);
    }
    writer.writeEndElement();
}

void writeBaseAttributes(QXmlStreamWriter& writer, const domainQto::QtoBaseElement& element,
    const model::IdIndexMapper& ids)
{
    writer.writeAttribute(QStringLiteral("id"), ids.indexText(element.id()));
    writer.writeAttribute(QStringLiteral("name"), element.name());
    writeOptional(writer, QStringLiteral("businessKey"), element.businessKey());
}

void writeOrigin(QXmlStreamWriter& writer, const domainQto::QtoBaseElement& element,
    const model::IdIndexMapper& ids)
{
    writeOptionalId(writer, QStringLiteral("originId"), element.originId(), ids);
    writeOptionalId(writer, QStringLiteral("originCatalogId"), element.originCatalogId(), ids);
    writeOptional(writer, QStringLiteral("originCatalogBk"), element.originCatalogBk());
}

void writeElement(QXmlStreamWriter& writer, const domainQto::QtoBaseElement& element,
    const model::IdIndexMapper& ids)
{
    writer.writeStartElement(QStringLiteral("element"));
    writeBaseAttributes(writer, element, ids);
    writeOrigin(writer, element, ids);
    const auto* ce = dynamic_cast<const domainQto::ConstructionElement*>(&element);
    if (ce) {
        writeOptionalId(writer, QStringLiteral("componentGroupName"), ce->componentGroupName(), ids);
        writeOptionalId(writer, QStringLiteral("refObjectId"), ce->refObjectId(), ids);
        writeOptionalId(writer, QStringLiteral("refModelId"), ce->refModelId(), ids);
    }
    writer.writeAttribute(QStringLiteral("isDynamic"),
        ce && ce->isDynamic() ? QStringLiteral("1") : QStringLiteral("0"));
    if (ce)
        writeDetails(writer, *ce);
    writer.writeEndElement();
}

void writeContainer(QXmlStreamWriter& writer, const domainQto::Container& container,
    const model::IdIndexMapper& ids)
{
    writer.writeStartElement(QStringLiteral("container"));
    writeBaseAttributes(writer, container, ids);
    writeOptional(writer, QStringLiteral("shortName"), container.shortName());
    writeOrigin(writer, container, ids);
    for (int i = 0; i < container.count(); ++i) {
        model::IContainerObject* child = container.childAt(i);
        if (const auto* sub = dynamic_cast<const domainQto::Container*>(child))
            writeContainer(writer, *sub, ids);
        else if (const auto* element = dynamic_cast<const domainQto::QtoBaseElement*>(child))
            writeElement(writer, *element, ids);
    }
    writer.writeEndElement();
}

void writeQtoModel(QXmlStreamWriter& writer, domainQto::QtoModel& model,
    const domainQto::QtoProject& project)
{
    model::IdIndexMapper ids;
    numberModel(model, project, ids);
    writer.writeStartElement(QStringLiteral("qto"));
    writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
    writer.writeAttribute(QStringLiteral("id"), model.id());
    writer.writeAttribute(QStringLiteral("name"), model.rootElement()->name());
    writeCatalogKeys(writer, model.identifier());
    writer.writeAttribute(QStringLiteral("storageType"), QString::number(model.storageType()));
    model::writeIdMapping(writer, ids);
    writer.writeStartElement(QStringLiteral("elementSection"));
    writeContainer(writer, *model.rootQtoContainer(), ids);
    writer.writeEndElement();
    int code = 0;
    model::writeRepository(writer, ids, model.repository(), {}, &code);
    writer.writeEndElement();
}

} // namespace

int DomainQto::saveDomainFiles(const QString& folder, basic::IProgress* progress)
{
    Q_UNUSED(progress)
    int result = 0;
    saveQtoDomainFiles(folder, result);
    if (isConnectedToStore(&project()->rdbms()->store()))
        result = exportQtoCatalogueToStore(folder);
    return result;
}

int DomainQto::saveDomainPropertyPrograms(const QString& folder)
{
    return writePropertyProgramsFile(dataProvider(), folder).code;
}

void DomainQto::saveQtoDomainFiles(const QString& folder, int& result)
{
    int code = 0;
    writeQtoProjectFile(folder, code);
    result = code < 0 ? -1 : 1;
}

void DomainQto::writeQtoProjectFile(const QString& folder, int& result)
{
    domainQto::QtoProject& qto = *m_domainProject;
    QList<domainQto::QtoModel*> models;
    for (model::IModel* model : qto.models()) {
        if (auto* qtoModel = dynamic_cast<domainQto::QtoModel*>(model)) {
            qtoModel->metaData().setProjectFileName(
                savedModelFileName(*project(), *qtoModel, modelFileSuffix));
            models.append(qtoModel);
        }
    }
    result = 0;
    const QString path
        = folder + QLatin1Char('/') + project()->projectName() + QStringLiteral(".prjQTO.xml");
    const basic::ErrorCode written = basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("domainQto"));
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        writer.writeStartElement(QStringLiteral("modellist"));
        for (const domainQto::QtoModel* model : qAsConst(models)) {
            writer.writeEmptyElement(QStringLiteral("model"));
            writer.writeAttribute(QStringLiteral("id"), model->id());
            writer.writeAttribute(QStringLiteral("name"), model->name());
            writeCatalogKeys(writer, model->identifier());
            writer.writeAttribute(QStringLiteral("modelType"),
                model == qto.activeModel() ? QStringLiteral("1") : QStringLiteral("0"));
            writer.writeAttribute(
                QStringLiteral("storageType"), QString::number(model->storageType()));
            if (hasModelFile(*model))
                writer.writeAttribute(QStringLiteral("file"), model->metaData().projectFileName());
        }
        writer.writeEndElement();
        model::IdIndexMapper repositoryIds;
        int code = 0;
        model::writeRepository(writer, repositoryIds, qto.repository(), {}, &code);
        if (code < 0)
            result = -2;
        model::writeRelationSection(writer, qto, {}, false);
        if (model::LinkRuleModel* rules = qto.linkRuleModel())
            model::writeLinkRuleModel(writer, *rules);
        else
            writer.writeEmptyElement(QStringLiteral("linkRuleModel"));
        writer.writeEndElement();
    });
    if (written.failed()) {
        result = -1;
        return;
    }
    for (domainQto::QtoModel* model : qAsConst(models)) {
        if (!hasModelFile(*model))
            continue;
        int code = 0;
        writeQtoModelFile(folder, *model, code);
        if (code < 0)
            result = -1;
    }
    if (result == 0)
        result = 1;
}

void DomainQto::writeQtoModelFile(const QString& folder, domainQto::QtoModel& model, int& result)
{
    const QString path = folder + QLatin1Char('/') + model.metaData().projectFileName();
    const basic::ErrorCode written = basic::writeXmlFileSafely(path,
        [&](QXmlStreamWriter& writer) { writeQtoModel(writer, model, *m_domainProject); });
    result = written.failed() ? -1 : 1;
}

int DomainQto::exportQtoCatalogueToStore(const QString& folder)
{
    if (!project())
        return -1;
    const domainQto::TvxCatalogIdentifier& identifier = m_domainProject->catalogIdentifier();
    if (!identifier.isValid())
        return 1;
    // The store does not keep catalogues yet; the catalogue stays in the side files written
    // into the folder, so the save goes on as a success.
    project()->addProjectLogEntry(
        QCoreApplication::translate("DomainQto",
            "The catalogue %1 is not exported to the project database; it is kept in [%2].")
            .arg(identifier.key(), folder));
    return 1;
}

} // namespace domainBim
