// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "domainGeometry3D/project/Project.h"
#include "xqtgl/camera/AnimationTable.h"
#include "xqtgl/camera/xQGLAnimation.h"
#include "xqtgl/camera/xQGLLight.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/xQGLView.h"

#include "support/TestViewpointModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The state of a live 3D view kept in the project data file and read into the project's own
/// copies of the options.
class TestProjectViewState : public QObject
{
    Q_OBJECT

private slots:
    void viewStateReadsBackIntoTheProjectCopies();
    void animationsGoToTheNextFreeKeysWithSortedKeyFrames();
    void thumbnailOnlyWithAHomeViewpoint_data();
    void thumbnailOnlyWithAHomeViewpoint();
    void olderViewpointListGoesToTheView();
};

namespace {

std::unique_ptr<xqtgl::xQGLKeyframe> keyframeAt(double time, double eyeX)
{
    auto keyframe = std::make_unique<xqtgl::xQGLKeyframe>();
    keyframe->time = time;
    xqtgl::xQGLCamera camera(keyframe->view().camera());
    camera.setEyeAndPoi(geometry3D::Point(eyeX, -20.5, 7.25), geometry3D::Point(0, 0, 0));
    keyframe->view().setCamera(camera);
    keyframe->view().setName(QStringLiteral("frame %1").arg(time));
    return keyframe;
}

} // namespace

void TestProjectViewState::viewStateReadsBackIntoTheProjectCopies()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("view.pfs"));

    {
        xqtgl::xQGLWidget view(nullptr, 1024);
        orvaneCore::NavigatorProject project;
        project.attachView(&view);
        QCOMPARE(project.view(), &view);

        xqtgl::xQGLWidgetOptions& options = *view.options();
        options.setDrawGrid(false);
        options.setGridDistanceFine(0.25);
        options.setWalkSpeed(2.5);
        options.setNorthArrowPos(geometry3D::Point(512345.125, 5401234.5, 7.75));
        options.setBgColor(basic::Color3(12, 34, 56));
        xqtgl::xQGLLight light(0x4000 + 4);
        light.setEnabled(true);
        light.setPosition(geometry3D::Point(1.5, 2.5, 3.5));
        light.setDiffuse(QColor(1, 2, 3));
        options.setLight(4, light);
        domainGeometry3DGL::PainterOptions painter = project.geometryProject()->painterOptions();
        painter.edgesWidth = 6;
        painter.lockColor = basic::Color3(9, 8, 7);
        project.geometryProject()->setPainterOptions(painter);
        view.clippingOptions()->setEdgeWidth(5);
        view.clippingOptions()->setFillColor(QColor(1, 2, 3, 5));
        view.clippingOptions()->setFillOpaqueOnly(false);

        QCOMPARE(project.writeProjectDataFile(file, orvaneCore::SavingOptions()), 1);
        project.attachView(nullptr);
    }

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QCOMPARE(text.count("<visoptions "), 1);
    QCOMPARE(text.count("<clipoptions "), 1);
    QCOMPARE(text.count("<light "), 6);

    orvaneCore::NavigatorProject target;
    db::ConnectionData connection;
    basic::ErrorCode error;
    qDeleteAll(target.readProjectDataFile(file, connection, error));
    QVERIFY2(error.succeeded(), qPrintable(error.message()));
    const xqtgl::xQGLWidgetOptions& options = target.viewOptions();
    QVERIFY(!options.drawGrid());
    QCOMPARE(options.gridDistanceFine(), 0.25);
    QCOMPARE(options.walkSpeed(), 2.5);
    QCOMPARE(options.northArrowPos().x, 512345.125);
    QCOMPARE(options.bgColor().toQColor(), QColor(12, 34, 56));
    QVERIFY(options.light(4).isEnabled());
    QCOMPARE(options.light(4).position().y, 2.5);
    QCOMPARE(options.light(4).diffuse(), QColor(1, 2, 3));
    QCOMPARE(target.painterOptions().edgesWidth, 6);
    QCOMPARE(target.painterOptions().lockColor.toQColor(), QColor(9, 8, 7));
    QCOMPARE(target.clippingOptions().edgeWidth(), 5);
    QCOMPARE(target.clippingOptions().fillColor(), QColor(1, 2, 3, 5));
    QVERIFY(!target.clippingOptions().fillOpaqueOnly());
}

void TestProjectViewState::animationsGoToTheNextFreeKeysWithSortedKeyFrames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("anim.pfs"));
    {
        xqtgl::xQGLWidget view(nullptr, 1024);
        orvaneCore::NavigatorProject project;
        project.attachView(&view);
        xqtgl::xQGLAnimation flight;
        flight.setName(QStringLiteral("flight"));
        flight.setNrFrames(120);
        flight.addKeyframe(keyframeAt(2.0, 12.5));
        flight.addKeyframe(keyframeAt(1.0, 11.5));
        view.insertAnimationCopy(0, flight);
        xqtgl::xQGLAnimation empty;
        empty.setName(QStringLiteral("empty"));
        view.insertAnimationCopy(1, empty);
        QCOMPARE(project.writeProjectDataFile(file, orvaneCore::SavingOptions()), 1);
        project.attachView(nullptr);
    }

    // Key frames written out of order come back sorted.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadWrite));
    QByteArray text = written.readAll();
    const int first = text.indexOf("<keyframe z=\"1\"");
    const int second = text.indexOf("<keyframe z=\"2\"");
    QVERIFY(first > 0 && second > first);
    const int end = text.indexOf("</keyframe>", second) + int(strlen("</keyframe>"));
    const QByteArray secondFrame = text.mid(second, end - second);
    text.remove(second, end - second);
    text.insert(first, secondFrame);
    written.resize(0);
    written.write(text);
    written.close();

    xqtgl::xQGLWidget view(nullptr, 1024);
    orvaneCore::NavigatorProject target;
    target.attachView(&view);
    xqtgl::xQGLAnimation existing;
    existing.setName(QStringLiteral("existing"));
    view.insertAnimationCopy(0, existing);
    view.insertAnimationCopy(1, existing);
    db::ConnectionData connection;
    basic::ErrorCode error;
    qDeleteAll(target.readProjectDataFile(file, connection, error));
    QVERIFY2(error.succeeded(), qPrintable(error.message()));

    const xqtgl::AnimationTable& table = view.animations();
    QCOMPARE(table.animations().size(), 4);
    const xqtgl::xQGLAnimation* flight = table.animation(2);
    QVERIFY(flight);
    QCOMPARE(flight->name(), QStringLiteral("flight"));
    QCOMPARE(flight->nrFrames(), 120);
    QCOMPARE(flight->keyframeCount(), 2);
    QCOMPARE(flight->keyframe(0)->time, 1.0);
    QCOMPARE(flight->keyframe(1)->time, 2.0);
    QCOMPARE(flight->keyframe(0)->view().camera().eye().x, 11.5);
    QCOMPARE(flight->keyframe(1)->view().camera().eye().y, -20.5);
    QCOMPARE(flight->keyframe(1)->view().name(), QStringLiteral("frame 2"));
    QVERIFY(table.animation(3));
    QCOMPARE(table.animation(3)->name(), QStringLiteral("empty"));
    target.attachView(nullptr);
}

void TestProjectViewState::thumbnailOnlyWithAHomeViewpoint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("home") << "home" << true;
    QTest::newRow("Home") << "Home" << true;
    QTest::newRow("HOME") << "HOME" << true;
    QTest::newRow("homes") << "homes" << false;
}

void TestProjectViewState::thumbnailOnlyWithAHomeViewpoint()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("thumb.pfs"));
    {
        xqtgl::xQGLWidget view(nullptr, 1024);
        xqtgl::TestViewpointModel viewpoints;
        view.setViewpointModel(&viewpoints);
        QPixmap picture(6, 3);
        picture.fill(Qt::blue);
        viewpoints.add(name)->setThumbnail(picture, false);
        orvaneCore::NavigatorProject project;
        project.attachView(&view);
        QCOMPARE(project.writeProjectDataFile(file, orvaneCore::SavingOptions()), 1);
        project.attachView(nullptr);
    }
    orvaneCore::NavigatorProject target;
    db::ConnectionData connection;
    basic::ErrorCode error;
    qDeleteAll(target.readProjectDataFile(file, connection, error));
    QVERIFY(error.succeeded());
    QCOMPARE(!target.projectInfo().thumbData().isEmpty(), written);
    if (written) {
        QPixmap read;
        QVERIFY(
            read.loadFromData(QByteArray::fromBase64(target.projectInfo().thumbData().toLatin1())));
        QCOMPARE(read.size(), QSize(6, 3));
    }
}

void TestProjectViewState::olderViewpointListGoesToTheView()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("old.pfs")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><project><viewpointlist><vpt ID=\"v1\" name=\"North\"/>"
               "<vpt ID=\"v2\" name=\"South\"/></viewpointlist><RemoteData><ORV Url=\"u\"/>"
               "</RemoteData></project>");
    file.close();

    xqtgl::xQGLWidget view(nullptr, 1024);
    xqtgl::TestViewpointModel viewpoints;
    view.setViewpointModel(&viewpoints);
    orvaneCore::NavigatorProject project;
    project.attachView(&view);
    db::ConnectionData connection;
    basic::ErrorCode error;
    qDeleteAll(project.readProjectDataFile(file.fileName(), connection, error));
    QVERIFY(error.succeeded());
    QCOMPARE(viewpoints.names(), QStringList({ "North", "South" }));
    QCOMPARE(project.remoteData().url, QStringLiteral("u"));
    project.attachView(nullptr);
}

QTEST_MAIN(TestProjectViewState)
#include "tst_projectViewState.moc"
