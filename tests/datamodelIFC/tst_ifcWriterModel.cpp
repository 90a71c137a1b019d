// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a written IFC model: the Reference View header, the preamble of person,
// organisation, application, owner history, units, project and context in its order, the unit
// map, and the file read back after saving.
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "basic/identifiers.h"
#include "basic/strings.h"

#include "ifcWriterTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cmath>

using namespace datamodelIFC;
using namespace datamodelIFC::testing;
using namespace ifcengine;

namespace {

IfcHeaderInfo headerInfo()
{
    IfcHeaderInfo header;
    header.organization = QStringLiteral("Org");
    header.fileName = QStringLiteral("out.ifc");
    header.author = QStringLiteral("Ann");
    header.applicationName = QStringLiteral("Zelta");
    header.applicationVersion = QStringLiteral("2.1.0");
    return header;
}

QString headerItem(SdaiModel model, int item, int subIndex = 0)
{
    const char16_t* text = nullptr;
    if (GetSPFFHeaderItem(model, item, subIndex, sdaiUNICODE, &text) != 0 || !text)
        return QStringLiteral("<none>");
    return QString::fromUtf16(text);
}

/// Saves the model and opens the file again with the tables of the schema file.
SdaiModel saveAndReopen(SdaiModel model, const QString& path, const char16_t* schemaFile)
{
    sdaiSaveModelBNUnicode(model, reinterpret_cast<const char16_t*>(path.utf16()));
    sdaiCloseModel(model);
    return sdaiOpenModelBNUnicode(0, reinterpret_cast<const char16_t*>(path.utf16()), schemaFile);
}

} // namespace

class TestIfcWriterModel : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderAndPreamble_data()
    {
        QTest::addColumn<int>("schemaIndex");
        QTest::addColumn<QString>("schema");
        QTest::newRow("IFC4") << 1 << QStringLiteral("IFC4");
        QTest::newRow("IFC4X1") << 2 << QStringLiteral("IFC4X1");
    }
    void writesHeaderAndPreamble()
    {
        QFETCH(int, schemaIndex);
        QFETCH(QString, schema);
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        QVERIFY(writer.createModel(context, 3, schemaIndex, headerInfo(), QStringLiteral("Tower"),
            QString(), QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRST"), IfcExportOptions()));
        QVERIFY(context.model);
        QCOMPARE(context.flags, 3);
        QCOMPARE(context.parent, context.project);
        QCOMPARE(context.parentPlacement, SdaiInstance(0));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.ifc"));
        const QString schemaFileText
            = QString::fromLatin1(writerSchemaTable[schemaIndex].expressFile);
        const SdaiModel model = saveAndReopen(
            context.model, path, reinterpret_cast<const char16_t*>(schemaFileText.utf16()));
        QVERIFY(model);

        QCOMPARE(headerItem(model, 0), QStringLiteral("ViewDefinition [ReferenceView]"));
        QCOMPARE(headerItem(model, 1), QStringLiteral("2;1"));
        QCOMPARE(headerItem(model, 2), QStringLiteral("out.ifc"));
        QCOMPARE(headerItem(model, 4), QStringLiteral("Ann"));
        QCOMPARE(headerItem(model, 5), QStringLiteral("Org"));
        QCOMPARE(headerItem(model, 6), QStringLiteral("IFC Engine DLL"));
        QCOMPARE(headerItem(model, 7), QStringLiteral("Zelta 2.1.0"));
        QCOMPARE(headerItem(model, 8), basic::userName());
        QCOMPARE(headerItem(model, 9), schema);

        const QStringList order = { "IFCPERSON", "IFCORGANIZATION", "IFCPERSONANDORGANIZATION",
            "IFCAPPLICATION", "IFCOWNERHISTORY", "IFCSIUNIT", "IFCSIUNIT", "IFCSIUNIT", "IFCSIUNIT",
            "IFCMEASUREWITHUNIT", "IFCDIMENSIONALEXPONENTS", "IFCCONVERSIONBASEDUNIT", "IFCSIUNIT",
            "IFCSIUNIT", "IFCSIUNIT", "IFCSIUNIT", "IFCUNITASSIGNMENT", "IFCPROJECT",
            "IFCDIRECTION", "IFCDIRECTION", "IFCDIRECTION", "IFCCARTESIANPOINT",
            "IFCAXIS2PLACEMENT3D", "IFCGEOMETRICREPRESENTATIONCONTEXT" };
        QStringList written;
        for (int line = 1; line <= order.size() + 1; ++line) {
            const SdaiInstance instance = internalGetInstanceFromP21Line(model, line);
            if (instance)
                written << entityName(instance);
        }
        QCOMPARE(written, order);

        const SdaiInstance project = extent(model, "IFCPROJECT").value(0);
        QCOMPARE(textOf(project, "GlobalId"), QStringLiteral("0123456789ABCDEFGHIJKL"));
        QCOMPARE(textOf(project, "Name"), QStringLiteral("Tower"));
        QVERIFY(!isSet(project, "Description"));

        // Metre, square metre, cubic metre and degree, in this order.
        const QVector<SdaiInstance> units
            = instancesOf(listOf(instanceOf(project, "UnitsInContext"), "Units"));
        QCOMPARE(units.size(), 4);
        QCOMPARE(enumOf(units[0], "Name"), QStringLiteral("METRE"));
        QCOMPARE(enumOf(units[1], "Name"), QStringLiteral("SQUARE_METRE"));
        QCOMPARE(enumOf(units[2], "Name"), QStringLiteral("CUBIC_METRE"));
        QVERIFY(!isSet(units[0], "Prefix"));
        QCOMPARE(entityName(units[3]), QStringLiteral("IFCCONVERSIONBASEDUNIT"));
        QCOMPARE(textOf(units[3], "Name"), QStringLiteral("DEGREE"));
        QCOMPARE(enumOf(units[3], "UnitType"), QStringLiteral("PLANEANGLEUNIT"));
        const SdaiInstance factor = instanceOf(units[3], "ConversionFactor");
        QCOMPARE(enumOf(instanceOf(factor, "UnitComponent"), "Name"), QStringLiteral("RADIAN"));
        SdaiADB value = 0;
        QVERIFY(sdaiGetAttrBN(factor, "ValueComponent", sdaiADB, &value));
        const char* typePath = sdaiGetADBTypePath(value, 0);
        QCOMPARE(QString::fromUtf8(typePath).toUpper(), QStringLiteral("IFCPLANEANGLEMEASURE"));
        double radians = 0;
        QVERIFY(sdaiGetADBValue(value, sdaiREAL, &radians));
        QVERIFY(std::abs(radians - M_PI / 180.0) < 1e-15);

        const SdaiInstance representation
            = extent(model, "IFCGEOMETRICREPRESENTATIONCONTEXT").value(0);
        QCOMPARE(textOf(representation, "ContextType"), QStringLiteral("Model"));
        QCOMPARE(integerOf(representation, "CoordinateSpaceDimension"), SdaiInteger(3));
        QCOMPARE(realOf(representation, "Precision"), 1e-5);
        QCOMPARE(realsOf(listOf(instanceOf(representation, "TrueNorth"), "DirectionRatios")),
            (QVector<double> { 0.0, 1.0 }));

        const SdaiInstance history = extent(model, "IFCOWNERHISTORY").value(0);
        QCOMPARE(integerOf(history, "CreationDate"), integerOf(history, "LastModifiedDate"));
        QCOMPARE(
            textOf(extent(model, "IFCPERSON").value(0), "Identification"), QStringLiteral("Ann"));
        sdaiCloseModel(model);
    }

    void webIfcReadsTheModel()
    {
        const bool peer = QFileInfo::exists(QStringLiteral(ZELTA_NODE))
            && QFileInfo::exists(QStringLiteral(ZELTA_NODE_MODULES "/web-ifc/web-ifc-api-node.js"));
        if (!peer)
            QSKIP("Node or the web-ifc package is not available; reading with web-ifc is skipped.");
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        QVERIFY(writer.createModel(context, 0, 1, headerInfo(), QStringLiteral("Tower"),
            QStringLiteral("About"), QStringLiteral("2O2Fr$t4X7Zf8NOew3FLOH"), IfcExportOptions()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.ifc"));
        QVERIFY(
            sdaiSaveModelBNUnicode(context.model, reinterpret_cast<const char16_t*>(path.utf16())));
        sdaiCloseModel(context.model);

        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS "/webIfcLines.js"), QStringLiteral(ZELTA_NODE_MODULES),
                path });
        QVERIFY(node.waitForFinished(120000));
        QVERIFY2(node.exitCode() == 0, node.readAllStandardError().constData());
        const QJsonObject read = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
        QCOMPARE(read.value("schema").toString(), QStringLiteral("IFC4"));
        const QJsonValue description
            = read.value("header").toObject().value("FILE_DESCRIPTION").toArray().at(0);
        const QJsonValue first = description.isArray() ? description.toArray().at(0) : description;
        QCOMPARE(first.toObject().value("value").toString(),
            QStringLiteral("ViewDefinition [ReferenceView]"));
        const QJsonObject counts = read.value("counts").toObject();
        QCOMPARE(counts.value("IFCSIUNIT").toInt(), 8);
        QCOMPARE(counts.value("IFCPROJECT").toInt(), 1);
        QCOMPARE(counts.value("IFCCONVERSIONBASEDUNIT").toInt(), 1);
        for (const QJsonValue& line : read.value("lines").toArray()) {
            const QJsonObject object = line.toObject();
            if (object.value("type").toString() != QLatin1String("IFCPROJECT"))
                continue;
            const QJsonObject attributes = object.value("attributes").toObject();
            QCOMPARE(attributes.value("GlobalId").toObject().value("value").toString(),
                QStringLiteral("2O2Fr$t4X7Zf8NOew3FLOH"));
            QCOMPARE(attributes.value("Description").toObject().value("value").toString(),
                QStringLiteral("About"));
        }
    }

    void projectTexts_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("globalId");
        QTest::addColumn<bool>("descriptionSet");
        QTest::newRow("null description, empty id") << QString() << QString() << false;
        QTest::newRow("empty description") << QStringLiteral("") << QString() << true;
        QTest::newRow("given id kept")
            << QStringLiteral("About") << QStringLiteral("2O2Fr$t4X7Zf8NOew3FLOH") << true;
    }
    void projectTexts()
    {
        QFETCH(QString, description);
        QFETCH(QString, globalId);
        QFETCH(bool, descriptionSet);
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        QVERIFY(writer.createModel(context, 0, 1, headerInfo(), QStringLiteral("P"), description,
            globalId, IfcExportOptions()));
        QCOMPARE(isSet(context.project, "Description"), descriptionSet);
        if (descriptionSet)
            QCOMPARE(textOf(context.project, "Description"), description);
        const QString written = textOf(context.project, "GlobalId");
        if (globalId.isEmpty())
            QVERIFY(basic::isIfcGuidString(written));
        else
            QCOMPARE(written, globalId);
        sdaiCloseModel(context.model);
    }

    void unitMapHoldsNineSymbols()
    {
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        QVERIFY(writer.createModel(context, 0, 1, headerInfo(), QStringLiteral("P"), QString(),
            QString(), IfcExportOptions()));
        QStringList keys = writer.unitMap.keys();
        keys.sort();
        QStringList expected
            = { "m", "m2", "m3", QStringLiteral("°"), "mm", "cm", "mm2", "mm3", "rad" };
        expected.sort();
        QCOMPARE(keys, expected);
        const SdaiInstance millimetre = writer.unitMap.value(QStringLiteral("mm"));
        QCOMPARE(enumOf(millimetre, "Prefix"), QStringLiteral("MILLI"));
        QCOMPARE(enumOf(millimetre, "UnitType"), QStringLiteral("LENGTHUNIT"));
        QCOMPARE(
            enumOf(writer.unitMap.value(QStringLiteral("cm")), "Prefix"), QStringLiteral("CENTI"));
        QCOMPARE(enumOf(writer.unitMap.value(QStringLiteral("mm3")), "Name"),
            QStringLiteral("CUBIC_METRE"));
        QCOMPARE(entityName(writer.unitMap.value(QStringLiteral("°"))),
            QStringLiteral("IFCCONVERSIONBASEDUNIT"));
        sdaiCloseModel(context.model);
    }

    void emptyVersionLeavesBlank()
    {
        IfcHeaderInfo header = headerInfo();
        header.applicationVersion.clear();
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        QVERIFY(writer.createModel(
            context, 0, 1, header, QStringLiteral("P"), QString(), QString(), IfcExportOptions()));
        QCOMPARE(headerItem(context.model, 7), QStringLiteral("Zelta "));
        sdaiCloseModel(context.model);
    }

    void unknownSchemaCreatesNothing()
    {
        IfcEngineWriter writer(nullptr);
        IfcModelContext context;
        context.model = 77;
        QVERIFY(!writer.createModel(context, 1, 7, headerInfo(), QStringLiteral("P"), QString(),
            QString(), IfcExportOptions()));
        QCOMPARE(context.model, SdaiModel(0));
        QVERIFY(writer.unitMap.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIfcWriterModel)
#include "tst_ifcWriterModel.moc"
