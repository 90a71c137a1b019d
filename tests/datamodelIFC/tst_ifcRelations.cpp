// SPDX-License-Identifier: GPL-3.0-or-later
// Relations of an IFC file read into the imported elements: material names, sets and layer
// thicknesses, presentation layers, zones and systems, and space boundaries with their links.
#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcMaterials.h"

#include "basic/ErrorCode.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include "domainGeometry3D/projectTestSupport.h"

#include <QtTest>

using datamodelIFC::DataIFCEngine;

namespace {

const QString layeredWall = QStringLiteral("0WALL000000000000000LA");
const QString mixedWall = QStringLiteral("0WALL000000000000000MX");
const QString steelBeam = QStringLiteral("0BEAM000000000000000ST");
const QString emptySetWall = QStringLiteral("0WALL000000000000000EM");
const QString space = QStringLiteral("0SPACE0000000000000000");
const QString boundary = QStringLiteral("0SB0000000000000000001");

/// A millimetre file of products without geometry, with materials, layers, groups and a space
/// boundary between the space and the layered wall.
QStringList relationLines()
{
    return projectWithUnits({ QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);") },
               QStringLiteral("#1"))
        << QStringLiteral("#4=IFCCARTESIANPOINT((0.,0.,0.));")
        << QStringLiteral("#5=IFCAXIS2PLACEMENT3D(#4,$,$);")
        << QStringLiteral("#6=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#5,$);")
        << QStringLiteral("#10=IFCWALL('%1',$,'Layered',$,$,$,#12,$,$);").arg(layeredWall)
        << QStringLiteral("#11=IFCSHAPEREPRESENTATION(#6,'Body','SweptSolid',());")
        << QStringLiteral("#12=IFCPRODUCTDEFINITIONSHAPE($,$,(#11,#13));")
        << QStringLiteral("#13=IFCSHAPEREPRESENTATION(#6,'Axis','Curve2D',());")
        << QStringLiteral("#14=IFCWALL('%1',$,'Mixed',$,$,$,$,$,$);").arg(mixedWall)
        << QStringLiteral("#15=IFCBEAM('%1',$,'Beam',$,$,$,$,$,$);").arg(steelBeam)
        << QStringLiteral("#16=IFCWALLTYPE('0TYPE00000000000000000',$,'T',$,$,$,$,$,$,.STANDARD.);")
        << QStringLiteral("#17=IFCOPENINGELEMENT('0OPEN00000000000000000',$,'O',$,$,$,$,$,$);")
        << QStringLiteral("#18=IFCWALL('%1',$,'Empty set',$,$,$,$,$,$);").arg(emptySetWall)
        << QStringLiteral("#20=IFCMATERIAL('Brick',$,$);")
        << QStringLiteral("#21=IFCMATERIAL('Insulation',$,$);")
        << QStringLiteral("#22=IFCMATERIALLAYER(#20,115.,$,$,$,$,$);")
        << QStringLiteral("#23=IFCMATERIALLAYER(#21,80.,$,$,$,$,$);")
        << QStringLiteral("#24=IFCMATERIALLAYERSET((#22,#23),'Outer wall',$);")
        << QStringLiteral("#25=IFCMATERIALLAYERSETUSAGE(#24,.AXIS2.,.POSITIVE.,0.,$);")
        << QStringLiteral(
               "#26=IFCRELASSOCIATESMATERIAL('0REL000000000000000001',$,$,$,(#16,#10,#17),#25);")
        << QStringLiteral("#30=IFCMATERIAL('Sand',$,$);")
        << QStringLiteral("#31=IFCMATERIAL($,$,$);")
        << QStringLiteral("#32=IFCMATERIALCONSTITUENT('A',$,#30,0.4,$);")
        << QStringLiteral("#33=IFCMATERIALCONSTITUENT('B',$,#31,0.6,$);")
        << QStringLiteral("#34=IFCMATERIALCONSTITUENTSET('Mix',$,(#32,#33));")
        << QStringLiteral("#35=IFCRELASSOCIATESMATERIAL('0REL000000000000000002',$,$,$,(#14),#34);")
        << QStringLiteral("#36=IFCMATERIAL('S235',$,'Steel');")
        << QStringLiteral("#37=IFCRELASSOCIATESMATERIAL('0REL000000000000000003',$,$,$,(#15),#36);")
        << QStringLiteral("#38=IFCMATERIALLAYERSET((),'Nothing',$);")
        << QStringLiteral("#39=IFCRELASSOCIATESMATERIAL('0REL000000000000000004',$,$,$,(#18),#38);")
        << QStringLiteral(
               "#50=IFCPRESENTATIONLAYERWITHSTYLE('A-WALL',$,(#11,#13),$,.T.,.F.,.U.,());")
        << QStringLiteral("#51=IFCPRESENTATIONLAYERASSIGNMENT('Items only',$,(#4),$);")
        << QStringLiteral("#60=IFCZONE('0ZONEA0000000000000000',$,'Zone A',$,$,$);")
        << QStringLiteral("#61=IFCZONE('0ZONEB0000000000000000',$,'Zone B',$,$,$);")
        << QStringLiteral("#62=IFCSYSTEM('0SYSTEM000000000000000',$,'Heating',$,$);")
        << QStringLiteral("#63=IFCRELASSIGNSTOGROUP('0GRP000000000000000001',$,$,$,(#70),$,#60);")
        << QStringLiteral("#64=IFCRELASSIGNSTOGROUP('0GRP000000000000000002',$,$,$,(#70),$,#61);")
        << QStringLiteral("#65=IFCRELASSIGNSTOGROUP('0GRP000000000000000003',$,$,$,(#70),$,#62);")
        << QStringLiteral("#66=IFCRELASSIGNSTOGROUP('0GRP000000000000000004',$,$,$,(#70),$,$);")
        << QStringLiteral("#70=IFCSPACE('%1',$,'Room',$,$,$,$,$,$,$,$);").arg(space)
        << QStringLiteral("#80=IFCRELSPACEBOUNDARY('%1',$,$,$,#70,#10,$,.PHYSICAL.,.EXTERNAL.);")
               .arg(boundary);
}

struct Import
{
    explicit Import(bool genericObjects)
    {
        factory.options().readGenericObjects = genericObjects;
        factory.options().readOpenings = false;
        factory.options().importSpaceBoundaries = true;
        factory.setTargetProject(fixture.project.get());
        const QString path = writeIfcFile(
            dir, QStringLiteral("r.ifc"), ifcFileText(QStringLiteral("'IFC4'"), relationLines()));
        DataIFCEngine engine;
        engine.importFile(result, &factory, path, &log);
    }

    QVariant value(const QString& id, const char* name, int dataType = model::DataTypeString) const
    {
        const model::IProperty* p
            = factory.model()->repository().findProperty(id, QLatin1String(name), dataType);
        return p ? p->value() : QVariant();
    }
    QString unit(const QString& id, const char* name, int dataType) const
    {
        const model::IProperty* p
            = factory.model()->repository().findProperty(id, QLatin1String(name), dataType);
        return p ? p->unit() : QString();
    }

    ProjectFixture fixture;
    QTemporaryDir dir;
    datamodelIFC::testing::OwningFactory factory;
    testSupport::RecordingProgress log;
    basic::ErrorCode result;
};

} // namespace

class TestIfcRelations : public QObject
{
    Q_OBJECT

private slots:
    void materialsBecomeProperties_data();
    void materialsBecomeProperties();
    void layerThicknessesAreInMetres();
    void typeObjectsAndObjectsNotImportedGetNothing();
    void styledLayerGivesItsStates();
    void zonesAndSystemsAreListed();
    void spaceBoundaryIsLinkedToItsPartners();
    void spaceBoundaryWithoutElementsIsRecordedByIds();
    void displayNameShowsTheCategory();
};

void TestIfcRelations::materialsBecomeProperties_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::newRow("layer names") << layeredWall << "ifcMaterial"
                                 << "Brick;Insulation";
    QTest::newRow("layer set name") << layeredWall << "ifcMaterialLayerSetName"
                                    << "Outer wall";
    QTest::newRow("constituent fraction, unnamed separator kept") << mixedWall << "ifcMaterial"
                                                                  << "Sand 40.00%;";
    QTest::newRow("constituent set name") << mixedWall << "ifcMaterialConstituentSetName"
                                          << "Mix";
    QTest::newRow("category before the name") << steelBeam << "ifcMaterial"
                                              << "Steel:S235";
    QTest::newRow("empty layer set has no material") << emptySetWall << "ifcMaterial"
                                                     << "";
}

void TestIfcRelations::materialsBecomeProperties()
{
    QFETCH(QString, id);
    QFETCH(QString, property);
    QFETCH(QString, text);
    Import import(true);
    QCOMPARE(import.result.code, 1);
    QCOMPARE(import.value(id, property.toLatin1().constData()).toString(), text);
}

void TestIfcRelations::layerThicknessesAreInMetres()
{
    Import import(true);
    QCOMPARE(import.value(layeredWall, "ifcMaterialLayerThickness").toString(),
        QStringLiteral("0.115;0.080"));
    const QVariant total
        = import.value(layeredWall, "ifcMaterialLayerTotalThickness", model::DataTypeDouble);
    QVERIFY(std::abs(total.toDouble() - 0.195) < 1e-12);
    QCOMPARE(import.unit(layeredWall, "ifcMaterialLayerTotalThickness", model::DataTypeDouble),
        QStringLiteral("m"));
    // A set without layers still states its total.
    QCOMPARE(import.value(emptySetWall, "ifcMaterialLayerTotalThickness", model::DataTypeDouble),
        QVariant(0.0));
}

void TestIfcRelations::typeObjectsAndObjectsNotImportedGetNothing()
{
    Import import(true);
    QVERIFY(import.value("0TYPE00000000000000000", "ifcMaterial").isNull());
    QVERIFY(import.value("0OPEN00000000000000000", "ifcMaterial").isNull());
}

void TestIfcRelations::styledLayerGivesItsStates()
{
    Import import(true);
    QCOMPARE(import.value(layeredWall, "ifcLayer").toString(), QStringLiteral("A-WALL"));
    QCOMPARE(import.value(layeredWall, "ifcLayerOn", model::DataTypeBool), QVariant(true));
    QCOMPARE(import.value(layeredWall, "ifcLayerFrozen", model::DataTypeBool), QVariant(false));
    QVERIFY(import.value(layeredWall, "ifcLayerBlocked", model::DataTypeBool).isNull());
    QVERIFY(import.value(mixedWall, "ifcLayer").isNull());
}

void TestIfcRelations::zonesAndSystemsAreListed()
{
    Import import(true);
    QCOMPARE(import.value(space, "ifcZone").toString(), QStringLiteral("Zone A;Zone B"));
    QCOMPARE(import.value(space, "ifcSystem").toString(), QStringLiteral("Heating"));
}

void TestIfcRelations::spaceBoundaryIsLinkedToItsPartners()
{
    Import import(true);
    const model::Repository& repository = import.factory.model()->repository();
    model::Element* element = repository.findElement(boundary);
    QVERIFY(element);
    QCOMPARE(
        import.value(boundary, "PhysicalOrVirtualBoundary").toString(), QStringLiteral("PHYSICAL"));
    QCOMPARE(import.value(boundary, "InternalOrExternalBoundary").toString(),
        QStringLiteral("EXTERNAL"));
    const model::ObjectToObjectSet* links = import.fixture.project->linkSet();
    QSet<model::IObject*> partners;
    links->addLinkedObjects(element, partners);
    QCOMPARE(partners.size(), 2);
    QVERIFY(partners.contains(repository.findElement(space)));
    QVERIFY(partners.contains(repository.findElement(layeredWall)));
    QVERIFY(links->unresolvedLinks().isEmpty());
}

void TestIfcRelations::spaceBoundaryWithoutElementsIsRecordedByIds()
{
    Import import(false);
    QVERIFY(!import.factory.model()->repository().findElement(space));
    const auto& unresolved = import.fixture.project->linkSet()->unresolvedLinks();
    QCOMPARE(unresolved.value(boundary), (QSet<QString> { space, layeredWall }));
    QCOMPARE(
        import.value(boundary, "PhysicalOrVirtualBoundary").toString(), QStringLiteral("PHYSICAL"));
}

void TestIfcRelations::displayNameShowsTheCategory()
{
    QCOMPARE(datamodelIFC::materialDisplayName({ "S235", QString(), "Steel" }),
        QStringLiteral("Steel:S235"));
    QCOMPARE(datamodelIFC::materialDisplayName({ "S235", QString(), QString() }),
        QStringLiteral("S235"));
}

QTEST_GUILESS_MAIN(TestIfcRelations)
#include "tst_ifcRelations.moc"
