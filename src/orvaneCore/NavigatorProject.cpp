// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "orvaneCore/ProjectDataFile.h"
#include "orvaneCore/ProjectObserver.h"
#include "orvaneCore/ScriptingModel.h"
#include "orvaneCore/projectMessages.h"
#include "orvaneCore/projectLock.h"

#include "basic/IProgress.h"
#include "basic/identifiers.h"
#include "basic/IUserQuestions.h"
#include "basic/strings.h"
#include "basic/zipArchives.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainGeometry3D/project/Project.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/domains.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace orvaneCore {

NavigatorProject::NavigatorProject(QObject* parent)
    : ProjectBase(parent)
    , m_sessionId(basic::newUuidString())
{
    m_scriptingModel = new ScriptingModel(this);
    m_modelFileFormats.installVq2(geometryProject());
    m_modelFileFormats.installVqiReaders(this, geometryProject());
    QTimer::singleShot(16, this, qOverload<>(&NavigatorProject::updateTick));
    domainGeometry3D::Project* geometry = geometryProject();
    geometry->setSceneGraphKey(versionName());
    geometry->registerSceneGraphCallbacks();
    m_projectObserver = std::make_unique<ProjectObserver>(this);
    m_tickTimer.start();
}

NavigatorProject::~NavigatorProject()
{
    // The view may outlive the project; it must not keep painters that go with it.
    for (const OverlayPainter kind : { OverlayPainter::ObjectInfoTooltips, OverlayPainter::Dimensions,
             OverlayPainter::DocumentLabels, OverlayPainter::ResourceLabels })
        hideOverlay(kind);
    geometryProject()->attachView(nullptr);
    m_projectObserver.reset();
}

QString NavigatorProject::versionName() const { return QString(); }

void NavigatorProject::attachView(xqtgl::xQGLWidget* view)
{
    // Held as a connection, since a view may be gone already when the next one comes.
    disconnect(m_viewVisibilityConnection);
    m_view = view;
    geometryProject()->attachView(view);
    if (view)
        m_viewVisibilityConnection = connect(view, &xqtgl::xQGLWidget::visibilityChangeFinished,
            this, &NavigatorProject::visibilityChanged);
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

namespace orvaneCore {

void NavigatorProject::reportMessage(const QString& line) const
{
    if (basic::IProgress* sink = progress())
        sink->message(line);
}

void NavigatorProject::reportError(const QString& line) const
{
    if (basic::IProgress* sink = progress())
        sink->error(line);
    else
        qWarning("%s", qPrintable(line));
}

int NavigatorProject::saveMessage(const QString& html, const QDate& expiry)
{
    if (html.isEmpty())
        return 0;
    const QString folder = messagesFolder();
    if (folder.isEmpty()) {
        reportError(QCoreApplication::translate(
            "orvaneCore::NavigatorProject", "Could not create directory [%1]")
                        .arg(folder));
        return -1;
    }
    reportMessage(QCoreApplication::translate("orvaneCore::NavigatorProject", "Saving Message ..."));
    basic::ErrorCode error;
    writeMessageFile(folder, html, currentDateTime(), basic::userName(), expiry, error);
    if (error.failed()) {
        reportError(error.message());
        return error.code;
    }
    reportMessage(QCoreApplication::translate("orvaneCore::NavigatorProject", "Message saved."));
    return 1;
}

void NavigatorProject::reloadProjectMessages()
{
    m_messageFiles.clear();
    if (!projectDirectory().isEmpty() && !projectName().isEmpty()) {
        const QString folder
            = projectDirectory() + QLatin1Char('/') + projectName() + QStringLiteral(".messages");
        m_messageFiles = listMessageFiles(folder, currentDateTime().date());
    }
    emit projectLogMessagesChanged();
}

} // namespace orvaneCore

namespace orvaneCore {

QStringList NavigatorProject::importWebFormModuleArchive(const QString& archivePath)
{
    const QString folder = projectDirectory();
    if (folder.isEmpty())
        return QStringList();
    QStringList written;
    const basic::ErrorCode result = basic::extractZipArchive(archivePath,
        folder + QStringLiteral("/orvane.modules"), nullptr, basic::ArchiveLimits(), written);
    if (result.failed()) {
        reportError(result.message());
        return QStringList();
    }
    return written;
}

void NavigatorProject::importWebFormModule()
{
    if (projectDirectory().isEmpty())
        return;
    // The folder of the last archive, for the rest of the program's run.
    static QString startFolder;
    if (startFolder.isEmpty()) {
        const QString configured = appConfig().defaultProjectDirectory();
        startFolder = configured.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : configured + QLatin1Char('/');
    }
    const QString filter = tr("ORVANE Webform Modules (*.zip);;") + tr("All files (*.*)");
    const QString archive
        = basic::userQuestions().openFileName(tr("Import ORVANE Webform"), startFolder, filter);
    if (archive.isEmpty())
        return;
    if (!importWebFormModuleArchive(archive).isEmpty())
        startFolder = QFileInfo(archive).absolutePath();
}

} // namespace orvaneCore
