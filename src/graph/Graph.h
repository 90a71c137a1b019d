// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace graph {

/// One directed edge of a graph: its two nodes and the value it carries.
template <typename N, typename E> struct GraphCell
{
    N from;
    N to;
    E value;
};

/// The cells of one node on one side, keyed by the node at their other end. The graph owns the
/// cells; a line only refers to them.
template <typename N, typename E> class GraphLine
{
public:
    using Cell = GraphCell<N, E>;

    virtual ~GraphLine() = default;

    /// Files the cell under its key node; a cell already filed under that key is replaced.
    virtual void insertCell(Cell* cell) = 0;

    /// The cells in the order of their key nodes.
    QList<Cell*> cells() const
    {
        QList<Cell*> result;
        result.reserve(static_cast<int>(m_cells.size()));
        for (const auto& entry : m_cells)
            result.append(entry.second);
        return result;
    }
    /// The cell filed under the node; null when there is none.
    Cell* cell(const N& key) const
    {
        const auto it = m_cells.find(key);
        return it == m_cells.end() ? nullptr : it->second;
    }
    int count() const { return static_cast<int>(m_cells.size()); }

protected:
    std::map<N, Cell*> m_cells;
};

/// The cells leaving a node, keyed by the node they lead to.
template <typename N, typename E> class GraphRow : public GraphLine<N, E>
{
public:
    void insertCell(typename GraphLine<N, E>::Cell* cell) override
    {
        this->m_cells[cell->to] = cell;
    }
};

/// The cells entering a node, keyed by the node they come from.
template <typename N, typename E> class GraphColumn : public GraphLine<N, E>
{
public:
    void insertCell(typename GraphLine<N, E>::Cell* cell) override
    {
        this->m_cells[cell->from] = cell;
    }
};

/// A sparse directed graph over nodes of type N (ordered by operator<) whose edges carry a value
/// of type E. Each node has a row of the cells leaving it and a column of the cells entering it;
/// a cell is filed in both and owned by the graph, which holds at most one cell per ordered pair
/// of nodes. Surfaces keep the adjacency of their triangles in it while they build faces.
template <typename N, typename E> class Graph
{
public:
    using Cell = GraphCell<N, E>;
    using Line = GraphLine<N, E>;
    using Row = GraphRow<N, E>;
    using Column = GraphColumn<N, E>;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    virtual ~Graph() { clear(); }

    /// Adds the node when it is not there yet.
    void addNode(const N& node) { m_nodes.insert(node); }
    /// The nodes in their order.
    const std::set<N>& nodes() const { return m_nodes; }

    /// Gives every node an empty row and an empty column where it has none.
    void buildLines()
    {
        for (const N& node : m_nodes) {
            if (!m_rows.count(node))
                m_rows[node] = std::make_unique<Row>();
            if (!m_columns.count(node))
                m_columns[node] = std::make_unique<Column>();
        }
    }

    /// The cell from one node to another with the value: a new cell, filed in the row of `from`
    /// and the column of `to` (both made when missing), or the existing cell of that pair with its
    /// value replaced. Both nodes join the node set.
    Cell* insertCell(const N& from, const N& to, const E& value)
    {
        std::unique_ptr<Cell>& owned = m_cells[std::make_pair(from, to)];
        if (owned) {
            owned->value = value;
            return owned.get();
        }
        owned = std::make_unique<Cell>(Cell { from, to, value });
        addNode(from);
        addNode(to);
        ensureLine(m_rows, from).insertCell(owned.get());
        ensureLine(m_columns, to).insertCell(owned.get());
        return owned.get();
    }

    /// The node's row, or an empty line when it has none.
    const Line& row(const N& node) const { return lineOf(m_rows, node); }
    /// The node's column, or an empty line when it has none.
    const Line& column(const N& node) const { return lineOf(m_columns, node); }

    /// The cells of every row, rows in node order, each row in the order of its key nodes.
    QList<Cell*> cells() const
    {
        QList<Cell*> result;
        result.reserve(static_cast<int>(m_cells.size()));
        for (const auto& entry : m_rows)
            result.append(entry.second->cells());
        return result;
    }
    int cellCount() const { return static_cast<int>(m_cells.size()); }

    /// Deletes every line and cell and empties the node set.
    void clear()
    {
        m_rows.clear();
        m_columns.clear();
        m_cells.clear();
        m_nodes.clear();
    }

private:
    template <typename L>
    static L& ensureLine(std::map<N, std::unique_ptr<L>>& lines, const N& node)
    {
        std::unique_ptr<L>& line = lines[node];
        if (!line)
            line = std::make_unique<L>();
        return *line;
    }
    template <typename L>
    static const Line& lineOf(const std::map<N, std::unique_ptr<L>>& lines, const N& node)
    {
        static const Row empty;
        const auto it = lines.find(node);
        return it == lines.end() ? static_cast<const Line&>(empty) : *it->second;
    }

    std::set<N> m_nodes;
    std::map<N, std::unique_ptr<Row>> m_rows;
    std::map<N, std::unique_ptr<Column>> m_columns;
    std::map<std::pair<N, N>, std::unique_ptr<Cell>> m_cells;
};

} // namespace graph
