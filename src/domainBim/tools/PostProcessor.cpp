// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/PostProcessor.h"

#include "basic/IUserQuestions.h"
#include "domainBim/tools/ObjectDeleter.h"
#include "domainBim/tools/ObjectMerger.h"
#include "domainBim/tools/toolXmlNames.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace domainBim {

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }

void collectModelElements(domainGeometry3D::Model* model, QList<model::Element*>& out)
{
    for (domainGeometry3D::GeometricContainer* root : model->rootContainers()) {
        for (model::IContainerObject* child : root->children()) {
            if (auto* element = dynamic_cast<domainGeometry3D::GeometricElement*>(child)) {
                out.append(element);
            } else if (auto* container
                = dynamic_cast<domainGeometry3D::GeometricContainer*>(child)) {
                QList<domainGeometry3D::GeometricElement*> below;
                domainGeometry3D::collectGeometricElements(container, below, 1, 0);
                for (domainGeometry3D::GeometricElement* element : qAsConst(below))
                    out.append(element);
            }
        }
    }
}

} // namespace

PostProcessor::PostProcessor(domainGeometry3D::Project* project, const QString& configName)
    : m_project(project)
    , m_configName(configName)
{
    loadConfiguration({ QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) });
}

PostProcessor::~PostProcessor()
{
    if (m_model && m_project)
        m_project->setImportModel(nullptr);
}

QString PostProcessor::configFileName(const QString& configName)
{
    return configName.isEmpty() ? QStringLiteral("/ConfigImport.xml")
                                : QStringLiteral("/ConfigImport.%1.xml").arg(configName);
}

bool PostProcessor::loadConfiguration(const QStringList& folders)
{
    m_tools.clear();
    m_configFile.clear();
    const QString fileName = configFileName(m_configName);
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = folder + fileName;
        if (!QFileInfo::exists(path))
            continue;
        // A file that fails is not half used: the next candidate starts afresh.
        m_tools.clear();
        if (readConfiguration(path)) {
            m_configFile = path;
            return true;
        }
    }
    return false;
}

bool PostProcessor::readConfiguration(const QString& path)
{
    m_errorText.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader reader(&file);
    bool inChain = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (!inChain) {
                inChain = reader.name() == toolXml::postprocess;
                continue;
            }
            std::unique_ptr<ObjectSelector> tool;
            if (reader.name() == toolXml::merge)
                tool = std::make_unique<ObjectMerger>(m_project);
            else if (reader.name() == toolXml::remove)
                tool = std::make_unique<ObjectDeleter>(m_project);
            else
                continue;
            tool->readXml(reader);
            if (basic::IProgress* sink = progress())
                tool->pushProgress(sink);
            m_tools.push_back(std::move(tool));
        } else if (inChain && reader.isEndElement() && reader.name() == toolXml::postprocess) {
            break;
        }
    }
    if (reader.hasError()) {
        m_errorText = QStringLiteral("QXmlStreamReader has encountered an error code = %1\n"
                                     "ErrorString: %2\nLine Number: %3\nColumn Number:%4\n"
                                     "Character Offset:%5")
                          .arg(int(reader.error()))
                          .arg(reader.errorString())
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(reader.characterOffset());
        if (m_project && m_project->userQuestions())
            m_project->userQuestions()->warning(
                QStringLiteral("Reading config file ..."), m_errorText);
        return false;
    }
    return true;
}

void PostProcessor::pushProgress(basic::IProgress* sink)
{
    basic::IProgressDelegate::pushProgress(sink);
    for (const auto& tool : m_tools)
        tool->pushProgress(sink);
}

void PostProcessor::setModel(domainGeometry3D::Model* model)
{
    m_model = model;
    if (m_project)
        m_project->setImportModel(model);
    for (const auto& tool : m_tools)
        tool->setModel(model);
}

QList<model::Element*> PostProcessor::collectElements() const
{
    QList<model::Element*> elements;
    if (m_model) {
        collectModelElements(m_model, elements);
    } else if (m_project) {
        for (domainGeometry3D::Model* model : m_project->geometryModels())
            collectModelElements(model, elements);
    }
    return elements;
}

bool PostProcessor::run(bool useRules)
{
    QSet<model::Element*> handled;
    bool result = true;
    for (const auto& tool : m_tools) {
        tool->setElements(collectElements());
        tool->setModel(m_model);
        result = tool->run(useRules, handled) && result;
    }
    return result;
}

QStringList PostProcessor::describe() const
{
    QStringList lines;
    for (const auto& tool : m_tools) {
        QString line = tool->elementName();
        line[0] = line.at(0).toUpper();
        if (auto* merger = dynamic_cast<const ObjectMerger*>(tool.get()))
            line += QStringLiteral(
                " (Replace Container:%1, Keep Common Properties: %2, Skip Closed Objects:%3)")
                        .arg(yesNo(merger->replaceContainer()), yesNo(merger->keepCommonProps()),
                            yesNo(merger->skipClosed()));
        lines.append(line);
        for (const RuleGroup& group : tool->ruleGroups()) {
            lines.append(QStringLiteral("  Rulegroup [%1]").arg(group.name));
            for (const ObjectRule& rule : group.rules)
                lines.append(QStringLiteral("  - Rule: PropertyType ['%1', %2], Pattern='%3'")
                                 .arg(rule.pattern.key.name(),
                                     model::dataTypeToString(rule.pattern.key.dataType()),
                                     rule.pattern.pattern));
        }
    }
    return lines;
}

} // namespace domainBim
