// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/project/CommonPropertiesOptions.h"
#include "model/project/IProject.h"
#include "model/project/PropertyTableHtml.h"
#include "model/project/commonPropertyValues.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace model;
using testSupport::Item;
using testSupport::TestProject;

namespace {

struct Fixture
{
    Fixture()
        : project(DomainGeometry)
    { }

    Item* item(const QString& id)
    {
        items.push_back(std::make_unique<Item>(&project.root(), id));
        project.repository().addElement(items.back().get());
        return items.back().get();
    }

    void set(Element* element, const QString& name, int dataType, const QVariant& value,
        const QString& unit = QString())
    {
        project.repository().setProperty(element->id(),
            std::unique_ptr<IProperty>(
                createPropertyValue(name, dataType, DomainGeometry, unit, true, value)));
    }

    QString html(const QList<Element*>& elements, const QString& filter = QString(),
        bool clearCache = false, bool equalColumn = false, bool displayNames = false)
    {
        return project.propertiesHtml(
            elements, 10, displayNames, filter, clearCache, equalColumn, true);
    }

    TestProject project;
    std::vector<std::unique_ptr<Item>> items;
};

const QString head = "<table width=\"100%\" cellpadding=\"5\" cellspacing=\"1\">"
                     "<tr bgcolor=\"#428ecc\"><td width=\"40\"></td>"
                     "<td width=\"40%\"><font color=\"#fff\">Property Name</font></td>"
                     "<td width=\"40%\"><font color=\"#fff\">Value</font></td>"
                     "<td><font color=\"#fff\">Data Type</font></td>";

} // namespace

/// The HTML property table of a selection.
class TestPropertyTableHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void commonAndDifferingSections();
    void selectionSizeMessages();
    void groupsByNamePrefix();
    void filterMatchesNamesAndValues();
    void anotherSelectionIsReadAfresh();
    void changedValuesAndVisibilityAreShown();
    void cellsAreEscaped_data();
    void cellsAreEscaped();
    void onlySafeLinksAreOffered_data();
    void onlySafeLinksAreOffered();
    void equalObjectsColumn();
    void valueTextOfOneProperty();
};

void TestPropertyTableHtml::commonAndDifferingSections()
{
    Fixture f;
    Item* a = f.item("A");
    Item* b = f.item("B");
    f.set(a, "Height", DataTypeDouble, 2.5, "m");
    f.set(b, "Height", DataTypeDouble, 2.5, "m");
    f.set(a, "Material", DataTypeString, "Concrete");
    f.set(b, "Material", DataTypeString, "Concrete");
    f.set(a, "Count", DataTypeInt, 1);
    f.set(b, "Count", DataTypeInt, 2);
    f.set(a, "Note", DataTypeString, "only A");

    const QString expected = head
        + "<tr><td>1</td><td title=\"Height\">Height</td><td>2.5000 [m]</td><td>xs:double</td>"
          "</tr>"
          "<tr bgcolor=\"#eeeeee\"><td>2</td><td title=\"Material\">Material</td>"
          "<td>Concrete</td><td>xs:string</td></tr>"
          "<tr bgcolor=\"#428ecc\"><td></td><td colspan=\"3\"><font color=\"#fff\">"
          "Different property values</font></tr>"
          "<tr><td>1</td><td>Count</td><td>[1/2]<td>xs:int</td></tr>"
          "<tr bgcolor=\"#eeeeee\"><td>2</td><td>Note</td><td>[ . /only A]<td>xs:string</td></tr>"
          "</table>";
    QCOMPARE(f.html({ a, b }), expected);
}

void TestPropertyTableHtml::selectionSizeMessages()
{
    Fixture f;
    QList<Element*> selection;
    for (int i = 0; i < 10; ++i)
        selection << f.item(QString::number(i));
    f.set(selection[0], "X", DataTypeString, "x");
    QVERIFY(f.html(selection).startsWith("<table"));
    selection << f.item("one more");
    QCOMPARE(f.html(selection), QString("More than 10 elements selected!"));
    QCOMPARE(f.html({}), QString("No elements selected!"));
}

void TestPropertyTableHtml::groupsByNamePrefix()
{
    Fixture f;
    Item* a = f.item("A");
    f.set(a, "Dimensions:Width", DataTypeString, "1");
    f.set(a, "Dimensions:Height", DataTypeString, "2");
    f.set(a, ":Leading", DataTypeString, "3");
    const QString html = f.html({ a });
    QVERIFY(html.contains("<tr><td>1</td><td title=\":Leading\">:Leading</td>"));
    QCOMPARE(html.count("<b>Dimensions</b>"), 1);
    QVERIFY(html.contains("<tr bgcolor=\"#fff\"><td/><td colspan=\"3\"><b>Dimensions</b></td>"
                          "</tr>"));
    QVERIFY(html.contains("<td title=\"Dimensions:Width\"> : Width</td>"));
    QVERIFY(html.indexOf("<b>Dimensions</b>") < html.indexOf(" : Height"));
}

void TestPropertyTableHtml::filterMatchesNamesAndValues()
{
    Fixture f;
    Item* a = f.item("A");
    f.set(a, "Width", DataTypeString, "1");
    f.set(a, "Colour", DataTypeString, "WIDE red");
    f.set(a, "Depth", DataTypeString, "3");
    const QString html = f.html({ a }, "wid");
    QVERIFY(html.contains(">Width<"));
    QVERIFY(html.contains(">Colour<"));
    QVERIFY(!html.contains(">Depth<"));
    // Rows keep the colour of their place in the whole list.
    QVERIFY(html.contains("<tr><td>1</td><td title=\"Colour\">"));
    QVERIFY(html.contains("<tr><td>3</td><td title=\"Width\">"));
}

void TestPropertyTableHtml::anotherSelectionIsReadAfresh()
{
    Fixture f;
    Item* a = f.item("A");
    Item* b = f.item("B");
    f.set(a, "Name", DataTypeString, "first");
    f.set(b, "Name", DataTypeString, "second");
    QVERIFY(f.html({ a }).contains(">first<"));
    const QString html = f.html({ b });
    QVERIFY(html.contains(">second<"));
    QVERIFY(!html.contains(">first<"));
}

void TestPropertyTableHtml::changedValuesAndVisibilityAreShown()
{
    Fixture f;
    f.project.addRef(); // held, so nothing is released on its own
    Item* a = f.item("A");
    f.set(a, "Name", DataTypeString, "before");
    QVERIFY(f.html({ a }).contains(">before<"));
    QCOMPARE(f.project.setPropertyValue("A", "Name", DataTypeString, "after"), 1);
    QVERIFY(f.html({ a }).contains(">after<"));
    f.set(a, "Name", DataTypeString, "again");
    f.project.setElementVisible(a, false);
    QVERIFY(f.html({ a }).contains(">again<"));
    f.project.release();
}

void TestPropertyTableHtml::cellsAreEscaped_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("text") << int(DataTypeString) << QVariant("<script>x</script>")
                          << "<td>&lt;script&gt;x&lt;/script&gt;</td>";
    QTest::newRow("two lines") << int(DataTypeString) << QVariant("one & two\nthree")
                               << "<td>one &amp; two<br>three</td>";
    QTest::newRow("long formula") << int(DataTypeLong) << QVariant("=<b>1</b>")
                                  << "<td>=&lt;b&gt;1&lt;/b&gt;</td>";
    QTest::newRow("double formula")
        << int(DataTypeDouble) << QVariant("=<i>") << "<td>=&lt;i&gt;</td>";
    QTest::newRow("id") << int(DataTypeID) << QVariant("a\"b") << "<td>a&quot;b</td>";
}

void TestPropertyTableHtml::cellsAreEscaped()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    QFETCH(QString, cell);
    Fixture f;
    Item* a = f.item("A");
    f.set(a, "<Odd \"name\">", dataType, value);
    const QString html = f.html({ a });
    QVERIFY2(html.contains(cell), qPrintable(html));
    QVERIFY(html.contains("<td title=\"&lt;Odd &quot;name&quot;&gt;\">&lt;Odd "));
    QVERIFY(!html.contains("<Odd"));
}

void TestPropertyTableHtml::onlySafeLinksAreOffered_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("link");
    QTest::newRow("https") << "https://example.org/a?b=1&c=2" << true;
    QTest::newRow("http") << "HTTP://example.org" << true;
    QTest::newRow("mailto") << "mailto:team@example.org" << true;
    QTest::newRow("file") << "file:///C:/plans/a.pdf" << true;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("no scheme") << "plans/a.pdf" << false;
}

void TestPropertyTableHtml::onlySafeLinksAreOffered()
{
    QFETCH(QString, address);
    QFETCH(bool, link);
    const QString cell = PropertyTableHtml::valueCellText(address, DataTypeURI);
    QCOMPARE(cell.startsWith("<a href=\""), link);
    QVERIFY(!cell.contains("<b>"));
    if (link)
        QVERIFY(cell.contains("\" title=\""));
    QCOMPARE(PropertyTableHtml::valueCellText("https://example.org/a?b=1&c=2", DataTypeURI),
        QString("<a href=\"https://example.org/a?b=1&amp;c=2\" title=\"https://example.org/"
                "a?b=1&amp;c=2\">https://example.org/a?b=1&amp;c=2</a>"));
}

void TestPropertyTableHtml::equalObjectsColumn()
{
    Fixture f;
    Item* a = f.item("A");
    Item* b = f.item("B");
    f.set(a, "Same", DataTypeString, "s");
    f.set(b, "Same", DataTypeString, "s");
    f.set(a, "Diff", DataTypeString, "1");
    f.set(b, "Diff", DataTypeString, "2");
    const QString html = f.html({ a, b }, QString(), false, true);
    QVERIFY(html.contains("<td width=\"16\"></td>"));
    QVERIFY(html.contains("<td><a title=\"Show equal objects, check visible objects\" "
                          "href=\"showEqualObjects;Same##xs:string\"> "
                          "<img src=\":/core/Resources/equal_16x16.png\"/></a></td></tr>"));
    QVERIFY(html.contains("<td colspan=\"4\"><font color=\"#fff\">Different property values"));
    QVERIFY(html.contains("<td>xs:string</td><td></td></tr>"));
}

void TestPropertyTableHtml::valueTextOfOneProperty()
{
    Fixture f;
    Item* a = f.item("A");
    Item* b = f.item("B");
    f.set(a, "N", DataTypeLong, qlonglong(1) << 40);
    f.set(b, "N", DataTypeLong, qlonglong(1) << 40);
    f.project.propertyTypeModel().setActive("N##xs:long", false);
    QCOMPARE(commonPropertyValueText(f.project, { a, b }, "N", DataTypeLong, 0),
        QString("1099511627776"));
    // The table leaves inactive types out.
    QVERIFY(!f.html({ a, b }).contains(">N<"));
}

QTEST_GUILESS_MAIN(TestPropertyTableHtml)
#include "tst_propertyTableHtml.moc"
