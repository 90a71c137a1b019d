// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry2D/Point.h"
#include "geometry/vmp/Vector.h"

#include <QDataStream>
#include <QtTest>

#include <cmath>

using geometry3D::Point;

class TestPoint : public QObject
{
    Q_OBJECT

private slots:
    void fromStringAcceptsCAndGermanNotation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Point>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("C notation") << "1.5;-2;3e2" << Point(1.5, -2, 300) << true;
        QTest::newRow("decimal comma") << "1,5;2;3" << Point(1.5, 2, 3) << true;
        QTest::newRow("spaces trimmed") << " 1 ; 2,25 ;3" << Point(1, 2.25, 3) << true;
        QTest::newRow("empty part dropped") << "1;;2;3" << Point(1, 2, 3) << true;
        QTest::newRow("extra parts ignored") << "1;2;3;4" << Point(1, 2, 3) << true;
        QTest::newRow("bad second part") << "1;x;3" << Point(1, 0, 0) << false;
        QTest::newRow("bad third part") << "1;2;z" << Point(1, 2, 0) << false;
        QTest::newRow("too few parts") << "1;2" << Point(0, 0, 0) << false;
        QTest::newRow("empty") << "" << Point(0, 0, 0) << false;
    }
    void fromStringAcceptsCAndGermanNotation()
    {
        QFETCH(QString, text);
        QFETCH(Point, expected);
        QFETCH(bool, ok);
        bool converted = !ok;
        QCOMPARE(Point::fromString(text, QLatin1Char(';'), &converted), expected);
        QCOMPARE(converted, ok);
        // The flag may be left out.
        QCOMPARE(Point::fromString(text, QLatin1Char(';')), expected);
    }

    void toStringUsesFixedDecimals()
    {
        const Point p(1.5, 2, 0);
        QCOMPARE(p.toString(3, QLatin1Char(';')), QStringLiteral("1.500;2.000;0.000"));
        QCOMPARE(p.toString(-5, QLatin1Char(';')), p.toString(-1, QLatin1Char(';')));
        bool ok = false;
        QCOMPARE(Point::fromString(
                     Point(-1.25, 7, 1e3).toString(6, QLatin1Char('|')), QLatin1Char('|'), &ok),
            Point(-1.25, 7, 1e3));
        QVERIFY(ok);
    }

    void reorderAxes_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("cz");
        QTest::addColumn<Point>("expected");
        QTest::newRow("identity") << 0 << 1 << 2 << Point(1, 2, 3);
        QTest::newRow("rotate") << 2 << 0 << 1 << Point(3, 1, 2);
        QTest::newRow("y up to z up") << 0 << -3 << 1 << Point(1, -3, 2);
        QTest::newRow("repeated axis") << 0 << 0 << -1 << Point(1, 1, -1);
        QTest::newRow("all negated") << -1 << -2 << -3 << Point(-1, -2, -3);
    }
    void reorderAxes()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, cz);
        QFETCH(Point, expected);
        Point p(1, 2, 3);
        p.reorderAxes(cx, cy, cz);
        QCOMPARE(p, expected);
    }

    void measures()
    {
        const Point a(1, 0, 0);
        const Point b(0, 2, 0);
        QCOMPARE(a.cross(b), Point(0, 0, 2));
        QCOMPARE(b.cross(a), Point(0, 0, -2));
        QCOMPARE(geometry3D::tripleProduct(Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 3)), 3.0);
        QCOMPARE(geometry3D::tripleProduct(Point(0, 1, 0), Point(1, 0, 0), Point(0, 0, 3)), -3.0);
        QCOMPARE(Point(3, 4, 0).distance(Point()), 5.0);
        QCOMPARE(Point::distance(Point(1, 1, 1), Point(1, 1, 3)), 2.0);
        QCOMPARE(Point(1, 1, 0).cosAngle(Point(1, 0, 0)), std::sqrt(0.5));
        QCOMPARE(Point(0, 0, 0).cosAngle(Point(1, 2, 3)), 0.0);
        QCOMPARE(Point(1, 2, 3).cosAngle(Point()), 0.0);

        Point n(0, 3, 4);
        QCOMPARE(n.normalize(), 5.0);
        QCOMPARE(n, Point(0, 0.6, 0.8));
        QVERIFY(!std::isfinite(Point().normalized().x));
    }

    void nearnessIsStrict()
    {
        const Point p(1, 1, 1);
        QVERIFY(p.isNear(Point(1, 1, 1.5), 0.6));
        QVERIFY(!p.isNear(Point(1, 1, 1.5), 0.5));
        QVERIFY(p.isEqual(Point(1.1, 1, 1), 0.2));
        QVERIFY(p == p);
        QVERIFY(p != Point(1, 1, 1.0000001));
    }

    void arithmetic()
    {
        Point p(1, 2, 3);
        p += Point(1, 1, 1);
        QCOMPARE(p, Point(2, 3, 4));
        p -= Point(2, 3, 4);
        QCOMPARE(p, Point());
        QCOMPARE(Point(1, 2, 3) * 2, Point(2, 4, 6));
        QCOMPARE(Point(2, 4, 6) / 2, Point(1, 2, 3));
        p = Point(1, 2, 3);
        p.scale(2, 3, 4);
        QCOMPARE(p, Point(2, 6, 12));
        p.scale(Point(0.5, 1, 0.25));
        QCOMPARE(p, Point(1, 6, 3));
        p.translate(-1, -6, -3);
        QCOMPARE(p, Point());
    }

    void conversions()
    {
        QCOMPARE(Point(geometry2D::Point(4, 5)), Point(4, 5, 0));
        const geometry2D::Point plan = Point(4, 5, 6).toPoint2D();
        QCOMPARE(plan.x, 4.0);
        QCOMPARE(plan.y, 5.0);

        const vmp::Vector v = Point(7, 8, 9).toVector();
        QCOMPARE(v.dimension(), 3);
        QCOMPARE(v[2], 9.0);
        QCOMPARE(Point::fromVector(v), Point(7, 8, 9));
        QCOMPARE(Point::fromVector(vmp::Vector(1.0, 2.0)), Point(1, 2, 0));
        QCOMPARE(Point::fromVector(vmp::Vector(0)), Point());
        const double four[4] = { 1, 2, 3, 4 };
        QCOMPARE(Point::fromVector(vmp::Vector(4, four)), Point(1, 2, 3));
    }

    void variantMapKeepsMissingCoordinates()
    {
        const QVariantMap map = Point(1, 2, 3).toVariantMap();
        QCOMPARE(map.value("x").toDouble(), 1.0);
        QCOMPARE(map.value("z").toDouble(), 3.0);

        Point p(9, 9, 9);
        QVERIFY(p.fromVariantMap(QVariantMap { { "y", 5.0 } }));
        QCOMPARE(p, Point(9, 5, 9));
        QVERIFY(!p.fromVariantMap(QVariantMap { { "w", 1.0 } }));
        QCOMPARE(p, Point(9, 5, 9));
        QVERIFY(p.fromVariantMap(map));
        QCOMPARE(p, Point(1, 2, 3));
    }

    void binaryFormIsThreeDoubles()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_8);
            out << Point(1.25, -2, 1e10);
        }
        QCOMPARE(bytes.size(), 24);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        double x = 0;
        in >> x;
        QCOMPARE(x, 1.25);
        in.device()->seek(0);
        Point p;
        in >> p;
        QCOMPARE(p, Point(1.25, -2, 1e10));
    }
};

QTEST_GUILESS_MAIN(TestPoint)
#include "tst_point.moc"
