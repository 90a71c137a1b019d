// SPDX-License-Identifier: GPL-3.0-or-later
// Element creation from object records: containers and parts split by material, openings,
// IDs with namespace and repeated GlobalIds, grids, annotations and alignments.
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/IfcTreeItem.h"
#include "datamodelIFC/ifcElements.h"
#include "datamodelIFC/ifcObjectTree.h"
#include "datamodelIFC/ifcTexts.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include "ifcTestFiles.h"

#include <QtTest>

#include <cmath>

using datamodelIFC::IfcImportContext;
using datamodelIFC::IfcObject;
using datamodelIFC::IfcTreeItem;
using datamodelIFC::testing::OpenedIfcModel;
using datamodelIFC::testing::OwningFactory;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Surface;

namespace {

const QString wallId = QStringLiteral("0WALL0000000000000000A");
const QString storeyId = QStringLiteral("0STOREY000000000000000");
const QString beamId = QStringLiteral("0BEAM00000000000000000");
const QString openingId = QStringLiteral("0OPENING00000000000000");
const QString projectId = QStringLiteral("2O2Fr$t4X7Zf8NOew3FLOH");

/// Instances of the kinds the creation tells apart; their records are filled by the tests.
QStringList instanceLines()
{
    return { QStringLiteral("#1=IFCPROJECT('%1',$,'P',$,$,$,$,$,$);").arg(projectId),
        QStringLiteral("#10=IFCWALL('%1',$,'Wall',$,$,$,$,$,$);").arg(wallId),
        QStringLiteral("#11=IFCOPENINGELEMENT('%1',$,'Hole',$,$,$,$,$,$);").arg(openingId),
        QStringLiteral("#12=IFCBUILDINGSTOREY('%1',$,'Storey',$,$,$,$,$,$,$);").arg(storeyId),
        QStringLiteral("#13=IFCBEAM('%1',$,$,$,$,$,$,$,$);").arg(beamId),
        QStringLiteral("#14=IFCGRID('0GRID00000000000000000',$,'Grid',$,$,$,$,$,$,$,$);"),
        QStringLiteral("#15=IFCANNOTATION('0NOTE00000000000000000',$,'Note',$,$,$,$);"),
        QStringLiteral("#16=IFCALIGNMENT('0ROAD00000000000000000',$,'Road',$,$,$,$,$,$);") };
}

/// An opened file with its entity table, a factory with a model and project container, and
/// object records made by hand.
struct Scene
{
    Scene()
        : file(QStringLiteral("IFC4X1"), instanceLines())
    {
        datamodelIFC::loadIfcEntityHandles(file.model, context);
        factory.ensureModel(QStringLiteral("m"));
        root = factory.createProjectContainer(projectId, QStringLiteral("P"));
    }

    IfcObject& object(int line, const QString& name = QString())
    {
        auto record = std::make_unique<IfcObject>();
        record->instance = file.line(line);
        record->entity = ifcengine::sdaiGetInstanceType(record->instance);
        record->globalId = datamodelIFC::attributeText(record->instance, "GlobalId");
        record->name = name;
        const char16_t* type = nullptr;
        ifcengine::engiGetEntityName(record->entity, ifcengine::sdaiUNICODE, &type);
        record->typeName = datamodelIFC::engineText(type);
        context.objects.push_back(std::move(record));
        context.objectByInstance.insert(
            context.objects.back()->instance, context.objects.back().get());
        return *context.objects.back();
    }

    /// One triangle per material given (null for the object's own style).
    static void addTriangles(IfcObject& object, const QList<domainGeometry3D::Material*>& materials)
    {
        for (domainGeometry3D::Material* material : materials) {
            const auto base = static_cast<std::int32_t>(object.vertices.size() / 3);
            object.vertices.insert(object.vertices.end(), { 0, 0, 0, 1, 0, 0, 0, 1, 0 });
            object.faceRecord(material).triangles << base << base + 1 << base + 2;
        }
    }

    model::IContainer* create(IfcObject& object, const IfcTreeItem* item = nullptr,
        model::IContainer* parent = nullptr, double lengthFactor = 1.0)
    {
        return datamodelIFC::createElement(
            parent ? parent : root, item, lengthFactor, &factory, context, object);
    }

    model::Element* element(const QString& id) const
    {
        return factory.model()->repository().findElement(id);
    }
    QVariant value(const QString& id, const char* name, int dataType) const
    {
        const model::IProperty* p
            = factory.model()->repository().findProperty(id, QLatin1String(name), dataType);
        return p ? p->value() : QVariant();
    }

    OpenedIfcModel file;
    OwningFactory factory;
    IfcImportContext context;
    GeometricContainer* root = nullptr;
};

} // namespace

class TestIfcElements : public QObject
{
    Q_OBJECT

private slots:
    void wallOfTwoMaterialsBecomesCompositeOfParts();
    void openingIsCreatedInsideItsWall();
    void storeyWithChildrenGetsContainerAndPart();
    void unnamedObjectIsNamedByItsType();
    void namespaceGoesWhereTheOptionSays_data();
    void namespaceGoesWhereTheOptionSays();
    void takenIdsGetASuffix();
    void productRepeatingTheProjectIdLeavesTheProjectAlone();
    void objectsWithoutFacesFollowTheirKind();
    void gridAxesAreTaggedByListAndPosition();
    void annotationTextsKeepToTheFontSize_data();
    void annotationTextsKeepToTheFontSize();
    void alignmentGetsStationsAndElements();
    void profileBecomesGradientSplitBySegment();
    void shortSpiralEnds();
    void alignmentValuesAreInMetres();
    void profileSharesPointsBetweenSegments();
    void crestApexLiesOnTheArc();
};

void TestIfcElements::wallOfTwoMaterialsBecomesCompositeOfParts()
{
    Scene scene;
    IfcObject& wall = scene.object(10, QStringLiteral("Wall"));
    Scene::addTriangles(wall,
        { scene.factory.createMaterial("b", "Brick"),
            scene.factory.createMaterial("p", "Plaster") });
    auto* container = dynamic_cast<GeometricContainer*>(scene.create(wall));
    QVERIFY(container);
    QCOMPARE(container->id(), wallId);
    QVERIFY(container->isComposite());
    auto* brick = dynamic_cast<Surface*>(scene.element(wallId + ":brick"));
    auto* plaster = dynamic_cast<Surface*>(scene.element(wallId + ":plaster"));
    QVERIFY(brick && plaster);
    QCOMPARE(brick->name(), QStringLiteral("Wall:1"));
    QCOMPARE(plaster->name(), QStringLiteral("Wall:2"));
    QCOMPARE(brick->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(brick->material()->name(), QStringLiteral("Brick"));
    QCOMPARE(scene.value(wallId, "ifcType", model::DataTypeString).toString(),
        QStringLiteral("IfcWall"));
    QVERIFY(
        !scene.value(wallId, "ifcGlobalIdUncompressed", model::DataTypeID).toString().isEmpty());
    QVERIFY(wall.created);
}

void TestIfcElements::openingIsCreatedInsideItsWall()
{
    Scene scene;
    IfcObject& wall = scene.object(10, QStringLiteral("Wall"));
    IfcObject& opening = scene.object(11, QStringLiteral("Hole"));
    Scene::addTriangles(wall, { scene.factory.createMaterial("b", "Brick") });
    Scene::addTriangles(opening, { nullptr });
    IfcTreeItem tree;
    IfcTreeItem* wallItem = tree.append(&wall, false);
    wallItem->append(&opening, true);
    datamodelIFC::createTreeElements(scene.root, &tree, 1.0, &scene.factory, scene.context);

    auto* surface = dynamic_cast<Surface*>(scene.element(wallId));
    auto* hole = dynamic_cast<Surface*>(scene.element(openingId));
    QVERIFY(surface && hole);
    QVERIFY(!surface->isOpening());
    QVERIFY(hole->isOpening());
    QCOMPARE(hole->parent(), static_cast<model::IContainer*>(surface));
    QCOMPARE(hole->material(), scene.factory.defaultOpeningMaterial());
    QCOMPARE(surface->parent(), static_cast<model::IContainer*>(scene.root));
}

void TestIfcElements::storeyWithChildrenGetsContainerAndPart()
{
    Scene scene;
    IfcObject& storey = scene.object(12, QStringLiteral("Storey"));
    IfcObject& beam = scene.object(13);
    Scene::addTriangles(storey, { scene.factory.createMaterial("c", "Concrete") });
    Scene::addTriangles(beam, { nullptr });
    IfcTreeItem tree;
    tree.append(&storey, false)->append(&beam, false);
    datamodelIFC::createTreeElements(scene.root, &tree, 1.0, &scene.factory, scene.context);

    auto* container = dynamic_cast<GeometricContainer*>(scene.element(storeyId + ":c"));
    QVERIFY(container);
    QVERIFY(!container->isComposite());
    auto* part = dynamic_cast<Surface*>(scene.element(storeyId));
    QVERIFY(part);
    QCOMPARE(part->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(scene.element(beamId)->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(scene.value(storeyId + ":c", "ifcType", model::DataTypeString).toString(),
        QStringLiteral("IfcBuildingStorey"));
}

void TestIfcElements::unnamedObjectIsNamedByItsType()
{
    Scene scene;
    IfcObject& beam = scene.object(13);
    Scene::addTriangles(beam, { nullptr });
    scene.create(beam);
    QCOMPARE(scene.element(beamId)->name(), QStringLiteral("Beam"));
    // Without a style of its own the part takes the default material.
    QCOMPARE(
        dynamic_cast<Surface*>(scene.element(beamId))->material(), scene.factory.defaultMaterial());
}

void TestIfcElements::namespaceGoesWhereTheOptionSays_data()
{
    QTest::addColumn<bool>("containersOnly");
    QTest::addColumn<QString>("storey");
    QTest::addColumn<QString>("beam");
    QTest::newRow("every ID") << false << "N::" + storeyId << "N::" + beamId;
    QTest::newRow("containers only") << true << "N::" + storeyId << beamId;
}

void TestIfcElements::namespaceGoesWhereTheOptionSays()
{
    QFETCH(bool, containersOnly);
    QFETCH(QString, storey);
    QFETCH(QString, beam);
    Scene scene;
    scene.factory.options().idNamespace = QStringLiteral("N");
    scene.factory.options().namespaceForContainersOnly = containersOnly;
    IfcObject& storeyObject = scene.object(12, QStringLiteral("Storey"));
    IfcObject& beamObject = scene.object(13);
    Scene::addTriangles(storeyObject, { nullptr });
    Scene::addTriangles(beamObject, { nullptr });
    scene.create(storeyObject);
    scene.create(beamObject);
    QVERIFY(scene.element(storey));
    QVERIFY(scene.element(beam));
    QCOMPARE(datamodelIFC::processedGuid(scene.context, storeyObject.instance), storey);
    QCOMPARE(datamodelIFC::processedGuid(scene.context, beamObject.instance), beam);
    // The namespaced element still carries its GlobalId.
    QVERIFY(!scene.value(storey, "ifcGlobalIdUncompressed", model::DataTypeID).isNull());
}

void TestIfcElements::takenIdsGetASuffix()
{
    Scene scene;
    IfcObject& first = scene.object(13);
    IfcObject& second = scene.object(13);
    Scene::addTriangles(first, { nullptr });
    Scene::addTriangles(second, { nullptr });
    scene.create(first);
    scene.create(second);
    QVERIFY(scene.element(beamId));
    QVERIFY(scene.element(beamId + ":1"));
    QCOMPARE(scene.context.elementIdByInstance.value(second.instance), beamId + ":1");
    QCOMPARE(scene.factory.uniqueElementId(beamId), beamId + ":2");
}

void TestIfcElements::productRepeatingTheProjectIdLeavesTheProjectAlone()
{
    Scene scene;
    IfcObject& wall = scene.object(10, QStringLiteral("Wall"));
    wall.globalId = projectId;
    Scene::addTriangles(wall,
        { scene.factory.createMaterial("b", "Brick"),
            scene.factory.createMaterial("p", "Plaster") });
    IfcObject& beam = scene.object(13);
    Scene::addTriangles(beam, { nullptr });
    auto* storey = scene.factory.startContainer(scene.root, QStringLiteral("s"), "S", false);
    scene.create(beam, nullptr, storey);
    // The composite container of the wall takes the wall's ID; the project container must stay.
    auto* container = scene.create(wall, nullptr, storey);
    QCOMPARE(dynamic_cast<model::Element*>(container)->id(), projectId + ":1");
    QCOMPARE(scene.factory.projectContainer(), scene.root);
    QCOMPARE(scene.element(projectId), static_cast<model::Element*>(scene.root));
    QVERIFY(scene.element(beamId));
}

void TestIfcElements::objectsWithoutFacesFollowTheirKind()
{
    Scene scene;
    IfcObject& storey = scene.object(12, QStringLiteral("Storey"));
    IfcObject& beam = scene.object(13);
    QVERIFY(dynamic_cast<GeometricContainer*>(scene.create(storey)));
    // A product without faces hands back its parent and, without the option, makes nothing.
    QCOMPARE(scene.create(beam), static_cast<model::IContainer*>(scene.root));
    QVERIFY(!scene.element(beamId));
    QVERIFY(beam.created);
    QCOMPARE(scene.value(projectId, "ifcType", model::DataTypeString), QVariant());

    Scene generic;
    generic.factory.options().readGenericObjects = true;
    IfcObject& other = generic.object(13);
    generic.create(other);
    QVERIFY(generic.element(beamId));
    QCOMPARE(generic.value(beamId, "ifcType", model::DataTypeString).toString(),
        QStringLiteral("IfcBeam"));
}

void TestIfcElements::gridAxesAreTaggedByListAndPosition()
{
    Scene scene;
    IfcObject& grid = scene.object(14, QStringLiteral("Grid"));
    datamodelIFC::IfcGridAxisRecord tagged { QStringLiteral("A"), { { 0, 0, 0 }, { 10, 0, 0 } },
        true };
    datamodelIFC::IfcGridAxisRecord untagged { QString(), { { 0, 0, 0 }, { 0, 10, 0 } }, false };
    grid.gridU << tagged;
    grid.gridV << untagged << untagged << untagged;
    scene.create(grid);
    auto* tags
        = dynamic_cast<domainGeometry3D::ObjectText*>(scene.element("0GRID00000000000000000:T"));
    QVERIFY(tags);
    QCOMPARE(tags->itemCount(), 8);
    QCOMPARE(tags->textItem(0).text(), QStringLiteral("A"));
    QCOMPARE(tags->textItem(6).text(), QStringLiteral("2V"));
    QCOMPARE(tags->textItem(6).size(), 0.5);
    // An axis against its sense is turned half round: up the y axis plus pi.
    QVERIFY(std::abs(tags->textItem(6).rotationZ() - 1.5 * M_PI) < 1e-9);
    QCOMPARE(tags->name(), QStringLiteral("Tags 'Grid'"));
}

void TestIfcElements::annotationTextsKeepToTheFontSize_data()
{
    QTest::addColumn<double>("lengthFactor");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("x");
    QTest::newRow("metre file, font smaller") << 1.0 << 2.5 << 1.0 << 1.0 << 4.0;
    QTest::newRow("metre file, no font size") << 1.0 << 2.5 << 0.0 << 2.5 << 4.0;
    QTest::newRow("millimetre file") << 0.001 << 250.0 << 1000.0 << 0.25 << 0.004;
}

void TestIfcElements::annotationTextsKeepToTheFontSize()
{
    QFETCH(double, lengthFactor);
    QFETCH(double, height);
    QFETCH(double, fontSize);
    QFETCH(double, size);
    QFETCH(double, x);
    Scene scene;
    IfcObject& note = scene.object(15, QStringLiteral("Note"));
    note.styles.fontSize = fontSize;
    datamodelIFC::IfcTextRecord text;
    text.text = QStringLiteral("Hello");
    text.height = height;
    text.placement.location = { 4.0, 0.0, 0.0 };
    note.texts << text << datamodelIFC::IfcTextRecord();
    scene.create(note, nullptr, nullptr, lengthFactor);
    auto* texts
        = dynamic_cast<domainGeometry3D::ObjectText*>(scene.element("0NOTE00000000000000000:T"));
    QVERIFY(texts);
    QCOMPARE(texts->itemCount(), 1);
    QVERIFY(std::abs(texts->textItem(0).size() - size) < 1e-12);
    QVERIFY(std::abs(texts->itemPosition(texts->textItem(0)).x - x) < 1e-12);
    QCOMPARE(texts->material(), scene.factory.defaultTextMaterial());
}

namespace {

datamodelIFC::IfcHorizontalSegmentRecord lineSegment(
    const IfcImportContext& context, double x, double length)
{
    datamodelIFC::IfcHorizontalSegmentRecord segment;
    segment.curveEntity = context.entity("IFCLINESEGMENT2D");
    segment.startPoint = { x, 0.0, 0.0 };
    segment.length = length;
    return segment;
}

} // namespace

void TestIfcElements::alignmentGetsStationsAndElements()
{
    Scene scene;
    IfcObject& road = scene.object(16, QStringLiteral("Road"));
    road.startDistAlong = 100.0;
    road.horizontalSegments << lineSegment(scene.context, 0, 10)
                            << lineSegment(scene.context, 10, 20)
                            << lineSegment(scene.context, 30, 5);
    scene.create(road);
    const QString id = QStringLiteral("0ROAD00000000000000000");
    QVERIFY(dynamic_cast<domainGeometry3D::ObjectAlignment*>(scene.element(id)));
    const double stations[] = { 100, 110, 130, 135 };
    for (int j = 1; j <= 4; ++j) {
        auto* point = dynamic_cast<domainGeometry3D::ObjectPoint*>(
            scene.element(id + ":P" + QString::number(j)));
        QVERIFY2(point, qPrintable(QString::number(j)));
        QCOMPARE(scene.value(point->id(), "Alignment:Station", model::DataTypeDouble).toDouble(),
            stations[j - 1]);
    }
    QVERIFY(!scene.element(id + ":P5"));
    for (int j = 1; j <= 3; ++j)
        QVERIFY(dynamic_cast<domainGeometry3D::ObjectAlignment*>(
            scene.element(id + ":L" + QString::number(j))));
    QVERIFY(!scene.element(id + ":L4"));
}

void TestIfcElements::profileBecomesGradientSplitBySegment()
{
    Scene scene;
    IfcObject& road = scene.object(16, QStringLiteral("Road"));
    road.horizontalSegments << lineSegment(scene.context, 0, 100);
    datamodelIFC::IfcVerticalSegmentRecord up;
    up.entity = scene.context.entity("IFCALIGNMENT2DVERSEGLINE");
    up.startDistAlong = 10.0;
    up.horizontalLength = 40.0;
    up.startHeight = 10.0;
    up.startGradient = 0.02;
    datamodelIFC::IfcVerticalSegmentRecord down = up;
    down.startDistAlong = 50.0;
    down.startHeight = 10.8;
    down.startGradient = -0.02;
    road.verticalSegments << up << down;
    scene.create(road);

    const QString id = QStringLiteral("0ROAD00000000000000000:G");
    auto* gradient = dynamic_cast<domainGeometry3D::ObjectAlignment*>(scene.element(id));
    QVERIFY(gradient);
    QCOMPARE(scene.value(id, "Alignment:StationStart", model::DataTypeDouble).toDouble(), 10.0);
    const double length = scene.value(id, "Alignment:Length", model::DataTypeDouble).toDouble();
    QVERIFY(std::abs(length - gradient->length()) < 1e-12);
    const int segments = gradient->segments().size();
    QVERIFY(segments >= 1);
    for (int j = 0; j < segments; ++j)
        QVERIFY(dynamic_cast<domainGeometry3D::ObjectAlignment*>(
            scene.element(id + ":L" + QString::number(j))));
    const QString last = id + ":P" + QString::number(segments);
    QVERIFY(scene.element(id + ":P0"));
    QVERIFY(scene.element(last));
    QVERIFY(!scene.element(id + ":P" + QString::number(segments + 1)));
    QVERIFY(std::abs(scene.value(last, "Alignment:Station", model::DataTypeDouble).toDouble()
                - (gradient->stationStart() + gradient->length()))
        < 1e-9);
}

void TestIfcElements::shortSpiralEnds()
{
    Scene scene;
    datamodelIFC::IfcHorizontalSegmentRecord spiral;
    spiral.curveEntity = scene.context.entity("IFCTRANSITIONCURVESEGMENT2D");
    spiral.length = 0.5;
    spiral.startRadius = std::numeric_limits<double>::infinity();
    spiral.endRadius = 100.0;
    const auto record = datamodelIFC::horizontalElementRecord(spiral, scene.context, 1.0);
    QCOMPARE(record.kind, 3);
    QCOMPARE(record.points.size(), 2);
    QVERIFY(record.points.last().distance(record.endPoint) < 1e-9);
}

void TestIfcElements::alignmentValuesAreInMetres()
{
    Scene scene;
    datamodelIFC::IfcHorizontalSegmentRecord arc;
    arc.curveEntity = scene.context.entity("IFCCIRCULARARCSEGMENT2D");
    arc.startPoint = { 1000.0, 0.0, 0.0 };
    arc.length = 10000.0 * M_PI;
    arc.startRadius = arc.endRadius = 10000.0;
    arc.startCounterClockwise = true;
    const auto record = datamodelIFC::horizontalElementRecord(arc, scene.context, 0.001);
    QVERIFY(std::abs(record.length - 10.0 * M_PI) < 1e-9);
    QCOMPARE(record.radius, 10.0);
    // Half a turn to the left about (1, 10).
    QVERIFY(record.centrePoint.distance(geometry3D::Point(1, 10, 0)) < 1e-9);
    QVERIFY(record.endPoint.distance(geometry3D::Point(1, 20, 0)) < 1e-9);
    QVERIFY(record.points.last().distance(record.endPoint) < 1e-9);
    for (const geometry3D::Point& p : record.points)
        QVERIFY(std::abs(p.distance(record.centrePoint) - 10.0) < 1e-9);
}

void TestIfcElements::profileSharesPointsBetweenSegments()
{
    Scene scene;
    datamodelIFC::IfcVerticalSegmentRecord first;
    first.entity = scene.context.entity("IFCALIGNMENT2DVERSEGLINE");
    first.horizontalLength = 10.0;
    first.startHeight = 1.0;
    first.startGradient = 0.1;
    datamodelIFC::IfcVerticalSegmentRecord second = first;
    second.startDistAlong = 10.0;
    second.startHeight = 2.0;
    const auto profile = datamodelIFC::profilePoints({ first, second }, scene.context);
    QCOMPARE(profile.size(), 3);
    QCOMPARE(profile.last().x, 20.0);
    QCOMPARE(profile.last().y, 3.0);
}

void TestIfcElements::crestApexLiesOnTheArc()
{
    Scene scene;
    datamodelIFC::IfcVerticalSegmentRecord crest;
    crest.entity = scene.context.entity("IFCALIGNMENT2DVERSEGCIRCULARARC");
    crest.horizontalLength = 20.0;
    crest.startHeight = 0.0;
    crest.startGradient = 0.05;
    crest.radius = 100.0;
    crest.isConvex = true;
    const auto profile = datamodelIFC::profilePoints({ crest }, scene.context);
    QCOMPARE(profile.size(), 10);
    double highest = -1e9;
    for (const auto& p : profile)
        highest = std::max(highest, p.y);
    // Every point lies on the circle through the start with the start's slope, and the apex is
    // its top.
    const double k = std::sqrt(0.05 * 0.05 + 1.0);
    const double dc = 0.05 * 100.0 / k;
    const double hc = -100.0 / k;
    for (const auto& p : profile)
        QVERIFY(std::abs(std::hypot(p.x - dc, p.y - hc) - 100.0) < 1e-9);
    QVERIFY(std::abs(highest - (hc + 100.0)) < 1e-9);
}

QTEST_GUILESS_MAIN(TestIfcElements)
#include "tst_ifcElements.moc"
