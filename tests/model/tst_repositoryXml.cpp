// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/repository/Repository.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"
#include "model/xml/repositoryXml.h"

#include "basic/UnitCatalog.h"
#include "support/RecordingProgress.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace model;

namespace {

std::unique_ptr<IProperty> value(
    const QString& name, int dataType, const QVariant& v, const QString& unit = QString())
{
    return std::unique_ptr<IProperty>(createPropertyValue(name, dataType, 1, unit, true, v));
}

QString written(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    return text;
}

/// A reader placed on the first start element of the text.
class Reader
{
public:
    explicit Reader(const QString& text)
        : reader(text)
    {
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
    }
    QXmlStreamReader reader;
};

int countOf(const QString& text, const QString& part) { return text.count(part); }

} // namespace

/// The XML form of repositories and of self-describing property elements.
class TestRepositoryXml : public QObject
{
    Q_OBJECT

private slots:
    void valuesRoundTripWithTheirOwnNumbering_data();
    void valuesRoundTripWithTheirOwnNumbering();
    void callerNumbersAreUsedAndOthersWrittenAsIds();
    void fileNumbersGoThroughTheCallerMap();
    void typesAreWrittenWithUnitAndInheritance();
    void linkRuleTypesAreNotRead();
    void multiPartValuesOfModelFormats();
    void formulaTextsStayTexts();
    void brokenDocumentsAreReported_data();
    void brokenDocumentsAreReported();
    void controlCharactersAreDropped();
    void unknownUnitsAndDataTypesSurvive();
    void modelSectionIsSelfDescribing();
    void valuesOfOnlySomeElements();
};

void TestRepositoryXml::valuesRoundTripWithTheirOwnNumbering_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << int(DataTypeString) << QVariant(QString("a <b> & 'c'"));
    QTest::newRow("double 0.1") << int(DataTypeDouble) << QVariant(0.1);
    QTest::newRow("double third") << int(DataTypeDouble) << QVariant(1.0 / 3.0);
    QTest::newRow("double large") << int(DataTypeDouble) << QVariant(1234567.891234567);
    QTest::newRow("float") << int(DataTypeFloat) << QVariant(0.1f);
    QTest::newRow("long 64-bit") << int(DataTypeLong)
                                 << QVariant(qlonglong(std::numeric_limits<qint64>::max() - 7));
    QTest::newRow("int") << int(DataTypeInt) << QVariant(-42);
    QTest::newRow("bool") << int(DataTypeBool) << QVariant(true);
    QTest::newRow("date") << int(DataTypeDate) << QVariant(QDate(2021, 3, 4));
    QTest::newRow("date-time") << int(DataTypeDateTime)
                               << QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    QTest::newRow("uri") << int(DataTypeURI) << QVariant(QString("https://example.org/?a=1&b=2"));
}

void TestRepositoryXml::valuesRoundTripWithTheirOwnNumbering()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    const QString name = QStringLiteral("RoundTrip_") + QString::number(dataType);

    Repository source;
    source.setProperty("A", ::value(name, dataType, value));
    source.setProperty("B", ::value(name, dataType, value));
    source.setProperty("B", ::value("Comment", DataTypeString, "only B"));

    IdIndexMapper none;
    const QString text
        = written([&](QXmlStreamWriter& w) { writeRepository(w, none, source, {}, nullptr); });
    // Two elements numbered 1 and 2 by the repository itself.
    QCOMPARE(countOf(text, "<ID "), 2);
    QVERIFY(text.contains("k=\"1\""));
    QVERIFY(text.contains("k=\"2\""));
    QVERIFY(text.contains("refID=\"1\""));
    QVERIFY(text.contains("refID=\"2\""));
    QVERIFY(!text.contains("refID=\"A\""));

    Repository target;
    IdReplacementMap callerIds;
    int result = 99;
    Reader in(text);
    readRepository(in.reader, 1, callerIds, target, &result);
    QVERIFY(result >= 0);
    for (const char* id : { "A", "B" }) {
        const IProperty* read = target.findProperty(id, name, dataType);
        QVERIFY2(read, id);
        QCOMPARE(read->value(), source.findProperty(id, name, dataType)->value());
    }
    QCOMPARE(
        target.findProperty("B", "Comment", DataTypeString)->value().toString(), QString("only B"));
    QVERIFY(!target.findProperty("A", "Comment", DataTypeString));
}

void TestRepositoryXml::callerNumbersAreUsedAndOthersWrittenAsIds()
{
    Repository source;
    source.setProperty("A", value("Note", DataTypeString, "a"));
    source.setProperty("B", value("Note", DataTypeString, "b"));
    IdIndexMapper callerRefs;
    callerRefs.indexOf("Z");
    callerRefs.indexOf("A"); // number 2
    const QString text = written(
        [&](QXmlStreamWriter& w) { writeRepository(w, callerRefs, source, {}, nullptr); });
    QVERIFY(!text.contains("IDMapping"));
    QVERIFY(text.contains("refID=\"2\""));
    QVERIFY(text.contains("refID=\"B\""));

    // The caller reads with its own mapping of the numbers it wrote.
    IdReplacementMap callerIds;
    callerIds.insert("2", "A");
    Repository target;
    Reader in(text);
    readRepository(in.reader, 1, callerIds, target, nullptr);
    QCOMPARE(target.findProperty("A", "Note", DataTypeString)->value().toString(), QString("a"));
    QCOMPARE(target.findProperty("B", "Note", DataTypeString)->value().toString(), QString("b"));
}

void TestRepositoryXml::fileNumbersGoThroughTheCallerMap()
{
    registerPropertyType("Mapped", DataTypeString, 1, QString(), true);
    const QString text = "<repository><IDMapping><ID k=\"1\" v=\"X\"/></IDMapping>"
                         "<propertyTypeSection><ptype key=\"1\" name=\"Mapped\" "
                         "datatype=\"xs:string\" unit=\"\" inh=\"true\"/></propertyTypeSection>"
                         "<propertySection><property refID=\"1\" refType=\"1\">v</property>"
                         "<property refID=\"raw\" refType=\"1\">w</property>"
                         "</propertySection></repository>";
    IdReplacementMap callerIds;
    callerIds.insert("X", "Y");
    Repository target;
    Reader in(text);
    readRepository(in.reader, 1, callerIds, target, nullptr);
    QCOMPARE(target.findProperty("Y", "Mapped", DataTypeString)->value().toString(), QString("v"));
    QVERIFY(!target.findProperty("X", "Mapped", DataTypeString));
    // A reference that the mapping does not know stays the ID itself.
    QCOMPARE(
        target.findProperty("raw", "Mapped", DataTypeString)->value().toString(), QString("w"));
}

void TestRepositoryXml::typesAreWrittenWithUnitAndInheritance()
{
    Repository source;
    registerPropertyType("Length", DataTypeDouble, 1, "m", false);
    source.setProperty("A", value("Length", DataTypeDouble, 2.5, "m"));
    // Values keep their registered record, so this re-registration changes what is written.
    registerPropertyType("Length", DataTypeDouble, 1, "m", false);
    IdIndexMapper none;
    const QString text
        = written([&](QXmlStreamWriter& w) { writeRepository(w, none, source, {}, nullptr); });
    QVERIFY2(text.contains("name=\"Length\" datatype=\"xs:double\" unit=\"m\" inh=\"false\""),
        qPrintable(text));

    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    readRepository(in.reader, 4, ids, target, nullptr);
    QVERIFY(target.hasPropertyType("Length##xs:double"));
    const PropertyType* type = findPropertyType(PropertyTypeKey("Length", DataTypeDouble));
    QVERIFY(type);
    QCOMPARE(type->unit(), QString("m"));
    QVERIFY(!type->isInheritable());
    QVERIFY(type->domains() & 4);
}

void TestRepositoryXml::linkRuleTypesAreNotRead()
{
    const QString text = "<repository><propertyTypeSection>"
                         "<ptype key=\"1\" name=\"vqLinkRule\" datatype=\"xs:string\" unit=\"\" "
                         "inh=\"true\"/></propertyTypeSection><propertySection>"
                         "<property refID=\"e\" refType=\"1\">rule</property>"
                         "<property refID=\"e\" refType=\"7\">unknown ref</property>"
                         "</propertySection></repository>";
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    int result = 5;
    readRepository(in.reader, 1, ids, target, &result);
    QCOMPARE(result, 0);
    QVERIFY(!target.hasPropertyType("vqLinkRule##xs:string"));
    QVector<IProperty*> values;
    target.collectProperties("e", values);
    QVERIFY(values.isEmpty());
    QVERIFY(in.reader.isEndElement());
    QCOMPARE(in.reader.name().toString(), QString("repository"));
}

void TestRepositoryXml::multiPartValuesOfModelFormats()
{
    IdIndexMapper refs;
    refs.indexOf("GUID-A");
    refs.indexOf("GUID-B");
    const auto ref = value("vqiRelated", DataTypeIDREF, "GUID-A;GUID-B");
    const auto plain = value("vqiNote", DataTypeString, "GUID-A;GUID-B");
    const auto other = value("Related", DataTypeIDREF, "GUID-A;GUID-B");
    const QString text = written([&](QXmlStreamWriter& w) {
        w.writeStartElement("propertySection");
        writePropertyElement(w, refs, ref.get(), "GUID-A");
        writePropertyElement(w, refs, plain.get(), "GUID-A");
        writePropertyElement(w, refs, other.get(), "GUID-B");
        w.writeEndElement();
    });
    QVERIFY2(text.contains("<property refID=\"1\" name=\"vqiRelated\" datatype=\"xs:IDREF\">"
                           "<val>1</val><val>2</val></property>"),
        qPrintable(text));
    QVERIFY(text.contains("name=\"vqiNote\" datatype=\"xs:string\">GUID-A;GUID-B</property>"));
    QVERIFY(text.contains("name=\"Related\" datatype=\"xs:IDREF\">GUID-A;GUID-B</property>"));

    IdReplacementMap ids;
    ids.insert("1", "GUID-A");
    ids.insert("2", "GUID-B");
    Reader in(text);
    QList<XmlPropertyRecord> records;
    while (!in.reader.atEnd()) {
        in.reader.readNext();
        if (in.reader.isStartElement() && in.reader.name() == QLatin1String("property")) {
            XmlPropertyRecord record;
            readPropertyRecord(in.reader, ids, record);
            records << record;
        }
    }
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].value.toString(), QString("GUID-A;GUID-B"));
    QCOMPARE(records[0].elementId, QString("GUID-A"));
    QCOMPARE(records[0].dataType, int(DataTypeIDREF));
    QCOMPARE(records[1].value.toString(), QString("GUID-A;GUID-B"));
    QCOMPARE(records[2].elementId, QString("GUID-B"));

    // Empty parts are kept.
    Reader parts("<property refID=\"x\" name=\"vqiList\" datatype=\"xs:anyURI\">"
                 "<val>1</val><val></val><val>3</val></property>");
    XmlPropertyRecord record;
    readPropertyRecord(parts.reader, ids, record);
    QCOMPARE(record.value.toString(), QString("1;;3"));
}

void TestRepositoryXml::formulaTextsStayTexts()
{
    const QString text = "<repository><propertySection>"
                         "<property refID=\"e\" name=\"Twice\" datatype=\"xs:double\">"
                         "=[[Height##xs:double]]*2</property>"
                         "<property refID=\"e\" name=\"Count\" datatype=\"xs:int\">12x</property>"
                         "</propertySection></repository>";
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    readRepository(in.reader, 1, ids, target, nullptr);
    const IProperty* formula = target.findProperty("e", "Twice", DataTypeDouble);
    QVERIFY(formula);
    QCOMPARE(formula->text(), QString("=[[Height##xs:double]]*2"));
    // A number that does not convert is stored as 0.
    QCOMPARE(target.findProperty("e", "Count", DataTypeInt)->value().toInt(), 0);
}

void TestRepositoryXml::brokenDocumentsAreReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("cut inside the mapping") << "<repository><IDMapping><ID k=\"1\" v=\"X\"/>";
    QTest::newRow("cut inside the values")
        << "<repository><propertySection><property refID=\"e\" name=\"N\" "
           "datatype=\"xs:string\">v</property>";
    QTest::newRow("malformed") << "<repository><propertySection></repository>";
}

void TestRepositoryXml::brokenDocumentsAreReported()
{
    QFETCH(QString, text);
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    int result = 0;
    readRepository(in.reader, 1, ids, target, &result);
    QVERIFY(result < 0);
}

void TestRepositoryXml::controlCharactersAreDropped()
{
    Repository source;
    source.setProperty("e",
        value("Memo", DataTypeString,
            QString("a\x01"
                    "b\tc\nd\re")));
    IdIndexMapper none;
    const QString text
        = written([&](QXmlStreamWriter& w) { writeRepository(w, none, source, {}, nullptr); });
    QVERIFY(!text.contains(QChar(1)));
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    readRepository(in.reader, 1, ids, target, nullptr);
    QCOMPARE(target.findProperty("e", "Memo", DataTypeString)->value().toString(),
        QString("ab\tc\nd\re"));
}

void TestRepositoryXml::unknownUnitsAndDataTypesSurvive()
{
    const QString text
        = "<repository><propertySection>"
          "<property refID=\"e\" name=\"Odd\" datatype=\"xs:duration\" unit=\"furlong_x\">P1D"
          "</property></propertySection></repository>";
    QVERIFY(!basic::UnitCatalog::defaultCatalog()->codes().contains("furlong_x"));
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    readRepository(in.reader, 1, ids, target, nullptr);
    QVERIFY(basic::UnitCatalog::defaultCatalog()->codes().contains("furlong_x"));
    const IProperty* odd = target.findProperty("e", "Odd", DataTypeUnknown);
    QVERIFY(odd);
    QCOMPARE(odd->text(), QString("P1D"));
    QCOMPARE(odd->unit(), QString("furlong_x"));

    // Written again, the value keeps the data-type name it came with.
    const QString again
        = written([&](QXmlStreamWriter& w) { writePropertyElement(w, IdIndexMapper(), odd, "e"); });
    QVERIFY2(again.contains("datatype=\"xs:duration\" unit=\"furlong_x\">P1D"), qPrintable(again));
    QCOMPARE(normalizedUnitCode(QString()), QString());
}

void TestRepositoryXml::modelSectionIsSelfDescribing()
{
    testSupport::TestModel model;
    for (int i = 0; i < 25; ++i)
        model.repository().setProperty(
            QString("E%1").arg(i), value("Height", DataTypeDouble, 3.25, "m"));
    IdIndexMapper refs;
    refs.indexOf("E1");
    testSupport::RecordingProgress progress;
    const QString text = written(
        [&](QXmlStreamWriter& w) { writeModelPropertySection(w, model, refs, &progress); });
    QVERIFY(text.startsWith("<propertySection version=\"1.3\">"));
    QVERIFY2(text.contains("<property refID=\"1\" name=\"Height\" datatype=\"xs:double\" "
                           "unit=\"m\">3.25</property>"),
        qPrintable(text));
    QVERIFY(text.contains("<property refID=\"E2\" name=\"Height\""));
    QCOMPARE(progress.lines, QStringList { "Writing 'propertySection' ..." });
    QCOMPARE(progress.fractions, (QList<double> { 0.0, 0.4, 0.8, 1.0 }));

    IdReplacementMap ids;
    ids.insert("1", "E1");
    Reader in(text);
    Repository target;
    readPropertySection(in.reader, 1, ids, target, {}, nullptr);
    for (int i = 0; i < 25; ++i) {
        const IProperty* read
            = target.findProperty(QString("E%1").arg(i), "Height", DataTypeDouble);
        QVERIFY(read);
        QCOMPARE(read->value().toDouble(), 3.25);
        QCOMPARE(read->unit(), QString("m"));
    }
}

void TestRepositoryXml::valuesOfOnlySomeElements()
{
    Repository source;
    source.setProperty("A", value("Note", DataTypeString, "a"));
    source.setProperty("B", value("Note", DataTypeString, "b"));
    IdIndexMapper none;
    const QString text
        = written([&](QXmlStreamWriter& w) { writeRepository(w, none, source, { "B" }, nullptr); });
    Repository target;
    IdReplacementMap ids;
    Reader in(text);
    readRepository(in.reader, 1, ids, target, nullptr);
    QVERIFY(!target.findProperty("A", "Note", DataTypeString));
    QCOMPARE(target.findProperty("B", "Note", DataTypeString)->value().toString(), QString("b"));
}

QTEST_GUILESS_MAIN(TestRepositoryXml)
#include "tst_repositoryXml.moc"
