// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvaneCore/ModelFileFormats.h"
#include "orvaneCore/ProjectBase.h"
#include "orvaneCore/TopView.h"
#include "orvaneCore/modelFileNames.h"

#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include "db/ConnectionData.h"

#include "basic/Email.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace db {
class ConnectionData;
}

namespace xqtgl {
class IPainter;
}

namespace domainActivities {
class TaskModel;
}

namespace domainBim {
class Document;
}

namespace domainGeometry3D {
class GeometricContainer;
class Model;
class Surface;
}

namespace model {
class IObject;
}

namespace orvaneCore {

class ProjectObserver;
class ScriptingModel;
struct CreateObjectOptions;

/// The optional overlay painters of the 3D view that the project shows and hides.
enum class OverlayPainter {
    ObjectInfoTooltips,
    Dimensions,
    DocumentLabels,
    ResourceLabels,
};

/// A remote data address kept with the project and stored in the project data file.
class RemoteData
{
public:
    virtual ~RemoteData() = default;
    QString url;
};

/// What a write of the project data file includes: the document list and the project
/// information record; both by default.
class SavingOptions
{
public:
    virtual ~SavingOptions() = default;
    bool withDocuments = true;
    bool withProjectInfo = true;
};

/// The one live project of the application: constructed once at start-up, reset and refilled by
/// new, open and close, never replaced. It ties the BIM project to the running application: the
/// 3D view and the project's copies of its view, painter and clipping options, the top views,
/// the session identity that marks its lock files, the counters that keep saves, opens and
/// exports apart, and the project data, lock and side files. Panels, scripts and the
/// remote-control link reach the project through it. GUI thread only.
class NavigatorProject : public ProjectBase
{
    Q_OBJECT

public:
    /// Makes the object that shows a save in progress (a modal window in the GUI).
    using SaveProgressDisplayFactory = std::function<std::unique_ptr<QObject>()>;

    explicit NavigatorProject(QObject* parent = nullptr);
    ~NavigatorProject() override;

    // As the geometry domain's view of the application.
    /// The empty text: the ordinary project carries no version tag.
    QString versionName() const override;
    /// Keeps the view and hands it to the geometry project.
    void attachView(xqtgl::xQGLWidget* view) override;

    basic::ErrorCode openProjectFile(
        const QString& fileName, const model::OpenProjectOptions& options) override;
    /// Takes the entry out of the document list and its model out of its domain project, and
    /// deletes both; the document list calls it once it has taken the entry out.
    void removeModel(domainBim::Document* document) override;
    using ProjectBase::removeModel;

    // Members kept with the project.
    RemoteData& remoteData() { return m_remoteData; }
    const QString& activeMatMapping() const { return m_activeMatMapping; }
    void setActiveMatMapping(const QString& name) { m_activeMatMapping = name; }
    /// The project's copies of the view, painter and clipping options; an open fills them and
    /// applies them to the view.
    xqtgl::xQGLWidgetOptions& viewOptions() { return m_viewOptions; }
    domainGeometry3DGL::PainterOptions& painterOptions() { return m_painterOptions; }
    xqtgl::ClippingOptions& clippingOptions() { return m_clippingOptions; }
    /// The connection of the project's database (property database or relational store), as
    /// read from the project data file or set when the database was connected.
    db::ConnectionData& databaseConnection() { return m_databaseConnection; }
    const QString& lastImportDirectory() const { return m_lastImportDirectory; }
    void setLastImportDirectory(const QString& folder) { m_lastImportDirectory = folder; }
    /// This program session's identity in lock files: a UUID without braces.
    const QString& sessionId() const { return m_sessionId; }
    bool lockingEnabled() const { return m_lockingEnabled; }
    void setLockingEnabled(bool on) { m_lockingEnabled = on; }

    // The project data file (see ProjectDataFile).
    int writeProjectDataFile(const QString& fileName, const SavingOptions& options);
    QList<domainBim::Document*> readProjectDataFile(
        const QString& fileName, db::ConnectionData& connection, basic::ErrorCode& error);

    // Top views, in creation and reading order.
    const std::vector<std::unique_ptr<TopView>>& topViews() const { return m_topViews; }
    void addTopView(std::unique_ptr<TopView> topView);
    /// The first top view of exactly that name; null when none.
    TopView* findTopView(const QString& name) const;
    void renameTopView(const QString& oldName, const QString& newName);
    void removeTopView(const QString& name);
    void clearTopViews();
    /// Whether the top views changed since they were last read or written.
    bool topViewsChanged() const { return m_topViewsChanged; }
    void setTopViewsChanged(bool changed) { m_topViewsChanged = changed; }

    // Locked objects.
    bool colorLockedObjects() const { return m_colorLockedObjects; }
    /// Keeps the flag and has the geometry project draw locked elements in the lock colour.
    void setColorLockedObjects(bool on);

    // Counters that keep saves, opens and exports apart; an open refuses while any is above 0.
    int saveProgressCount() const { return m_saveProgressCount; }
    int notificationSuspendCount() const { return m_notificationSuspendCount; }
    int exportDepth() const { return m_exportDepth; }
    void setExportDepth(int depth) { m_exportDepth = depth; }
    /// How a save in progress is shown; without a factory nothing is shown.
    void setSaveProgressDisplayFactory(const SaveProgressDisplayFactory& factory)
    {
        m_saveProgressDisplayFactory = factory;
    }
    /// Counts a save in; the outermost one shows the save in progress when asked to.
    void beginSaveProgress(bool showDialog);
    /// Counts a save out; at 0 or below the display of the save in progress goes.
    void endSaveProgress();
    bool isSaveProgressShown() const { return m_saveProgressDisplay != nullptr; }
    /// Suspends the observers of the project; only the outermost call switches them.
    void suspendNotifications();
    /// Resumes them; only the step back to 0 switches them on again.
    void resumeNotifications();
    ProjectObserver* projectObserver() const { return m_projectObserver.get(); }

    // The project lock file beside the project data file. Each takes the project data file's
    // path and sets the code (0 first; see projectLock.h).
    bool createProjectLock(const QString& projectFile, int& code, QString& message) const;
    bool removeProjectLock(const QString& projectFile, int& code, QString& message) const;
    void moveProjectLockAside(const QString& projectFile, int& code) const;

    // Scripts and messages kept beside the project file.
    ScriptingModel* scriptingModel() const { return m_scriptingModel; }
    /// The clock of message time stamps and expiry; the system clock unless a test sets one.
    void setClock(const std::function<QDateTime()>& clock) { m_clock = clock; }
    QDateTime currentDateTime() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    /// Writes the message text (HTML) into the messages folder, with the expiry date in its name
    /// when the date is valid; an empty text writes nothing. 1 written, 0 nothing to do, below 0
    /// failed (reported to the current progress sink).
    int saveMessage(const QString& html, const QDate& expiry);
    /// The message files that reloadProjectMessages found, without expired ones.
    const QStringList& messageFiles() const { return m_messageFiles; }

    // Model files in the project folder.
    /// The writers and readers of the model file formats.
    ModelFileFormats& modelFileFormats() { return m_modelFileFormats; }
    /// Names every geometry model's file before a save after the configured format, marking
    /// the models whose file name changes for writing; other objects' names stay free.
    void assignModelFileNames();
    /// Writes the model's file into the folder when the model changed, with its root
    /// containers untransformed (their transformations are applied again after). 1 written,
    /// 2 unchanged, 0 nothing to do, -1 failed (the model stays changed). Index counts the
    /// models for the progress context.
    int writeModelFile(domainGeometry3D::Model* model, const QString& folder, int index);
    /// Writes the model as VQI binary (format 1) or VQ2 (else) file, compressed in Qt's
    /// compressed form at the configured level (0: as written); the earlier file stays when
    /// the write fails.
    bool writeModelToVq(domainGeometry3D::Model* model, const QString& fileName, int format);
    /// Writes the model as VQI XML file; errCode 1 written, -1 failed.
    void writeModelToVqixml(domainGeometry3D::Model* model, const QString& fileName, int& errCode);
    /// Reads the model file of the entry from the folder by its suffix, adds the model to the
    /// project and applies the entry's container transformations. The model, or null.
    domainGeometry3D::Model* loadModelFile(
        basic::ErrorCode& error, const QString& folder, domainBim::Document* document);
    /// Reads a VQI XML or CSV file as the project's default model, named "Default Model [file
    /// name]" without a name; the former default model stays when nothing was read.
    domainGeometry3D::Model* createDefaultModel(basic::ErrorCode& error, const QString& path,
        const QString& modelId, const QString& modelName);
    /// Writes the default model to the project model file, its north arrow container "RC1"
    /// untransformed. 1 written, 0 no default model, below 0 failed.
    int writeProjectModelFile(const QString& path);

    // Schedule files, relation files and the location file written with the models. Each
    // writer gives 1 written, 2 unchanged, 0 nothing to do, -1 failed, and the earlier file
    // stays when a write fails.
    /// Names every schedule's file before a save: the complete base name of its file (or of its
    /// source file without one) + ".tsxml"; the next free name when another model of the
    /// project uses that one. A schedule kept in the relational store keeps "tsdb" only while
    /// the store is connected. Nothing is marked for writing.
    void assignScheduleFileNames();
    /// Writes the schedule's file into the folder when it changed; the change state is reset
    /// only after a complete write.
    int writeScheduleModelFile(domainActivities::TaskModel* model, const QString& folder);
    /// Writes the schedule's activity mapping beside its file (".tsmap"), changed or not.
    int writeScheduleRelations(domainActivities::TaskModel* model, const QString& folder);
    /// Writes the object relations of the geometry project; reports no status line of its own.
    int writeObjectRelations(const QString& path);
    /// Writes the project's location with the 3D view's scene box as its box.
    int writeProjectLocation(const QString& path);
    /// Reads the location file into a copy of the project's location, which replaces it only
    /// when the whole file was read.
    void readLocation(const QString& path);

    /// Takes the configuration over and sets the e-mail sender up from its mail settings.
    void setApplicationConfig(const AppConfig& config) override;
    /// The mail program set up from the configuration; its recipient is empty.
    const basic::Email& emailSender() const { return m_emailSender; }

    /// Unpacks a zip archive of web-form modules into the folder "orvane.modules" beside the
    /// project file. The paths written; empty without a project file or when the archive was
    /// refused (an unsafe entry or a limit), which leaves the folder as it was.
    QStringList importWebFormModuleArchive(const QString& archivePath);

    // Pins placed on surfaces.
    /// Reads the pin and cube templates from their resources (or the given paths); a missing
    /// one leaves the template of that kind as it was.
    void loadPinModels(const QString& pinPath = QString(), const QString& cubePath = QString());
    /// The template models of the two kinds (0 pin, 1 cube); null when not loaded.
    domainGeometry3D::Model* pinTemplateModel(int type) const;
    /// Places a pin on the one selected surface for each target container, in its model.
    /// Status 1 done (also when no pin could be made), -1 more than one element selected, -2
    /// none. The number of pins made.
    int createPins(const QList<model::IObject*>& targets, const geometry3D::Point& point,
        const CreateObjectOptions& options, QList<model::IObject*>& created, int& status);
    /// One pin on the surface at the point, below the container of the model; null when none
    /// can be made (no surface, an unknown type or template, no material).
    domainGeometry3D::Surface* createPin(const geometry3D::Point& point,
        domainGeometry3D::Surface* surface, domainGeometry3D::GeometricContainer* container,
        domainGeometry3D::Model* model, const CreateObjectOptions& options);
    /// The IDs of the pins made, in order.
    QStringList& createdPins() { return m_createdPins; }

    // Services of the 3D view.
    /// Makes an overlay painter of one kind; the two flags are the dimension painter's axis-aligned
    /// and oriented boxes. The painter modules install theirs; without one the kind is not shown.
    using OverlayPainterFactory
        = std::function<std::unique_ptr<xqtgl::IPainter>(bool showAABB, bool showOOBB)>;
    void setOverlayPainterFactory(OverlayPainter kind, const OverlayPainterFactory& factory);
    /// The shown painter of the kind; null while it is hidden.
    xqtgl::IPainter* overlayPainter(OverlayPainter kind) const;
    void setObjectInfoTooltipVisible(bool visible);
    void hideObjectInfoTooltip();
    /// Shows the dimensions painter with the flags; a shown one keeps its flags.
    void showDimensions(bool showAABB, bool showOOBB);
    void hideDimensions();
    void setDocumentTooltipsVisible(bool visible);
    void hideDocumentTooltips();
    void setResourceTooltipsVisible(bool visible);
    void hideResourceTooltips();
    /// The north arrow: the root container "RC1" of the default model; nothing without one.
    void setNorthArrowVisible(bool visible);
    void moveNorthArrow(const geometry3D::Point& position);
    void rotateNorthArrow(double radians);

public slots:
    /// One tick of the domains and the view, about every 16 ms from construction on.
    void updateTick();
    /// Prints the current 3D view image on one page, fitted to it.
    void printView(QPrinter* printer);
    /// Gives every geometric element that is not locked its initial material back.
    void __resetMaterials();
    /// Places the north arrow after the view options.
    void onGlWidgetOptionsChanged(xqtgl::xQGLWidgetOptions* options);
    /// Turns the north arrow after the rotation of the project's location.
    void onLocationChanged();
    /// Asks for a web-form module archive and unpacks it into the project's module folder;
    /// nothing while the project has no file.
    void importWebFormModule();
    /// Lists the message files of the messages folder anew.
    void reloadProjectMessages();
    /// The visibility in the view changed: the colour schemes count their visible elements
    /// again before they are drawn.
    void visibilityChanged();

signals:
    void projectLogMessagesChanged();
    void objectInfoTooltipVisibilityChanged();
    void docTooltipVisibilityChanged();
    void resTooltipVisibilityChanged();

private:
    struct OverlaySlot
    {
        OverlayPainterFactory factory;
        std::unique_ptr<xqtgl::IPainter> painter;
    };
    OverlaySlot& overlaySlot(OverlayPainter kind);
    /// Shows the kind's painter when it is hidden; true when it was made.
    bool showOverlay(OverlayPainter kind, bool showAABB = false, bool showOOBB = false);
    /// Hides the kind's painter when it is shown; true when it was.
    bool hideOverlay(OverlayPainter kind);
    domainGeometry3D::GeometricContainer* northArrow() const;
    void reportMessage(const QString& line) const;
    void reportError(const QString& line) const;
    /// The file names that the project model file and the models of the other domains than
    /// the given one (a domain bit) hold in the project folder.
    ProjectFileNames fileNamesOutside(int domain) const;
    /// Appends the status mark of a write result to the line and reports it; the result.
    int reportWriteStatus(const QString& line, int result) const;

    void finishModelLoad(std::unique_ptr<domainGeometry3D::Model> model, const QString& path,
        domainBim::Document* document);

    ModelFileFormats m_modelFileFormats;
    basic::Email m_emailSender;
    QMetaObject::Connection m_viewVisibilityConnection;
    OverlaySlot m_overlays[4];
    std::unique_ptr<domainGeometry3D::Model> m_pinTemplates[2];
    QStringList m_createdPins;
    ScriptingModel* m_scriptingModel = nullptr;
    std::function<QDateTime()> m_clock;
    QStringList m_messageFiles;
    RemoteData m_remoteData;
    QString m_activeMatMapping;
    xqtgl::xQGLWidgetOptions m_viewOptions;
    domainGeometry3DGL::PainterOptions m_painterOptions;
    xqtgl::ClippingOptions m_clippingOptions;
    db::ConnectionData m_databaseConnection;
    QString m_lastImportDirectory;
    std::vector<std::unique_ptr<TopView>> m_topViews;
    bool m_topViewsChanged = false;
    bool m_lockingEnabled = false;
    QString m_sessionId;
    int m_saveProgressCount = 0;
    int m_notificationSuspendCount = 0;
    int m_exportDepth = 0;
    bool m_colorLockedObjects = false;
    SaveProgressDisplayFactory m_saveProgressDisplayFactory;
    std::unique_ptr<QObject> m_saveProgressDisplay;
    std::unique_ptr<ProjectObserver> m_projectObserver;
    QElapsedTimer m_tickTimer;
};

} // namespace orvaneCore
