// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/frames.h"
#include "geometry/geometry3D/triangleContacts.h"
#include "geometry/vmp/Vector.h"
#include "geometry/vmp/aMatrix.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <array>

using geometry3D::Point;
using Triangle = std::array<Point, 3>;
using Points = QList<Point>;
Q_DECLARE_METATYPE(Triangle)

namespace {

constexpr double tolerance = 1e-5;

// Same points in any order.
bool samePoints(const Points& actual, const Points& expected, double within = 1e-9)
{
    if (actual.size() != expected.size())
        return false;
    for (const Point& e : expected) {
        bool found = false;
        for (const Point& a : actual)
            found = found || nearlyEqual(a, e, within);
        if (!found)
            return false;
    }
    return true;
}

QString describe(const Points& points)
{
    QStringList parts;
    for (const Point& p : points)
        parts << QString::fromLatin1(QTest::toString(p));
    return parts.join(QStringLiteral(" "));
}

// A rigid motion: turned about an oblique axis, then moved.
Point moved(const Point& p)
{
    static const vmp::aMatrix rotation
        = geometry3D::rotationMatrix(vmp::Vector(1, 2, 2) * (1.0 / 3.0), 0.7);
    return Point::fromVector(rotation * vmp::Vector(p)) + Point(12, -7, 3);
}

Points movedAll(const Points& points)
{
    Points result;
    for (const Point& p : points)
        result << moved(p);
    return result;
}

bool touch(const Triangle& a, const Triangle& b, double clearance)
{
    return geometry3D::trianglesTouch(a[0], a[1], a[2], b[0], b[1], b[2], clearance, tolerance);
}

bool region(const Triangle& a, const Triangle& b, double clearance, Points& out)
{
    return geometry3D::triangleContactRegion(
        a[0], a[1], a[2], b[0], b[1], b[2], clearance, out, tolerance);
}

const Triangle unitA { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };

} // namespace

class TestTriangleContacts : public QObject
{
    Q_OBJECT

private slots:
    void liftedTriangleTouchesWithinTheClearance_data();
    void liftedTriangleTouchesWithinTheClearance();
    void contacts_data();
    void contacts();
    void rigidMotionMovesTheRegionAlong_data();
    void rigidMotionMovesTheRegionAlong();
    void degenerateFirstTriangleTouchesNothing();
};

void TestTriangleContacts::liftedTriangleTouchesWithinTheClearance_data()
{
    QTest::addColumn<double>("clearance");
    QTest::addColumn<bool>("touching");
    QTest::newRow("0.4") << 0.4 << false;
    QTest::newRow("0.49") << 0.49 << false;
    QTest::newRow("0.5") << 0.5 << true;
    QTest::newRow("0.6") << 0.6 << true;
}

void TestTriangleContacts::liftedTriangleTouchesWithinTheClearance()
{
    QFETCH(double, clearance);
    QFETCH(bool, touching);
    const Triangle lifted { Point(0, 0, 0.5), Point(1, 0, 0.5), Point(0, 1, 0.5) };
    QCOMPARE(touch(unitA, lifted, clearance), touching);
    Points contact { Point(9, 9, 9) };
    QCOMPARE(region(unitA, lifted, clearance, contact), touching);
    if (touching)
        QVERIFY2(
            samePoints(contact, { unitA[0], unitA[1], unitA[2] }), qPrintable(describe(contact)));
    else
        QVERIFY(contact.isEmpty());
    // Seen from the other triangle the same holds.
    QCOMPARE(touch(lifted, unitA, clearance), touching);
}

void TestTriangleContacts::contacts_data()
{
    QTest::addColumn<Triangle>("a");
    QTest::addColumn<Triangle>("b");
    QTest::addColumn<double>("clearance");
    QTest::addColumn<bool>("touching");
    QTest::addColumn<Points>("expected");

    // B crosses A's plane steeply: its corners are all outside the slab, and the edges b1->b2
    // and b0->b2 each give both crossings.
    QTest::newRow("steep crossing")
        << Triangle { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0) }
        << Triangle { Point(1, 1, 1), Point(3, 1, 1), Point(2, 2, -1) } << 0.1 << true
        << Points { Point(2.55, 1.45, 0), Point(2.45, 1.55, 0), Point(1.45, 1.45, 0),
               Point(1.55, 1.55, 0) };
    QTest::newRow("coplanar partial overlap")
        << Triangle { Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0) }
        << Triangle { Point(1, 0, 0), Point(3, 0, 0), Point(1, 2, 0) } << 0.01 << true
        << Points { Point(1, 0, 0), Point(2, 0, 0), Point(1, 1, 0) };
    QTest::newRow("A inside a larger B just above")
        << unitA << Triangle { Point(-5, -5, 0.05), Point(10, -5, 0.05), Point(-5, 10, 0.05) }
        << 0.1 << true << Points { unitA[0], unitA[1], unitA[2] };
    // The slab part of B is a pentagon; one corner of A lies in its last fan triangle.
    QTest::newRow("corner of A in a pentagon")
        << Triangle { Point(0.3, 0.9, 0), Point(-2, 3, 0), Point(-3, -2, 0) }
        << Triangle { Point(0, 0, 0), Point(4, 0, 2), Point(0, 4, -2) } << 0.5 << true
        << Points { Point(0.3, 0.9, 0), Point(0, 1, 0), Point(0, 7.0 / 11, 0),
               Point(1.0 / 11, 12.0 / 11, 0) };
    QTest::newRow("coplanar, one common corner")
        << unitA << Triangle { Point(0, 0, 0), Point(-1, 0, 0), Point(0, -1, 0) } << 0.01 << false
        << Points {};
    QTest::newRow("coplanar, one common edge")
        << unitA << Triangle { Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0) } << 0.01 << false
        << Points {};
    QTest::newRow("boxes apart by more than the clearance")
        << unitA << Triangle { Point(1.2, 0, 0), Point(2, 0, 0), Point(1.2, 1, 0) } << 0.1 << false
        << Points {};
    QTest::newRow("boxes within the clearance, triangles apart in the plane")
        << unitA << Triangle { Point(0.6, 0.6, 0), Point(2, 0.6, 0), Point(0.6, 2, 0) } << 0.5
        << false << Points {};
    QTest::newRow("B entirely below the slab")
        << unitA << Triangle { Point(0, 0, -0.3), Point(1, 0, -0.2), Point(0, 1, -0.4) } << 0.1
        << false << Points {};
}

void TestTriangleContacts::contacts()
{
    QFETCH(Triangle, a);
    QFETCH(Triangle, b);
    QFETCH(double, clearance);
    QFETCH(bool, touching);
    QFETCH(Points, expected);

    QCOMPARE(touch(a, b, clearance), touching);
    Points contact;
    QCOMPARE(region(a, b, clearance, contact), touching);
    QVERIFY2(samePoints(contact, expected), qPrintable(describe(contact)));
}

void TestTriangleContacts::rigidMotionMovesTheRegionAlong_data() { contacts_data(); }

void TestTriangleContacts::rigidMotionMovesTheRegionAlong()
{
    QFETCH(Triangle, a);
    QFETCH(Triangle, b);
    QFETCH(double, clearance);
    QFETCH(bool, touching);

    Points plain;
    region(a, b, clearance, plain);
    const Triangle movedA { moved(a[0]), moved(a[1]), moved(a[2]) };
    const Triangle movedB { moved(b[0]), moved(b[1]), moved(b[2]) };
    QCOMPARE(touch(movedA, movedB, clearance), touching);
    Points contact;
    QCOMPARE(region(movedA, movedB, clearance, contact), touching);
    QVERIFY2(samePoints(contact, movedAll(plain), 1e-8), qPrintable(describe(contact)));
    // Every region point lies in A's plane.
    const Point normal = (movedA[1] - movedA[0]).cross(movedA[2] - movedA[0]).normalized();
    for (const Point& p : contact)
        QVERIFY(std::abs((p - movedA[0]).dot(normal)) < 1e-9);
}

void TestTriangleContacts::degenerateFirstTriangleTouchesNothing()
{
    const Triangle sliver { Point(0, 0, 0), Point(1, 0, 0), Point(2, 1e-6, 0) };
    const Triangle b { Point(0, -1, 0), Point(2, -1, 0), Point(1, 1, 0) };
    QVERIFY(!touch(sliver, b, 0.1));
    Points contact { Point() };
    QVERIFY(!region(sliver, b, 0.1, contact));
    QVERIFY(contact.isEmpty());
}

QTEST_GUILESS_MAIN(TestTriangleContacts)
#include "tst_triangleContacts.moc"
