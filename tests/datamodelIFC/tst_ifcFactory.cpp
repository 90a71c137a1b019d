// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/Factory.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "model/filters/FilterBookmark.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include "domainGeometry3D/projectTestSupport.h"

#include <QtTest>

using datamodelIFC::Factory;
using datamodelIFC::testing::OwningFactory;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;
using domainGeometry3D::Surface;

namespace {

void setType(Factory& factory, const QString& id, const QString& type)
{
    factory.addProperty(id, "ifcType", model::DataTypeString, type, QString(), QString());
}

} // namespace

class TestIfcFactory : public QObject
{
    Q_OBJECT

private slots:
    void defaultMaterialsAreMadeOnce();
    void materialsByKey();
    void compositeContainerTakesOverTheId();
    void plainContainerLeavesAnElementOfTheSameId();
    void geometryByMeshSize_data();
    void geometryByMeshSize();
    void inwardSurfaceIsFlipped();
    void openingsFindTheirHost();
    void postProcessStopsOnCancel();
    void catchAllContainers();
    void ignoreRulesRemoveMatchedElements();
    void emptyContainersAreCounted_data();
    void emptyContainersAreCounted();
};

void TestIfcFactory::defaultMaterialsAreMadeOnce()
{
    using Make = Material* (Factory::*)();
    const struct
    {
        Make make;
        const char* name;
        int red, green, blue;
        float transparency;
    } defaults[] = {
        { &Factory::defaultMaterial, "ifc-default-mat", 255, 255, 255, 0.0f },
        { &Factory::defaultOpeningMaterial, "ifc-default-mat-opening", 255, 0, 0, 0.75f },
        { &Factory::defaultSpaceMaterial, "ifc-default-mat-space", 0, 145, 201, 0.85f },
        { &Factory::defaultSiteMaterial, "ifc-default-mat-site", 107, 141, 82, 0.0f },
        { &Factory::defaultLinesMaterial, "ifc-default-mat-lines", 127, 127, 127, 0.0f },
        { &Factory::defaultTextMaterial, "ifc-default-mat-text", 32, 32, 32, 0.0f },
        { &Factory::defaultFillMaterial, "ifc-default-mat-fill", 211, 211, 211, 0.0f },
        { &Factory::defaultAlignmentMaterial, "ifc-default-mat-alignment", 250, 80, 80, 0.0f },
        { &Factory::defaultGradientMaterial, "ifc-default-mat-gradient", 255, 153, 51, 0.0f },
        { &Factory::defaultSpaceBoundaryMaterial, "ifc-default-mat-spaceboundary", 30, 144, 255,
            0.1f },
    };
    OwningFactory factory;
    for (const auto& d : defaults) {
        Material* first = (factory.*d.make)();
        QCOMPARE((factory.*d.make)(), first);
        QCOMPARE(first->id(), QString(d.name));
        QCOMPARE(first->name(), QString(d.name));
        const basic::Color4 colour = first->diffuse();
        QCOMPARE(qRound(colour.red * 255), d.red);
        QCOMPARE(qRound(colour.green * 255), d.green);
        QCOMPARE(qRound(colour.blue * 255), d.blue);
        QCOMPARE(first->transparency(), d.transparency);
        QCOMPARE(colour.alpha, 1.0f - d.transparency);
        QCOMPARE(first->shininess(), 0.5f);
    }
    QCOMPARE(factory.model()->materials().size(), 10);
    QCOMPARE(factory.model()->name(), QStringLiteral("mat"));
}

void TestIfcFactory::materialsByKey()
{
    OwningFactory factory;
    Material* red = factory.createMaterial("255-0-0", "red");
    QCOMPARE(factory.createMaterial("255-0-0", "other name"), red);
    QCOMPARE(red->name(), QStringLiteral("red"));
    Material* blue = factory.createMaterial("0-0-255", "blue");
    QVERIFY(blue != red);
    QVERIFY(basic::isGuidString(blue->id()));
    QVERIFY(blue->id() != red->id());
    QCOMPARE(factory.model()->materials().size(), 2);
}

void TestIfcFactory::compositeContainerTakesOverTheId()
{
    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    QCOMPARE(factory.model()->name(), QStringLiteral("startContainer"));
    Surface* wall = factory.createObject3D(storey, "wall", "Wall", false);
    Surface* opening = factory.createObject3D(wall, "opening", "Opening", true);
    QCOMPARE(opening->parent(), static_cast<model::IContainer*>(wall));
    QVERIFY(opening->isOpening());
    setType(factory, "wall", "IfcWall");

    GeometricContainer* composite = factory.startContainer(storey, "wall", "Wall", true);
    QVERIFY(composite->isComposite());
    const model::Repository& repository = factory.model()->repository();
    QCOMPARE(repository.findElement("wall"), static_cast<model::Element*>(composite));
    QCOMPARE(factory.objects().value("wall"), static_cast<model::Element*>(composite));
    // The opening went with its host: neither the map nor the repository may list it.
    QVERIFY(!factory.objects().contains("opening"));
    QVERIFY(!repository.findElement("opening"));
    QCOMPARE(storey->children().size(), 1);
    // The object's values belong to the ID the container took over.
    QVERIFY(repository.findProperty("wall", "ifcType", model::DataTypeString));
    factory.postProcess(nullptr);
}

void TestIfcFactory::plainContainerLeavesAnElementOfTheSameId()
{
    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    Surface* wall = factory.createObject3D(storey, "wall", "Wall", false);
    GeometricContainer* plain = factory.startContainer(storey, "wall", "Wall", false);
    QVERIFY(!plain->isComposite());
    QCOMPARE(storey->children().size(), 2);
    QCOMPARE(wall->parent(), static_cast<model::IContainer*>(storey));
}

void TestIfcFactory::geometryByMeshSize_data()
{
    QTest::addColumn<int>("triangles");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("faces");
    QTest::addColumn<bool>("edges");

    QTest::newRow("2999 of any type") << 2999 << "" << true << true;
    QTest::newRow("3000 wall subtype") << 3000 << "IfcWallStandardCase" << true << true;
    QTest::newRow("3000 footing exactly") << 3000 << "IfcFooting" << true << true;
    QTest::newRow("3000 longer than footing") << 3000 << "IfcFootingPart" << false << true;
    QTest::newRow("3000 other type") << 3000 << "IfcFurnishingElement" << false << true;
    QTest::newRow("3000 without type") << 3000 << "" << false << false;
    QTest::newRow("10000 wall") << 10000 << "IfcWall" << false << false;
}

void TestIfcFactory::geometryByMeshSize()
{
    QFETCH(int, triangles);
    QFETCH(QString, type);
    QFETCH(bool, faces);
    QFETCH(bool, edges);

    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    Surface* surface = factory.createObject3D(storey, "s", "S", false);
    setLooseTriangles(surface, triangles);
    if (!type.isEmpty())
        setType(factory, "s", type);
    factory.updateGeometry(surface);
    QCOMPARE(surface->faceTriangleCount() > 0, faces);
    QCOMPARE(surface->edgeCount() > 0, edges);
    QCOMPARE(surface->edgesEnabled(), triangles < 10000);
}

void TestIfcFactory::inwardSurfaceIsFlipped()
{
    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    Surface* box = factory.createObject3D(storey, "box", "Box", false);
    box->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(2, 1, 1)));
    box->flipOrientation();
    QVERIFY(domainGeometry3D::computeVolume(*box) < 0.0);
    factory.updateGeometry(box);
    QVERIFY(qAbs(domainGeometry3D::computeVolume(*box) - 2.0) < 1e-9);
}

void TestIfcFactory::openingsFindTheirHost()
{
    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    GeometricContainer* lonely = factory.startContainer(storey, "lonely", "Lonely", false);
    Surface* opening = factory.createObject3D(storey, "opening", "Opening", true);
    Surface* wall = factory.createObject3D(storey, "wall", "Wall", false);
    Surface* stray = factory.createObject3D(lonely, "stray", "Stray", true);
    QCOMPARE(opening->parent(), static_cast<model::IContainer*>(storey));

    factory.postProcess(nullptr);
    QCOMPARE(opening->parent(), static_cast<model::IContainer*>(wall));
    QVERIFY(opening->isOpening());
    QCOMPARE(wall->partCount(), 0);
    QCOMPARE(stray->parent(), static_cast<model::IContainer*>(lonely));
}

void TestIfcFactory::postProcessStopsOnCancel()
{
    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    Surface* surface = factory.createObject3D(storey, "s", "S", false);
    setLooseTriangles(surface, 2);
    testSupport::RecordingProgress progress;
    progress.canceled = true;
    factory.postProcess(&progress);
    QCOMPARE(surface->edgeCount(), 0);
    QCOMPARE(progress.fractions, QList<double>({ 1.0 }));

    progress.canceled = false;
    progress.fractions.clear();
    factory.postProcess(&progress);
    QVERIFY(surface->edgeCount() > 0);
    QCOMPARE(progress.fractions, QList<double>({ 0.5, 1.0, 1.0 }));
}

void TestIfcFactory::catchAllContainers()
{
    OwningFactory factory;
    factory.ensureModel("m");
    GeometricContainer* project = factory.createProjectContainer("p", "Project");
    QVERIFY(!factory.objects().contains("p"));
    GeometricContainer* unreferenced = factory.unreferencedObjectsContainer();
    GeometricContainer* boundaries = factory.spaceBoundariesContainer();
    QCOMPARE(factory.unreferencedObjectsContainer(), unreferenced);
    QCOMPARE(factory.spaceBoundariesContainer(), boundaries);
    QCOMPARE(unreferenced->name(), QStringLiteral("Unreferenced Objects"));
    QCOMPARE(boundaries->name(), QStringLiteral("Space Boundaries"));
    QCOMPARE(unreferenced->parent(), static_cast<model::IContainer*>(project));
    QCOMPARE(boundaries->parent(), static_cast<model::IContainer*>(project));
    const model::Repository& repository = factory.model()->repository();
    const model::IProperty* type
        = repository.findProperty(boundaries->id(), "ifcType", model::DataTypeString);
    QVERIFY(type);
    QCOMPARE(type->value().toString(), QStringLiteral("IfcRelSpaceBoundary"));
    QVERIFY(!repository.findProperty(unreferenced->id(), "ifcType", model::DataTypeString));
}

void TestIfcFactory::ignoreRulesRemoveMatchedElements()
{
    ProjectFixture fixture;
    auto factory = std::make_unique<OwningFactory>();
    GeometricContainer* storey = factory->startContainer(nullptr, "storey", "Storey", false);
    Surface* wall = factory->createObject3D(storey, "wall", "Wall", false);
    factory->createObject3D(wall, "opening", "Opening", true);
    factory->createObject3D(storey, "slab", "Slab", false);
    setType(*factory, "wall", "IfcWall");
    setType(*factory, "slab", "IfcSlab");
    model::FilterBookmark rule("rule");
    rule.setFilters(
        { model::Filter("IfcWall", model::PropertyTypeKey("ifcType", model::DataTypeString)) });
    factory->options().ignoreFilters = { rule };

    // Without a project nothing can be matched.
    factory->removeIgnoredObjects(nullptr);
    QVERIFY(factory->objects().contains("wall"));

    factory->setTargetProject(fixture.project.get());
    testSupport::RecordingProgress log;
    factory->removeIgnoredObjects(&log);
    const model::Repository& repository = factory->model()->repository();
    QVERIFY(!factory->objects().contains("wall"));
    QVERIFY(!factory->objects().contains("opening"));
    QVERIFY(!repository.findElement("wall"));
    QVERIFY(!repository.findElement("opening"));
    QVERIFY(!repository.findProperty("wall", "ifcType", model::DataTypeString));
    QVERIFY(repository.findProperty("slab", "ifcType", model::DataTypeString));
    QCOMPARE(storey->children().size(), 1);
    QCOMPARE(log.lines, QStringList({ "Removing ignored Objects ...", "2 objects removed." }));
    QCOMPARE(factory->model()->project(), nullptr);
    factory->postProcess(nullptr);

    // A removed catch-all container is made afresh when it is asked for again.
    const QString boundariesId = factory->spaceBoundariesContainer()->id();
    rule.setFilters({ model::Filter(
        "IfcRelSpaceBoundary", model::PropertyTypeKey("ifcType", model::DataTypeString)) });
    factory->options().ignoreFilters = { rule };
    factory->removeIgnoredObjects(nullptr);
    QVERIFY(!repository.findElement(boundariesId));
    QVERIFY(factory->spaceBoundariesContainer()->id() != boundariesId);
}

void TestIfcFactory::emptyContainersAreCounted_data()
{
    QTest::addColumn<int>("empty");
    QTest::addColumn<QString>("line");

    QTest::newRow("one") << 1 << "1 empty Container removed.";
    QTest::newRow("three") << 3 << "3 empty Containers removed.";
}

void TestIfcFactory::emptyContainersAreCounted()
{
    QFETCH(int, empty);
    QFETCH(QString, line);

    OwningFactory factory;
    GeometricContainer* storey = factory.startContainer(nullptr, "storey", "Storey", false);
    factory.createObject3D(storey, "wall", "Wall", false)
        ->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
    for (int i = 0; i < empty; ++i) {
        const QString id = QStringLiteral("empty%1").arg(i);
        factory.startContainer(storey, id, id, false);
        setType(factory, id, "IfcBuildingStorey");
    }
    testSupport::RecordingProgress log;
    factory.removeEmptyContainers(&log);
    QCOMPARE(log.lines, QStringList({ "Removing empty Containers ...", line }));
    QCOMPARE(storey->children().size(), 1);
    QVERIFY(!factory.objects().contains("empty0"));
    QVERIFY(
        !factory.model()->repository().findProperty("empty0", "ifcType", model::DataTypeString));
}

QTEST_GUILESS_MAIN(TestIfcFactory)
#include "tst_ifcFactory.moc"
