// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace model;

namespace {

const PropertyType* typeOf(int dataType)
{
    return registerPropertyType(
        QStringLiteral("valueTest_%1").arg(dataType), dataType, 0xffffff, "u", true);
}

} // namespace

/// Value objects of every data type: conversions to and from text and variants, the colour and
/// formula variants, cloning, and the factories of the property type.
class TestPropertyValues : public QObject
{
    Q_OBJECT

private slots:
    void convertsToAndFromTextAndVariant_data();
    void convertsToAndFromTextAndVariant();
    void valueTakesNameDataTypeAndUnitFromItsType();
    void longValuesKeepAll64Bits();
    void floatStaysFloat();
    void invalidDatesGiveEmptyText();
    void failedConversionsGiveDefaults();
    void formulaValuesAnswerTheirSourceText_data();
    void formulaValuesAnswerTheirSourceText();
    void cloneKeepsNumberColoursAndSource_data();
    void cloneKeepsNumberColoursAndSource();
    void plainValuesHaveNoColours();
    void colourFactorySetsTextThenBackground();
    void factoryDetectsFormulasByTheFirstCharacter();
    void factoryByDataType();
    void unknownTypeIsReadOnly();
    void createPropertyValueRegistersTheType();
};

void TestPropertyValues::convertsToAndFromTextAndVariant_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<bool>("colored");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("variantType");

    const struct
    {
        int dataType;
        QVariant typed;
        QString text;
        int variantType;
    } cases[] = {
        { DataTypeString, QVariant(QStringLiteral("Wall 1")), "Wall 1", QMetaType::QString },
        { DataTypeLong, QVariant(qlonglong(5000000000LL)), "5000000000", QMetaType::LongLong },
        { DataTypeLong, QVariant(qlonglong(-9007199254740993LL)), "-9007199254740993",
            QMetaType::LongLong },
        { DataTypeInt, QVariant(-42), "-42", QMetaType::Int },
        { DataTypeDouble, QVariant(2.5), "2.5", QMetaType::Double },
        { DataTypeDouble, QVariant(1.0 / 3.0), "0.333333333333333", QMetaType::Double },
        { DataTypeFloat, QVariant::fromValue(0.1f), "0.1", QMetaType::Float },
        { DataTypeBool, QVariant(true), "true", QMetaType::Bool },
        { DataTypeBool, QVariant(false), "false", QMetaType::Bool },
        { DataTypeDate, QVariant(QDate(2021, 3, 4)), "2021-03-04", QMetaType::QDate },
        { DataTypeDateTime, QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))),
            "2021-03-04T05:06:07", QMetaType::QDateTime },
        { DataTypeID, QVariant(QStringLiteral("ID-1")), "ID-1", QMetaType::QString },
        { DataTypeIDREF, QVariant(QStringLiteral("ID-2")), "ID-2", QMetaType::QString },
        { DataTypeURI, QVariant(QStringLiteral("https://example.org/a b")),
            "https://example.org/a b", QMetaType::QString },
    };
    for (const auto& c : cases) {
        for (bool colored : { false, true }) {
            const QString name = QStringLiteral("%1 %2%3").arg(dataTypeToString(c.dataType), c.text,
                colored ? QStringLiteral(" colour") : QString());
            QTest::newRow(qPrintable(name))
                << c.dataType << colored << c.typed << c.text << c.variantType;
        }
    }
}

void TestPropertyValues::convertsToAndFromTextAndVariant()
{
    QFETCH(int, dataType);
    QFETCH(bool, colored);
    QFETCH(QVariant, typed);
    QFETCH(QString, text);
    QFETCH(int, variantType);

    const PropertyType* type = typeOf(dataType);
    auto make = [&](const QVariant& v) {
        return std::unique_ptr<IProperty>(
            colored ? type->createColorValue(v, Qt::black, Qt::white) : type->createValue(v));
    };

    // From a typed variant.
    auto fromTyped = make(typed);
    QVERIFY(fromTyped);
    QCOMPARE(fromTyped->value().userType(), variantType);
    QCOMPARE(fromTyped->value(), typed);
    QCOMPARE(fromTyped->text(), text);
    QCOMPARE(fromTyped->toString(), text);

    // From its text: the same value comes back.
    auto fromText = make(QVariant(text));
    QCOMPARE(fromText->value().userType(), variantType);
    QCOMPARE(fromText->value(), typed);
    QCOMPARE(fromText->text(), text);

    // setValue accepts both forms.
    auto target = make(defaultValueOf(dataType));
    target->setValue(QVariant(text));
    QCOMPARE(target->value(), typed);
    target->setValue(defaultValueOf(dataType));
    target->setValue(typed);
    QCOMPARE(target->text(), text);
}

void TestPropertyValues::valueTakesNameDataTypeAndUnitFromItsType()
{
    PropertyType* type = registerPropertyType("Height", DataTypeDouble, DomainGeometry, "m", true);
    std::unique_ptr<IProperty> value(type->createValue(3.0));
    QCOMPARE(value->name(), QString("Height"));
    QCOMPARE(value->dataType(), int(DataTypeDouble));
    QCOMPARE(value->unit(), QString("m"));
    QVERIFY(value->sourceDataTypeName().isEmpty());
    QCOMPARE(value->propertyType(), type);
    QCOMPARE(value->keyText(), QString("Height##xs:double"));
}

void TestPropertyValues::longValuesKeepAll64Bits()
{
    const PropertyType* type = typeOf(DataTypeLong);
    const qlonglong big = (qlonglong(1) << 31) + 7;
    std::unique_ptr<IProperty> value(type->createValue(QString::number(big)));
    QCOMPARE(value->value().toLongLong(), big);
    QCOMPARE(value->text(), QString("2147483655"));
    std::unique_ptr<IProperty> copy(value->clone());
    QCOMPARE(copy->text(), QString("2147483655"));

    // A 32-bit value does not take what does not fit: it gets 0 rather than the low 32 bits.
    std::unique_ptr<IProperty> narrow(typeOf(DataTypeInt)->createValue(QString::number(big)));
    QCOMPARE(narrow->value(), QVariant(0));
    narrow->setValue(std::numeric_limits<int>::max());
    QCOMPARE(narrow->text(), QString("2147483647"));
    narrow->setValue(QVariant(big));
    QCOMPARE(narrow->value(), QVariant(0));
    narrow->setValue(QVariant(qlonglong(std::numeric_limits<int>::min())));
    QCOMPARE(narrow->text(), QString("-2147483648"));
}

void TestPropertyValues::floatStaysFloat()
{
    PropertyFloat value(0.1f, typeOf(DataTypeFloat));
    QCOMPARE(value.value().userType(), int(QMetaType::Float));
    QCOMPARE(value.text(), QString("0.1"));
    value.setValue(QVariant(1.0 / 3.0));
    QCOMPARE(value.text(), QString("0.333333"));
}

void TestPropertyValues::invalidDatesGiveEmptyText()
{
    PropertyDate date(QDate(), typeOf(DataTypeDate));
    QCOMPARE(date.text(), QString());
    PropertyDateTime dateTime(QDateTime(), typeOf(DataTypeDateTime));
    QCOMPARE(dateTime.text(), QString());
    dateTime.setValue(QStringLiteral("not a date"));
    QVERIFY(!dateTime.value().toDateTime().isValid());
}

void TestPropertyValues::failedConversionsGiveDefaults()
{
    PropertyDouble number(4.0, typeOf(DataTypeDouble));
    number.setValue(QStringLiteral("four"));
    QCOMPARE(number.value(), QVariant(0.0));
    PropertyInt integer(4, typeOf(DataTypeInt));
    integer.setValue(QVariant());
    QCOMPARE(integer.value(), QVariant(0));
}

void TestPropertyValues::formulaValuesAnswerTheirSourceText_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("number");
    QTest::newRow("long") << int(DataTypeLong) << QVariant(qlonglong(6000000000LL));
    QTest::newRow("int") << int(DataTypeInt) << QVariant(12);
    QTest::newRow("double") << int(DataTypeDouble) << QVariant(1.25);
    QTest::newRow("float") << int(DataTypeFloat) << QVariant::fromValue(1.5f);
}

void TestPropertyValues::formulaValuesAnswerTheirSourceText()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, number);
    const QString formula = QStringLiteral("=SUM([[Area]])");
    std::unique_ptr<IProperty> value(typeOf(dataType)->createValue(formula));
    QCOMPARE(value->value(), QVariant(formula));
    QCOMPARE(value->text(), formula);

    // The evaluated number goes into the value; what is shown and stored stays the formula.
    value->setValue(number);
    QCOMPARE(value->value(), QVariant(formula));
    QCOMPARE(value->text(), formula);
    std::unique_ptr<IProperty> copy(value->clone());
    QCOMPARE(copy->text(), formula);
}

void TestPropertyValues::cloneKeepsNumberColoursAndSource_data()
{
    formulaValuesAnswerTheirSourceText_data();
}

template <class Source>
static void checkSourceClone(const PropertyType* type, const QVariant& number)
{
    Source original(0, type);
    original.setSourceText(QStringLiteral("=AVG"));
    original.setValue(number);
    original.setBackgroundColor(QColor("#eee"));
    original.setForegroundColor(QColor("#000"));
    std::unique_ptr<IProperty> copy(original.clone());
    auto* typed = dynamic_cast<Source*>(copy.get());
    QVERIFY(typed);
    QCOMPARE(typed->sourceText(), QString("=AVG"));
    QCOMPARE(QVariant::fromValue(typed->typedValue()), number);
    QCOMPARE(typed->backgroundColor(), QColor("#eee"));
    QCOMPARE(typed->textColor(), QColor("#000"));
    QCOMPARE(typed->propertyType(), type);
}

void TestPropertyValues::cloneKeepsNumberColoursAndSource()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, number);
    const PropertyType* type = typeOf(dataType);
    switch (dataType) {
    case DataTypeLong:
        checkSourceClone<PropertyLongSource>(type, number);
        break;
    case DataTypeInt:
        checkSourceClone<PropertyIntSource>(type, number);
        break;
    case DataTypeDouble:
        checkSourceClone<PropertyDoubleSource>(type, number);
        break;
    case DataTypeFloat:
        checkSourceClone<PropertyFloatSource>(type, number);
        break;
    }
}

void TestPropertyValues::plainValuesHaveNoColours()
{
    PropertyString plain(QStringLiteral("x"), typeOf(DataTypeString));
    plain.setBackgroundColor(Qt::red);
    plain.setTextColor(Qt::blue);
    QVERIFY(!plain.backgroundColor().isValid());
    QVERIFY(!plain.foregroundColor().isValid());

    PropertyStringColor colored(QStringLiteral("x"), typeOf(DataTypeString));
    QVERIFY(!colored.backgroundColor().isValid());
    QVERIFY(!colored.textColor().isValid());
    colored.setBackgroundColor(Qt::red);
    colored.setTextColor(Qt::blue);
    std::unique_ptr<IProperty> copy(colored.clone());
    QVERIFY(dynamic_cast<PropertyStringColor*>(copy.get()));
    QCOMPARE(copy->backgroundColor(), QColor(Qt::red));
    QCOMPARE(copy->foregroundColor(), QColor(Qt::blue));
    QCOMPARE(copy->text(), QString("x"));
}

void TestPropertyValues::colourFactorySetsTextThenBackground()
{
    std::unique_ptr<IProperty> value(
        typeOf(DataTypeDouble)->createColorValue("=1", QColor("#fff"), QColor("#f00")));
    // The colour factory does not detect formulas.
    QVERIFY(dynamic_cast<PropertyDoubleColor*>(value.get()));
    QVERIFY(!dynamic_cast<PropertyDoubleSource*>(value.get()));
    QCOMPARE(value->textColor(), QColor("#fff"));
    QCOMPARE(value->backgroundColor(), QColor("#f00"));
}

void TestPropertyValues::factoryDetectsFormulasByTheFirstCharacter()
{
    const PropertyType* type = typeOf(DataTypeDouble);
    std::unique_ptr<IProperty> formula(type->createValue("=MINMAX"));
    auto* source = dynamic_cast<PropertyDoubleSource*>(formula.get());
    QVERIFY(source);
    QCOMPARE(source->typedValue(), 0.0);
    QCOMPARE(source->sourceText(), QString("=MINMAX"));

    std::unique_ptr<IProperty> number(type->createValue("2.5"));
    QVERIFY(!dynamic_cast<PropertyDoubleSource*>(number.get()));
    QCOMPARE(number->value(), QVariant(2.5));

    std::unique_ptr<IProperty> blank(type->createValue(" =MINMAX"));
    QVERIFY(dynamic_cast<PropertyDouble*>(blank.get()));
    QVERIFY(!dynamic_cast<PropertyDoubleSource*>(blank.get()));
    QCOMPARE(blank->value(), QVariant(0.0));

    // A text value beginning with "=" is no formula.
    std::unique_ptr<IProperty> text(typeOf(DataTypeString)->createValue("=SUM"));
    QVERIFY(dynamic_cast<PropertyString*>(text.get()));
}

void TestPropertyValues::factoryByDataType()
{
    const PropertyType unknown("factoryUnknown", DomainGeometry, "", true, "xs:duration");
    std::unique_ptr<IProperty> unknownValue(unknown.createValue("P1D"));
    QVERIFY(dynamic_cast<PropertyUnknownType*>(unknownValue.get()));
    QCOMPARE(unknownValue->sourceDataTypeName(), QString("xs:duration"));
    QCOMPARE(unknownValue->sourceTypeName(), QString("xs:duration"));
    QVERIFY(!unknown.createColorValue("P1D", Qt::black, Qt::white));

    for (int dataType : { -1, 1, 13 }) {
        const PropertyType other(dataType, "factoryOther", DomainGeometry, "", true, true);
        QVERIFY(!other.createValue("x"));
        QVERIFY(!other.createColorValue("x", Qt::black, Qt::white));
    }

    // Values made by a local copy point to the registered record, which outlives the copy.
    std::unique_ptr<IProperty> value;
    {
        const PropertyType local(DataTypeURI, "factoryLocal", DomainGeometry, "", true, true);
        value.reset(local.createValue("file:///a"));
        QVERIFY(dynamic_cast<PropertyURI*>(value.get()));
    }
    QCOMPARE(value->propertyType(), findPropertyTypeByName("factoryLocal", DataTypeURI));
}

void TestPropertyValues::unknownTypeIsReadOnly()
{
    std::unique_ptr<IProperty> value(createUnknownTypeValue(
        "unknownReadOnly", "xs:gYear", DomainGeometry, "", false, QStringLiteral("2020")));
    value->setValue(QStringLiteral("1999"));
    QCOMPARE(value->text(), QString("2020"));
    QCOMPARE(value->dataType(), 0);
    QCOMPARE(value->sourceDataTypeName(), QString("xs:gYear"));
    std::unique_ptr<IProperty> copy(value->clone());
    QCOMPARE(copy->text(), QString("2020"));
}

void TestPropertyValues::createPropertyValueRegistersTheType()
{
    QVERIFY(!findPropertyTypeByName("Station", DataTypeDouble));
    std::unique_ptr<IProperty> value(
        createPropertyValue("Station", DataTypeDouble, DomainGeometry, "m", true, 12.5));
    PropertyType* registered = findPropertyTypeByName("Station", DataTypeDouble);
    QVERIFY(registered);
    QCOMPARE(value->propertyType(), registered);
    QCOMPARE(registered->unit(), QString("m"));
    QCOMPARE(registered->creationFlag(), false);
    QCOMPARE(value->value(), QVariant(12.5));
}

QTEST_GUILESS_MAIN(TestPropertyValues)
#include "tst_propertyValues.moc"
