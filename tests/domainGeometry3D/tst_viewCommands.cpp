// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view's selection, visibility and zoom commands and its scene graph notices, on a
// geometry project attached to the view as the navigator project attaches it.
#include "projectTestSupport.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QtTest>

using namespace domainGeometry3D;
using geometry3D::BoundingBox;
using geometry3D::Point;

namespace {

std::uint32_t entryOf(const model::Element* element) { return SceneGraph::entryNumberOf(element); }

/// A project of the boxes "a", "b" and "c" with a view attached.
struct ViewFixture : ProjectFixture
{
    explicit ViewFixture(bool withBoxes = true)
    {
        if (withBoxes) {
            model = modelWithBoxes("m1", { "a", "b", "c" });
            project->addGeometryModel(model);
            a = static_cast<Surface*>(model->repository().findElement("a"));
            b = static_cast<Surface*>(model->repository().findElement("b"));
        }
        view = std::make_unique<xqtgl::xQGLWidget>(nullptr, 1024);
        project->attachView(view.get());
    }
    ~ViewFixture() { view.reset(); }
    bool selected(const model::Element* element) const
    {
        return scene.entryFlags(entryOf(element)) & SceneGraph::Selected;
    }

    Model* model = nullptr;
    Surface* a = nullptr;
    Surface* b = nullptr;
    std::unique_ptr<xqtgl::xQGLWidget> view;
};

double eyeDistance(const xqtgl::xQGLCamera& camera) { return camera.eye().distance(camera.poi()); }

} // namespace

class TestViewCommands : public QObject
{
    Q_OBJECT

private slots:
    void attachedViewGivesTheEntryStatus();
    void registersOncePerList();
    void destroyedViewLeavesTheSceneGraph();
    void tickAfterSelectionAnnouncesOnce();
    void commandsWithoutSceneGraphDoNothing();
    void selectAllKeepsToItsVersion();
    void showHideSelectedAlternates();
    void zoomOnAnEmptyScene();
    void zoomFramesTheFirst20000();
    void zoomInThenOutReturnsTheEye();
    void orthographicZoomKeepsAtLeastHeightOne();
    void zoomToSelectedWithoutSelectionChangesNothing();
    void zoomToSelectedFramesTheSelection();
};

void TestViewCommands::attachedViewGivesTheEntryStatus()
{
    ViewFixture f;
    QCOMPARE(f.project->status(f.a), quint32(model::StatusVisible));
    f.view->selectAll();
    f.tick();
    QCOMPARE(f.project->status(f.a), 6u);
    // Locking deselects.
    f.project->setElementLocked(f.a, true);
    QCOMPARE(f.project->status(f.a), 12u);
    QCOMPARE(f.project->status(f.b), 6u);
}

void TestViewCommands::registersOncePerList()
{
    ViewFixture f;
    const int sizes[]
        = { f.scene.visibilityFinishedCallbacks.size(), f.scene.selectionFinishedCallbacks.size(),
              f.scene.boundingBoxChangedCallbacks.size(), f.scene.sceneChangedCallbacks.size() };
    QVERIFY(f.scene.selectionFinishedCallbacks.contains(f.view.get()));
    f.view->setSceneGraph(&f.scene);
    f.view->setSceneGraph(&f.scene);
    QCOMPARE(f.scene.visibilityFinishedCallbacks.size(), sizes[0]);
    QCOMPARE(f.scene.selectionFinishedCallbacks.size(), sizes[1]);
    QCOMPARE(f.scene.boundingBoxChangedCallbacks.size(), sizes[2]);
    QCOMPARE(f.scene.sceneChangedCallbacks.size(), sizes[3]);
}

void TestViewCommands::destroyedViewLeavesTheSceneGraph()
{
    ViewFixture f;
    auto other = std::make_unique<xqtgl::xQGLWidget>(nullptr, 1024);
    other->setSceneGraph(&f.scene);
    const void* gone = other.get();
    QVERIFY(f.scene.sceneChangedCallbacks.contains(gone));
    other.reset();
    QVERIFY(!f.scene.visibilityFinishedCallbacks.contains(gone));
    QVERIFY(!f.scene.selectionFinishedCallbacks.contains(gone));
    QVERIFY(!f.scene.boundingBoxChangedCallbacks.contains(gone));
    QVERIFY(!f.scene.sceneChangedCallbacks.contains(gone));
    // The next tick reaches only the living view.
    QSignalSpy finished(f.view.get(), &xqtgl::xQGLWidget::selectionFinished);
    f.view->selectAll();
    f.tick();
    QCOMPARE(finished.count(), 1);
}

void TestViewCommands::tickAfterSelectionAnnouncesOnce()
{
    ViewFixture f;
    f.tick();
    QSignalSpy selection(f.view.get(), &xqtgl::xQGLWidget::selectionFinished);
    QSignalSpy visibility(f.view.get(), &xqtgl::xQGLWidget::visibilityChangeFinished);
    f.view->selectAll();
    f.view->toggleSelectionAll();
    f.view->selectAll();
    // Nothing before the tick.
    QCOMPARE(selection.count(), 0);
    f.tick();
    QCOMPARE(selection.count(), 1);
    QCOMPARE(visibility.count(), 0);
    QVERIFY(f.view->sceneChanged());
    f.tick();
    QCOMPARE(selection.count(), 1);
    QVERIFY(f.view->hasSelection());
}

void TestViewCommands::commandsWithoutSceneGraphDoNothing()
{
    xqtgl::xQGLWidget view(nullptr, 1024);
    const xqtgl::xQGLCamera before(*view.camera());
    view.selectAll();
    view.hideSelected(QStringLiteral("A"));
    view.zoomToSelected();
    view.zoomToVisible(QStringLiteral("A"));
    view.zoomAll();
    QVERIFY(!view.hasSelection());
    QVERIFY(!view.selectedBoundingBox().isValid());
    QVERIFY(*view.camera() == before);
}

void TestViewCommands::selectAllKeepsToItsVersion()
{
    ViewFixture f;
    // A second version of the project's models under the version name "A".
    Project versionA(&f.global);
    versionA.setSceneGraphKey(QStringLiteral("A"));
    Model* other = f.modelWithBoxes("m2", { "x" });
    versionA.addGeometryModel(other);
    model::Element* x = other->repository().findElement("x");
    QCOMPARE(f.scene.entryVersionTag(entryOf(x)), 65u);

    f.view->selectAll();
    QVERIFY(f.selected(f.a));
    QVERIFY(!f.selected(x));
    f.view->unselectAll();
    f.view->selectAll(QStringLiteral("A"));
    QVERIFY(f.selected(x));
    QVERIFY(!f.selected(f.a));
    // The empty version name is the ordinary tag.
    f.view->selectAll(QString());
    QVERIFY(f.selected(f.a));
    f.view->unselectAll(QStringLiteral("A"));
    QVERIFY(!f.selected(x));
    QVERIFY(f.selected(f.a));
    f.view->hideAll(QStringLiteral("A"));
    QVERIFY(!f.scene.isEntryVisible(entryOf(x)));
    QVERIFY(f.scene.isEntryVisible(entryOf(f.a)));
    versionA.removeModel(other);
}

void TestViewCommands::showHideSelectedAlternates()
{
    ViewFixture f;
    f.project->setElementSelected(f.a, true);
    QSignalSpy visibility(f.view.get(), &xqtgl::xQGLWidget::visibilityChangeFinished);
    f.view->showHideSelected();
    QVERIFY(!f.scene.isEntryVisible(entryOf(f.a)));
    QVERIFY(f.scene.isEntryVisible(entryOf(f.b)));
    f.tick();
    QCOMPARE(visibility.count(), 1);
    f.view->showHideSelected();
    QVERIFY(f.scene.isEntryVisible(entryOf(f.a)));
}

void TestViewCommands::zoomOnAnEmptyScene()
{
    ViewFixture f(false);
    const xqtgl::xQGLCamera before(*f.view->camera());
    f.view->zoomAll();
    QVERIFY(*f.view->camera() == before);
    f.view->zoomHome();
    QCOMPARE(f.view->camera()->eye(), Point(-6, -6, 4));
    QCOMPARE(f.view->camera()->poi(), Point(0, 0, 1));
    QCOMPARE(f.view->camera()->angle(), before.angle());
}

void TestViewCommands::zoomFramesTheFirst20000()
{
    ViewFixture f(false);
    f.view->zoomBoundingBox(BoundingBox(100, 50100, 0, 10, 0, 10));
    QVERIFY(f.view->camera()->poi().distance(Point(10100, 5, 5)) < 1e-6);
}

void TestViewCommands::zoomInThenOutReturnsTheEye()
{
    ViewFixture f(false);
    const double distance = eyeDistance(*f.view->camera());
    f.view->zoomIn();
    QVERIFY(qAbs(eyeDistance(*f.view->camera()) - 0.7 * distance) < 1e-9);
    f.view->zoomOut();
    QVERIFY(qAbs(eyeDistance(*f.view->camera()) / distance - 0.999999) < 1e-9);

    f.view->camera()->setProjection(1);
    f.view->camera()->setOrthoHeight(10.0);
    f.view->zoomIn();
    QVERIFY(qAbs(f.view->camera()->orthoHeight() - 3.0) < 1e-9);
    f.view->zoomOut();
    QVERIFY(qAbs(f.view->camera()->orthoHeight() - 10.0) < 1e-9);
}

void TestViewCommands::orthographicZoomKeepsAtLeastHeightOne()
{
    ViewFixture f(false);
    f.view->camera()->setProjection(1);
    f.view->zoomBoundingBox(BoundingBox(0, 0.5, 0, 0.5, 0, 0.5));
    QCOMPARE(f.view->camera()->orthoHeight(), 1.0);
}

void TestViewCommands::zoomToSelectedWithoutSelectionChangesNothing()
{
    ViewFixture f;
    const xqtgl::xQGLCamera before(*f.view->camera());
    QSignalSpy changes(f.view->camera(), &xqtgl::xQGLCamera::changed);
    f.view->zoomToSelected();
    f.view->zoomToSelected(QStringLiteral("A"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(*f.view->camera() == before);
}

void TestViewCommands::zoomToSelectedFramesTheSelection()
{
    ViewFixture f;
    f.project->setElementSelected(f.b, true);
    f.view->zoomToSelected();
    // Box b spans x from 2 to 3.
    QVERIFY(f.view->camera()->poi().distance(Point(2.5, 0.5, 0.5)) < 1e-6);
    // Top view: straight down onto the selection.
    f.view->zoomTopView();
    const Point direction = f.view->camera()->poi() - f.view->camera()->eye();
    QVERIFY(direction.z < 0.0);
    QVERIFY(qAbs(direction.x) < 0.2 * qAbs(direction.z));
}

QTEST_MAIN(TestViewCommands)
#include "tst_viewCommands.moc"
