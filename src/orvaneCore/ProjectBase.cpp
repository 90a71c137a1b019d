// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/ProjectBase.h"

#include "domainActivities/ActivityProject.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/Element.h"
#include "model/repository/IModel.h"
#include "model/tree/ContainerModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QDir>
#include <QFileInfo>

namespace orvaneCore {

ProjectBase::ProjectBase(QObject* parent)
    : domainBim::BimProject(parent)
    , m_commandLinkKeys { QStringLiteral("changeShortDescription"), QStringLiteral("vp"),
        QStringLiteral("cs"), QStringLiteral("showEqualObjects") }
    , m_appConfig(QString(), QStringLiteral("ORVANE"))
{ }

ProjectBase::~ProjectBase() = default;

void ProjectBase::setApplicationConfig(const AppConfig& config)
{
    m_appConfig = config;
    domainBim::BimProject::setApplicationConfig(&m_appConfig);
}

QString ProjectBase::projectId() const { return projectInfo().id(); }

int ProjectBase::variantNumber() const { return projectInfo().variantNumber(); }

QString ProjectBase::numberCode() const { return projectInfo().numberCode(); }

QString ProjectBase::shortDescription() const { return projectInfo().shortDescription(); }

QString ProjectBase::longDescription() const { return projectInfo().longDescription(); }

QString ProjectBase::projectDirectory() const
{
    const QString fileName = projectInfo().fileName();
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

QString ProjectBase::projectName() const
{
    const QString fileName = projectInfo().fileName();
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).completeBaseName();
}

QString ProjectBase::projectUser() const { return m_appConfig.userName; }

QString ProjectBase::applicationVersion(bool withBuild) const
{
    QString version = QStringLiteral("%1.%2.%3")
                          .arg(m_appConfig.versionMajor)
                          .arg(m_appConfig.versionMinor)
                          .arg(m_appConfig.versionPatch);
    if (withBuild)
        version += QStringLiteral(".%1").arg(m_appConfig.versionBuild);
    return version;
}

QString ProjectBase::applicationName() const { return m_appConfig.applicationId; }

QString ProjectBase::applicationDisplayName() const { return m_appConfig.applicationDisplayName; }

int ProjectBase::keyboardLayout() const { return m_appConfig.keyboardLayout; }

void ProjectBase::clearSelection()
{
    if (xqtgl::xQGLWidget* widget = view())
        widget->unselectAll();
    activities()->activityProject().setAllSelected(false);
}

void ProjectBase::setElementVisible(model::Element* element, bool visible)
{
    QList<model::Element*> elements;
    if (element)
        elements.append(element);
    geometryProject()->setVisible(elements, visible);
}

void ProjectBase::setElementVisibleById(const QString& id, bool visible)
{
    if (model::Element* element = geometryProject()->findElement(id))
        setElementVisible(element, visible);
}

void ProjectBase::onProjectStructureDataChanged(const QModelIndex& first, const QModelIndex& last)
{
    Q_UNUSED(last)
    auto* element = dynamic_cast<model::Element*>(model::ContainerModel::entryOf(first));
    domainGeometry3D::Project* geometry = geometryProject();
    if (!element || !geometry)
        return;
    model::IModel* model = geometry->findModelOfElement(element);
    if (!model)
        return;
    // The top object of a model stands for the model: renaming it renames the model and the
    // name its export takes.
    if (element->parent() && element->parent() == geometry->projectStructureRoot()) {
        model->setName(element->name());
        model->metaData().setExportFileName(element->name());
    }
    model->metaData().markUpdated();
}

} // namespace orvaneCore
