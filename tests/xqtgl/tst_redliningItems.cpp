// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

using namespace xqtgl;

namespace {

using ItemFactory = std::function<std::unique_ptr<RedliningItem>()>;

QImage paintOnWhite(const RedliningItem& item, const QSize& size = QSize(200, 200))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(painter);
    painter.end();
    return image;
}

bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

/// Some pixel within the radius of (x, y) is not white.
bool paintedNear(const QImage& image, int x, int y, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (!isWhite(image, x + dx, y + dy))
                return true;
    return false;
}

/// A new item of the kind at zero coordinates, as a viewpoint creates one before reading it.
std::unique_ptr<RedliningItem> emptyItem(int type)
{
    switch (type) {
    case RedliningItem::ArrowType:
        return std::make_unique<RedliningArrow>();
    case RedliningItem::DrawType:
        return std::make_unique<RedliningDraw>();
    case RedliningItem::LineType:
        return std::make_unique<RedliningLine>();
    case RedliningItem::OvalType:
        return std::make_unique<RedliningOval>();
    case RedliningItem::RectType:
        return std::make_unique<RedliningRect>();
    case RedliningItem::TextType:
        return std::make_unique<RedliningText>();
    default:
        return nullptr;
    }
}

QPen samplePen()
{
    QPen pen(QColor(200, 10, 20, 230), 3.5, Qt::DashLine, Qt::RoundCap, Qt::MiterJoin);
    return pen;
}

QVector<geometry2D::Point> strokePoints() { return { { 10, 10 }, { 50, 10 }, { 50, 50 } }; }

std::unique_ptr<RedliningRect> filledRect(bool oval, double x1, double y1, double x2, double y2)
{
    std::unique_ptr<RedliningRect> item = oval ? std::make_unique<RedliningOval>(x1, y1, x2, y2)
                                               : std::make_unique<RedliningRect>(x1, y1, x2, y2);
    item->setBrush(QBrush(Qt::green));
    return item;
}

/// The same pen bytes as the items write: a Qt 4.8 data stream.
QString qt48Hex(const QPen& pen)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << pen;
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

Q_DECLARE_METATYPE(ItemFactory)

/// Redlining items: painting, hit testing, cloning and their key/value forms.
class TestRedliningItems : public QObject
{
    Q_OBJECT

private slots:
    void constructorsAndTypes()
    {
        QCOMPARE(RedliningArrow(0, 0, 1, 1).itemType(), 1);
        QCOMPARE(RedliningArrow(0, 0, 1, 1).arrowHeadType(), 2);
        QCOMPARE(RedliningDraw().itemType(), 2);
        QCOMPARE(RedliningLine(1, 2, 3, 4).itemType(), 3);
        QCOMPARE(RedliningOval(1, 2, 3, 4).itemType(), 4);
        QCOMPARE(RedliningRect(1, 2, 3, 4).itemType(), 5);
        QCOMPARE(RedliningText(1, 2, "a").itemType(), 6);

        const RedliningRect rect(1, 2, 3, 4);
        QCOMPARE(rect.brush().style(), Qt::NoBrush);
        QCOMPARE(rect.rect().p2, geometry2D::Point(3, 4));
        QCOMPARE(rect.pen(), RedliningItem::defaultPen());
        QCOMPARE(rect.pen().width(), 0);
        QCOMPARE(rect.pen().color(), QColor(Qt::black));
    }

    void paintLineAndStroke()
    {
        const QImage line = paintOnWhite(RedliningLine(10, 50, 90, 50));
        QCOMPARE(line.pixel(50, 50), qRgb(0, 0, 0));
        QVERIFY(isWhite(line, 50, 45));

        const QImage stroke = paintOnWhite(RedliningDraw(strokePoints()));
        QCOMPARE(stroke.pixel(30, 10), qRgb(0, 0, 0));
        QCOMPARE(stroke.pixel(50, 30), qRgb(0, 0, 0));
        QVERIFY(isWhite(stroke, 30, 30));
    }

    void paintRectAndOval()
    {
        const QImage rect = paintOnWhite(RedliningRect(20, 20, 80, 80));
        QCOMPARE(rect.pixel(20, 50), qRgb(0, 0, 0));
        QVERIFY(isWhite(rect, 50, 50));
        const QImage filled = paintOnWhite(*filledRect(false, 20, 20, 80, 80));
        QCOMPARE(filled.pixel(50, 50), qRgb(0, 255, 0));

        const QImage oval = paintOnWhite(RedliningOval(20, 20, 80, 80));
        QCOMPARE(oval.pixel(20, 50), qRgb(0, 0, 0));
        QVERIFY(isWhite(oval, 50, 50));
        QVERIFY(isWhite(oval, 22, 22));
        const QImage filledOval = paintOnWhite(*filledRect(true, 20, 20, 80, 80));
        QCOMPARE(filledOval.pixel(50, 50), qRgb(0, 255, 0));
        QVERIFY(isWhite(filledOval, 22, 22));
    }

    void paintArrowHeads_data()
    {
        QTest::addColumn<int>("headType");
        QTest::addColumn<bool>("filled");
        QTest::newRow("open") << 0 << false;
        QTest::newRow("triangle") << 1 << true;
        QTest::newRow("dart") << 2 << true;
        QTest::newRow("unknown type draws the line only") << 7 << false;
    }

    void paintArrowHeads()
    {
        QFETCH(int, headType);
        QFETCH(bool, filled);
        RedliningArrow arrow(100, 100, 110, 100, headType);
        arrow.setPen(QPen(Qt::red, 0));
        const QImage image = paintOnWhite(arrow);
        QCOMPARE(image.pixel(105, 100), qRgb(255, 0, 0));
        // Inside the painted head of size 10, off the shaft and off the open head's strokes.
        QCOMPARE(image.pixel(106, 101) == qRgb(255, 0, 0), filled);
        // The painted head is 10 pixels, not 20.
        QVERIFY(isWhite(image, 97, 106));
    }

    void paintOpenHeadStrokes()
    {
        const QImage image = paintOnWhite(RedliningArrow(100, 100, 110, 100, 0));
        // The back corners of a head of size 10 lie at (101.3, 105) and (101.3, 95).
        QVERIFY(paintedNear(image, 102, 104, 1));
        QVERIFY(paintedNear(image, 102, 96, 1));
        QVERIFY(!paintedNear(image, 97, 106, 2));
    }

    void paintTextKeepsThePainterState()
    {
        QImage image(500, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        const QPen before(Qt::blue, 4);
        painter.setPen(before);
        RedliningText text(20, 30, QStringLiteral("Check this"));
        text.paint(painter);
        QCOMPARE(painter.pen(), before);
        QCOMPARE(painter.brush().style(), Qt::NoBrush);
        painter.end();

        // Inside the frame margin: the translucent light fill over black.
        const QRgb fill = image.pixel(17, 27);
        QVERIFY(qRed(fill) > 120 && qRed(fill) < 180);
        QCOMPARE(image.pixel(10, 20), qRgb(0, 0, 0));
        QVERIFY(text.hitTest(17, 27));
        QVERIFY(!text.hitTest(10, 20));
    }

    void hitTests_data()
    {
        QTest::addColumn<ItemFactory>("item");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hit");

        const auto rect = [] { return std::make_unique<RedliningRect>(20, 20, 80, 80); };
        const auto reversedRect = [] { return std::make_unique<RedliningRect>(80, 80, 20, 20); };
        const auto filled = [] { return filledRect(false, 80, 80, 20, 20); };
        QTest::newRow("rect border") << ItemFactory(rect) << QPoint(20, 50) << true;
        QTest::newRow("rect border band") << ItemFactory(rect) << QPoint(19, 50) << true;
        QTest::newRow("rect inside empty brush") << ItemFactory(rect) << QPoint(50, 50) << false;
        QTest::newRow("rect inside the band") << ItemFactory(rect) << QPoint(21, 50) << false;
        QTest::newRow("rect outside") << ItemFactory(rect) << QPoint(18, 50) << false;
        QTest::newRow("reversed rect border")
            << ItemFactory(reversedRect) << QPoint(80, 30) << true;
        QTest::newRow("reversed rect inside")
            << ItemFactory(reversedRect) << QPoint(50, 50) << false;
        QTest::newRow("filled rect inside") << ItemFactory(filled) << QPoint(50, 50) << true;
        QTest::newRow("filled rect outside") << ItemFactory(filled) << QPoint(82, 50) << false;
        QTest::newRow("tiny rect is all band")
            << ItemFactory([] { return std::make_unique<RedliningRect>(10, 10, 11, 11); })
            << QPoint(10, 11) << true;

        const auto oval = [] { return std::make_unique<RedliningOval>(80, 20, 20, 80); };
        const auto filledOval = [] { return filledRect(true, 20, 20, 80, 80); };
        QTest::newRow("oval border") << ItemFactory(oval) << QPoint(20, 50) << true;
        QTest::newRow("oval centre") << ItemFactory(oval) << QPoint(50, 50) << false;
        QTest::newRow("oval corner") << ItemFactory(oval) << QPoint(21, 21) << false;
        QTest::newRow("filled oval centre") << ItemFactory(filledOval) << QPoint(50, 50) << true;
        QTest::newRow("filled oval corner") << ItemFactory(filledOval) << QPoint(21, 21) << false;

        const auto line = [] { return std::make_unique<RedliningLine>(10, 10, 90, 50); };
        const auto reversedLine = [] { return std::make_unique<RedliningLine>(90, 50, 10, 10); };
        const auto wideLine = [] {
            auto item = std::make_unique<RedliningLine>(10, 10, 90, 10);
            item->setPen(QPen(Qt::black, 5));
            return item;
        };
        QTest::newRow("line on it") << ItemFactory(line) << QPoint(50, 30) << true;
        QTest::newRow("line beside") << ItemFactory(line) << QPoint(50, 33) << false;
        QTest::newRow("line beyond its end") << ItemFactory(line) << QPoint(110, 60) << false;
        QTest::newRow("reversed line on it") << ItemFactory(reversedLine) << QPoint(50, 30) << true;
        QTest::newRow("reversed line beside")
            << ItemFactory(reversedLine) << QPoint(50, 33) << false;
        QTest::newRow("wide pen widens the band")
            << ItemFactory(wideLine) << QPoint(50, 13) << true;
        QTest::newRow("wide pen band ends") << ItemFactory(wideLine) << QPoint(50, 14) << false;

        const auto stroke = [] { return std::make_unique<RedliningDraw>(strokePoints()); };
        const auto upwardStroke = [] {
            return std::make_unique<RedliningDraw>(
                QVector<geometry2D::Point> { { 50, 50 }, { 50, 10 }, { 10, 10 } });
        };
        const auto onePoint = [] {
            return std::make_unique<RedliningDraw>(QVector<geometry2D::Point> { { 30, 30 } });
        };
        QTest::newRow("stroke first segment") << ItemFactory(stroke) << QPoint(30, 11) << true;
        QTest::newRow("stroke second segment") << ItemFactory(stroke) << QPoint(51, 30) << true;
        QTest::newRow("stroke inside the corner") << ItemFactory(stroke) << QPoint(30, 30) << false;
        QTest::newRow("upward stroke") << ItemFactory(upwardStroke) << QPoint(51, 30) << true;
        QTest::newRow("upward stroke off") << ItemFactory(upwardStroke) << QPoint(53, 30) << false;
        QTest::newRow("one-point stroke") << ItemFactory(onePoint) << QPoint(30, 30) << false;
        QTest::newRow("empty stroke")
            << ItemFactory([] { return std::make_unique<RedliningDraw>(); }) << QPoint(0, 0)
            << false;

        const auto arrow = [](int type) {
            return [type] { return std::make_unique<RedliningArrow>(100, 100, 110, 100, type); };
        };
        QTest::newRow("arrow shaft") << ItemFactory(arrow(1)) << QPoint(104, 100) << true;
        QTest::newRow("triangle hit within head 20")
            << ItemFactory(arrow(1)) << QPoint(97, 106) << true;
        QTest::newRow("dart hit within head 20")
            << ItemFactory(arrow(2)) << QPoint(97, 106) << true;
        QTest::newRow("triangle base middle") << ItemFactory(arrow(1)) << QPoint(96, 100) << true;
        QTest::newRow("dart notch is not hit") << ItemFactory(arrow(2)) << QPoint(96, 100) << false;
        QTest::newRow("open head is not hit") << ItemFactory(arrow(0)) << QPoint(97, 106) << false;
        QTest::newRow("beyond head 20") << ItemFactory(arrow(1)) << QPoint(89, 100) << false;

        const auto text = [] { return std::make_unique<RedliningText>(20, 30, "Text"); };
        QTest::newRow("text start") << ItemFactory(text) << QPoint(22, 32) << true;
        QTest::newRow("text frame margin") << ItemFactory(text) << QPoint(16, 26) << true;
        QTest::newRow("text left of the frame") << ItemFactory(text) << QPoint(14, 32) << false;
        QTest::newRow("text far right") << ItemFactory(text) << QPoint(400, 32) << false;
    }

    void hitTests()
    {
        QFETCH(ItemFactory, item);
        QFETCH(QPoint, point);
        QFETCH(bool, hit);
        QCOMPARE(item()->hitTest(point.x(), point.y()), hit);
    }

    void roundTrip_data()
    {
        QTest::addColumn<ItemFactory>("item");
        QTest::addColumn<QStringList>("keys");

        QTest::newRow("text") << ItemFactory([] {
            auto item = std::make_unique<RedliningText>(12.5, -3.25, "Two\nlines");
            item->setPen(samplePen());
            return item;
        }) << QStringList { "content", "pen", "x1", "y1" };
        QTest::newRow("line") << ItemFactory([] {
            auto item = std::make_unique<RedliningLine>(1.5, 2.5, 3.5, 4.5);
            item->setPen(samplePen());
            return item;
        }) << QStringList { "pen", "x1", "x2", "y1", "y2" };
        QTest::newRow("arrow") << ItemFactory([] {
            return std::make_unique<RedliningArrow>(1, 2, 30, 40, 1);
        }) << QStringList { "arrowHeadType", "pen", "x1", "x2", "y1", "y2" };
        QTest::newRow("rect") << ItemFactory([] {
            auto item = std::make_unique<RedliningRect>(5, 6, 7, 8);
            item->setBrush(QBrush(QColor(1, 2, 3, 4), Qt::DiagCrossPattern));
            return item;
        }) << QStringList { "brush", "pen", "x1", "x2", "y1", "y2" };
        QTest::newRow("oval") << ItemFactory([] {
            auto item = std::make_unique<RedliningOval>(-5, -6, 7, 8);
            item->setBrush(QBrush(Qt::yellow));
            item->setPen(samplePen());
            return item;
        }) << QStringList { "brush", "pen", "x1", "x2", "y1", "y2" };
        QTest::newRow("draw") << ItemFactory([] {
            return std::make_unique<RedliningDraw>(strokePoints());
        }) << QStringList { "pen", "pointlist" };
    }

    void roundTrip()
    {
        QFETCH(ItemFactory, item);
        QFETCH(QStringList, keys);
        const std::unique_ptr<RedliningItem> source = item();
        const QVariantMap map = source->write();
        QCOMPARE(QStringList(map.keys()), keys);

        const std::unique_ptr<RedliningItem> target = emptyItem(source->itemType());
        QVERIFY(target->read(map));
        QCOMPARE(target->write(), map);
    }

    void penIsHexOfAQt48Stream()
    {
        RedliningLine line;
        line.setPen(samplePen());
        const QString hex = line.write().value("pen").toString();
        QCOMPARE(hex, qt48Hex(samplePen()));
        QCOMPARE(hex, hex.toLower());
        QCOMPARE(RedliningItem::toStreamHex(samplePen()), hex);
    }

    void cloneCopiesEverything()
    {
        RedliningText text(1, 2, "abc");
        text.setPen(samplePen());
        const std::unique_ptr<RedliningItem> copy = text.clone();
        QCOMPARE(copy->itemType(), RedliningItem::TextType);
        QCOMPARE(copy->write(), text.write());
        text.setText("changed");
        QCOMPARE(static_cast<RedliningText&>(*copy).text(), QStringLiteral("abc"));

        RedliningDraw draw(strokePoints());
        QCOMPARE(static_cast<RedliningDraw&>(*draw.clone()).points(), strokePoints());
    }

    void writeLeavesOutExcludedKeys()
    {
        const RedliningRect rect(1, 2, 3, 4);
        QVERIFY(!rect.write({ "pen" }).contains("pen"));
        QCOMPARE(rect.write({ "pen" }).size(), 5);
        QCOMPARE(rect.write({}).size(), 6);
        QCOMPARE(rect.write({ "x1", "brush" }).keys(), QStringList({ "pen", "x2", "y1", "y2" }));
    }

    void readArrowHeadType()
    {
        RedliningArrow arrow(0, 0, 10, 10, 2);
        QVERIFY(!arrow.read({ { "arrowHeadType", 2 } }));
        QVERIFY(arrow.read({ { "arrowHeadType", 0 } }));
        QCOMPARE(arrow.arrowHeadType(), 0);
        QVERIFY(arrow.read(
            { { "arrowHeadType", 0 }, { "x1", 1 }, { "y1", 1 }, { "x2", 2 }, { "y2", 2 } }));
    }

    void readLineNeedsAllFourCoordinates()
    {
        RedliningLine line(1, 2, 3, 4);
        QVERIFY(!line.read({ { "x1", 9 }, { "y1", 9 }, { "x2", 9 } }));
        QCOMPARE(line.line().p1, geometry2D::Point(1, 2));
        QCOMPARE(line.line().p2, geometry2D::Point(3, 4));
    }

    void readPartialItems()
    {
        RedliningRect rect(1, 2, 3, 4);
        QVERIFY(rect.read({ { "brush", RedliningItem::toStreamHex(QBrush(Qt::red)) } }));
        QCOMPARE(rect.brush(), QBrush(Qt::red));
        QCOMPARE(rect.rect().p1, geometry2D::Point(1, 2));

        RedliningText text(1, 2, "old");
        QVERIFY(text.read({ { "content", "new" } }));
        QCOMPARE(text.text(), QStringLiteral("new"));
        QCOMPARE(text.position(), geometry2D::Point(1, 2));
        QVERIFY(text.read({ { "y1", 7.5 } }));
        QCOMPARE(text.position(), geometry2D::Point(1, 7.5));

        RedliningDraw draw(strokePoints());
        QVERIFY(!draw.read({ { "points", QVariantList() } }));
        QCOMPARE(draw.points().size(), 3);
        QVERIFY(draw.read(
            { { "pointlist", QVariantList { QVariantMap { { "x", 4.5 } }, QVariantMap() } } }));
        QCOMPARE(draw.points(),
            QVector<geometry2D::Point>({ geometry2D::Point(4.5, 0), geometry2D::Point(0, 0) }));
    }

    void undecodablePenOrBrushIsNotRead_data()
    {
        QTest::addColumn<QString>("text");
        const QString whole = qt48Hex(samplePen());
        QTest::newRow("empty") << QString();
        QTest::newRow("not hexadecimal") << "zz";
        QTest::newRow("odd length") << whole.left(whole.size() - 1);
        QTest::newRow("cut short") << whole.left(8);
        QTest::newRow("spaces inside") << whole.left(4) + "  " + whole.mid(4);
        QTest::newRow("trailing bytes") << whole + "00";
    }

    void undecodablePenOrBrushIsNotRead()
    {
        QFETCH(QString, text);
        RedliningRect rect(1, 2, 3, 4);
        const QPen pen(Qt::blue, 2);
        rect.setPen(pen);
        QVERIFY(!rect.read({ { "pen", text }, { "brush", text } }));
        QCOMPARE(rect.pen(), pen);
        QCOMPARE(rect.brush().style(), Qt::NoBrush);

        QPen decoded = pen;
        QVERIFY(!RedliningItem::fromStreamHex(text, decoded));
        QCOMPARE(decoded, pen);
    }
};

QTEST_MAIN(TestRedliningItems)
#include "tst_redliningItems.moc"
