#include "geometry/DelaunayMeshGenerator.h"

#include "basic/IProgress.h"
#include "geometry/IMesh.h"
#include "geometry/MeshEdge.h"
#include "geometry/Vertex.h"
#include "geometry/predicates2D.h"

#include <QCoreApplication>

#include <cmath>

namespace geometry2D {

namespace {

// The largest finite single-precision float: the bounds and the best offset start from it.
constexpr double largest = 3.4028235e38;
// Smallest area and height that count as "left of the edge".
constexpr double leftThreshold = 1e-8;

} // namespace

DelaunayMeshGenerator::DelaunayMeshGenerator() = default;

DelaunayMeshGenerator::~DelaunayMeshGenerator() = default;

void DelaunayMeshGenerator::message(const char* text) const
{
    if (m_progress)
        m_progress->message(QCoreApplication::translate("QObject", text));
}

int DelaunayMeshGenerator::run(IMesh* mesh, basic::IProgress* progress)
{
    m_mesh = mesh;
    m_progress = progress;
    message("Initialise mesh generator.");
    initialise();

    const QList<IEdge*> edges = m_mesh->edges();
    for (IEdge* edge : edges)
        appendToFront(edge);
    m_candidates = QList<Vertex*>::fromVector(m_mesh->vertices());
    message("Start meshing.");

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
        message("Finished.");
        return 1;
    }

    bool pickFirst = m_firstEdgeIndex < m_front.size();
    for (;;) {
        if (m_progress) {
            if (m_progress->isCanceled()) {
                message("Meshing aborted.");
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

        m_windowMinX = m_minX;
        m_windowMaxX = m_maxX;
        m_windowMinY = m_minY;
        m_windowMaxY = m_maxY;
        m_bestOffset = largest;
        Vertex* apex = nullptr;
        for (Vertex* p : qAsConst(m_candidates)) {
            if (p == a || p == e)
                continue;
            if (p->x < m_windowMinX || p->x > m_windowMaxX || p->y < m_windowMinY
                || p->y > m_windowMaxY)
                continue;
            if (triangleArea(*a, *e, *p) < leftThreshold)
                continue;
            // The Delaunay test only reads; checking it before the (costlier) front crossings
            // picks the same apex.
            double offset = 0.0;
            if (!circumcentreOffset(edge, p, offset) || !(offset < m_bestOffset))
                continue;
            if (crossesFront(p, a) || crossesFront(e, p))
                continue;
            acceptApex(edge, offset);
            apex = p;
        }
        if (!apex)
            return -1;
        closeTriangle(edge, apex);
        if (m_front.isEmpty()) {
            message("Finished.");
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
}

void DelaunayMeshGenerator::removeFromFront(IEdge* edge)
{
    m_front.removeOne(edge);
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
    if (twiceHeight < leftThreshold)
        return false;
    offset = (pa.x * pe.x + pa.y * pe.y) / twiceHeight;
    return true;
}

void DelaunayMeshGenerator::acceptApex(const IEdge* edge, double offset)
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
    for (const IEdge* f : m_front) {
        const Vertex* s = f->start();
        const Vertex* t = f->end();
        if (a == s || a == t || b == s || b == t)
            continue;
        if (segmentsCross(*a, *b, *s, *t))
            return true;
    }
    return false;
}

} // namespace geometry2D
