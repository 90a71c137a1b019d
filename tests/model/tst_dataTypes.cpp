// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/dataTypes.h"

#include <QtTest>

using namespace model;

/// Data-type codes, their names in files and for users, and their default values.
class TestDataTypes : public QObject
{
    Q_OBJECT

private slots:
    void namesRoundTrip();
    void fromStringIsExactAndCaseSensitive_data();
    void fromStringIsExactAndCaseSensitive();
    void namesOutsideTheKnownRange();
    void displayNames();
    void numericAndTextualAreDisjoint();
    void defaultValues();
    void convertibleToNumber();
};

void TestDataTypes::namesRoundTrip()
{
    for (int code = 2; code <= 12; ++code)
        QCOMPARE(dataTypeFromString(dataTypeToString(code)), code);
}

void TestDataTypes::fromStringIsExactAndCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("xs:ID") << "xs:ID" << 10;
    QTest::newRow("xs:anyURI") << "xs:anyURI" << 12;
    QTest::newRow("xs:id") << "xs:id" << 0;
    QTest::newRow("xs:anyuri") << "xs:anyuri" << 0;
    QTest::newRow("trailing blank") << "xs:anyURI " << 0;
    QTest::newRow("undefined name") << "datatype_undefined" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestDataTypes::fromStringIsExactAndCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(dataTypeFromString(name), code);
}

void TestDataTypes::namesOutsideTheKnownRange()
{
    QCOMPARE(dataTypeToString(-1), QString("datatype_undefined"));
    QCOMPARE(dataTypeToString(0), QString("datatype_unknown"));
    QCOMPARE(dataTypeToString(1), QString("datatype_unknown"));
    QCOMPARE(dataTypeToString(13), QString("datatype_unknown"));
    QCOMPARE(dataTypeToString(3), QString("xs:long"));
}

void TestDataTypes::displayNames()
{
    QVERIFY(dataTypeDisplayName(1).isEmpty());
    QCOMPARE(dataTypeDisplayName(0), QString("Unknown"));
    QCOMPARE(dataTypeDisplayName(42), QString("Unknown"));
    QCOMPARE(dataTypeDisplayName(-1), QString("Undefined"));
    QCOMPARE(dataTypeDisplayName(12), QString("Link"));
}

void TestDataTypes::numericAndTextualAreDisjoint()
{
    for (int code = -1; code <= 13; ++code) {
        const bool numeric = code >= 3 && code <= 6;
        const bool textual = code == 2 || (code >= 7 && code <= 12);
        QCOMPARE(isNumericDataType(code), numeric);
        QCOMPARE(isTextualDataType(code), textual);
    }
}

void TestDataTypes::defaultValues()
{
    const QVariant dateTime = defaultValueOf(DataTypeDateTime);
    QCOMPARE(dateTime.userType(), int(QMetaType::QDateTime));
    QVERIFY(dateTime.toDateTime().isValid());
    QCOMPARE(dateTime.toDateTime().toSecsSinceEpoch(), qint64(0));
    QCOMPARE(defaultValueOf(DataTypeDate).toDateTime().toSecsSinceEpoch(), qint64(0));

    const QVariant longDefault = defaultValueOf(DataTypeLong);
    QCOMPARE(longDefault.userType(), int(QMetaType::Int));
    QCOMPARE(longDefault.toInt(), 0);

    QCOMPARE(defaultValueOf(DataTypeBool), QVariant(false));
    QCOMPARE(defaultValueOf(DataTypeURI).userType(), int(QMetaType::QString));
    QVERIFY(defaultValueOf(DataTypeURI).toString().isEmpty());
    QCOMPARE(defaultValueOf(DataTypeUndefined), QVariant(0));
}

void TestDataTypes::convertibleToNumber()
{
    QVERIFY(isConvertibleToNumber(QVariant("2.5")));
    QVERIFY(isConvertibleToNumber(QVariant(7)));
    QVERIFY(!isConvertibleToNumber(QVariant("2,5")));
    QVERIFY(!isConvertibleToNumber(QVariant("=SUM")));
    QVERIFY(!isConvertibleToNumber(QVariant()));
}

QTEST_GUILESS_MAIN(TestDataTypes)
#include "tst_dataTypes.moc"
