// SPDX-License-Identifier: GPL-3.0-or-later
// Saving models as ISO 10303-21 files: the text of reals and strings, the exact form of a saved
// file, models read from a file and written to, and failed saves that report the failure and
// leave an existing file as it was.

#include "platform/ifcengine/engineWrite.h"
#include "platform/ifcengine/stepText.h"
#include "platform/ifcengine/stepWriter.h"

#include "support/FileSizeLimit.h"

#include <QtTest>

#include <cstring>
#include <limits>

using namespace ifcengine;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

const void* handle(std::int64_t h)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(h));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A model of some size, so that its file is larger than a few blocks of the file system.
SdaiModel modelWithPoints(int count)
{
    const SdaiModel model = sdaiCreateModelBNUnicode(0, nullptr, u"IFC4_ADD2_TC1.exp");
    for (int i = 0; i < count; ++i) {
        const SdaiInstance point = sdaiCreateInstanceBN(model, "IFCCARTESIANPOINT");
        const SdaiAggr coordinates = sdaiCreateAggrBN(point, "Coordinates");
        for (double v : { i * 0.1, i / 3.0, -1.0 * i })
            sdaiAppend(coordinates, sdaiREAL, &v);
    }
    return model;
}

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        QVERIFY(m_dir.isValid());
    }

    void realsReadBackToTheSameDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.";
        QTest::newRow("negative zero") << -0.0 << "-0.";
        QTest::newRow("integral") << 3.0 << "3.";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
        QTest::newRow("pi") << M_PI << "3.141592653589793";
        QTest::newRow("small") << 1e-5 << "1.E-05";
        QTest::newRow("large integral") << 1e22 << "1.E+22";
        QTest::newRow("coordinate") << 123456789.12345679 << "123456789.12345679";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.7976931348623157E+308";
        QTest::newRow("smallest normal")
            << std::numeric_limits<double>::min() << "2.2250738585072014E-308";
        QTest::newRow("denormal") << 4.9406564584124654e-324 << "5.E-324";
    }

    void realsReadBackToTheSameDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        const std::string written = formatStepReal(value);
        QCOMPARE(QString::fromStdString(written), text);
        double back = std::nan("");
        QVERIFY(parseReal(written, &back));
        QVERIFY2(std::memcmp(&back, &value, sizeof value) == 0, written.c_str());
    }

    void realsTheFormatCannotHoldAreNotWritten()
    {
        QVERIFY(formatStepReal(std::nan("")).empty());
        QVERIFY(formatStepReal(std::numeric_limits<double>::infinity()).empty());
        QVERIFY(formatStepReal(-std::numeric_limits<double>::infinity()).empty());
    }

    void stringsAreEncodedAndDecodeBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "Wall 1"
                               << "Wall 1";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("quote") << "it's"
                               << "it''s";
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\\\b";
        QTest::newRow("umlauts, one run") << QString::fromUtf8("äö") << "\\X2\\00E400F6\\X0\\";
        QTest::newRow("line end") << "x\ny"
                                  << "x\\X2\\000A\\X0\\y";
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("😀") << "\\X4\\0001F600\\X0\\";
        QTest::newRow("mixed runs")
            << QString::fromUtf8("ä😀ü!") << "\\X2\\00E4\\X0\\\\X4\\0001F600\\X0\\\\X2\\00FC\\X0\\!";
        QTest::newRow("escape-like text") << "\\X2\\0041\\X0\\"
                                          << "\\\\X2\\\\0041\\\\X0\\\\";
    }

    void stringsAreEncodedAndDecodeBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        const std::u16string wide = text.toStdU16String();
        const std::string written = encodeStepString(wide);
        QCOMPARE(QString::fromStdString(written), encoded);
        QVERIFY(decodeStepString(written) == wide);
    }

    void aLoneSurrogateBecomesAReplacementCharacter()
    {
        const std::u16string broken { u'a', char16_t(0xD800), u'b' };
        QCOMPARE(
            QString::fromStdString(encodeStepString(broken)), QStringLiteral("a\\X2\\FFFD\\X0\\b"));
    }

    void aSavedFileHasTheExpectedText()
    {
        const SdaiModel model = sdaiCreateModelBNUnicode(0, nullptr, u"IFC4_ADD2_TC1.exp");
        SetSPFFHeader(model, "ViewDefinition [ReferenceView]", "2;1", "h\xc3\xa4us.ifc",
            "2024-05-01T10:00:00", "Jos\xc3\xa9", "ACME", "IFC Engine DLL", "App 1.2", "user",
            "IFC4");
        const SdaiInstance unit = sdaiCreateInstanceBN(model, "IFCSIUNIT");
        sdaiPutAttrBN(unit, "UnitType", sdaiENUM, u"LENGTHUNIT");
        sdaiPutAttrBN(unit, "Name", sdaiENUM, u"METRE");
        const SdaiInstance point = sdaiCreateInstanceBN(model, "IFCCARTESIANPOINT");
        const SdaiAggr coordinates = sdaiCreateAggrBN(point, "Coordinates");
        for (double v : { 0.0, 1.5, -2e-5 })
            sdaiAppend(coordinates, sdaiREAL, &v);
        const SdaiInstance property = sdaiCreateInstanceBN(model, "IFCPROPERTYSINGLEVALUE");
        sdaiPutAttrBN(property, "Name", sdaiUNICODE, u"It's");
        const SdaiADB label = sdaiCreateADB(sdaiUNICODE, u"ä");
        sdaiPutADBTypePath(label, 1, "IFCLABEL");
        sdaiPutAttrBN(property, "NominalValue", sdaiADB, handle(label));
        sdaiPutAttrBN(property, "Unit", sdaiINSTANCE, handle(unit));
        const SdaiInstance list = sdaiCreateInstanceBN(model, "IFCCARTESIANPOINTLIST3D");
        sdaiCreateAggrBN(list, "CoordList"); // an empty list stays a list
        const SdaiInstance enumerated = sdaiCreateInstanceBN(model, "IFCPROPERTYENUMERATEDVALUE");
        sdaiPutAttrBN(enumerated, "Name", sdaiSTRING, "Colours");
        const SdaiAggr values = sdaiCreateAggrBN(enumerated, "EnumerationValues");
        for (const char* colour : { "RED", "GREEN" }) {
            const SdaiADB value = sdaiCreateADB(sdaiSTRING, colour);
            sdaiPutADBTypePath(value, 1, "IFCLABEL");
            sdaiAppend(values, sdaiADB, handle(value));
        }

        const QString path = m_dir.filePath("expected.ifc");
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        QCOMPARE(QString::fromLatin1(readAll(path)),
            QStringLiteral("ISO-10303-21;\n"
                           "HEADER;\n"
                           "FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n"
                           "FILE_NAME('h\\X2\\00E4\\X0\\us.ifc','2024-05-01T10:00:00',"
                           "('Jos\\X2\\00E9\\X0\\'),('ACME'),'IFC Engine DLL','App 1.2','user');\n"
                           "FILE_SCHEMA(('IFC4'));\n"
                           "ENDSEC;\n"
                           "DATA;\n"
                           "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
                           "#2=IFCCARTESIANPOINT((0.,1.5,-2.E-05));\n"
                           "#3=IFCPROPERTYSINGLEVALUE('It''s',$,IFCLABEL('\\X2\\00E4\\X0\\'),#1);\n"
                           "#4=IFCCARTESIANPOINTLIST3D(());\n"
                           "#5=IFCPROPERTYENUMERATEDVALUE('Colours',$,(IFCLABEL('RED'),"
                           "IFCLABEL('GREEN')),$);\n"
                           "ENDSEC;\n"
                           "END-ISO-10303-21;\n"));
    }

    void headerItemsNeverSetGetDefaults()
    {
        const SdaiModel model = sdaiCreateModelBNUnicode(0, nullptr, u"IFC4x1.exp");
        const QString path = m_dir.filePath("defaults.ifc");
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        const QString text = QString::fromLatin1(readAll(path));
        QVERIFY2(QRegularExpression(
                     "^ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION\\(\\(''\\),'2;1'\\);\n"
                     "FILE_NAME\\('','\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d',\\(''\\),"
                     "\\(''\\),'','',''\\);\nFILE_SCHEMA\\(\\('IFC4X1'\\)\\);\nENDSEC;\nDATA;\n"
                     "ENDSEC;\nEND-ISO-10303-21;\n$")
                     .match(text)
                     .hasMatch(),
            qPrintable(text));
    }

    void aModelReadFromAFileSavesWithItsWrites()
    {
        const QString source = QStringLiteral(ZELTA_TEST_DATA "/typedValues.ifc");
        SdaiModel model = sdaiOpenModelBNUnicode(0, u16(source), u"IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        sdaiPutAttrBN(internalGetInstanceFromP21Line(model, 1), "Name", sdaiUNICODE, u"Neu");
        const SdaiInstance wall = sdaiCreateInstanceBN(model, "IFCWALL");
        sdaiPutAttrBN(wall, "GlobalId", sdaiUNICODE, u"1YvctVUKr0kugbFTf53O9L");
        const QString path = m_dir.filePath("rewritten.ifc");
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);

        model = sdaiOpenModelBNUnicode(0, u16(path), u"IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        const char16_t* text = nullptr;
        QVERIFY(
            sdaiGetAttrBN(internalGetInstanceFromP21Line(model, 1), "Name", sdaiUNICODE, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("Neu"));
        QVERIFY(sdaiIsInstanceOfBN(internalGetInstanceFromP21Line(model, 20), "IFCWALL"));
        // What was not written keeps its text: the header, typed values, lists and numbers.
        QVERIFY(GetSPFFHeaderItem(model, 4, 1, sdaiUNICODE, &text) == 0);
        QCOMPARE(QString::fromUtf16(text), QString::fromUtf8("Zoë"));
        SdaiInstance storey = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 5), "RelatingStructure", sdaiINSTANCE, &storey));
        QCOMPARE(internalGetP21Line(storey), 2);
        SdaiAggr values = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 11), "EnumerationValues", sdaiAGGR, &values));
        SdaiADB second = 0;
        QVERIFY(engiGetAggrElement(values, 1, sdaiADB, &second));
        QCOMPARE(QString::fromLatin1(sdaiGetADBTypePath(second, 0)), QStringLiteral("IFCLABEL"));
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 19), "Coordinates", sdaiAGGR, &values));
        QVERIFY(engiGetAggrElement(values, 0, sdaiUNICODE, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("1.E-05"));
        sdaiCloseModel(model);
    }

    void alignmentsOfIfc4x1SaveAndReadBack()
    {
        SdaiModel model = sdaiCreateModelBNUnicode(0, nullptr, u"IFC4x1.exp");
        const SdaiInstance start = sdaiCreateInstanceBN(model, "IFCCARTESIANPOINT");
        const SdaiAggr coordinates = sdaiCreateAggrBN(start, "Coordinates");
        for (double v : { 100.25, 200.5 })
            sdaiAppend(coordinates, sdaiREAL, &v);
        const SdaiInstance line = sdaiCreateInstanceBN(model, "IFCLINESEGMENT2D");
        sdaiPutAttrBN(line, "StartPoint", sdaiINSTANCE, handle(start));
        const double direction = 1.0471975511965976, length = 42.125;
        sdaiPutAttrBN(line, "StartDirection", sdaiREAL, &direction);
        sdaiPutAttrBN(line, "SegmentLength", sdaiREAL, &length);
        const SdaiInstance segment = sdaiCreateInstanceBN(model, "IFCALIGNMENT2DHORIZONTALSEGMENT");
        const unsigned char yes = 1;
        sdaiPutAttrBN(segment, "TangentialContinuity", sdaiBOOLEAN, &yes);
        sdaiPutAttrBN(segment, "CurveGeometry", sdaiINSTANCE, handle(line));
        const SdaiInstance horizontal = sdaiCreateInstanceBN(model, "IFCALIGNMENT2DHORIZONTAL");
        sdaiAppend(sdaiCreateAggrBN(horizontal, "Segments"), sdaiINSTANCE, handle(segment));
        const SdaiInstance curve = sdaiCreateInstanceBN(model, "IFCALIGNMENTCURVE");
        sdaiPutAttrBN(curve, "Horizontal", sdaiINSTANCE, handle(horizontal));
        const QString path = m_dir.filePath("alignment.ifc");
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        QVERIFY(readAll(path).contains("FILE_SCHEMA(('IFC4X1'));"));

        model = sdaiOpenModelBNUnicode(0, u16(path), u"IFC4x1.exp");
        QVERIFY(model != 0);
        QVERIFY(sdaiIsInstanceOfBN(internalGetInstanceFromP21Line(model, 5), "IfcAlignmentCurve"));
        SdaiInstance h = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 5), "Horizontal", sdaiINSTANCE, &h));
        SdaiAggr segments = 0;
        QVERIFY(sdaiGetAttrBN(h, "Segments", sdaiAGGR, &segments));
        SdaiInstance s = 0;
        QVERIFY(engiGetAggrElement(segments, 0, sdaiINSTANCE, &s));
        SdaiInstance g = 0;
        QVERIFY(sdaiGetAttrBN(s, "CurveGeometry", sdaiINSTANCE, &g));
        double value = 0;
        QVERIFY(sdaiGetAttrBN(g, "StartDirection", sdaiREAL, &value));
        QCOMPARE(value, direction);
        // The segment's inverse attribute, read from the saved file.
        SdaiInstance owner = 0;
        QVERIFY(sdaiGetAttrBN(s, "ToHorizontal", sdaiINSTANCE, &owner));
        QCOMPARE(owner, h);
        sdaiCloseModel(model);
    }

    void aSaveReplacesAnExistingFile()
    {
        const QString path = m_dir.filePath("replaced.ifc");
        writeFile(path, QByteArray(100000, 'x'));
        const SdaiModel model = modelWithPoints(3);
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        const QByteArray text = readAll(path);
        QVERIFY(text.startsWith("ISO-10303-21;\n"));
        QVERIFY(text.endsWith("END-ISO-10303-21;\n"));
        QVERIFY(!text.contains('x'));
    }

    void aSaveIntoAFolderThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("folder is a file") << m_dir.filePath("plain.txt/model.ifc");
        QTest::newRow("no such folder") << m_dir.filePath("missing/model.ifc");
        QTest::newRow("empty name") << "";
    }

    void aSaveIntoAFolderThatCannotBeWrittenFails()
    {
        QFETCH(QString, path);
        writeFile(m_dir.filePath("plain.txt"), "plain");
        const SdaiModel model = modelWithPoints(2);
        if (!path.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
        QVERIFY(!sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        QCOMPARE(readAll(m_dir.filePath("plain.txt")), QByteArray("plain"));
        QVERIFY(path.isEmpty() || !QFileInfo::exists(path));
    }

    void aSaveThatFailsWhileWritingLeavesTheExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("model.ifc");
        const QByteArray old = "ISO-10303-21;\n/* the previous model */\n";
        writeFile(path, old);
        const SdaiModel model = modelWithPoints(5000); // several hundred kB
        {
            testSupport::FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.ok());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
            QVERIFY(!sdaiSaveModelBNUnicode(model, u16(path)));
        }
        QCOMPARE(readAll(path), old);
        // No partial file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "model.ifc" });
        // With room to write, the same model saves.
        QVERIFY(sdaiSaveModelBNUnicode(model, u16(path)));
        sdaiCloseModel(model);
        QVERIFY(readAll(path).size() > 64 * 1024);
    }
};

QTEST_GUILESS_MAIN(TestSaving)
#include "tst_saving.moc"
