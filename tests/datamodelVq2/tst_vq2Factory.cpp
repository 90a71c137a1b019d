// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/DataVq2.h"
#include "datamodelVq2/Factory.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"

#include "../domainGeometry3D/projectTestSupport.h"

#include <QtTest>

#include <functional>

using namespace domainGeometry3D;
using datamodelVq2::Factory;

namespace {

/// A factory driven by an import entry of the test project, whose log the test reads.
struct FactoryFixture : ProjectFixture
{
    FactoryFixture()
        : entry(project.get())
    {
        entry.pushProgress(&sink);
        factory.setObjectProvider(&entry);
        factory.ensureModel();
    }
    ~FactoryFixture()
    {
        // The model is the test's once the factory is done with it.
        delete factory.model();
    }
    Model* model() const { return factory.model(); }
    model::IContainer* root() const { return factory.model()->rootContainer(); }
    model::Element* registered(const QString& id) const
    {
        return factory.model()->repository().findElement(id);
    }

    datamodelVq2::DataVq2 entry;
    testSupport::RecordingProgress sink;
    Factory factory;
};

/// A geometric element of a kind without a default material.
class OtherElement : public GeometricElement
{
public:
    OtherElement()
        : GeometricElement(nullptr, QStringLiteral("other"), QString())
    { }
    void updateDerivedData() override { }
    int triangleCount() const override { return 0; }
    int lineCount() const override { return 0; }
    QVariantMap writeGeometry() const override { return QVariantMap(); }
};

QString colourText(const basic::Color4& colour)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(qRound(colour.red * 255))
        .arg(qRound(colour.green * 255))
        .arg(qRound(colour.blue * 255))
        .arg(colour.alpha);
}

} // namespace

/// The VQ2 import factory: elements and containers under their parents, default materials,
/// composite containers, the finishing of the model and the resolution of references.
class TestVq2Factory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultMaterialPerKind_data();
    void defaultMaterialPerKind();
    void defaultMaterialColoursAreSetOnEveryUse();
    void elementsWithoutDefaultMaterialGetNone();
    void givenMaterialIsKept();
    void createWithoutParentMakesNothing_data();
    void createWithoutParentMakesNothing();
    void containersWithoutParentGoBelowTheModelRoot();
    void compositeContainerReplacesTheElementOfItsId_data();
    void compositeContainerReplacesTheElementOfItsId();
    void compositeReplacementForgetsReferencesBelowTheOldElement();
    void compositeContainerKeepsAnOlderElementThatHoldsIt();
    void materialsAreMadeOncePerId();
    void emptyContainersAreRemovedBelowTheRootContainers_data();
    void emptyContainersAreRemovedBelowTheRootContainers();
    void removedContainerLeavesNoReferenceBehind();
    void finishingWithoutRemovalKeepsEmptyContainers();
    void finishingMovesContainerBoxesIntoTheImportFrame();
    void proxiesFindTargetsAmongTheProjectsModels();
    void representativeElementLeavesTheTree();
    void insertIntoContainerNeedsAContainer();
    void finishSurfaceBuildsFacesOfSmallMeshes();
    void propertiesAreStoredInTheModel();
};

void TestVq2Factory::initTestCase() { qRegisterMetaType<domainGeometry3DGL::PainterOptions>(); }

void TestVq2Factory::defaultMaterialPerKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("colour");

    QTest::newRow("surface") << "surface"
                             << "default-mat"
                             << "255 255 255 1";
    QTest::newRow("lines") << "lines"
                           << "default-mat-lines"
                           << "127 127 127 1";
    QTest::newRow("text") << "text"
                          << "default-mat-text"
                          << "30 144 255 1";
    QTest::newRow("point") << "point"
                           << "default-mat-point"
                           << "255 140 0 1";
    QTest::newRow("alignment") << "alignment"
                               << "default-mat-alignment"
                               << "0 100 0 1";
}

void TestVq2Factory::defaultMaterialPerKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, material);
    QFETCH(QString, colour);

    FactoryFixture f;
    const QHash<QString, std::function<GeometricElement*(const QString&)>> makers {
        { "surface",
            [&](const QString& id) { return f.factory.createObject3D(f.root(), id, id, false); } },
        { "lines",
            [&](const QString& id) { return f.factory.createObjectLines(f.root(), id, id); } },
        { "text", [&](const QString& id) { return f.factory.createObjectText(f.root(), id, id); } },
        { "point",
            [&](const QString& id) { return f.factory.createObjectPoint(f.root(), id, id); } },
        { "alignment",
            [&](const QString& id) { return f.factory.createObjectAlignment(f.root(), id, id); } },
    };
    GeometricElement* first = makers.value(kind)("a");
    GeometricElement* second = makers.value(kind)("b");
    f.factory.setMaterial(first, nullptr);
    f.factory.setMaterial(second, nullptr);

    QVERIFY(first->material());
    QCOMPARE(first->material(), second->material());
    QCOMPARE(first->material()->id(), material);
    QCOMPARE(first->material()->name(), material);
    QCOMPARE(colourText(first->material()->ambient()), colour);
    QCOMPARE(colourText(first->material()->diffuse()), colour);
    QCOMPARE(colourText(first->material()->specular()), QStringLiteral("255 255 255 1"));
    QCOMPARE(first->material()->shininess(), 0.5f);
    QCOMPARE(first->material()->transparency(), 0.0f);
    QCOMPARE(f.model()->materials().size(), 1);
    QCOMPARE(f.factory.findMaterial(material), first->material());
}

void TestVq2Factory::defaultMaterialColoursAreSetOnEveryUse()
{
    FactoryFixture f;
    Surface* first = f.factory.createObject3D(f.root(), "a", "a", false);
    f.factory.setMaterial(first, nullptr);
    Material* material = first->material();
    material->setDiffuse(basic::Color4(1.0f, 0.0f, 0.0f, 1.0f));
    material->setTransparency(0.5f);
    material->setShininess(0.9f);

    Surface* second = f.factory.createObject3D(f.root(), "b", "b", false);
    f.factory.setMaterial(second, nullptr);
    QCOMPARE(second->material(), material);
    QCOMPARE(colourText(material->diffuse()), QStringLiteral("255 255 255 1"));
    QCOMPARE(material->transparency(), 0.0f);
    QCOMPARE(material->shininess(), 0.5f);
}

void TestVq2Factory::elementsWithoutDefaultMaterialGetNone()
{
    FactoryFixture f;
    OtherElement element;
    Material* other = f.factory.createMaterial("m", "m");
    f.factory.setMaterial(&element, nullptr);
    QCOMPARE(element.material(), nullptr);
    QCOMPARE(f.model()->materials(), QList<Material*>({ other }));
    // A null element is refused without harm.
    f.factory.setMaterial(nullptr, other);
}

void TestVq2Factory::givenMaterialIsKept()
{
    FactoryFixture f;
    Material* material = f.factory.createMaterial("m", "brick");
    material->setDiffuse(basic::Color4(0.2f, 0.3f, 0.4f, 1.0f));
    ObjectLines* lines = f.factory.createObjectLines(f.root(), "l", "l");
    f.factory.setMaterial(lines, material);
    QCOMPARE(lines->material(), material);
    QCOMPARE(colourText(material->diffuse()), colourText(basic::Color4(0.2f, 0.3f, 0.4f, 1.0f)));
}

void TestVq2Factory::createWithoutParentMakesNothing_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : { "surface", "lines", "text", "point", "alignment", "generic" })
        QTest::newRow(kind) << kind;
}

void TestVq2Factory::createWithoutParentMakesNothing()
{
    QFETCH(QString, kind);

    FactoryFixture f;
    const int before = f.model()->repository().elementCount();
    model::Element* made = nullptr;
    if (kind == "surface")
        made = f.factory.createObject3D(nullptr, "x", "x", false);
    else if (kind == "lines")
        made = f.factory.createObjectLines(nullptr, "x", "x");
    else if (kind == "text")
        made = f.factory.createObjectText(nullptr, "x", "x");
    else if (kind == "point")
        made = f.factory.createObjectPoint(nullptr, "x", "x");
    else if (kind == "alignment")
        made = f.factory.createObjectAlignment(nullptr, "x", "x");
    else
        made = f.factory.createGenericObject(nullptr, "x", "x");
    QCOMPARE(made, nullptr);
    QCOMPARE(f.model()->repository().elementCount(), before);
    QCOMPARE(f.registered("x"), nullptr);
}

void TestVq2Factory::containersWithoutParentGoBelowTheModelRoot()
{
    Factory factory;
    // The first create operation makes the model.
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    std::unique_ptr<Model> model(factory.model());
    QVERIFY(model);
    QCOMPARE(container->parent(), model->rootContainer());
    GeometricProxy* proxy = factory.createProxy(nullptr, "p", "P", "t");
    QCOMPARE(proxy->parent(), model->rootContainer());
    QCOMPARE(model->repository().findElement("c"), container);
    QCOMPARE(model->repository().findElement("p"), proxy);
    QCOMPARE(model->rootContainers(), QList<GeometricContainer*>({ container }));
}

void TestVq2Factory::compositeContainerReplacesTheElementOfItsId_data()
{
    QTest::addColumn<bool>("composite");
    QTest::newRow("plain container keeps it") << false;
    QTest::newRow("composite container replaces it") << true;
}

void TestVq2Factory::compositeContainerReplacesTheElementOfItsId()
{
    QFETCH(bool, composite);

    FactoryFixture f;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    Surface* older = f.factory.createObject3D(root, "x", "old", false);
    Surface* part = f.factory.createObject3D(older, "x-part", "part", false);
    GeometricContainer* container
        = f.factory.createContainer(root, "x", "new", composite, QString());

    QCOMPARE(container->isComposite(), composite);
    QCOMPARE(f.registered("x"), container);
    const QList<model::IContainerObject*> children = root->children();
    if (composite) {
        QCOMPARE(children, QList<model::IContainerObject*>({ container }));
        // What lay below the replaced element went with it.
        QCOMPARE(f.registered("x-part"), nullptr);
    } else {
        QCOMPARE(children, QList<model::IContainerObject*>({ older, container }));
        QCOMPARE(f.registered("x-part"), part);
    }
}

void TestVq2Factory::compositeReplacementForgetsReferencesBelowTheOldElement()
{
    FactoryFixture f;
    Model* other = f.modelWithBoxes("other", { "target" });
    f.project->addGeometryModel(other);

    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricContainer* older = f.factory.createContainer(root, "x", "old", false, "rep");
    GeometricProxy* doomedProxy = f.factory.createProxy(older, "p", "p", "target");
    GeometricContainer* doomedHolder = f.factory.createContainer(older, "h", "h", false, "rep");
    f.factory.createObject3D(doomedHolder, "rep", "rep", false);
    Q_UNUSED(doomedProxy);

    GeometricContainer* survivor = f.factory.createContainer(root, "s", "s", false, QString());
    GeometricProxy* proxy = f.factory.createProxy(survivor, "q", "q", "target");
    f.factory.createContainer(root, "x", "new", true, QString());

    // The deleted containers and proxy are no longer visited: only the survivors are resolved.
    f.factory.resolveProxyReferences();
    f.factory.resolveContainerReferences();
    QCOMPARE(proxy->target(), f.project->findElement("target"));
    QCOMPARE(f.registered("p"), nullptr);
    QCOMPARE(f.registered("h"), nullptr);
    QCOMPARE(f.registered("rep"), nullptr);
}

void TestVq2Factory::compositeContainerKeepsAnOlderElementThatHoldsIt()
{
    FactoryFixture f;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricContainer* older = f.factory.createContainer(root, "x", "old", false, QString());
    GeometricContainer* inner = f.factory.createContainer(older, "y", "inner", false, QString());
    // A composite container of the same ID below the older one cannot take its place.
    GeometricContainer* container = f.factory.createContainer(inner, "x", "new", true, QString());
    QCOMPARE(container->parent(), inner);
    QCOMPARE(inner->parent(), older);
    QCOMPARE(older->parent(), root);
}

void TestVq2Factory::materialsAreMadeOncePerId()
{
    FactoryFixture f;
    Material* first = f.factory.createMaterial("m", "one");
    Material* second = f.factory.createMaterial("m", "two");
    QCOMPARE(first, second);
    QCOMPARE(first->name(), QStringLiteral("one"));
    QCOMPARE(f.model()->materials().size(), 1);
    QCOMPARE(f.factory.findMaterial("m"), first);
    QCOMPARE(f.factory.findMaterial("n"), nullptr);

    // A new read starts with empty tables but keeps the model's materials.
    f.factory.ensureModel();
    QCOMPARE(f.factory.findMaterial("m"), nullptr);
    QCOMPARE(f.model()->materials().size(), 1);
}

void TestVq2Factory::emptyContainersAreRemovedBelowTheRootContainers_data()
{
    QTest::addColumn<int>("emptyChildren");
    QTest::addColumn<QString>("line");

    QTest::newRow("one") << 1 << "2 empty Containers removed.";
    QTest::newRow("none nested") << 0 << "1 empty Container removed.";
}

void TestVq2Factory::emptyContainersAreRemovedBelowTheRootContainers()
{
    QFETCH(int, emptyChildren);
    QFETCH(QString, line);

    FactoryFixture f;
    f.factory.options().removeEmptyContainers = true;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricContainer* emptyRoot = f.factory.createContainer(nullptr, "e", "e", false, QString());
    GeometricContainer* outer = f.factory.createContainer(root, "o", "o", false, QString());
    for (int i = 0; i < emptyChildren; ++i)
        f.factory.createContainer(outer, QString("i%1").arg(i), "i", false, QString());
    GeometricContainer* kept = f.factory.createContainer(root, "k", "k", false, QString());
    f.factory.createGenericObject(kept, "g", "g");

    f.factory.finishImport();

    QCOMPARE(f.model()->rootContainers(), QList<GeometricContainer*>({ root, emptyRoot }));
    QCOMPARE(root->children(), QList<model::IContainerObject*>({ kept }));
    QCOMPARE(f.registered("o"), nullptr);
    QCOMPARE(f.registered("i0"), nullptr);
    QVERIFY(f.sink.lines.contains("Removing empty Containers ..."));
    QVERIFY(f.sink.lines.contains(line));
    QCOMPARE(f.sink.fractions.last(), 1.0);
}

void TestVq2Factory::removedContainerLeavesNoReferenceBehind()
{
    FactoryFixture f;
    f.factory.options().removeEmptyContainers = true;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    // An empty container whose representative element lies elsewhere is removed before the
    // references are resolved.
    f.factory.createContainer(root, "e", "e", false, "s");
    Surface* surface = f.factory.createObject3D(root, "s", "s", false);
    f.factory.finishImport();
    f.factory.resolveContainerReferences();
    QCOMPARE(f.registered("e"), nullptr);
    QCOMPARE(surface->parent(), root);
}

void TestVq2Factory::finishingWithoutRemovalKeepsEmptyContainers()
{
    FactoryFixture f;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricContainer* empty = f.factory.createContainer(root, "e", "e", false, QString());
    f.factory.finishImport();
    QCOMPARE(root->children(), QList<model::IContainerObject*>({ empty }));
    QVERIFY(!f.sink.lines.contains("Removing empty Containers ..."));
    QVERIFY(f.sink.lines.contains("Updating Geometry (3 Objects)..."));
}

void TestVq2Factory::finishingMovesContainerBoxesIntoTheImportFrame()
{
    FactoryFixture f;
    f.factory.options().shift = geometry3D::Point(10, 0, 0);
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    root->setOBB(makeOBB(geometry3D::Point(10, 0, 0), geometry3D::Point(1, 0, 0),
        geometry3D::Point(0, 1, 0), geometry3D::Point(0, 0, 1)));
    f.factory.finishImport();
    QVERIFY(std::abs(root->obb().corner().x) < 1e-9);
}

void TestVq2Factory::proxiesFindTargetsAmongTheProjectsModels()
{
    FactoryFixture f;
    Model* other = f.modelWithBoxes("other", { "target" });
    f.project->addGeometryModel(other);
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricProxy* found = f.factory.createProxy(root, "p1", "p1", "target");
    // The VQ2 import searches the project only: an element of the file itself is no target.
    f.factory.createObject3D(root, "own", "own", false);
    GeometricProxy* own = f.factory.createProxy(root, "p2", "p2", "own");
    GeometricProxy* empty = f.factory.createProxy(root, "p3", "p3", QString());

    f.factory.resolveProxyReferences();
    QCOMPARE(found->target(), f.project->findElement("target"));
    QCOMPARE(own->target(), nullptr);
    QCOMPARE(own->targetId(), QStringLiteral("own"));
    QCOMPARE(empty->target(), nullptr);
    QCOMPARE(empty->targetId(), QString());
}

void TestVq2Factory::representativeElementLeavesTheTree()
{
    FactoryFixture f;
    GeometricContainer* root = f.factory.createContainer(nullptr, "r", "r", false, QString());
    GeometricContainer* composite = f.factory.createContainer(root, "c", "c", true, "rep");
    Surface* representative = f.factory.createObject3D(composite, "rep", "rep", false);
    GenericElement* part = f.factory.createGenericObject(composite, "g", "g");
    GeometricContainer* missing = f.factory.createContainer(root, "m", "m", false, "nowhere");
    // A container is no representative element.
    GeometricContainer* notElement = f.factory.createContainer(root, "n", "n", false, "r");

    f.factory.resolveContainerReferences();
    QCOMPARE(composite->representativeElement(), representative);
    QCOMPARE(representative->parent(), nullptr);
    QCOMPARE(composite->children(), QList<model::IContainerObject*>({ part }));
    QCOMPARE(missing->representativeElement(), nullptr);
    QCOMPARE(notElement->representativeElement(), nullptr);
    QCOMPARE(root->parent(), f.root());
    // The element stays the model's, outside the tree.
    QCOMPARE(f.registered("rep"), representative);
    f.model()->repository().removeElement(representative);
    delete representative;
}

void TestVq2Factory::insertIntoContainerNeedsAContainer()
{
    FactoryFixture f;
    GeometricContainer* first = f.factory.createContainer(nullptr, "a", "a", false, QString());
    GeometricContainer* second = f.factory.createContainer(nullptr, "b", "b", false, QString());
    Surface* surface = f.factory.createObject3D(first, "s", "s", false);
    ObjectLines* lines = f.factory.createObjectLines(first, "l", "l");

    f.factory.insertIntoContainer(surface, lines);
    QCOMPARE(lines->parent(), first);
    f.factory.insertIntoContainer(second, nullptr);
    f.factory.insertIntoContainer(second, surface);
    QCOMPARE(surface->parent(), second);
    QCOMPARE(first->children(), QList<model::IContainerObject*>({ lines }));
}

void TestVq2Factory::finishSurfaceBuildsFacesOfSmallMeshes()
{
    FactoryFixture f;
    Surface* surface = f.factory.createObject3D(f.root(), "s", "s", false);
    surface->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
    surface->clearEdges();
    f.factory.finishSurface(surface);
    QCOMPARE(surface->faceCount(), 6);
    QVERIFY(surface->edgeCount() > 0);
    QCOMPARE(int(surface->triangleNormals().size()), surface->triangleCount());
    // Other elements are left alone.
    f.factory.finishSurface(f.factory.createGenericObject(f.root(), "g", "g"));
    f.factory.finishSurface(nullptr);
}

void TestVq2Factory::propertiesAreStoredInTheModel()
{
    FactoryFixture f;
    model::vqiPropertyData record;
    record.name = QStringLiteral("Width");
    record.dataType = model::DataTypeDouble;
    record.value = 2.5;
    record.elementId = QStringLiteral("e");
    QVERIFY(f.factory.createProperty(record));
    const model::IProperty* value
        = f.model()->repository().findProperty("e", "Width", model::DataTypeDouble);
    QVERIFY(value);
    QCOMPARE(value->value().toDouble(), 2.5);
}

QTEST_MAIN(TestVq2Factory)
#include "tst_vq2Factory.moc"
