// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/tools/ToolsIFC.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "bimTestProject.h"

#include <QTest>

using domainBuildingStructure::BuildingStructureElement;

namespace {

/// An imported IFC model: its root container "ifc::P" (named "Project X") and below it what a
/// test adds, each object with its "ifcType".
struct IfcModel
{
    explicit IfcModel(testSupport::TestBimProject& project)
        : model(project.geometry()->createGeometryModel("Project X", true, "M-ifc", "ifc::P"))
        , root(model->rootContainerById("ifc::P"))
    {
        model->metaData().setSourceFileName("house.ifc");
        model->metaData().setSourceFormat("IFC2X3");
    }

    domainGeometry3D::GeometricContainer* container(const QString& id, const QString& ifcType,
        domainGeometry3D::GeometricContainer* parent = nullptr, bool composite = false)
    {
        auto* added = new domainGeometry3D::GeometricContainer(parent ? parent : root, id, id);
        added->setComposite(composite);
        model->repository().addElement(added);
        setType(id, ifcType);
        return added;
    }

    domainGeometry3D::Surface* surface(
        const QString& id, const QString& ifcType, domainGeometry3D::GeometricContainer* parent)
    {
        auto* added = new domainGeometry3D::Surface(parent, id, id);
        model->repository().addElement(added);
        setType(id, ifcType);
        return added;
    }

    void setType(const QString& id, const QString& ifcType)
    {
        if (!ifcType.isEmpty())
            QVERIFY(model->storePropertyValue(
                id, "ifcType", model::DataTypeString, model::DomainGeometry, ifcType, true, false));
    }

    domainGeometry3D::Model* model;
    domainGeometry3D::GeometricContainer* root;
};

domainBim::ImportOptions options(bool integrate)
{
    domainBim::ImportOptions made;
    made.integrateBuildingStructure = integrate;
    return made;
}

BuildingStructureElement* structureElement(testSupport::TestBimProject& project, const QString& id)
{
    return dynamic_cast<BuildingStructureElement*>(
        project.buildingStructureProject()->findElement(id));
}

bool linked(testSupport::TestBimProject& project, model::IObject* from, model::IObject* to)
{
    QSet<model::IObject*> objects;
    project.buildingStructureProject()->linkSet()->addLinkedObjects(from, objects);
    return objects.contains(to);
}

int countOfType(model::IContainer* container, int type)
{
    int count = 0;
    for (model::IContainerObject* child : container->children()) {
        auto* element = dynamic_cast<BuildingStructureElement*>(child);
        if (!element)
            continue;
        count += element->type() == type ? 1 : 0;
        count += countOfType(element, type);
    }
    return count;
}

} // namespace

class TestToolsIfc : public QObject
{
    Q_OBJECT

private slots:
    void idsAndTypesLoseTheirPrefixes_data();
    void idsAndTypesLoseTheirPrefixes();
    void storeysNestInTheirBuildingAndHoldTheirWalls();
    void aSpaceContainerAndItsSpaceGiveOneElement();
    void aSpaceWithoutContainerGetsItsOwnElement();
    void aSecondImportIntegratesIntoTheStructure();
    void aModelWithoutStructureLeavesNoModel();
    void compositeContainersAreLinkedAsAWhole();
    void alignmentsAndTheirPointsBecomeElements();
};

void TestToolsIfc::idsAndTypesLoseTheirPrefixes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("structureId");
    QTest::newRow("namespace") << "ifc::2O2Fr$t4X7Zf8NOew3FLOH"
                               << "bs::2O2Fr$t4X7Zf8NOew3FLOH";
    QTest::newRow("only the first namespace") << "a::b::c"
                                              << "bs::b::c";
    QTest::newRow("no namespace") << "W1"
                                  << "bs::W1";
}

void TestToolsIfc::idsAndTypesLoseTheirPrefixes()
{
    QFETCH(QString, source);
    QFETCH(QString, structureId);
    QCOMPARE(domainBim::ToolsIFC::structureId(source), structureId);
    QCOMPARE(
        domainBim::ToolsIFC::stripIfcPrefix("IfcBuildingStorey"), QStringLiteral("BuildingStorey"));
    QCOMPARE(domainBim::ToolsIFC::stripIfcPrefix("IFCSITE"), QStringLiteral("SITE"));
    QCOMPARE(domainBim::ToolsIFC::stripIfcPrefix("Site"), QStringLiteral("Site"));
}

void TestToolsIfc::storeysNestInTheirBuildingAndHoldTheirWalls()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* site = ifc.container("ifc::S", "IfcSite");
    auto* building = ifc.container("ifc::B", "IfcBuilding", site);
    auto* ground = ifc.container("ifc::E0", "IfcBuildingStorey", building);
    auto* upper = ifc.container("ifc::E1", "IfcBuildingStorey", building);
    auto* wall0 = ifc.surface("ifc::W0", "IfcWall", ground);
    auto* wall1 = ifc.surface("ifc::W1", "IfcWallStandardCase", upper);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));

    auto* model = dynamic_cast<domainBuildingStructure::BuildingStructureModel*>(
        project.buildingStructureProject()->modelById("bs::P"));
    QVERIFY(model);
    QCOMPARE(model->name(), QStringLiteral("BS Model [Project X]"));
    QCOMPARE(model->metaData().importedBy(), QStringLiteral("Ifc-Import"));
    QCOMPARE(model->metaData().sourceFileName(), QStringLiteral("house.ifc"));

    BuildingStructureElement* siteElement = structureElement(project, "bs::S");
    BuildingStructureElement* buildingElement = structureElement(project, "bs::B");
    BuildingStructureElement* groundElement = structureElement(project, "bs::E0");
    BuildingStructureElement* upperElement = structureElement(project, "bs::E1");
    QVERIFY(siteElement && buildingElement && groundElement && upperElement);
    QCOMPARE(siteElement->type(), 3);
    QCOMPARE(buildingElement->type(), 4);
    QCOMPARE(groundElement->type(), 5);
    QCOMPARE(upperElement->type(), 5);
    QCOMPARE(siteElement->parent(), model->rootStructureElement());
    QCOMPARE(buildingElement->parent(), siteElement);
    QCOMPARE(groundElement->parent(), buildingElement);
    QCOMPARE(upperElement->parent(), buildingElement);
    QCOMPARE(groundElement->name(), QStringLiteral("ifc::E0"));

    QVERIFY(linked(project, groundElement, wall0));
    QVERIFY(linked(project, upperElement, wall1));
    QVERIFY(!linked(project, groundElement, wall1));
}

void TestToolsIfc::aSpaceContainerAndItsSpaceGiveOneElement()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* storey = ifc.container("ifc::E0", "IfcBuildingStorey");
    auto* spaceContainer = ifc.container("ifc::R1:c", "IfcSpace", storey);
    auto* space = ifc.surface("ifc::R1", "IfcSpace", spaceContainer);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));

    auto* model = project.buildingStructureProject()->modelById("bs::P");
    QVERIFY(model);
    QCOMPARE(countOfType(model->rootContainer(), 8), 1);
    BuildingStructureElement* spaceElement = structureElement(project, "bs::R1");
    QVERIFY(spaceElement);
    QCOMPARE(spaceElement->type(), 8);
    QVERIFY(linked(project, spaceElement, space));
}

void TestToolsIfc::aSpaceWithoutContainerGetsItsOwnElement()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* storey = ifc.container("ifc::E0", "IfcBuildingStorey");
    auto* space = ifc.surface("ifc::R2", "IfcSpace", storey);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));

    BuildingStructureElement* spaceElement = structureElement(project, "bs::R2");
    QVERIFY(spaceElement);
    QCOMPARE(spaceElement->type(), 8);
    QCOMPARE(spaceElement->parent(), structureElement(project, "bs::E0"));
    QVERIFY(linked(project, spaceElement, space));
}

void TestToolsIfc::aSecondImportIntegratesIntoTheStructure()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* storey = ifc.container("ifc::E0", "IfcBuildingStorey");
    auto* other = ifc.container("ifc::X", "IfcBuildingElementProxy", storey);
    ifc.surface("ifc::W0", "IfcWall", other);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(true));
    auto* model = dynamic_cast<domainBuildingStructure::BuildingStructureModel*>(
        project.buildingStructureProject()->modelById("bs::P"));
    QVERIFY(model);
    QCOMPARE(structureElement(project, "bs::X")->type(), 1);
    const int elements = model->repository().elementCount();

    tools.createBuildingStructure(ifc.model, options(true));
    QCOMPARE(project.buildingStructureProject()->models().size(), 1);
    QCOMPARE(model->repository().elementCount(), elements);
    QCOMPARE(model->rootStructureElement()->count(), 1);
}

void TestToolsIfc::aModelWithoutStructureLeavesNoModel()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));
    tools.createBuildingStructure(nullptr, options(false));
    QVERIFY(project.buildingStructureProject()->models().isEmpty());
}

void TestToolsIfc::compositeContainersAreLinkedAsAWhole()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* storey = ifc.container("ifc::E0", "IfcBuildingStorey");
    auto* stair = ifc.container("ifc::ST", "IfcStair", storey, true);
    auto* flight = ifc.container("ifc::FL", "IfcStairFlight", stair);
    auto* step = ifc.surface("ifc::S1", "IfcSlab", flight);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));

    QVERIFY(!structureElement(project, "bs::ST"));
    QVERIFY(!structureElement(project, "bs::FL"));
    BuildingStructureElement* storeyElement = structureElement(project, "bs::E0");
    QVERIFY(storeyElement);
    QCOMPARE(storeyElement->count(), 0);
    QVERIFY(linked(project, storeyElement, stair));
    QVERIFY(linked(project, storeyElement, flight));
    QVERIFY(linked(project, storeyElement, step));
}

void TestToolsIfc::alignmentsAndTheirPointsBecomeElements()
{
    testSupport::TestBimProject project;
    IfcModel ifc(project);
    auto* alignment = new domainGeometry3D::ObjectAlignment(ifc.root, "ifc::A", "Axis 1");
    alignment->setGeometry(1, 1, {}, 0, 0);
    ifc.model->repository().addElement(alignment);
    auto* station = new domainGeometry3D::ObjectPoint(alignment, "ifc::K0", "km 0");
    station->setPosition({ 1, 2, 3 });
    ifc.model->repository().addElement(station);
    auto* skipped = new domainGeometry3D::ObjectAlignment(ifc.root, "ifc::G", "Gradient");
    skipped->setGeometry(1, 2, {}, 0, 0);
    ifc.model->repository().addElement(skipped);
    auto* skippedPoint = new domainGeometry3D::ObjectPoint(skipped, "ifc::K1", "km 1");
    ifc.model->repository().addElement(skippedPoint);

    domainBim::ToolsIFC tools(&project);
    tools.createBuildingStructure(ifc.model, options(false));

    BuildingStructureElement* axis = structureElement(project, "bs::A");
    QVERIFY(axis);
    QCOMPARE(axis->type(), 10);
    QCOMPARE(axis->name(), QStringLiteral("Axis 1"));
    QCOMPARE(axis->alignmentGeometry(), alignment->writeGeometry());
    BuildingStructureElement* point = structureElement(project, "bs::K0");
    QVERIFY(point);
    QCOMPARE(point->type(), 11);
    QCOMPARE(point->parent(), axis);
    QVERIFY(point->hasPoint());
    QCOMPARE(point->point().z, 3.0);
    QVERIFY(!structureElement(project, "bs::G"));
    QVERIFY(!structureElement(project, "bs::K1"));
}

QTEST_MAIN(TestToolsIfc)
#include "tst_toolsIfc.moc"
