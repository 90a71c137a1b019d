// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/ImportOptionsProperties.h"
#include "domainDB/DataBaseModel.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"

#include "bimPropertyFixture.h"
#include "support/RecordingProgress.h"

#include <QDate>
#include <QSqlDatabase>
#include <QTextStream>
#include <QtTest>

using domainBim::ImportOptionsProperties;
using testSupport::BimPropertyFixture;

namespace {

/// Opens an in-memory SQLite connection under the property database's name for the life of the
/// scope, so the project's property database counts as open.
class OpenDatabase
{
public:
    OpenDatabase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            QStringLiteral("QSQLITE"), domainDB::DataBaseModel::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        database.open();
    }
    ~OpenDatabase() { QSqlDatabase::removeDatabase(domainDB::DataBaseModel::connectionName); }
};

/// A log text stream whose lines can be read back.
struct Log
{
    Log()
        : stream(&text)
    { }
    QStringList lines()
    {
        stream.flush();
        return text.split('\n', Qt::SkipEmptyParts);
    }
    QString text;
    QTextStream stream;
};

/// A sink that answers "cancelled" from the given question on and counts the questions.
class CancellingProgress : public testSupport::RecordingProgress
{
public:
    bool isCanceled() const override { return ++questions >= cancelFrom; }
    mutable int questions = 0;
    int cancelFrom = 1;
};

QString today() { return QDate::currentDate().toString("yyyy-MM-dd"); }

/// A property list with one property type token "1" (Area, xs:double) and the geometry records.
QVariantMap areaDocument(const QVariantList& records, const QString& domain = "geometry")
{
    QVariantMap area { { "name", "Area" }, { "type", "xs:double" }, { "unit", "" } };
    return QVariantMap { { "proptypes", QVariantMap { { "1", area } } },
        { "domains", QVariantMap { { domain, records } } } };
}

/// An Area of 15 read from a model file for the element ID.
model::vqiPropertyData areaDefinition(const QString& elementId)
{
    model::vqiPropertyData definition;
    definition.name = "Area";
    definition.dataType = model::DataTypeDouble;
    definition.value = 15.0;
    definition.elementId = elementId;
    return definition;
}

QVariantMap record(const QString& id, const QVariant& area)
{
    return QVariantMap { { "ID", id }, { "Name", id }, { "1", area } };
}

/// The element's own value in the target's store.
QVariant storedValue(
    BimPropertyFixture& fixture, int target, const QString& id, const QString& name)
{
    if (target != ImportOptionsProperties::TargetDatabase)
        return fixture.value(id, name, model::DataTypeDouble);
    bool inherited = false;
    const model::IProperty* property = fixture.project.propertyDatabase()->property(
        fixture.geometry()->findElement(id), name, model::DataTypeDouble, false, &inherited);
    return property ? property->value() : QVariant();
}

} // namespace

/// Imported property values: the target store, the policy for existing values, names with
/// prefix and suffix, property list documents in JSON and properties from model files.
class TestPropertyImport : public QObject
{
    Q_OBJECT

private slots:
    void policyForAnExistingValue_data();
    void policyForAnExistingValue();
    void prefixAndSuffixDecorateTheName();
    void databaseTargetNeedsAnOpenDatabase();
    void unknownTargetWritesNothing();
    void documentWithoutMembersIsRefused_data();
    void documentWithoutMembersIsRefused();
    void recordsWriteOnlyKnownTokens();
    void keyNamingTwoDomainsAddressesTheFirst();
    void abortIsAskedOncePerFoundElement();
    void failedValueStopsTheImport_data();
    void failedValueStopsTheImport();
    void progressEveryFifthValue();
    void databaseImportClosesItsTransaction();
    void propertyDefinitionFindsTheNamespacedId();
    void propertyDefinitionOfAnUnknownElement();
};

void TestPropertyImport::policyForAnExistingValue_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("existed");
    QTest::addColumn<double>("after");
    QTest::addColumn<QVariant>("backup");
    QTest::addColumn<QStringList>("log");
    const QString backupName = "Area@" + today();
    for (int target : { 1, 2, 3 }) {
        const QByteArray t = "target " + QByteArray::number(target) + ": ";
        QTest::newRow(t + "override over a value")
            << target << 0 << true << 15.0 << QVariant()
            << QStringList { "Override [A] / Area / 12 -> 15" };
        QTest::newRow(t + "override without value")
            << target << 0 << false << 15.0 << QVariant() << QStringList();
        QTest::newRow(t + "ignore keeps a value")
            << target << 1 << true << 12.0 << QVariant()
            << QStringList { "Ignored [A] / Area / 12 -> 15" };
        QTest::newRow(t + "ignore fills a missing value silently")
            << target << 1 << false << 15.0 << QVariant() << QStringList();
        QTest::newRow(t + "backup keeps the old value under the dated name")
            << target << 2 << true << 15.0 << QVariant(12.0)
            << QStringList { "Backup [A/" + backupName + "] / Area / 12 -> 15" };
        QTest::newRow(t + "backup without value writes only the new one")
            << target << 2 << false << 15.0 << QVariant() << QStringList();
    }
}

void TestPropertyImport::policyForAnExistingValue()
{
    QFETCH(int, target);
    QFETCH(int, policy);
    QFETCH(bool, existed);
    QFETCH(double, after);
    QFETCH(QVariant, backup);
    QFETCH(QStringList, log);
    OpenDatabase database;
    BimPropertyFixture fixture;
    domainGeometry3D::Surface* element = fixture.addSurface("A");
    domainDB::DataBaseModel* db = fixture.project.propertyDatabase();
    if (existed) {
        if (target == ImportOptionsProperties::TargetDatabase) {
            basic::ErrorCode code;
            db->createPropertyType(code, "Area", model::DataTypeDouble, "", 1, true);
            QCOMPARE(db->setPropertyValue("A", "Area", model::DataTypeDouble, 12.0), 1);
        } else {
            fixture.setValue("A", "Area", model::DataTypeDouble, 12.0);
        }
    }
    ImportOptionsProperties options;
    options.target = target;
    options.handleExisting = policy;
    Log written;

    QVERIFY(fixture.project.setPropertyValueWithPolicy(element, "Area", model::DataTypeDouble, "",
        fixture.geometry(), 15.0, options, &written.stream));

    QCOMPARE(storedValue(fixture, target, "A", "Area").toDouble(), after);
    const QVariant backedUp = storedValue(fixture, target, "A", "Area@" + today());
    QCOMPARE(backedUp.isValid(), backup.isValid());
    if (backup.isValid())
        QCOMPARE(backedUp.toDouble(), backup.toDouble());
    QCOMPARE(written.lines(), log);
    // The database takes values only for the database target.
    if (target != ImportOptionsProperties::TargetDatabase)
        QVERIFY(!db->hasPropertyType("Area", model::DataTypeDouble));
}

void TestPropertyImport::prefixAndSuffixDecorateTheName()
{
    BimPropertyFixture fixture;
    domainGeometry3D::Surface* element = fixture.addSurface("A");
    fixture.setValue("A", "ext_Area_1", model::DataTypeDouble, 3.0);
    ImportOptionsProperties options;
    options.prefix = "ext_";
    options.suffix = "_1";
    Log written;

    QVERIFY(fixture.project.setPropertyValueWithPolicy(element, "Area", model::DataTypeDouble, "",
        fixture.geometry(), 15.0, options, &written.stream));

    QCOMPARE(fixture.value("A", "ext_Area_1", model::DataTypeDouble), QVariant(15.0));
    QVERIFY(!fixture.value("A", "Area", model::DataTypeDouble).isValid());
    QCOMPARE(written.lines(), QStringList { "Override [A] / ext_Area_1 / 3 -> 15" });
}

void TestPropertyImport::databaseTargetNeedsAnOpenDatabase()
{
    BimPropertyFixture fixture;
    domainGeometry3D::Surface* element = fixture.addSurface("A");
    ImportOptionsProperties options;
    options.target = ImportOptionsProperties::TargetDatabase;
    for (int policy : { 0, 1, 2 }) {
        options.handleExisting = policy;
        QVERIFY(!fixture.project.setPropertyValueWithPolicy(element, "DbArea",
            model::DataTypeDouble, "", fixture.geometry(), 15.0, options, nullptr));
    }
    QVERIFY(!fixture.value("A", "DbArea", model::DataTypeDouble).isValid());
}

void TestPropertyImport::unknownTargetWritesNothing()
{
    BimPropertyFixture fixture;
    domainGeometry3D::Surface* element = fixture.addSurface("A");
    ImportOptionsProperties options;
    options.target = 7;
    QVERIFY(!fixture.project.setPropertyValueWithPolicy(
        element, "Area7", model::DataTypeDouble, "", fixture.geometry(), 15.0, options, nullptr));
    QVERIFY(!model::findPropertyTypeByName("Area7", model::DataTypeDouble));
}

void TestPropertyImport::documentWithoutMembersIsRefused_data()
{
    QTest::addColumn<QVariantMap>("document");
    const QVariantMap types { { "1",
        QVariantMap { { "name", "Area" }, { "type", "xs:double" } } } };
    const QVariantMap domains { { "geometry", QVariantList { record("A", 15.0) } } };
    QTest::newRow("no domains") << QVariantMap { { "proptypes", types } };
    QTest::newRow("no proptypes") << QVariantMap { { "domains", domains } };
    QTest::newRow("domains not an object")
        << QVariantMap { { "proptypes", types }, { "domains", QVariantList { domains } } };
    QTest::newRow("proptypes not an object")
        << QVariantMap { { "proptypes", "Area" }, { "domains", domains } };
}

void TestPropertyImport::documentWithoutMembersIsRefused()
{
    QFETCH(QVariantMap, document);
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    testSupport::RecordingProgress sink;
    Log written;
    int result = 0;

    fixture.project.importPropertiesFromJson(
        result, ImportOptionsProperties(), document, &sink, &written.stream);

    QCOMPARE(result, -6);
    QCOMPARE(written.lines(),
        QStringList { "Tags 'proptypes' or tag 'domains' not found in JSON object." });
    QVERIFY(!fixture.value("A", "Area", model::DataTypeDouble).isValid());
}

void TestPropertyImport::recordsWriteOnlyKnownTokens()
{
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    fixture.addSurface("B");
    fixture.addSurface("C2");
    QVariantMap document = areaDocument({ QVariantMap { { "ID", "A" }, { "Name", "a" } },
        QVariantMap { { "ID", "B" }, { "Name", "b" }, { "9", 4.0 }, { "1", 5.0 } },
        QVariantMap { { "ID", "C2" }, { "1", QVariantList { 1, 2 } } }, QVariant("not a record"),
        QVariantMap { { "ID", 42 }, { "1", 6.0 } }, record("Z", 7.0) });
    // A type without a usable data type counts as missing.
    QVariantMap types = document["proptypes"].toMap();
    types.insert("9", QVariantMap { { "name", "Odd" }, { "type", "xs:nonsense" } });
    document.insert("proptypes", types);
    Log written;
    int result = 0;

    fixture.project.importPropertiesFromJson(
        result, ImportOptionsProperties(), document, nullptr, &written.stream);

    QCOMPARE(result, 1);
    QVERIFY(!fixture.value("A", "Area", model::DataTypeDouble).isValid());
    QCOMPARE(fixture.value("B", "Area", model::DataTypeDouble), QVariant(5.0));
    QVERIFY(!fixture.value("C2", "Area", model::DataTypeDouble).isValid());
    const QStringList lines = written.lines();
    QVERIFY(lines.contains("ERROR: Object [Z] not found in project"));
    QVERIFY(lines.contains("ERROR: Object [] not found in project"));
    QVERIFY(lines.contains("(0) [Area / xs:double]"));
    QVERIFY(lines.contains("(1) [Odd / xs:nonsense]"));
}

void TestPropertyImport::keyNamingTwoDomainsAddressesTheFirst()
{
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    int result = 0;
    fixture.project.importPropertiesFromJson(result, ImportOptionsProperties(),
        areaDocument({ record("A", 15.0) }, "geometry;qto"), nullptr, nullptr);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.value("A", "Area", model::DataTypeDouble), QVariant(15.0));
}

void TestPropertyImport::abortIsAskedOncePerFoundElement()
{
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    fixture.addSurface("B");
    CancellingProgress sink;
    sink.cancelFrom = 2;
    ImportOptionsProperties options;
    options.sourceName = "list.json";
    Log written;
    int result = 0;

    fixture.project.importPropertiesFromJson(result, options,
        areaDocument({ record("A", 1.0), record("Z", 2.0), record("B", 3.0) }), &sink,
        &written.stream);

    QCOMPARE(result, -4);
    QCOMPARE(sink.questions, 2);
    QCOMPARE(fixture.value("A", "Area", model::DataTypeDouble), QVariant(1.0));
    QVERIFY(!fixture.value("B", "Area", model::DataTypeDouble).isValid());
    QVERIFY(sink.lines.contains("Import from JSON file [list.json] aborted."));
    QCOMPARE(written.lines().last(), QStringLiteral("Import from JSON file [list.json] aborted."));
    QCOMPARE(sink.fractions.last(), 0.0);
}

void TestPropertyImport::failedValueStopsTheImport_data()
{
    QTest::addColumn<bool>("withSink");
    QTest::newRow("with a sink") << true;
    QTest::newRow("without a sink, as scripts call it") << false;
}

void TestPropertyImport::failedValueStopsTheImport()
{
    QFETCH(bool, withSink);
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    fixture.addSurface("B");
    testSupport::RecordingProgress sink;
    ImportOptionsProperties options;
    options.target = ImportOptionsProperties::TargetDatabase; // no database is open
    int result = 0;

    fixture.project.importPropertiesFromJson(result, options,
        areaDocument({ record("A", 1.0), record("B", 2.0) }), withSink ? &sink : nullptr, nullptr);

    QCOMPARE(result, -3);
    if (withSink)
        QVERIFY(sink.lines.contains("Import of Property [Area] to Object [A] failed!"));
}

void TestPropertyImport::progressEveryFifthValue()
{
    BimPropertyFixture fixture;
    QVariantList records;
    for (int i = 0; i < 7; ++i) {
        fixture.addSurface(QString("S%1").arg(i));
        records.append(record(QString("S%1").arg(i), double(i)));
    }
    testSupport::RecordingProgress sink;
    int result = 0;
    fixture.project.importPropertiesFromJson(
        result, ImportOptionsProperties(), areaDocument(records), &sink, nullptr);
    QCOMPARE(result, 1);
    QCOMPARE(sink.statusLines, QStringList { "[geometry] 5/7" });
    QVERIFY(sink.lines.contains("Importing 7 object properties ..."));
    QVERIFY(sink.lines.contains("Importing to domain geometry ..."));
}

void TestPropertyImport::databaseImportClosesItsTransaction()
{
    OpenDatabase database;
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    ImportOptionsProperties options;
    options.target = ImportOptionsProperties::TargetDatabase;
    int result = 0;
    fixture.project.importPropertiesFromJson(
        result, options, areaDocument({ record("A", 15.0) }), nullptr, nullptr);
    QCOMPARE(result, 1);
    QCOMPARE(storedValue(fixture, options.target, "A", "Area"), QVariant(15.0));
    QVERIFY(!fixture.project.propertyDatabase()->isInTransaction());
}

void TestPropertyImport::propertyDefinitionFindsTheNamespacedId()
{
    BimPropertyFixture fixture;
    fixture.addSurface("N::G1");
    ImportOptionsProperties options;
    options.idNamespace = "N";
    const model::vqiPropertyData definition = areaDefinition("G1");

    QVERIFY(fixture.project.applyPropertyDefinition(options, definition, nullptr));
    QCOMPARE(fixture.value("N::G1", "Area", model::DataTypeDouble), QVariant(15.0));
}

void TestPropertyImport::propertyDefinitionOfAnUnknownElement()
{
    BimPropertyFixture fixture;
    ImportOptionsProperties options;
    options.idNamespace = "N";
    const model::vqiPropertyData definition = areaDefinition("G1");
    Log written;

    QVERIFY(!fixture.project.applyPropertyDefinition(options, definition, &written.stream));
    QCOMPARE(written.lines(), QStringList { "ERROR: Element ID=[G1] not found." });
}

QTEST_MAIN(TestPropertyImport)
#include "tst_propertyImport.moc"
