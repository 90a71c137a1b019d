// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/VqiPropertySectionReader.h"

#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include <QXmlStreamReader>
#include <QtTest>

using datamodelVqi::VqiPropertySectionReader;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// A running import without file: the reading entry as provider of a fresh factory's model.
struct Import
{
    OwningFactory factory;
    datamodelVqi::DataVqi provider { nullptr, nullptr };
    testSupport::RecordingProgress log;

    Import()
    {
        provider.setFactory(&factory);
        provider.pushProgress(&log);
        factory.beginModel();
    }

    /// Reads the section text (the "propertySection" element) in the version it names.
    QXmlStreamReader::Error read(const QByteArray& section)
    {
        QXmlStreamReader reader(section);
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
        VqiPropertySectionReader(&provider).readPropertySection(
            reader, reader.attributes().value(QStringLiteral("version")).toString());
        return reader.error();
    }

    const model::IProperty* value(const QString& id, const QString& name, int dataType) const
    {
        return factory.model()->repository().findProperty(id, name, dataType);
    }
};

QByteArray section(const QByteArray& version, const QByteArray& body)
{
    return "<propertySection version=\"" + version + "\">" + body + "</propertySection>";
}

} // namespace

/// Reading the property section of a VQI XML file in its table form and its older list form.
class TestVqiPropertySectionReader : public QObject
{
    Q_OBJECT

private slots:
    void versionChoosesTheForm_data();
    void versionChoosesTheForm();
    void instanceValuesAreConverted_data();
    void instanceValuesAreConverted();
    void laterInstanceOfOneNumberWins();
    void setsReachMappedAndScopedObjects();
    void skippedObjectsGetNoValues();
    void listFormReadsSelfDescribingValues();
    void cancelRaisesAborted();
    void cutOffSectionKeepsWhatWasRead();
};

void TestVqiPropertySectionReader::versionChoosesTheForm_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("tableForm");
    QTest::newRow("1.7") << QByteArray("1.7") << true;
    // Versions compare as texts: "1.10" sorts before "1.7".
    QTest::newRow("1.10 is older") << QByteArray("1.10") << false;
    QTest::newRow("2.0") << QByteArray("2.0") << true;
    QTest::newRow("1.3") << QByteArray("1.3") << false;
}

void TestVqiPropertySectionReader::versionChoosesTheForm()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, tableForm);
    Import import;
    // Each form reads only its own elements, so the stored value tells which form was read.
    import.read(section(version,
        "<propInst nr=\"1\" name=\"Storey\" datatype=\"xs:string\">EG</propInst>"
        "<propSet refID=\"w1\">1</propSet>"
        "<property refID=\"w2\" name=\"Storey\" datatype=\"xs:string\">OG</property>"));
    QCOMPARE(import.value("w1", "Storey", model::DataTypeString) != nullptr, tableForm);
    QCOMPARE(import.value("w2", "Storey", model::DataTypeString) != nullptr, !tableForm);
    const QString closing = tableForm
        ? QStringLiteral("[] 'propertySection' with 1 instances and 1 sets read.")
        : QStringLiteral("[] 'propertySection' read.");
    QCOMPARE(import.log.lines,
        QStringList({ QStringLiteral("[] Reading 'propertySection' ..."), closing }));
}

void TestVqiPropertySectionReader::instanceValuesAreConverted_data()
{
    QTest::addColumn<QByteArray>("instance");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("int") << QByteArray("datatype=\"xs:int\">42") << int(model::DataTypeInt)
                         << QVariant(qlonglong(42));
    QTest::newRow("int formula stays text")
        << QByteArray("datatype=\"xs:int\">=A+1") << int(model::DataTypeInt)
        << QVariant(QStringLiteral("=A+1"));
    QTest::newRow("int not a number is 0")
        << QByteArray("datatype=\"xs:int\">abc") << int(model::DataTypeInt)
        << QVariant(qlonglong(0));
    QTest::newRow("double") << QByteArray("datatype=\"xs:double\">2.5")
                            << int(model::DataTypeDouble) << QVariant(2.5);
    QTest::newRow("two parts joined")
        << QByteArray("datatype=\"xs:string\"><val>a</val><val>b</val>")
        << int(model::DataTypeString) << QVariant(QStringLiteral("a;b"));
    QTest::newRow("date") << QByteArray("datatype=\"xs:date\">2024-05-06")
                          << int(model::DataTypeDate) << QVariant(QDate(2024, 5, 6));
}

void TestVqiPropertySectionReader::instanceValuesAreConverted()
{
    QFETCH(QByteArray, instance);
    QFETCH(int, dataType);
    QFETCH(QVariant, expected);
    Import import;
    import.read(section("1.7",
        "<propInst nr=\"1\" name=\"P\" " + instance + "</propInst><propSet refID=\"w\">1</propSet>"));
    const model::IProperty* value = import.value("w", "P", dataType);
    QVERIFY(value);
    QCOMPARE(value->value(), expected);
}

void TestVqiPropertySectionReader::laterInstanceOfOneNumberWins()
{
    Import import;
    import.read(section("1.7",
        "<propInst nr=\"1\" name=\"P\" datatype=\"xs:string\">old</propInst>"
        "<propSet refID=\"a\">1</propSet>"
        "<propInst nr=\"1\" name=\"P\" datatype=\"xs:string\">new</propInst>"
        "<propSet refID=\"b\">1 7</propSet>"));
    QCOMPARE(import.value("a", "P", model::DataTypeString)->value().toString(), QString("old"));
    // The unknown number 7 gives nothing and stops nothing.
    QCOMPARE(import.value("b", "P", model::DataTypeString)->value().toString(), QString("new"));
}

void TestVqiPropertySectionReader::setsReachMappedAndScopedObjects()
{
    Import import;
    import.provider.idReplacementMap().insert(QStringLiteral("3"), QStringLiteral("wall"));
    import.provider.idReplacementMap().insert(QStringLiteral("4"), QStringLiteral("door"));
    import.factory.options().idNamespace = QStringLiteral("ns");
    import.read(section("1.7",
        "<propInst nr=\"1\" name=\"Host\" datatype=\"xs:IDREF\">4</propInst>"
        "<propInst nr=\"2\" name=\"Unknown\" datatype=\"xs:thing\">x</propInst>"
        "<propSet refID=\"3\">  2 1 </propSet>"));
    const model::IProperty* host = import.value("ns::wall", "Host", model::DataTypeIDREF);
    QVERIFY(host);
    QCOMPARE(host->value().toString(), QString("door"));
    const model::IProperty* unknown = import.value("ns::wall", "Unknown", model::DataTypeUnknown);
    QVERIFY(unknown);
    QCOMPARE(unknown->sourceDataTypeName(), QString("xs:thing"));
}

void TestVqiPropertySectionReader::skippedObjectsGetNoValues()
{
    Import import;
    import.factory.options().idNamespace = QStringLiteral("ns");
    import.provider.skippedIds().insert(QStringLiteral("ns::gone"));
    import.read(section("1.7",
        "<propInst nr=\"1\" name=\"P\" datatype=\"xs:string\">v</propInst>"
        "<propSet refID=\"gone\">1</propSet><propSet refID=\"kept\">1</propSet>"));
    QVERIFY(!import.value("ns::gone", "P", model::DataTypeString));
    QVERIFY(import.value("ns::kept", "P", model::DataTypeString));

    Import older;
    older.factory.options().idNamespace = QStringLiteral("ns");
    older.provider.skippedIds().insert(QStringLiteral("ns::gone"));
    older.read(section("1.3",
        "<property refID=\"gone\" name=\"P\" datatype=\"xs:string\">v</property>"
        "<property refID=\"kept\" name=\"P\" datatype=\"xs:string\">v</property>"));
    QVERIFY(!older.value("ns::gone", "P", model::DataTypeString));
    QVERIFY(older.value("ns::kept", "P", model::DataTypeString));
}

void TestVqiPropertySectionReader::listFormReadsSelfDescribingValues()
{
    Import import;
    import.provider.idReplacementMap().insert(QStringLiteral("1"), QStringLiteral("wall"));
    import.read(section("1.3",
        "<!-- Properties from Property Providers -->"
        "<property refID=\"1\" name=\"Area\" datatype=\"xs:double\" unit=\"m2\">12.5</property>"
        "<property refID=\"1\" name=\"vqiList\" datatype=\"xs:int\"><val>1</val><val>2</val>"
        "</property>"));
    const model::IProperty* area = import.value("wall", "Area", model::DataTypeDouble);
    QVERIFY(area);
    QCOMPARE(area->value().toDouble(), 12.5);
    QCOMPARE(area->unit(), QString("m2"));
    QVERIFY(import.value("wall", "vqiList", model::DataTypeInt));
}

void TestVqiPropertySectionReader::cancelRaisesAborted()
{
    Import import;
    import.log.canceled = true;
    QXmlStreamReader reader(section("1.7",
        "<propInst nr=\"1\" name=\"P\" datatype=\"xs:string\">v</propInst>"
        "<propSet refID=\"w\">1</propSet>"));
    reader.readNextStartElement();
    VqiPropertySectionReader(&import.provider).readPropertySection(reader, "1.7");
    QCOMPARE(reader.error(), QXmlStreamReader::CustomError);
    QCOMPARE(reader.errorString(), QString("Aborted"));
    QVERIFY(!import.value("w", "P", model::DataTypeString));
}

void TestVqiPropertySectionReader::cutOffSectionKeepsWhatWasRead()
{
    Import import;
    import.read("<propertySection version=\"1.7\">"
                "<propInst nr=\"1\" name=\"P\" datatype=\"xs:string\">v</propInst>"
                "<propSet refID=\"a\">1</propSet><propSet refID=\"b\">1");
    QVERIFY(import.value("a", "P", model::DataTypeString));
    QVERIFY(!import.value("b", "P", model::DataTypeString));
    // The closing line is only written for a complete section.
    QCOMPARE(import.log.lines.size(), 1);
}

QTEST_GUILESS_MAIN(TestVqiPropertySectionReader)
#include "tst_vqiPropertySectionReader.moc"
