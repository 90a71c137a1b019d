// SPDX-License-Identifier: GPL-3.0-or-later
// Reading conventions of the engine interface: header items, schema navigation, extents,
// attribute reads of every value kind, typed values, inverse attributes and #n numbers.

#include "platform/ifcengine/engine.h"

#include <QtTest>

using namespace ifcengine;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

SdaiModel openFixture(const QString& name, const QString& schemaFile)
{
    const QString path = QStringLiteral(ZELTA_TEST_DATA "/") + name;
    return sdaiOpenModelBNUnicode(0, u16(path), schemaFile.isEmpty() ? nullptr : u16(schemaFile));
}

QString wideAttribute(SdaiInstance instance, const char* name, SdaiPrimitiveType kind)
{
    const char16_t* text = nullptr;
    if (!sdaiGetAttrBN(instance, name, kind, &text))
        return QStringLiteral("<unset>");
    return QString::fromUtf16(text);
}

QString header(SdaiModel model, int item, int sub)
{
    const char16_t* text = nullptr;
    if (GetSPFFHeaderItem(model, item, sub, sdaiUNICODE, &text) != 0)
        return QStringLiteral("<none>");
    return QString::fromUtf16(text);
}

QList<std::int64_t> lines(SdaiAggr aggregate)
{
    QList<std::int64_t> result;
    for (SdaiInteger i = 0; i < sdaiGetMemberCount(aggregate); ++i) {
        SdaiInstance instance = 0;
        engiGetAggrElement(aggregate, i, sdaiINSTANCE, &instance);
        result.append(internalGetP21Line(instance));
    }
    return result;
}

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_model = 0;

    SdaiInstance line(std::int64_t n) { return internalGetInstanceFromP21Line(m_model, n); }

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        m_model
            = openFixture(QStringLiteral("typedValues.ifc"), QStringLiteral("IFC4_ADD2_TC1.exp"));
        QVERIFY(m_model != 0);
    }

    void cleanupTestCase() { sdaiCloseModel(m_model); }

    void headerItemsKeepListsAndDecodeText_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("expected");
        QTest::newRow("description 0") << 0 << 0 << "ViewDefinition [ReferenceView]";
        QTest::newRow("description 1") << 0 << 1 << "Option [x]";
        QTest::newRow("description 2") << 0 << 2 << "<none>";
        QTest::newRow("implementation level") << 1 << 0 << "2;1";
        QTest::newRow("name with \\X2\\") << 2 << 0 << QString::fromUtf8("typed ä.ifc");
        QTest::newRow("time stamp") << 3 << 0 << "2024-05-01T10:00:00";
        QTest::newRow("author \\X\\") << 4 << 0 << QString::fromUtf8("José");
        QTest::newRow("author 1") << 4 << 1 << QString::fromUtf8("Zoë");
        QTest::newRow("organization") << 5 << 0 << "ACME";
        QTest::newRow("originating system") << 7 << 0 << "orig";
        QTest::newRow("authorization") << 8 << 0 << "auth";
        QTest::newRow("schema") << 9 << 0 << "IFC4";
        QTest::newRow("no item 10") << 10 << 0 << "<none>";
    }

    void headerItemsKeepListsAndDecodeText()
    {
        QFETCH(int, item);
        QFETCH(int, sub);
        QFETCH(QString, expected);
        QCOMPARE(header(m_model, item, sub), expected);
    }

    void headerOnlyModelHasNoInstances()
    {
        const SdaiModel model = openFixture(QStringLiteral("typedValues.ifc"), QString());
        QVERIFY(model != 0);
        QCOMPARE(header(model, 9, 0), QStringLiteral("IFC4"));
        QCOMPARE(sdaiGetEntity(model, "IFCWALL"), SdaiEntity(0));
        QCOMPARE(internalGetInstanceFromP21Line(model, 4), SdaiInstance(0));
        sdaiCloseModel(model);
    }

    void entitiesAreFoundInAnyCaseAndNamedInSchemaSpelling()
    {
        const SdaiEntity wall = sdaiGetEntity(m_model, "ifcWall");
        QVERIFY(wall != 0);
        QCOMPARE(sdaiGetEntity(m_model, u"IFCWALL"), wall);
        const char16_t* name = nullptr;
        engiGetEntityName(wall, sdaiUNICODE, &name);
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("IfcWall"));
        engiGetEntityName(engiGetEntityParent(wall), sdaiUNICODE, &name);
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("IfcBuildingElement"));
        QCOMPARE(engiGetEntityParent(sdaiGetEntity(m_model, "IFCROOT")), SdaiEntity(0));
        QCOMPARE(sdaiGetEntity(m_model, "IFCNOSUCHTHING"), SdaiEntity(0));
        // Entities come in EXPRESS order.
        const std::int64_t count = engiGetEntityCount(m_model);
        QCOMPARE(count, std::int64_t(776));
        engiGetEntityName(engiGetEntityElement(m_model, 0), sdaiUNICODE, &name);
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("IfcActionRequest"));
        QCOMPARE(engiGetEntityElement(m_model, count), SdaiEntity(0));
    }

    void entityArgumentsIncludeInheritedOnesWithTheirKinds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("GlobalId") << 0 << "GlobalId" << int(sdaiSTRING);
        QTest::newRow("OwnerHistory") << 1 << "OwnerHistory" << int(sdaiINSTANCE);
        QTest::newRow("Name") << 2 << "Name" << int(sdaiSTRING);
        QTest::newRow("PredefinedType") << 8 << "PredefinedType" << int(sdaiENUM);
    }

    void entityArgumentsIncludeInheritedOnesWithTheirKinds()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, kind);
        const SdaiEntity wall = sdaiGetEntity(m_model, "IFCWALL");
        QCOMPARE(engiGetEntityNoArguments(wall), std::int64_t(9));
        const char16_t* text = nullptr;
        engiGetEntityArgumentName(wall, index, sdaiUNICODE, &text);
        QCOMPARE(QString::fromUtf16(text), name);
        SdaiPrimitiveType type = 0;
        engiGetEntityArgumentType(wall, index, &type);
        QCOMPARE(int(type), kind);
    }

    void selectsOfValuesReadAsTypedValues()
    {
        const SdaiEntity single = sdaiGetEntity(m_model, "IFCPROPERTYSINGLEVALUE");
        SdaiPrimitiveType type = 0;
        engiGetEntityArgumentType(single, 2, &type);
        QCOMPARE(type, sdaiADB);
    }

    void extentsAreExactOrWithSubtypesInFileOrder()
    {
        QCOMPARE(lines(sdaiGetEntityExtentBN(m_model, "IFCPROPERTYSINGLEVALUE")),
            (QList<std::int64_t> { 6, 7, 8, 9, 10, 17 }));
        QCOMPARE(lines(xxxxGetEntityAndSubTypesExtentBN(m_model, u"IfcSimpleProperty")),
            (QList<std::int64_t> { 6, 7, 8, 9, 10, 11, 17, 18 }));
        QCOMPARE(lines(sdaiGetEntityExtent(m_model, sdaiGetEntity(m_model, "IFCSIMPLEPROPERTY"))),
            QList<std::int64_t>());
        QCOMPARE(sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(m_model, "IFCROOT")),
            SdaiInteger(9));
        QCOMPARE(sdaiGetEntityExtentBN(m_model, "IFCNOSUCHTHING"), SdaiAggr(0));
    }

    void instanceTypesAndKindTests()
    {
        const SdaiInstance wall = line(4);
        QVERIFY(wall != 0);
        QCOMPARE(sdaiGetInstanceType(wall), sdaiGetEntity(m_model, "IFCWALL"));
        QCOMPARE(sdaiIsInstanceOf(wall, sdaiGetEntity(m_model, "IFCWALL")), std::int64_t(1));
        QCOMPARE(sdaiIsInstanceOf(wall, sdaiGetEntity(m_model, "IFCELEMENT")), std::int64_t(0));
        QCOMPARE(sdaiIsKindOf(wall, sdaiGetEntity(m_model, "IFCELEMENT")), std::int64_t(1));
        QCOMPARE(sdaiIsKindOfBN(wall, "IfcProduct"), std::int64_t(1));
        QCOMPARE(sdaiIsKindOfBN(wall, u"IFCSPACE"), std::int64_t(0));
        QCOMPARE(sdaiIsInstanceOfBN(wall, u"ifcwall"), std::int64_t(1));
        QCOMPARE(sdaiIsKindOfBN(wall, "IFCNOSUCHTHING"), std::int64_t(0));
    }

    void lineNumbersBothWays()
    {
        for (std::int64_t n : { 1, 7, 19 })
            QCOMPARE(internalGetP21Line(line(n)), n);
        QCOMPARE(line(20), SdaiInstance(0));
        QCOMPARE(line(0), SdaiInstance(0));
        QCOMPARE(line(-3), SdaiInstance(0));
        QCOMPARE(internalGetP21Line(0), std::int64_t(0));
    }

    void textsAreDecoded_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("expected");
        QTest::newRow("\\X2\\ and doubled quotes")
            << 1 << "Name" << QString::fromUtf8("Straße 'A'");
        QTest::newRow("\\X4\\ outside the BMP") << 4 << "Name" << QString::fromUtf8("W😀");
        QTest::newRow("plain") << 2 << "Name"
                               << "Erdgeschoss";
        QTest::newRow("enumeration keeps dots") << 2 << "CompositionType"
                                                << ".ELEMENT.";
        QTest::newRow("real as its text") << 2 << "Elevation"
                                          << "3000.";
        QTest::newRow("instance as #n") << 3 << "RelatingObject"
                                        << "#1";
        QTest::newRow("unset") << 4 << "Description"
                               << "<unset>";
        QTest::newRow("unknown attribute") << 4 << "NoSuchAttribute"
                                           << "<unset>";
        QTest::newRow("derived") << 14 << "Dimensions"
                                 << "<unset>";
        QTest::newRow("list is no text") << 3 << "RelatedObjects"
                                         << "<unset>";
        QTest::newRow("attribute name in any case") << 2 << "NAME"
                                                    << "Erdgeschoss";
    }

    void textsAreDecoded()
    {
        QFETCH(int, n);
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        const QByteArray name = attribute.toLatin1();
        QCOMPARE(wideAttribute(line(n), name.constData(), sdaiUNICODE), expected);
        QCOMPARE(wideAttribute(line(n), name.constData(), sdaiSTRING), expected);
    }

    void eightBitModeGivesUtf8()
    {
        setStringUnicode(0);
        const char* text = nullptr;
        QVERIFY(sdaiGetAttrBN(line(1), "Name", sdaiSTRING, &text));
        QCOMPARE(QString::fromUtf8(text), QString::fromUtf8("Straße 'A'"));
        QVERIFY(sdaiGetAttrBN(line(4), "PredefinedType", sdaiENUM, &text));
        QCOMPARE(QByteArray(text), QByteArray("NOTDEFINED"));
        const char16_t* wide = nullptr;
        QVERIFY(sdaiGetAttrBN(line(1), "Name", sdaiUNICODE, &wide));
        QCOMPARE(QString::fromUtf16(wide), QString::fromUtf8("Straße 'A'"));
        setStringUnicode(1);
    }

    void simpleKindsFollowTheEngineConventions()
    {
        const char16_t* text = nullptr;
        QVERIFY(sdaiGetAttrBN(line(4), "PredefinedType", sdaiENUM, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("NOTDEFINED"));
        double real = -1;
        QVERIFY(sdaiGetAttrBN(line(2), "Elevation", sdaiREAL, &real));
        QCOMPARE(real, 3000.0);
        // A value that does not fit the kind asked for leaves the output as preset.
        std::int64_t integer = -7;
        QVERIFY(!sdaiGetAttrBN(line(2), "Name", sdaiINTEGER, &integer));
        QCOMPARE(integer, std::int64_t(-7));
        real = -1;
        QVERIFY(!sdaiGetAttrBN(line(4), "Description", sdaiREAL, &real));
        QCOMPARE(real, -1.0);
        SdaiInstance instance = 0;
        QVERIFY(sdaiGetAttrBN(line(3), "RelatingObject", sdaiINSTANCE, &instance));
        QCOMPARE(internalGetP21Line(instance), std::int64_t(1));
        // A set read as one instance gives its first member.
        QVERIFY(sdaiGetAttrBN(line(3), "RelatedObjects", sdaiINSTANCE, &instance));
        QCOMPARE(internalGetP21Line(instance), std::int64_t(2));
        SdaiAggr aggregate = 0;
        QVERIFY(sdaiGetAttrBN(line(19), "Coordinates", sdaiAGGR, &aggregate));
        QCOMPARE(sdaiGetMemberCount(aggregate), SdaiInteger(3));
        const double expected[] = { 1e-5, -2.5, 3.0 };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(engiGetAggrElement(aggregate, i, sdaiREAL, &real));
            QCOMPARE(real, expected[i]);
        }
        QVERIFY(sdaiGetAggrByIndex(aggregate, 0, sdaiUNICODE, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("1.E-05"));
        QVERIFY(!engiGetAggrElement(aggregate, 3, sdaiREAL, &real));
        QVERIFY(!engiGetAggrElement(aggregate, -1, sdaiREAL, &real));
        // Reading the same list twice gives the same aggregate.
        SdaiAggr again = 0;
        QVERIFY(sdaiGetAttrBN(line(19), "Coordinates", sdaiAGGR, &again));
        QCOMPARE(again, aggregate);
    }

    void typedValuesGiveKindPathAndValue_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("boolean") << 6 << "NominalValue" << int(sdaiENUM) << "IFCBOOLEAN"
                                 << ".T.";
        QTest::newRow("length") << 7 << "NominalValue" << int(sdaiREAL) << "IFCLENGTHMEASURE"
                                << "2500.";
        QTest::newRow("count") << 8 << "NominalValue" << int(sdaiREAL) << "IFCCOUNTMEASURE"
                               << "4.";
        QTest::newRow("logical") << 9 << "NominalValue" << int(sdaiENUM) << "IFCLOGICAL"
                                 << ".U.";
        QTest::newRow("label \\S\\")
            << 10 << "NominalValue" << int(sdaiSTRING) << "IFCLABEL" << QString::fromUtf8("Grün");
        QTest::newRow("time stamp") << 17 << "NominalValue" << int(sdaiINTEGER) << "IFCTIMESTAMP"
                                    << "0";
        QTest::newRow("bounded") << 18 << "LowerBoundValue" << int(sdaiREAL) << "IFCREAL"
                                 << "1.5";
        QTest::newRow("untyped value of a defined type")
            << 2 << "Name" << int(sdaiSTRING) << "IFCLABEL"
            << "Erdgeschoss";
    }

    void typedValuesGiveKindPathAndValue()
    {
        QFETCH(int, n);
        QFETCH(QString, attribute);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, text);
        SdaiADB adb = 0;
        QVERIFY(sdaiGetAttrBN(line(n), attribute.toLatin1().constData(), sdaiADB, &adb));
        QCOMPARE(int(sdaiGetADBType(adb)), kind);
        QCOMPARE(QString::fromLatin1(sdaiGetADBTypePath(adb, 0)), path);
        const char16_t* value = nullptr;
        QVERIFY(sdaiGetADBValue(adb, sdaiUNICODE, &value));
        QCOMPARE(QString::fromUtf16(value), text);
    }

    void typedValuesReadAsTheirKinds()
    {
        SdaiADB adb = 0;
        bool flag = false;
        QVERIFY(sdaiGetAttrBN(line(6), "NominalValue", sdaiADB, &adb));
        QVERIFY(sdaiGetADBValue(adb, sdaiBOOLEAN, &flag));
        QVERIFY(flag);
        const char16_t* text = nullptr;
        QVERIFY(sdaiGetADBValue(adb, sdaiENUM, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("T"));
        std::int64_t logical = -1;
        QVERIFY(sdaiGetAttrBN(line(9), "NominalValue", sdaiADB, &adb));
        QVERIFY(sdaiGetADBValue(adb, sdaiLOGICAL, &logical));
        QCOMPARE(logical, std::int64_t(2));
        QVERIFY(!sdaiGetADBValue(adb, sdaiBOOLEAN, &flag));
        std::int64_t integer = -1;
        QVERIFY(sdaiGetAttrBN(line(17), "NominalValue", sdaiADB, &adb));
        QVERIFY(sdaiGetADBValue(adb, sdaiINTEGER, &integer));
        QCOMPARE(integer, std::int64_t(0));
        // Members of a list of typed values.
        SdaiAggr values = 0;
        QVERIFY(sdaiGetAttrBN(line(11), "EnumerationValues", sdaiAGGR, &values));
        QCOMPARE(sdaiGetMemberCount(values), SdaiInteger(2));
        QVERIFY(engiGetAggrElement(values, 1, sdaiADB, &adb));
        QCOMPARE(QByteArray(sdaiGetADBTypePath(adb, 0)), QByteArray("IFCLABEL"));
        QVERIFY(sdaiGetADBValue(adb, sdaiUNICODE, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("GREEN"));
        // No typed value for an unset attribute.
        adb = 0;
        QVERIFY(!sdaiGetAttrBN(line(18), "SetPointValue", sdaiADB, &adb));
        QCOMPARE(adb, SdaiADB(0));
        QCOMPARE(sdaiGetADBType(0), SdaiPrimitiveType(0));
        QCOMPARE(sdaiGetADBTypePath(0, 0), nullptr);
    }

    void inverseAttributesAreComputed_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QList<std::int64_t>>("expected");
        QTest::newRow("IsDecomposedBy") << 1 << "IsDecomposedBy" << QList<std::int64_t> { 3 };
        QTest::newRow("Decomposes") << 2 << "Decomposes" << QList<std::int64_t> { 3 };
        QTest::newRow("ContainsElements") << 2 << "ContainsElements" << QList<std::int64_t> { 5 };
        QTest::newRow("ContainedInStructure")
            << 4 << "ContainedInStructure" << QList<std::int64_t> { 5 };
        QTest::newRow("IsDefinedBy") << 4 << "IsDefinedBy" << QList<std::int64_t> { 13 };
        QTest::newRow("HasOpenings") << 4 << "HasOpenings" << QList<std::int64_t> { 16 };
        QTest::newRow("PartOfPset") << 7 << "PartOfPset" << QList<std::int64_t> { 12 };
        QTest::newRow("empty") << 4 << "IsDecomposedBy" << QList<std::int64_t> {};
    }

    void inverseAttributesAreComputed()
    {
        QFETCH(int, n);
        QFETCH(QString, attribute);
        QFETCH(QList<std::int64_t>, expected);
        SdaiAggr aggregate = 0;
        QVERIFY(sdaiGetAttrBN(line(n), attribute.toLatin1().constData(), sdaiAGGR, &aggregate));
        QCOMPARE(lines(aggregate), expected);
        SdaiInstance first = -1;
        const bool found
            = sdaiGetAttrBN(line(n), attribute.toLatin1().constData(), sdaiINSTANCE, &first);
        QCOMPARE(found, !expected.isEmpty());
        if (found)
            QCOMPARE(internalGetP21Line(first), expected.first());
    }

    void singleInverseReadsAsInstance()
    {
        SdaiInstance relation = 0;
        QVERIFY(sdaiGetAttrBN(line(15), "VoidsElements", sdaiINSTANCE, &relation));
        QCOMPARE(internalGetP21Line(relation), std::int64_t(16));
    }
};

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
