// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Graph.h"

#include <QPair>
#include <QString>
#include <QtTest>

#include <cstdint>

namespace {

using TriangleGraph = graph::Graph<std::uint32_t, QPair<bool, double>>;
using Cell = TriangleGraph::Cell;

/// The (from, to) pairs of the cells in list order.
QList<QPair<std::uint32_t, std::uint32_t>> ends(const QList<Cell*>& cells)
{
    QList<QPair<std::uint32_t, std::uint32_t>> result;
    for (const Cell* cell : cells)
        result.append(qMakePair(cell->from, cell->to));
    return result;
}

/// Counts its destructions, to show that the graph owns its cells.
struct Tracked
{
    explicit Tracked(int* counter = nullptr)
        : counter(counter)
    { }
    Tracked(const Tracked& other)
        : counter(other.counter)
    { }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked()
    {
        if (counter)
            ++*counter;
    }
    int* counter = nullptr;
};

} // namespace

class TestGraph : public QObject
{
    Q_OBJECT

private slots:
    void linesHoldEachCellOnBothSides()
    {
        TriangleGraph g;
        for (std::uint32_t n : { 0u, 1u, 2u, 3u })
            g.addNode(n);
        g.buildLines();
        QCOMPARE(g.row(2).count(), 0);
        QCOMPARE(g.column(2).count(), 0);

        g.insertCell(0, 2, qMakePair(true, 0.5));
        g.insertCell(0, 1, qMakePair(true, 0.9));
        g.insertCell(1, 2, qMakePair(true, 0.7));

        // A row lists the cells leaving its node by their to node, a column the cells entering
        // its node by their from node.
        QCOMPARE(ends(g.row(0).cells()),
            (QList<QPair<std::uint32_t, std::uint32_t>> { { 0, 1 }, { 0, 2 } }));
        QCOMPARE(ends(g.column(2).cells()),
            (QList<QPair<std::uint32_t, std::uint32_t>> { { 0, 2 }, { 1, 2 } }));
        QCOMPARE(g.row(0).cell(2), g.column(2).cell(0));
        QCOMPARE(g.row(0).cell(2)->value.second, 0.5);
        QVERIFY(g.row(0).cell(3) == nullptr);
        QCOMPARE(g.row(3).count(), 0);

        // Every row's cells, rows in node order.
        QCOMPARE(ends(g.cells()),
            (QList<QPair<std::uint32_t, std::uint32_t>> { { 0, 1 }, { 0, 2 }, { 1, 2 } }));
        QCOMPARE(g.cellCount(), 3);
    }

    void oneCellPerOrderedPair()
    {
        TriangleGraph g;
        Cell* first = g.insertCell(4, 5, qMakePair(true, 0.1));
        Cell* again = g.insertCell(4, 5, qMakePair(false, 0.2));
        QCOMPARE(again, first);
        QCOMPARE(g.cellCount(), 1);
        QCOMPARE(g.row(4).cell(5)->value, qMakePair(false, 0.2));
        // The opposite direction is a pair of its own.
        g.insertCell(5, 4, qMakePair(true, 0.3));
        QCOMPARE(g.cellCount(), 2);
        // Cells bring their nodes and lines along.
        QCOMPARE(g.nodes().size(), std::size_t(2));
        QCOMPARE(g.column(4).count(), 1);
    }

    void linesOfUnknownNodesAreEmpty()
    {
        const TriangleGraph g;
        QCOMPARE(g.row(9).count(), 0);
        QVERIFY(g.column(9).cells().isEmpty());
        QVERIFY(g.cells().isEmpty());
    }

    void clearDeletesCellsAndForgetsNodes()
    {
        int destroyed = 0;
        graph::Graph<QString, Tracked> g;
        g.insertCell(QStringLiteral("a"), QStringLiteral("b"), Tracked(&destroyed));
        g.insertCell(QStringLiteral("b"), QStringLiteral("c"), Tracked(&destroyed));
        destroyed = 0;
        g.clear();
        QCOMPARE(destroyed, 2);
        QVERIFY(g.nodes().empty());
        QVERIFY(g.cells().isEmpty());
        QCOMPARE(g.row(QStringLiteral("a")).count(), 0);
    }

    void destructionDeletesCells()
    {
        int destroyed = 0;
        {
            graph::Graph<int, Tracked> g;
            g.insertCell(1, 2, Tracked(&destroyed));
            destroyed = 0;
        }
        QCOMPARE(destroyed, 1);
    }
};

QTEST_APPLESS_MAIN(TestGraph)
#include "tst_graph.moc"
