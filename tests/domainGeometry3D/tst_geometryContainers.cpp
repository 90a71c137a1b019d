// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/EmptyContainersCollector.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "geometry/geometry3D/STR.h"
#include "model/objects/Container.h"
#include "model/objects/HierarchyProxy.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/domains.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "geometryTreeSupport.h"
#include "support/TestProject.h"
#include "support/geometryTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::ObjectPoint;
using domainGeometry3D::SelectionSetsContainer;
using geometry3D::Point;

namespace {

/// A project that reports the elements in hidden as invisible, whatever their own flags say.
class VisibilityProject : public testSupport::TestProject
{
public:
    VisibilityProject()
        : testSupport::TestProject(model::DomainGeometry)
    { }
    int visibility(model::Element* element) const override
    {
        return hidden.contains(element) ? -1 : 1;
    }

    QSet<model::Element*> hidden;
};

} // namespace

/// Containers, selection sets, proxies and generic elements of the geometry tree.
class TestGeometryContainers : public QObject
{
    Q_OBJECT

private slots:
    void containerWithParentOnlyGetsNewNameAndId();
    void boxSpansElementsAtEveryDepth();
    void containerWithoutElementsHasEmptyBox();
    void transformLeavesChildrenAlone();
    void orientedBoxesFitThePointsBelow();
    void textQueries();
    void selectionSetCopiesSetsAndProxies();
    void selectionSetFromNullSourceOnlyEmpties();
    void selectionSetChangesMarkAncestorsUnlessQuiet();
    void selectionSetKeepsItsNameWhenRenamedToIt();
    void compositeOwner_data();
    void compositeOwner();
    void emptinessWithAndWithoutOnlyVisible();
    void emptinessOfNestedAndCompositeContainers();
    void proxyKeepsItsIdOnceResolved();
    void genericElementNameMayBeReadOnly();
};

void TestGeometryContainers::containerWithParentOnlyGetsNewNameAndId()
{
    RenderScope scope;
    GeometryTree tree;
    auto* container = new GeometricContainer(&tree.root);
    QCOMPARE(container->name(), QStringLiteral("newContainer"));
    QCOMPARE(container->id().size(), 36);
    QVERIFY(
        QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(container->id()).hasMatch());
    QCOMPARE(container->parent(), &tree.root);
    QCOMPARE(tree.root.childAt(0), container);
    QVERIFY(!container->isComposite());
    QVERIFY(!container->representativeElement());
    QCOMPARE(container->domainType(), int(model::DomainGeometry));
    QVERIFY(container->renderEntry() != 0);
    QVERIFY(GeometricContainer(nullptr).id() != container->id());
}

void TestGeometryContainers::boxSpansElementsAtEveryDepth()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* a = tree.container(&tree.root, "a");
    GeometricContainer* b = tree.container(a, "b");
    GeometricContainer* c = tree.container(b, "c");
    tree.point(a, "p1", Point(1, 2, 3));
    tree.point(c, "p3", Point(-4, 5, 9));
    // An element's own sub-elements count too.
    ObjectPoint* owner = tree.point(b, "p2", Point(0, 0, 0));
    tree.point(owner, "sub", Point(0, -7, 0));

    QVERIFY(tree.root.updateBoundingBox());
    const geometry3D::BoundingBox* box = tree.root.boundingBoxPtr();
    QCOMPARE(*box, geometry3D::BoundingBox(-4, 1, -7, 5, 0, 9));
    // A container holding only a sub-container still spans what lies below it.
    QVERIFY(b->updateBoundingBox());
    QCOMPARE(*b->boundingBoxPtr(), geometry3D::BoundingBox(-4, 0, -7, 5, 0, 9));
    // boundingBox builds the box on demand.
    QCOMPARE(*c->boundingBox(), geometry3D::BoundingBox(-4, -4, 5, 5, 9, 9));
}

void TestGeometryContainers::containerWithoutElementsHasEmptyBox()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* a = tree.container(&tree.root, "a");
    tree.container(a, "b");
    new domainGeometry3D::GenericElement(a, "g", "g");
    new ObjectPoint(a, "no position", "p");

    QVERIFY(!a->updateBoundingBox());
    QVERIFY(a->hasBoundingBox());
    QVERIFY(!a->boundingBoxPtr()->isValid());
    QVERIFY(!tree.root.updateBoundingBox());
}

void TestGeometryContainers::transformLeavesChildrenAlone()
{
    RenderScope scope;
    GeometryTree tree;
    ObjectPoint* point = tree.point(&tree.root, "p", Point(1, 1, 1));
    QVERIFY(tree.root.updateBoundingBox());

    tree.root.transform(rotation(2, 0.0, Point(10, 0, 0)));
    COMPARE_POINTS(point->position(), Point(1, 1, 1));
    // The container's own box is recomputed from the children that stayed where they were.
    QCOMPARE(*tree.root.boundingBoxPtr(), geometry3D::BoundingBox(1, 1, 1, 1, 1, 1));
}

void TestGeometryContainers::orientedBoxesFitThePointsBelow()
{
    RenderScope scope;
    GeometryTree tree;
    GeometricContainer* a = tree.container(&tree.root, "a");
    tree.point(a, "p1", Point(0, 0, 0));
    tree.point(tree.container(a, "b"), "p2", Point(2, 1, 3));

    // The fits run over the points of every element below, as if they were one element's.
    const QVector<Point> points { Point(0, 0, 0), Point(2, 1, 3) };
    const geometry3D::OBB box = tree.root.computeOBB(0.1, 0.2, 0.3);
    const geometry3D::OBB expected = geometry3D::OBB::fitAtAngles(points, 0.1, 0.2, 0.3);
    COMPARE_POINTS(box.corner(), expected.corner());
    for (int axis = 0; axis < 3; ++axis)
        COMPARE_POINTS(box.axis(axis), expected.axis(axis));

    const geometry2D::OBB plan = tree.root.computeOBB2D(0.5);
    const geometry2D::OBB expectedPlan
        = geometry2D::OBB::fitAtAngle({ geometry2D::Point(0, 0), geometry2D::Point(2, 1) }, 0.5);
    QCOMPARE(plan.corner.x, expectedPlan.corner.x);
    QCOMPARE(plan.corner.y, expectedPlan.corner.y);
    QCOMPARE(plan.axes[0].x, expectedPlan.axes[0].x);
    QCOMPARE(plan.axes[1].y, expectedPlan.axes[1].y);
}

void TestGeometryContainers::textQueries()
{
    RenderScope scope;
    GeometryTree tree;
    const model::PropertyTypeKey named(QStringLiteral("Area"), 5);
    const model::PropertyTypeKey blank(QStringLiteral("  "), 5);
    GeometricContainer* container = tree.container(&tree.root, "c");
    QVERIFY(container->acceptsKey(named));
    QVERIFY(container->acceptsKey(blank));
    QVERIFY(!container->acceptsDropOnProperty(blank));
    QCOMPARE(container->object(), static_cast<model::IObject*>(container));

    auto* set = new SelectionSetsContainer(&tree.root, "s", "s");
    QVERIFY(!set->acceptsKey(named));
    QVERIFY(set->acceptsKey(blank));
    QVERIFY(!set->acceptsDropOnProperty(named));
    QVERIFY(set->acceptsDropOnProperty(blank));
    QVERIFY(set->isSetContainer());

    auto* proxy = new domainGeometry3D::GeometricProxy(&tree.root, "x", "x");
    QVERIFY(!proxy->acceptsKey(named));
    QVERIFY(proxy->acceptsKey(blank));
    QVERIFY(!proxy->acceptsDropOnProperty(blank));
}

void TestGeometryContainers::selectionSetCopiesSetsAndProxies()
{
    RenderScope scope;
    GeometryTree tree;
    QList<ObjectPoint*> points;
    for (int i = 0; i < 4; ++i)
        points << tree.point(&tree.root, QStringLiteral("p%1").arg(i), Point(i, 0, 0));

    auto* source = new SelectionSetsContainer(&tree.root, "source", "source");
    auto* first = new SelectionSetsContainer(source, "s1", "first");
    (new model::HierarchyProxy(first))->setTarget(points[3]);
    new SelectionSetsContainer(source, "s2", "second");
    for (int i = 0; i < 3; ++i)
        (new model::HierarchyProxy(source))->setTarget(points[i]);

    auto* copy = new SelectionSetsContainer(&tree.root, "copy", "copy");
    (new model::HierarchyProxy(copy))->setTarget(points[0]); // replaced by the copy
    QCOMPARE(copy->addSelectionSet(source), 5);

    const QList<model::IContainerObject*> children = copy->children();
    QCOMPARE(children.size(), 5);
    QStringList setNames;
    QList<model::IObject*> targets;
    for (model::IContainerObject* child : children) {
        if (auto* set = dynamic_cast<SelectionSetsContainer*>(child)) {
            setNames << set->name();
            QCOMPARE(set->id().size(), 36);
        } else {
            auto* proxy = dynamic_cast<model::HierarchyProxy*>(child);
            QVERIFY(proxy);
            targets << proxy->target();
        }
    }
    QCOMPARE(setNames, QStringList({ "first", "second" }));
    QCOMPARE(targets, QList<model::IObject*>({ points[0], points[1], points[2] }));
    // The nested set was copied with its member.
    auto* nested = dynamic_cast<SelectionSetsContainer*>(children.first());
    QCOMPARE(nested->children().size(), 1);
    QCOMPARE(nested->children().first()->object(), static_cast<model::IObject*>(points[3]));

    QSet<model::Element*> elements;
    domainGeometry3D::collectSetElements(copy, elements);
    QCOMPARE(elements, QSet<model::Element*>({ points[0], points[1], points[2], points[3] }));
}

void TestGeometryContainers::selectionSetFromNullSourceOnlyEmpties()
{
    RenderScope scope;
    GeometryTree tree;
    auto* set = new SelectionSetsContainer(&tree.root, "set", "set");
    new SelectionSetsContainer(set, "nested", "nested");
    new model::HierarchyProxy(set);
    QCOMPARE(set->addSelectionSet(nullptr), 0);
    QVERIFY(set->children().isEmpty());
}

void TestGeometryContainers::selectionSetChangesMarkAncestorsUnlessQuiet()
{
    RenderScope scope;
    GeometryTree tree;
    auto* outer = new SelectionSetsContainer(&tree.root, "outer", "outer");
    auto* inner = new SelectionSetsContainer(outer, "inner", "inner");
    outer->setChangeState(1);
    inner->setChangeState(1);

    inner->setQuietChanges(true);
    auto* quiet = new model::HierarchyProxy(inner);
    QCOMPARE(inner->changeState(), 1);
    QCOMPARE(outer->changeState(), 1);

    inner->setQuietChanges(false);
    inner->removeChild(quiet);
    delete quiet;
    QCOMPARE(inner->changeState(), 2);
    QCOMPARE(outer->changeState(), 2);
}

void TestGeometryContainers::selectionSetKeepsItsNameWhenRenamedToIt()
{
    RenderScope scope;
    GeometryTree tree;
    auto* set = new SelectionSetsContainer(&tree.root, "set", "Walls");
    set->setChangeState(1);
    set->setName(QStringLiteral("Walls"));
    QCOMPARE(set->name(), QStringLiteral("Walls"));
    QCOMPARE(set->changeState(), 1);
    set->setName(QStringLiteral("Slabs"));
    QCOMPARE(set->name(), QStringLiteral("Slabs"));
}

void TestGeometryContainers::compositeOwner_data()
{
    QTest::addColumn<bool>("innerComposite");
    QTest::addColumn<bool>("outerComposite");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("owner");

    QTest::newRow("element in composite A in composite B") << true << true << "element"
                                                           << "B";
    QTest::newRow("element in composite A only") << true << false << "element"
                                                 << "A";
    QTest::newRow("element in composite B only") << false << true << "element"
                                                 << "B";
    QTest::newRow("no composites") << false << false << "element"
                                   << "";
    QTest::newRow("generic element") << true << false << "generic"
                                     << "A";
    QTest::newRow("composite container itself") << true << false << "A"
                                                << "A";
    QTest::newRow("composite inside composite") << true << true << "A"
                                                << "B";
    QTest::newRow("plain container") << false << false << "A"
                                     << "";
    QTest::newRow("proxy") << true << true << "proxy"
                           << "";
}

void TestGeometryContainers::compositeOwner()
{
    QFETCH(bool, innerComposite);
    QFETCH(bool, outerComposite);
    QFETCH(QString, asked);
    QFETCH(QString, owner);

    RenderScope scope;
    GeometryTree tree;
    // The walk up ends at the first parent that is no geometric container, so the composite
    // container above the plain group is never reached.
    GeometricContainer* outside = tree.container(&tree.root, "outside");
    outside->setComposite(true);
    auto* group = new model::Container(outside, "group", "group");
    GeometricContainer* b = tree.container(group, "B");
    GeometricContainer* a = tree.container(b, "A");
    b->setComposite(outerComposite);
    a->setComposite(innerComposite);

    QHash<QString, model::IContainerObject*> objects;
    objects.insert("element", tree.point(a, "element", Point()));
    objects.insert("generic", new domainGeometry3D::GenericElement(a, "generic", "generic"));
    objects.insert("A", a);
    objects.insert("proxy", new model::HierarchyProxy(a));

    GeometricContainer* found = domainGeometry3D::compositeOwner(objects.value(asked));
    QCOMPARE(found ? found->id() : QString(), owner);
}

void TestGeometryContainers::emptinessWithAndWithoutOnlyVisible()
{
    RenderScope scope;
    GeometryTree tree;
    VisibilityProject project;
    GeometricContainer* container = tree.container(&tree.root, "c");
    ObjectPoint* point = tree.point(container, "p", Point());
    project.hidden.insert(point);

    QVERIFY(domainGeometry3D::EmptyContainersCollector(&project, true, false).isEmpty(container));
    QVERIFY(!domainGeometry3D::EmptyContainersCollector(&project, false, false).isEmpty(container));

    // The element's own flag is not what counts: the project is asked.
    project.hidden.clear();
    point->setVisible(false);
    QVERIFY(!domainGeometry3D::EmptyContainersCollector(&project, true, false).isEmpty(container));
}

void TestGeometryContainers::emptinessOfNestedAndCompositeContainers()
{
    RenderScope scope;
    GeometryTree tree;
    VisibilityProject project;
    GeometricContainer* outer = tree.container(&tree.root, "outer");
    GeometricContainer* middle = tree.container(outer, "middle");
    GeometricContainer* inner = tree.container(middle, "inner");
    GeometricContainer* proxiesOnly = tree.container(outer, "proxies");
    new model::HierarchyProxy(proxiesOnly);

    domainGeometry3D::EmptyContainersCollector collector(&project, false, false);
    QVERIFY(collector.isEmpty(outer));
    QVERIFY(collector.isEmpty(proxiesOnly));
    // The answers are kept for the collector's lifetime.
    tree.point(inner, "p", Point());
    QVERIFY(collector.isEmpty(middle));
    QVERIFY(!domainGeometry3D::EmptyContainersCollector(&project, false, false).isEmpty(outer));

    // With compositesAsElements the sub-containers of a composite count like elements: hidden
    // ones make the composite empty with onlyVisible even though one holds a visible element.
    outer->setComposite(true);
    project.hidden.insert(middle);
    project.hidden.insert(proxiesOnly);
    QVERIFY(!domainGeometry3D::EmptyContainersCollector(&project, true, false).isEmpty(outer));
    QVERIFY(domainGeometry3D::EmptyContainersCollector(&project, true, true).isEmpty(outer));
}

void TestGeometryContainers::proxyKeepsItsIdOnceResolved()
{
    RenderScope scope;
    GeometryTree tree;
    ObjectPoint* target = tree.point(&tree.root, "target", Point());
    auto* proxy = new domainGeometry3D::GeometricProxy(&tree.root, "proxy", "proxy");
    QVERIFY(!proxy->object());
    proxy->setTargetId(QStringLiteral("first"));
    proxy->setTargetId(QStringLiteral("target"));
    QCOMPARE(proxy->targetId(), QStringLiteral("target"));
    proxy->setTarget(target);
    proxy->setTargetId(QStringLiteral("other"));
    QCOMPARE(proxy->targetId(), QStringLiteral("target"));
    QCOMPARE(proxy->object(), static_cast<model::IObject*>(target));
    QCOMPARE(proxy->domainType(), int(model::DomainGeometry));
}

void TestGeometryContainers::genericElementNameMayBeReadOnly()
{
    domainGeometry3D::GenericElement element(nullptr, "g", "generic");
    QVERIFY(!element.nameReadOnly());
    QVERIFY(!element.isReadOnlyProperty(QStringLiteral("name")));
    element.setNameReadOnly(true);
    QVERIFY(element.isReadOnlyProperty(QStringLiteral("name")));
    QVERIFY(!element.isReadOnlyProperty(QStringLiteral("Name")));
    QVERIFY(element.isBlankText(QStringLiteral(" \t")));
    QVERIFY(!element.isBlankText(QStringLiteral(" a ")));
    QCOMPARE(element.domainType(), int(model::DomainGeometry));
}

QTEST_GUILESS_MAIN(TestGeometryContainers)
#include "tst_geometryContainers.moc"
