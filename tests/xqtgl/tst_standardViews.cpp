// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "support/geometryTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

using namespace xqtgl;
using geometry3D::BoundingBox;
using geometry3D::Point;

namespace {

/// A scene that reports a given box, empty by default.
class BoxSceneGraph : public CubeSceneGraph
{
public:
    BoundingBox boundingBox() const override { return box; }

    BoundingBox box;
};

/// Whether two directions are parallel and point the same way.
bool sameDirection(const Point& a, const Point& b)
{
    return a.normalized().distance(b.normalized()) < 1e-9;
}

} // namespace

/// The eight standard views of a view and its fitting of boxes: oblique views over a corner of
/// the scene, axis views at the camera's distance, the default box of an empty scene, and the
/// limits of zooming to a box.
class TestStandardViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void viewXYLooksOverTheMinimumCornerAndFits();
    void obliqueViews_data();
    void obliqueViews();
    void axisViewsKeepTheDistance_data();
    void axisViewsKeepTheDistance();
    void emptySceneLooksAtTheDefaultBox();
    void zoomAllOfAnEmptySceneChangesNothing();
    void zoomLimitsWideBoxes();
    void orthographicZoomKeepsAHeightOfOne();

private:
    xQGLCamera& camera() { return *m_fixture.view->camera(); }

    ViewFixture m_fixture;
    BoxSceneGraph m_scene;
};

void TestStandardViews::initTestCase()
{
    QVERIFY(m_fixture.show(false));
    m_fixture.view->setSceneGraph(&m_scene);
}

void TestStandardViews::init()
{
    m_scene.box = BoundingBox(0, 20, 0, 10, 0, 5);
    m_fixture.lookAt(Point(50, -60, 30), Point(1, 2, 3));
    camera().setHistoryEnabled(true);
}

void TestStandardViews::viewXYLooksOverTheMinimumCornerAndFits()
{
    const CameraParameters before = camera().parameters();
    QSignalSpy changed(&camera(), &xQGLCamera::changed);
    m_fixture.view->viewXY();
    // Listeners hear only of the fitted view.
    QCOMPARE(changed.count(), 1);

    const Point centre(10, 5, 2.5);
    const std::vector<CameraParameters> history = camera().history();
    QVERIFY(std::any_of(history.begin(), history.end(), [&](const CameraParameters& entry) {
        return entry.eye == Point(-10, -10, 15) && entry.poi == centre;
    }));
    QCOMPARE(camera().poi(), centre);
    QVERIFY2(sameDirection(camera().viewDirection(), centre - Point(-10, -10, 15)),
        QTest::toString(camera().eye()));
    QCOMPARE(camera().aspectRatio(), double(ViewFixture::width) / ViewFixture::height);
    QCOMPARE(camera().angle(), before.angle);
    QCOMPARE(camera().up(), before.up);
    QCOMPARE(camera().projection(), before.projection);

    // Fitted: the scene (less the 5 % margin the fit leaves out) lies within the view, and the
    // eye stands closer than at the start.
    QVERIFY(camera().eye().distance(centre) < Point(-10, -10, 15).distance(centre));
    m_fixture.view->grabPicture();
    for (const double x : { 2.0, 18.0 }) {
        for (const double y : { 1.0, 9.0 }) {
            for (const double z : { 0.5, 4.5 })
                QVERIFY(m_fixture.view->isPointInView(Point(x, y, z), false));
        }
    }
}

void TestStandardViews::obliqueViews_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Point>("eye");
    QTest::newRow("view_XY") << "view_XY" << Point(30, -10, 15);
    QTest::newRow("view_X_Y") << "view_X_Y" << Point(30, 20, 15);
    QTest::newRow("viewX_Y") << "viewX_Y" << Point(-10, 20, 15);
}

void TestStandardViews::obliqueViews()
{
    QFETCH(QString, slot);
    QFETCH(Point, eye);
    QSignalSpy changed(&camera(), &xQGLCamera::changed);
    QVERIFY(QMetaObject::invokeMethod(m_fixture.view.get(), slot.toLatin1().constData()));
    QCOMPARE(camera().eye(), eye);
    QCOMPARE(camera().poi(), Point(10, 5, 2.5));
    // Eye and point of interest each signal on their own; no fitting follows.
    QCOMPARE(changed.count(), 2);
}

void TestStandardViews::axisViewsKeepTheDistance_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Point>("direction");
    QTest::newRow("view_X") << "view_X" << Point(1, 0, 0);
    QTest::newRow("view_negX") << "view_negX" << Point(-1, 0, 0);
    QTest::newRow("view_Y") << "view_Y" << Point(0, 1, 0);
    QTest::newRow("view_negY") << "view_negY" << Point(0, -1, 0);
}

void TestStandardViews::axisViewsKeepTheDistance()
{
    QFETCH(QString, slot);
    QFETCH(Point, direction);
    m_fixture.lookAt(Point(0, 0, 40), Point(0.5, 0, 0));
    const double distance = camera().eye().distance(camera().poi());
    QVERIFY(qAbs(distance - 40) < 0.01);
    const CameraParameters before = camera().parameters();
    QSignalSpy changed(&camera(), &xQGLCamera::changed);
    QVERIFY(QMetaObject::invokeMethod(m_fixture.view.get(), slot.toLatin1().constData()));
    QCOMPARE(changed.count(), 1);
    const Point centre(10, 5, 2.5);
    QCOMPARE(camera().poi(), centre);
    COMPARE_POINTS(camera().eye(), centre - direction * distance);
    QCOMPARE(camera().angle(), before.angle);
    QCOMPARE(camera().up(), before.up);
}

void TestStandardViews::emptySceneLooksAtTheDefaultBox()
{
    m_scene.box = BoundingBox();
    QVERIFY(!m_scene.box.isValid());
    m_fixture.view->view_X();
    QCOMPARE(camera().poi(), Point(0, 0, 1));
    QVERIFY(sameDirection(camera().viewDirection(), Point(1, 0, 0)));
    m_fixture.view->view_X_Y();
    QCOMPARE(camera().eye(), Point(12, 12, 12));
}

void TestStandardViews::zoomAllOfAnEmptySceneChangesNothing()
{
    m_scene.box = BoundingBox();
    const CameraParameters before = camera().parameters();
    QSignalSpy changed(&camera(), &xQGLCamera::changed);
    m_fixture.view->zoomAll();
    QCOMPARE(changed.count(), 0);
    QVERIFY(camera().parameters() == before);
}

void TestStandardViews::zoomLimitsWideBoxes()
{
    m_fixture.lookAt(Point(0, -100, 0), Point(0, 0, 0));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Large extends!"));
    m_fixture.view->zoomBoundingBox(BoundingBox(100, 50100, 0, 10, 0, 10));
    QCOMPARE(camera().poi(), Point(10100, 5, 5));
}

void TestStandardViews::orthographicZoomKeepsAHeightOfOne()
{
    camera().setProjection(1);
    m_fixture.view->zoomBoundingBox(BoundingBox(0, 0.5, 0, 0.5, 0, 0.5));
    QCOMPARE(camera().orthoHeight(), 1.0);
    QCOMPARE(camera().poi(), Point(0.25, 0.25, 0.25));
    m_fixture.view->zoomBoundingBox(BoundingBox(0, 40, 0, 40, 0, 40));
    QVERIFY(camera().orthoHeight() > 10);
    camera().setProjection(0);
}

QTEST_MAIN(TestStandardViews)
#include "tst_standardViews.moc"
