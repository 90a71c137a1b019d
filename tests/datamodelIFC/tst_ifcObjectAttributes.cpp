// SPDX-License-Identifier: GPL-3.0-or-later
// The attributes of IFC objects as the values of their elements: texts, bounding boxes with the
// oriented box, geographic position, dimensions in metres, profiles, and the relations an
// object carries itself.
#include "ifcImportedFile.h"

#include "domainGeometry3D/elements/GeometricElement.h"

#include <QtTest>

#include <cmath>

using datamodelIFC::DataIFCEngine;
using datamodelIFC::IfcPropertyList;
using datamodelIFC::testing::ImportedIfcFile;
using datamodelIFC::testing::OpenedIfcModel;

namespace {

const QString column = QStringLiteral("0COLUMN000000000000001");
const QString flatColumn = QStringLiteral("0COLUMN000000000000002");
const QString site = QStringLiteral("0SITE00000000000000001");
const QString storey = QStringLiteral("0STOREY000000000000001");
const QString bar = QStringLiteral("0BAR000000000000000001");
const QString wall = QStringLiteral("0WALL00000000000000001");
const QString otherWall = QStringLiteral("0WALL00000000000000002");
const QString door = QStringLiteral("0DOOR00000000000000001");
const QString space = QStringLiteral("0SPACE0000000000000001");
const QString boundary1 = QStringLiteral("0SB0000000000000000001");
const QString boundary2 = QStringLiteral("0SB0000000000000000002");
const QString flight = QStringLiteral("0FLIGHT000000000000001");

/// The project with owner history #3, and the units #1 (length) and #2 (area).
QStringList projectLines(const QString& lengthPrefix, const QString& areaPrefix)
{
    return { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,%1,.METRE.);").arg(lengthPrefix),
        QStringLiteral("#2=IFCSIUNIT(*,.AREAUNIT.,%1,.SQUARE_METRE.);").arg(areaPrefix),
        QStringLiteral("#3=IFCOWNERHISTORY($,$,$,.ADDED.,$,$,$,0);"),
        QStringLiteral("#4=IFCOWNERHISTORY($,$,$,.MODIFIED.,$,$,$,0);"),
        QStringLiteral("#100=IFCUNITASSIGNMENT((#1,#2));"),
        QStringLiteral("#101=IFCPROJECT('2O2Fr$t4X7Zf8NOew3FLOH',#3,'P',$,$,$,$,$,#100);") };
}

/// An IFC4 file in millimetres of objects with attributes; the column at (1000, 2000, 0) mm.
QStringList attributeLines()
{
    return projectLines(QStringLiteral(".MILLI."), QStringLiteral(".MILLI."))
        << QStringLiteral("#5=IFCCARTESIANPOINT((0.,0.,0.));")
        << QStringLiteral("#6=IFCAXIS2PLACEMENT3D(#5,$,$);")
        << QStringLiteral("#7=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#6,$);")
        << QStringLiteral("#8=IFCCARTESIANPOINT((1000.,2000.,0.));")
        << QStringLiteral("#9=IFCLOCALPLACEMENT($,#12);")
        << QStringLiteral("#12=IFCAXIS2PLACEMENT3D(#8,$,$);")
        << QStringLiteral("#10=IFCCOLUMN('%1',#3,'C',$,$,#9,#11,$,$);").arg(column)
        << QStringLiteral("#11=IFCPRODUCTDEFINITIONSHAPE($,$,(#13,#16));")
        << QStringLiteral("#13=IFCSHAPEREPRESENTATION(#7,'Box','BoundingBox',(#14));")
        << QStringLiteral("#14=IFCBOUNDINGBOX(#5,200.,300.,3000.);")
        << QStringLiteral("#15=IFCRECTANGLEPROFILEDEF(.AREA.,'R200',$,200.,300.);")
        << QStringLiteral("#16=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(#17));")
        << QStringLiteral("#17=IFCEXTRUDEDAREASOLID(#15,#6,#18,3000.);")
        << QStringLiteral("#18=IFCDIRECTION((0.,0.,1.));")
        << QStringLiteral("#20=IFCCOLUMN('%1',$,'F',$,$,$,#21,$,$);").arg(flatColumn)
        << QStringLiteral("#21=IFCPRODUCTDEFINITIONSHAPE($,$,(#22));")
        << QStringLiteral("#22=IFCSHAPEREPRESENTATION(#7,'Box','BoundingBox',(#23));")
        << QStringLiteral("#23=IFCBOUNDINGBOX(#5,200.,300.,$);")
        << QStringLiteral("#30=IFCSITE('%1',$,'S',$,$,$,$,$,.ELEMENT.,(48,8,30,500000),$,$,$,$);")
               .arg(site)
        << QStringLiteral("#31=IFCBUILDINGSTOREY('%1',$,'E0',$,$,$,$,$,.ELEMENT.,3000.);")
               .arg(storey)
        << QStringLiteral("#32=IFCREINFORCINGBAR('%1',$,'B',$,$,$,$,$,$,20.,314.16,$,$,$);")
               .arg(bar)
        << QStringLiteral("#33=IFCWALL('%1',#3,'W','Outer wall',$,$,$,'1234',.NOTDEFINED.);")
               .arg(wall)
        << QStringLiteral("#34=IFCWALL('%1',#4,'W2',$,$,$,$,$,.SOLIDWALL.);").arg(otherWall)
        << QStringLiteral("#35=IFCDOOR('%1',$,'D',$,$,$,$,$,2100.,900.,$,$,$);").arg(door)
        << QStringLiteral("#40=IFCSPACE('%1',$,'R',$,$,$,$,$,.ELEMENT.,$,$);").arg(space)
        << QStringLiteral("#41=IFCRELSPACEBOUNDARY('%1',$,$,'Face',#40,#33,$,.PHYSICAL.,"
                          ".EXTERNAL.);")
               .arg(boundary1)
        << QStringLiteral("#42=IFCRELSPACEBOUNDARY('%1',$,$,$,#40,$,$,.VIRTUAL.,.INTERNAL.);")
               .arg(boundary2);
}

/// An IFC2X3 file of a space with its boundaries and a stair flight of that schema.
QStringList olderSchemaLines()
{
    return projectLines(QStringLiteral(".MILLI."), QStringLiteral(".MILLI."))
        << QStringLiteral("#33=IFCWALL('%1',$,'W',$,$,$,$,$);").arg(wall)
        << QStringLiteral("#40=IFCSPACE('%1',$,'R',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);").arg(space)
        << QStringLiteral("#41=IFCRELSPACEBOUNDARY('%1',$,$,$,#40,#33,$,.PHYSICAL.,.EXTERNAL.);")
               .arg(boundary1)
        << QStringLiteral("#42=IFCRELSPACEBOUNDARY('%1',$,$,$,#40,$,$,.VIRTUAL.,.INTERNAL.);")
               .arg(boundary2)
        << QStringLiteral("#50=IFCSTAIRFLIGHT('%1',$,'F',$,$,$,$,$,17,-1,175.,$);").arg(flight);
}

void genericObjects(domainBim::ImportOptions& options) { options.readGenericObjects = true; }

bool near(const QVariant& value, double expected)
{
    return value.isValid() && std::abs(value.toDouble() - expected) < 1e-9 * qMax(1.0, expected);
}

} // namespace

class TestIfcObjectAttributes : public QObject
{
    Q_OBJECT

private slots:
    void attributesInMetres_data();
    void attributesInMetres();
    void textsAndTypes();
    void boundingBoxBecomesTheOrientedBox_data();
    void boundingBoxBecomesTheOrientedBox();
    void openingOfAnElementNotImported();
    void boxWithoutDimensionGivesNothing();
    void siteWithoutPositionGivesNoText();
    void spaceBoundariesListed_data();
    void spaceBoundariesListed();
    void stairFlightOfTheOlderSchema();
    void unknownLengthUnitStillScales();
    void profileTypes_data();
    void profileTypes();
    void spaceBoundaryAttributesFollowTheOption_data();
    void spaceBoundaryAttributesFollowTheOption();
    void objectWithoutElementKeepsItsValues();
};

void TestIfcObjectAttributes::attributesInMetres_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("unit");
    QTest::newRow("box x") << column << "ifcBBXDim" << 0.2 << "m";
    QTest::newRow("box y") << column << "ifcBBYDim" << 0.3 << "m";
    QTest::newRow("box z") << column << "ifcBBZDim" << 3.0 << "m";
    QTest::newRow("box volume") << column << "ifcBBVolume" << 0.18 << "m3";
    QTest::newRow("latitude in degrees") << site << "RefLatitudeDD" << 48.1418056 << "";
    QTest::newRow("storey elevation") << storey << "Elevation" << 3.0 << "m";
    QTest::newRow("bar area") << bar << "CrossSectionArea" << 0.00031416 << "m2";
    QTest::newRow("bar diameter") << bar << "NominalDiameter" << 0.02 << "m";
    QTest::newRow("door height on its element") << door << "OverallHeight" << 2.1 << "m";
    QTest::newRow("door width on its element") << door << "OverallWidth" << 0.9 << "m";
}

void TestIfcObjectAttributes::attributesInMetres()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(double, expected);
    QFETCH(QString, unit);
    ImportedIfcFile file(QStringLiteral("IFC4"), attributeLines(), genericObjects);
    QCOMPARE(file.result.code, 1);
    const QVariant value = file.value(id, name, model::DataTypeDouble);
    QVERIFY2(std::abs(value.toDouble() - expected) < 1e-7 * expected, qPrintable(value.toString()));
    QCOMPARE(file.unit(id, name, model::DataTypeDouble), unit);
}

void TestIfcObjectAttributes::textsAndTypes()
{
    ImportedIfcFile file(QStringLiteral("IFC4"), attributeLines(), genericObjects);
    QCOMPARE(file.value(wall, QStringLiteral("ifcDescription")), QVariant("Outer wall"));
    QCOMPARE(file.value(wall, QStringLiteral("ifcTag")), QVariant("1234"));
    QVERIFY(!file.value(wall, QStringLiteral("ifcPredefinedType")).isValid());
    QCOMPARE(file.value(otherWall, QStringLiteral("ifcPredefinedType")), QVariant("SOLIDWALL"));
    // The project's own owner history is not repeated on its objects; another one is.
    QVERIFY(!file.value(wall, QStringLiteral("ifcOwnerHistory")).isValid());
    QVERIFY(!file.value(otherWall, QStringLiteral("ifcOwnerHistory")).toString().isEmpty());
    QCOMPARE(
        file.value(column, QStringLiteral("ifcRepresentationIdentifier")), QVariant("Box;Body"));
    QCOMPARE(file.value(column, QStringLiteral("ifcRepresentationType")),
        QVariant("BoundingBox;SweptSolid"));
    QCOMPARE(file.value(column, QStringLiteral("ifcProfileType")), QVariant("Rectangle"));
    QCOMPARE(file.value(column, QStringLiteral("ifcProfileName")), QVariant("R200"));
    QCOMPARE(file.value(storey, QStringLiteral("ifcCompositionType")), QVariant("ELEMENT"));
}

void TestIfcObjectAttributes::boundingBoxBecomesTheOrientedBox_data()
{
    QTest::addColumn<double>("shiftX");
    QTest::newRow("no transformation") << 0.0;
    // The box moves with the element's vertices.
    QTest::newRow("shifted import") << 0.5;
}

void TestIfcObjectAttributes::boundingBoxBecomesTheOrientedBox()
{
    QFETCH(double, shiftX);
    ImportedIfcFile file(
        QStringLiteral("IFC4"), attributeLines(), [=](domainBim::ImportOptions& options) {
            options.readGenericObjects = true;
            options.shift = geometry3D::Point(shiftX, 0.0, 0.0);
        });
    auto* element = dynamic_cast<domainGeometry3D::GeometricElement*>(
        file.factory.model()->repository().findElement(column));
    QVERIFY(element);
    QVERIFY(element->hasOBB());
    const geometry3D::OBB box = element->obb();
    // Corner and edges are both in metres, like the element's vertices.
    QVERIFY(near(box.corner().x + shiftX, 1.0));
    QVERIFY(near(box.corner().y, 2.0));
    QVERIFY(near(box.corner().z, 0.0));
    QVERIFY(near(box.axisLength(0), 0.2));
    QVERIFY(near(box.axisLength(1), 0.3));
    QVERIFY(near(box.axisLength(2), 3.0));
    QVERIFY(near(box.axis(2).z, 3.0));
}

void TestIfcObjectAttributes::openingOfAnElementNotImported()
{
    QTest::ignoreMessage(QtDebugMsg,
        "<queryPropertiesFromObjectAttributes> IFCRELVOIDSELEMENT: NO PROCESSED GUID FOUND FOR "
        "OBJECT #33");
    QStringList lines = attributeLines();
    const QString opening = QStringLiteral("0OPEN00000000000000001");
    lines << QStringLiteral("#60=IFCOPENINGELEMENT('%1',$,'O',$,$,$,$,$,$);").arg(opening)
          << QStringLiteral("#61=IFCRELVOIDSELEMENT('0RVE000000000000000001',$,$,$,#33,#60);");
    ImportedIfcFile file(QStringLiteral("IFC4"), lines);
    QVERIFY(
        !file.value(opening, QStringLiteral("ifcVoidsElement"), model::DataTypeIDREF).isValid());
}

void TestIfcObjectAttributes::boxWithoutDimensionGivesNothing()
{
    QTest::ignoreMessage(QtDebugMsg,
        "<queryPropertiesFromObjectAttributes> FAILED TO GET DIMENSIONS OF IFCBOUNDINGBOX");
    ImportedIfcFile file(QStringLiteral("IFC4"), attributeLines(), genericObjects);
    for (const char* name : { "ifcBBXDim", "ifcBBYDim", "ifcBBZDim", "ifcBBVolume" })
        QVERIFY(!file.value(flatColumn, QLatin1String(name), model::DataTypeDouble).isValid());
}

void TestIfcObjectAttributes::siteWithoutPositionGivesNoText()
{
    ImportedIfcFile file(QStringLiteral("IFC4"), attributeLines(), genericObjects);
    QCOMPARE(file.value(site, QStringLiteral("RefLatitude")),
        QVariant(QStringLiteral("48\u00b0 8' 30.500000\"")));
    // Without the aggregate a text of zeros would name a false position.
    QVERIFY(!file.value(site, QStringLiteral("RefLongitude")).isValid());
    QVERIFY(!file.value(site, QStringLiteral("RefLongitudeDD"), model::DataTypeDouble).isValid());
}

void TestIfcObjectAttributes::spaceBoundariesListed_data()
{
    QTest::addColumn<QString>("schema");
    QTest::newRow("IFC4") << "IFC4";
    // The older schema has no IfcSpatialElement; its spaces still list their relations.
    QTest::newRow("IFC2X3") << "IFC2X3";
}

void TestIfcObjectAttributes::spaceBoundariesListed()
{
    QFETCH(QString, schema);
    ImportedIfcFile file(schema,
        schema == QLatin1String("IFC4") ? attributeLines() : olderSchemaLines(), genericObjects);
    QCOMPARE(
        file.value(space, QStringLiteral("ifcRelSpaceBoundariesGeometry"), model::DataTypeIDREF),
        QVariant(boundary1 + QLatin1Char(';') + boundary2));
    QCOMPARE(file.value(space, QStringLiteral("ifcRelSpaceBoundaries"), model::DataTypeIDREF),
        QVariant(wall));
}

void TestIfcObjectAttributes::stairFlightOfTheOlderSchema()
{
    ImportedIfcFile file(QStringLiteral("IFC2X3"), olderSchemaLines(), genericObjects);
    QCOMPARE(file.value(flight, QStringLiteral("NumberOfRisers"), model::DataTypeInt).toInt(), 17);
    QCOMPARE(file.unit(flight, QStringLiteral("NumberOfRisers"), model::DataTypeInt),
        QStringLiteral("Stk"));
    QVERIFY(!file.value(flight, QStringLiteral("NumberOfTreads"), model::DataTypeInt).isValid());
    QVERIFY(near(file.value(flight, QStringLiteral("RiserHeight"), model::DataTypeDouble), 0.175));
    QCOMPARE(file.value(space, QStringLiteral("InteriorOrExteriorSpace")), QVariant("INTERNAL"));
}

void TestIfcObjectAttributes::unknownLengthUnitStillScales()
{
    QStringList lines = projectLines(QStringLiteral(".MICRO."), QStringLiteral("$"));
    lines << QStringLiteral("#31=IFCBUILDINGSTOREY('%1',$,'E0',$,$,$,$,$,.ELEMENT.,3000000.);")
                 .arg(storey);
    ImportedIfcFile file(QStringLiteral("IFC4"), lines, genericObjects);
    QVERIFY(near(file.value(storey, QStringLiteral("Elevation"), model::DataTypeDouble), 3.0));
}

void TestIfcObjectAttributes::profileTypes_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("closed polyline of four sides") << 20 << QStringList { "Quadrangle" };
    QTest::newRow("open polyline") << 21 << QStringList { "Polyline" };
    QTest::newRow("curves of different kinds") << 22 << QStringList { "Arbitrary" };
    QTest::newRow("with voids") << 23 << QStringList { "ArbitraryWithVoids" };
    QTest::newRow("composite") << 24 << QStringList { "Composite (Rectangle;Circle;)", "Name:C" };
    QTest::newRow("derived: the parent first")
        << 25 << QStringList { "Circle", "Name:P", "Name:D" };
    QTest::newRow("closed indexed curve of three sides") << 26 << QStringList { "Triangle" };
    QTest::newRow("derived from itself ends") << 27 << QStringList {};
}

void TestIfcObjectAttributes::profileTypes()
{
    QFETCH(int, line);
    QFETCH(QStringList, records);
    OpenedIfcModel file(QStringLiteral("IFC4"),
        projectLines(QStringLiteral(".MILLI."), QStringLiteral(".MILLI."))
            << QStringLiteral("#5=IFCCARTESIANPOINT((0.,0.));")
            << QStringLiteral("#6=IFCCARTESIANPOINT((1.,0.));")
            << QStringLiteral("#7=IFCCARTESIANPOINT((1.,1.));")
            << QStringLiteral("#8=IFCCARTESIANPOINT((0.,1.));")
            << QStringLiteral("#9=IFCCARTESIANPOINT((0.,0.01));")
            << QStringLiteral("#10=IFCPOLYLINE((#5,#6,#7,#8,#5));")
            << QStringLiteral("#11=IFCPOLYLINE((#5,#6,#7,#8,#9));")
            << QStringLiteral("#12=IFCAXIS2PLACEMENT2D(#5,$);")
            << QStringLiteral("#13=IFCCIRCLE(#12,1.);")
            << QStringLiteral("#14=IFCTRIMMEDCURVE(#13,(IFCPARAMETERVALUE(0.)),"
                              "(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);")
            << QStringLiteral("#15=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#10);")
            << QStringLiteral("#16=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#14);")
            << QStringLiteral("#17=IFCCOMPOSITECURVE((#15,#16),.F.);")
            << QStringLiteral("#18=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,1.,1.);")
            << QStringLiteral("#19=IFCCIRCLEPROFILEDEF(.AREA.,'P',$,1.);")
            << QStringLiteral("#20=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#10);")
            << QStringLiteral("#21=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#11);")
            << QStringLiteral("#22=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#17);")
            << QStringLiteral("#23=IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#17,(#10));")
            << QStringLiteral("#24=IFCCOMPOSITEPROFILEDEF(.AREA.,'C',(#18,#19),$);")
            << QStringLiteral("#25=IFCDERIVEDPROFILEDEF(.AREA.,'D',#19,#29,$);")
            << QStringLiteral("#26=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#28);")
            << QStringLiteral("#27=IFCDERIVEDPROFILEDEF(.AREA.,$,#27,#29,$);")
            << QStringLiteral("#28=IFCINDEXEDPOLYCURVE(#30,$,$);")
            << QStringLiteral("#29=IFCCARTESIANTRANSFORMATIONOPERATOR2D($,$,#5,$);")
            << QStringLiteral("#30=IFCCARTESIANPOINTLIST2D(((0.,0.),(1.,0.),(0.,1.),(0.,0.)),$);"));
    QVERIFY(file.model);
    DataIFCEngine engine;
    IfcPropertyList properties;
    engine.readProfileProperties(file.line(line), properties);
    QStringList texts;
    for (const auto& record : qAsConst(properties)) {
        QCOMPARE(record.dataType, int(model::DataTypeString));
        texts << (record.name == QLatin1String("ifcProfileName")
                ? QStringLiteral("Name:") + record.value.toString()
                : record.value.toString());
    }
    QCOMPARE(texts, records);
}

void TestIfcObjectAttributes::spaceBoundaryAttributesFollowTheOption_data()
{
    QTest::addColumn<bool>("importSpaceBoundaries");
    QTest::newRow("boundaries read") << true;
    QTest::newRow("boundaries not read") << false;
}

void TestIfcObjectAttributes::spaceBoundaryAttributesFollowTheOption()
{
    QFETCH(bool, importSpaceBoundaries);
    ImportedIfcFile file(
        QStringLiteral("IFC4"), attributeLines(), [=](domainBim::ImportOptions& options) {
            options.readGenericObjects = true;
            options.importSpaceBoundaries = importSpaceBoundaries;
        });
    QCOMPARE(
        file.value(boundary1, QStringLiteral("ifcDescription")).isValid(), importSpaceBoundaries);
}

void TestIfcObjectAttributes::objectWithoutElementKeepsItsValues()
{
    QTest::ignoreMessage(
        QtDebugMsg, "<readObjectAttributeProperties> NO PROCESSED GUID FOUND FOR OBJECT #33");
    ImportedIfcFile file(QStringLiteral("IFC4"), attributeLines());
    QVERIFY(!file.factory.model()->repository().findElement(wall));
    QCOMPARE(file.value(wall, QStringLiteral("ifcDescription")), QVariant("Outer wall"));
}

QTEST_GUILESS_MAIN(TestIfcObjectAttributes)
#include "tst_ifcObjectAttributes.moc"
