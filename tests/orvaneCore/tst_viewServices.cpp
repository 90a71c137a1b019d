// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/pinPlacement.h"
#include "orvaneCore/viewPrinting.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "xqtgl/painters/IPainter.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

/// Placing pins on surfaces and fitting the printed view onto the page.
class TestViewServices : public QObject
{
    Q_OBJECT

private slots:
    void pinRotationRows_data();
    void pinRotationRows();
    void pinPostFollowsTiltedNormal_data();
    void pinPostFollowsTiltedNormal();
    void printedImageFitsPage_data();
    void printedImageFitsPage();
    void overlayPainterShownOnce();
    void dimensionsKeepTheirFlags();
    void northArrowNeedsItsContainer();
    void northArrowKeepsProtection();
    void northArrowMovesAndTurnsOnlyOnChange();
};

namespace {

struct CountingPainter : xqtgl::IPainter
{
    explicit CountingPainter(bool aabb = false, bool oobb = false)
        : aabb(aabb)
        , oobb(oobb)
    { }
    void paint(xqtgl::xQGLWidget*, QPainter*) override { }
    bool aabb;
    bool oobb;
};

// A default model with the north arrow container "RC1" holding one element.
domainGeometry3D::GenericElement* addNorthArrow(orvaneCore::NavigatorProject& project)
{
    auto* model = new domainGeometry3D::Model(QStringLiteral("default"));
    auto* arrow = new domainGeometry3D::GeometricContainer(model->modelRoot(), "RC1", "NorthArrow");
    model->repository().addElement(arrow);
    auto* element = new domainGeometry3D::GenericElement(arrow, "arrow-1", "Arrow");
    model->repository().addElement(element);
    project.geometryProject()->setDefaultModel(model);
    return element;
}

} // namespace

using geometry3D::Point;

void TestViewServices::pinRotationRows_data()
{
    QTest::addColumn<Point>("normal");
    QTest::addColumn<Point>("row0");
    QTest::addColumn<Point>("row1");
    QTest::addColumn<Point>("row2");
    QTest::newRow("wall facing x") << Point(1, 0, 0) << Point(0, 0, 1) << Point(0, -1, 0)
                                   << Point(1, 0, 0);
    QTest::newRow("floor") << Point(0, 0, 1) << Point(1, 0, 0) << Point(0, 1, 0)
                           << Point(0, 0, 1);
    QTest::newRow("no normal stands upright")
        << Point(0, 0, 0) << Point(1, 0, 0) << Point(0, 1, 0) << Point(0, 0, 1);
}

void TestViewServices::pinRotationRows()
{
    QFETCH(Point, normal);
    const geometry3D::STR t = orvaneCore::pinTransformation(Point(5, 6, 7), normal, 0.2);
    QFETCH(Point, row0);
    QFETCH(Point, row1);
    QFETCH(Point, row2);
    const Point expected[3] = { row0, row1, row2 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.rotation(i, 0) + 0.0, expected[i].x);
        QCOMPARE(t.rotation(i, 1) + 0.0, expected[i].y);
        QCOMPARE(t.rotation(i, 2) + 0.0, expected[i].z);
    }
    QCOMPARE(t.scale, Point(0.2, 0.2, 0.2));
    QCOMPARE(t.translation, Point(5, 6, 7));
    QCOMPARE(t.centre, Point(5, 6, 7));
}

void TestViewServices::pinPostFollowsTiltedNormal_data()
{
    QTest::addColumn<Point>("normal");
    QTest::newRow("tilted roof") << Point(0.3, -0.4, 0.866);
    QTest::newRow("overhang") << Point(-0.2, 0.5, -0.7);
    QTest::newRow("nearly vertical wall") << Point(0.6, 0.8, 0.0005);
}

void TestViewServices::pinPostFollowsTiltedNormal()
{
    QFETCH(Point, normal);
    const Point at(1000.0, -250.0, 12.5);
    const double scale = 2.0;
    const geometry3D::STR t = orvaneCore::pinTransformation(at, normal, scale);
    Point top(0, 0, 1);
    t.apply(top);
    const Point expected = at + normal * (scale / normal.length());
    QVERIFY2((top - expected).length() < 1e-9,
        qPrintable(QStringLiteral("%1 %2 %3").arg(top.x).arg(top.y).arg(top.z)));
    // The base stays at the point and the disc keeps its size.
    Point base(0, 0, 0);
    t.apply(base);
    QVERIFY((base - at).length() < 1e-9);
    Point rim(0.75, 0, 0);
    t.apply(rim);
    QVERIFY(std::abs((rim - at).length() - 0.75 * scale) < 1e-9);
}

void TestViewServices::printedImageFitsPage_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("target");
    QTest::newRow("wide page, square image") << QSize(2000, 1000) << QSize(500, 500)
                                             << QRect(0, 0, 998, 998);
    QTest::newRow("tall page, square image") << QSize(1000, 2000) << QSize(500, 500)
                                             << QRect(0, 0, 998, 998);
    QTest::newRow("wide image on a portrait page")
        << QSize(1000, 1400) << QSize(800, 400) << QRect(0, 0, 998, 498);
    QTest::newRow("empty image") << QSize(1000, 1400) << QSize(0, 0) << QRect();
}

void TestViewServices::printedImageFitsPage()
{
    QFETCH(QSize, page);
    QFETCH(QSize, image);
    QTEST(orvaneCore::printTargetRect(page, image), "target");
}

void TestViewServices::overlayPainterShownOnce()
{
    orvaneCore::NavigatorProject project;
    int made = 0;
    project.setOverlayPainterFactory(orvaneCore::OverlayPainter::ObjectInfoTooltips,
        [&made](bool, bool) {
            ++made;
            return std::make_unique<CountingPainter>();
        });
    QSignalSpy changed(&project, &orvaneCore::NavigatorProject::objectInfoTooltipVisibilityChanged);
    project.hideObjectInfoTooltip();
    QCOMPARE(changed.count(), 0);
    project.setObjectInfoTooltipVisible(true);
    project.setObjectInfoTooltipVisible(true);
    QCOMPARE(made, 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(project.overlayPainter(orvaneCore::OverlayPainter::ObjectInfoTooltips));
    project.setObjectInfoTooltipVisible(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!project.overlayPainter(orvaneCore::OverlayPainter::ObjectInfoTooltips));
    // A kind without a painter module shows nothing and says nothing.
    QSignalSpy documents(&project, &orvaneCore::NavigatorProject::docTooltipVisibilityChanged);
    project.setDocumentTooltipsVisible(true);
    QCOMPARE(documents.count(), 0);
}

void TestViewServices::dimensionsKeepTheirFlags()
{
    orvaneCore::NavigatorProject project;
    project.setOverlayPainterFactory(orvaneCore::OverlayPainter::Dimensions,
        [](bool aabb, bool oobb) { return std::make_unique<CountingPainter>(aabb, oobb); });
    project.showDimensions(true, false);
    project.showDimensions(false, true);
    auto* painter = static_cast<CountingPainter*>(
        project.overlayPainter(orvaneCore::OverlayPainter::Dimensions));
    QVERIFY(painter);
    QVERIFY(painter->aabb);
    QVERIFY(!painter->oobb);
    project.hideDimensions();
    QVERIFY(!project.overlayPainter(orvaneCore::OverlayPainter::Dimensions));
}

void TestViewServices::northArrowNeedsItsContainer()
{
    domainGeometry3D::SceneGraph scene;
    domainGeometry3D::SceneGraph::setInstance(&scene);
    orvaneCore::NavigatorProject project;
    // Without a default model nothing happens.
    project.moveNorthArrow(Point(5, 5, 0));
    project.setNorthArrowVisible(false);
    auto* model = new domainGeometry3D::Model(QStringLiteral("default"));
    auto* other = new domainGeometry3D::GeometricContainer(model->modelRoot(), "RC2", "Other");
    model->repository().addElement(other);
    project.geometryProject()->setDefaultModel(model);
    project.moveNorthArrow(Point(5, 5, 0));
    project.rotateNorthArrow(0.5);
    QVERIFY(!model->hasContainerTransformation(other));
}

void TestViewServices::northArrowKeepsProtection()
{
    domainGeometry3D::SceneGraph scene;
    domainGeometry3D::SceneGraph::setInstance(&scene);
    orvaneCore::NavigatorProject project;
    domainGeometry3D::GenericElement* element = addNorthArrow(project);
    const std::uint32_t entry = element->sceneEntry();
    QVERIFY(scene.isValidEntry(entry));
    QVERIFY(scene.entryFlags(entry) & domainGeometry3D::SceneGraph::Fixed);
    project.setNorthArrowVisible(false);
    QVERIFY(!(scene.entryFlags(entry) & domainGeometry3D::SceneGraph::Shown));
    QVERIFY(scene.entryFlags(entry) & domainGeometry3D::SceneGraph::Fixed);
    project.setNorthArrowVisible(true);
    QVERIFY(scene.entryFlags(entry) & domainGeometry3D::SceneGraph::Shown);
    QVERIFY(scene.entryFlags(entry) & domainGeometry3D::SceneGraph::Fixed);
}

void TestViewServices::northArrowMovesAndTurnsOnlyOnChange()
{
    domainGeometry3D::SceneGraph scene;
    domainGeometry3D::SceneGraph::setInstance(&scene);
    orvaneCore::NavigatorProject project;
    addNorthArrow(project);
    domainGeometry3D::Model* model = project.geometryProject()->defaultModel();
    domainGeometry3D::GeometricContainer* arrow = model->rootContainerById("RC1");
    project.moveNorthArrow(Point(10, 20, 0));
    QCOMPARE(model->containerTransformation(arrow).translation, Point(10, 20, 0));
    project.rotateNorthArrow(M_PI / 2);
    const geometry3D::STR turned = model->containerTransformation(arrow);
    QCOMPARE(turned.centre, Point(10, 20, 0));
    QVERIFY(std::abs(turned.rotation(0, 1) - 1.0) < 1e-12);
    QVERIFY(std::abs(turned.rotation(1, 0) + 1.0) < 1e-12);
    QCOMPARE(turned.rotation(2, 2), 1.0);
}

QTEST_MAIN(TestViewServices)
#include "tst_viewServices.moc"
