// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"
#include "support/TestViewpointModel.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/view/xQGLView.h"

#include <QSignalSpy>
#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

class TestViewpointOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdViewpointsGetUniqueNames_data();
    void createdViewpointsGetUniqueNames();
    void createdViewpointIsStoredNotApplied();
    void nothingIsCreatedWithoutAModel();
    void savingAsksAndAnswers_data();
    void savingAsksAndAnswers();
    void savedViewpointTakesTheShownRedlining();
    void homeReleasesTheRedliningViewpoint();
    void destroyedRedliningViewpointLeavesThePostPainters();
    void movingTheCameraByHandReleasesTheRedliningViewpoint();
    void orthographicEyeMovesBackToTheOrthoHeight();
    void applyingTakesClippingPlanesWithOneChange();
    void captureFitsTheThumbnails();
    void redliningIsDrawnCentredInAWiderView();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }

    ViewFixture m_fixture;
    std::unique_ptr<TestViewpointModel> m_model;
    FixedViewpointQuestions m_questions;
};

void TestViewpointOperations::initTestCase() { QVERIFY(m_fixture.show(false)); }

void TestViewpointOperations::init()
{
    m_model = std::make_unique<TestViewpointModel>();
    view()->setViewpointModel(m_model.get());
    m_questions = FixedViewpointQuestions();
    view()->setViewpointQuestions(&m_questions);
    m_fixture.lookAt(Point(0, -14, 3), Point(0, 0, 1));
}

void TestViewpointOperations::cleanup()
{
    view()->setAsRedliningVp(nullptr);
    view()->setViewpointModel(nullptr);
    m_model.reset();
}

void TestViewpointOperations::createdViewpointsGetUniqueNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "A"
                          << "A";
    QTest::newRow("counter after the taken ones") << QStringList { "A", "A~(1)" } << "A"
                                                  << "A~(2)";
    QTest::newRow("letter case counts") << QStringList { "a" } << "A"
                                        << "A";
    QTest::newRow("empty name") << QStringList() << QString() << "Viewpoint";
    QTest::newRow("empty name taken")
        << QStringList { "Viewpoint" } << QString() << "Viewpoint~(1)";
}

void TestViewpointOperations::createdViewpointsGetUniqueNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    for (const QString& taken : existing)
        m_model->add(taken);
    xQGLView* viewpoint = view()->createViewpoint(name, true, false, false, false);
    QVERIFY(viewpoint);
    QCOMPARE(viewpoint->name(), expected);
    QCOMPARE(m_model->viewpoints().last(), viewpoint);
}

void TestViewpointOperations::createdViewpointIsStoredNotApplied()
{
    QSignalSpy activated(view(), &xQGLWidget::viewpointActivated);
    xQGLView* viewpoint = view()->createViewpoint("A", false, true, false, false);
    QVERIFY(viewpoint);
    QCOMPARE(view()->redliningViewpoint(), nullptr);
    QCOMPARE(activated.count(), 0);
    QVERIFY(!viewpoint->saveVis());
    QVERIFY(viewpoint->saveSel());
    QCOMPARE(viewpoint->redliningWidth(), ViewFixture::width);
    QCOMPARE(viewpoint->redliningHeight(), ViewFixture::height);
    QVERIFY(viewpoint->camera() == *view()->camera());
    QCOMPARE(m_model->writtenImageIds, QStringList { viewpoint->id() });
    QCOMPARE(m_model->writtenImages.first().size(), QSize(ViewFixture::width, ViewFixture::height));
    QCOMPARE(m_model->storedElements, QList<xQGLView*> { viewpoint });
    QVERIFY(QUuid(viewpoint->id()) != QUuid());
    QVERIFY(!viewpoint->id().startsWith('{'));
}

void TestViewpointOperations::nothingIsCreatedWithoutAModel()
{
    view()->setViewpointModel(nullptr);
    QCOMPARE(view()->createViewpoint("A", true, false, false, false), nullptr);
    QCOMPARE(view()->saveViewpointGui(false, "A"), nullptr);
    QCOMPARE(m_questions.namesAsked, 0);
}

void TestViewpointOperations::savingAsksAndAnswers_data()
{
    QTest::addColumn<QString>("callerName");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("asked");
    // The model holds A when the case starts.
    QTest::newRow("dialog name taken, answered No")
        << QString() << "A" << false << false << "A~(2)" << QStringList { "A", "A~(2)" } << 1;
    QTest::newRow("dialog name taken, answered Yes")
        << QString() << "A" << false << true << "A" << QStringList { "A" } << 1;
    QTest::newRow("caller's name is not compared")
        << "A" << QString() << false << true << "A" << QStringList { "A", "A" } << 0;
    QTest::newRow("empty dialog name") << QString() << QString() << false << true << "Viewpoint"
                                       << QStringList { "A", "Viewpoint" } << 1;
    QTest::newRow("cancelled dialog")
        << QString() << "B" << true << true << QString() << QStringList { "A" } << 1;
}

void TestViewpointOperations::savingAsksAndAnswers()
{
    QFETCH(QString, callerName);
    QFETCH(QString, dialogName);
    QFETCH(bool, cancel);
    QFETCH(bool, overwrite);
    QFETCH(QString, returned);
    QFETCH(QStringList, names);
    QFETCH(int, asked);
    xQGLView* existing = m_model->add("A");
    m_questions.answer.name = dialogName;
    m_questions.cancel = cancel;
    m_questions.overwrite = overwrite;
    QSignalSpy activated(view(), &xQGLWidget::viewpointActivated);

    xQGLView* viewpoint = view()->saveViewpointGui(false, callerName);

    QCOMPARE(m_questions.namesAsked, asked);
    QCOMPARE(m_model->names(), names);
    QCOMPARE(viewpoint ? viewpoint->name() : QString(), returned);
    if (viewpoint && viewpoint != existing) {
        // A new viewpoint is applied and announced.
        QCOMPARE(view()->redliningViewpoint(), viewpoint);
        QCOMPARE(activated.count(), 1);
    } else {
        QCOMPARE(view()->redliningViewpoint(), nullptr);
        QCOMPARE(activated.count(), 0);
    }
    QVERIFY(m_model->writtenImageIds.isEmpty());
}

void TestViewpointOperations::savedViewpointTakesTheShownRedlining()
{
    xQGLView* shown = m_model->add("shown");
    shown->addRedliningItem(new RedliningLine(1, 2, 3, 4));
    shown->setRedliningWidth(800);
    shown->setRedliningHeight(600);
    view()->setAsRedliningVp(shown);
    xQGLView* saved = view()->saveViewpointGui(false, "copy");
    QVERIFY(saved);
    QCOMPARE(saved->redliningItems().size(), 1);
    QVERIFY(saved->redliningItems().first() != shown->redliningItems().first());
    QCOMPARE(saved->redliningWidth(), 800);
    QCOMPARE(shown->redliningItems().size(), 1);
    QCOMPARE(view()->redliningViewpoint(), saved);
}

void TestViewpointOperations::homeReleasesTheRedliningViewpoint()
{
    xQGLView* a = m_model->add("A");
    xQGLView* home = m_model->add("HOME");
    view()->setAsRedliningVp(a);
    QCOMPARE(view()->redliningViewpoint(), a);
    QCOMPARE(view()->getPostPainterList().count(a), 1);
    view()->setAsRedliningVp(a);
    QCOMPARE(view()->getPostPainterList().count(a), 1);
    view()->setAsRedliningVp(home);
    QCOMPARE(view()->redliningViewpoint(), nullptr);
    QVERIFY(!view()->getPostPainterList().contains(a));
    QVERIFY(!view()->getPostPainterList().contains(home));
}

void TestViewpointOperations::destroyedRedliningViewpointLeavesThePostPainters()
{
    auto* viewpoint = new xQGLView("id", "me", QDateTime());
    view()->setAsRedliningVp(viewpoint);
    QVERIFY(view()->getPostPainterList().contains(viewpoint));
    delete viewpoint;
    QCOMPARE(view()->redliningViewpoint(), nullptr);
    QVERIFY(view()->getPostPainterList().isEmpty());
    view()->grabPicture();
}

void TestViewpointOperations::movingTheCameraByHandReleasesTheRedliningViewpoint()
{
    xQGLView* viewpoint = m_model->add("A");
    viewpoint->camera().setEye(Point(20, 20, 20));
    view()->activateViewpoint(viewpoint);
    QCOMPARE(view()->camera()->eye(), Point(20, 20, 20));
    QCOMPARE(view()->redliningViewpoint(), viewpoint);
    view()->camera()->setEye(Point(5, 5, 5));
    QCOMPARE(view()->redliningViewpoint(), nullptr);
    QVERIFY(!view()->getPostPainterList().contains(viewpoint));
}

void TestViewpointOperations::orthographicEyeMovesBackToTheOrthoHeight()
{
    xQGLView* viewpoint = m_model->add("ortho");
    xQGLCamera& camera = viewpoint->camera();
    camera.setProjection(1);
    camera.setOrthoHeight(10);
    camera.setPoi(Point(1, 1, 0));
    camera.setEye(Point(1, 1, 2));
    view()->applyViewpoint(viewpoint);
    const Point eye = view()->camera()->eye();
    QVERIFY(qAbs(eye.distance(Point(1, 1, 0)) - 10.0) < 1e-9);
    QVERIFY(qAbs(eye.x - 1.0) < 1e-3 && qAbs(eye.y - 1.0) < 1e-3 && eye.z > 9.99);
    QCOMPARE(view()->camera()->aspectRatio(), double(ViewFixture::width) / ViewFixture::height);
    QCOMPARE(view()->redliningViewpoint(), viewpoint);
}

void TestViewpointOperations::applyingTakesClippingPlanesWithOneChange()
{
    xQGLView* viewpoint = m_model->add("clipped");
    const geometry3D::Plane plane(Point(0, 0, 1), -1.5);
    viewpoint->setClippingPlane(plane, 2);
    viewpoint->setClippingPlaneEnabled(true, 2);
    viewpoint->setClippingPlaneEnabled(true, 5);
    QSignalSpy changed(view()->options(), &xQGLWidgetOptions::changed);
    view()->applyViewpoint(viewpoint);
    QCOMPARE(changed.count(), 1);
    QVERIFY(view()->options()->clippingPlane(2).equals(plane));
    QVERIFY(view()->options()->isClippingPlaneEnabled(2));
    QVERIFY(view()->options()->isClippingPlaneEnabled(5));
    QVERIFY(!view()->options()->isClippingPlaneEnabled(0));
    view()->options()->disableAllClippingPlanes();
}

void TestViewpointOperations::captureFitsTheThumbnails()
{
    xQGLView* viewpoint = m_model->add("A");
    const geometry3D::Plane plane(Point(1, 0, 0), 2.0);
    xQGLWidgetOptions options(*view()->options());
    options.setClippingPlane(plane, 1);
    options.setClippingPlaneEnabled(true, 1);
    view()->options()->assign(options);
    view()->captureViewpoint(viewpoint, false);
    view()->options()->disableAllClippingPlanes();
    QCOMPARE(viewpoint->thumbnail().size(), QSize(100, 75));
    QCOMPARE(viewpoint->customThumbnail().size(), QSize(400, 300));
    QVERIFY(viewpoint->clippingPlane(1).equals(plane));
    QVERIFY(viewpoint->isClippingPlaneEnabled(1));
    QVERIFY(viewpoint->camera() == *view()->camera());
    QVERIFY(m_model->writtenImageIds.isEmpty());
    view()->captureViewpoint(viewpoint, true);
    QCOMPARE(m_model->writtenImageIds, QStringList { viewpoint->id() });
}

void TestViewpointOperations::redliningIsDrawnCentredInAWiderView()
{
    // Drawn at 200 x 300, shown at 400 x 300: the frame starts 100 pixels in.
    xQGLView* viewpoint = m_model->add("A");
    viewpoint->setRedliningWidth(200);
    viewpoint->setRedliningHeight(300);
    auto* rect = new RedliningRect(0, 0, 50, 50);
    rect->setPen(QPen(Qt::red, 1));
    rect->setBrush(QBrush(Qt::red));
    viewpoint->addRedliningItem(rect);
    view()->setAsRedliningVp(viewpoint);
    const QImage picture = view()->grabPicture();
    QCOMPARE(picture.pixel(125, 25), qRgb(255, 0, 0));
    QVERIFY(picture.pixel(25, 25) != qRgb(255, 0, 0));
    QVERIFY(picture.pixel(175, 25) != qRgb(255, 0, 0));
}

QTEST_MAIN(TestViewpointOperations)
#include "tst_viewpointOperations.moc"
