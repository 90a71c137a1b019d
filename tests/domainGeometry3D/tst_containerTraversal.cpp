// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/utilities/elementCollection.h"
#include "model/objects/HierarchyProxy.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "geometryTreeSupport.h"

#include <QtTest>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometryBaseElement;
using domainGeometry3D::GeometryBoundedElement;
using domainGeometry3D::ObjectPoint;
using domainGeometry3D::SelectionSetsContainer;
using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

template <typename T> QStringList idsOf(const T& objects)
{
    QStringList ids;
    for (const auto* object : objects)
        ids << object->id();
    ids.sort();
    return ids;
}

template <typename T> QStringList idsInOrder(const QList<T*>& objects)
{
    QStringList ids;
    for (const T* object : objects)
        ids << object->id();
    return ids;
}

} // namespace

/// Walks of the geometry tree that gather containers and elements.
class TestContainerTraversal : public QObject
{
    Q_OBJECT

private slots:
    void containerOfEmptyContainersIsRemovedWithThem();
    void collectContainersLeavesCompositesOutUnlessAll();
    void compositeCountsAsOneSurface();
    void surfacePartsReplaceTheSurfaceWhenExpanded_data();
    void surfacePartsReplaceTheSurfaceWhenExpanded();
    void elementFreeContainers();
    void findSelectionSetContainer();
    void geometricElementsUpToDepth_data();
    void geometricElementsUpToDepth();
    void collectElementsLooksThroughProxies();
    void proxyOfAnEnclosingContainerIsNotEnteredAgain();
    void collectObjectsTakesCompositesAsUnits();
    void collectVerticesAddressesEveryPoint();
    void boxOfChosenTriangles();
};

void TestContainerTraversal::containerOfEmptyContainersIsRemovedWithThem()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* holder = tree.container(&tree.root, "holder");
    GeometricContainer* empty1 = tree.container(holder, "empty1");
    tree.container(empty1, "empty2");
    tree.container(holder, "empty3");
    GeometricContainer* kept = tree.container(&tree.root, "kept");
    GeometricContainer* full = tree.container(kept, "full");
    tree.point(full, "p", Point());
    tree.container(kept, "empty4");

    QSet<GeometricContainer*> removed;
    domainGeometry3D::removeEmptyChildContainers(&tree.root, removed);
    QCOMPARE(idsOf(removed), QStringList({ "empty1", "empty2", "empty3", "empty4", "holder" }));
    QCOMPARE(tree.root.children(), QList<model::IContainerObject*>({ kept }));
    QCOMPARE(kept->children(), QList<model::IContainerObject*>({ full }));
    // The removed containers are detached, not deleted; the caller deletes them.
    for (GeometricContainer* container : qAsConst(removed)) {
        QVERIFY(!container->parent());
        QVERIFY(container->children().isEmpty());
    }
    qDeleteAll(removed);
}

void TestContainerTraversal::collectContainersLeavesCompositesOutUnlessAll()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* a = tree.container(&tree.root, "a");
    GeometricContainer* composite = tree.container(a, "composite", true);
    GeometricContainer* part = tree.container(composite, "part");
    tree.point(part, "p", Point());
    GeometricContainer* b = tree.container(&tree.root, "b");
    tree.container(b, "c");

    QSet<GeometricContainer*> visited;
    QSet<GeometricContainer*> leaves;
    domainGeometry3D::collectContainers(&tree.root, visited, &leaves, false);
    QCOMPARE(idsOf(visited), QStringList({ "a", "b", "c", "root" }));
    // The composite does not make a a non-leaf; c has no children, so b stays a leaf too.
    QCOMPARE(idsOf(leaves), QStringList({ "a", "b", "c" }));

    visited.clear();
    leaves.clear();
    domainGeometry3D::collectContainers(&tree.root, visited, &leaves, true);
    QCOMPARE(idsOf(visited), QStringList({ "a", "b", "c", "composite", "part", "root" }));
    // A leaf is a container none of whose sub-containers has children: part holds only a point.
    QCOMPARE(idsOf(leaves), QStringList({ "b", "c", "part" }));

    // A container visited before is not entered again.
    visited = { a };
    leaves.clear();
    domainGeometry3D::collectContainers(&tree.root, visited, nullptr, true);
    QCOMPARE(idsOf(visited), QStringList({ "a", "b", "c", "root" }));
}

void TestContainerTraversal::compositeCountsAsOneSurface()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* composite = tree.container(&tree.root, "composite", true);
    for (int i = 0; i < 3; ++i)
        tree.surface(composite, QStringLiteral("s%1").arg(i), i);
    GeometricContainer* plain = tree.container(&tree.root, "plain");
    tree.surface(plain, "loose");
    tree.point(plain, "point", Point());

    QSet<GeometryBoundedElement*> set;
    domainGeometry3D::collectContainerSurfaces(&tree.root, set, true, false);
    QCOMPARE(idsOf(set), QStringList({ "composite", "loose" }));

    set.clear();
    domainGeometry3D::collectContainerSurfaces(&tree.root, set, false, false);
    QCOMPARE(idsOf(set), QStringList({ "loose", "s0", "s1", "s2" }));
}

void TestContainerTraversal::surfacePartsReplaceTheSurfaceWhenExpanded_data()
{
    QTest::addColumn<bool>("expandParts");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("parts expanded") << true << QStringList({ "part1", "part2", "plain" });
    QTest::newRow("surfaces as they are") << false << QStringList({ "plain", "whole" });
}

void TestContainerTraversal::surfacePartsReplaceTheSurfaceWhenExpanded()
{
    QFETCH(bool, expandParts);
    QFETCH(QStringList, ids);

    RenderScope scope;
    GeometryTree tree;
    Surface* whole = tree.surface(&tree.root, "whole");
    tree.surface(whole, "part1");
    tree.surface(whole, "part2", 1);
    Surface* opening = tree.surface(whole, "opening");
    opening->setOpening(true);
    tree.surface(&tree.root, "plain");

    QSet<GeometryBoundedElement*> set;
    domainGeometry3D::collectContainerSurfaces(&tree.root, set, false, expandParts);
    QCOMPARE(idsOf(set), ids);
}

void TestContainerTraversal::elementFreeContainers()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* onlyEmpty = tree.container(&tree.root, "onlyEmpty");
    tree.container(onlyEmpty, "empty1");
    GeometricContainer* nested = tree.container(onlyEmpty, "nested");
    tree.container(nested, "empty2");
    GeometricContainer* mixed = tree.container(&tree.root, "mixed");
    tree.container(mixed, "empty3");
    tree.surface(mixed, "surface");
    tree.container(&tree.root, "emptyComposite", true);

    QSet<GeometricContainer*> set;
    domainGeometry3D::collectElementFreeContainers(&tree.root, set, false);
    QCOMPARE(idsOf(set),
        QStringList({ "empty1", "empty2", "empty3", "emptyComposite", "nested", "onlyEmpty" }));

    set.clear();
    domainGeometry3D::collectElementFreeContainers(&tree.root, set, true);
    QCOMPARE(idsOf(set), QStringList({ "empty1", "empty2", "empty3", "nested", "onlyEmpty" }));

    // Below a starting container that holds only empty containers, the start is still left out.
    set.clear();
    domainGeometry3D::collectElementFreeContainers(onlyEmpty, set, false);
    QCOMPARE(idsOf(set), QStringList({ "empty1", "empty2", "nested" }));
    set.clear();
    domainGeometry3D::collectElementFreeContainers(nullptr, set, false);
    QVERIFY(set.isEmpty());
}

void TestContainerTraversal::findSelectionSetContainer()
{
    RenderScope scope;
    GeometryTree tree;
    auto* sets = new SelectionSetsContainer(&tree.root, "sets", "sets");
    auto* first = new SelectionSetsContainer(sets, "first", "first");
    auto* deep = new SelectionSetsContainer(first, "deep", "deep");
    new SelectionSetsContainer(sets, "second", "second");
    GeometricContainer* plain = tree.container(sets, "plain");
    new SelectionSetsContainer(plain, "belowPlain", "belowPlain");

    QCOMPARE(domainGeometry3D::findSelectionSetContainer(sets, "deep"), deep);
    QCOMPARE(domainGeometry3D::findSelectionSetContainer(sets, "sets"), sets);
    QVERIFY(!domainGeometry3D::findSelectionSetContainer(sets, "unknown"));
    // Plain containers are neither answers nor searched.
    QVERIFY(!domainGeometry3D::findSelectionSetContainer(sets, "plain"));
    QVERIFY(!domainGeometry3D::findSelectionSetContainer(&tree.root, "root"));
    QVERIFY(!domainGeometry3D::findSelectionSetContainer(sets, "belowPlain"));
    QCOMPARE(domainGeometry3D::findSelectionSetContainer(&tree.root, "deep"), deep);
}

void TestContainerTraversal::geometricElementsUpToDepth_data()
{
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("no limit") << 0 << QStringList({ "p1", "p2", "sub", "p3" });
    QTest::newRow("children only") << 1 << QStringList({ "p1" });
    QTest::newRow("two levels") << 2 << QStringList({ "p1", "p2" });
    QTest::newRow("three levels") << 3 << QStringList({ "p1", "p2", "sub", "p3" });
}

void TestContainerTraversal::geometricElementsUpToDepth()
{
    QFETCH(int, maxDepth);
    QFETCH(QStringList, ids);

    RenderScope scope;
    GeometryTree tree;
    tree.point(&tree.root, "p1", Point());
    GeometricContainer* a = tree.container(&tree.root, "a");
    ObjectPoint* p2 = tree.point(a, "p2", Point());
    tree.point(p2, "sub", Point());
    GeometricContainer* b = tree.container(a, "b");
    tree.point(b, "p3", Point());
    new domainGeometry3D::GenericElement(b, "generic", "generic");

    QList<domainGeometry3D::GeometricElement*> list;
    domainGeometry3D::collectGeometricElements(&tree.root, list, 1, maxDepth);
    QCOMPARE(idsInOrder(list), ids);
}

void TestContainerTraversal::collectElementsLooksThroughProxies()
{
    RenderScope scope;
    GeometryTree tree;
    ObjectPoint* elsewhere = tree.point(&tree.root, "elsewhere", Point());
    GeometricContainer* start = tree.container(&tree.root, "start");
    Surface* surface = tree.surface(start, "surface");
    tree.surface(surface, "part");
    (new model::HierarchyProxy(start))->setTarget(elsewhere);
    new model::HierarchyProxy(start); // without target: nothing
    GeometricContainer* inner = tree.container(start, "inner");
    new domainGeometry3D::GenericElement(inner, "generic", "generic");
    GeometricContainer* deeper = tree.container(inner, "deeper");
    tree.point(deeper, "deep", Point());

    QList<GeometryBaseElement*> list;
    start->collectElements(list, 1, 0);
    QCOMPARE(idsInOrder(list),
        QStringList({ "surface", "part", "elsewhere", "inner", "generic", "deeper", "deep" }));

    list.clear();
    domainGeometry3D::collectWithContainer(start, list, 2);
    QCOMPARE(idsInOrder(list),
        QStringList({ "start", "surface", "part", "elsewhere", "inner", "generic", "deeper" }));
}

void TestContainerTraversal::proxyOfAnEnclosingContainerIsNotEnteredAgain()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* outer = tree.container(&tree.root, "outer");
    GeometricContainer* inner = tree.container(outer, "inner");
    tree.point(inner, "p", Point());
    auto* proxy = new domainGeometry3D::GeometricProxy(inner, "proxy", "proxy");
    proxy->setTarget(outer);

    QList<GeometryBaseElement*> list;
    outer->collectElements(list, 1, 0);
    QCOMPARE(idsInOrder(list), QStringList({ "inner", "p", "outer" }));

    QSet<GeometryBoundedElement*> set;
    domainGeometry3D::collectObjects(outer, set, false);
    QCOMPARE(idsOf(set), QStringList({ "p" }));
}

void TestContainerTraversal::collectObjectsTakesCompositesAsUnits()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* composite = tree.container(&tree.root, "composite", true);
    tree.surface(composite, "inside");
    tree.point(tree.container(&tree.root, "plain"), "point", Point());
    new domainGeometry3D::GenericElement(&tree.root, "generic", "generic");
    new domainGeometry3D::GeometricProxy(&tree.root, "proxy", "proxy");

    QSet<GeometryBoundedElement*> set;
    domainGeometry3D::collectObjects(&tree.root, set, true);
    QCOMPARE(idsOf(set), QStringList({ "composite", "point" }));
    set.clear();
    domainGeometry3D::collectObjects(&tree.root, set, false);
    QCOMPARE(idsOf(set), QStringList({ "inside", "point" }));
}

void TestContainerTraversal::collectVerticesAddressesEveryPoint()
{
    RenderScope scope;
    GeometryTree tree;
    ObjectPoint* point = tree.point(&tree.root, "point", Point(1, 2, 3));
    Surface* surface = tree.surface(tree.container(&tree.root, "a"), "surface");

    QList<Point*> vertices;
    domainGeometry3D::collectVertices(&tree.root, vertices);
    QCOMPARE(vertices.size(), 1 + surface->pointCount());
    QCOMPARE(vertices.first(), point->vertex(0));
    QCOMPARE(vertices.last(), surface->vertex(surface->pointCount() - 1));
}

void TestContainerTraversal::boxOfChosenTriangles()
{
    RenderScope scope;
    Surface surface(nullptr, "s", "s");
    surface.setMesh({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(5, 5, 5),
                        Point(6, 5, 5), Point(5, 6, 7) },
        { 0, 1, 2, 3, 4, 5 }, {}, {}, {}, 1e-5);
    QCOMPARE(surface.triangleCount(), 2);

    QVERIFY(!domainGeometry3D::boundingBoxOfTriangles(&surface, {}).isValid());
    QCOMPARE(domainGeometry3D::boundingBoxOfTriangles(&surface, { 1, 2, -1 }),
        geometry3D::BoundingBox(5, 6, 5, 6, 5, 7));
    QCOMPARE(domainGeometry3D::boundingBoxOfTriangles(&surface, { 0, 1 }),
        geometry3D::BoundingBox(0, 6, 0, 6, 0, 7));
    QVERIFY(!surface.triangle(2));
    QVERIFY(!surface.triangle(-1));
    QVERIFY(surface.triangle(1));
}

QTEST_GUILESS_MAIN(TestContainerTraversal)
#include "tst_containerTraversal.moc"
