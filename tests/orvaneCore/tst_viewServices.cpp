// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/pinPlacement.h"
#include "orvaneCore/viewPrinting.h"

#include <QtTest>

#include <cmath>

/// Placing pins on surfaces and fitting the printed view onto the page.
class TestViewServices : public QObject
{
    Q_OBJECT

private slots:
    void pinRotationRows_data();
    void pinRotationRows();
    void pinPostFollowsTiltedNormal_data();
    void pinPostFollowsTiltedNormal();
    void printedImageFitsPage_data();
    void printedImageFitsPage();
};

using geometry3D::Point;

void TestViewServices::pinRotationRows_data()
{
    QTest::addColumn<Point>("normal");
    QTest::addColumn<Point>("row0");
    QTest::addColumn<Point>("row1");
    QTest::addColumn<Point>("row2");
    QTest::newRow("wall facing x") << Point(1, 0, 0) << Point(0, 0, 1) << Point(0, -1, 0)
                                   << Point(1, 0, 0);
    QTest::newRow("floor") << Point(0, 0, 1) << Point(1, 0, 0) << Point(0, 1, 0)
                           << Point(0, 0, 1);
    QTest::newRow("no normal stands upright")
        << Point(0, 0, 0) << Point(1, 0, 0) << Point(0, 1, 0) << Point(0, 0, 1);
}

void TestViewServices::pinRotationRows()
{
    QFETCH(Point, normal);
    const geometry3D::STR t = orvaneCore::pinTransformation(Point(5, 6, 7), normal, 0.2);
    QFETCH(Point, row0);
    QFETCH(Point, row1);
    QFETCH(Point, row2);
    const Point expected[3] = { row0, row1, row2 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.rotation(i, 0) + 0.0, expected[i].x);
        QCOMPARE(t.rotation(i, 1) + 0.0, expected[i].y);
        QCOMPARE(t.rotation(i, 2) + 0.0, expected[i].z);
    }
    QCOMPARE(t.scale, Point(0.2, 0.2, 0.2));
    QCOMPARE(t.translation, Point(5, 6, 7));
    QCOMPARE(t.centre, Point(5, 6, 7));
}

void TestViewServices::pinPostFollowsTiltedNormal_data()
{
    QTest::addColumn<Point>("normal");
    QTest::newRow("tilted roof") << Point(0.3, -0.4, 0.866);
    QTest::newRow("overhang") << Point(-0.2, 0.5, -0.7);
    QTest::newRow("nearly vertical wall") << Point(0.6, 0.8, 0.0005);
}

void TestViewServices::pinPostFollowsTiltedNormal()
{
    QFETCH(Point, normal);
    const Point at(1000.0, -250.0, 12.5);
    const double scale = 2.0;
    const geometry3D::STR t = orvaneCore::pinTransformation(at, normal, scale);
    Point top(0, 0, 1);
    t.apply(top);
    const Point expected = at + normal * (scale / normal.length());
    QVERIFY2((top - expected).length() < 1e-9,
        qPrintable(QStringLiteral("%1 %2 %3").arg(top.x).arg(top.y).arg(top.z)));
    // The base stays at the point and the disc keeps its size.
    Point base(0, 0, 0);
    t.apply(base);
    QVERIFY((base - at).length() < 1e-9);
    Point rim(0.75, 0, 0);
    t.apply(rim);
    QVERIFY(std::abs((rim - at).length() - 0.75 * scale) < 1e-9);
}

void TestViewServices::printedImageFitsPage_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("target");
    QTest::newRow("wide page, square image") << QSize(2000, 1000) << QSize(500, 500)
                                             << QRect(0, 0, 998, 998);
    QTest::newRow("tall page, square image") << QSize(1000, 2000) << QSize(500, 500)
                                             << QRect(0, 0, 998, 998);
    QTest::newRow("wide image on a portrait page")
        << QSize(1000, 1400) << QSize(800, 400) << QRect(0, 0, 998, 498);
    QTest::newRow("empty image") << QSize(1000, 1400) << QSize(0, 0) << QRect();
}

void TestViewServices::printedImageFitsPage()
{
    QFETCH(QSize, page);
    QFETCH(QSize, image);
    QTEST(orvaneCore::printTargetRect(page, image), "target");
}

QTEST_MAIN(TestViewServices)
#include "tst_viewServices.moc"
