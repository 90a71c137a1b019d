// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/closedShell.h"

#include "elementTestSupport.h"

#include <QtTest>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

/// A tetrahedron whose side (0, 3, 2) is split at the midpoint of its edge 3-0: the neighbour's
/// edge 3 -> 0 then meets the two halves 0 -> 4 and 4 -> 3 instead of one counterpart.
void splitTetrahedron(QVector<Point>& vertices, QVector<int>& indices)
{
    vertices = tetrahedronCorners();
    vertices.append(Point(0, 0, 0.5));
    indices = { 0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 4, 2, 4, 3, 2 };
}

} // namespace

class TestClosedShell : public QObject
{
    Q_OBJECT

private slots:
    void meshTopologyDecides_data()
    {
        QTest::addColumn<QVector<Point>>("vertices");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("closed");

        QTest::newRow("consistent tetrahedron")
            << tetrahedronCorners() << tetrahedronIndices() << 1 << true;
        QVector<int> reversed = tetrahedronIndices();
        std::swap(reversed[10], reversed[11]);
        QTest::newRow("one triangle reversed: edges twice in one direction")
            << tetrahedronCorners() << reversed << -1 << false;
        const QVector<int> holed = boxIndices().mid(0, 33);
        QTest::newRow("cube missing a triangle")
            << boxCorners(Point(0, 0, 0), Point(1, 1, 1)) << holed << -2 << false;
        QVector<Point> split;
        QVector<int> splitIndices;
        splitTetrahedron(split, splitIndices);
        QTest::newRow("vertex on the neighbour's edge: a straight seam")
            << split << splitIndices << -1 << true;
        QTest::newRow("every triangle twice")
            << tetrahedronCorners() << tetrahedronIndices() + tetrahedronIndices() << 1 << true;
        QTest::newRow("no triangles") << QVector<Point>() << QVector<int>() << -4 << false;
        QVector<Point> bent = split;
        bent[4] = Point(0.01, 0.01, 0.5);
        QTest::newRow("vertex off the neighbour's edge leaves a hole")
            << bent << splitIndices << -2 << false;
    }

    void meshTopologyDecides()
    {
        QFETCH(QVector<Point>, vertices);
        QFETCH(QVector<int>, indices);
        QFETCH(int, code);
        QFETCH(bool, closed);

        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, indices, {}, {}, {}, 1e-5);
        for (int pass = 0; pass < 2; ++pass) {
            int result = 0;
            QCOMPARE(s.checkClosedShell(result), closed);
            QCOMPARE(result, code);
            QCOMPARE(s.closedShellCode(), code);
            QCOMPARE(
                s.closedShellState(), int(closed ? Surface::ShellClosed : Surface::ShellNotClosed));
        }
    }

    void secondCallAnswersFromTheCache()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(tetrahedronCorners(), tetrahedronIndices(), {}, {}, {}, 1e-5);
        int code = 0;
        QVERIFY(s.checkClosedShell(code));
        // A triangle appended by hand does not reset the cache; the answer stays.
        s.addTriangle(0, 1, 2);
        code = 0;
        QVERIFY(s.checkClosedShell(code));
        QCOMPARE(code, 1);
        // Reset by hand, the check sees the extra triangle.
        s.setClosedShellResult(Surface::ShellUnknown, 0);
        QVERIFY(!s.checkClosedShell(code));
        QCOMPARE(code, -2);
    }

    void malformedTrianglesStopTheCheck_data()
    {
        QTest::addColumn<QVector<int>>("triangles");
        QTest::addColumn<int>("code");
        // Later triangles would give another code: the first fault ends the check.
        QTest::newRow("a corner used twice") << QVector<int> { 3, 3, 5, 0, 1, 99 } << -5;
        QTest::newRow("a corner naming no vertex") << QVector<int> { 0, 1, 99, 3, 3, 5 } << -3;
        QTest::newRow("a negative corner") << QVector<int> { -1, 1, 2 } << -3;
    }

    void malformedTrianglesStopTheCheck()
    {
        QFETCH(QVector<int>, triangles);
        QFETCH(int, code);
        std::vector<Point> vertices;
        for (int i = 0; i < 6; ++i)
            vertices.push_back(Point(i, i * i, 0));
        QVector<geometry3D::TriangleIndex> list;
        for (int t = 0; t + 2 < triangles.size(); t += 3)
            list.append({ triangles.at(t), triangles.at(t + 1), triangles.at(t + 2) });
        int result = 0;
        QVERIFY(!domainGeometry3D::computeClosedShell(vertices, list, result));
        QCOMPARE(result, code);
    }

    void surfaceWithARepeatedCorner()
    {
        // Six vertices and no triangles yet: an outline keeps the vertices.
        QVector<Point> vertices;
        for (int i = 0; i < 6; ++i)
            vertices.append(Point(i, i * i, 0));
        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, {}, {}, {}, { { 0, 1, 2, 3, 4, 5 } }, 1e-5);
        QCOMPARE(s.pointCount(), 6);
        s.addTriangle(3, 3, 5);
        s.addTriangle(0, 1, 2);
        int result = 0;
        QVERIFY(!s.checkClosedShell(result));
        QCOMPARE(result, -5);
    }

    void replacingTheMeshAsksAgain()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(boxCorners(Point(0, 0, 0), Point(1, 1, 1)), boxIndices(), {}, {}, {}, 1e-5);
        int code = 0;
        QVERIFY(s.checkClosedShell(code));
        QCOMPARE(code, 1);
        s.setMesh(
            boxCorners(Point(0, 0, 0), Point(1, 1, 1)), boxIndices().mid(3), {}, {}, {}, 1e-5);
        QVERIFY(!s.checkClosedShell(code));
        QCOMPARE(code, -2);
        s.setBox(boxCorners(Point(0, 0, 0), Point(2, 2, 2)));
        QVERIFY(s.checkClosedShell(code));
        QCOMPARE(code, 1);
    }

    void messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("1") << 1 << "Closed shell";
        QTest::newRow("-1") << -1 << "Edges are contained twice, should be [AB,BA] not [AB,AB]";
        QTest::newRow("-2") << -2 << "Not each edge AB has a counterpart BA";
        QTest::newRow("-3") << -3 << "Missing points in triangles (null pointer)";
        QTest::newRow("-4") << -4 << "List of triangles is empty";
        QTest::newRow("-5") << -5 << "Identical points are used in a triangle more than once";
        QTest::newRow("0") << 0 << "Undefined Error";
        QTest::newRow("-6") << -6 << "Undefined Error";
        QTest::newRow("2") << 2 << "Undefined Error";
    }

    void messages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(domainGeometry3D::closedShellMessage(code), message);
    }
};

QTEST_GUILESS_MAIN(TestClosedShell)
#include "tst_closedShell.moc"
