// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/QuickInfoModel.h"

#include "domainGeometry3D/info/infoXmlNames.h"

#include "basic/IUserQuestions.h"
#include "basic/files.h"
#include "basic/variantMap.h"
#include "model/objects/IContainerObject.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegExp>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

namespace {

/// Where the save dialog of the active-properties template starts; kept for the whole run.
QString& templateDialogFolder()
{
    static QString folder;
    return folder;
}

void logLine(model::IProject* project, const QString& line)
{
    if (project && project->globalProject())
        project->globalProject()->message(line);
}

} // namespace

QuickInfoModel::QuickInfoModel(QObject* parent)
    : model::ObjectInfoModel(parent)
{ }

QuickInfoModel::~QuickInfoModel() = default;

void QuickInfoModel::appendRuleGroup(std::unique_ptr<QuickInfoRuleGroup> group)
{
    if (group)
        m_ruleGroups.push_back(std::move(group));
}

void QuickInfoModel::load(const QDir& templatesFolder)
{
    loadItems(templatesFolder, infoXml::quickInfoFilePart);
    m_htmlTemplate.clear();
    QFile file(templatesFolder.filePath(infoXml::quickInfoHtmlFile));
    if (file.open(QIODevice::ReadOnly))
        m_htmlTemplate = QString::fromUtf8(file.readAll());
    readRules(templatesFolder.absolutePath());
}

basic::ErrorCode QuickInfoModel::saveItems(const QString& folderPath)
{
    basic::ErrorCode result = model::ObjectInfoModel::saveItems(folderPath);
    const basic::ErrorCode html = writeHtmlFile(
        QDir(folderPath).filePath(infoXml::quickInfoHtmlFile), m_htmlTemplate, false);
    if (html.failed() && !result.failed())
        result = html;
    const basic::ErrorCode rules = writeRules(folderPath);
    if (rules.failed() && !result.failed())
        result = rules;
    return result;
}

void QuickInfoModel::clear()
{
    beginResetModelNested();
    model::ObjectInfoModel::clear();
    m_ruleGroups.clear();
    endResetModelNested();
}

void QuickInfoModel::readRules(const QString& folderPath)
{
    m_ruleGroups.clear();
    QFile file(QDir(folderPath).filePath(infoXml::rulesFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == infoXml::rulesRoot)
            break;
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == infoXml::ruleGroupElement) {
            auto group = std::make_unique<QuickInfoRuleGroup>();
            group->name = attributes.value(infoXml::nameAttribute).toString();
            m_ruleGroups.push_back(std::move(group));
        } else if (reader.name() == infoXml::ruleElement && !m_ruleGroups.empty()) {
            auto rule = std::make_unique<QuickInfoRule>();
            rule->propName = attributes.value(infoXml::propNameAttribute).toString();
            rule->pattern = attributes.value(infoXml::patternAttribute).toString();
            rule->quickInfo = attributes.value(infoXml::quickInfoAttribute).toString();
            rule->propDt
                = model::dataTypeFromString(attributes.value(infoXml::propDtAttribute).toString());
            m_ruleGroups.back()->rules.push_back(std::move(rule));
        }
    }
}

basic::ErrorCode QuickInfoModel::writeRules(const QString& folderPath) const
{
    return basic::writeXmlFileSafely(
        QDir(folderPath).filePath(infoXml::rulesFile), [this](QXmlStreamWriter& writer) {
            writer.writeStartElement(infoXml::rulesRoot);
            writer.writeAttribute(infoXml::xsiAttribute, basic::xsiNamespace());
            for (const auto& group : m_ruleGroups) {
                writer.writeStartElement(infoXml::ruleGroupElement);
                writer.writeAttribute(infoXml::nameAttribute, group->name);
                for (const auto& rule : group->rules) {
                    writer.writeStartElement(infoXml::ruleElement);
                    writer.writeAttribute(infoXml::propNameAttribute, rule->propName);
                    writer.writeAttribute(
                        infoXml::propDtAttribute, model::dataTypeToString(rule->propDt));
                    writer.writeAttribute(infoXml::patternAttribute, rule->pattern);
                    writer.writeAttribute(infoXml::quickInfoAttribute, rule->quickInfo);
                    writer.writeEndElement();
                }
                writer.writeEndElement();
            }
            writer.writeEndElement();
        });
}

QString QuickInfoModel::propertiesTableHtml(const QList<model::IContainerObject*>& objects,
    const QString& rowColour, const QString& alternateRowColour)
{
    if (!m_ruleGroups.empty()) {
        const QString name = selectTemplateName(*m_ruleGroups.front(), objects, project());
        if (!name.isEmpty()) {
            const QString text = itemText(tooltipIndex(name));
            if (!text.isEmpty())
                return fillTemplateForObjects(objects, text);
        }
    }
    if (m_htmlTemplate.isEmpty())
        return model::ObjectInfoModel::propertiesTableHtml(objects, rowColour, alternateRowColour);
    return fillTemplateForObjects(objects, m_htmlTemplate);
}

QString QuickInfoModel::selectTemplateName(const QuickInfoRuleGroup& group,
    const QList<model::IContainerObject*>& objects, model::IProject* project)
{
    if (!project || objects.isEmpty())
        return QString();
    for (const auto& rule : group.rules) {
        QSet<QString> values;
        for (model::IContainerObject* object : objects) {
            bool inherited = false;
            const model::IProperty* property
                = project->property(object, rule->propName, rule->propDt, true, &inherited);
            if (!property) {
                values.clear();
                break;
            }
            values.insert(property->value().toString());
        }
        if (values.size() != 1)
            continue;
        QRegExp pattern(rule->pattern, Qt::CaseSensitive, QRegExp::Wildcard);
        if (pattern.exactMatch(*values.constBegin()))
            return rule->quickInfo;
    }
    return QString();
}

basic::ErrorCode QuickInfoModel::writeHtmlFile(
    const QString& fileName, const QString& html, bool showMessages)
{
    if (html.isEmpty())
        return basic::ErrorCode();
    const QString title = tr("Save QuickInfo Template");
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return basic::ErrorCode(basic::fileNotOpenedCode,
            tr("Could not write file\n[%1]").arg(QDir::toNativeSeparators(fileName)));
    const basic::ErrorCode written = basic::writeFileSafely(fileName, html.toUtf8());
    if (written.failed()) {
        const QString text = tr("Could not write file\n[%1]").arg(fileName);
        logLine(project(), text);
        if (showMessages && m_questions)
            m_questions->warning(title, text);
        return basic::ErrorCode(written.code, text);
    }
    logLine(project(), tr("'QuickInfo.html' saved."));
    if (showMessages && m_questions)
        m_questions->information(title, tr("QuickInfo Template saved to file\n[%1]").arg(fileName));
    return written;
}

QString QuickInfoModel::activePropertiesHtml(const QStringList& sortedKeys)
{
    QString html
        = QStringLiteral("<font color=\"#ffffff\"><table cellpadding=\"2\" width=\"100%\">");
    for (int i = 0; i < sortedKeys.size(); ++i) {
        const QString& key = sortedKeys.at(i);
        const int cut = key.lastIndexOf(QStringLiteral("##"));
        html += i % 2 == 1 ? QStringLiteral("<tr bgcolor=\"#555555\">") : QStringLiteral("<tr>");
        html += QStringLiteral("<td>") + (cut < 0 ? key : key.left(cut))
            + QStringLiteral("</td><td>[[") + key + QStringLiteral("]]</td></tr>");
    }
    html += QStringLiteral("</table></font>");
    return html;
}

void QuickInfoModel::saveActivePropertiesAsHtmlTemplate()
{
    model::IProject* domainProject = project();
    model::IGlobalProject* global = domainProject ? domainProject->globalProject() : nullptr;
    if (!domainProject || !global || !m_questions)
        return;
    const QString title = tr("Save Template");
    const QString folder = global->templatesFolder();
    if (folder.isEmpty()) {
        m_questions->warning(title,
            global->projectDirectory().isEmpty()
                ? tr("Before saving a template the project must be saved first.")
                : tr("Unable to create Html template directory!"));
        return;
    }
    QString& startFolder = templateDialogFolder();
    if (startFolder.isEmpty())
        startFolder = folder;
    const QString chosen = m_questions->saveFileName(tr("Save HTML Template"),
        QDir(startFolder).filePath(infoXml::quickInfoHtmlFile),
        tr("QuickInfo Template") + QStringLiteral(" (*.html)"));
    if (chosen.isEmpty())
        return;
    startFolder = QFileInfo(chosen).absolutePath();

    QStringList keys;
    for (const model::PropertyTypeKey& key : domainProject->propertyTypeModel().activeKeySet())
        keys << key.toString();
    keys.sort();
    const QString html = activePropertiesHtml(keys);
    const basic::ErrorCode written = writeHtmlFile(chosen, html, true);
    if (written.succeeded()
        && QFileInfo(chosen).absoluteFilePath()
            == QFileInfo(QDir(folder).filePath(infoXml::quickInfoHtmlFile)).absoluteFilePath())
        m_htmlTemplate = html;
}

} // namespace domainGeometry3D
