// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/DelaunayMeshGenerator.h"

#include "basic/IProgress.h"
#include "geometry/geometry2D/IMesh.h"
#include "geometry/geometry2D/MeshEdge.h"
#include "geometry/geometry2D/Vertex.h"
#include "geometry/geometry2D/predicates.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace geometry2D {

namespace {

// The largest finite single-precision float: the bounds and the best offset start from it.
constexpr double largest = 3.4028235e38;
// The margin by which a vertex must lie left of an edge, relative to the outline's size (its
// square for areas): far above the rounding of the products, and far below any real triangle.
// A fixed margin refuses every apex of a small, finely divided outline; this one gives a scaled
// outline the same triangles. At an outline of 100 units it is the former fixed 1e-8.
constexpr double relativeLeftMargin = 1e-12;

} // namespace

/// A uniform grid over the vertices' bounding box. Each front edge is listed in every cell that
/// it passes (with a spare cell on each side against rounding); two segments can only cross in a
/// cell that both pass, so a crossing test needs only the edges listed along the tested segment.
class DelaunayMeshGenerator::FrontGrid
{
public:
    FrontGrid(double minX, double minY, double maxX, double maxY, int vertexCount)
        : m_minX(minX)
        , m_minY(minY)
    {
        // About four cells per vertex, so that cells along an outline hold few of its edges; a
        // box without a finite positive extent gets a single cell.
        const int side = std::clamp(int(2.0 * std::sqrt(double(vertexCount))), 1, 2048);
        const double width = maxX - minX;
        const double height = maxY - minY;
        if (side > 1 && width > 0.0 && height > 0.0 && std::isfinite(width)
            && std::isfinite(height)) {
            m_columns = m_rows = side;
            m_cellWidth = width / side;
            m_cellHeight = height / side;
        }
        m_cells.resize(size_t(m_columns) * size_t(m_rows));
    }

    void insert(IEdge* edge)
    {
        forCellsAlong(*edge->start(), *edge->end(), [edge](std::vector<IEdge*>& cell) {
            cell.push_back(edge);
            return false;
        });
    }

    void remove(IEdge* edge)
    {
        forCellsAlong(*edge->start(), *edge->end(), [edge](std::vector<IEdge*>& cell) {
            const auto it = std::find(cell.begin(), cell.end(), edge);
            if (it != cell.end()) {
                *it = cell.back();
                cell.pop_back();
            }
            return false;
        });
    }

    /// Whether the predicate holds for an edge listed along the segment a-b (edges that pass
    /// several of its cells may be offered more than once).
    template <typename Predicate> bool anyNear(const Point& a, const Point& b, Predicate predicate)
    {
        return forCellsAlong(a, b, [&predicate](std::vector<IEdge*>& cell) {
            return std::any_of(cell.cbegin(), cell.cend(), predicate);
        });
    }

private:
    static int clampedIndex(double offset, double cellSize, int count)
    {
        if (count == 1)
            return 0;
        const double index = offset / cellSize;
        // NaN goes to cell 0 as well; nothing crosses a segment with such coordinates anyway.
        if (!(index > 0.0))
            return 0;
        return index >= count - 1 ? count - 1 : int(index);
    }

    /// Visits the cells the segment a-b passes, from a's end, row by row; stops when the visit
    /// returns true.
    template <typename Visit> bool forCellsAlong(const Point& a, const Point& b, Visit visit)
    {
        const double dy = b.y - a.y;
        const bool sloped = m_rows > 1 && std::abs(dy) > 0.0;
        if (!sloped || !std::isfinite(a.x + a.y + b.x + b.y)) {
            // One row, or coordinates without a place: the cells of the segment's box.
            const int c0 = clampedIndex(std::min(a.x, b.x) - m_minX, m_cellWidth, m_columns);
            const int c1 = clampedIndex(std::max(a.x, b.x) - m_minX, m_cellWidth, m_columns);
            const int r0 = clampedIndex(std::min(a.y, b.y) - m_minY, m_cellHeight, m_rows);
            const int r1 = clampedIndex(std::max(a.y, b.y) - m_minY, m_cellHeight, m_rows);
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    if (visit(cell(r, c)))
                        return true;
                }
            }
            return false;
        }
        const int first = clampedIndex(a.y - m_minY, m_cellHeight, m_rows);
        const int last = clampedIndex(b.y - m_minY, m_cellHeight, m_rows);
        const int step = first <= last ? 1 : -1;
        const double lowY = std::min(a.y, b.y);
        const double highY = std::max(a.y, b.y);
        const double slope = (b.x - a.x) / dy;
        for (int r = first;; r += step) {
            const double bandLow = std::max(lowY, m_minY + r * m_cellHeight);
            const double bandHigh = std::min(highY, m_minY + (r + 1) * m_cellHeight);
            const double x0 = a.x + (bandLow - a.y) * slope;
            const double x1 = a.x + (bandHigh - a.y) * slope;
            const int c0
                = std::max(0, clampedIndex(std::min(x0, x1) - m_minX, m_cellWidth, m_columns) - 1);
            const int c1 = std::min(
                m_columns - 1, clampedIndex(std::max(x0, x1) - m_minX, m_cellWidth, m_columns) + 1);
            for (int c = c0; c <= c1; ++c) {
                if (visit(cell(r, c)))
                    return true;
            }
            if (r == last)
                return false;
        }
    }

    std::vector<IEdge*>& cell(int row, int column)
    {
        return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }

    double m_minX;
    double m_minY;
    double m_cellWidth = 1.0;
    double m_cellHeight = 1.0;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<IEdge*>> m_cells;
};

DelaunayMeshGenerator::DelaunayMeshGenerator() = default;

DelaunayMeshGenerator::~DelaunayMeshGenerator() = default;

// The texts are marked for translation where they are written.
void DelaunayMeshGenerator::message(const char* text) const
{
    if (m_progress)
        m_progress->message(QCoreApplication::translate("QObject", text));
}

int DelaunayMeshGenerator::run(IMesh* mesh, basic::IProgress* progress)
{
    m_mesh = mesh;
    m_progress = progress;
    message(QT_TRANSLATE_NOOP("QObject", "Initialise mesh generator."));
    initialise();

    const QList<IEdge*> edges = m_mesh->edges();
    for (IEdge* edge : edges)
        appendToFront(edge);
    m_candidates = QList<Vertex*>::fromVector(m_mesh->vertices());
    message(QT_TRANSLATE_NOOP("QObject", "Start meshing."));

    if (m_candidates.size() == 3) {
        // A single triangle needs no search; without an edge there is nothing to close.
        if (m_front.isEmpty())
            return -1;
        IEdge* edge = m_front.first();
        removeFromFront(edge);
        for (Vertex* vertex : qAsConst(m_candidates)) {
            if (vertex != edge->start() && vertex != edge->end()) {
                closeTriangle(edge, vertex);
                return 1;
            }
        }
        return -1;
    }

    if (m_front.isEmpty()) {
        message(QT_TRANSLATE_NOOP("QObject", "Finished."));
        return 1;
    }

    bool pickFirst = m_firstEdgeIndex < m_front.size();
    for (;;) {
        if (m_progress) {
            if (m_progress->isCanceled()) {
                message(QT_TRANSLATE_NOOP("QObject", "Meshing aborted."));
                return -1;
            }
            m_progress->message(QCoreApplication::translate("QObject", "%1 active edges left ...")
                                    .arg(m_front.size()));
        }

        IEdge* edge = pickFirst ? m_front.at(m_firstEdgeIndex) : m_front.first();
        pickFirst = false;
        removeFromFront(edge);
        Vertex* a = edge->start();
        Vertex* e = edge->end();
        --a->edgeCount;
        --e->edgeCount;

        Vertex* apex = chooseApex(edge);
        if (!apex)
            return -1;
        closeTriangle(edge, apex);
        if (m_front.isEmpty()) {
            message(QT_TRANSLATE_NOOP("QObject", "Finished."));
            return 1;
        }
    }
}

void DelaunayMeshGenerator::initialise()
{
    m_minX = m_minY = largest;
    m_maxX = m_maxY = -largest;
    m_firstEdgeIndex = 0;
    const QVector<Vertex*>& vertices = m_mesh->vertices();
    double leftmost = 0.0;
    for (int i = 0; i < vertices.size(); ++i) {
        Vertex* v = vertices.at(i);
        v->edgeCount = 0;
        v->onFront = false;
        m_minX = std::min(m_minX, v->x);
        m_minY = std::min(m_minY, v->y);
        m_maxX = std::max(m_maxX, v->x);
        m_maxY = std::max(m_maxY, v->y);
        if (i == 0 || v->x < leftmost) {
            leftmost = v->x;
            m_firstEdgeIndex = i;
        }
    }
    const double size = std::max({ 0.0, m_maxX - m_minX, m_maxY - m_minY });
    m_leftHeight = relativeLeftMargin * size;
    m_leftArea = m_leftHeight * size;
    m_frontGrid = std::make_unique<FrontGrid>(m_minX, m_minY, m_maxX, m_maxY, vertices.size());
    for (IEdge* edge : m_mesh->edges()) {
        ++edge->start()->edgeCount;
        edge->start()->onFront = true;
        ++edge->end()->edgeCount;
        edge->end()->onFront = true;
    }
}

void DelaunayMeshGenerator::appendToFront(IEdge* edge)
{
    m_front.append(edge);
    m_frontByEnds[EdgeKey(edge->start(), edge->end())].append(edge);
    m_frontGrid->insert(edge);
}

void DelaunayMeshGenerator::removeFromFront(IEdge* edge)
{
    m_front.removeOne(edge);
    m_frontGrid->remove(edge);
    const auto it = m_frontByEnds.find(EdgeKey(edge->start(), edge->end()));
    if (it != m_frontByEnds.end()) {
        it->removeOne(edge);
        if (it->isEmpty())
            m_frontByEnds.erase(it);
    }
}

IEdge* DelaunayMeshGenerator::takeFrontEdge(const Vertex* a, const Vertex* b)
{
    const auto it = m_frontByEnds.constFind(EdgeKey(a, b));
    if (it == m_frontByEnds.constEnd())
        return nullptr;
    IEdge* edge = it->first();
    removeFromFront(edge);
    return edge;
}

void DelaunayMeshGenerator::addFrontEdge(Vertex* a, Vertex* b)
{
    auto edge = std::make_unique<MeshEdge>(a, b);
    ++a->edgeCount;
    ++b->edgeCount;
    appendToFront(edge.get());
    const IEdge* key = edge.get();
    m_ownEdges.emplace(key, std::move(edge));
}

void DelaunayMeshGenerator::releaseCount(Vertex* vertex)
{
    // A vertex on the front with no front edge left is closed: no triangle can use it again.
    if (--vertex->edgeCount == 0 && vertex->onFront)
        m_candidates.removeOne(vertex);
}

void DelaunayMeshGenerator::closeTriangle(IEdge* edge, Vertex* p)
{
    Vertex* a = edge->start();
    Vertex* e = edge->end();
    p->onFront = true;
    // Sides of the new triangle that are already on the front (seen from the other side) close
    // there; the others become new front edges.
    IEdge* closingBefore = takeFrontEdge(p, a);
    IEdge* closingAfter = takeFrontEdge(e, p);
    for (IEdge* closing : { closingBefore, closingAfter }) {
        if (!closing)
            continue;
        releaseCount(closing->start());
        releaseCount(closing->end());
        m_ownEdges.erase(closing);
    }
    if (!closingBefore)
        addFrontEdge(a, p);
    if (!closingAfter)
        addFrontEdge(p, e);
    m_mesh->addTriangle(a, e, p);
}

Vertex* DelaunayMeshGenerator::chooseApex(const IEdge* edge)
{
    // The apex is the candidate left of the edge with the smallest circumcentre offset (the
    // earliest in candidate order on ties) among those whose sides to the edge's ends cross no
    // front edge. The crossing tests are the costly part, so the Delaunay choice is made first
    // and then tested; when it is hidden behind the front, the choice is made again without it.
    const Vertex* a = edge->start();
    const Vertex* e = edge->end();
    std::vector<const Vertex*> hidden;
    for (;;) {
        m_windowMinX = m_minX;
        m_windowMaxX = m_maxX;
        m_windowMinY = m_minY;
        m_windowMaxY = m_maxY;
        m_bestOffset = largest;
        Vertex* best = nullptr;
        for (Vertex* p : qAsConst(m_candidates)) {
            if (p == a || p == e)
                continue;
            if (p->x < m_windowMinX || p->x > m_windowMaxX || p->y < m_windowMinY
                || p->y > m_windowMaxY)
                continue;
            double offset = 0.0;
            if (!(triangleArea(*a, *e, *p) > m_leftArea) || !circumcentreOffset(edge, p, offset)
                || !(offset < m_bestOffset))
                continue;
            if (std::find(hidden.cbegin(), hidden.cend(), p) != hidden.cend())
                continue;
            narrowWindow(edge, offset);
            best = p;
        }
        if (!best || isVisible(edge, best))
            return best;
        hidden.push_back(best);
    }
}

bool DelaunayMeshGenerator::isVisible(const IEdge* edge, const Vertex* p) const
{
    return !crossesFront(p, edge->start()) && !crossesFront(edge->end(), p);
}

bool DelaunayMeshGenerator::circumcentreOffset(
    const IEdge* edge, const Vertex* p, double& offset) const
{
    const Point& a = *edge->start();
    const Point& e = *edge->end();
    const Point d = e - a;
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    const Point n(-d.y / length, d.x / length);
    const Point pa = *p - a;
    const Point pe = *p - e;
    const double twiceHeight = 2.0 * (pa.x * n.x + pa.y * n.y);
    if (!(twiceHeight > m_leftHeight))
        return false;
    offset = (pa.x * pe.x + pa.y * pe.y) / twiceHeight;
    return true;
}

void DelaunayMeshGenerator::narrowWindow(const IEdge* edge, double offset)
{
    const Point& a = *edge->start();
    const Point& e = *edge->end();
    const Point d = e - a;
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    m_bestOffset = offset;
    const Point centre(
        (a.x + e.x) / 2.0 - offset * d.y / length, (a.y + e.y) / 2.0 + offset * d.x / length);
    const double radius = centre.distance(a);
    // A vertex left of the edge with a smaller offset lies inside this circumcircle, so later
    // candidates outside its bounding square need not be looked at.
    m_windowMinX = centre.x - radius;
    m_windowMaxX = centre.x + radius;
    m_windowMinY = centre.y - radius;
    m_windowMaxY = centre.y + radius;
}

bool DelaunayMeshGenerator::crossesFront(const Vertex* a, const Vertex* b) const
{
    return m_frontGrid->anyNear(*a, *b, [a, b](const IEdge* f) {
        const Vertex* s = f->start();
        const Vertex* t = f->end();
        if (a == s || a == t || b == s || b == t)
            return false;
        return segmentsCross(*a, *b, *s, *t);
    });
}

} // namespace geometry2D
