// SPDX-License-Identifier: GPL-3.0-or-later
#include "objectTreeFixture.h"

#include "model/reports/ExportOptions.h"

#include "support/RecordingProgress.h"

#include <QTextStream>
#include <QtTest>

using namespace model;
using treeFixture::areaKey;
using treeFixture::Fixture;
using treeFixture::labelKey;
using treeFixture::NameTree;

namespace {

const PropertyTypeKey nameColumn(objectNamePropertyName, DataTypeString);
const PropertyTypeKey idColumn(objectIdPropertyName, DataTypeID);
const PropertyTypeKey unregisteredColumn("NotRegistered", DataTypeString);
const QVector<PropertyTypeKey> defaultColumns
    = { nameColumn, idColumn, treeFixture::labelKey, unregisteredColumn };

const QString htmlHead = "<html><head><style> .xlText {mso-number-format:'\\@';} </style>"
                         "<style><!--table .xlText {mso-number-format:'\\@'; } --></style>"
                         "</head><body><table cellspacing=\"2\" cellpadding=\"4\">\n";
const QString htmlEnd = "</table></body>\n";

/// The fixture with "Window" beside "Door" in M2; the door's label needs escaping.
struct ExportFixture : Fixture
{
    ExportFixture()
    {
        window = add<testSupport::Item>(second, second.root(), "Window");
        set(second, door, labelKey, "a<b & c;d", false);
    }

    void select(const QList<Element*>& elements) { project.setSelected(elements, true); }

    QString html(QVector<IContainerObject*> start = {},
        const QVector<PropertyTypeKey>& columns = defaultColumns)
    {
        return table(true, start, columns);
    }

    QString csv(QVector<IContainerObject*> start = {},
        const QVector<PropertyTypeKey>& columns = defaultColumns)
    {
        return table(false, start, columns);
    }

    QString table(
        bool html, QVector<IContainerObject*>& start, const QVector<PropertyTypeKey>& columns)
    {
        QString text;
        QTextStream stream(&text);
        IObjectHierarchy& tree = project.tree();
        ok = html ? tree.exportToHtml(options, stream, columns, start, &abort, &progress)
                  : tree.exportToCsv(options, stream, columns, start, &abort, &progress);
        stream.flush();
        return text;
    }

    QString report(const QVector<IContainerObject*>& start,
        const QVector<PropertyTypeKey>& columns = { areaKey, unregisteredColumn })
    {
        QString text;
        QTextStream stream(&text);
        ok = project.tree().generateReport(stream, options, columns, start, -1, &progress);
        stream.flush();
        return text;
    }

    Element* window = nullptr;
    ExportOptions options;
    testSupport::RecordingProgress progress;
    bool abort = false;
    bool ok = false;
};

const QString htmlHeader = "<tr bgcolor=\"#d0d0d0\"><td>OZ</td><td>Name</td><td>ID</td>"
                           "<td>Label</td><td>--</td></tr>\n";

} // namespace

/// Writing the selected objects of a tree as HTML and CSV tables and as HTML reports.
class TestObjectTableExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void nothingSelectedGivesTheHeaderOnly();
    void selectedObjectInUnselectedContainer();
    void startObjectsAreNumbered();
    void rowColoursAlternate();
    void withoutOrdinalNumbers();
    void csvFieldsKeepTheirRows_data();
    void csvFieldsKeepTheirRows();
    void abortStopsTheExport();
    void treeWithoutProjectWritesNothing();
    void reportDepthZeroShowsTheStartObjects();
    void reportDepthOneShowsGroupRows();
    void reportItemRowsBelowGroups();
};

void TestObjectTableExport::nothingSelectedGivesTheHeaderOnly()
{
    ExportFixture f;
    QCOMPARE(f.html(), htmlHead + htmlHeader + htmlEnd);
    QVERIFY(f.ok);
    QCOMPARE(f.progress.statusLines.first(), QString("Start export to HTML ..."));
    QCOMPARE(f.progress.statusLines.last(), QString("Export to HTML finished."));
    QCOMPARE(
        f.csv(), QString("OZ;Name;ID;Label;;\nxs:string;xs:string;xs:ID;xs:string;xs:string;\n"));
    QVERIFY(f.ok);
    QCOMPARE(f.progress.statusLines.last(), QString("Export to CSV finished."));
}

void TestObjectTableExport::selectedObjectInUnselectedContainer()
{
    ExportFixture f;
    f.select({ f.door });
    // M1 holds nothing selected and takes no number; M2 takes 1.
    QCOMPARE(f.html(),
        htmlHead + htmlHeader
            + "<tr bgcolor=\"#d1d1d1\"><td>[1]</td><td class='xlText'>M2</td><td>m2-root</td>"
              "<td class='xlText'></td><td class='xlText'></td></tr>"
              "<tr bgcolor=\"#f3f3f3\"><td>[1.1]</td><td class='xlText'>Door</td><td>Door</td>"
              "<td class='xlText'>a&lt;b &amp; c;d</td><td class='xlText'></td></tr>"
            + htmlEnd);
    QCOMPARE(f.csv(),
        QString("OZ;Name;ID;Label;;\nxs:string;xs:string;xs:ID;xs:string;xs:string;\n"
                "' 1;M2;m2-root;;;\n"
                "' 1.1;Door;Door;a<b & c'd;;\n"));
}

void TestObjectTableExport::startObjectsAreNumbered()
{
    ExportFixture f;
    f.select({ f.w2, f.door, f.window });
    const QString text = f.csv({ f.walls, f.second.root() }, { nameColumn });
    QCOMPARE(text,
        QString("OZ;Name;\nxs:string;xs:string;\n"
                "'1;Walls;\n"
                "' 1.1;W2;\n"
                "'2;M2;\n"
                "' 2.1;Door;\n"
                "' 2.2;Window;\n"));
    const QString html = f.html({ f.walls, f.second.root() }, { nameColumn });
    QVERIFY(html.contains("<tr bgcolor=\"#b3b3b3\"><td>[2]</td><td class='xlText'>M2</td></tr>"));
    QVERIFY(html.contains("<td>[2.2]</td><td class='xlText'>Window</td>"));

    // One start object has no number of its own.
    QVERIFY(f.csv({ f.walls }, { nameColumn }).endsWith("';Walls;\n' 1;W2;\n"));
    QVERIFY(f.html({ f.walls }, { nameColumn })
                .contains("<tr bgcolor=\"#b3b3b3\"><td></td><td class='xlText'>Walls</td></tr>"));
}

void TestObjectTableExport::rowColoursAlternate()
{
    ExportFixture f;
    f.select({ f.w1, f.w2, f.w3 });
    const QString html = f.html({}, { nameColumn });
    QVERIFY(html.contains("<tr bgcolor=\"#d1d1d1\"><td>[1]</td><td class='xlText'>M1</td></tr>"
                          "<tr bgcolor=\"#d1d1d1\"><td>[1.1]</td><td class='xlText'>Walls</td></tr>"
                          "<tr bgcolor=\"#f3f3f3\"><td>[1.1.1]</td><td class='xlText'>W1</td></tr>"
                          "<tr><td>[1.1.2]</td><td class='xlText'>W2</td></tr>"
                          "<tr bgcolor=\"#d1d1d1\"><td>[1.1.3]</td><td class='xlText'>Inner</td>"
                          "</tr>"
                          "<tr bgcolor=\"#f3f3f3\"><td>[1.1.3.1]</td><td class='xlText'>W3</td>"
                          "</tr>"));
    // A selected container without selected members is an item row.
    f.project.setSelected({ f.w3 }, false);
    f.select({ f.inner });
    QVERIFY(f.html({}, { nameColumn })
                .contains("<tr bgcolor=\"#f3f3f3\"><td>[1.1.3]</td><td class='xlText'>Inner</td>"));
}

void TestObjectTableExport::withoutOrdinalNumbers()
{
    ExportFixture f;
    f.options.ordinalNumbers = false;
    f.select({ f.door });
    QCOMPARE(f.csv({}, { nameColumn, areaKey }),
        QString("Name;Area;\nxs:string;xs:double;\nM2;;\nDoor;;\n"));
    QCOMPARE(f.html({}, { nameColumn }),
        htmlHead + "<tr bgcolor=\"#d0d0d0\"><td>Name</td></tr>\n"
            + "<tr bgcolor=\"#d1d1d1\"><td class='xlText'>M2</td></tr>"
              "<tr bgcolor=\"#f3f3f3\"><td class='xlText'>Door</td></tr>"
            + htmlEnd);
}

void TestObjectTableExport::csvFieldsKeepTheirRows_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("semicolon") << "x;y"
                               << "x'y;";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\";";
    QTest::newRow("double quote") << "5\" pipe"
                                  << "\"5\"\" pipe\";";
    QTest::newRow("all") << "a;\"b\"\r\n"
                         << "\"a'\"\"b\"\"\r\n\";";
}

void TestObjectTableExport::csvFieldsKeepTheirRows()
{
    QFETCH(QString, value);
    QFETCH(QString, field);
    ExportFixture f;
    f.set(f.second, f.window, labelKey, value, false);
    f.select({ f.window });
    QVERIFY(f.csv({}, { nameColumn, labelKey }).endsWith("' 1.1;Window;" + field + "\n"));
}

void TestObjectTableExport::abortStopsTheExport()
{
    ExportFixture f;
    f.select({ f.door, f.w1 });
    f.abort = true;
    const QString html = f.html();
    QVERIFY(!f.ok);
    QVERIFY(html.startsWith(htmlHead + htmlHeader));
    QVERIFY(!html.contains("</table>"));
    QVERIFY(!f.csv().contains("Door"));
    QVERIFY(!f.ok);
}

void TestObjectTableExport::treeWithoutProjectWritesNothing()
{
    ExportFixture f;
    NameTree tree(&f.project.root(), "no project");
    QString text;
    QTextStream stream(&text);
    QVector<IContainerObject*> start;
    QVERIFY(!tree.exportToHtml(f.options, stream, { nameColumn }, start, nullptr, nullptr));
    QVERIFY(!tree.exportToCsv(f.options, stream, { nameColumn }, start, nullptr, nullptr));
    QVERIFY(!tree.generateReport(stream, f.options, { nameColumn }, { f.walls }, -1, nullptr));
    stream.flush();
    QVERIFY(text.isEmpty());
    QVERIFY(start.isEmpty());
}

void TestObjectTableExport::reportDepthZeroShowsTheStartObjects()
{
    ExportFixture f;
    f.select({ f.w1, f.door });
    QCOMPARE(f.report({ f.first.root(), f.second.root() }),
        QString("<table width=\"100%\" cellspacing=\"2\" cellpadding=\"4\">\n"
                "<tr bgcolor=\"#888\"><td colspan=\"1\"><font color=\"#ffffff\">M1</font></td>"
                "<td colspan=\"2\"><font color=\"#ffffff\">Area</font></td>"
                "<td colspan=\"2\"><font color=\"#ffffff\">NotRegistered</font></td></tr>"
                "<tr bgcolor=\"#888\"><td colspan=\"1\"><font color=\"#ffffff\">M2</font></td>"
                "<td colspan=\"2\"><font color=\"#ffffff\">Area</font></td>"
                "<td colspan=\"2\"><font color=\"#ffffff\">NotRegistered</font></td></tr>"
                "</table>"));
    QVERIFY(f.ok);
    QCOMPARE(f.progress.statusLines,
        (QStringList { "Generate Report 1 ...", "Generate Report 1 ...", QString() }));
}

void TestObjectTableExport::reportDepthOneShowsGroupRows()
{
    ExportFixture f;
    f.options.hierarchyDepth = 1;
    f.select({ f.w1, f.w2 });
    f.project.tree().setEvaluateFormulas(true, false);
    const QString text = f.report({ f.walls }, { areaKey });
    QCOMPARE(text,
        QString("<table width=\"100%\" cellspacing=\"2\" cellpadding=\"4\">\n"
                "<tr bgcolor=\"#888\"><td colspan=\"2\"><font color=\"#ffffff\">Walls</font></td>"
                "<td colspan=\"2\"><font color=\"#ffffff\">Area</font></td></tr>"
                "<tr bgcolor=\"#f3f3f3\"><td>W1</td><td/>"
                "<td>4,0000</td><td align=\"center\" width=\"20\"></td></tr>"
                "<tr bgcolor=\"#f3f3f3\"><td>W2</td><td/>"
                "<td>6,0000</td><td align=\"center\" width=\"20\"></td></tr>"
                "</table>"));

    // A filled container at level 1 is a green group row with its formula marker.
    const QString fromModel = f.report({ f.first.root() }, { areaKey });
    QVERIFY(fromModel.contains("<tr bgcolor=\"#8cb450\"><td>Walls</td><td/>"
                               "<td>10,0000</td><td align=\"center\" width=\"20\">&#931;</td>"
                               "</tr>"));
    f.project.tree().setEvaluateFormulas(false, false);
    QVERIFY(f.report({ f.first.root() }, { areaKey })
                .contains("<td>=SUM</td><td align=\"center\" width=\"20\"></td>"));
}

void TestObjectTableExport::reportItemRowsBelowGroups()
{
    ExportFixture f;
    f.options.hierarchyDepth = 3;
    f.select({ f.w1, f.w2, f.w3 });
    const QString text = f.report({ f.first.root() }, {});
    QCOMPARE(text,
        QString("<table width=\"100%\" cellspacing=\"2\" cellpadding=\"4\">\n"
                "<tr bgcolor=\"#888\"><td colspan=\"4\"><font color=\"#ffffff\">M1</font></td>"
                "</tr>"
                "<tr bgcolor=\"#8cb450\"><td>Walls</td><td/><td/><td/></tr>"
                "<tr bgcolor=\"#f3f3f3\"><td/><td>W1</td><td/><td/></tr>"
                "<tr><td/><td>W2</td><td/><td/></tr>"
                "<tr bgcolor=\"#bebebe\"><td/><td>Inner</td><td/><td/></tr>"
                "<tr bgcolor=\"#f3f3f3\"><td/><td/><td>W3</td><td/></tr>"
                "</table>"));
}

QTEST_MAIN(TestObjectTableExport)
#include "tst_objectTableExport.moc"
