// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"

#include "basic/ErrorCode.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include <QFileInfo>
#include <QtTest>

#include <ctime>

using datamodelIFC::DataIFCEngine;
using datamodelIFC::Factory;

namespace {

struct Import
{
    datamodelIFC::testing::OwningFactory factory;
    testSupport::RecordingProgress log;
    basic::ErrorCode result;
    DataIFCEngine engine;

    void run(const QString& fileName) { engine.importFile(result, &factory, fileName, &log); }

    /// The root container's value as text; a null text when it has none.
    QString value(const QString& name, int dataType = model::DataTypeString) const
    {
        const domainGeometry3D::GeometricContainer* root = factory.projectContainer();
        const model::IProperty* p = root
            ? factory.model()->repository().findProperty(root->id(), name, dataType)
            : nullptr;
        return p ? p->value().toString() : QString();
    }
};

QString fixture(const char* name) { return QStringLiteral(ZELTA_TEST_DATA "/") + name; }

} // namespace

class TestIfcImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rootContainerCarriesTheFileAndProject_data();
    void rootContainerCarriesTheFileAndProject();
    void headerTextsBecomeProperties();
    void metadataDescribesTheSource();
    void unreadableInputLeavesTheFactoryEmpty_data();
    void unreadableInputLeavesTheFactoryEmpty();
    void schemaChoosesTheTables_data();
    void schemaChoosesTheTables();
    void headerSchemaIsUpperCasedAndJoined_data();
    void headerSchemaIsUpperCasedAndJoined();
    void cancelKeepsTheRootContainer();
    void phasesRunInOrderUntilCancelled_data();
    void phasesRunInOrderUntilCancelled();
};

void TestIfcImport::initTestCase()
{
    // Owner-history dates are shown in local time.
    qputenv("TZ", "UTC");
    tzset();
}

void TestIfcImport::rootContainerCarriesTheFileAndProject_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("idNamespace");
    QTest::addColumn<QString>("globalId");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("rootName");
    QTest::addColumn<QString>("ownerHistory");
    QTest::addColumn<QString>("sourceApp");

    QTest::newRow("IFC2X3 with person, organization and application")
        << "house-ifc2x3.ifc" << QString() << "2O2Fr$t4X7Zf8NOew3FLOH"
        << "9808fd7f-dc48-478e-9217-628e833d5611"
        << "Project X"
        << "Doe, John (ACME) : ADDED @2021-01-01T00:00:00"
        << "Viewer 2.0 2.1";
    QTest::newRow("IFC4 without owning user, application or GUID")
        << "house-ifc4.ifc" << QString() << "not-a-guid"
        << ""
        << "Project Four"
        << "NOCHANGE"
        << "Origin 4.0";
    QTest::newRow("namespace in front of the project ID")
        << "house-ifc2x3.ifc"
        << "N"
        << "2O2Fr$t4X7Zf8NOew3FLOH"
        << "9808fd7f-dc48-478e-9217-628e833d5611"
        << "Project X"
        << "Doe, John (ACME) : ADDED @2021-01-01T00:00:00"
        << "Viewer 2.0 2.1";
}

void TestIfcImport::rootContainerCarriesTheFileAndProject()
{
    QFETCH(QString, file);
    QFETCH(QString, idNamespace);
    QFETCH(QString, globalId);
    QFETCH(QString, uuid);
    QFETCH(QString, rootName);
    QFETCH(QString, ownerHistory);
    QFETCH(QString, sourceApp);

    Import import;
    import.factory.options().idNamespace = idNamespace;
    import.run(fixture(file.toLatin1().constData()));

    QCOMPARE(import.result.code, 1);
    QVERIFY(import.result.message().isEmpty());
    QCOMPARE(import.factory.model()->name(), QStringLiteral("IFC Model [%1]").arg(file));
    const domainGeometry3D::GeometricContainer* root = import.factory.projectContainer();
    QVERIFY(root);
    QCOMPARE(root->id(), idNamespace.isEmpty() ? globalId : idNamespace + "::" + globalId);
    QCOMPARE(root->name(), rootName);
    QCOMPARE(import.factory.model()->repository().findElement(root->id()),
        static_cast<const model::Element*>(root));
    QCOMPARE(import.value("ImportFileName"), file);
    QCOMPARE(import.value("ifcType"), QStringLiteral("IfcProject"));
    QCOMPARE(import.value("ifcGlobalIdUncompressed", model::DataTypeID), uuid);
    QVERIFY(import.factory.model()->repository().findProperty(
        root->id(), "ifcGlobalIdUncompressed", model::DataTypeID));
    QCOMPARE(import.value("ifcOwnerHistory"), ownerHistory);
    QCOMPARE(import.factory.model()->metaData().sourceApp(), sourceApp);
}

void TestIfcImport::headerTextsBecomeProperties()
{
    Import import;
    import.run(fixture("house-ifc2x3.ifc"));
    QCOMPARE(import.value("ifcHeaderData:Description"),
        QStringLiteral("ViewDefinition [CoordinationView];Option [x]"));
    QCOMPARE(import.value("ifcHeaderData:ImplementationLevel"), QStringLiteral("2;1"));
    QCOMPARE(import.value("ifcHeaderData:Name"), QStringLiteral("house.ifc"));
    QCOMPARE(import.value("ifcHeaderData:TimeStamp"), QStringLiteral("2021-01-01T00:00:00"));
    QCOMPARE(import.value("ifcHeaderData:Author"), QStringLiteral("Jane Roe"));
    QCOMPARE(import.value("ifcHeaderData:Organization"), QStringLiteral("ACME"));
    QCOMPARE(import.value("ifcHeaderData:PreprocessorVersion"), QStringLiteral("Pre 1.0"));
    QCOMPARE(import.value("ifcHeaderData:OriginatingSystem"), QStringLiteral("Origin 3.0"));
    QCOMPARE(import.value("ifcHeaderData:Authorization"), QStringLiteral("Nobody"));
    QCOMPARE(import.value("ifcHeaderData:SchemaIdentifiers"), QStringLiteral("IFC2X3"));
    QCOMPARE(import.engine.schema(), QStringLiteral("IFC2X3"));

    // Empty header texts make no property.
    Import empty;
    empty.run(fixture("house-ifc4.ifc"));
    QCOMPARE(empty.result.code, 1);
    QVERIFY(empty.value("ifcHeaderData:Author").isNull());
    QVERIFY(empty.value("ifcHeaderData:Authorization").isNull());
    QCOMPARE(empty.value("ifcHeaderData:OriginatingSystem"), QStringLiteral("Origin 4.0"));
}

void TestIfcImport::metadataDescribesTheSource()
{
    Import import;
    import.factory.options().userName = QStringLiteral("jdoe");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    import.run(fixture("house-ifc2x3.ifc"));
    const model::MetaData& meta = import.factory.model()->metaData();
    const QFileInfo file(fixture("house-ifc2x3.ifc"));
    QCOMPARE(meta.importedBy(), QStringLiteral("jdoe"));
    QVERIFY(meta.imported() >= before);
    QCOMPARE(meta.exportFormatName(), QStringLiteral("ifc"));
    QCOMPARE(meta.exportFormatVersion(), QStringLiteral("IFC2X3"));
    QCOMPARE(meta.sourceModelID(), QStringLiteral("IFC Model [house-ifc2x3.ifc]"));
    QCOMPARE(meta.exportFileName(), file.absoluteFilePath());
    QCOMPARE(meta.exportCreated(), file.lastModified());
    QVERIFY(meta.exportCreatedBy().isEmpty());
    QVERIFY(import.log.lines.contains("IFC schema version IFC2X3 found."));
}

void TestIfcImport::unreadableInputLeavesTheFactoryEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("errorLine");

    const QStringList project = projectWithUnits({}, QString());
    QTest::newRow("missing file") << QString() << "Failed to read IFC file '%1'.";
    QTest::newRow("unsupported schema")
        << ifcFileText("'IFC5'", project) << "IFC schema version is not supported.";
    QTest::newRow("no IfcProject")
        << ifcFileText("'IFC4'", { "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);" })
        << "Failed to find IfcProject.";
}

void TestIfcImport::unreadableInputLeavesTheFactoryEmpty()
{
    QFETCH(QString, text);
    QFETCH(QString, errorLine);

    QTemporaryDir dir;
    const QString path
        = text.isEmpty() ? dir.filePath("missing.ifc") : writeIfcFile(dir, "bad.ifc", text);
    Import import;
    import.run(path);
    QCOMPARE(import.result.code, 0);
    QVERIFY(import.result.message().isEmpty());
    QVERIFY(import.log.lines.contains(errorLine.arg(path)));
    QVERIFY(!import.factory.model());
    QVERIFY(!import.engine.context());
}

void TestIfcImport::schemaChoosesTheTables_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("file");

    QTest::newRow("no identifiers") << ""
                                    << "IFC2X3_TC1.exp";
    QTest::newRow("IFC2X3") << "IFC2X3"
                            << "IFC2X3_TC1.exp";
    QTest::newRow("IFC2X2 final") << "IFC2X2_FINAL"
                                  << "IFC2X3_TC1.exp";
    QTest::newRow("IFC4") << "IFC4"
                          << "IFC4_ADD2_TC1.exp";
    QTest::newRow("IFC4X1") << "IFC4X1"
                            << "IFC4x1.exp";
    QTest::newRow("IFC4X2") << "IFC4X2"
                            << "IFC4x2.exp";
    QTest::newRow("IFC4X3 before IFC4") << "IFC4X3_ADD2"
                                        << "IFC4x3_RC2.exp";
    QTest::newRow("IFC2X4") << "IFC2X4"
                            << "IFC4_ADD2_TC1.exp";
    QTest::newRow("two identifiers, first rule wins") << "IFC4;IFC2X3"
                                                      << "IFC2X3_TC1.exp";
    QTest::newRow("unsupported") << "IFC5"
                                 << "";
}

void TestIfcImport::schemaChoosesTheTables()
{
    QFETCH(QString, schema);
    QFETCH(QString, file);
    QCOMPARE(DataIFCEngine::schemaFileName(schema), file);
}

void TestIfcImport::headerSchemaIsUpperCasedAndJoined_data()
{
    QTest::addColumn<QString>("identifiers");
    QTest::addColumn<QString>("schema");

    QTest::newRow("lower case") << "'ifc4x3_add2'"
                                << "IFC4X3_ADD2";
    QTest::newRow("two identifiers") << "'IFC2X3','IFC4'"
                                     << "IFC2X3;IFC4";
}

void TestIfcImport::headerSchemaIsUpperCasedAndJoined()
{
    QFETCH(QString, identifiers);
    QFETCH(QString, schema);

    QTemporaryDir dir;
    Import import;
    import.run(writeIfcFile(dir, "s.ifc", ifcFileText(identifiers, projectWithUnits({}, {}))));
    QCOMPARE(import.result.code, 1);
    QCOMPARE(import.engine.schema(), schema);
    QCOMPARE(import.factory.model()->metaData().exportFormatVersion(), schema);
}

void TestIfcImport::cancelKeepsTheRootContainer()
{
    Import import;
    import.log.canceled = true;
    import.run(fixture("house-ifc4.ifc"));
    QCOMPARE(import.result.code, 0);
    QCOMPARE(import.result.message(), QStringLiteral("Aborted"));
    QVERIFY(import.factory.model());
    QVERIFY(import.factory.projectContainer());
    QVERIFY(!import.engine.context());
}

void TestIfcImport::phasesRunInOrderUntilCancelled_data()
{
    QTest::addColumn<int>("cancelAfterReports");
    QTest::addColumn<QStringList>("phases");
    QTest::addColumn<int>("code");
    const QStringList reading = { "Parsing units ...", "Parsing types ...",
        "Parsing surface styles ...", "Parsing objects ...", "Parsing geometry ..." };
    QTest::newRow("to the end") << 0 << (reading + QStringList { "Parsing hierarchy ..." }) << 1;
    QTest::newRow("cancel before the first object") << 2 << reading << 0;
}

void TestIfcImport::phasesRunInOrderUntilCancelled()
{
    QFETCH(int, cancelAfterReports);
    QFETCH(QStringList, phases);
    QFETCH(int, code);

    class CancelAfter : public testSupport::RecordingProgress
    {
    public:
        int reports = 0;
        bool isCanceled() const override { return reports > 0 && fractions.size() >= reports; }
    };
    Import import;
    CancelAfter sink;
    sink.reports = cancelAfterReports;
    QTemporaryDir dir;
    const QString path = writeIfcFile(dir, "p.ifc",
        ifcFileText("'IFC4'",
            projectWithUnits({}, {})
                << "#102=IFCBUILDINGELEMENTPROXY('1hqIFTRjfV6AWq_bMtnZwI',$,'X',$,$,$,$,$,$);"));
    import.engine.importFile(import.result, &import.factory, path, &sink);
    QCOMPARE(import.result.code, code);
    QStringList seen;
    for (const QString& line : qAsConst(sink.lines)) {
        if (line.startsWith(QLatin1String("Parsing ")))
            seen << line;
    }
    QCOMPARE(seen, phases);
    QVERIFY(sink.lines.endsWith(QStringLiteral("... done.")));
    QVERIFY(!import.engine.context());
}

QTEST_GUILESS_MAIN(TestIfcImport)
#include "tst_ifcImport.moc"
