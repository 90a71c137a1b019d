// SPDX-License-Identifier: GPL-3.0-or-later
// Property sets, complex properties, element quantities, type objects and door and window
// definitions of an IFC file, as the values of the elements they are attached to.
#include "ifcImportedFile.h"

#include <QtTest>

#include <cmath>

using datamodelIFC::DataIFCEngine;
using datamodelIFC::testing::ImportedIfcFile;

namespace {

const QString wallA = QStringLiteral("0WALL0000000000000000A");
const QString wallB = QStringLiteral("0WALL0000000000000000B");
const QString wallC = QStringLiteral("0WALL0000000000000000C");
const QString door = QStringLiteral("0DOOR00000000000000001");

/// The wall of the schema (IFC2X3 has no predefined type on walls).
QString wallLine(const QString& schema, int line, const QString& id, const QString& name)
{
    const QString tail = schema == QLatin1String("IFC2X3") ? QString() : QStringLiteral(",$");
    return QStringLiteral("#%1=IFCWALL('%2',$,'%3',$,$,$,$,$%4);").arg(line).arg(id, name, tail);
}

/// A quantity of the schema: IFC4 adds a formula.
QString quantityLine(const QString& schema, int line, const QString& entity, const QString& name,
    const QString& value)
{
    const QString tail = schema == QLatin1String("IFC2X3") ? QString() : QStringLiteral(",$");
    return QStringLiteral("#%1=%2('%3',$,$,%4%5);").arg(line).arg(entity, name, value, tail);
}

/// A millimetre file of three walls with property sets, complex properties and quantities.
QStringList setLines(const QString& schema)
{
    const auto q = [&schema](int line, const char* entity, const char* name, const char* value) {
        return quantityLine(
            schema, line, QLatin1String(entity), QLatin1String(name), QLatin1String(value));
    };
    return projectWithUnits({ QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);"),
                                QStringLiteral("#2=IFCSIUNIT(*,.TIMEUNIT.,$,.SECOND.);") },
               QStringLiteral("#1,#2"))
        << wallLine(schema, 10, wallA, QStringLiteral("A"))
        << wallLine(schema, 11, wallB, QStringLiteral("B"))
        << wallLine(schema, 12, wallC, QStringLiteral("C"))
        << QStringLiteral("#20=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$);")
        << QStringLiteral("#21=IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('F90'),$);")
        << QStringLiteral("#22=IFCPROPERTYSET('0PSET00000000000000001',$,'Pset_WallCommon',$,"
                          "(#20,#21));")
        << QStringLiteral("#23=IFCPROPERTYSET('0PSET00000000000000002',$,'Pset_Orvane',$,"
                          "(#20,#21));")
        << QStringLiteral("#24=IFCPROPERTYSINGLEVALUE('Colour',$,IFCLABEL('red'),$);")
        << QStringLiteral("#25=IFCPROPERTYSET('0PSET00000000000000003',$,$,$,(#24));")
        << QStringLiteral("#26=IFCPROPERTYSET('0PSET00000000000000004',$,'Broken',$,$);")
        << QStringLiteral("#30=IFCPROPERTYSINGLEVALUE('Thickness',$,IFCLENGTHMEASURE(12.),$);")
        << QStringLiteral("#31=IFCPROPERTYSINGLEVALUE('Grade',$,IFCLABEL('C25'),$);")
        << QStringLiteral("#32=IFCCOMPLEXPROPERTY('Inner',$,'Usage2',(#31));")
        << QStringLiteral("#33=IFCCOMPLEXPROPERTY('Layer',$,'Usage1',(#30,#32));")
        << QStringLiteral("#34=IFCPROPERTYSET('0PSET00000000000000005',$,'Pset_X',$,(#33));")
        // A complex property that holds itself is read once.
        << QStringLiteral("#35=IFCCOMPLEXPROPERTY('Loop',$,$,(#31,#35));")
        << QStringLiteral("#36=IFCPROPERTYSET('0PSET00000000000000006',$,'Pset_Loop',$,(#35));")
        << q(40, "IFCQUANTITYLENGTH", "Width", "300.") << q(41, "IFCQUANTITYCOUNT", "Count", "4")
        << q(42, "IFCQUANTITYLENGTH", "Thickness", "240.")
        << QStringLiteral("#43=IFCPHYSICALCOMPLEXQUANTITY('Layer1',$,(#42),'Core',$,$);")
        << QStringLiteral("#44=IFCPHYSICALCOMPLEXQUANTITY('',$,(#42),$,$,$);")
        << q(45, "IFCQUANTITYTIME", "Duration", "3.5") << q(46, "IFCQUANTITYLENGTH", "Missing", "$")
        << QStringLiteral("#47=IFCELEMENTQUANTITY('0QTO000000000000000001',$,'BaseQuantities',$,$,"
                          "(#40,#41,#43,#45,#46));")
        << QStringLiteral("#48=IFCELEMENTQUANTITY('0QTO000000000000000002',$,'BaseQuantities',$,$,"
                          "(#44));")
        // A complex quantity without members ends its element quantity.
        << QStringLiteral("#49=IFCPHYSICALCOMPLEXQUANTITY('Empty',$,$,$,$,$);")
        << QStringLiteral("#50=IFCELEMENTQUANTITY('0QTO000000000000000003',$,'Cut',$,$,"
                          "(#49,#40));")
        << QStringLiteral(
               "#60=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000001',$,$,$,(#10),#22);")
        << QStringLiteral(
               "#61=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000002',$,$,$,(#11),#23);")
        << QStringLiteral(
               "#62=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000003',$,$,$,(#11),#25);")
        << QStringLiteral(
               "#63=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000004',$,$,$,(#11),#26);")
        << QStringLiteral(
               "#64=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000005',$,$,$,(#10),#34);")
        << QStringLiteral(
               "#65=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000006',$,$,$,(#10),#47);")
        << QStringLiteral(
               "#66=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000007',$,$,$,(#11),#48);")
        << QStringLiteral(
               "#67=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000008',$,$,$,(#12),#50);")
        << QStringLiteral(
               "#68=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000009',$,$,$,(#12),#36);");
}

/// A millimetre IFC4 file of a wall type given to two walls, and a door style with lining,
/// panel and covering definitions.
QStringList typeLines()
{
    return projectWithUnits({ QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);") },
               QStringLiteral("#1"))
        << wallLine(QStringLiteral("IFC4"), 10, wallA, QStringLiteral("A"))
        << wallLine(QStringLiteral("IFC4"), 11, wallB, QStringLiteral("B"))
        << QStringLiteral("#12=IFCDOOR('%1',$,'D',$,$,$,$,$,$,$,$,$,$);").arg(door)
        << QStringLiteral("#20=IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('F90'),$);")
        << QStringLiteral("#21=IFCPROPERTYSET('0PSET00000000000000001',$,'Pset_WallCommon',$,"
                          "(#20));")
        << QStringLiteral("#22=IFCWALLTYPE('0TYPE00000000000000001',$,'WT-01','',$,(#21),$,$,$,"
                          ".NOTDEFINED.);")
        << QStringLiteral("#23=IFCRELDEFINESBYTYPE('0RDT000000000000000001',$,$,$,(#10,#11),#22);")
        // The occurrence's own value of the same property comes after the type's.
        << QStringLiteral("#24=IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('F30'),$);")
        << QStringLiteral("#25=IFCPROPERTYSET('0PSET00000000000000002',$,'Pset_WallCommon',$,"
                          "(#24));")
        << QStringLiteral(
               "#26=IFCRELDEFINESBYPROPERTIES('0RDP000000000000000001',$,$,$,(#11),#25);")
        << QStringLiteral("#30=IFCDOORLININGPROPERTIES('0DLP000000000000000001',$,$,$,100.,$,$,$,"
                          "$,$,$,$,$,$,$,$,$);")
        << QStringLiteral("#31=IFCDOORPANELPROPERTIES('0DPP000000000000000001',$,$,$,40.,"
                          ".NOTDEFINED.,$,.LEFT.,$);")
        << QStringLiteral("#32=IFCPERMEABLECOVERINGPROPERTIES('0PCP000000000000000001',$,$,$,"
                          ".GRILL.,.MIDDLE.,50.,20.,$);")
        << QStringLiteral("#33=IFCDOORSTYLE('0DST000000000000000001',$,'DS',$,$,(#30,#31,#32),$,"
                          "$,.SINGLE_SWING_LEFT.,.WOOD.,.T.,$);")
        << QStringLiteral("#34=IFCRELDEFINESBYTYPE('0RDT000000000000000002',$,$,$,(#12),#33);");
}

} // namespace

class TestIfcPropertySets : public QObject
{
    Q_OBJECT

private slots:
    void setsAndQuantitiesNameTheirValues_data();
    void setsAndQuantitiesNameTheirValues();
    void quantitiesKeepTheFileUnit();
    void brokenSetsAndQuantitiesGiveNothing();
    void typeValuesReachEveryOccurrence_data();
    void typeValuesReachEveryOccurrence();
    void occurrenceValueIsKeptOverTheType();
    void doorDefinitionsInMetres();
    void walkersReportProgressPerRelation();
};

void TestIfcPropertySets::setsAndQuantitiesNameTheirValues_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");

    for (const QString schema : { QStringLiteral("IFC2X3"), QStringLiteral("IFC4") }) {
        const auto row = [&schema](const char* text) -> QTestData& {
            return QTest::newRow(qPrintable(schema + QLatin1Char(' ') + QLatin1String(text)))
                << schema;
        };
        row("set prefix") << wallA << "Pset_WallCommon:IsExternal" << int(model::DataTypeBool)
                          << QVariant(true);
        row("label in a set") << wallA << "Pset_WallCommon:FireRating" << int(model::DataTypeString)
                              << QVariant("F90");
        row("own set unprefixed") << wallB << "IsExternal" << int(model::DataTypeBool)
                                  << QVariant(true);
        row("own set label unprefixed")
            << wallB << "FireRating" << int(model::DataTypeString) << QVariant("F90");
        row("set without name") << wallB << "Colour" << int(model::DataTypeString)
                                << QVariant("red");
        row("complex property") << wallA << "Pset_X:Layer:Thickness" << int(model::DataTypeDouble)
                                << QVariant(12.0);
        row("nested complex property")
            << wallA << "Pset_X:Layer:Inner:Grade" << int(model::DataTypeString) << QVariant("C25");
        row("complex property holding itself")
            << wallC << "Pset_Loop:Loop:Grade" << int(model::DataTypeString) << QVariant("C25");
        row("length quantity") << wallA << "BaseQuantities:Width" << int(model::DataTypeDouble)
                               << QVariant(300.0);
        row("count quantity") << wallA << "BaseQuantities:Count" << int(model::DataTypeLong)
                              << QVariant(qint64(4));
        row("complex quantity") << wallA << "BaseQuantities:Layer1:Core:Thickness"
                                << int(model::DataTypeDouble) << QVariant(240.0);
        row("complex quantity without name")
            << wallB << "BaseQuantities:Thickness" << int(model::DataTypeDouble) << QVariant(240.0);
        row("time quantity") << wallA << "BaseQuantities:Duration" << int(model::DataTypeDouble)
                             << QVariant(3.5);
    }
}

void TestIfcPropertySets::setsAndQuantitiesNameTheirValues()
{
    QFETCH(QString, schema);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    ImportedIfcFile file(schema, setLines(schema),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    QCOMPARE(file.result.code, 1);
    QCOMPARE(file.value(id, name, dataType), value);
}

void TestIfcPropertySets::quantitiesKeepTheFileUnit()
{
    ImportedIfcFile file(QStringLiteral("IFC4"), setLines(QStringLiteral("IFC4")),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    QCOMPARE(file.unit(wallA, QStringLiteral("BaseQuantities:Width"), model::DataTypeDouble),
        QStringLiteral("mm"));
    QCOMPARE(file.unit(wallA, QStringLiteral("BaseQuantities:Count"), model::DataTypeLong),
        QStringLiteral("Stk"));
    QCOMPARE(file.unit(wallA, QStringLiteral("BaseQuantities:Duration"), model::DataTypeDouble),
        QStringLiteral("s"));
}

void TestIfcPropertySets::brokenSetsAndQuantitiesGiveNothing()
{
    QTest::ignoreMessage(QtDebugMsg, "FAILED TO GET PROPERTIES FROM SET #26.");
    QTest::ignoreMessage(QtDebugMsg, "FAILED TO GET QUANTITIES FROM COMPLEX QUANTITY #49.");
    QTest::ignoreMessage(
        QtDebugMsg, "<queryPropertiesFromIfcComplexProperty> COMPLEX PROPERTY #35 HOLDS ITSELF.");
    ImportedIfcFile file(QStringLiteral("IFC4"), setLines(QStringLiteral("IFC4")),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    // The quantity after the empty complex quantity is not read.
    QVERIFY(!file.value(wallC, QStringLiteral("Cut:Width"), model::DataTypeDouble).isValid());
    // A quantity without its value gives no record rather than a made-up number.
    QVERIFY(!file.value(wallA, QStringLiteral("BaseQuantities:Missing"), model::DataTypeDouble)
                 .isValid());
    QVERIFY(!file.value(wallB, QStringLiteral("Broken:IsExternal"), model::DataTypeBool).isValid());
}

void TestIfcPropertySets::typeValuesReachEveryOccurrence_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    for (const QString& wall : { wallA, wallB }) {
        QTest::newRow(qPrintable(wall + " type entity"))
            << wall << "ifcTypeObject" << int(model::DataTypeString) << QVariant("IfcWallType");
        QTest::newRow(qPrintable(wall + " type name"))
            << wall << "ifcTypeObjectName" << int(model::DataTypeString) << QVariant("WT-01");
        QTest::newRow(qPrintable(wall + " empty description kept"))
            << wall << "ifcTypeObjectDescription" << int(model::DataTypeString) << QVariant("");
    }
    QTest::newRow("type's set") << wallA << "Pset_WallCommon:FireRating"
                                << int(model::DataTypeString) << QVariant("F90");
    QTest::newRow("door style precedence")
        << door << "ParameterTakesPrecedence" << int(model::DataTypeBool) << QVariant(true);
    QTest::newRow("absent Sizeable is false")
        << door << "Sizeable" << int(model::DataTypeBool) << QVariant(false);
    QTest::newRow("panel operation NOTDEFINED kept")
        << door << "PanelOperation" << int(model::DataTypeString) << QVariant("NOTDEFINED");
    QTest::newRow("door style construction")
        << door << "ConstructionType" << int(model::DataTypeString) << QVariant("WOOD");
    // The covering's operation comes after the style's and is the one kept.
    QTest::newRow("covering operation")
        << door << "OperationType" << int(model::DataTypeString) << QVariant("GRILL");
    QTest::newRow("covering position")
        << door << "PanelPosition" << int(model::DataTypeString) << QVariant("MIDDLE");
}

void TestIfcPropertySets::typeValuesReachEveryOccurrence()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    ImportedIfcFile file(QStringLiteral("IFC4"), typeLines(),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    QCOMPARE(file.result.code, 1);
    QCOMPARE(file.value(id, name, dataType), value);
    // A type whose predefined type is NOTDEFINED names none.
    QVERIFY(!file.value(wallA, QStringLiteral("ifcTypeObjectPredefinedType")).isValid());
}

void TestIfcPropertySets::occurrenceValueIsKeptOverTheType()
{
    ImportedIfcFile file(QStringLiteral("IFC4"), typeLines(),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    QCOMPARE(file.value(wallB, QStringLiteral("Pset_WallCommon:FireRating")), QVariant("F30"));
    QCOMPARE(file.value(wallA, QStringLiteral("Pset_WallCommon:FireRating")), QVariant("F90"));
}

void TestIfcPropertySets::doorDefinitionsInMetres()
{
    ImportedIfcFile file(QStringLiteral("IFC4"), typeLines(),
        [](domainBim::ImportOptions& options) { options.readGenericObjects = true; });
    const QVariant depth = file.value(door, QStringLiteral("LiningDepth"), model::DataTypeDouble);
    QVERIFY(std::abs(depth.toDouble() - 0.1) < 1e-12);
    QCOMPARE(
        file.unit(door, QStringLiteral("LiningDepth"), model::DataTypeDouble), QStringLiteral("m"));
    QVERIFY(!file.value(door, QStringLiteral("LiningOffset"), model::DataTypeDouble).isValid());
    // The covering's frame depth, read as a window panel's, comes after the door panel's values.
    QVERIFY(
        std::abs(
            file.value(door, QStringLiteral("FrameDepth"), model::DataTypeDouble).toDouble() - 0.05)
        < 1e-12);
}

void TestIfcPropertySets::walkersReportProgressPerRelation()
{
    QStringList lines = projectWithUnits({}, QString());
    for (int i = 0; i < 4; ++i)
        lines << wallLine(QStringLiteral("IFC4"), 10 + i,
            QStringLiteral("0WALL0000000000000000%1").arg(i), QStringLiteral("W"))
              << QStringLiteral("#%1=IFCWALLTYPE('0TYPE0000000000000000%2',$,'T',$,$,$,$,$,$,"
                                ".STANDARD.);")
                     .arg(20 + i)
                     .arg(i)
              << QStringLiteral(
                     "#%1=IFCRELDEFINESBYTYPE('0RDT0000000000000000%2',$,$,$,(#%3),#%4);")
                     .arg(30 + i)
                     .arg(i)
                     .arg(10 + i)
                     .arg(20 + i);
    datamodelIFC::testing::OpenedIfcModel file(QStringLiteral("IFC4"), lines);
    QVERIFY(file.model);
    DataIFCEngine engine;
    testSupport::RecordingProgress progress;
    engine.queryPropertiesFromRelDefinesByTypes(file.model, datamodelIFC::ModelImport, &progress);
    QCOMPARE(progress.fractions, (QList<double> { 0.25, 0.5, 0.75, 1.0 }));
}

QTEST_GUILESS_MAIN(TestIfcPropertySets)
#include "tst_ifcPropertySets.moc"
