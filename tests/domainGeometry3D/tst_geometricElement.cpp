// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/materials/Material.h"
#include "geometry/geometry3D/STR.h"
#include "model/objects/Container.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/domains.h"

#include "RenderScope.h"
#include "elementTestSupport.h"

#include <QtTest>

#include <cmath>

using domainGeometry3D::GeometricElement;
using geometry3D::Point;

namespace {

/// The smallest concrete element: points only.
class PointsElement : public GeometricElement
{
public:
    explicit PointsElement(model::IContainer* parent = nullptr, const QString& id = "e1")
        : GeometricElement(parent, id, QString())
    { }

    void setTestPoints(std::vector<Point> points) { setPoints(std::move(points)); }
    void setTestMaterials(domainGeometry3D::Material* current, domainGeometry3D::Material* initial)
    {
        m_currentMaterial = current;
        m_initialMaterial = initial;
    }

    void updateDerivedData() override { }
    int triangleCount() const override { return 0; }
    int lineCount() const override { return 0; }
    QVariantMap writeGeometry() const override { return QVariantMap(); }
};

/// Counts the calls of the bounds-changed callback.
struct BoundsCounter
{
    static void changed(void* context, domainGeometry3D::GeometryBoundedElement* element)
    {
        auto* counter = static_cast<BoundsCounter*>(context);
        ++counter->calls;
        counter->last = element;
    }

    int calls = 0;
    domainGeometry3D::GeometryBoundedElement* last = nullptr;
};

/// A chunk of one point in the entry's main geometry, standing for what a subclass draws.
std::uint32_t addMainChunk(xqtgl::RenderStore& store, std::uint32_t entry)
{
    const float position[3] = { 0.0f, 0.0f, 0.0f };
    return store.addWeldedChunk(
        entry, xqtgl::PrimitivePoints, position, nullptr, nullptr, 1, 0, 0, 0);
}

bool samePoint(const Point& a, const Point& b, double tolerance = 1e-6)
{
    return a.isNear(b, tolerance);
}

bool samePlanBox(const geometry2D::OBB& a, const geometry2D::OBB& b)
{
    const double tolerance = 1e-9;
    return std::abs(a.corner.x - b.corner.x) < tolerance
        && std::abs(a.corner.y - b.corner.y) < tolerance
        && std::abs(a.axes[0].x - b.axes[0].x) < tolerance
        && std::abs(a.axes[0].y - b.axes[0].y) < tolerance
        && std::abs(a.axes[1].x - b.axes[1].x) < tolerance
        && std::abs(a.axes[1].y - b.axes[1].y) < tolerance;
}

/// Eight corners of the box [0, 4] x [0, 2] x [1, 3], turned about z so that its plan box is not
/// axis-aligned.
std::vector<Point> turnedBlock()
{
    std::vector<Point> points;
    const double angle = 0.4;
    for (double z : { 1.0, 3.0 }) {
        for (const Point& p : { Point(0, 0, z), Point(4, 0, z), Point(4, 2, z), Point(0, 2, z) }) {
            points.push_back(Point(p.x * std::cos(angle) - p.y * std::sin(angle),
                p.x * std::sin(angle) + p.y * std::cos(angle), p.z));
        }
    }
    return points;
}

} // namespace

/// The geometric element base: lazily built bounding volumes, the oriented boxes as line
/// chunks of the element's render entry, and the point operations.
class TestGeometricElement : public QObject
{
    Q_OBJECT

private slots:
    void elementWithoutPointsHoldsEmptyBox();
    void boxAndSphereSurroundThePoints();
    void findPointTolerance_data();
    void findPointTolerance();
    void findPointAnswersFirstMatch();
    void permuteAxes_data();
    void permuteAxes();
    void pointListAndVertexAddressThePoints();
    void setOBBAddsFourAuxiliaryLineChunks();
    void setOBBAgainReplacesItsLines();
    void clearOBBRemovesLinesAndReportsOnce();
    void planBoxIsDrawnOverTheHeightOfTheBox();
    void planBoxOfElementWithoutPointsDrawsNothing();
    void transformKeepsOrRefitsPlanBox_data();
    void transformKeepsOrRefitsPlanBox();
    void transformMovesPointsBoxAndOrientedBox();
    void updateOOBBStoresLeastVolumeBox();
    void elementWithoutRenderStoreKeepsEntryZero();
    void destructionGivesEntryBack();
    void isSubElement_data();
    void isSubElement();
    void hasGeometricChildren();
    void identityQueries();
    void materialFallsBackToCurrent();
};

void TestGeometricElement::elementWithoutPointsHoldsEmptyBox()
{
    RenderScope scope;
    PointsElement element;
    QVERIFY(!element.hasBoundingBox());
    QVERIFY(!element.boundingBoxPtr());

    const geometry3D::BoundingBox* box = element.boundingBox();
    QVERIFY(box);
    QVERIFY(element.hasBoundingBox());
    QCOMPARE(element.boundingBoxPtr(), box);
    QVERIFY(!box->isValid());
    QVERIFY(box->minX > box->maxX);
    QVERIFY(box->minZ > box->maxZ);
}

void TestGeometricElement::boxAndSphereSurroundThePoints()
{
    PointsElement element;
    element.setTestPoints({ Point(0, 0, 0), Point(2, 2, 2), Point(1, 0.5, 1) });
    const geometry3D::Sphere sphere = element.boundingSphere();
    QVERIFY(element.hasBoundingBox());
    QVERIFY(samePoint(sphere.centre, Point(1, 1, 1)));
    QCOMPARE(sphere.radius, std::sqrt(3.0));

    // The box is kept, not recomputed, until someone asks for it again.
    element.setTestPoints({ Point(5, 5, 5) });
    QCOMPARE(element.boundingBox()->maxX, 2.0);
    element.computeBoundingBox();
    QCOMPARE(element.boundingBox()->minX, 5.0);
    QCOMPARE(element.boundingBox()->maxX, 5.0);

    element.setBoundingBox(geometry3D::BoundingBox(-1, 1, -2, 2, -3, 3));
    QCOMPARE(element.boundingBox()->minY, -2.0);
}

void TestGeometricElement::findPointTolerance_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("found");

    QTest::newRow("the point itself") << 0.0 << true;
    QTest::newRow("0.5e-6 away") << 0.5e-6 << true;
    QTest::newRow("just inside 1e-6") << 0.99e-6 << true;
    QTest::newRow("2e-6 away") << 2e-6 << false;
}

void TestGeometricElement::findPointTolerance()
{
    QFETCH(double, offset);
    QFETCH(bool, found);

    PointsElement element;
    element.setTestPoints({ Point(10, 20, 30), Point(1, 2, 3) });
    const Point* point = element.findPoint(1 + offset, 2, 3);
    QCOMPARE(point != nullptr, found);
    if (found)
        QCOMPARE(point, element.vertex(1));
}

void TestGeometricElement::findPointAnswersFirstMatch()
{
    PointsElement element;
    element.setTestPoints({ Point(1, 1, 1), Point(1, 1, 1 + 1e-7) });
    QCOMPARE(element.findPoint(1, 1, 1 + 1e-7), element.vertex(0));
    QVERIFY(!PointsElement().findPoint(0, 0, 0));
}

void TestGeometricElement::permuteAxes_data()
{
    QTest::addColumn<int>("ix");
    QTest::addColumn<int>("iy");
    QTest::addColumn<int>("iz");
    QTest::addColumn<Point>("first");
    QTest::addColumn<Point>("second");

    QTest::newRow("identity leaves points") << 0 << 1 << 2 << Point(1, 2, 3) << Point(4, 5, 6);
    QTest::newRow("x and y swapped") << 1 << 0 << 2 << Point(2, 1, 3) << Point(5, 4, 6);
    QTest::newRow("y-up to z-up") << 0 << 2 << 1 << Point(1, 3, 2) << Point(4, 6, 5);
}

void TestGeometricElement::permuteAxes()
{
    QFETCH(int, ix);
    QFETCH(int, iy);
    QFETCH(int, iz);
    QFETCH(Point, first);
    QFETCH(Point, second);

    PointsElement element;
    element.setTestPoints({ Point(1, 2, 3), Point(4, 5, 6) });
    element.permuteAxes(ix, iy, iz);
    QCOMPARE(element.pointCount(), 2);
    QVERIFY(*element.vertex(0) == first);
    QVERIFY(*element.vertex(1) == second);
}

void TestGeometricElement::pointListAndVertexAddressThePoints()
{
    PointsElement element;
    element.setTestPoints({ Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9) });
    const QList<Point*> list = element.pointList();
    QCOMPARE(list.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(list.at(i), element.vertex(i));
    list.at(1)->x = 40;
    QCOMPARE(element.points().at(1).x, 40.0);
    QCOMPARE(element.polygonCount(), 0);
    QCOMPARE(element.faceCount(), 0);
}

void TestGeometricElement::setOBBAddsFourAuxiliaryLineChunks()
{
    RenderScope scope;
    PointsElement element;
    BoundsCounter counter;
    element.setBoundsChangedCallback(&counter, &BoundsCounter::changed);

    const Point c(1, 2, 3);
    const Point e1(2, 0, 0), e2(0, 3, 0), e3(0, 0, 4);
    element.setOBB(makeOBB(c, e1, e2, e3));
    QVERIFY(element.hasOBB());
    QCOMPARE(counter.calls, 1);
    QCOMPARE(counter.last, &element);

    const std::vector<Chunk> chunks
        = chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB);
    QCOMPARE(chunks.size(), std::size_t(4));
    const xqtgl::MaterialDefaults& defaults = scope.table.defaults();
    const std::uint32_t materials[4]
        = { defaults.greenLine4, defaults.blueLine4, defaults.redLine4, defaults.greyLine2 };
    const std::uint32_t inputVertices[4] = { 2, 2, 2, 18 };
    const Point axisEnds[3] = { c + e1, c + e2, c + e3 };
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(chunks[i].kind, std::uint32_t(xqtgl::PrimitiveLines));
        QVERIFY(chunks[i].flags & xqtgl::RenderStore::ChunkAuxiliary);
        QCOMPARE(chunks[i].indexCount, inputVertices[i]);
        QCOMPARE(chunks[i].material, materials[i]);
        if (i < 3) {
            QVERIFY(samePoint(chunks[i].vertices[0], c));
            QVERIFY(samePoint(chunks[i].vertices[1], axisEnds[i]));
        }
    }
    // The nine other edges meet in the seven corners other than the first.
    QCOMPARE(chunks[3].vertexCount, 7u);
    for (std::size_t k = 0; k < chunks[3].vertices.size(); k += 2) {
        const Point edge = chunks[3].vertices[k + 1] - chunks[3].vertices[k];
        const double length = edge.length();
        QVERIFY(std::abs(length - 2) < 1e-6 || std::abs(length - 3) < 1e-6
            || std::abs(length - 4) < 1e-6);
        QVERIFY(!samePoint(chunks[3].vertices[k], c));
        QVERIFY(!samePoint(chunks[3].vertices[k + 1], c));
    }
    // Auxiliary lines leave the entry's box alone.
    QVERIFY(scope.store.isEntryBoxEmpty(element.renderEntry()));
}

void TestGeometricElement::setOBBAgainReplacesItsLines()
{
    RenderScope scope;
    PointsElement element;
    const std::uint32_t mainChunk = addMainChunk(scope.store, element.renderEntry());
    element.setOBB(makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));
    element.setOBB(makeOBB(Point(10, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));

    const std::vector<Chunk> chunks
        = chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB);
    QCOMPARE(chunks.size(), std::size_t(4));
    QVERIFY(samePoint(chunks[0].vertices[0], Point(10, 0, 0)));
    QCOMPARE(chunkCount(scope.store, element.renderEntry()), 5);
    QCOMPARE(scope.store.firstChunk(element.renderEntry()), mainChunk);
    QVERIFY(samePoint(element.obb().corner(), Point(10, 0, 0)));
}

void TestGeometricElement::clearOBBRemovesLinesAndReportsOnce()
{
    RenderScope scope;
    PointsElement element;
    const std::uint32_t mainChunk = addMainChunk(scope.store, element.renderEntry());
    element.setOBB(makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));
    BoundsCounter counter;
    element.setBoundsChangedCallback(&counter, &BoundsCounter::changed);

    element.clearOBB();
    QCOMPARE(counter.calls, 1);
    QVERIFY(!element.hasOBB());
    QVERIFY(!element.obbPtr());
    QVERIFY(!element.obb().isValid());
    QVERIFY(
        chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB).empty());
    QCOMPARE(chunkCount(scope.store, element.renderEntry()), 1);
    QCOMPARE(scope.store.firstChunk(element.renderEntry()), mainChunk);
}

void TestGeometricElement::planBoxIsDrawnOverTheHeightOfTheBox()
{
    RenderScope scope;
    PointsElement element;
    element.setTestPoints({ Point(0, 0, 2), Point(3, 1, 5) });
    geometry2D::OBB plan;
    plan.setCorner(0, 0);
    plan.setAxis(0, 3, 0);
    plan.setAxis(1, 0, 1);
    element.setOBB2D(plan);
    QVERIFY(element.hasOBB2D());

    std::vector<Chunk> chunks
        = chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB2D);
    QCOMPARE(chunks.size(), std::size_t(4));
    QVERIFY(samePoint(chunks[0].vertices[1], Point(3, 0, 2)));
    QVERIFY(samePoint(chunks[1].vertices[1], Point(0, 1, 2)));
    QVERIFY(samePoint(chunks[2].vertices[0], Point(0, 0, 2)));
    QVERIFY(samePoint(chunks[2].vertices[1], Point(0, 0, 5)));
    QCOMPARE(chunks[3].indexCount, 18u);
    QVERIFY(
        chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB).empty());

    // Each rebuild recomputes the box, so new heights show at once.
    element.setTestPoints({ Point(0, 0, -1), Point(3, 1, 9) });
    element.setOBB2D(plan);
    chunks = chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB2D);
    QCOMPARE(chunks.size(), std::size_t(4));
    QVERIFY(samePoint(chunks[2].vertices[0], Point(0, 0, -1)));
    QVERIFY(samePoint(chunks[2].vertices[1], Point(0, 0, 9)));
    QCOMPARE(element.boundingBox()->maxZ, 9.0);

    element.clearOBB2D();
    QVERIFY(!element.hasOBB2D());
    QVERIFY(chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB2D)
                .empty());
}

void TestGeometricElement::planBoxOfElementWithoutPointsDrawsNothing()
{
    RenderScope scope;
    PointsElement element;
    BoundsCounter counter;
    element.setBoundsChangedCallback(&counter, &BoundsCounter::changed);
    geometry2D::OBB plan;
    plan.setAxis(0, 1, 0);
    plan.setAxis(1, 0, 1);
    element.setOBB2D(plan);
    QVERIFY(element.hasOBB2D());
    QCOMPARE(counter.calls, 1);
    QCOMPARE(chunkCount(scope.store, element.renderEntry()), 0);
}

void TestGeometricElement::transformKeepsOrRefitsPlanBox_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("kept");

    QTest::newRow("turn about z keeps and moves it") << 2 << true;
    QTest::newRow("tilt about x refits it") << 0 << false;
    QTest::newRow("tilt about y refits it") << 1 << false;
}

void TestGeometricElement::transformKeepsOrRefitsPlanBox()
{
    QFETCH(int, axis);
    QFETCH(bool, kept);

    RenderScope scope;
    PointsElement element;
    element.setTestPoints(turnedBlock());
    // A plan box larger than the least one, so that a refit would show.
    geometry2D::OBB plan;
    plan.setCorner(-10, -10);
    plan.setAxis(0, 20, 0);
    plan.setAxis(1, 0, 20);
    element.setOBB2D(plan);

    const geometry3D::STR t = rotation(axis, 0.3, Point(5, 6, 7));
    element.transform(t);

    geometry2D::OBB expected;
    if (kept) {
        expected = plan;
        expected.transform(t);
    } else {
        expected = element.computeOBB2DWithStep(0.001);
        QVERIFY(!samePlanBox(expected, plan));
    }
    QVERIFY(samePlanBox(element.obb2D(), expected));
    QCOMPARE(
        chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB2D).size(),
        std::size_t(4));
}

void TestGeometricElement::transformMovesPointsBoxAndOrientedBox()
{
    RenderScope scope;
    PointsElement element;
    element.setTestPoints({ Point(0, 0, 0), Point(1, 1, 1) });
    element.boundingBox();
    const geometry3D::OBB box
        = makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    element.setOBB(box);

    geometry3D::STR t;
    t.reset();
    t.translation = Point(10, 0, 0);
    element.transform(t);

    QVERIFY(*element.vertex(1) == Point(11, 1, 1));
    QCOMPARE(element.boundingBox()->minX, 10.0);
    QVERIFY(samePoint(element.obb().corner(), Point(10, 0, 0)));
    QVERIFY(samePoint(element.obb().axis(0), Point(1, 0, 0)));
    const std::vector<Chunk> chunks
        = chunksWithTag(scope.store, element.renderEntry(), domainGeometry3D::RenderTagOBB);
    QCOMPARE(chunks.size(), std::size_t(4));
    QVERIFY(samePoint(chunks[0].vertices[0], Point(10, 0, 0)));
    QVERIFY(!element.hasOBB2D());
}

void TestGeometricElement::updateOOBBStoresLeastVolumeBox()
{
    RenderScope scope;
    PointsElement element;
    element.setTestPoints(turnedBlock());
    element.updateOOBB(0.001);
    QVERIFY(element.hasOBB());
    QVERIFY(std::abs(std::abs(element.obb().volume()) - 16.0) < 0.05);

    element.updateOOBBxy(0.001);
    QVERIFY(element.hasOBB2D());
    QVERIFY(std::abs(std::abs(element.obb2D().area()) - 8.0) < 0.01);
}

void TestGeometricElement::elementWithoutRenderStoreKeepsEntryZero()
{
    PointsElement element;
    QCOMPARE(element.renderEntry(), 0u);
    BoundsCounter counter;
    element.setBoundsChangedCallback(&counter, &BoundsCounter::changed);
    element.setOBB(makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));
    element.setOBB2D(geometry2D::OBB());
    element.clearOBB();
    QCOMPARE(counter.calls, 3);
    QVERIFY(element.hasOBB2D());
}

void TestGeometricElement::destructionGivesEntryBack()
{
    RenderScope scope;
    std::uint32_t entry = 0;
    {
        PointsElement element;
        entry = element.renderEntry();
        QVERIFY(entry != 0);
        element.setOBB(makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));
        QCOMPARE(chunkCount(scope.store, entry), 4);
    }
    QCOMPARE(scope.store.firstChunk(entry), 0u);
    PointsElement next;
    QCOMPARE(next.renderEntry(), entry);
}

void TestGeometricElement::isSubElement_data()
{
    QTest::addColumn<QString>("parentKind");
    QTest::addColumn<bool>("expected");

    QTest::newRow("part of a geometric element") << "element" << true;
    QTest::newRow("directly in a container") << "container" << false;
    QTest::newRow("without parent") << "none" << false;
}

void TestGeometricElement::isSubElement()
{
    QFETCH(QString, parentKind);
    QFETCH(bool, expected);

    PointsElement surface(nullptr, "surface");
    model::Container container(nullptr, "c", "container");
    model::IContainer* parent = nullptr;
    if (parentKind == "element")
        parent = &surface;
    else if (parentKind == "container")
        parent = &container;
    PointsElement part(parent, "part");
    QCOMPARE(part.parent(), parent);
    QCOMPARE(part.isSubElement(), expected);
}

void TestGeometricElement::hasGeometricChildren()
{
    PointsElement element(nullptr, "parent");
    QVERIFY(!element.hasGeometricChildren());
    model::Container other(&element, "c", "not geometric");
    QVERIFY(!element.hasGeometricChildren());
    PointsElement part(&element, "part");
    QVERIFY(element.hasGeometricChildren());
    QCOMPARE(element.count(), 2);
}

void TestGeometricElement::identityQueries()
{
    PointsElement element(nullptr, "id-1");
    QCOMPARE(element.domainType(), int(model::DomainGeometry));
    QCOMPARE(element.object(), static_cast<model::IObject*>(&element));
    QVERIFY(element.acceptsKey(model::PropertyTypeKey("  ", 2)));
    QVERIFY(!element.acceptsKey(model::PropertyTypeKey("Height", 2)));
    QVERIFY(!element.acceptsDropOnProperty(model::PropertyTypeKey("", 2)));
    QVERIFY(!element.readGeometry(QVariantMap { { "x", 1 } }));
    QCOMPARE(element.write().value("ID").toString(), QString("id-1"));
}

void TestGeometricElement::materialFallsBackToCurrent()
{
    PointsElement element;
    QVERIFY(!element.material());
    QVERIFY(!element.originalMaterial());
    QVERIFY(element.materialId().isEmpty());

    domainGeometry3D::Material first(nullptr, "m1", "first");
    domainGeometry3D::Material second(nullptr, "m2", "second");
    element.setTestMaterials(&second, nullptr);
    QCOMPARE(element.originalMaterial(), &second);
    QCOMPARE(element.materialId(), QString("m2"));
    element.setTestMaterials(&second, &first);
    QCOMPARE(element.material(), &second);
    QCOMPARE(element.originalMaterial(), &first);
}

QTEST_MAIN(TestGeometricElement)
#include "tst_geometricElement.moc"
