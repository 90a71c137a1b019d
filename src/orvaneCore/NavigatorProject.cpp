// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "orvaneCore/ProjectDataFile.h"
#include "orvaneCore/ProjectObserver.h"
#include "orvaneCore/projectLock.h"

#include "basic/identifiers.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainGeometry3D/project/Project.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/domains.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvaneCore {

NavigatorProject::NavigatorProject(QObject* parent)
    : ProjectBase(parent)
    , m_sessionId(basic::newUuidString())
{
    domainGeometry3D::Project* geometry = geometryProject();
    geometry->setSceneGraphKey(versionName());
    geometry->registerSceneGraphCallbacks();
    m_projectObserver = std::make_unique<ProjectObserver>(this);
    m_tickTimer.start();
}

NavigatorProject::~NavigatorProject()
{
    geometryProject()->attachView(nullptr);
    m_projectObserver.reset();
}

QString NavigatorProject::versionName() const { return QString(); }

void NavigatorProject::attachView(xqtgl::xQGLWidget* view)
{
    m_view = view;
    geometryProject()->attachView(view);
}

basic::ErrorCode NavigatorProject::openProjectFile(
    const QString& fileName, const model::OpenProjectOptions& options)
{
    Q_UNUSED(options)
    return basic::ErrorCode(-1,
        QCoreApplication::translate("orvaneCore::NavigatorProject",
            "Opening project files is not available in this version: [%1]")
            .arg(fileName));
}

void NavigatorProject::removeModel(domainBim::Document* document)
{
    if (!document)
        return;
    // An entry still listed goes through the document list, which calls back once it has taken
    // the entry out.
    if (documentModel()->documents().contains(document)) {
        documentModel()->removeDocument(document);
        return;
    }
    if (model::IModel* model = document->model())
        ProjectBase::removeModel(model, false);
    delete document;
}

int NavigatorProject::writeProjectDataFile(const QString& fileName, const SavingOptions& options)
{
    return ProjectDataFile(*this).write(fileName, options);
}

QList<domainBim::Document*> NavigatorProject::readProjectDataFile(
    const QString& fileName, db::ConnectionData& connection, basic::ErrorCode& error)
{
    return ProjectDataFile(*this).read(fileName, connection, error);
}

void NavigatorProject::addTopView(std::unique_ptr<TopView> topView)
{
    m_topViews.push_back(std::move(topView));
    m_topViewsChanged = true;
}

TopView* NavigatorProject::findTopView(const QString& name) const
{
    for (const std::unique_ptr<TopView>& topView : m_topViews) {
        if (topView->name() == name)
            return topView.get();
    }
    return nullptr;
}

void NavigatorProject::renameTopView(const QString& oldName, const QString& newName)
{
    TopView* topView = findTopView(oldName);
    if (!topView || oldName == newName)
        return;
    topView->setName(newName);
    m_topViewsChanged = true;
}

void NavigatorProject::removeTopView(const QString& name)
{
    const auto found = std::find_if(m_topViews.begin(), m_topViews.end(),
        [&name](const std::unique_ptr<TopView>& topView) { return topView->name() == name; });
    if (found == m_topViews.end())
        return;
    m_topViews.erase(found);
    m_topViewsChanged = true;
}

void NavigatorProject::clearTopViews()
{
    m_topViews.clear();
    m_topViewsChanged = false;
}

void NavigatorProject::setColorLockedObjects(bool on)
{
    m_colorLockedObjects = on;
    geometryProject()->setColorLocked(on);
}

void NavigatorProject::beginSaveProgress(bool showDialog)
{
    ++m_saveProgressCount;
    if (m_saveProgressCount == 1 && showDialog && m_saveProgressDisplayFactory)
        m_saveProgressDisplay = m_saveProgressDisplayFactory();
}

void NavigatorProject::endSaveProgress()
{
    --m_saveProgressCount;
    if (m_saveProgressCount <= 0)
        m_saveProgressDisplay.reset();
}

void NavigatorProject::suspendNotifications()
{
    if (++m_notificationSuspendCount != 1)
        return;
    m_projectObserver->setObserving(false);
    setObserving(false);
}

void NavigatorProject::resumeNotifications()
{
    if (--m_notificationSuspendCount != 0)
        return;
    m_projectObserver->setObserving(true);
    setObserving(true);
}

bool NavigatorProject::createProjectLock(
    const QString& projectFile, int& code, QString& message) const
{
    return orvaneCore::createProjectLock(projectFile, m_sessionId, code, message);
}

bool NavigatorProject::removeProjectLock(
    const QString& projectFile, int& code, QString& message) const
{
    return orvaneCore::removeProjectLock(projectFile, m_sessionId, code, message);
}

void NavigatorProject::moveProjectLockAside(const QString& projectFile, int& code) const
{
    orvaneCore::moveProjectLockAside(projectFile, code);
}

} // namespace orvaneCore
