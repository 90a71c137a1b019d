// SPDX-License-Identifier: GPL-3.0-or-later
#include "objectTreeFixture.h"

#include "model/reports/ObjectInfoModel.h"

#include "support/FileSizeLimit.h"

#include "basic/strings.h"
#include "support/textFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace model;
using treeFixture::Fixture;
using treeFixture::heightKey;
using treeFixture::labelKey;

namespace {

using testSupport::readText;
using testSupport::writeText;

/// The fixture with a model of object information templates on its project.
struct InfoFixture : Fixture
{
    InfoFixture() { info.setProject(&project); }

    QList<IContainerObject*> entries(const QList<Element*>& elements)
    {
        QList<IContainerObject*> list;
        for (Element* element : elements)
            list << element;
        return list;
    }

    ObjectInfoModel info;
};

const QString plainTemplate = "<?xml version=\"1.0\"?>\n"
                              "<tooltip name=\"Walls\"><template><![CDATA[<b>[[Name]]</b>]]>"
                              "</template><stylesheet/></tooltip>\n";

} // namespace

/// Object information templates: their files, the list, filled templates and property tables.
class TestObjectInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void fileWithoutIdGetsOneWritten();
    void lastCdataSectionWins();
    void damagedFilesAreLeftAlone_data();
    void damagedFilesAreLeftAlone();
    void unreadableFileStillGivesAnItem();
    void loadTakesMatchingFiles();
    void saveNeverOverwrites();
    void failedWriteKeepsTheEarlierFile();
    void listAnswers();
    void fillForOneObject();
    void fillForObjects();
    void linksOnlyForSafeAddresses_data();
    void linksOnlyForSafeAddresses();
    void propertiesTableOfOneObject();
    void propertiesTableOfSeveralObjects();
    void emptySelection();
    void clearForgetsEverything();
};

void TestObjectInfoModel::fileWithoutIdGetsOneWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("walls.tooltip.xml");
    writeText(path, plainTemplate);
    ObjectInfoModel info;
    const ObjectInfoItem item = info.readItemFile(path);
    QCOMPARE(item.id.size(), 36);
    QCOMPARE(item.name, QString("Walls"));
    QCOMPARE(item.fileName, QString("walls.tooltip.xml"));
    QCOMPARE(item.htmlTemplate, QString("<b>[[Name]]</b>"));
    QCOMPARE(item.styleSheet, ObjectInfoItem::defaultStyleSheet());

    const QString written = readText(path);
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tooltip "
                               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "name=\"Walls\" id=\""
        + item.id + "\">\n"));
    QVERIFY(written.contains("  <template><![CDATA[<b>[[Name]]</b>]]></template>\n"));
    QVERIFY(written.contains(
        "  <stylesheet><![CDATA[" + ObjectInfoItem::defaultStyleSheet() + "]]></stylesheet>\n"));

    const ObjectInfoItem again = info.readItemFile(path);
    QCOMPARE(again.id, item.id);
    QCOMPARE(readText(path), written);
}

void TestObjectInfoModel::lastCdataSectionWins()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tooltip.xml");
    writeText(path,
        "<tooltip name=\"T\" id=\"fixed\"><template><![CDATA[first]]>text<![CDATA[second]]>"
        "</template><stylesheet><![CDATA[color: red;]]></stylesheet><other><template/></other>"
        "</tooltip>");
    const QString before = readText(path);
    const ObjectInfoItem item = ObjectInfoModel().readItemFile(path);
    QCOMPARE(item.id, QString("fixed"));
    QCOMPARE(item.htmlTemplate, QString("second"));
    QCOMPARE(item.styleSheet, QString("color: red;"));
    QCOMPARE(readText(path), before);
}

void TestObjectInfoModel::damagedFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("broken XML") << "<tooltip name=\"T\"><template><![CDATA[kept]]></template>"
                                   "<stylesheet><b></stylesheet></tooltip>";
    QTest::newRow("cut off") << "<tooltip name=\"T\"><template><![CDATA[kept]]></template>";
    QTest::newRow("no template") << "<notes><template><![CDATA[kept]]></template></notes>";
    QTest::newRow("not XML") << "kept, but no XML";
}

void TestObjectInfoModel::damagedFilesAreLeftAlone()
{
    QFETCH(QString, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tooltip.xml");
    writeText(path, content);
    const ObjectInfoItem item = ObjectInfoModel().readItemFile(path);
    QCOMPARE(item.id.size(), 36);
    QCOMPARE(readText(path), content);
}

void TestObjectInfoModel::unreadableFileStillGivesAnItem()
{
    QTemporaryDir dir;
    const ObjectInfoItem item = ObjectInfoModel().readItemFile(dir.filePath("missing.tooltip.xml"));
    QCOMPARE(item.fileName, QString("missing.tooltip.xml"));
    QVERIFY(item.name.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing.tooltip.xml")));
}

void TestObjectInfoModel::loadTakesMatchingFiles()
{
    QTemporaryDir dir;
    writeText(dir.filePath("a.tooltip.xml"),
        "<tooltip id=\"A\"><template><![CDATA[a]]></template></tooltip>");
    writeText(dir.filePath("a.quickinfo.xml"),
        "<tooltip id=\"Q\" name=\"Quick\"><template><![CDATA[q]]></template></tooltip>");
    writeText(dir.filePath("b.tooltip.xml"), plainTemplate);
    QVERIFY(QDir(dir.path()).mkdir("c.tooltip.xml"));
    ObjectInfoModel info;
    QSignalSpy reset(&info, &QAbstractItemModel::modelReset);
    info.loadItems(QDir(dir.path()), ".tooltip.xml");
    QCOMPARE(reset.count(), 1);
    QCOMPARE(info.itemNames(), (QStringList { "a", "Walls" }));
    QCOMPARE(info.rowCount(), 2);
    QCOMPARE(info.items().first().fileName, QString("a.tooltip.xml"));
    QCOMPARE(info.itemText(0), QString("a"));

    // Loading again keeps what is there.
    info.loadItems(QDir(dir.path()), ".quickinfo.xml");
    QCOMPARE(info.itemNames(), (QStringList { "a", "Walls", "Quick" }));
    QCOMPARE(info.rowCount(), 3);
}

void TestObjectInfoModel::saveNeverOverwrites()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("templates/new");
    ObjectInfoModel info;
    QDir().mkpath(folder);
    writeText(folder + "/edited.tooltip.xml", "edited on disk");
    writeText(dir.filePath("source.tooltip.xml"), plainTemplate);
    writeText(dir.filePath("edited.tooltip.xml"), plainTemplate);
    info.loadItems(QDir(dir.path()), ".tooltip.xml");
    QCOMPARE(info.itemCount(), 2);
    QVERIFY(info.saveItems(folder).succeeded());
    QCOMPARE(readText(folder + "/edited.tooltip.xml"), QString("edited on disk"));
    const ObjectInfoItem saved = info.readItemFile(folder + "/source.tooltip.xml");
    QCOMPARE(saved.id, info.items().at(1).id);
    QCOMPARE(saved.htmlTemplate, QString("<b>[[Name]]</b>"));

    // A folder that cannot be made is reported.
    writeText(dir.filePath("file"), "x");
    QVERIFY(info.saveItems(dir.filePath("file/sub")).failed());
}

void TestObjectInfoModel::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.tooltip.xml");
    writeText(path, "earlier");
    ObjectInfoItem item;
    item.htmlTemplate = QString(100000, QChar('x'));
    basic::ErrorCode result;
    {
        testSupport::FileSizeLimit limit(1000);
        QVERIFY(limit.ok());
        result = ObjectInfoModel().writeItemFile(path, item);
    }
    QVERIFY(result.failed());
    QCOMPARE(readText(path), QString("earlier"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "big.tooltip.xml" });
}

void TestObjectInfoModel::listAnswers()
{
    QTemporaryDir dir;
    writeText(dir.filePath("a.tooltip.xml"),
        "<tooltip name=\"First\"><template><![CDATA[one]]></template>"
        "<stylesheet><![CDATA[color: red;]]></stylesheet></tooltip>");
    writeText(dir.filePath("b.tooltip.xml"), plainTemplate);
    ObjectInfoModel info;
    info.loadItems(QDir(dir.path()), ".tooltip.xml");
    QCOMPARE(info.headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(info.columnCount(), 1);
    QCOMPARE(info.index(1, 0).data().toString(), QString("Walls"));
    QVERIFY(!info.index(1, 0).data(Qt::EditRole).isValid());
    QVERIFY(!info.data(info.index(5, 0)).isValid());
    QCOMPARE(info.tooltipIndex("Walls"), 1);
    QCOMPARE(info.tooltipIndex("walls"), -1);
    QCOMPARE(info.itemStyleSheet(0), QString("color: red;"));
    QVERIFY(info.itemStyleSheet(2).isEmpty());
    QVERIFY(info.itemText(-1).isEmpty());
    QVERIFY(info.activeItemName().isEmpty());
    info.setActiveIndex(1);
    QCOMPARE(info.activeItemName(), QString("Walls"));
    info.swapRows(0, 1);
    QCOMPARE(info.itemNames(), (QStringList { "Walls", "First" }));
    QVERIFY(info.rowSearchText(0).isEmpty());
}

void TestObjectInfoModel::fillForOneObject()
{
    InfoFixture f;
    f.set(f.second, f.door, labelKey, "<script>", false);
    ObjectInfoModel& info = f.info;
    QCOMPARE(info.fillTemplate(f.w2, "H=[[Height##xs:double]] [[Height##xs:double]]"),
        QString("H=2.5000 2.5000"));
    QCOMPARE(info.fillTemplate(f.w1, "[[Height##xs:double]]"), QString("3.0000"));
    QCOMPARE(info.fillTemplate(f.door, "[[Label##xs:string]]|[[Height##xs:double]]|[[Name]]"),
        QString("&lt;script&gt;||[[Name]]"));
    QCOMPARE(info.fillTemplate(f.w1, "[[Label##xs:string]]"), QString("=A1"));
}

void TestObjectInfoModel::fillForObjects()
{
    InfoFixture f;
    f.global.name = "Tower <A>";
    ObjectInfoModel& info = f.info;
    const QList<IContainerObject*> walls = f.entries({ f.w1, f.w3 });
    QCOMPARE(info.fillTemplateForObjects(walls, "<b>[[Height##xs:double]]</b>"),
        QString("<b>3.000</b>"));
    const QString range
        = info.fillTemplateForObjects(f.entries({ f.w1, f.w2 }), "[[Height##xs:double]]");
    QVERIFY(range.startsWith('['));
    QVERIFY(range.contains("2.500"));
    QCOMPARE(info.fillTemplateForObjects(walls, "[[GlobalProject##ProjectName]]"),
        QString("Tower &lt;A&gt;"));
    QCOMPARE(info.fillTemplateForObjects(walls, "[[GlobalProject##Unknown]][[Nothing]]"),
        QString("[[Nothing]]"));

    // A width shortens the text; without one it is 80.
    const QString longText(100, QChar('x'));
    f.set(f.first, f.w1, labelKey, longText, false);
    f.set(f.first, f.w3, labelKey, longText, false);
    QCOMPARE(info.fillTemplateForObjects(walls, "[[Label##xs:string##10]]").size(), 10);
    QCOMPARE(info.fillTemplateForObjects(walls, "[[Label##xs:string##x]]"), longText);
    QCOMPARE(info.fillTemplateForObjects(walls, "[[Label##xs:string]]").size(), 80);

    QTemporaryDir dir;
    writeText(dir.filePath("a.tooltip.xml"),
        "<tooltip name=\"A\"><template><![CDATA[H [[Height##xs:double]]]]></template></tooltip>");
    info.loadItems(QDir(dir.path()), ".tooltip.xml");
    QCOMPARE(info.itemHtml(walls, 0), QString("H 3.000"));
    QCOMPARE(info.itemHtml(walls, 1), QString());
}

void TestObjectInfoModel::linksOnlyForSafeAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("link");
    QTest::newRow("https") << "https://example.org/a?b=1&c=2" << true;
    QTest::newRow("long") << "http://example.org/" + QString(40, 'x') << true;
    QTest::newRow("mail") << "mailto:site@example.org" << true;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("quotes") << "\"><b>x" << false;
}

void TestObjectInfoModel::linksOnlyForSafeAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, link);
    InfoFixture f;
    const PropertyTypeKey key("Link", DataTypeURI);
    f.set(f.second, f.door, key, address, false);
    const QString escapedAddress = address.toHtmlEscaped();
    const QString shown = basic::elideMiddle(address, 30).toHtmlEscaped();
    const QString expected = link ? "<a href=\"" + escapedAddress + "\" title=\"" + escapedAddress
            + "\"><font color=\"#62ed62\">" + shown + "</font></a>"
                                  : escapedAddress;
    QCOMPARE(f.info.fillTemplateForObjects(f.entries({ f.door }), "[[Link##xs:anyURI]]"), expected);
    const QString table = f.info.propertiesTableHtml(f.entries({ f.door }), "#111", "#222");
    if (link)
        QVERIFY(table.contains("<a href=\"" + escapedAddress + "\""));
    else
        QVERIFY(!table.contains("<a ") && table.contains(escapedAddress));

    // Differing addresses give the range text, never a link.
    const PropertyTypeKey other("Link", DataTypeURI);
    f.set(f.first, f.w1, other, "https://example.org/other", false);
    const QString range
        = f.info.fillTemplateForObjects(f.entries({ f.door, f.w1 }), "[[Link##xs:anyURI]]");
    QVERIFY(range.startsWith('['));
    QVERIFY(!range.contains("<a "));
}

void TestObjectInfoModel::propertiesTableOfOneObject()
{
    InfoFixture f;
    const PropertyTypeKey width("Pset:Width", DataTypeDouble);
    const PropertyTypeKey link("Link", DataTypeURI);
    f.set(f.first, f.w2, width, 0.3, false);
    f.set(f.first, f.w2, link, "javascript:alert(1)", false);
    f.project.propertyTypeModel().setKeys(
        { heightKey, treeFixture::areaKey, labelKey, width, link });
    QCOMPARE(f.info.propertiesTableHtml(f.entries({ f.w2 }), "#111", "#222"),
        QString("<font color=\"#eeeeee\"><table width=\"100%\" cellpadding=\"2\" "
                "cellspacing=\"1\">"
                "<tr bgcolor=\"#555555\"><td><b>Name</b></td><td><b>W2</b></td></tr>"
                "<tr bgcolor=\"#111\"><td title=\"Area\">Area</td><td>6.0000 [m]</td></tr>"
                "<tr bgcolor=\"#222\"><td title=\"Height\">Height</td><td>2.5000 [m]</td></tr>"
                "<tr bgcolor=\"#111\"><td title=\"Link\">Link</td>"
                "<td>javascript:alert(1) [m]</td></tr>"
                "<tr height=\"1.5em\" bgcolor=\"#111\"><td colspan=\"2\"><b>Pset</b></td></tr>"
                "<tr bgcolor=\"#222\"><td title=\"Pset:Width\"> : Width</td>"
                "<td>0.3000 [m]</td></tr>"
                "</table></font>"));
}

void TestObjectInfoModel::propertiesTableOfSeveralObjects()
{
    InfoFixture f;
    for (Element* element : { f.w1, f.w2, f.w3 })
        f.set(f.first, element, labelKey, "a<b\nc", false);
    const QList<IContainerObject*> walls = f.entries({ f.w1, f.w2, f.w3 });
    const QString table = f.info.propertiesTableHtml(walls, "#111", "#222");
    QVERIFY(
        table.contains("<tr bgcolor=\"#555555\"><td></td><td><b>3 Elements/Parts</b></td></tr>"));
    QVERIFY(table.contains("<td title=\"Label\">Label</td><td>a&lt;b<br>c [m]</td>"));
    QVERIFY(table.contains("<tr bgcolor=\"#555555\"><td colspan=\"2\"><b>Different property "
                           "values</b></td></tr>"
                           "<tr bgcolor=\"#111\"><td>Area</td><td>["));
    QVERIFY(table.contains("<tr bgcolor=\"#222\"><td>Height</td><td>["));

    // Inactive types are left out of both parts.
    f.project.propertyTypeModel().setActive(labelKey.toString(), false);
    f.project.propertyTypeModel().setActive(heightKey.toString(), false);
    const QString active = f.info.propertiesTableHtml(walls, "#111", "#222");
    QVERIFY(!active.contains("Label"));
    QVERIFY(!active.contains("Height"));
    QVERIFY(active.contains("<td>Area</td>"));
}

void TestObjectInfoModel::emptySelection()
{
    InfoFixture f;
    QCOMPARE(f.info.propertiesTableHtml({}, "#111", "#222"), QString("No elements selected!"));
    QCOMPARE(f.info.fillTemplateForObjects({}, "[[Height##xs:double]]"),
        QString("No elements selected!"));
    QCOMPARE(f.info.itemHtml({}, 0), QString("No elements selected!"));
}

void TestObjectInfoModel::clearForgetsEverything()
{
    QTemporaryDir dir;
    writeText(dir.filePath("b.tooltip.xml"), plainTemplate);
    ObjectInfoModel info;
    info.loadItems(QDir(dir.path()), ".tooltip.xml");
    info.setActiveIndex(0);
    QSignalSpy reset(&info, &QAbstractItemModel::modelReset);
    info.clear();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(info.rowCount(), 0);
    QCOMPARE(info.activeIndex(), -1);
    QVERIFY(info.itemNames().isEmpty());
}

QTEST_MAIN(TestObjectInfoModel)
#include "tst_objectInfoModel.moc"
