// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/utilities/boxOverlap.h"
#include "domainGeometry3D/utilities/elementDistance.h"
#include "domainGeometry3D/utilities/sameGeometry.h"
#include "geometry/geometry3D/BoundingBox.h"

#include "RenderScope.h"
#include "elementTestSupport.h"

#include <QtTest>

#include <limits>
#include <memory>

using domainGeometry3D::GeometricElement;
using domainGeometry3D::Material;
using domainGeometry3D::ObjectPoint;
using domainGeometry3D::Surface;
using geometry3D::BoundingBox;
using geometry3D::Point;

namespace {

/// Counts the calls of the material-changed callback.
struct MaterialCounter
{
    static void changed(void* context, GeometricElement* element, Material* material)
    {
        auto* counter = static_cast<MaterialCounter*>(context);
        ++counter->calls;
        counter->element = element;
        counter->material = material;
    }

    int calls = 0;
    GeometricElement* element = nullptr;
    Material* material = nullptr;
};

std::unique_ptr<Surface> cube(const Point& minimum, double size = 1.0)
{
    auto surface = std::make_unique<Surface>(nullptr, QStringLiteral("cube"), QString());
    surface->setBox(boxCorners(minimum, Point(size, size, size)));
    return surface;
}

std::unique_ptr<Surface> mesh(const QVector<Point>& vertices, const QVector<int>& indices)
{
    auto surface = std::make_unique<Surface>(nullptr, QStringLiteral("mesh"), QString());
    surface->setMesh(vertices, indices, {}, {}, {}, 1e-5);
    return surface;
}

} // namespace

Q_DECLARE_METATYPE(BoundingBox)

/// Material assignment on elements, box overlap tests, surface distances and the equal-objects
/// test.
class TestElementUtilities : public QObject
{
    Q_OBJECT

private slots:
    void restoreGoesBackToTheFirstMaterial();
    void baseMaterialBecomesTheOriginal();
    void nullMaterialsChangeNothing();
    void childrenMaterialReachesDirectChildrenOnly();
    void parentContainer();
    void boxesOverlap_data();
    void boxesOverlap();
    void boxesOverlapXYIgnoresHeight();
    void elementDistance_data();
    void elementDistance();
    void distanceOfSurfaceWithoutTriangles();
    void planDistance_data();
    void planDistance();
    void sameGeometry_data();
    void sameGeometry();
};

void TestElementUtilities::restoreGoesBackToTheFirstMaterial()
{
    RenderScope scope;
    Material m1(nullptr, "m1", "m1");
    Material m2(nullptr, "m2", "m2");
    ObjectPoint point(nullptr, "p", "p");
    point.setPosition(Point(1, 2, 3));
    MaterialCounter counter;
    point.setMaterialChangedCallback(&counter, &MaterialCounter::changed);

    point.setMaterial(&m1);
    QCOMPARE(counter.calls, 1);
    point.setMaterial(&m2);
    QCOMPARE(counter.calls, 2);
    QCOMPARE(point.material(), &m2);
    QCOMPARE(
        scope.store.assignedMaterial(point.renderChunk()), m2.flatEntry(Material::FlatEntryPoints));

    point.restoreOriginalMaterial();
    QCOMPARE(counter.calls, 3);
    QCOMPARE(point.material(), &m1);
    QCOMPARE(point.originalMaterial(), &m1);
    QCOMPARE(counter.element, &point);
    QCOMPARE(counter.material, &m1);
    QCOMPARE(
        scope.store.assignedMaterial(point.renderChunk()), m1.flatEntry(Material::FlatEntryPoints));
}

void TestElementUtilities::baseMaterialBecomesTheOriginal()
{
    RenderScope scope;
    Material m1(nullptr, "m1", "m1");
    Material m3(nullptr, "m3", "m3");
    ObjectPoint point(nullptr, "p", "p");
    MaterialCounter counter;
    point.setMaterialChangedCallback(&counter, &MaterialCounter::changed);

    point.setMaterial(&m1);
    point.setBaseMaterial(&m3);
    QCOMPARE(counter.calls, 2);
    point.restoreOriginalMaterial();
    QCOMPARE(counter.calls, 3);
    QCOMPARE(point.material(), &m3);
    QCOMPARE(point.originalMaterial(), &m3);
}

void TestElementUtilities::nullMaterialsChangeNothing()
{
    RenderScope scope;
    ObjectPoint point(nullptr, "p", "p");
    MaterialCounter counter;
    point.setMaterialChangedCallback(&counter, &MaterialCounter::changed);
    point.restoreOriginalMaterial();
    point.setMaterial(nullptr);
    point.setBaseMaterial(nullptr);
    QCOMPARE(counter.calls, 0);
    QVERIFY(!point.material());

    // Without a callback the material still changes.
    Material m1(nullptr, "m1", "m1");
    ObjectPoint quiet(nullptr, "q", "q");
    quiet.setMaterial(&m1);
    QCOMPARE(quiet.material(), &m1);
}

void TestElementUtilities::childrenMaterialReachesDirectChildrenOnly()
{
    RenderScope scope;
    Material m1(nullptr, "m1", "m1");
    domainGeometry3D::GeometricContainer root(nullptr, "root", "root");
    auto* direct = new ObjectPoint(&root, "direct", "direct");
    auto* sub = new ObjectPoint(direct, "sub", "sub");
    auto* inner = new domainGeometry3D::GeometricContainer(&root, "inner", "inner");
    auto* deep = new ObjectPoint(inner, "deep", "deep");

    root.setChildrenMaterial(&m1);
    QCOMPARE(direct->material(), &m1);
    QVERIFY(!sub->material());
    QVERIFY(!deep->material());
    root.deleteAllChildren();
}

void TestElementUtilities::parentContainer()
{
    RenderScope scope;
    domainGeometry3D::GeometricContainer root(nullptr, "root", "root");
    auto* element = new ObjectPoint(&root, "element", "element");
    auto* sub = new ObjectPoint(element, "sub", "sub");
    QCOMPARE(element->parentContainer(), &root);
    QVERIFY(!sub->parentContainer());
    QVERIFY(!ObjectPoint(nullptr, "alone", "alone").parentContainer());
    root.deleteAllChildren();
}

void TestElementUtilities::boxesOverlap_data()
{
    QTest::addColumn<BoundingBox>("a");
    QTest::addColumn<BoundingBox>("b");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("overlap");

    const BoundingBox unit(0, 1, 0, 1, 0, 1);
    const auto cubeFrom = [](double lower) { return BoundingBox(lower, 2, lower, 2, lower, 2); };
    QTest::newRow("0.05 apart, tol 0") << unit << cubeFrom(1.05) << 0.0 << false;
    QTest::newRow("0.05 apart, tol 0.1") << unit << cubeFrom(1.05) << 0.1 << true;
    QTest::newRow("touching, tol 0") << unit << cubeFrom(1.0) << 0.0 << true;
    QTest::newRow("touching seen from b") << cubeFrom(1.0) << unit << 0.0 << true;
    QTest::newRow("penetration 0.1, tol -0.2") << unit << cubeFrom(0.9) << -0.2 << false;
    QTest::newRow("penetration 0.3, tol -0.2") << unit << cubeFrom(0.7) << -0.2 << true;
    QTest::newRow("thin box inside, tol -0.5")
        << BoundingBox(0.2, 0.8, 0.2, 0.8, 0.45, 0.55) << unit << -0.5 << true;
    // The required depth is capped by the extent of a only.
    QTest::newRow("thin box 0.1 deep under the top, tol -0.5")
        << BoundingBox(0.2, 0.8, 0.2, 0.8, 0.85, 0.95) << unit << -0.5 << true;
    QTest::newRow("thick box against a thin one 0.1 deep, tol -0.5")
        << unit << BoundingBox(0.2, 0.8, 0.2, 0.8, 0.85, 0.95) << -0.5 << false;
    QTest::newRow("thin box only 0.05 into the top, tol -0.5")
        << BoundingBox(0.2, 0.8, 0.2, 0.8, 0.95, 1.05) << unit << -0.5 << false;
    QTest::newRow("apart on z only") << unit << BoundingBox(0, 1, 0, 1, 3, 4) << 0.0 << false;
}

void TestElementUtilities::boxesOverlap()
{
    QFETCH(BoundingBox, a);
    QFETCH(BoundingBox, b);
    QFETCH(double, tol);
    QFETCH(bool, overlap);
    QCOMPARE(domainGeometry3D::boxesOverlap(a, b, tol), overlap);
}

void TestElementUtilities::boxesOverlapXYIgnoresHeight()
{
    const BoundingBox lower(0, 1, 0, 1, 0, 1);
    const BoundingBox upper(0.5, 1.5, 0.5, 1.5, 5, 6);
    QVERIFY(domainGeometry3D::boxesOverlapXY(lower, upper, 0.0));
    QVERIFY(!domainGeometry3D::boxesOverlap(lower, upper, 0.0));
    QVERIFY(!domainGeometry3D::boxesOverlapXY(lower, BoundingBox(1.2, 2, 0, 1, 0, 1), 0.1));
    QVERIFY(domainGeometry3D::boxesOverlapXY(lower, BoundingBox(1.2, 2, 0, 1, 0, 1), 0.3));
}

void TestElementUtilities::elementDistance_data()
{
    QTest::addColumn<Point>("second");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("sharing a face") << Point(1, 0, 0) << 0.0 << 2 << "Intersection";
    // The kernel's triangle distance alone gives about 0.014 for these.
    QTest::newRow("crossing") << Point(0.37, 0.61, 0.13) << 0.0 << 2 << "Intersection";
    QTest::newRow("crossing along edges") << Point(0.5, 0.25, 0.25) << 0.0 << 2 << "Intersection";
    QTest::newRow("overlapping from below") << Point(0.5, 0.5, -0.5) << 0.0 << 2 << "Intersection";
    QTest::newRow("2 apart") << Point(3, 0, 0) << 2.0 << 1 << "";
    QTest::newRow("diagonally apart") << Point(2, 2, 0) << std::sqrt(2.0) << 1 << "";
}

void TestElementUtilities::elementDistance()
{
    QFETCH(Point, second);
    QFETCH(double, distance);
    QFETCH(int, code);
    QFETCH(QString, message);

    RenderScope scope;
    const std::unique_ptr<Surface> a = cube(Point(0, 0, 0));
    const std::unique_ptr<Surface> b = cube(second);
    basic::ErrorCode result;
    QCOMPARE(domainGeometry3D::elementDistance(result, a.get(), b.get()), distance);
    QCOMPARE(result.code, code);
    QCOMPARE(result.message(), message);

    QCOMPARE(domainGeometry3D::elementDistance(result, a.get(), nullptr), 0.0);
    QCOMPARE(result.code, -1);
    QCOMPARE(result.message(), QStringLiteral("Invalid Object"));
    QCOMPARE(domainGeometry3D::elementDistanceXY(result, nullptr, b.get()), 0.0);
    QCOMPARE(result.code, -1);
    QCOMPARE(result.message(), QStringLiteral("Invalid Object"));
}

void TestElementUtilities::distanceOfSurfaceWithoutTriangles()
{
    RenderScope scope;
    const std::unique_ptr<Surface> a = cube(Point(0, 0, 0));
    Surface empty(nullptr, "empty", "empty");
    basic::ErrorCode result;
    QCOMPARE(domainGeometry3D::elementDistance(result, a.get(), &empty),
        std::numeric_limits<double>::max());
    QCOMPARE(result.code, 1);
    QVERIFY(result.message().isEmpty());
}

void TestElementUtilities::planDistance_data()
{
    QTest::addColumn<QVector<Point>>("vertices");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("code");

    // Measured against the slab [0, 10] x [0, 10] x [0, 1].
    QTest::newRow("steep triangle overhanging the slab, lowest corner beside it")
        << QVector<Point>({ Point(10.5, 5, 0), Point(9, 4, 20), Point(9, 6, 20) }) << 0.0 << 2;
    QTest::newRow("triangle high above the slab")
        << QVector<Point>({ Point(2, 2, 50), Point(3, 2, 50), Point(2, 3, 50) }) << 0.0 << 2;
    QTest::newRow("slab inside a wide triangle in plan")
        << QVector<Point>({ Point(-50, -50, 5), Point(100, -50, 5), Point(-50, 100, 5) }) << 0.0
        << 2;
    QTest::newRow("vertical triangle across the slab's edge in plan")
        << QVector<Point>({ Point(8, 5, 3), Point(12, 5, 3), Point(12, 5, 9) }) << 0.0 << 2;
    QTest::newRow("vertical triangle 3 beside the slab")
        << QVector<Point>({ Point(13, 5, 0), Point(15, 5, 0), Point(14, 5, 9) }) << 3.0 << 1;
    QTest::newRow("triangle 4 beside the slab, below it")
        << QVector<Point>({ Point(14, 0, -9), Point(20, 0, -9), Point(14, 10, -9) }) << 4.0 << 1;
    QTest::newRow("corner 5 from the slab's corner")
        << QVector<Point>({ Point(13, 14, 0), Point(20, 14, 0), Point(20, 20, 0) }) << 5.0 << 1;
}

void TestElementUtilities::planDistance()
{
    QFETCH(QVector<Point>, vertices);
    QFETCH(double, distance);
    QFETCH(int, code);

    RenderScope scope;
    Surface slab(nullptr, "slab", "slab");
    slab.setBox(boxCorners(Point(0, 0, 0), Point(10, 10, 1)));
    const std::unique_ptr<Surface> other = mesh(vertices, { 0, 1, 2 });
    QCOMPARE(other->triangleCount(), 1);
    basic::ErrorCode result;
    QVERIFY(
        qAbs(domainGeometry3D::elementDistanceXY(result, &slab, other.get()) - distance) < 1e-12);
    QCOMPARE(result.code, code);
    QCOMPARE(result.message(), code == 2 ? QStringLiteral("Intersection") : QString());
    QVERIFY(
        qAbs(domainGeometry3D::elementDistanceXY(result, other.get(), &slab) - distance) < 1e-12);
}

void TestElementUtilities::sameGeometry_data()
{
    QTest::addColumn<Point>("offset");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("compareBoxes");
    QTest::addColumn<bool>("same");

    QTest::newRow("moved by 0.001, boxes not compared")
        << Point(0.001, 0, 0) << 1.0 << false << true;
    QTest::newRow("moved by 0.001, boxes compared") << Point(0.001, 0, 0) << 1.0 << true << false;
    QTest::newRow("moved by 0.0004, boxes compared") << Point(0, 0.0004, 0) << 1.0 << true << true;
    QTest::newRow("larger") << Point(0, 0, 0) << 1.01 << false << false;
}

void TestElementUtilities::sameGeometry()
{
    QFETCH(Point, offset);
    QFETCH(double, size);
    QFETCH(bool, compareBoxes);
    QFETCH(bool, same);

    RenderScope scope;
    const std::unique_ptr<Surface> a = cube(Point(0, 0, 0));
    const std::unique_ptr<Surface> b = cube(offset, size);
    QCOMPARE(domainGeometry3D::sameGeometry(a.get(), b.get(), compareBoxes, 0.0005), same);
    QVERIFY(!domainGeometry3D::sameGeometry(a.get(), nullptr, false, 0.0005));
    QVERIFY(!domainGeometry3D::sameGeometry(nullptr, b.get(), false, 0.0005));
}

QTEST_GUILESS_MAIN(TestElementUtilities)
#include "tst_elementUtilities.moc"
