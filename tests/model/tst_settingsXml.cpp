// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterListModel.h"
#include "model/filters/PatternListModel.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"
#include "model/xml/settingsXml.h"

#include "basic/units.h"

#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

using namespace model;

namespace {

QString written(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    return text;
}

/// A reader placed on the first start element of the text.
struct Reader
{
    explicit Reader(const QString& text)
        : reader(text)
    {
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
    }
    QXmlStreamReader reader;
};

PropertyRecord* addRecord(PropertyModel& model, const QString& name, int dataType,
    const QVariant& value, const QString& unit = QString())
{
    return model.addRecord(std::make_unique<PropertyRecord>(name, dataType, 0xffffff, value, unit));
}

} // namespace

/// Filter and pattern lists, project properties and lags as XML.
class TestSettingsXml : public QObject
{
    Q_OBJECT

private slots:
    void filterListRoundTrip();
    void patternListRoundTrip();
    void readersStopAtTheirEndElement();
    void projectPropertiesRoundTrip();
    void projectPropertyNamesAreMadeUnique();
    void projectPropertyBooleans_data();
    void projectPropertyBooleans();
    void unlistedUnitsAreRegistered();
    void malformedPropertyDocument();
    void lagRoundTrip_data();
    void lagRoundTrip();
    void lagWithoutAttributes();
};

void TestSettingsXml::filterListRoundTrip()
{
    FilterListModel filters;
    filters.addFilter(objectNamePropertyName, DataTypeString, "Wall*");
    filters.addFilter("Height", DataTypeDouble, ">2.5 & <4");
    filters.addFilter("Odd", DataTypeUnknown, "x \"quoted\"");
    const QString text = written([&](QXmlStreamWriter& w) { writeFilterList(w, filters); });
    QVERIFY(text.contains("<filter name=\"_OBJECT_NAME_\" dt=\"xs:string\" pattern=\"Wall*\"/>"));

    FilterListModel read;
    Reader in(text);
    readFilterList(in.reader, read);
    QCOMPARE(read.filters().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.filters()[i].key, filters.filters()[i].key);
        QCOMPARE(read.filters()[i].pattern, filters.filters()[i].pattern);
    }
}

void TestSettingsXml::patternListRoundTrip()
{
    PatternListModel patterns;
    patterns.addPattern("[A-Z]{3}-\\d+", "IDs like ABC-12");
    patterns.addPattern("*", "");
    const QString text = written([&](QXmlStreamWriter& w) { writePatternList(w, patterns); });
    PatternListModel read;
    Reader in(text);
    readPatternList(in.reader, read);
    QCOMPARE(read.patterns().size(), 2);
    QCOMPARE(read.patterns()[0].pattern, QString("[A-Z]{3}-\\d+"));
    QCOMPARE(read.patterns()[0].comment, QString("IDs like ABC-12"));
    QCOMPARE(read.patterns()[1].pattern, QString("*"));
}

void TestSettingsXml::readersStopAtTheirEndElement()
{
    Reader in("<rule><filterList><filter name=\"a\" dt=\"xs:string\" pattern=\"1\"/><other/>"
              "</filterList><patternList><pattern pattern=\"p\" comment=\"c\"/></patternList>"
              "<filter name=\"outside\" dt=\"xs:string\" pattern=\"2\"/></rule>");
    FilterListModel filters;
    PatternListModel patterns;
    while (!in.reader.atEnd()) {
        in.reader.readNext();
        if (in.reader.isStartElement() && in.reader.name() == QLatin1String("filterList"))
            readFilterList(in.reader, filters);
        else if (in.reader.isStartElement() && in.reader.name() == QLatin1String("patternList"))
            readPatternList(in.reader, patterns);
    }
    QCOMPARE(filters.filters().size(), 1);
    QCOMPARE(patterns.patterns().size(), 1);
}

void TestSettingsXml::projectPropertiesRoundTrip()
{
    PropertyModel source(nullptr);
    const QDateTime created(QDate(2020, 1, 2), QTime(3, 4, 5));
    const QDateTime updated(QDate(2021, 6, 7), QTime(8, 9, 10));
    PropertyRecord* cost = addRecord(source, "Cost", DataTypeDouble, 1234567.891234567, "EUR");
    cost->setCreated(created);
    cost->setCreatedBy("anna");
    cost->setUpdated(updated);
    cost->setUpdatedBy("ben");
    cost->setDesc("Budget <total> & \"more\"");
    addRecord(source, "Count", DataTypeLong, qlonglong(1) << 60);
    addRecord(source, "Start", DataTypeDate, QDate(2022, 2, 28));
    addRecord(source, "Approved", DataTypeBool, true);
    addRecord(source, "Site", DataTypeString, "North");

    const QString text = written([&](QXmlStreamWriter& w) {
        w.writeStartDocument();
        w.writeStartElement("GlobalProperties");
        writePropertyModel(w, source);
        w.writeEndElement();
        w.writeEndDocument();
    });
    PropertyModel read(nullptr);
    Reader in(text);
    int result = 0;
    readPropertyModel(in.reader, read, &result);
    QCOMPARE(result, 1);
    QCOMPARE(read.itemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const PropertyRecord* a = source.recordAt(row);
        const PropertyRecord* b = read.recordAt(row);
        QCOMPARE(b->value()->name(), a->value()->name());
        QCOMPARE(b->value()->dataType(), a->value()->dataType());
        QCOMPARE(b->value()->value(), a->value()->value());
        QCOMPARE(b->value()->unit(), a->value()->unit());
    }
    const PropertyRecord* readCost = read.recordAt(0);
    QCOMPARE(readCost->created(), created);
    QCOMPARE(readCost->createdBy(), QString("anna"));
    QCOMPARE(readCost->updated(), updated);
    QCOMPARE(readCost->updatedBy(), QString("ben"));
    QCOMPARE(readCost->desc(), QString("Budget <total> & \"more\""));
}

void TestSettingsXml::projectPropertyNamesAreMadeUnique()
{
    PropertyModel read(nullptr);
    Reader in("<PropertyModel><propRec name=\"Phase\" dt=\"xs:string\" value=\"1\"/>"
              "<propRec name=\"Phase\" dt=\"xs:string\" value=\"2\"/></PropertyModel>");
    readPropertyModel(in.reader, read, nullptr);
    QCOMPARE(read.itemCount(), 2);
    QCOMPARE(read.recordAt(0)->value()->name(), QString("Phase"));
    QCOMPARE(read.recordAt(1)->value()->name(), QString("Phase~(2)"));
    QCOMPARE(read.recordAt(1)->value()->value().toString(), QString("2"));
}

void TestSettingsXml::projectPropertyBooleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("tRuE") << "tRuE" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsXml::projectPropertyBooleans()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    PropertyModel read(nullptr);
    Reader in(QString("<PropertyModel><propRec name=\"B\" dt=\"xs:boolean\" value=\"%1\"/>"
                      "</PropertyModel>")
                  .arg(text));
    readPropertyModel(in.reader, read, nullptr);
    QCOMPARE(read.recordAt(0)->value()->value(), QVariant(value));
}

void TestSettingsXml::unlistedUnitsAreRegistered()
{
    QVERIFY(!basic::isUnitRegistered("zz_unit"));
    PropertyModel read(nullptr);
    Reader in("<PropertyModel><propRec name=\"Z\" dt=\"xs:double\" value=\"2\" unit=\"zz_unit\"/>"
              "</PropertyModel>");
    readPropertyModel(in.reader, read, nullptr);
    QVERIFY(basic::isUnitRegistered("zz_unit"));
    QCOMPARE(read.recordAt(0)->value()->unit(), QString("zz_unit"));
}

void TestSettingsXml::malformedPropertyDocument()
{
    PropertyModel read(nullptr);
    Reader in("<PropertyModel><propRec name=\"A\" dt=\"xs:string\" value=\"1\"/><broken>");
    int result = 0;
    readPropertyModel(in.reader, read, &result);
    QCOMPARE(result, -7);
}

void TestSettingsXml::lagRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("large") << 1234567.0 << "1234567";
    QTest::newRow("many digits") << 1234567.891234567 << "1234567.891234567";
    QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("tiny") << 1e-300 << "1e-300";
}

void TestSettingsXml::lagRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    const LagInfo lag(LagInfo::LinkSS, value, LagInfo::Days);
    const QString xml = written([&](QXmlStreamWriter& w) {
        writeLag(w, lag);
        w.writeEndDocument();
    });
    QCOMPARE(xml.trimmed(), QString("<lag type=\"4\" v=\"%1\" unit=\"12\"/>").arg(text));
    Reader in(xml);
    QCOMPARE(readLag(in.reader), lag);
    QVERIFY(in.reader.isStartElement()); // not moved
}

void TestSettingsXml::lagWithoutAttributes()
{
    Reader in("<lag/>");
    const LagInfo lag = readLag(in.reader);
    QCOMPARE(lag.type, 0);
    QCOMPARE(lag.value, 0.0);
    QCOMPARE(lag.unit, 0);
    // Readers accept values written with fewer digits and in exponent form.
    Reader old("<lag type=\"2\" v=\"1.23457e+06\" unit=\"10\"/>");
    QCOMPARE(readLag(old.reader), LagInfo(2, 1234570.0, 10));
}

QTEST_GUILESS_MAIN(TestSettingsXml)
#include "tst_settingsXml.moc"
