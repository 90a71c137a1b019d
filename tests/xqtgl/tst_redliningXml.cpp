// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/redlining/redliningTypes.h"

#include <QXmlStreamWriter>
#include <QtTest>

#include <functional>
#include <memory>

using namespace xqtgl;

namespace {

using ItemFactory = std::function<std::unique_ptr<RedliningItem>()>;

QString xmlOf(const RedliningItem& item)
{
    QString text;
    QXmlStreamWriter writer(&text);
    item.writeXml(&writer);
    return text;
}

} // namespace

Q_DECLARE_METATYPE(ItemFactory)

class TestRedliningXml : public QObject
{
    Q_OBJECT

private slots:
    void itemsWriteTheirElement_data();
    void itemsWriteTheirElement();
    void typeNamesAndCodesMatch();
};

void TestRedliningXml::itemsWriteTheirElement_data()
{
    const QString pen = RedliningItem::toStreamHex(RedliningItem::defaultPen());
    const QString brush = RedliningItem::toStreamHex(QBrush(Qt::red));
    QTest::addColumn<ItemFactory>("make");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line") << ItemFactory([] {
        return std::make_unique<RedliningLine>(1, 2.5, 3, 4);
    }) << QString("<line x1=\"1\" y1=\"2.5\" x2=\"3\" y2=\"4\"><pen>%1</pen></line>").arg(pen);
    QTest::newRow("arrow")
        << ItemFactory([] { return std::make_unique<RedliningArrow>(0, 0, 10, 0, 1); })
        << QString("<arrow x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" arrowHeadType=\"1\"><pen>%1</pen>"
                   "</arrow>")
               .arg(pen);
    QTest::newRow("rect, pen before brush")
        << ItemFactory([] {
               auto rect = std::make_unique<RedliningRect>(1, 2, 3, 4);
               rect->setBrush(QBrush(Qt::red));
               return rect;
           })
        << QString(
               "<rect x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"><pen>%1</pen><brush>%2</brush></rect>")
               .arg(pen, brush);
    QTest::newRow("oval") << ItemFactory(
        [] { return std::make_unique<RedliningOval>(0.1, 0, 1, 1); })
                          << QString("<oval x1=\"0.10000000000000001\" y1=\"0\" x2=\"1\" y2=\"1\">"
                                     "<pen>%1</pen><brush>%2</brush></oval>")
                                 .arg(pen, RedliningItem::toStreamHex(QBrush()));
    QTest::newRow("text, content before pen")
        << ItemFactory([] { return std::make_unique<RedliningText>(5, 6, "a < b"); })
        << QString("<text x1=\"5\" y1=\"6\"><content>a &lt; b</content><pen>%1</pen></text>")
               .arg(pen);
    QTest::newRow("freehand") << ItemFactory([] {
        return std::make_unique<RedliningDraw>(
            QVector<geometry2D::Point> { { 1, 2 }, { 3.25, 4 } });
    }) << QString("<draw><p x=\"1\" y=\"2\"/><p x=\"3.25\" y=\"4\"/><pen>%1</pen></draw>").arg(pen);
    QTest::newRow("freehand without points")
        << ItemFactory([] { return std::make_unique<RedliningDraw>(); })
        << QString("<draw><pen>%1</pen></draw>").arg(pen);
}

void TestRedliningXml::itemsWriteTheirElement()
{
    QFETCH(ItemFactory, make);
    QFETCH(QString, expected);
    QCOMPARE(xmlOf(*make()), expected);
}

void TestRedliningXml::typeNamesAndCodesMatch()
{
    const QStringList names { "arrow", "draw", "line", "oval", "rect", "text" };
    for (int code = 1; code <= 6; ++code) {
        QCOMPARE(redliningTypeName(code), names.at(code - 1));
        QCOMPARE(redliningTypeFromName(names.at(code - 1)), code);
        QCOMPARE(redliningTypeFromListName(names.at(code - 1) + "list"), code);
    }
    QVERIFY(redliningTypeName(0).isEmpty());
    QVERIFY(redliningTypeName(7).isEmpty());
    QCOMPARE(redliningTypeFromName("Line"), 0);
    QCOMPARE(redliningTypeFromListName("line"), 0);
    QCOMPARE(redliningTypeFromListName("list"), 0);
}

QTEST_MAIN(TestRedliningXml)
#include "tst_redliningXml.moc"
