// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/DelaunayMeshGenerator.h"
#include "geometry/geometry2D/IMesh.h"
#include "geometry/geometry2D/MeshEdge.h"
#include "geometry/geometry2D/MeshTriangle.h"
#include "geometry/geometry2D/Vertex.h"
#include "geometry/geometry2D/predicates.h"
#include "support/RecordingProgress.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using geometry2D::DelaunayMeshGenerator;
using geometry2D::IEdge;
using geometry2D::IMeshTriangle;
using geometry2D::Vertex;

namespace {

// A plain mesh for driving the mesher directly.
class TestMesh : public geometry2D::IMesh
{
public:
    ~TestMesh() override { qDeleteAll(m_vertices); }

    IMeshTriangle* addTriangle(Vertex* a, Vertex* b, Vertex* c) override
    {
        m_triangles.push_back(std::make_unique<geometry2D::MeshTriangle>(a, b, c));
        return m_triangles.back().get();
    }
    IEdge* addEdge(Vertex* a, Vertex* b) override
    {
        m_edges.push_back(std::make_unique<geometry2D::MeshEdge>(a, b));
        return m_edges.back().get();
    }
    QVector<Vertex*>& vertices() override { return m_vertices; }
    const QVector<Vertex*>& vertices() const override { return m_vertices; }
    QList<IEdge*> edges() const override
    {
        QList<IEdge*> result;
        for (const auto& e : m_edges)
            result.append(e.get());
        return result;
    }
    bool hasEdge(const Vertex* a, const Vertex* b) const override
    {
        return std::any_of(m_edges.begin(), m_edges.end(),
            [&](const auto& e) { return e->start() == a && e->end() == b; });
    }
    bool removeEdge(const Vertex* a, const Vertex* b) override
    {
        const auto first = std::remove_if(m_edges.begin(), m_edges.end(),
            [&](const auto& e) { return e->start() == a && e->end() == b; });
        const bool removed = first != m_edges.end();
        m_edges.erase(first, m_edges.end());
        return removed;
    }
    QList<IMeshTriangle*> triangles() const override
    {
        QList<IMeshTriangle*> result;
        for (const auto& t : m_triangles)
            result.append(t.get());
        return result;
    }

    Vertex* add(double x, double y)
    {
        m_vertices.append(new Vertex(x, y, QString::number(m_vertices.size())));
        return m_vertices.last();
    }
    /// A closed outline through the vertices with the given numbers.
    void addLoop(const QVector<int>& numbers)
    {
        for (int k = 0; k < numbers.size(); ++k)
            addEdge(
                m_vertices.at(numbers.at(k)), m_vertices.at(numbers.at((k + 1) % numbers.size())));
    }
    /// Triangles as the numbers of their corners.
    QVector<QVector<int>> numbered() const
    {
        QVector<QVector<int>> result;
        for (const auto& t : m_triangles)
            result.append({ t->vertex(0)->name.toInt(), t->vertex(1)->name.toInt(),
                t->vertex(2)->name.toInt() });
        return result;
    }

private:
    QVector<Vertex*> m_vertices;
    std::vector<std::unique_ptr<geometry2D::MeshEdge>> m_edges;
    std::vector<std::unique_ptr<geometry2D::MeshTriangle>> m_triangles;
};

// Marks the texts it translates, to show which context the mesher asks for.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(
        const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QLatin1Char('[') + QString::fromLatin1(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

void addSquare(TestMesh& mesh, double x0, double y0, double side)
{
    mesh.add(x0, y0);
    mesh.add(x0 + side, y0);
    mesh.add(x0 + side, y0 + side);
    mesh.add(x0, y0 + side);
}

double signedArea(const IMeshTriangle* t)
{
    return geometry2D::triangleArea(*t->vertex(0), *t->vertex(1), *t->vertex(2));
}

} // namespace

class TestDelaunayMesher : public QObject
{
    Q_OBJECT

private slots:
    void squareGivesTwoTrianglesAndReports()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addLoop({ 0, 1, 2, 3 });
        testSupport::RecordingProgress progress;
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, &progress), 1);
        // For the first edge both other corners lie on the same circle; the earlier one wins.
        QCOMPARE(mesh.numbered(), (QVector<QVector<int>> { { 0, 1, 2 }, { 2, 3, 0 } }));
        QCOMPARE(progress.lines,
            QStringList({ "Initialise mesh generator.", "Start meshing.", "4 active edges left ...",
                "3 active edges left ...", "Finished." }));
    }

    void messagesAreTranslatedInTheObjectContext()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addLoop({ 0, 1, 2, 3 });
        testSupport::RecordingProgress progress;
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, &progress), 1);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(progress.lines.first(), QStringLiteral("[Initialise mesh generator.]"));
        QCOMPARE(progress.lines.at(2), QStringLiteral("[4 active edges left ...]"));
        QCOMPARE(progress.lines.last(), QStringLiteral("[Finished.]"));
    }

    void withoutASinkNothingIsReported()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addLoop({ 0, 1, 2, 3 });
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        QCOMPARE(mesh.triangles().size(), 2);
    }

    void singleTriangleTakesTheShortPath()
    {
        TestMesh mesh;
        mesh.add(0, 0);
        mesh.add(2, 0);
        mesh.add(0, 1);
        mesh.addLoop({ 0, 1, 2 });
        testSupport::RecordingProgress progress;
        // The short path does not ask the sink whether to stop.
        progress.canceled = true;
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, &progress), 1);
        QCOMPARE(mesh.numbered(), (QVector<QVector<int>> { { 0, 1, 2 } }));
        QCOMPARE(progress.lines, QStringList({ "Initialise mesh generator.", "Start meshing." }));
    }

    void threeVerticesWithoutEdgesFail()
    {
        TestMesh mesh;
        mesh.add(0, 0);
        mesh.add(2, 0);
        mesh.add(0, 1);
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), -1);
        QVERIFY(mesh.triangles().isEmpty());
    }

    void clockwiseOutlineIsRefused()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addLoop({ 3, 2, 1, 0 });
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), -1);
        QVERIFY(mesh.triangles().isEmpty());
    }

    void edgeFromAVertexToItselfFails()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addEdge(mesh.vertices().at(0), mesh.vertices().at(0));
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), -1);
    }

    void cancellationStopsBeforeAnyTriangle()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 1);
        mesh.addLoop({ 0, 1, 2, 3 });
        testSupport::RecordingProgress progress;
        progress.canceled = true;
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, &progress), -1);
        QVERIFY(mesh.triangles().isEmpty());
        QCOMPARE(progress.lines,
            QStringList({ "Initialise mesh generator.", "Start meshing.", "Meshing aborted." }));
    }

    void holeStaysEmpty()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 10);
        addSquare(mesh, 3, 3, 4);
        mesh.addLoop({ 0, 1, 2, 3 });
        mesh.addLoop({ 7, 6, 5, 4 });
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        const QList<IMeshTriangle*> triangles = mesh.triangles();
        QCOMPARE(triangles.size(), 8);
        double area = 0.0;
        for (const IMeshTriangle* t : triangles) {
            QVERIFY(signedArea(t) > 0.0);
            area += signedArea(t);
            const double cx = (t->vertex(0)->x + t->vertex(1)->x + t->vertex(2)->x) / 3.0;
            const double cy = (t->vertex(0)->y + t->vertex(1)->y + t->vertex(2)->y) / 3.0;
            QVERIFY(!(cx > 3 && cx < 7 && cy > 3 && cy < 7));
        }
        QVERIFY(std::abs(area - 84.0) < 1e-9);
    }

    void innerVertexBecomesACorner()
    {
        TestMesh mesh;
        addSquare(mesh, 0, 0, 2);
        Vertex* centre = mesh.add(1, 1);
        mesh.addLoop({ 0, 1, 2, 3 });
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        const QList<IMeshTriangle*> triangles = mesh.triangles();
        QCOMPARE(triangles.size(), 4);
        for (const IMeshTriangle* t : triangles) {
            QVERIFY(t->vertex(0) == centre || t->vertex(1) == centre || t->vertex(2) == centre);
            QVERIFY(std::abs(signedArea(t) - 1.0) < 1e-12);
        }
    }

    void concaveOutlineIsFilledExactly()
    {
        // An L shape: the reflex corner must not be cut across.
        TestMesh mesh;
        mesh.add(0, 0);
        mesh.add(2, 0);
        mesh.add(2, 1);
        mesh.add(1, 1);
        mesh.add(1, 2);
        mesh.add(0, 2);
        mesh.addLoop({ 0, 1, 2, 3, 4, 5 });
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        double area = 0.0;
        for (const IMeshTriangle* t : mesh.triangles()) {
            QVERIFY(signedArea(t) > 0.0);
            area += signedArea(t);
        }
        QCOMPARE(mesh.triangles().size(), 4);
        QVERIFY(std::abs(area - 3.0) < 1e-12);
    }

    void manyVerticesAreTiledExactly_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("shear");
        QTest::addColumn<bool>("withHole");
        QTest::newRow("star of 60") << 60 << 0.0 << false;
        QTest::newRow("sheared star of 400") << 400 << 3.0 << false;
        QTest::newRow("star of 500 with a hole") << 500 << 0.5 << true;
    }
    void manyVerticesAreTiledExactly()
    {
        // Star outlines with random radii: enough vertices for the front to be searched by
        // regions. The triangles must cover the outline's area exactly, with none overlapping.
        QFETCH(int, count);
        QFETCH(double, shear);
        QFETCH(bool, withHole);
        TestMesh mesh;
        quint32 seed = 12345;
        const auto random = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return double((seed >> 8) & 0xffff) / 65536.0;
        };
        const auto addRing = [&](int n, double low, double high, bool clockwise) {
            const int first = mesh.vertices().size();
            double area = 0.0;
            for (int i = 0; i < n; ++i) {
                const double a = 2 * M_PI * i / n;
                const double r = low + (high - low) * random();
                const double y = r * std::sin(a);
                mesh.add(r * std::cos(a) + shear * y, y);
            }
            QVector<int> loop;
            for (int i = 0; i < n; ++i)
                loop.append(first + (clockwise ? n - 1 - i : i));
            mesh.addLoop(loop);
            for (int i = 0; i < n; ++i) {
                const Vertex* p = mesh.vertices().at(first + i);
                const Vertex* q = mesh.vertices().at(first + (i + 1) % n);
                area += (p->x * q->y - q->x * p->y) / 2.0;
            }
            return area;
        };
        double area = addRing(count, 60.0, 100.0, false);
        int expected = count - 2;
        if (withHole) {
            area -= addRing(count / 3, 20.0, 30.0, true);
            expected += count / 3 + 2;
        }
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        const QList<IMeshTriangle*> triangles = mesh.triangles();
        QCOMPARE(triangles.size(), expected);
        double covered = 0.0;
        for (const IMeshTriangle* t : triangles) {
            QVERIFY(signedArea(t) > 0.0);
            covered += signedArea(t);
        }
        QVERIFY2(std::abs(covered - area) < 1e-9 * area,
            qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(area)));
    }

    void finelyDividedOutlineMeshesAtEverySize_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("centre");
        QTest::newRow("radius 1") << 1.0 << 0.0;
        QTest::newRow("radius 100") << 100.0 << 0.0;
        QTest::newRow("radius 0.01") << 0.01 << 0.0;
        QTest::newRow("radius 1e-4") << 1e-4 << 0.0;
        QTest::newRow("radius 0.01 at 1e6") << 0.01 << 1e6;
    }
    void finelyDividedOutlineMeshesAtEverySize()
    {
        // A regular 128-gon: each corner lies left of its neighbours' edge by an area that
        // shrinks with the square of the radius, so a fixed margin refuses them when small.
        QFETCH(double, radius);
        QFETCH(double, centre);
        const int n = 128;
        TestMesh mesh;
        QVector<int> loop;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            mesh.add(centre + radius * std::cos(a), centre + radius * std::sin(a));
            loop.append(i);
        }
        mesh.addLoop(loop);
        QCOMPARE(DelaunayMeshGenerator().run(&mesh, nullptr), 1);
        const QList<IMeshTriangle*> triangles = mesh.triangles();
        QCOMPARE(triangles.size(), n - 2);
        double covered = 0.0;
        for (const IMeshTriangle* t : triangles) {
            QVERIFY(signedArea(t) > 0.0);
            covered += signedArea(t);
        }
        const double area = 0.5 * n * radius * radius * std::sin(2 * M_PI / n);
        QVERIFY2(std::abs(covered - area) < 1e-9 * area,
            qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(area)));
    }

    void triangleCornersAndFlip()
    {
        Vertex a(0, 0, "0"), b(1, 0, "1"), c(0, 1, "2");
        geometry2D::MeshTriangle t(&a, &b, &c);
        QCOMPARE(t.vertex(3), nullptr);
        QCOMPARE(t.vertex(-1), nullptr);
        t.flip();
        QCOMPARE(t.vertex(0), &b);
        QCOMPARE(t.vertex(1), &a);
        geometry2D::MeshEdge e(&a, &b);
        e.reverse();
        QCOMPARE(e.start(), &b);
        QCOMPARE(e.end(), &a);
        QCOMPARE(a.userData(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestDelaunayMesher)
#include "tst_delaunayMesher.moc"
