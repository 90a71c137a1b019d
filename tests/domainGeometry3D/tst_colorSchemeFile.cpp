// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemeTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A colour-scheme document with the elements a, b and c numbered 1, 2 and 3 and the given
/// content of its "mmsList".
QString document(const QString& schemes)
{
    return QStringLiteral("<?xml version=\"1.0\"?><materialMappingList><IDMapping>"
                          "<ID k=\"1\" v=\"a\"/><ID k=\"2\" v=\"b\"/><ID k=\"3\" v=\"c\"/>"
                          "</IDMapping><mmsList>%1</mmsList></materialMappingList>")
        .arg(schemes);
}

int readText(ColorSchemeModel& schemes, const QString& text, basic::ErrorCode& result)
{
    QXmlStreamReader reader(text);
    return schemes.readColorSchemes(reader, result);
}

QStringList schemeNames(const ColorSchemeModel& schemes)
{
    QStringList names;
    for (int row = 0; row < schemes.itemCount(); ++row)
        names << schemes.schemeName(row);
    return names;
}

} // namespace

/// The ".cs.xml" file of the colour schemes: written and read back, and the reader's handling
/// of names, legend flags, missing materials and cut-off files.
class TestColorSchemeFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenSchemesReadBack();
    void legendValues_data();
    void legendValues();
    void sameNamesAreMadeUnique();
    void namesAlreadyInTheListAreMadeUnique();
    void blanksBetweenNumbers();
    void missingMaterialSkipsOnlyItsMapping();
    void readingTwiceKeepsOnlyTheFile();
    void fileCutInsideTheList();
    void failedWriteIsReported();
};

void TestColorSchemeFile::writtenSchemesReadBack()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.red);
    f.c->setMaterial(f.blue);
    f.schemes().createColorSchemeFromCurrentMaterials("Walls", false);
    ColorScheme* plain = f.schemes().appendScheme(std::make_unique<ColorScheme>("Plain", false));
    auto empty = std::make_unique<MaterialMapping>();
    empty->material = f.blue;
    plain->addMapping(std::move(empty));

    QTemporaryDir folder;
    const QString path = folder.filePath("p.cs.xml");
    QVERIFY(f.schemes().isModified());
    QVERIFY(f.schemes().saveColorSchemes(path).code >= 0);
    QVERIFY(!f.schemes().isModified());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    QVERIFY(
        QRegularExpression("saved=\"\\d{4}-\\d\\d-\\d\\dT[^\"#]+#[^\"]*\"").match(text).hasMatch());
    // Elements are referred to by number, with the IDs once in the mapping, in ID order.
    QVERIFY(text.indexOf("v=\"a\"") < text.indexOf("v=\"b\""));
    QVERIFY(text.indexOf("v=\"b\"") < text.indexOf("v=\"c\""));
    QVERIFY(text.indexOf("v=\"a\"") > 0);
    file.seek(0);

    QXmlStreamReader reader(&file);
    basic::ErrorCode result;
    QCOMPARE(f.schemes().readColorSchemes(reader, result), 2);
    QCOMPARE(result.code, 1);
    QVERIFY(!f.schemes().isModified());
    QCOMPARE(schemeNames(f.schemes()), QStringList({ "Walls", "Plain" }));
    const ColorScheme* walls = f.schemes().scheme(0);
    QVERIFY(walls->showLegend());
    QCOMPARE(walls->mappingCount(), 2);
    QCOMPARE(walls->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.a, f.b }));
    QCOMPARE(walls->mappingOf(f.blue)->elements, QSet<GeometricElement*>({ f.c }));
    QVERIFY(walls->countsStale());
    QCOMPARE(walls->mappingOf(f.red)->visibleCount, -1);
    const ColorScheme* readPlain = f.schemes().scheme(1);
    QVERIFY(!readPlain->showLegend());
    QCOMPARE(readPlain->mappingCount(), 1);
    QVERIFY(readPlain->mappingOf(f.blue)->elements.isEmpty());
    // Reading applies nothing.
    QVERIFY(f.schemes().currentSchemeName().isEmpty());
}

void TestColorSchemeFile::legendValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("legend");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("1 with blanks") << " 1 " << true;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("missing") << QString() << false;
}

void TestColorSchemeFile::legendValues()
{
    QFETCH(QString, value);
    QFETCH(bool, legend);
    SchemeFixture f;
    const QString attribute
        = value.isNull() ? QString() : QStringLiteral(" legend=\"%1\"").arg(value);
    basic::ErrorCode result;
    QCOMPARE(readText(f.schemes(), document(QStringLiteral("<mms name=\"A\"%1/>").arg(attribute)),
                 result),
        1);
    QCOMPARE(f.schemes().scheme(0)->showLegend(), legend);
}

void TestColorSchemeFile::sameNamesAreMadeUnique()
{
    SchemeFixture f;
    basic::ErrorCode result;
    QCOMPARE(
        readText(f.schemes(),
            document("<mms name=\"A\" legend=\"true\"/><mms name=\"A\" legend=\"true\"/>"), result),
        2);
    QCOMPARE(schemeNames(f.schemes()), QStringList({ "A", "A~(2)" }));
    QVERIFY(f.schemes().isModified() == false);
}

void TestColorSchemeFile::namesAlreadyInTheListAreMadeUnique()
{
    SchemeFixture f;
    f.schemes().appendScheme(std::make_unique<ColorScheme>("A"));
    QXmlStreamReader reader(document("<mms name=\"A\"/>"));
    basic::ErrorCode result;
    QCOMPARE(f.schemes().readMaterialMappingList(reader, result), 1);
    QCOMPARE(schemeNames(f.schemes()), QStringList({ "A", "A~(2)" }));
    // Schemes read by themselves are changes of the list, to be saved.
    QVERIFY(f.schemes().isModified());
}

void TestColorSchemeFile::blanksBetweenNumbers()
{
    SchemeFixture f;
    basic::ErrorCode result;
    readText(f.schemes(),
        document("<mms name=\"A\"><mm mat=\"red-id\"> 1   3 </mm><mm mat=\"blue-id\">2 9 x</mm>"
                 "</mms>"),
        result);
    const ColorScheme* scheme = f.schemes().scheme(0);
    QCOMPARE(scheme->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.a, f.c }));
    // Numbers and IDs that name no element are dropped.
    QCOMPARE(scheme->mappingOf(f.blue)->elements, QSet<GeometricElement*>({ f.b }));
}

void TestColorSchemeFile::missingMaterialSkipsOnlyItsMapping()
{
    SchemeFixture f;
    basic::ErrorCode result;
    QCOMPARE(readText(f.schemes(),
                 document("<mms name=\"A\"><mm mat=\"gone\">1</mm><mm mat=\"red-id\">2</mm></mms>"),
                 result),
        1);
    QCOMPARE(result.code, 1);
    QVERIFY(result.message().endsWith(
        "Skipped a total of 1 material mappings with missing materials."));
    const ColorScheme* scheme = f.schemes().scheme(0);
    QCOMPARE(scheme->mappingCount(), 1);
    QCOMPARE(scheme->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.b }));
}

void TestColorSchemeFile::readingTwiceKeepsOnlyTheFile()
{
    SchemeFixture f;
    f.schemes().appendScheme(std::make_unique<ColorScheme>("Old"));
    const QString text = document("<mms name=\"A\"/><mms name=\"B\"/>");
    basic::ErrorCode result;
    readText(f.schemes(), text, result);
    readText(f.schemes(), text, result);
    QCOMPARE(schemeNames(f.schemes()), QStringList({ "A", "B" }));
}

void TestColorSchemeFile::fileCutInsideTheList()
{
    SchemeFixture f;
    QString text = document("<mms name=\"A\"><mm mat=\"red-id\">1</mm></mms><mms name=\"B\">");
    text.truncate(text.indexOf("</mmsList>"));
    basic::ErrorCode result;
    QCOMPARE(readText(f.schemes(), text, result), 2);
    QCOMPARE(result.code, -7);
    QCOMPARE(schemeNames(f.schemes()), QStringList({ "A", "B" }));
    QCOMPARE(f.schemes().rowCount(), 2);
    QCOMPARE(f.schemes().scheme(0)->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.a }));
}

void TestColorSchemeFile::failedWriteIsReported()
{
    SchemeFixture f;
    f.schemes().appendScheme(std::make_unique<ColorScheme>("A"));
    f.schemes().setModified(true);
    QTemporaryDir folder;
    // A folder in the way of the file: the write fails, says so and leaves the list modified.
    QVERIFY(QDir(folder.path()).mkdir("blocked.cs.xml"));
    const basic::ErrorCode failed = f.schemes().saveColorSchemes(folder.filePath("blocked.cs.xml"));
    QVERIFY(failed.code < 0);
    QCOMPARE(failed.message(),
        QStringLiteral("Could not open file [%1]").arg(folder.filePath("blocked.cs.xml")));
    QVERIFY(f.schemes().isModified());
    QVERIFY(QFileInfo(folder.filePath("blocked.cs.xml")).isDir());
}

QTEST_MAIN(TestColorSchemeFile)
#include "tst_colorSchemeFile.moc"
