// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "support/RecordingProgress.h"

#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "xqtgl/view/xQGLWidget.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

/// The schedule, relation and location files written with the models, the location read back,
/// and the project's reactions to its configuration, its structure and the view's visibility.
class TestProjectSideFiles : public QObject
{
    Q_OBJECT

private slots:
    void scheduleFileNames_data();
    void scheduleFileNames();
    void schedulesOfOneBaseNameGetTwoFiles();
    void scheduleFileIsWrittenWhenChanged();
    void failedScheduleWriteKeepsFileAndChangeState();
    void scheduleRelationsAreAlwaysWritten();
    void objectRelations();
    void locationRoundTrip();
    void unreadableLocationKeepsTheProjects_data();
    void unreadableLocationKeepsTheProjects();
    void configurationSetsUpTheEmailSender();
    void renamingTheTopObjectRenamesTheModel();
    void visibilityChangeMakesSchemeCountsStale();
};

namespace {

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A fake schedule writer: one element named after the model, or a failure.
struct ScheduleWriter
{
    bool succeed = true;
    int calls = 0;
    bool operator()(domainActivities::TaskModel* model, QXmlStreamWriter& writer, basic::IProgress*)
    {
        ++calls;
        writer.writeTextElement(QStringLiteral("schedule"), model->name());
        return succeed;
    }
};

struct Fixture
{
    Fixture()
    {
        project.projectInfo().setFileName(dir.filePath(QStringLiteral("Site.pfs")));
        project.pushProgress(&progress);
        project.modelFileFormats().writeSchedule = std::ref(scheduleWriter);
        project.modelFileFormats().writeActivityMapping = std::ref(mappingWriter);
    }
    ~Fixture() { project.removeProgress(&progress); }

    domainActivities::TaskModel* schedule(const QString& name, const QString& sourceFile)
    {
        domainActivities::TaskModel* model = project.activities()->createTaskModel(name, QString());
        model->metaData().setExportFileName(sourceFile);
        model->metaData().setProjectFileName(QString());
        return model;
    }

    QTemporaryDir dir;
    testSupport::RecordingProgress progress;
    orvaneCore::NavigatorProject project;
    ScheduleWriter scheduleWriter;
    ScheduleWriter mappingWriter;
};

} // namespace

void TestProjectSideFiles::scheduleFileNames_data()
{
    QTest::addColumn<QString>("sourceFile");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("from the source file") << "/src/Plan.v2.mpp" << "" << "" << "Plan.v2.tsxml";
    QTest::newRow("kept") << "/src/Plan.mpp" << "Old.tsxml" << "" << "Old.tsxml";
    QTest::newRow("store without connection") << "/src/Plan.mpp" << "" << "42" << "Plan.tsxml";
}

void TestProjectSideFiles::scheduleFileNames()
{
    QFETCH(QString, sourceFile);
    QFETCH(QString, projectFile);
    QFETCH(QString, recordId);
    QFETCH(QString, expected);
    Fixture f;
    domainActivities::TaskModel* model = f.schedule(QStringLiteral("Plan"), sourceFile);
    model->metaData().setProjectFileName(projectFile);
    model->metaData().setProjectModelRecID(recordId);
    model->metaData().resetChangeState();
    f.project.assignScheduleFileNames();
    QCOMPARE(model->metaData().projectFileName(), expected);
    QCOMPARE(model->metaData().projectModelRecID(), QString());
    QVERIFY(!model->metaData().isChanged());
}

void TestProjectSideFiles::schedulesOfOneBaseNameGetTwoFiles()
{
    Fixture f;
    domainActivities::TaskModel* first = f.schedule(QStringLiteral("A"), QStringLiteral("/a/Plan.xml"));
    domainActivities::TaskModel* second = f.schedule(QStringLiteral("B"), QStringLiteral("/b/Plan.mpp"));
    f.project.assignScheduleFileNames();
    QCOMPARE(first->metaData().projectFileName(), QStringLiteral("Plan.tsxml"));
    QCOMPARE(second->metaData().projectFileName(), QStringLiteral("Plan~1.tsxml"));
    // A second naming keeps both.
    f.project.assignScheduleFileNames();
    QCOMPARE(first->metaData().projectFileName(), QStringLiteral("Plan.tsxml"));
    QCOMPARE(second->metaData().projectFileName(), QStringLiteral("Plan~1.tsxml"));
}

void TestProjectSideFiles::scheduleFileIsWrittenWhenChanged()
{
    Fixture f;
    domainActivities::TaskModel* model = f.schedule(QStringLiteral("Plan"), QStringLiteral("/src/Plan.mpp"));
    f.project.assignScheduleFileNames();
    model->metaData().markUpdated();
    QCOMPARE(f.project.writeScheduleModelFile(model, f.dir.path()), 1);
    QVERIFY(!model->metaData().isChanged());
    QVERIFY(fileContent(f.dir.filePath(QStringLiteral("Plan.tsxml"))).contains("<schedule>Plan</schedule>"));
    QVERIFY(f.progress.lines.contains(QStringLiteral("Writing Schedule [Plan.tsxml] OK")));

    f.progress.lines.clear();
    QCOMPARE(f.project.writeScheduleModelFile(model, f.dir.path()), 2);
    QCOMPARE(f.scheduleWriter.calls, 1);
    QCOMPARE(f.progress.lines, QStringList({ "Writing Schedule [Plan.tsxml] Up to date" }));
    QCOMPARE(f.project.writeScheduleModelFile(nullptr, f.dir.path()), 0);
    QCOMPARE(f.project.writeScheduleModelFile(model, QString()), 0);
}

void TestProjectSideFiles::failedScheduleWriteKeepsFileAndChangeState()
{
    Fixture f;
    domainActivities::TaskModel* model = f.schedule(QStringLiteral("Plan"), QStringLiteral("/src/Plan.mpp"));
    f.project.assignScheduleFileNames();
    model->metaData().markUpdated();
    const QString path = f.dir.filePath(QStringLiteral("Plan.tsxml"));
    writeFile(path, "earlier");
    f.scheduleWriter.succeed = false;
    QCOMPARE(f.project.writeScheduleModelFile(model, f.dir.path()), -1);
    QVERIFY(model->metaData().isChanged());
    QCOMPARE(fileContent(path), QByteArray("earlier"));
    // Without a writer nothing is claimed either.
    f.project.modelFileFormats().writeSchedule = nullptr;
    QCOMPARE(f.project.writeScheduleModelFile(model, f.dir.path()), -1);
    QVERIFY(model->metaData().isChanged());
    // A schedule kept in the relational store cannot be written while there is none.
    model->metaData().setProjectModelRecID(QStringLiteral("42"));
    model->metaData().setProjectFileName(QString());
    QCOMPARE(f.project.writeScheduleModelFile(model, f.dir.path()), -1);
    QVERIFY(model->metaData().isChanged());
}

void TestProjectSideFiles::scheduleRelationsAreAlwaysWritten()
{
    Fixture f;
    domainActivities::TaskModel* model = f.schedule(QStringLiteral("Plan"), QStringLiteral("/src/Plan.mpp"));
    f.project.assignScheduleFileNames();
    model->metaData().resetChangeState();
    QCOMPARE(f.project.writeScheduleRelations(model, f.dir.path()), 1);
    QVERIFY(fileContent(f.dir.filePath(QStringLiteral("Plan.tsmap"))).contains("<schedule>Plan</schedule>"));
    QVERIFY(f.progress.lines.contains(QStringLiteral("Writing Relations [Plan.tsmap] OK")));

    const QString path = f.dir.filePath(QStringLiteral("Plan.tsmap"));
    writeFile(path, "earlier");
    f.mappingWriter.succeed = false;
    QCOMPARE(f.project.writeScheduleRelations(model, f.dir.path()), -1);
    QCOMPARE(fileContent(path), QByteArray("earlier"));
    QCOMPARE(f.project.writeScheduleRelations(nullptr, f.dir.path()), 0);
}

void TestProjectSideFiles::objectRelations()
{
    Fixture f;
    const QString path = f.dir.filePath(QStringLiteral("Site.objMap.xml"));
    QCOMPARE(f.project.writeObjectRelations(path), -1);
    QVERIFY(!QFile::exists(path));
    bool succeed = true;
    f.project.modelFileFormats().writeObjectRelations
        = [&](QXmlStreamWriter& writer, basic::IProgress*) {
              writer.writeTextElement(QStringLiteral("relations"), QStringLiteral("r"));
              return succeed;
          };
    QCOMPARE(f.project.writeObjectRelations(path), 1);
    QVERIFY(fileContent(path).contains("<relations>r</relations>"));
    writeFile(path, "earlier");
    succeed = false;
    QCOMPARE(f.project.writeObjectRelations(path), -1);
    QCOMPARE(fileContent(path), QByteArray("earlier"));
}

void TestProjectSideFiles::locationRoundTrip()
{
    Fixture f;
    domainGeometry::LocationData& location = f.project.geometryProject()->locationData();
    location.setLatLon(47.123456789012, 8.987654321098);
    location.setBoundingBox(geometry3D::BoundingBox(-1, 10, -2, 20, 0, 30));
    const QString path = f.dir.filePath(QStringLiteral("Site.location.xml"));
    QCOMPARE(f.project.writeProjectLocation(path), 1);
    QVERIFY(f.progress.lines.contains("Writing Location [" + path + "] OK"));

    Fixture g;
    g.project.readLocation(path);
    const domainGeometry::LocationData& read = g.project.geometryProject()->locationData();
    QCOMPARE(read.lat(), 47.123456789012);
    QCOMPARE(read.lon(), 8.987654321098);
    QCOMPARE(read.boundingBox().maxY, 20.0);
    QVERIFY(g.progress.lines.contains("Reading Location from [" + path + "]."));
}

void TestProjectSideFiles::unreadableLocationKeepsTheProjects_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("cut off") << QByteArray(
        "<location><globalPosition nar=\"3\"><gpsPosition lat=\"1.5\" lon=\"2.5\"/>");
}

void TestProjectSideFiles::unreadableLocationKeepsTheProjects()
{
    QFETCH(QByteArray, content);
    Fixture f;
    domainGeometry::LocationData& location = f.project.geometryProject()->locationData();
    location.setLatLon(47.0, 8.0);
    location.setRotation(10.0);
    const QString path = f.dir.filePath(QStringLiteral("Site.location.xml"));
    if (!content.isEmpty())
        writeFile(path, content);
    f.project.readLocation(path);
    QCOMPARE(location.lat(), 47.0);
    QCOMPARE(location.lon(), 8.0);
    QCOMPARE(location.rotation(), 10.0);
}

void TestProjectSideFiles::configurationSetsUpTheEmailSender()
{
    Fixture f;
    orvaneCore::AppConfig config = f.project.appConfig();
    config.emailProgram = QStringLiteral("mailer");
    config.emailArguments = QStringList({ "-s", "$SUBJECT", "-a", "$TMPFILE" });
    config.emailSubject = QStringLiteral("Issue");
    config.emailBody = QStringLiteral("See attachment");
    f.project.setApplicationConfig(config);
    const basic::Email& email = f.project.emailSender();
    QCOMPARE(email.program(), QStringLiteral("mailer"));
    QCOMPARE(email.arguments(), config.emailArguments);
    QCOMPARE(email.subject(), QStringLiteral("Issue"));
    QCOMPARE(email.body(), QStringLiteral("See attachment"));
    QCOMPARE(email.to(), QString());
    QCOMPARE(f.project.appConfig().emailProgram, QStringLiteral("mailer"));
}

void TestProjectSideFiles::renamingTheTopObjectRenamesTheModel()
{
    Fixture f;
    domainGeometry3D::Model* model
        = f.project.geometry()->createGeometryModel(QStringLiteral("M"), true);
    model->metaData().resetChangeState();
    domainGeometry3D::ModelRootContainer* top = model->modelRoot();
    QCOMPARE(top->parent(), static_cast<model::IContainer*>(
                                f.project.geometryProject()->projectStructureRoot()));
    QAbstractItemModel& tree = *f.project.geometryProject()->projectStructureModel();
    const QModelIndex topIndex = tree.index(top->parent()->indexOf(top), 0, QModelIndex());
    QVERIFY(topIndex.isValid());

    top->setName(QStringLiteral("Tower"));
    f.project.onProjectStructureDataChanged(topIndex, topIndex);
    QCOMPARE(model->name(), QStringLiteral("Tower"));
    QCOMPARE(model->metaData().exportFileName(), QStringLiteral("Tower"));
    QVERIFY(model->metaData().isChanged());

    // An element further down marks its model changed and renames nothing.
    domainGeometry3D::GeometricContainer* inner = model->rootContainers().first();
    inner->setName(QStringLiteral("Floor"));
    model->metaData().resetChangeState();
    const QModelIndex innerIndex = tree.index(top->indexOf(inner), 0, topIndex);
    QVERIFY(innerIndex.isValid());
    f.project.onProjectStructureDataChanged(innerIndex, innerIndex);
    QCOMPARE(model->name(), QStringLiteral("Tower"));
    QVERIFY(model->metaData().isChanged());
    f.project.onProjectStructureDataChanged(QModelIndex(), QModelIndex());
}

void TestProjectSideFiles::visibilityChangeMakesSchemeCountsStale()
{
    Fixture f;
    domainGeometry3D::ColorSchemeModel& schemes = f.project.geometryProject()->colorSchemeModel();
    domainGeometry3D::ColorScheme* first
        = schemes.appendScheme(std::make_unique<domainGeometry3D::ColorScheme>(QStringLiteral("a")));
    domainGeometry3D::ColorScheme* second
        = schemes.appendScheme(std::make_unique<domainGeometry3D::ColorScheme>(QStringLiteral("b")));
    first->setCountsStale(false);
    second->setCountsStale(false);
    f.project.visibilityChanged();
    QVERIFY(first->countsStale());
    QVERIFY(second->countsStale());

    // The view tells the project when it finished changing what is visible.
    xqtgl::xQGLWidget view;
    f.project.attachView(&view);
    first->setCountsStale(false);
    emit view.visibilityChangeFinished();
    QVERIFY(first->countsStale());
    f.project.attachView(nullptr);
    first->setCountsStale(false);
    emit view.visibilityChangeFinished();
    QVERIFY(!first->countsStale());
}

QTEST_MAIN(TestProjectSideFiles)
#include "tst_projectSideFiles.moc"
