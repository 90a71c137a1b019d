// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/RecordingProgress.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;
using domainGeometry3D::Model;
using domainGeometry3D::ObjectPoint;
using geometry3D::Point;
using geometry3D::STR;

namespace {

/// Records the calls of the container-transformed callback.
struct TransformRecorder
{
    static void transformed(void* context, GeometricContainer* container, const STR& applied)
    {
        auto* recorder = static_cast<TransformRecorder*>(context);
        recorder->containers.append(container);
        recorder->applied.append(applied);
    }

    QList<GeometricContainer*> containers;
    QList<STR> applied;
};

/// Builds elements below a model's root and registers them, as an importer does.
struct ModelBuilder
{
    GeometricContainer* container(model::IContainer* parent, const QString& id)
    {
        auto* container = new GeometricContainer(parent, id, id);
        model.repository().addElement(container);
        return container;
    }
    ObjectPoint* point(model::IContainer* parent, const QString& id, const Point& position)
    {
        auto* point = new ObjectPoint(parent, id, id);
        point->setPosition(position);
        model.repository().addElement(point);
        return point;
    }
    void setText(const QString& id, const QString& name, const QString& text)
    {
        model.repository().setProperty(id,
            std::unique_ptr<model::IProperty>(model::createPropertyValue(
                name, model::DataTypeString, model::DomainGeometry, QString(), false, text)));
    }
    QString text(const QString& id, const QString& name) const
    {
        const model::IProperty* value
            = model.repository().findProperty(id, name, model::DataTypeString);
        return value ? value->value().toString() : QStringLiteral("<none>");
    }

    Model& model;
};

STR translation(double x, double y, double z) { return rotation(2, 0.0, Point(x, y, z)); }

STR scaling(double factor)
{
    STR t;
    t.reset();
    t.scale = Point(factor, factor, factor);
    return t;
}

/// Whether two transformations move a few probe points to the same places.
bool sameTransformation(const STR& a, const STR& b)
{
    for (const Point& probe : { Point(0, 0, 0), Point(1, 2, 3), Point(-5, 4, 0.5) }) {
        Point p = probe;
        Point q = probe;
        a.apply(p);
        b.apply(q);
        if (!nearlyEqual(p, q, 1e-9))
            return false;
    }
    return true;
}

} // namespace

/// The geometry model: its root, root containers and their transformations, materials, and
/// taking over another model.
class TestGeometryModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelIsNamedAfterItsRoot();
    void rootContainerQueries();
    void setRootContainerAcceptsOnlyModelRoots();
    void elementCountWalksContainersProxiesAndSurfaceParts();
    void boxOfRegisteredElements();
    void materialSet();
    void secondTransformationReplacesFirst();
    void resetBringsElementsBackOnce();
    void onlyRootContainersAreTransformed();
    void progressOfTransformation_data();
    void progressOfTransformation();
    void mergeModelTakesOverEverything();
    void mergeModelGivesTakenIdsNewOnes();
    void mergeModelTransformsMovedContainers();
    void removeEmptyContainersKeepsRootContainer();
    void takeElementsForgetsTransformationsOfRemovedContainers();
    void clearModelEmptiesTreeAndMaterials();
    void clearModelDeletesOpeningsAndPartsInAnyOrder();
};

void TestGeometryModel::newModelIsNamedAfterItsRoot()
{
    RenderScope scope;
    Model model(QStringLiteral("m1"));
    QCOMPARE(model.id(), QStringLiteral("m1"));
    QCOMPARE(model.name(), QStringLiteral("objects"));
    QCOMPARE(model.modelRoot()->id(), QStringLiteral("m1-oh"));
    QCOMPARE(model.repository().findElement(QStringLiteral("m1-oh")),
        static_cast<model::Element*>(model.modelRoot()));
    QCOMPARE(model.rootContainer(), static_cast<model::IContainer*>(model.modelRoot()));
    QCOMPARE(model.rootElement(), static_cast<model::Element*>(model.modelRoot()));

    model.setName(QStringLiteral("Site"));
    QCOMPARE(model.modelRoot()->name(), QStringLiteral("Site"));
    QCOMPARE(model.name(), QStringLiteral("Site"));
    QCOMPARE(model.providerName(), QStringLiteral("Site"));
    QCOMPARE(model.priority(), 50);

    Model fresh;
    QCOMPARE(fresh.id().size(), 36);
    QCOMPARE(fresh.modelRoot()->id(), fresh.id() + QStringLiteral("-oh"));
}

void TestGeometryModel::rootContainerQueries()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* first = build.container(model.modelRoot(), "first");
    GeometricContainer* second = build.container(model.modelRoot(), "second");
    new domainGeometry3D::GeometricProxy(model.modelRoot(), "proxy", "proxy");
    GeometricContainer* inner = build.container(second, "inner");
    ObjectPoint* point = build.point(inner, "p", Point());
    ObjectPoint* sub = build.point(point, "sub", Point());

    QCOMPARE(model.rootContainers(), QList<GeometricContainer*>({ first, second }));
    QVERIFY(model.isRootContainer(second));
    QVERIFY(!model.isRootContainer(inner));
    QVERIFY(!model.isRootContainer(nullptr));
    QCOMPARE(model.rootContainerById("second"), second);
    QCOMPARE(model.rootContainerByName("first"), first);
    QVERIFY(!model.rootContainerById("inner"));
    QVERIFY(!model.rootContainerByName("nothing"));
    QCOMPARE(model.rootContainerOf(point), second);
    QCOMPARE(model.rootContainerOf(inner), second);
    QVERIFY(!model.rootContainerOf(second));
    // The chain of containers ends at the element the sub-element hangs below.
    QVERIFY(!model.rootContainerOf(sub));
}

void TestGeometryModel::setRootContainerAcceptsOnlyModelRoots()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    domainGeometry3D::ModelRootContainer* original = model.modelRoot();
    GeometricContainer plain(nullptr, "plain", "plain");
    model.setRootContainer(&plain);
    QCOMPARE(model.modelRoot(), original);
    model.setRootContainer(original);
    QCOMPARE(model.modelRoot(), original);

    GeometricContainer holder(nullptr, "holder", "holder");
    auto* root = new domainGeometry3D::ModelRootContainer(&holder, "new-oh", "new");
    model.setRootContainer(root);
    QCOMPARE(model.modelRoot(), root);
    QVERIFY(!root->parent());
    QVERIFY(holder.children().isEmpty());
    QCOMPARE(model.name(), QStringLiteral("new"));
    QVERIFY(!model.repository().findElement("m-oh"));
    QCOMPARE(model.repository().findElement("new-oh"), static_cast<model::Element*>(root));
}

void TestGeometryModel::elementCountWalksContainersProxiesAndSurfaceParts()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* a = build.container(model.modelRoot(), "a");
    auto* surface = new domainGeometry3D::Surface(a, "s", "s");
    new domainGeometry3D::Surface(surface, "part", "part");
    auto* opening = new domainGeometry3D::Surface(surface, "opening", "opening");
    opening->setOpening(true);
    ObjectPoint* point = build.point(a, "p", Point());
    build.point(point, "not counted", Point());
    auto* proxy = new domainGeometry3D::GeometricProxy(a, "proxy", "proxy");
    build.point(proxy, "below proxy", Point());
    build.point(build.container(a, "b"), "deep", Point());
    QCOMPARE(model.elementCount(), 6);
}

void TestGeometryModel::boxOfRegisteredElements()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* a = build.container(model.modelRoot(), "a");
    ObjectPoint* p1 = build.point(a, "p1", Point(1, 2, 3));
    build.point(a, "p2", Point(-1, 0, 5));
    new ObjectPoint(a, "unregistered", "u"); // no position, not registered: left out anyway
    QCOMPARE(model.boundingBox(), geometry3D::BoundingBox(-1, 1, 0, 2, 3, 5));

    // Boxes are kept until recomputed.
    p1->vertex(0)->x = 10;
    QCOMPARE(model.boundingBox().maxX, 1.0);
    model.recomputeBoundingBoxes();
    QCOMPARE(model.boundingBox().maxX, 10.0);
}

void TestGeometryModel::materialSet()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    auto* red = new Material(nullptr, "r", "Red");
    auto* blue = new Material(nullptr, "b", "Blue");
    model.addMaterial(red);
    model.addMaterial(blue);
    model.addMaterial(red);
    model.addMaterial(nullptr);
    QCOMPARE(model.materials().size(), 2);
    QCOMPARE(model.materialById("b"), blue);
    QCOMPARE(model.materialByName("Red"), red);
    QVERIFY(!model.materialByName("red"));
    QVERIFY(!model.materialById("x"));
    QVERIFY(model.hasMaterial(blue));

    model.removeMaterial(blue);
    QVERIFY(!model.hasMaterial(blue));
    QCOMPARE(model.materials(), QList<Material*>({ red }));
    delete blue; // given back, not deleted by the model
}

void TestGeometryModel::secondTransformationReplacesFirst()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    TransformRecorder recorder;
    model.setContainerTransformedCallback(&recorder, &TransformRecorder::transformed);
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    ObjectPoint* near = build.point(root, "near", Point(1, 2, 3));
    ObjectPoint* deep = build.point(build.container(root, "inner"), "deep", Point(-4, 0, 2));

    const STR t1 = rotation(2, 0.7, Point(100, -20, 3));
    const STR t2 = rotation(0, -0.3, Point(5, 6, 7));
    QVERIFY(!model.hasContainerTransformation(root));
    QVERIFY(sameTransformation(model.containerTransformation(root), translation(0, 0, 0)));
    model.transformContainer(root, t1);
    model.transformContainer(root, t2);

    Point expectedNear(1, 2, 3);
    Point expectedDeep(-4, 0, 2);
    t2.apply(expectedNear);
    t2.apply(expectedDeep);
    COMPARE_POINTS(near->position(), expectedNear);
    COMPARE_POINTS(deep->position(), expectedDeep);
    QVERIFY(model.hasContainerTransformation(root));
    QVERIFY(sameTransformation(model.containerTransformation(root), t2));
    QCOMPARE(recorder.containers, QList<GeometricContainer*>({ root, root }));
    QVERIFY(sameTransformation(recorder.applied.last(), t2));
    // The boxes follow the moved elements.
    QVERIFY(root->boundingBox()->contains(expectedDeep, 1e-9));
    QVERIFY(model.modelRoot()->boundingBoxPtr()->contains(expectedNear, 1e-9));
}

void TestGeometryModel::resetBringsElementsBackOnce()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    TransformRecorder recorder;
    model.setContainerTransformedCallback(&recorder, &TransformRecorder::transformed);
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    ObjectPoint* point = build.point(build.container(root, "inner"), "p", Point(1, 2, 3));

    const STR t = rotation(2, 0.5, Point(10, 20, 30));
    model.transformContainer(root, t);
    model.resetContainerTransformation(root);
    COMPARE_POINTS(point->position(), Point(1, 2, 3));
    QVERIFY(!model.hasContainerTransformation(root));
    QCOMPARE(recorder.applied.size(), 2);
    QVERIFY(sameTransformation(recorder.applied.last(), t.inverse()));

    testSupport::RecordingProgress progress;
    model.resetContainerTransformation(root, &progress);
    QCOMPARE(recorder.applied.size(), 2);
    QVERIFY(progress.fractions.isEmpty());
    COMPARE_POINTS(point->position(), Point(1, 2, 3));
}

void TestGeometryModel::onlyRootContainersAreTransformed()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    TransformRecorder recorder;
    model.setContainerTransformedCallback(&recorder, &TransformRecorder::transformed);
    GeometricContainer* inner = build.container(build.container(model.modelRoot(), "root"), "in");
    ObjectPoint* point = build.point(inner, "p", Point(1, 1, 1));

    testSupport::RecordingProgress progress;
    model.transformContainer(inner, translation(5, 0, 0), &progress);
    model.resetContainerTransformation(inner, &progress);
    COMPARE_POINTS(point->position(), Point(1, 1, 1));
    QVERIFY(!model.hasContainerTransformation(inner));
    QVERIFY(recorder.applied.isEmpty());
    QVERIFY(progress.fractions.isEmpty());
}

void TestGeometryModel::progressOfTransformation_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<QList<double>>("fractions");

    // Objects are moved from the last to the first; from 50 on, every 50th reports.
    QTest::newRow("120 objects") << 120
                                 << QList<double>({ 0.0, 1.0 - 101.0 / 120, 1.0 - 51.0 / 120,
                                        1.0 - 1.0 / 120, 1.0 });
    QTest::newRow("3 objects") << 3
                               << QList<double>({ 0.0, 0.0, 1.0 - 2.0 / 3, 1.0 - 1.0 / 3, 1.0 });
    QTest::newRow("no objects") << 0 << QList<double>({ 0.0, 1.0 });
}

void TestGeometryModel::progressOfTransformation()
{
    QFETCH(int, objects);
    QFETCH(QList<double>, fractions);

    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    for (int i = 0; i < objects; ++i)
        build.point(root, QStringLiteral("p%1").arg(i), Point(i, 0, 0));

    testSupport::RecordingProgress progress;
    model.transformContainer(root, translation(1, 0, 0), &progress);
    QCOMPARE(progress.fractions.size(), fractions.size());
    for (int i = 0; i < fractions.size(); ++i)
        QVERIFY2(qAbs(progress.fractions.at(i) - fractions.at(i)) < 1e-12,
            qPrintable(QString::number(i)));
}

void TestGeometryModel::mergeModelTakesOverEverything()
{
    RenderScope scope;
    Model target(QStringLiteral("target"));
    ModelBuilder into { target };
    into.container(target.modelRoot(), "existing");

    Model source(QStringLiteral("source"));
    ModelBuilder from { source };
    source.metaData().setExportFileName(QStringLiteral("/data/drawings/block.dwg"));
    GeometricContainer* layer = from.container(source.modelRoot(), "layer");
    layer->setName(QStringLiteral("Layer 0"));
    ObjectPoint* point = from.point(layer, "p", Point(1, 2, 3));
    ObjectPoint* loose = from.point(source.modelRoot(), "loose", Point());
    from.setText("p", "Colour", "red");
    from.setText("source-oh", "Origin", "drawing");
    auto* material = new Material(nullptr, "mat", "Layer colour");
    source.addMaterial(material);

    target.mergeModel(&source, translation(0, 0, 0));

    QCOMPARE(layer->name(), QStringLiteral("block.dwg-Layer 0"));
    QCOMPARE(layer->parent(), static_cast<model::IContainer*>(target.modelRoot()));
    QCOMPARE(target.rootContainers().size(), 2);
    QCOMPARE(target.rootContainerByName("block.dwg-Layer 0"), layer);
    QCOMPARE(loose->parent(), static_cast<model::IContainer*>(target.modelRoot()));
    QCOMPARE(target.repository().findElement("p"), static_cast<model::Element*>(point));
    QCOMPARE(target.repository().findElement("layer"), static_cast<model::Element*>(layer));
    QCOMPARE(into.text("p", "Colour"), QStringLiteral("red"));
    QVERIFY(target.hasMaterial(material));
    COMPARE_POINTS(point->position(), Point(1, 2, 3));
    QVERIFY(!target.hasContainerTransformation(layer));

    // The source keeps its root, registered and with its own values, and nothing else.
    QVERIFY(source.modelRoot()->children().isEmpty());
    QCOMPARE(source.repository().elementCount(), 1);
    QCOMPARE(source.repository().findElement("source-oh"),
        static_cast<model::Element*>(source.modelRoot()));
    QVERIFY(!target.repository().findElement("source-oh"));
    QCOMPARE(from.text("source-oh", "Origin"), QStringLiteral("drawing"));
    QVERIFY(!source.repository().findProperty("p", "Colour", model::DataTypeString));
    QVERIFY(source.materials().isEmpty());
}

void TestGeometryModel::mergeModelGivesTakenIdsNewOnes()
{
    RenderScope scope;
    Model target(QStringLiteral("target"));
    ModelBuilder into { target };
    ObjectPoint* own = into.point(into.container(target.modelRoot(), "layer"), "p", Point());
    into.setText("p", "Colour", "blue");

    // The same reference attached twice brings the same IDs twice.
    QList<ObjectPoint*> incoming;
    for (int copy = 0; copy < 2; ++copy) {
        Model source(QStringLiteral("source"));
        ModelBuilder from { source };
        source.metaData().setExportFileName(QStringLiteral("block.dwg"));
        // An ID the first rename would pick is taken within the source itself.
        incoming << from.point(from.container(source.modelRoot(), "layer"), "p", Point(copy, 0, 0));
        from.point(source.modelRoot(), "p-1", Point());
        from.setText("p", "Colour", copy == 0 ? "red" : "green");
        from.setText("p-1", "Colour", "white");
        target.mergeModel(&source, translation(0, 0, 0));
    }

    QCOMPARE(target.repository().findElement("p"), static_cast<model::Element*>(own));
    QCOMPARE(into.text("p", "Colour"), QStringLiteral("blue"));
    QCOMPARE(incoming[0]->id(), QStringLiteral("p-2"));
    QCOMPARE(target.repository().findElement("p-2"), static_cast<model::Element*>(incoming[0]));
    QCOMPARE(into.text("p-2", "Colour"), QStringLiteral("red"));
    QCOMPARE(into.text("p-1", "Colour"), QStringLiteral("white"));
    // The second copy finds p, p-1 and p-2 taken, and the first copy's layer-1.
    QCOMPARE(incoming[1]->id(), QStringLiteral("p-3"));
    QCOMPARE(into.text("p-3", "Colour"), QStringLiteral("green"));
    QCOMPARE(into.text("p-1-1", "Colour"), QStringLiteral("white"));
    QVERIFY(target.repository().findElement("layer-1"));
    QVERIFY(target.repository().findElement("layer-2"));
    QCOMPARE(target.rootContainers().size(), 3);
}

void TestGeometryModel::mergeModelTransformsMovedContainers()
{
    RenderScope scope;
    Model target(QStringLiteral("target"));
    Model source(QStringLiteral("source"));
    ModelBuilder from { source };
    GeometricContainer* layer = from.container(source.modelRoot(), "layer");
    ObjectPoint* point = from.point(layer, "p", Point(1, 2, 3));

    target.mergeModel(&source, scaling(2.0));
    COMPARE_POINTS(point->position(), Point(2, 4, 6));
    QVERIFY(target.hasContainerTransformation(layer));
    QVERIFY(sameTransformation(target.containerTransformation(layer), scaling(2.0)));
    // Without an export file name the prefix is the dash alone.
    QCOMPARE(layer->name(), QStringLiteral("-layer"));
}

void TestGeometryModel::removeEmptyContainersKeepsRootContainer()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    GeometricContainer* child = build.container(root, "child");
    GeometricContainer* grandchild = build.container(child, "grandchild");
    GeometricContainer* emptyRoot = build.container(model.modelRoot(), "emptyRoot");

    QSet<GeometricContainer*> removed;
    model.removeEmptyContainers(removed);
    QCOMPARE(removed, QSet<GeometricContainer*>({ child, grandchild }));
    QVERIFY(root->children().isEmpty());
    QCOMPARE(model.rootContainers(), QList<GeometricContainer*>({ root, emptyRoot }));
    QVERIFY(!model.repository().findElement("child"));
    QVERIFY(!model.repository().findElement("grandchild"));
    QVERIFY(model.repository().findElement("root"));
    delete grandchild;
    delete child;
}

void TestGeometryModel::takeElementsForgetsTransformationsOfRemovedContainers()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* gone = build.container(model.modelRoot(), "gone");
    GeometricContainer* kept = build.container(model.modelRoot(), "kept");
    ObjectPoint* point = build.point(kept, "p", Point(1, 1, 1));
    ObjectPoint* other = build.point(kept, "q", Point(3, 3, 3));
    model.transformContainer(gone, translation(1, 0, 0));
    QVERIFY(kept->updateBoundingBox());

    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> taken;
    model.takeElements({ gone, other }, removed, taken, nullptr);
    QCOMPARE(removed, QSet<model::Element*>({ gone, other }));
    // The container is no longer a root container, and its record is gone.
    QVERIFY(!model.hasContainerTransformation(gone));
    // The container left behind spans what it still holds.
    QCOMPARE(*kept->boundingBoxPtr(), geometry3D::BoundingBox(1, 1, 1, 1, 1, 1));
    Q_UNUSED(point)
    delete other;
    delete gone;
}

void TestGeometryModel::clearModelEmptiesTreeAndMaterials()
{
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    build.point(root, "p", Point());
    build.setText("p", "Colour", "red");
    model.addMaterial(new Material(nullptr, "mat", "mat"));
    model.transformContainer(root, translation(1, 0, 0));

    model.clearModel();
    QVERIFY(model.modelRoot()->children().isEmpty());
    QVERIFY(model.materials().isEmpty());
    QCOMPARE(model.repository().elementCount(), 1);
    QCOMPARE(
        model.repository().findElement("m-oh"), static_cast<model::Element*>(model.modelRoot()));
    QCOMPARE(build.text("p", "Colour"), QStringLiteral("<none>"));
}

namespace {

/// A surface that counts its destructions, to see which children a tree deletion reaches.
class CountedSurface : public domainGeometry3D::Surface
{
public:
    CountedSurface(model::IContainer* parent, const char* id, int* destroyed)
        : Surface(parent, QString::fromLatin1(id), QString::fromLatin1(id))
        , m_destroyed(destroyed)
    {
    }
    ~CountedSurface() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

} // namespace

void TestGeometryModel::clearModelDeletesOpeningsAndPartsInAnyOrder()
{
    // A surface counts only its parts, yet it owns its openings too: clearing the tree must delete
    // an opening placed before a part, and that part, rather than miss one and leak it.
    RenderScope scope;
    Model model(QStringLiteral("m"));
    ModelBuilder build { model };
    GeometricContainer* root = build.container(model.modelRoot(), "root");
    int destroyed = 0;
    auto* composite = new CountedSurface(root, "composite", &destroyed);
    auto* opening = new CountedSurface(composite, "opening", &destroyed);
    opening->setOpening(true);
    new CountedSurface(composite, "part", &destroyed);
    auto* secondOpening = new CountedSurface(composite, "second opening", &destroyed);
    secondOpening->setOpening(true);
    QCOMPARE(composite->count(), 1);

    model.clearModel();
    QCOMPARE(destroyed, 4);
    QVERIFY(model.modelRoot()->children().isEmpty());
}

QTEST_GUILESS_MAIN(TestGeometryModel)
#include "tst_geometryModel.moc"
