// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"
#include "geometry/vmp/aMatrix.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>

using geometry3D::Point;
using vmp::aMatrix;
using vmp::Vector;

namespace {

// Runs the function with the standard error stream redirected and returns what it wrote there.
QByteArray capturedStandardError(const std::function<void()>& function)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray("<no temporary file>");
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    dup2(file.handle(), fileno(stderr));
    function();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    file.seek(0);
    return file.readAll();
}

bool nearlyEqual(const Vector& v, std::initializer_list<double> expected, double tolerance = 1e-12)
{
    if (v.dimension() != int(expected.size()))
        return false;
    int i = 0;
    for (double e : expected) {
        if (std::abs(v[i++] - e) > tolerance)
            return false;
    }
    return true;
}

aMatrix matrix3(std::initializer_list<double> rowMajor) { return aMatrix(3, 3, rowMajor.begin()); }

} // namespace

class TestLinearAlgebra : public QObject
{
    Q_OBJECT

private slots:
    void emptyVectorsAreZeroAndEqual()
    {
        for (int dimension : { 0, -3 }) {
            Vector v(dimension);
            QCOMPARE(v.dimension(), dimension < 0 ? 0 : dimension);
            QVERIFY(v.data() == nullptr);
            QCOMPARE(v.norm(), 0.0);
            QVERIFY(v.isZero(0.0));
            v.normalize();
            QCOMPARE(v, Vector(0));
        }
        QVERIFY(Vector(0) == Vector(-1));
        QVERIFY(Vector(2) != Vector(3));
    }

    void vectorArithmetic()
    {
        Vector zero(3);
        zero.normalize();
        QCOMPARE(zero, Vector(0.0, 0.0, 0.0));
        QVERIFY(nearlyEqual(Vector(3, 4).normalize(), { 0.6, 0.8 }));
        QCOMPARE(Vector(3, 4).norm(), 5.0);
        QVERIFY(Vector(0.1, -0.1).isZero(0.1));
        QVERIFY(!Vector(0.1, -0.11).isZero(0.1));

        Vector a(1, 2, 3);
        const Vector b(4, 5, 6);
        QCOMPARE(a + b, Vector(5, 7, 9));
        QCOMPARE(a - b, Vector(-3, -3, -3));
        QCOMPARE(a * 2.0, Vector(2, 4, 6));
        QCOMPARE(2.0 * a, Vector(2, 4, 6));
        a += b;
        a -= Vector(1, 1, 1);
        a *= 2.0;
        a /= 4.0;
        QCOMPARE(a, Vector(2, 3, 4));

        const Vector withNaN(std::nan(""), 1.0);
        QVERIFY(withNaN == withNaN);
        QVERIFY(!(withNaN == Vector(std::nan(""), 1.0)));
    }

    void copiesAreDeepAndAssignmentResizes()
    {
        Vector a(1, 2, 3);
        Vector b(a);
        b[0] = 9;
        QCOMPARE(a[0], 1.0);
        Vector c(2);
        c = a;
        QCOMPARE(c.dimension(), 3);
        QCOMPARE(c, a);
    }

    void dotCrossAndAngleRefuseMismatches()
    {
        QCOMPARE(vmp::dot(Vector(1, 2), Vector(1, 2, 3)), 0.0);
        QCOMPARE(vmp::dot(Vector(1, 2, 3), Vector(4, 5, 6)), 32.0);
        QCOMPARE(vmp::cross(Vector(1, 2), Vector(1, 2, 3)), Vector(0.0, 0.0, 0.0));
        QCOMPARE(vmp::cross(Vector(1, 0, 0), Vector(0, 1, 0)), Vector(0, 0, 1));
        QCOMPARE(vmp::cross(Vector(0, 0, 1), Vector(1, 0, 0)), Vector(0, 1, 0));
        QCOMPARE(vmp::cosAngle(Vector(0.0, 0.0, 0.0), Vector(1, 0, 0)), 0.0);
        QCOMPARE(vmp::cosAngle(Vector(2, 0, 0), Vector(-3, 0, 0)), -1.0);
    }

    void matrixFromValuesIsRowMajor()
    {
        const double values[6] = { 1, 2, 3, 4, 5, 6 };
        const aMatrix m(2, 3, values);
        QCOMPARE(m(1, 0), 4.0);
        QCOMPARE(m.row(1).size(), 3);
        const aMatrix t = m.transpose();
        QCOMPARE(t.rows(), 3);
        QCOMPARE(t.columns(), 2);
        QCOMPARE(t(0, 1), 4.0);
        QCOMPARE(t(2, 1), 6.0);
    }

    void matrixVectorProducts()
    {
        const aMatrix m = matrix3({ 1, 2, 3, 4, 5, 6, 7, 8, 10 });
        // Column product: rows dotted with v.
        QCOMPARE(m * Vector(1, 0, -1), Vector(-2, -2, -3));
        // Row product: v combines the rows.
        QCOMPARE(Vector(1, 0, -1) * m, Vector(-6, -6, -7));
        const double values[6] = { 1, 2, 3, 4, 5, 6 };
        const aMatrix wide(2, 3, values);
        QCOMPARE(wide * Vector(1, 1, 1), Vector(6, 15));
        QCOMPARE(Vector(1, 1) * wide, Vector(5, 7, 9));
    }

    void matrixProduct()
    {
        const aMatrix a = matrix3({ 1, 2, 0, 0, 1, 0, 0, 0, 2 });
        const aMatrix b = matrix3({ 1, 0, 0, 3, 1, 0, 0, 0, 1 });
        QCOMPARE(a * b, matrix3({ 7, 2, 0, 3, 1, 0, 0, 0, 2 }));

        const double values[6] = { 1, 2, 3, 4, 5, 6 };
        const aMatrix m(2, 3, values);
        aMatrix product;
        const QByteArray written = capturedStandardError([&] { product = m * m; });
        QCOMPARE(written,
            QByteArray("\n<aMatrix::operator*(aMatrix& m)> ERROR - this.cols != m.rows !!\n"));
        QCOMPARE(product, aMatrix(2, 3));
    }

    void determinant()
    {
        const double values[4] = { 1, 2, 3, 4 };
        QCOMPARE(aMatrix(2, 2, values).determinant(), -2.0);
        QCOMPARE(matrix3({ 2, 0, 1, 1, 3, 2, 1, 1, 2 }).determinant(), 6.0);
        const double one = 7;
        QCOMPARE(aMatrix(1, 1, &one).determinant(), 7.0);

        double result = 1.0;
        QCOMPARE(capturedStandardError([&] { result = aMatrix(2, 3).determinant(); }),
            QByteArray("Error : for quadratic matrices only !\n"));
        QCOMPARE(result, 0.0);
        result = 1.0;
        QCOMPARE(capturedStandardError([&] { result = aMatrix(4).determinant(); }),
            QByteArray("Sorry determinat of matrix with dim>3 not implemented!\n"));
        QCOMPARE(result, 0.0);
    }

    void identityFillAndRowsColumns()
    {
        aMatrix m(2, 3);
        m.fill(5);
        m.setIdentity();
        const double expected[6] = { 1, 0, 0, 0, 1, 0 };
        QCOMPARE(m, aMatrix(2, 3, expected));
        QVERIFY(m.isIdentity(0.0));

        aMatrix r(3);
        QVERIFY(!r.isIdentity(0.5));
        r.setIdentity();
        r(2, 0) = 1e-7;
        QVERIFY(r.isIdentity(1e-6));
        QVERIFY(!r.isIdentity(1e-8));

        aMatrix s(3);
        s.setRow(1, Vector(1, 2, 3));
        s.setColumn(2, Vector(7, 8, 9));
        QCOMPARE(s, matrix3({ 0, 0, 7, 1, 2, 8, 0, 0, 9 }));
        s.clear();
        QCOMPARE(s, aMatrix(3));

        aMatrix empty;
        empty.fill(1.0);
        empty.clear();
        QCOMPARE(empty, aMatrix(0, 0));
    }

    void assignmentReallocates()
    {
        aMatrix small(2);
        const aMatrix big = matrix3({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
        small = big;
        QCOMPARE(small.rows(), 3);
        QCOMPARE(small.columns(), 3);
        QCOMPARE(small, big);
        small(0, 0) = 42;
        QCOMPARE(big(0, 0), 1.0);
        const vmp::Matrix& asBase = big;
        const aMatrix copy(asBase);
        QCOMPARE(copy, big);
    }

    void symmetricRowsShareElements()
    {
        // Packed lower triangle of [[1, 2, 4], [2, 3, 5], [4, 5, 6]].
        double packed[6] = { 1, 2, 3, 4, 5, 6 };
        vmp::sMatrixLine row0(packed, 0, 3);
        vmp::sMatrixLine row2(packed, 2, 3);
        QCOMPARE(row0.element(2), 4.0);
        QCOMPARE(row2.element(0), 4.0);
        QCOMPARE(row2.element(1), 5.0);
        QCOMPARE(row2.element(2), 6.0);
        row0.element(2) = 9;
        QCOMPARE(row2.element(0), 9.0);
    }

    void pointConversions()
    {
        QCOMPARE(Point(Vector(1, 2, 3)), Point(1, 2, 3));
        QCOMPARE(Point(Vector(1, 2)), Point(1, 2, 0));
        QCOMPARE(Point(1, 2, 3).toVector(), Vector(1, 2, 3));
    }

    void pointsTurnAndChangeFrames()
    {
        // Row-vector form: (1, 0, 0) m is the first row of m, here (0, 1, 0).
        const aMatrix quarterTurnZ = matrix3({ 0, 1, 0, -1, 0, 0, 0, 0, 1 });
        Point p(2, 1, 5);
        p.rotateAbout(Point(1, 1, 0), quarterTurnZ);
        COMPARE_POINTS(p, Point(1, 2, 5));

        // A frame whose rows are the local axes, turned by 90 degrees about z and moved to o.
        const Point origin(10, 0, 0);
        const aMatrix frame = matrix3({ 0, 1, 0, -1, 0, 0, 0, 0, 1 });
        Point q(10, 3, 1);
        origin.toLocal(frame, q);
        COMPARE_POINTS(q, Point(3, 0, 1));
        origin.fromLocal(frame, q);
        COMPARE_POINTS(q, Point(10, 3, 1));
    }

    void planeFrameOfThreePoints()
    {
        aMatrix m(3);
        QVERIFY(geometry3D::planeFrame(m, Point(1, 1, 1), Point(3, 1, 1), Point(1, 1, 4), 1e-9));
        // x along p0 -> p1, z along the normal (0, -1, 0), y completing a right-handed frame.
        QCOMPARE(m, matrix3({ 1, 0, 0, 0, 0, 1, 0, -1, 0 }));
        QCOMPARE(m.determinant(), 1.0);

        aMatrix unchanged = matrix3({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
        const aMatrix before = unchanged;
        QVERIFY(!geometry3D::planeFrame(
            unchanged, Point(0, 0, 0), Point(1, 1, 1), Point(2, 2, 2), 1e-9));
        QCOMPARE(unchanged, before);
    }

    void rotationAboutAnAxis()
    {
        const aMatrix r = geometry3D::rotationMatrix(Vector(0, 0, 1), M_PI / 2);
        // Column-vector form: m v turns x into y.
        QVERIFY(nearlyEqual(r * Vector(1, 0, 0), { 0, 1, 0 }));
        const double s = 1.0 / std::sqrt(3.0);
        const aMatrix third = geometry3D::rotationMatrix(Vector(s, s, s), 2 * M_PI / 3);
        QVERIFY(nearlyEqual(third * Vector(1, 0, 0), { 0, 1, 0 }));
        QVERIFY(nearlyEqual(third * Vector(0, 1, 0), { 0, 0, 1 }));
        QVERIFY(std::abs(third.determinant() - 1.0) < 1e-12);
    }

    void basisAroundANormal_data()
    {
        QTest::addColumn<Point>("normal");
        QTest::newRow("z") << Point(0, 0, 1);
        QTest::newRow("x") << Point(1, 0, 0);
        QTest::newRow("y negative") << Point(0, -1, 0);
        QTest::newRow("oblique") << Point(1, 2, 3).normalized();
        QTest::newRow("largest first") << Point(-3, 2, 1).normalized();
        QTest::newRow("largest last") << Point(0.2, -0.5, 0.9).normalized();
    }
    void basisAroundANormal()
    {
        QFETCH(Point, normal);
        const aMatrix m = geometry3D::basisFromNormal(Vector(normal));
        const Point u(m(0, 0), m(1, 0), m(2, 0));
        const Point v(m(0, 1), m(1, 1), m(2, 1));
        const Point w(m(0, 2), m(1, 2), m(2, 2));
        COMPARE_POINTS(w, normal);
        QVERIFY(std::abs(u.length() - 1.0) < 1e-12);
        QVERIFY(std::abs(v.length() - 1.0) < 1e-12);
        QVERIFY(std::abs(u.dot(w)) < 1e-12);
        QVERIFY(std::abs(v.dot(w)) < 1e-12);
        QVERIFY(std::abs(u.dot(v)) < 1e-12);
        COMPARE_POINTS(u.cross(v), normal);
    }

    void basisOfTheVerticalIsTheIdentity()
    {
        const aMatrix m = geometry3D::basisFromNormal(Vector(0, 0, 1));
        QCOMPARE(m, matrix3({ 1, 0, 0, 0, 1, 0, 0, 0, 1 }));
    }
};

QTEST_APPLESS_MAIN(TestLinearAlgebra)
#include "tst_linearAlgebra.moc"
