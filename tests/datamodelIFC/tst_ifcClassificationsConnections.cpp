// SPDX-License-Identifier: GPL-3.0-or-later
// Classifications and connections of an IFC file as the values of the elements they relate:
// classification texts joined per object, and references between ports, flow elements and
// their controls, interfering elements and the buildings that systems serve.
#include "ifcImportedFile.h"

#include <QtTest>

using datamodelIFC::testing::ImportedIfcFile;

namespace {

QString guid(const char* prefix, int n)
{
    return QLatin1String(prefix)
        + QStringLiteral("%1").arg(n, 22 - int(qstrlen(prefix)), 10, QLatin1Char('0'));
}

const QString wall1 = guid("0WALL", 1);
const QString wall2 = guid("0WALL", 2);
const QString wall3 = guid("0WALL", 3);

/// Walls classified by a reference with its source, a bare reference, a hierarchy of references
/// and references that lead back to each other. IFC2X3 names the identifier ItemReference.
QStringList classificationLines(const QString& schema)
{
    const bool older = schema == QLatin1String("IFC2X3");
    const QString wallTail = older ? QString() : QStringLiteral(",$");
    const QString refTail = older ? QString() : QStringLiteral(",$,$");
    const QString classTail = older ? QString() : QStringLiteral(",$,$,$");
    QStringList lines = projectWithUnits({}, QString());
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral("#%1=IFCWALL('%2',$,'W',$,$,$,$,$%3);")
                     .arg(9 + i)
                     .arg(guid("0WALL", i), wallTail);
    return lines
        << QStringLiteral("#20=IFCCLASSIFICATION($,'2015',$,'Uniclass'%1);").arg(classTail)
        << QStringLiteral("#21=IFCCLASSIFICATIONREFERENCE($,'Ss_25_10','Curtain walls',#20%1);")
               .arg(refTail)
        << QStringLiteral("#22=IFCCLASSIFICATIONREFERENCE($,'A.1',$,$%1);").arg(refTail)
        << QStringLiteral("#23=IFCCLASSIFICATION($,$,$,'DIN 276'%1);").arg(classTail)
        << QStringLiteral("#24=IFCCLASSIFICATIONREFERENCE($,'20','Walls',#23%1);").arg(refTail)
        << QStringLiteral("#25=IFCCLASSIFICATIONREFERENCE($,'21','External walls',#24%1);")
               .arg(refTail)
        << QStringLiteral("#26=IFCCLASSIFICATIONREFERENCE($,'X',$,#27%1);").arg(refTail)
        << QStringLiteral("#27=IFCCLASSIFICATIONREFERENCE($,'Y',$,#26%1);").arg(refTail)
        << QStringLiteral("#30=IFCRELASSOCIATESCLASSIFICATION('%1',$,$,$,(#10),#21);")
               .arg(guid("0RAC", 1))
        << QStringLiteral("#31=IFCRELASSOCIATESCLASSIFICATION('%1',$,$,$,(#10),#22);")
               .arg(guid("0RAC", 2))
        << QStringLiteral("#32=IFCRELASSOCIATESCLASSIFICATION('%1',$,$,$,(#11),#25);")
               .arg(guid("0RAC", 3))
        << QStringLiteral("#33=IFCRELASSOCIATESCLASSIFICATION('%1',$,$,$,(#12),#26);")
               .arg(guid("0RAC", 4));
}

const QString port1 = guid("0PORT", 1);
const QString port2 = guid("0PORT", 2);
const QString port3 = guid("0PORT", 3);
const QString flow = guid("0FLOW", 1);
const QString control1 = guid("0CTRL", 1);
const QString control2 = guid("0CTRL", 2);
const QString building = guid("0BLDG", 1);

/// An IFC4 file of ports, a flow element with its controls, interfering walls and a building
/// served by two systems.
QStringList connectionLines()
{
    QStringList lines = projectWithUnits({}, QString());
    for (int i = 1; i <= 2; ++i)
        lines << QStringLiteral("#%1=IFCWALL('%2',$,'W',$,$,$,$,$,$);")
                     .arg(9 + i)
                     .arg(guid("0WALL", i));
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral("#%1=IFCDISTRIBUTIONPORT('%2',$,'P',$,$,$,$,.SOURCE.,$,$);")
                     .arg(19 + i)
                     .arg(guid("0PORT", i));
    return lines
        << QStringLiteral("#30=IFCRELCONNECTSPORTS('%1',$,$,$,#20,#21,$);").arg(guid("0RCP", 1))
        << QStringLiteral("#31=IFCRELCONNECTSPORTS('%1',$,$,$,#20,#22,$);").arg(guid("0RCP", 2))
        << QStringLiteral("#32=IFCRELCONNECTSPORTS('%1',$,$,$,#20,#21,$);").arg(guid("0RCP", 3))
        << QStringLiteral("#33=IFCRELINTERFERESELEMENTS('%1',$,$,$,#10,#11,$,'Clash',.U.);")
               .arg(guid("0RIE", 1))
        << QStringLiteral("#34=IFCRELCONNECTSELEMENTS('%1',$,$,$,$,#10,#11);").arg(guid("0RCE", 1))
        << QStringLiteral("#40=IFCFLOWCONTROLLER('%1',$,'V',$,$,$,$,$);").arg(flow)
        << QStringLiteral("#41=IFCDISTRIBUTIONCONTROLELEMENT('%1',$,'C1',$,$,$,$,$);").arg(control1)
        << QStringLiteral("#42=IFCDISTRIBUTIONCONTROLELEMENT('%1',$,'C2',$,$,$,$,$);").arg(control2)
        // An opening is not imported while openings are not read.
        << QStringLiteral("#43=IFCOPENINGELEMENT('%1',$,'O',$,$,$,$,$,$);").arg(guid("0OPEN", 1))
        << QStringLiteral("#44=IFCRELFLOWCONTROLELEMENTS('%1',$,$,$,(#41,#43,#42),#40);")
               .arg(guid("0RFC", 1))
        << QStringLiteral("#50=IFCBUILDING('%1',$,'B',$,$,$,$,$,.ELEMENT.,$,$,$);").arg(building)
        << QStringLiteral("#51=IFCSYSTEM('%1',$,'Heating',$,$);").arg(guid("0SYS", 1))
        << QStringLiteral("#52=IFCSYSTEM('%1',$,'Water',$,$);").arg(guid("0SYS", 2))
        << QStringLiteral("#53=IFCRELSERVICESBUILDINGS('%1',$,$,$,#51,(#50));").arg(guid("0RSB", 1))
        << QStringLiteral("#54=IFCRELSERVICESBUILDINGS('%1',$,$,$,#52,(#50));")
               .arg(guid("0RSB", 2));
}

void genericObjectsWithoutOpenings(domainBim::ImportOptions& options)
{
    options.readGenericObjects = true;
    options.readOpenings = false;
}

} // namespace

class TestIfcClassificationsConnections : public QObject
{
    Q_OBJECT

private slots:
    void classificationTexts_data();
    void classificationTexts();
    void connectionsReferenceTheirPartners_data();
    void connectionsReferenceTheirPartners();
    void controlNotImportedIsLeftOut();
};

void TestIfcClassificationsConnections::classificationTexts_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    for (const QString schema : { QStringLiteral("IFC2X3"), QStringLiteral("IFC4") }) {
        const auto row = [&schema](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(schema + QLatin1Char(' ') + QLatin1String(name)))
                << schema;
        };
        row("two classifications joined")
            << wall1 << "Uniclass (2015): Ss_25_10 - Curtain walls;A.1";
        row("hierarchy of references") << wall2 << "DIN 276: 20 - Walls21 - External walls";
        // References that lead back to each other end with the text built so far.
        row("references in a circle") << wall3 << "Y - X";
    }
}

void TestIfcClassificationsConnections::classificationTexts()
{
    QFETCH(QString, schema);
    QFETCH(QString, id);
    QFETCH(QString, text);
    ImportedIfcFile file(schema, classificationLines(schema), genericObjectsWithoutOpenings);
    QCOMPARE(file.result.code, 1);
    QCOMPARE(file.value(id, QStringLiteral("ifcClassification")), QVariant(text));
}

void TestIfcClassificationsConnections::connectionsReferenceTheirPartners_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("port with two partners, duplicates kept")
        << port1 << "ifcRelConnectsPorts" << QStringList { port2, port3, port2 }.join(';');
    QTest::newRow("partner port") << port2 << "ifcRelConnectsPorts"
                                  << QStringList { port1, port1 }.join(';');
    QTest::newRow("interference on the relating element")
        << wall1 << "ifcRelInterferesElements:Clash" << wall2;
    QTest::newRow("interference on the related element")
        << wall2 << "ifcRelInterferesElements:Clash" << wall1;
    QTest::newRow("flow element's controls")
        << flow << "RelatedControlElements" << QStringList { control1, control2 }.join(';');
    QTest::newRow("control's flow element") << control2 << "RelatedFlowElement" << flow;
    QTest::newRow("two serving systems") << building << "ifcServicedBySystems"
                                         << "Heating;Water";
    // Element connections are read with the object's attributes, once.
    QTest::newRow("element connection from the attributes") << wall1 << "ifcConnectedTo" << wall2;
    QTest::newRow("element connection, other end") << wall2 << "ifcConnectedFrom" << wall1;
}

void TestIfcClassificationsConnections::connectionsReferenceTheirPartners()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, value);
    ImportedIfcFile file(QStringLiteral("IFC4"), connectionLines(), genericObjectsWithoutOpenings);
    QCOMPARE(file.result.code, 1);
    QCOMPARE(file.value(id, name, model::DataTypeIDREF), QVariant(value));
}

void TestIfcClassificationsConnections::controlNotImportedIsLeftOut()
{
    QTest::ignoreMessage(QtDebugMsg,
        "<queryPropertiesFromRelConnects> IFCRELFLOWCONTROLELEMENTS: NO PROCESSED GUID FOUND FOR "
        "OBJECT #43");
    ImportedIfcFile file(QStringLiteral("IFC4"), connectionLines(), genericObjectsWithoutOpenings);
    QVERIFY(
        !file.value(guid("0OPEN", 1), QStringLiteral("RelatedFlowElement"), model::DataTypeIDREF)
             .isValid());
    QCOMPARE(file.value(control1, QStringLiteral("RelatedFlowElement"), model::DataTypeIDREF),
        QVariant(flow));
}

QTEST_GUILESS_MAIN(TestIfcClassificationsConnections)
#include "tst_ifcClassificationsConnections.moc"
