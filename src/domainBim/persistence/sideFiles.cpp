// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/sideFiles.h"

#include "basic/files.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/CalculationConfig.h"
#include "domainBim/providers/DataProviderBase.h"
#include "model/filters/FilterBookmarkModel.h"
#include "model/project/FilterModel.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "xqtgl/overlays/OverlayPainterOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>

namespace domainBim {

namespace {

const QString xsiAttribute = QStringLiteral("xmlns:xsi");
const QString idAttribute = QStringLiteral("ID");
const QString valueAttribute = QStringLiteral("v");

const QString calculationRootElement = QStringLiteral("cfg");
const QString processComponentRootElement = QStringLiteral("pcRoot");
const QString buildingStructureRootElement = QStringLiteral("bsRoot");
const QString calendarElement = QStringLiteral("calID");

const QString tooltipPainterElement = QStringLiteral("tooltipPainter");
const QString maxItemsElement = QStringLiteral("maxItems");
const QString borderWidthSelectedElement = QStringLiteral("borderWidthSelected");
const QString widthThumbsElement = QStringLiteral("widthThumbs");

const QString propertyTypesRootElement = QStringLiteral("ptypes");
const QString propertyTypeListElement = QStringLiteral("ptypedata");
const QString propertyTypeElement = QStringLiteral("pt");
const QString keyAttribute = QStringLiteral("key");
const QString displayNameAttribute = QStringLiteral("displayName");
const QString unitAttribute = QStringLiteral("uom");
const QString inheritableAttribute = QStringLiteral("inh");

/// The kinds of saved filters.
constexpr int sessionFilterKind = 1;
constexpr int globalFilterKind = 2;

QString tr(const char* text) { return QCoreApplication::translate("domainBim::sideFiles", text); }

/// A name part that cannot leave its folder: separators and ".." become underscores.
QString safeFolderPart(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    text.replace(QStringLiteral(".."), QStringLiteral("__"));
    return text;
}

basic::ErrorCode makeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return basic::ErrorCode::success();
    return basic::ErrorCode(
        basic::fileNotOpenedCode, tr("Cannot create the folder %1").arg(folder));
}

basic::ErrorCode writeFilters(
    model::IProject& project, const QString& targetFolder, const QString& fileName, int kind)
{
    const basic::ErrorCode made = makeFolder(targetFolder);
    if (made.failed())
        return made;
    return project.filterModel().bookmarks().writeBookmarks(
        targetFolder + QLatin1Char('/') + fileName, kind);
}

void takeFailure(int& result, const basic::ErrorCode& written)
{
    if (written.failed())
        result = written.code;
}

void writeValueElement(QXmlStreamWriter& writer, const QString& element, int value)
{
    writer.writeEmptyElement(element);
    writer.writeAttribute(valueAttribute, QString::number(value));
}

} // namespace

QString sessionFolder(const QString& folder, const QString& projectName, const QString& user)
{
    return QStringLiteral("%1/%2.session.%3").arg(folder, projectName, safeFolderPart(user));
}

QString globalFolder(const QString& folder, const QString& projectName)
{
    return QStringLiteral("%1/%2.global").arg(folder, projectName);
}

QString propertyProgramsFolder(const QString& folder, const QString& projectName)
{
    return QStringLiteral("%1/%2.prgs").arg(folder, projectName);
}

QString propertyProgramsFileName(int domain)
{
    static const QHash<int, QString> words = { { model::DomainGeometry, QStringLiteral("PS") },
        { model::DomainActivities, QStringLiteral("ACTIVITIES") },
        { model::DomainDocuments, QStringLiteral("DOC") },
        { model::DomainBuilding, QStringLiteral("BS") }, { model::DomainQa, QStringLiteral("QA") },
        { model::DomainBoq, QStringLiteral("BOQ") }, { model::DomainQto, QStringLiteral("QTO") },
        { model::DomainPc, QStringLiteral("PC") }, { model::DomainCd, QStringLiteral("CD") },
        { model::DomainType, QStringLiteral("TYP") }, { model::DomainRes, QStringLiteral("RES") } };
    const auto word = words.constFind(domain);
    return word == words.constEnd() ? QString() : QStringLiteral("prg%1.prg.xml").arg(*word);
}

basic::ErrorCode writeSessionFilters(
    model::IProject& project, const QString& folder, const QString& fileName)
{
    const model::IGlobalProject* global = project.globalProject();
    if (!global)
        return basic::ErrorCode(basic::fileNotOpenedCode, tr("The project has no session."));
    return writeFilters(project,
        sessionFolder(folder, global->projectName(), global->projectUser()), fileName,
        sessionFilterKind);
}

basic::ErrorCode writeGlobalFilters(
    model::IProject& project, const QString& folder, const QString& fileName)
{
    const model::IGlobalProject* global = project.globalProject();
    if (!global)
        return basic::ErrorCode(basic::fileNotOpenedCode, tr("The project has no session."));
    return writeFilters(
        project, globalFolder(folder, global->projectName()), fileName, globalFilterKind);
}

basic::ErrorCode writePropertyProgramsFile(DataProviderBase* provider, const QString& folder)
{
    if (!provider)
        return basic::ErrorCode(0, QString());
    const QString projectName
        = provider->project() ? provider->project()->projectName() : QString();
    const QString programsFolder = propertyProgramsFolder(folder, projectName);
    const basic::ErrorCode made = makeFolder(programsFolder);
    if (made.failed())
        return made;
    const model::IProject* domainProject = provider->domainProject();
    const int domain = domainProject ? domainProject->domainType() : provider->domainType();
    return provider->exportPropertyPrograms(
        programsFolder + QLatin1Char('/') + propertyProgramsFileName(domain));
}

void writeDuvur4UConfig(int& result, const CalculationConfig& config, const QString& path)
{
    takeFailure(result, basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(calculationRootElement);
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        basic::writeUserDate(writer);
        writer.writeEmptyElement(processComponentRootElement);
        writer.writeAttribute(idAttribute, config.processComponentRootId());
        writer.writeEmptyElement(buildingStructureRootElement);
        writer.writeAttribute(idAttribute, config.buildingStructureRootId());
        writer.writeEmptyElement(calendarElement);
        writer.writeAttribute(valueAttribute, config.calendarId());
        writer.writeEndElement();
    }));
}

void writeTooltipOptions(int& result, const QString& rootElement,
    const xqtgl::OverlayPainterOptions& options, const QString& path)
{
    takeFailure(result, basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(rootElement);
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        writer.writeStartElement(tooltipPainterElement);
        writeValueElement(writer, maxItemsElement, options.maxItems());
        writeValueElement(writer, borderWidthSelectedElement, options.borderWidthSelected());
        writeValueElement(writer, widthThumbsElement, options.widthThumbs());
        writer.writeEndElement();
        writer.writeEndElement();
    }));
}

void writePropertyTypes(int& result, const QString& path)
{
    const QHash<QString, model::PropertyType*> registry = model::allPropertyTypes();
    QStringList keys;
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        if (it.value()->isChanged() || it.value()->isUpdated())
            keys.append(it.key());
    }
    // A fixed order keeps the file comparable from one save to the next.
    std::sort(keys.begin(), keys.end());
    const basic::ErrorCode written = basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(propertyTypesRootElement);
        writer.writeAttribute(xsiAttribute, basic::xsiNamespace());
        writer.writeStartElement(propertyTypeListElement);
        for (const QString& key : qAsConst(keys)) {
            const model::PropertyType* type = registry.value(key);
            writer.writeEmptyElement(propertyTypeElement);
            writer.writeAttribute(keyAttribute, type->keyText());
            writer.writeAttribute(displayNameAttribute, type->displayText());
            writer.writeAttribute(unitAttribute, type->unit());
            writer.writeAttribute(inheritableAttribute, basic::boolToString(type->isInheritable()));
        }
        writer.writeEndElement();
        writer.writeEndElement();
    });
    if (written.failed()) {
        result = written.code;
        return;
    }
    for (const QString& key : qAsConst(keys))
        registry.value(key)->clearChanged();
    result = 1;
}

} // namespace domainBim
