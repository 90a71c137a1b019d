// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/delimitedTexts.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QtTest>

#include <memory>

using namespace model;

/// Property-type keys and their texts, the process-wide registry and the carrying over of edits
/// from local copies to registered records.
class TestPropertyTypes : public QObject
{
    Q_OBJECT

private slots:
    void keyText();
    void sameNameOtherDataTypeIsAnotherType();
    void substituteCharactersAreDropped();
    void keyFromText_data();
    void keyFromText();
    void keyValidity();
    void registeringTwiceJoinsDomains();
    void defaultRecord();
    void localEditsAreCarriedOver();
    void settingTheCurrentValueChangesNothingLocally();
    void clearAllChangedAndUpdated();
    void removingTypesWithoutDomainKeepsValuesValid();
    void removingTypesWithoutDomainKeepsOthers();
    void delimitedTexts_data();
    void delimitedTexts();
};

void TestPropertyTypes::keyText()
{
    QCOMPARE(PropertyTypeKey("Height", DataTypeDouble).toString(), QString("Height##xs:double"));
    QCOMPARE(propertyTypeKeyString("Height", DataTypeDouble), QString("Height##xs:double"));
    QCOMPARE(PropertyTypeKey().toString(), QString("##datatype_undefined"));
}

void TestPropertyTypes::sameNameOtherDataTypeIsAnotherType()
{
    PropertyType* asDouble
        = registerPropertyType("Width", DataTypeDouble, DomainGeometry, "m", true);
    PropertyType* asText = registerPropertyType("Width", DataTypeString, DomainGeometry, "", true);
    QVERIFY(asDouble != asText);
    QVERIFY(asDouble->keyText().endsWith("##xs:double"));
    QVERIFY(asText->keyText().endsWith("##xs:string"));
    QVERIFY(PropertyTypeKey("Width", 5) != PropertyTypeKey("Width", 2));
}

void TestPropertyTypes::substituteCharactersAreDropped()
{
    const QString withSubstitute = QStringLiteral("Lo") + QChar(0x1A) + QStringLiteral("ad");
    QCOMPARE(PropertyTypeKey(withSubstitute, DataTypeInt).toString(), QString("Load##xs:int"));
    QCOMPARE(propertyTypeKeyString(withSubstitute, DataTypeInt), QString("Load##xs:int"));
    QVERIFY(PropertyTypeKey(withSubstitute, DataTypeInt) == PropertyTypeKey("Load", DataTypeInt));
    PropertyType* registered
        = registerPropertyType(withSubstitute, DataTypeInt, DomainQa, "", true);
    QCOMPARE(registered->name(), QString("Load"));
    QCOMPARE(findPropertyTypeByName("Load", DataTypeInt), registered);
}

void TestPropertyTypes::keyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::newRow("empty") << ""
                           << "" << -1;
    QTest::newRow("double") << "Height##xs:double"
                            << "Height" << 5;
    QTest::newRow("unknown type name") << "Height##xs:duration"
                                       << "Height" << 0;
    QTest::newRow("separator in the name") << "a##b##xs:ID"
                                           << "a##b" << 10;
    QTest::newRow("no separator") << "Height"
                                  << "Height" << 0;
    QTest::newRow("undefined") << "##datatype_undefined"
                               << "" << 0;
}

void TestPropertyTypes::keyFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, dataType);
    const PropertyTypeKey key = propertyTypeKeyFromString(text);
    QCOMPARE(key.name(), name);
    QCOMPARE(key.dataType(), dataType);
    if (!text.isEmpty()) {
        QCOMPARE(propertyTypeKeyNamePart(text), name);
        QCOMPARE(propertyTypeKeyDataType(text), dataType);
    }
}

void TestPropertyTypes::keyValidity()
{
    QVERIFY(!PropertyTypeKey().isValid());
    QVERIFY(!PropertyTypeKey("", DataTypeString).isValid());
    QVERIFY(!PropertyTypeKey("Name", -1).isValid());
    QVERIFY(PropertyTypeKey("Name", 0).isValid());
}

void TestPropertyTypes::registeringTwiceJoinsDomains()
{
    PropertyType* first = registerPropertyType("Volume", DataTypeDouble, 1, "m3", true);
    first->setDisplayName("Net volume");
    PropertyType* second = registerPropertyType("Volume", DataTypeDouble, 16, "l", false);
    QCOMPARE(second, first);
    QCOMPARE(first->domains(), 17);
    QCOMPARE(first->unit(), QString("l"));
    QCOMPARE(first->isInheritable(), false);
    QCOMPARE(first->displayName(), QString("Net volume"));
    // Registering never removes domains.
    registerPropertyType("Volume", DataTypeDouble, 0, "l", false);
    QCOMPARE(first->domains(), 17);

    // The main constructor registers too, and its record is a separate local copy.
    const PropertyType local(DataTypeDouble, "Volume", DomainCd, "m3", true, true);
    QVERIFY(!local.isRegistryRecord());
    QCOMPARE(local.domains(), int(DomainCd));
    QCOMPARE(first->domains(), 17 | DomainCd);
    QCOMPARE(first->unit(), QString("m3"));
    QCOMPARE(allPropertyTypes().value("Volume##xs:double"), first);
}

void TestPropertyTypes::defaultRecord()
{
    const PropertyType record;
    QCOMPARE(record.name(), QString("undefined"));
    QCOMPARE(record.dataType(), -1);
    QCOMPARE(record.domains(), 0);
    QVERIFY(record.isInheritable());
    QVERIFY(!record.creationFlag());
    QVERIFY(!findPropertyTypeByName("undefined", -1));
}

void TestPropertyTypes::localEditsAreCarriedOver()
{
    PropertyType local(DataTypeString, "Material", DomainGeometry, "", true, true);
    PropertyType* registered = findPropertyTypeByName("Material", DataTypeString);
    QVERIFY(registered && registered != &local);
    QVERIFY(!registered->isChanged());

    local.setDisplayName("Material name");
    QCOMPARE(registered->displayName(), QString("Material name"));
    QCOMPARE(registered->displayText(), QString("Material name"));
    QVERIFY(local.isChanged());
    QVERIFY(registered->isChanged());

    local.setUnit("-");
    local.setInheritable(false);
    QCOMPARE(registered->unit(), QString("-"));
    QVERIFY(!registered->isInheritable());

    local.addDomains(DomainQa);
    QCOMPARE(registered->domains(), DomainGeometry | DomainQa);
    local.removeDomains(DomainGeometry);
    QCOMPARE(registered->domains(), int(DomainQa));
    QCOMPARE(local.domains(), int(DomainQa));

    local.clearChanged();
    QVERIFY(!registered->isChanged());

    // The updated mark stays on the record it was set on.
    local.markUpdated();
    QVERIFY(local.isUpdated());
    QVERIFY(!registered->isUpdated());
}

void TestPropertyTypes::settingTheCurrentValueChangesNothingLocally()
{
    PropertyType local(DataTypeString, "Layer", DomainGeometry, "", true, true);
    PropertyType* registered = findPropertyTypeByName("Layer", DataTypeString);
    registered->setDisplayName("Drawing layer");
    registered->clearChanged();
    QVERIFY(local.isDisplayNameEmpty());

    // The local copy already holds "": nothing changes here, but the value is still passed on.
    local.setDisplayName(QString());
    QVERIFY(!local.isChanged());
    QVERIFY(registered->isDisplayNameEmpty());
    QVERIFY(registered->isChanged());
    QCOMPARE(registered->displayText(), QString("Layer"));
}

void TestPropertyTypes::clearAllChangedAndUpdated()
{
    PropertyType* a = registerPropertyType("ChangedA", DataTypeBool, DomainQa, "", true);
    PropertyType* b = registerPropertyType("ChangedB", DataTypeBool, DomainQa, "", true);
    a->markChanged();
    b->markUpdated();
    clearAllChanged();
    clearAllUpdated();
    QVERIFY(!a->isChanged());
    QVERIFY(!b->isUpdated());
}

void TestPropertyTypes::removingTypesWithoutDomainKeepsValuesValid()
{
    PropertyType* record = registerPropertyType("Orphan", DataTypeString, DomainRes, "kg", true);
    std::unique_ptr<IProperty> value(record->createValue("heavy"));
    std::unique_ptr<IProperty> copy(value->clone());

    record->removeDomains(DomainRes);
    removePropertyTypesWithoutDomain();

    // Hidden from lookups, but the values still read their type.
    QVERIFY(!findPropertyTypeByName("Orphan", DataTypeString));
    QVERIFY(!allPropertyTypes().contains("Orphan##xs:string"));
    QCOMPARE(value->name(), QString("Orphan"));
    QCOMPARE(value->unit(), QString("kg"));
    value.reset();
    QCOMPARE(copy->keyText(), QString("Orphan##xs:string"));

    // Registering the key again gives a new record; the old value keeps the old one.
    PropertyType* renewed = registerPropertyType("Orphan", DataTypeString, DomainRes, "t", true);
    QVERIFY(renewed->isRegistryRecord());
    QCOMPARE(copy->unit(), QString("kg"));
    std::unique_ptr<IProperty> fresh(renewed->createValue("light"));
    QCOMPARE(fresh->unit(), QString("t"));
    copy.reset(); // frees the hidden record
    QCOMPARE(fresh->name(), QString("Orphan"));
}

void TestPropertyTypes::removingTypesWithoutDomainKeepsOthers()
{
    registerPropertyType("NoDomain", DataTypeInt, 0, "", true);
    PropertyType* kept = registerPropertyType("WithDomain", DataTypeInt, DomainPc, "", true);
    removePropertyTypesWithoutDomain();
    QVERIFY(!findPropertyTypeByName("NoDomain", DataTypeInt));
    QCOMPARE(findPropertyTypeByName("WithDomain", DataTypeInt), kept);
}

void TestPropertyTypes::delimitedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("formula") << "=[[Area]]*[[Height]]+[[Area]]"
                             << "[["
                             << "]]" << QStringList { "Area", "Height" };
    QTest::newRow("unclosed stops") << "[[A]] [[B [[C]]"
                                    << "[["
                                    << "]]" << QStringList { "A", "B [[C" };
    QTest::newRow("last unclosed") << "[[A]] and [[B"
                                   << "[["
                                   << "]]" << QStringList { "A" };
    QTest::newRow("none") << "no names"
                          << "[["
                          << "]]" << QStringList {};
    QTest::newRow("empty name") << "[[]]"
                                << "[["
                                << "]]" << QStringList { "" };
    QTest::newRow("empty opening") << "[[A]]"
                                   << ""
                                   << "]]" << QStringList {};
}

void TestPropertyTypes::delimitedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QStringList, found);
    QCOMPARE(extractDelimitedTexts(text, open, close), found);
}

QTEST_GUILESS_MAIN(TestPropertyTypes)
#include "tst_propertyTypes.moc"
