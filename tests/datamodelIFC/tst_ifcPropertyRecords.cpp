// SPDX-License-Identifier: GPL-3.0-or-later
// Simple properties of an IFC file turned into property records: values by kind, units,
// lists, bounds, long texts, empty values and names.
#include "datamodelIFC/ifcPropertyRecords.h"
#include "datamodelIFC/ifcUnits.h"

#include "model/values/dataTypes.h"

#include "ifcTestFiles.h"

#include <QLocale>
#include <QtTest>

using datamodelIFC::IfcPropertyData;
using datamodelIFC::testing::OpenedIfcModel;

namespace {

/// A file with one property #2 of the given text, besides a metre unit #1.
struct PropertyFile
{
    explicit PropertyFile(const QString& property)
        : file(QStringLiteral("IFC4"),
            { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"),
                QStringLiteral("#2=%1;").arg(property) })
    {
        units.lengthUnit = QStringLiteral("mm");
    }

    bool convert(IfcPropertyData& record, bool readEmpty, const QString& prefix = "Pset")
    {
        return datamodelIFC::convertSimpleProperty(file.line(2), units, readEmpty, prefix, record);
    }

    OpenedIfcModel file;
    datamodelIFC::IfcProjectUnits units;
};

} // namespace

class TestIfcPropertyRecords : public QObject
{
    Q_OBJECT

private slots:
    void valuesConvertByKind_data();
    void valuesConvertByKind();
    void propertiesWithoutValueNeedTheOption_data();
    void propertiesWithoutValueNeedTheOption();
    void blankNameIsRejected();
    void storedTextsIgnoreTheUserLocale();
    void longTextIsCutWithANote();
};

void TestIfcPropertyRecords::valuesConvertByKind_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("unit");

    const auto single = [](const char* value, const char* unit = "$") {
        return QStringLiteral("IFCPROPERTYSINGLEVALUE('Width',$,%1,%2)")
            .arg(QLatin1String(value), QLatin1String(unit));
    };
    QTest::newRow("length without unit takes the file's")
        << single("IFCLENGTHMEASURE(2500.)") << int(model::DataTypeDouble) << QVariant(2500.0)
        << "mm";
    QTest::newRow("length with its own unit")
        << single("IFCLENGTHMEASURE(2500.)", "#1") << int(model::DataTypeDouble) << QVariant(2500.0)
        << "m";
    QTest::newRow("count") << single("IFCCOUNTMEASURE(3.)") << int(model::DataTypeDouble)
                           << QVariant(3.0) << "Stk";
    QTest::newRow("power has no project unit")
        << single("IFCPOWERMEASURE(3.)") << int(model::DataTypeDouble) << QVariant(3.0) << "";
    QTest::newRow("boolean") << single("IFCBOOLEAN(.T.)") << int(model::DataTypeBool)
                             << QVariant(true) << "";
    QTest::newRow("false logical")
        << single("IFCLOGICAL(.F.)") << int(model::DataTypeBool) << QVariant(false) << "";
    QTest::newRow("time stamp") << single("IFCTIMESTAMP(0)") << int(model::DataTypeDateTime)
                                << QVariant(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC))
                                << "";
    QTest::newRow("integer") << single("IFCINTEGER(-7)") << int(model::DataTypeInt)
                             << QVariant(qlonglong(-7)) << "";
    QTest::newRow("label") << single("IFCLABEL('Oak')") << int(model::DataTypeString)
                           << QVariant("Oak") << "";
    QTest::newRow("date") << single("IFCDATE('2024-05-06')") << int(model::DataTypeDate)
                          << QVariant(QDate(2024, 5, 6)) << "";
    QTest::newRow("enumerated")
        << "IFCPROPERTYENUMERATEDVALUE('Colour',$,(IFCLABEL('RED'),IFCLABEL('GREEN')),$)"
        << int(model::DataTypeString) << QVariant("(RED;GREEN)") << "";
    QTest::newRow("empty list") << "IFCPROPERTYLISTVALUE('Colour',$,(),$)"
                                << int(model::DataTypeString) << QVariant("()") << "";
    QTest::newRow("list of reals") << "IFCPROPERTYLISTVALUE('Sizes',$,(IFCREAL(1.5),IFCREAL(3.)),$)"
                                   << int(model::DataTypeString) << QVariant("(1.5;3)") << "";
    QTest::newRow("bounds") << "IFCPROPERTYBOUNDEDVALUE('Range',$,IFCREAL(3.),IFCREAL(1.5),$,$)"
                            << int(model::DataTypeString) << QVariant("[1.5;3]") << "";
    QTest::newRow("lower bound only leaves the upper empty")
        << "IFCPROPERTYBOUNDEDVALUE('Range',$,$,IFCREAL(1.5),$,$)" << int(model::DataTypeString)
        << QVariant("[1.5;]") << "";
    QTest::newRow("set point wins over bounds")
        << "IFCPROPERTYBOUNDEDVALUE('Range',$,IFCREAL(3.),IFCREAL(1.5),$,IFCREAL(2.))"
        << int(model::DataTypeDouble) << QVariant(2.0) << "";
}

void TestIfcPropertyRecords::valuesConvertByKind()
{
    QFETCH(QString, property);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    QFETCH(QString, unit);
    PropertyFile file(property);
    IfcPropertyData record;
    QVERIFY(file.convert(record, false));
    QCOMPARE(record.dataType, dataType);
    QCOMPARE(record.value, value);
    QCOMPARE(record.unit, unit);
    QVERIFY(record.name.startsWith(QLatin1String("Pset:")));
}

void TestIfcPropertyRecords::propertiesWithoutValueNeedTheOption_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("empty label") << "IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCLABEL(''),$)";
    QTest::newRow("no nominal value") << "IFCPROPERTYSINGLEVALUE('IsExternal',$,$,$)";
    QTest::newRow("unknown logical") << "IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCLOGICAL(.U.),$)";
    QTest::newRow("smallest integer")
        << "IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCINTEGER(-2147483648),$)";
    QTest::newRow("reference value") << "IFCPROPERTYREFERENCEVALUE('IsExternal',$,$,$)";
}

void TestIfcPropertyRecords::propertiesWithoutValueNeedTheOption()
{
    QFETCH(QString, property);
    PropertyFile file(property);
    IfcPropertyData dropped;
    QVERIFY(!file.convert(dropped, false));
    IfcPropertyData kept;
    QVERIFY(file.convert(kept, true, QStringLiteral("Pset_WallCommon")));
    QCOMPARE(kept.name, QStringLiteral("Pset_WallCommon:IsExternal"));
    QCOMPARE(kept.dataType, int(model::DataTypeString));
    QCOMPARE(kept.value, QVariant(QString("")));
    IfcPropertyData unprefixed;
    QVERIFY(file.convert(unprefixed, true, QString()));
    QCOMPARE(unprefixed.name, QStringLiteral("IsExternal"));
}

void TestIfcPropertyRecords::blankNameIsRejected()
{
    PropertyFile file("IFCPROPERTYSINGLEVALUE('   ',$,IFCLABEL('x'),$)");
    IfcPropertyData record;
    QVERIFY(!file.convert(record, true));
    QCOMPARE(record.dataType, -1);
}

void TestIfcPropertyRecords::storedTextsIgnoreTheUserLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PropertyFile bounds("IFCPROPERTYBOUNDEDVALUE('Range',$,IFCREAL(3.),IFCREAL(1.5),$,$)");
    IfcPropertyData bounded;
    QVERIFY(bounds.convert(bounded, false));
    PropertyFile list("IFCPROPERTYLISTVALUE('Sizes',$,(IFCREAL(1.5)),$)");
    IfcPropertyData listed;
    QVERIFY(list.convert(listed, false));
    QLocale::setDefault(before);
    QCOMPARE(bounded.value.toString(), QStringLiteral("[1.5;3]"));
    QCOMPARE(listed.value.toString(), QStringLiteral("(1.5)"));
}

void TestIfcPropertyRecords::longTextIsCutWithANote()
{
    const QString text(1030, QLatin1Char('a'));
    PropertyFile file(QStringLiteral("IFCPROPERTYSINGLEVALUE('Note',$,IFCTEXT('%1'),$)").arg(text));
    IfcPropertyData record;
    QVERIFY(file.convert(record, false));
    QCOMPARE(record.value.toString(),
        QString(1024, QLatin1Char('a')) + QStringLiteral(" ... (6 more characters)"));
    QCOMPARE(datamodelIFC::shortenedPropertyText(QString(1024, QLatin1Char('b'))),
        QString(1024, QLatin1Char('b')));
}

QTEST_GUILESS_MAIN(TestIfcPropertyRecords)
#include "tst_ifcPropertyRecords.moc"
