// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"
#include "domainGeometry3D/cutting/cuttingLineSurfaces.h"

#include "projectTestSupport.h"

#include <QtTest>

using namespace domainGeometry3D;
using geometry3D::Point;

namespace {

CuttingLine line(int mode, const Point& start, const Point& end, double distance)
{
    CuttingLine made;
    made.mode = mode;
    made.setStart(start);
    made.setEnd(end);
    made.distance = distance;
    return made;
}

/// A flat grid of cells × 1 squares of size 1 at z = 0, two triangles each.
Surface* addGrid(ProjectFixture& f, Model* model, const QString& name, int cells)
{
    QVector<Point> vertices;
    for (int i = 0; i <= cells; ++i) {
        vertices << Point(i, 0, 0) << Point(i, 1, 0);
    }
    QVector<int> indices;
    for (int i = 0; i < cells; ++i) {
        const int p = 2 * i;
        indices << p << p + 2 << p + 3 << p << p + 3 << p + 1;
    }
    auto* surface = new Surface(model->modelRoot(), name, name);
    surface->setMesh(vertices, indices, {}, {}, {}, 1e-5);
    surface->setMaterial(f.material(model));
    model->repository().addElement(surface);
    return surface;
}

QStringList childNames(const Surface* surface)
{
    QList<Surface*> parts;
    surface->parts(parts);
    QStringList names;
    for (const Surface* part : qAsConst(parts))
        names << part->name();
    return names;
}

/// A project with one model holding two groups: g1 with the box a and the composite surface s
/// (with a part p), g2 with the box b.
struct CuttingFixture : ProjectFixture
{
    CuttingFixture()
    {
        models.push_back(std::make_unique<Model>("m1"));
        model = models.back().get();
        g1 = new GeometricContainer(model->modelRoot(), "g1", "g1");
        g2 = new GeometricContainer(model->modelRoot(), "g2", "g2");
        model->repository().addElement(g1);
        model->repository().addElement(g2);
        a = addBox(model, g1, "a", 0.0);
        s = addBox(model, g1, "s", 4.0);
        p = addBox(model, s, "p", 4.0);
        b = addBox(model, g2, "b", 2.0);
        project->addGeometryModel(model);
    }
    CuttingObjectsModel& lines() const { return project->cuttingObjectsModel(); }
    CuttingLine* relativeLine(const QSet<GeometryBaseElement*>& objects)
    {
        CuttingLine* made = lines().newLine();
        *made = line(CuttingLine::Perpendicular, Point(0, 0, 0), Point(1, 0, 0), 0.5);
        made->relative = true;
        made->setObjects(objects);
        return made;
    }

    Model* model = nullptr;
    GeometricContainer* g1 = nullptr;
    GeometricContainer* g2 = nullptr;
    Surface* a = nullptr;
    Surface* s = nullptr;
    Surface* p = nullptr;
    Surface* b = nullptr;
};

geometry3D::STR shift(double dx)
{
    geometry3D::STR str;
    str.reset();
    str.translation = Point(dx, 0, 0);
    return str;
}

} // namespace

/// Cutting lines: their validity and planes, the cutting of objects into parts, and relative
/// lines that follow transformed objects.
class TestCuttingLines : public QObject
{
    Q_OBJECT

private slots:
    void validityAndPlane_data();
    void validityAndPlane();
    void copiedGeometry();
    void boxCutIntoTwoNamedParts();
    void secondCutReplacesTheParts();
    void unnamedSurfaceParts();
    void refusals();
    void compositeContainerSurfacesAreEachCut();
    void largePartsGetNoFaces();
    void transformationMovesWholeLines();
    void partialTransformationSplitsTheLine();
    void resetMovesBackAndAbsoluteLinesStay();
    void partOfACompositeCountsAsTheComposite();
};

void TestCuttingLines::validityAndPlane_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasEnd");
    QTest::addColumn<Point>("start");
    QTest::addColumn<Point>("end");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<Point>("normal");
    QTest::addColumn<double>("d");
    const Point none(0, 0, 0);
    QTest::newRow("end not set") << 2 << false << Point(0, 0, 0) << Point(1, 0, 0) << 0.0 << false
                                 << false << none << 0.0;
    QTest::newRow("points closer than 1e-5")
        << 2 << true << Point(0, 0, 0) << Point(5e-6, 0, 0) << 0.0 << false << false << none << 0.0;
    QTest::newRow("horizontal at one height")
        << 0 << true << Point(0, 0, 1) << Point(5, 0, 1) << 0.0 << false << false << none << 0.0;
    QTest::newRow("horizontal, start above end") << 0 << true << Point(0, 0, 5) << Point(0, 0, 1)
                                                 << 1.0 << true << true << Point(0, 0, -1) << -4.0;
    QTest::newRow("horizontal upwards through start")
        << 0 << true << Point(3, 0, 1) << Point(0, 0, 5) << 0.0 << true << true << Point(0, 0, 1)
        << 1.0;
    QTest::newRow("vertical") << 1 << true << Point(1, 2, 0) << Point(5, 2, 7) << 2.0 << true
                              << true << Point(0, 1, 0) << 2.0;
    QTest::newRow("vertical on one vertical")
        << 1 << true << Point(1, 2, 0) << Point(1, 2, 3) << 0.0 << true << false << none << 0.0;
    QTest::newRow("perpendicular") << 2 << true << Point(0, 0, 0) << Point(10, 0, 0) << 3.0 << true
                                   << true << Point(1, 0, 0) << 3.0;
    QTest::newRow("perpendicular, distance 0 through start")
        << 2 << true << Point(2, 0, 0) << Point(12, 0, 0) << 0.0 << true << true << Point(1, 0, 0)
        << 2.0;
    QTest::newRow("perpendicular beyond the end")
        << 2 << true << Point(0, 0, 0) << Point(-10, 0, 0) << 15.0 << true << true
        << Point(-1, 0, 0) << 15.0;
    QTest::newRow("alignment") << 3 << true << Point(0, 0, 0) << Point(10, 0, 0) << 0.0 << true
                               << false << none << 0.0;
    QTest::newRow("unknown mode") << 7 << true << Point(0, 0, 0) << Point(10, 0, 0) << 0.0 << true
                                  << false << none << 0.0;
}

void TestCuttingLines::validityAndPlane()
{
    QFETCH(int, mode);
    QFETCH(bool, hasEnd);
    QFETCH(Point, start);
    QFETCH(Point, end);
    QFETCH(double, distance);
    QFETCH(bool, valid);
    QFETCH(bool, usable);
    QFETCH(Point, normal);
    QFETCH(double, d);
    CuttingLine cut = line(mode, start, end, distance);
    if (!hasEnd)
        cut.clearEnd();
    QCOMPARE(cut.isValid(), valid);
    const geometry3D::Plane plane = cut.plane();
    QCOMPARE(CuttingLine::isUsable(plane), usable);
    QVERIFY(plane.normal().distance(normal) < 1e-12);
    QVERIFY(std::abs(plane.d() - d) < 1e-12);
}

void TestCuttingLines::copiedGeometry()
{
    Surface surface(nullptr, "s", "s");
    CuttingLine source = line(0, Point(1, 2, 3), Point(4, 5, 6), 2.0);
    source.clearStart();
    source.relative = true;
    source.comment = "c";
    source.setObjects({ &surface });
    CuttingLine copy("mine");
    copy.createdBy = "me";
    copy.active = true;
    copy.copyGeometryFrom(source);
    QCOMPARE(copy.id, QStringLiteral("mine"));
    QCOMPARE(copy.createdBy, QStringLiteral("me"));
    QVERIFY(copy.active);
    QVERIFY(copy.hasStart && copy.hasEnd);
    QCOMPARE(copy.mode, 0);
    QCOMPARE(copy.distance, 2.0);
    QVERIFY(copy.relative);
    QCOMPARE(copy.comment, QStringLiteral("c"));
    QCOMPARE(copy.end.z, 6.0);
    QCOMPARE(copy.objects(), QSet<GeometryBaseElement*>({ &surface }));
    QVERIFY(CuttingLine().id != CuttingLine().id);
    QVERIFY(!CuttingLine().id.contains('{'));
}

void TestCuttingLines::boxCutIntoTwoNamedParts()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "Box" });
    f.project->addGeometryModel(model);
    auto* box = static_cast<Surface*>(model->repository().findElement("Box"));
    CuttingLine* cut = f.project->cuttingObjectsModel().newLine();
    *cut = line(CuttingLine::Perpendicular, Point(0, 0.5, 0.5), Point(1, 0.5, 0.5), 0.5);
    cut->setObjects({ box });
    model->metaData().resetChangeState();

    QVERIFY(f.project->cuttingObjectsModel().cutObject(box));
    QCOMPARE(childNames(box), QStringList({ "Box - Part 1", "Box - Part 2" }));
    QVERIFY(model->metaData().isChanged());
    QList<Surface*> parts;
    box->parts(parts);
    for (Surface* part : qAsConst(parts)) {
        QCOMPARE(model->repository().findElement(part->id()), part);
        QVERIFY(part->faceCount() > 0);
        QVERIFY(SceneGraph::entryNumberOf(part) != 0);
    }
    // The line keeps its object.
    QCOMPARE(cut->objects(), QSet<GeometryBaseElement*>({ box }));
}

void TestCuttingLines::secondCutReplacesTheParts()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "Box" });
    f.project->addGeometryModel(model);
    auto* box = static_cast<Surface*>(model->repository().findElement("Box"));
    CuttingLine* cut = f.project->cuttingObjectsModel().newLine();
    *cut = line(CuttingLine::Perpendicular, Point(0, 0.5, 0.5), Point(1, 0.5, 0.5), 0.5);
    cut->setObjects({ box });
    QVERIFY(f.project->cuttingObjectsModel().cutObject(box));
    cut->distance = 0.25;
    QVERIFY(f.project->cuttingObjectsModel().cutObject(box));
    QCOMPARE(childNames(box), QStringList({ "Box - Part 1", "Box - Part 2" }));
    QList<Surface*> parts;
    box->parts(parts);
    QCOMPARE(model->repository().findElement(parts.at(0)->id()), parts.at(0));
    double smallest = 1.0;
    for (Surface* part : qAsConst(parts))
        smallest = std::min(smallest, part->boundingBox()->maxX - part->boundingBox()->minX);
    QVERIFY(std::abs(smallest - 0.25) < 1e-9);
}

void TestCuttingLines::unnamedSurfaceParts()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "Box" });
    f.project->addGeometryModel(model);
    auto* box = static_cast<Surface*>(model->repository().findElement("Box"));
    box->setName(QString());
    CuttingLine* cut = f.project->cuttingObjectsModel().newLine();
    *cut = line(CuttingLine::Horizontal, Point(0.5, 0.5, 0), Point(0.5, 0.5, 1), 0.5);
    cut->setObjects({ box });
    QVERIFY(f.project->cuttingObjectsModel().cutObject(box));
    QCOMPARE(childNames(box), QStringList({ "Part 1", "Part 2" }));
}

void TestCuttingLines::refusals()
{
    CuttingFixture f;
    // No line.
    QVERIFY(!f.lines().cutObject(f.a));
    // Only lines without a usable plane.
    CuttingLine* alignment = f.lines().newLine();
    *alignment = line(CuttingLine::Alignment, Point(0, 0, 0), Point(1, 0, 0), 0.5);
    alignment->setObjects({ f.a, f.g2 });
    QVERIFY(!f.lines().cutObject(f.a));
    // A container that is no composite has no surfaces to cut.
    *alignment = line(CuttingLine::Perpendicular, Point(0, 0, 0), Point(1, 0, 0), 0.5);
    alignment->setObjects({ f.a, f.g2 });
    QVERIFY(!f.lines().cutObject(f.g2));
    // A plane beside the surface cuts nothing but the object was processed.
    *alignment = line(CuttingLine::Perpendicular, Point(0, 0, 0), Point(1, 0, 0), 0.5);
    alignment->distance = 0.9;
    alignment->setObjects({ f.b });
    QVERIFY(f.lines().cutObject(f.b));
    QVERIFY(!f.b->hasParts());
}

void TestCuttingLines::compositeContainerSurfacesAreEachCut()
{
    CuttingFixture f;
    auto* composite = new GeometricContainer(f.model->modelRoot(), "comp", "comp");
    composite->setComposite(true);
    f.model->repository().addElement(composite);
    Surface* direct = f.addBox(f.model, composite, "direct", 10.0);
    auto* inner = new GeometricContainer(composite, "inner", "inner");
    f.model->repository().addElement(inner);
    Surface* nested = f.addBox(f.model, inner, "nested", 10.0);
    CuttingLine* cut = f.lines().newLine();
    *cut = line(CuttingLine::Horizontal, Point(0, 0, 0), Point(0, 0, 1), 0.5);
    cut->setObjects({ composite });

    QSet<Surface*> surfaces;
    collectCuttingLineSurfaces(*cut, surfaces);
    QCOMPARE(surfaces, QSet<Surface*>({ direct, nested }));
    QVERIFY(f.lines().cutObject(composite));
    QCOMPARE(childNames(direct), QStringList({ "direct - Part 1", "direct - Part 2" }));
    QCOMPARE(childNames(nested), QStringList({ "nested - Part 1", "nested - Part 2" }));
}

void TestCuttingLines::largePartsGetNoFaces()
{
    ProjectFixture f;
    f.models.push_back(std::make_unique<Model>("m1"));
    Model* model = f.models.back().get();
    // 10002 triangles: a cut after the 2500th square gives parts of 5000 and 5002 triangles.
    Surface* grid = addGrid(f, model, "grid", 5001);
    f.project->addGeometryModel(model);
    CuttingLine* cut = f.project->cuttingObjectsModel().newLine();
    *cut = line(CuttingLine::Perpendicular, Point(0, 0.5, 0), Point(1, 0.5, 0), 2500.0);
    cut->end = Point(5001, 0.5, 0);
    cut->setObjects({ grid });
    QVERIFY(f.project->cuttingObjectsModel().cutObject(grid));
    QList<Surface*> parts;
    grid->parts(parts);
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0)->triangleCount() + parts.at(1)->triangleCount(), 10002);
    for (Surface* part : qAsConst(parts)) {
        QVERIFY(part->triangleCount() >= 5000);
        QCOMPARE(part->faceCount(), 0);
        QVERIFY(!part->edgesEnabled());
    }
}

void TestCuttingLines::transformationMovesWholeLines()
{
    CuttingFixture f;
    CuttingLine* moved = f.relativeLine({ f.a, f.b });
    f.lines().onCoordinatesTransformed(f.model->modelRoot(), shift(10));
    QCOMPARE(f.lines().lineCount(), 1);
    QCOMPARE(moved->start.x, 10.0);
    QCOMPARE(moved->end.x, 11.0);
    QCOMPARE(moved->objects(), QSet<GeometryBaseElement*>({ f.a, f.b }));
    // A line none of whose objects moved stays.
    f.lines().onCoordinatesTransformed(f.g2, shift(5));
    QCOMPARE(moved->start.x, 10.0);
}

void TestCuttingLines::partialTransformationSplitsTheLine()
{
    CuttingFixture f;
    CuttingLine* old = f.relativeLine({ f.a, f.b });
    const QDateTime before = QDateTime::currentDateTime();
    f.lines().onCoordinatesTransformed(f.g1, shift(10));
    QCOMPARE(f.lines().lineCount(), 2);
    QCOMPARE(old->objects(), QSet<GeometryBaseElement*>({ f.b }));
    QCOMPARE(old->start.x, 0.0);
    CuttingLine* split = f.lines().lineAt(1);
    QVERIFY(split->id != old->id);
    QCOMPARE(split->objects(), QSet<GeometryBaseElement*>({ f.a }));
    QCOMPARE(split->createdBy, QStringLiteral("Coordinate Transformation"));
    QVERIFY(split->created >= before.addSecs(-1));
    QVERIFY(split->relative);
    // Moved exactly once.
    QCOMPARE(split->start.x, 10.0);
    QCOMPARE(split->end.x, 11.0);
    QCOMPARE(f.lines().rowCount(), 2);
}

void TestCuttingLines::resetMovesBackAndAbsoluteLinesStay()
{
    CuttingFixture f;
    CuttingLine* relative = f.relativeLine({ f.a });
    CuttingLine* absolute = f.relativeLine({ f.a, f.b });
    absolute->relative = false;
    f.lines().onCoordinatesTransformed(f.g1, shift(10));
    f.lines().onCoordinatesReset(f.g1, shift(4));
    QCOMPARE(relative->start.x, 6.0);
    QCOMPARE(absolute->start.x, 0.0);
    QCOMPARE(absolute->objects(), QSet<GeometryBaseElement*>({ f.a, f.b }));
    QCOMPARE(f.lines().lineCount(), 2);
}

void TestCuttingLines::partOfACompositeCountsAsTheComposite()
{
    CuttingFixture f;
    QCOMPARE(parentSurface(f.p), f.s);
    QVERIFY(!parentSurface(f.a));
    CuttingLine* onComposite = f.relativeLine({ f.s });
    // A part stands for its composite: a line of the part alone is not among the moved ones.
    CuttingLine* onPart = f.relativeLine({ f.p });
    f.lines().onCoordinatesTransformed(f.g1, shift(3));
    QCOMPARE(onComposite->start.x, 3.0);
    QCOMPARE(onPart->start.x, 0.0);
    QCOMPARE(f.lines().lineCount(), 2);
}

QTEST_MAIN(TestCuttingLines)
#include "tst_cuttingLines.moc"
