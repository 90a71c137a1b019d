// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"

#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "model/links/LinkGroup.h"
#include "model/links/ObjectToObjectSet.h"
#include "support/RecordingProgress.h"

#include "../domainBim/bimTestProject.h"

#include <QtTest>

using domainBuildingStructure::BuildingStructureElement;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// An import into a BIM project whose building structure has one model with the elements
/// "bs::L" and "bs::U" below its root.
struct Import
{
    testSupport::TestBimProject project;
    OwningFactory factory;
    datamodelVqi::DataVqi provider { &project, project.geometryProject() };
    testSupport::RecordingProgress log;
    domainBuildingStructure::BuildingStructureProject* structure
        = project.buildingStructureProject();
    domainBuildingStructure::BuildingStructureModel* structureModel = structure->createModel();
    BuildingStructureElement* lower = nullptr;
    BuildingStructureElement* upper = nullptr;

    Import()
    {
        structure->addModel(structureModel);
        BuildingStructureElement* root = structureModel->rootStructureElement();
        lower = structure->createElement(3, root, QStringLiteral("bs::L"), QStringLiteral("EG"));
        upper = structure->createElement(3, root, QStringLiteral("bs::U"), QStringLiteral("OG"));
        provider.setFactory(&factory);
        provider.pushProgress(&log);
        factory.setProvider(&provider);
    }
    ~Import() { factory.setProvider(nullptr); }

    bool linked(model::ObjectToObjectSet* set, BuildingStructureElement* element,
        model::IObject* object) const
    {
        const model::LinkGroup* group = set->linkGroup(element, QStringLiteral("Vqixml-Import"));
        return group && group->objects().contains(object);
    }
};

} // namespace

/// The building-structure part of the VQI import factory: its elements and the links of the
/// imported objects to them.
class TestVqiFactoryBuildingStructure : public QObject
{
    Q_OBJECT

private slots:
    void elementIsMadeInTheBuildingStructure();
    void elementNeedsAStructureParent();
    void heightReferencesAreLinked();
    void removedContainerLeavesTheHeightReferences();
    void noTopologyNoLinking();
};

void TestVqiFactoryBuildingStructure::elementIsMadeInTheBuildingStructure()
{
    Import import;
    BuildingStructureElement* element = import.factory.createBuildingStructureElement(
        import.lower, QStringLiteral("bs::S1"), QStringLiteral("Section"));
    QVERIFY(element);
    QCOMPARE(element->type(), 6);
    QCOMPARE(element->name(), QStringLiteral("Section"));
    QCOMPARE(element->parent(), static_cast<model::IContainer*>(import.lower));
    QCOMPARE(import.structureModel->repository().findElement("bs::S1"),
        static_cast<model::Element*>(element));
    QCOMPARE(import.factory.findObject("bs::S1"), static_cast<model::Element*>(element));
}

void TestVqiFactoryBuildingStructure::elementNeedsAStructureParent()
{
    Import import;
    domainGeometry3D::GeometricContainer* container
        = import.factory.createContainer(nullptr, "c", "C", false, QString());
    QVERIFY(!import.factory.createBuildingStructureElement(container, "bs::X", "X"));
    QVERIFY(!import.factory.createBuildingStructureElement(nullptr, "bs::Y", "Y"));
    QVERIFY(!import.factory.hasObject("bs::X"));

    // A provider without BIM project makes nothing.
    OwningFactory alone;
    datamodelVqi::DataVqi provider(nullptr, nullptr);
    alone.setProvider(&provider);
    QVERIFY(!alone.createBuildingStructureElement(import.lower, "bs::Z", "Z"));
}

void TestVqiFactoryBuildingStructure::heightReferencesAreLinked()
{
    Import import;
    domainGeometry3D::GeometricContainer* container
        = import.factory.createContainer(nullptr, "c", "C", false, QString());
    domainGeometry3D::GenericElement* wall
        = import.factory.createGenericObject(container, "w", "Wall");
    import.provider.setBuildingStructureModel(import.structureModel);
    import.provider.heightReferences().insert("w", { "L", "U" });
    // An object the import does not know and an element the structure lacks are passed over.
    import.provider.heightReferences().insert("gone", { "L", "U" });
    import.provider.heightReferences().insert("c", { "L", "missing" });

    import.factory.finishModel();

    QVERIFY(import.linked(import.structure->linkSet(), import.lower, wall));
    QVERIFY(import.linked(import.structure->secondLinkSet(), import.upper, wall));
    QVERIFY(!import.linked(import.structure->linkSet(), import.upper, wall));
    QVERIFY(import.linked(import.structure->linkSet(), import.lower, container));
    QCOMPARE(import.structure->linkSet()->countLinkedObjects(import.lower), 2);
    QCOMPARE(import.structure->secondLinkSet()->countLinkedObjects(import.upper), 1);
    const int start = import.log.lines.indexOf("Linking Objects to Building Structure ...");
    QVERIFY(start >= 0);
    QCOMPARE(import.log.lines.value(start + 1), QStringLiteral("3 Objects linked."));
}

void TestVqiFactoryBuildingStructure::removedContainerLeavesTheHeightReferences()
{
    Import import;
    import.factory.options().removeEmptyContainers = true;
    domainGeometry3D::GeometricContainer* root
        = import.factory.createContainer(nullptr, "r", "R", false, QString());
    import.factory.createContainer(root, "empty", "E", false, QString());
    import.factory.createGenericObject(root, "w", "Wall");
    import.provider.setBuildingStructureModel(import.structureModel);
    import.provider.heightReferences().insert("empty", { "L", "U" });
    import.provider.heightReferences().insert("w", { "L", "U" });

    import.factory.finishModel();

    QCOMPARE(import.provider.heightReferences().keys(), QStringList { "w" });
    QVERIFY(import.log.lines.contains("1 Objects linked."));
    QCOMPARE(import.structure->linkSet()->countLinkedObjects(import.lower), 1);
}

void TestVqiFactoryBuildingStructure::noTopologyNoLinking()
{
    Import import;
    import.factory.createGenericObject(
        import.factory.createContainer(nullptr, "c", "C", false, QString()), "w", "Wall");
    import.provider.heightReferences().insert("w", { "L", "U" });
    import.factory.finishModel();
    QVERIFY(!import.log.lines.contains("Linking Objects to Building Structure ..."));
    QCOMPARE(import.structure->linkSet()->countLinkedObjects(import.lower), 0);
}

QTEST_MAIN(TestVqiFactoryBuildingStructure)
#include "tst_vqiFactoryBuildingStructure.moc"
