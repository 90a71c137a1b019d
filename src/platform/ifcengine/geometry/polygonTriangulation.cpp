// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include "platform/ifcengine/geometry/splitTriangle.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace ifcengine {

namespace {

// Ear clipping on a doubly linked ring: holes are joined to the outline by bridges, ears are
// cut while they hold no reflex point, and rings that have no ear left are cleaned, cured of
// local self-crossings and finally split along a valid diagonal. Rings of more than 80 points
// look for points inside an ear through a z-order curve.
struct Node
{
    std::uint32_t i = 0;
    double x = 0, y = 0;
    Node* prev = nullptr;
    Node* next = nullptr;
    std::int32_t z = -1;
    Node* prevZ = nullptr;
    Node* nextZ = nullptr;
};

double orient(const Node* a, const Node* b, const Node* c)
{
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

bool equals(const Node* a, const Node* b) { return a->x == b->x && a->y == b->y; }

// Collinear up to rounding: such points would make slivers that fold over.
bool nearlyCollinear(const Node* a, const Node* b, const Node* c)
{
    const double abx = b->x - a->x, aby = b->y - a->y, bcx = c->x - b->x, bcy = c->y - b->y;
    const double cross = abx * bcy - aby * bcx;
    return std::fabs(cross) <= 1e-12 * (abx * abx + aby * aby + bcx * bcx + bcy * bcy);
}

int sign(double v) { return (v > 0) - (v < 0); }

bool onSegment(const Node* p, const Node* q, const Node* r)
{
    return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x)
        && q->y <= std::max(p->y, r->y) && q->y >= std::min(p->y, r->y);
}

bool intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2)
{
    const int o1 = sign(orient(p1, q1, p2));
    const int o2 = sign(orient(p1, q1, q2));
    const int o3 = sign(orient(p2, q2, p1));
    const int o4 = sign(orient(p2, q2, q1));
    if (o1 != o2 && o3 != o4)
        return true;
    if (o1 == 0 && onSegment(p1, p2, q1))
        return true;
    if (o2 == 0 && onSegment(p1, q2, q1))
        return true;
    if (o3 == 0 && onSegment(p2, p1, q2))
        return true;
    if (o4 == 0 && onSegment(p2, q1, q2))
        return true;
    return false;
}

// Inside or on the boundary of triangle abc, whatever its orientation.
bool pointInTriangle(
    double ax, double ay, double bx, double by, double cx, double cy, double px, double py)
{
    const double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

class Triangulator
{
public:
    explicit Triangulator(std::vector<std::uint32_t>* out)
        : m_out(out)
    { }

    bool run(const std::vector<Loop2D>& loops)
    {
        std::size_t total = 0;
        for (const Loop2D& l : loops)
            total += l.size();
        if (loops.empty() || loops[0].size() < 3)
            return false;
        std::uint32_t base = 0;
        Node* outer = ring(loops[0], base, true);
        base += static_cast<std::uint32_t>(loops[0].size());
        if (!outer || outer->next == outer->prev)
            return false;
        if (loops.size() > 1)
            outer = eliminateHoles(loops, outer, base);
        if (total > 80) {
            m_minX = m_minY = std::numeric_limits<double>::max();
            double maxX = -m_minX, maxY = -m_minY;
            for (const Loop2D& l : loops) {
                for (const Vec2& p : l) {
                    m_minX = std::min(m_minX, p.x);
                    m_minY = std::min(m_minY, p.y);
                    maxX = std::max(maxX, p.x);
                    maxY = std::max(maxY, p.y);
                }
            }
            const double size = std::max(maxX - m_minX, maxY - m_minY);
            m_invSize = size > 0 ? 32767.0 / size : 0;
            m_hashed = m_invSize > 0;
        }
        const std::size_t before = m_out->size();
        earcutLinked(outer, 0, 0);
        return m_out->size() > before;
    }

private:
    Node* make(std::uint32_t i, double x, double y)
    {
        m_nodes.emplace_back();
        Node* n = &m_nodes.back();
        n->i = i;
        n->x = x;
        n->y = y;
        n->prev = n->next = n;
        return n;
    }

    Node* insert(std::uint32_t i, double x, double y, Node* last)
    {
        Node* n = make(i, x, y);
        if (last) {
            n->next = last->next;
            n->prev = last;
            last->next->prev = n;
            last->next = n;
        }
        return n;
    }

    static void remove(Node* p)
    {
        p->next->prev = p->prev;
        p->prev->next = p->next;
        if (p->prevZ)
            p->prevZ->nextZ = p->nextZ;
        if (p->nextZ)
            p->nextZ->prevZ = p->prevZ;
    }

    // A ring of the loop's points: counter-clockwise for the outline, clockwise for holes.
    Node* ring(const Loop2D& loop, std::uint32_t base, bool ccw)
    {
        const double area = signedArea(loop);
        Node* last = nullptr;
        const std::size_t n = loop.size();
        if ((area > 0) == ccw) {
            for (std::size_t k = 0; k < n; ++k)
                last = insert(base + static_cast<std::uint32_t>(k), loop[k].x, loop[k].y, last);
        } else {
            for (std::size_t k = n; k-- > 0;)
                last = insert(base + static_cast<std::uint32_t>(k), loop[k].x, loop[k].y, last);
        }
        if (last && equals(last, last->next)) {
            Node* next = last->next;
            remove(last);
            last = next;
        }
        return filterPoints(last, nullptr);
    }

    Node* filterPoints(Node* start, Node* end)
    {
        if (!start)
            return start;
        if (!end)
            end = start;
        Node* p = start;
        bool again;
        do {
            again = false;
            if (equals(p, p->next) || nearlyCollinear(p->prev, p, p->next)) {
                remove(p);
                p = end = p->prev;
                if (p == p->next)
                    break;
                again = true;
            } else {
                p = p->next;
            }
        } while (again || p != end);
        return end;
    }

    void emit(const Node* a, const Node* b, const Node* c)
    {
        m_out->push_back(a->i);
        m_out->push_back(b->i);
        m_out->push_back(c->i);
    }

    void earcutLinked(Node* ear, int pass, int depth)
    {
        if (!ear || depth > 64)
            return;
        if (pass == 0 && m_hashed)
            indexCurve(ear);
        Node* stop = ear;
        std::size_t guard = 0;
        while (ear->prev != ear->next) {
            if (++guard > 100000000)
                return;
            Node* prev = ear->prev;
            Node* next = ear->next;
            if (m_hashed ? isEarHashed(ear) : isEar(ear)) {
                emit(prev, ear, next);
                remove(ear);
                ear = next->next;
                stop = next->next;
                continue;
            }
            ear = next;
            if (ear == stop) {
                if (pass == 0) {
                    earcutLinked(filterPoints(ear, nullptr), 1, depth);
                } else if (pass == 1) {
                    ear = cureLocalIntersections(filterPoints(ear, nullptr));
                    earcutLinked(ear, 2, depth);
                } else {
                    splitEarcut(ear, depth);
                }
                break;
            }
        }
    }

    bool isEar(Node* ear) const
    {
        const Node* a = ear->prev;
        const Node* b = ear;
        const Node* c = ear->next;
        if (orient(a, b, c) <= 0)
            return false; // reflex
        const double x0 = std::min({ a->x, b->x, c->x }), y0 = std::min({ a->y, b->y, c->y });
        const double x1 = std::max({ a->x, b->x, c->x }), y1 = std::max({ a->y, b->y, c->y });
        for (const Node* p = c->next; p != a; p = p->next) {
            if (p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 && !equals(p, a)
                && !equals(p, b) && !equals(p, c)
                && pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y)
                && orient(p->prev, p, p->next) <= 0)
                return false;
        }
        return true;
    }

    bool blocks(const Node* p, const Node* a, const Node* b, const Node* c) const
    {
        return p != a && p != c && !equals(p, a) && !equals(p, b) && !equals(p, c)
            && pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y)
            && orient(p->prev, p, p->next) <= 0;
    }

    bool isEarHashed(Node* ear) const
    {
        const Node* a = ear->prev;
        const Node* b = ear;
        const Node* c = ear->next;
        if (orient(a, b, c) <= 0)
            return false;
        const double x0 = std::min({ a->x, b->x, c->x }), y0 = std::min({ a->y, b->y, c->y });
        const double x1 = std::max({ a->x, b->x, c->x }), y1 = std::max({ a->y, b->y, c->y });
        const std::int32_t minZ = zOrder(x0, y0), maxZ = zOrder(x1, y1);
        const Node* p = ear->prevZ;
        const Node* n = ear->nextZ;
        while (p && p->z >= minZ && n && n->z <= maxZ) {
            if (p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 && blocks(p, a, b, c))
                return false;
            p = p->prevZ;
            if (n->x >= x0 && n->x <= x1 && n->y >= y0 && n->y <= y1 && blocks(n, a, b, c))
                return false;
            n = n->nextZ;
        }
        while (p && p->z >= minZ) {
            if (p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 && blocks(p, a, b, c))
                return false;
            p = p->prevZ;
        }
        while (n && n->z <= maxZ) {
            if (n->x >= x0 && n->x <= x1 && n->y >= y0 && n->y <= y1 && blocks(n, a, b, c))
                return false;
            n = n->nextZ;
        }
        return true;
    }

    Node* cureLocalIntersections(Node* start)
    {
        if (!start)
            return start;
        Node* p = start;
        do {
            Node* a = p->prev;
            Node* b = p->next->next;
            if (!equals(a, b) && intersects(a, p, p->next, b) && locallyInside(a, b)
                && locallyInside(b, a)) {
                emit(a, p, b);
                remove(p);
                remove(p->next);
                p = start = b;
            }
            p = p->next;
        } while (p != start);
        return filterPoints(p, nullptr);
    }

    void splitEarcut(Node* start, int depth)
    {
        Node* a = start;
        do {
            Node* b = a->next->next;
            while (b != a->prev) {
                if (a->i != b->i && isValidDiagonal(a, b)) {
                    Node* c = splitPolygon(a, b);
                    a = filterPoints(a, a->next);
                    c = filterPoints(c, c->next);
                    earcutLinked(a, 0, depth + 1);
                    earcutLinked(c, 0, depth + 1);
                    return;
                }
                b = b->next;
            }
            a = a->next;
        } while (a != start);
    }

    Node* eliminateHoles(const std::vector<Loop2D>& loops, Node* outer, std::uint32_t base)
    {
        std::vector<Node*> queue;
        for (std::size_t h = 1; h < loops.size(); ++h) {
            if (loops[h].size() >= 3) {
                Node* list = ring(loops[h], base, false);
                if (list) {
                    if (list == list->next)
                        continue;
                    queue.push_back(leftmost(list));
                }
            }
            base += static_cast<std::uint32_t>(loops[h].size());
        }
        std::sort(queue.begin(), queue.end(), [](const Node* a, const Node* b) {
            return a->x < b->x || (a->x == b->x && a->y < b->y);
        });
        for (Node* hole : queue)
            outer = eliminateHole(hole, outer);
        return outer;
    }

    Node* eliminateHole(Node* hole, Node* outer)
    {
        Node* bridge = findHoleBridge(hole, outer);
        if (!bridge)
            return outer;
        Node* bridgeReverse = splitPolygon(bridge, hole);
        filterPoints(bridgeReverse, bridgeReverse->next);
        return filterPoints(bridge, bridge->next);
    }

    // The outline point to join the hole's leftmost point to (ray cast towards -x).
    Node* findHoleBridge(Node* hole, Node* outer) const
    {
        Node* p = outer;
        const double hx = hole->x, hy = hole->y;
        double qx = -std::numeric_limits<double>::infinity();
        Node* m = nullptr;
        do {
            // Edges of the counter-clockwise outline that the ray meets from inside run down.
            if (hy <= p->y && hy >= p->next->y && p->next->y != p->y) {
                const double x = p->x + (hy - p->y) * (p->next->x - p->x) / (p->next->y - p->y);
                if (x <= hx && x > qx) {
                    qx = x;
                    m = p->x < p->next->x ? p : p->next;
                    if (x == hx)
                        return m; // the hole touches the outline
                }
            }
            p = p->next;
        } while (p != outer);
        if (!m)
            return nullptr;
        const Node* stop = m;
        const double mx = m->x, my = m->y;
        double tanMin = std::numeric_limits<double>::infinity();
        p = m;
        do {
            if (hx >= p->x && p->x >= mx && hx != p->x
                && pointInTriangle(
                    hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, p->x, p->y)) {
                const double tan = std::fabs(hy - p->y) / (hx - p->x);
                if (locallyInside(p, hole)
                    && (tan < tanMin
                        || (tan == tanMin
                            && (p->x > m->x || (p->x == m->x && sectorContainsSector(m, p)))))) {
                    m = p;
                    tanMin = tan;
                }
            }
            p = p->next;
        } while (p != stop);
        return m;
    }

    static bool sectorContainsSector(const Node* m, const Node* p)
    {
        return orient(m->prev, m, p->prev) > 0 && orient(p->next, m, m->next) > 0;
    }

    static Node* leftmost(Node* start)
    {
        Node* p = start;
        Node* best = start;
        do {
            if (p->x < best->x || (p->x == best->x && p->y < best->y))
                best = p;
            p = p->next;
        } while (p != start);
        return best;
    }

    bool isValidDiagonal(const Node* a, const Node* b) const
    {
        return a->next->i != b->i && a->prev->i != b->i && !intersectsPolygon(a, b)
            && ((locallyInside(a, b) && locallyInside(b, a) && middleInside(a, b)
                    && (orient(a->prev, a, b->prev) != 0 || orient(a, b->prev, b) != 0))
                || (equals(a, b) && orient(a->prev, a, a->next) < 0
                    && orient(b->prev, b, b->next) < 0));
    }

    static bool intersectsPolygon(const Node* a, const Node* b)
    {
        const Node* p = a;
        do {
            if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i
                && intersects(p, p->next, a, b))
                return true;
            p = p->next;
        } while (p != a);
        return false;
    }

    // Whether the diagonal a-b starts into the inside of the ring at a.
    static bool locallyInside(const Node* a, const Node* b)
    {
        if (orient(a->prev, a, a->next) < 0) // reflex corner
            return orient(a, a->prev, b) <= 0 || orient(a, b, a->next) <= 0;
        return orient(a, a->next, b) > 0 && orient(a, b, a->prev) > 0;
    }

    static bool middleInside(const Node* a, const Node* b)
    {
        const Node* p = a;
        bool inside = false;
        const double px = (a->x + b->x) / 2, py = (a->y + b->y) / 2;
        do {
            if (((p->y > py) != (p->next->y > py)) && p->next->y != p->y
                && (px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x))
                inside = !inside;
            p = p->next;
        } while (p != a);
        return inside;
    }

    Node* splitPolygon(Node* a, Node* b)
    {
        Node* a2 = make(a->i, a->x, a->y);
        Node* b2 = make(b->i, b->x, b->y);
        Node* an = a->next;
        Node* bp = b->prev;
        a->next = b;
        b->prev = a;
        a2->next = an;
        an->prev = a2;
        b2->next = a2;
        a2->prev = b2;
        bp->next = b2;
        b2->prev = bp;
        return b2;
    }

    std::int32_t zOrder(double x, double y) const
    {
        std::uint32_t ix = static_cast<std::uint32_t>(std::max(0.0, (x - m_minX) * m_invSize));
        std::uint32_t iy = static_cast<std::uint32_t>(std::max(0.0, (y - m_minY) * m_invSize));
        ix = std::min(ix, 32767u);
        iy = std::min(iy, 32767u);
        ix = (ix | (ix << 8)) & 0x00FF00FF;
        ix = (ix | (ix << 4)) & 0x0F0F0F0F;
        ix = (ix | (ix << 2)) & 0x33333333;
        ix = (ix | (ix << 1)) & 0x55555555;
        iy = (iy | (iy << 8)) & 0x00FF00FF;
        iy = (iy | (iy << 4)) & 0x0F0F0F0F;
        iy = (iy | (iy << 2)) & 0x33333333;
        iy = (iy | (iy << 1)) & 0x55555555;
        return static_cast<std::int32_t>(ix | (iy << 1));
    }

    void indexCurve(Node* start)
    {
        Node* p = start;
        do {
            if (p->z < 0)
                p->z = zOrder(p->x, p->y);
            p->prevZ = p->prev;
            p->nextZ = p->next;
            p = p->next;
        } while (p != start);
        p->prevZ->nextZ = nullptr;
        p->prevZ = nullptr;
        sortLinked(p);
    }

    // Merge sort of the z-links by z.
    static Node* sortLinked(Node* list)
    {
        int inSize = 1;
        int numMerges;
        do {
            Node* p = list;
            list = nullptr;
            Node* tail = nullptr;
            numMerges = 0;
            while (p) {
                ++numMerges;
                Node* q = p;
                int pSize = 0;
                for (int i = 0; i < inSize; ++i) {
                    ++pSize;
                    q = q->nextZ;
                    if (!q)
                        break;
                }
                int qSize = inSize;
                while (pSize > 0 || (qSize > 0 && q)) {
                    Node* e;
                    if (pSize != 0 && (qSize == 0 || !q || p->z <= q->z)) {
                        e = p;
                        p = p->nextZ;
                        --pSize;
                    } else {
                        e = q;
                        q = q->nextZ;
                        --qSize;
                    }
                    if (tail)
                        tail->nextZ = e;
                    else
                        list = e;
                    e->prevZ = tail;
                    tail = e;
                }
                p = q;
            }
            tail->nextZ = nullptr;
            inSize *= 2;
        } while (numMerges > 1);
        return list;
    }

    std::vector<std::uint32_t>* m_out;
    std::deque<Node> m_nodes;
    bool m_hashed = false;
    double m_minX = 0, m_minY = 0, m_invSize = 0;
};

// The ear cutter leaves out points in the middle of straight runs; neighbouring faces use them,
// so they are put back by splitting the outline triangle whose edge they lie on. Without this
// the mesh would have cracks there (T-junctions) and would not be closed.
void keepCollinearPoints(
    const std::vector<Loop2D>& loops, std::vector<std::uint32_t>* triangles, std::size_t first)
{
    std::vector<Vec2> points;
    for (const Loop2D& l : loops)
        points.insert(points.end(), l.begin(), l.end());
    std::vector<bool> used(points.size(), false);
    for (std::size_t i = first; i < triangles->size(); ++i)
        used[(*triangles)[i]] = true;
    std::vector<std::uint32_t> dropped;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        if (!used[i])
            dropped.push_back(i);
    }
    if (dropped.empty())
        return;
    // Outline edges: directed edges whose reverse no triangle has, with their triangle.
    std::unordered_map<std::uint64_t, std::size_t> edges;
    auto key = [](std::uint32_t a, std::uint32_t b) {
        return (static_cast<std::uint64_t>(a) << 32) | b;
    };
    for (std::size_t t = first; t + 2 < triangles->size(); t += 3) {
        for (int e = 0; e < 3; ++e)
            edges[key((*triangles)[t + static_cast<std::size_t>(e)],
                (*triangles)[t + static_cast<std::size_t>((e + 1) % 3)])]
                = t;
    }
    std::vector<std::pair<std::uint64_t, std::size_t>> outline;
    for (const auto& e : edges) {
        const std::uint32_t a = static_cast<std::uint32_t>(e.first >> 32);
        const std::uint32_t b = static_cast<std::uint32_t>(e.first & 0xFFFFFFFFu);
        if (!edges.count(key(b, a)))
            outline.push_back(e);
    }
    for (std::uint32_t p : dropped) {
        const Vec2& q = points[p];
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const std::uint32_t a = static_cast<std::uint32_t>(outline[k].first >> 32);
            const std::uint32_t b = static_cast<std::uint32_t>(outline[k].first & 0xFFFFFFFFu);
            const Vec2 ab = points[b] - points[a], aq = q - points[a];
            const double len2 = ab.dot(ab);
            const double along = aq.dot(ab);
            if (!(len2 > 0) || along <= 0 || along >= len2 || std::fabs(ab.cross(aq)) > 1e-9 * len2
                || q == points[a] || q == points[b])
                continue;
            // Triangle (a, b, c) becomes (a, p, c) and (p, b, c).
            const std::size_t t = outline[k].second;
            const std::size_t added = splitTriangleOnEdge(triangles, t, a, b, p);
            if (added == SIZE_MAX)
                continue;
            const std::uint32_t c = (*triangles)[added + 2];
            outline[k] = { key(a, p), t };
            outline.push_back({ key(p, b), added });
            // The edge (b, c) now belongs to the new triangle.
            for (auto& e : outline) {
                if (e.second == t && e.first == key(b, c))
                    e.second = added;
            }
            break;
        }
    }
}

} // namespace

double signedArea(const Loop2D& loop)
{
    double sum = 0;
    const std::size_t n = loop.size();
    for (std::size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++)
        sum += (loop[j].x - loop[i].x) * (loop[j].y + loop[i].y);
    return sum / 2;
}

bool segmentsMeet(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
{
    auto side = [](const Vec2& p, const Vec2& q, const Vec2& r) {
        const double v = (q - p).cross(r - p);
        return (v > 0) - (v < 0);
    };
    const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    if (s1 != s2 && s3 != s4)
        return true;
    auto within = [](const Vec2& p, const Vec2& q, const Vec2& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y
            && r.y <= std::max(p.y, q.y);
    };
    return (s1 == 0 && within(a, b, c)) || (s2 == 0 && within(a, b, d))
        || (s3 == 0 && within(c, d, a)) || (s4 == 0 && within(c, d, b));
}

bool pointInLoop(const Loop2D& loop, const Vec2& p)
{
    bool inside = false;
    const std::size_t n = loop.size();
    for (std::size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++) {
        const Vec2& a = loop[i];
        const Vec2& b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool triangulatePolygon(const std::vector<Loop2D>& loops, std::vector<std::uint32_t>* triangles)
{
    for (const Loop2D& l : loops) {
        for (const Vec2& p : l) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
        }
    }
    // Plain triangles and convex quadrangles need no search.
    if (loops.size() == 1 && loops[0].size() == 3) {
        const double a = signedArea(loops[0]);
        if (a == 0)
            return false;
        triangles->insert(triangles->end(), { 0u, a > 0 ? 1u : 2u, a > 0 ? 2u : 1u });
        return true;
    }
    const std::size_t first = triangles->size();
    Triangulator t(triangles);
    if (!t.run(loops))
        return false;
    keepCollinearPoints(loops, triangles, first);
    return true;
}

std::vector<std::vector<Loop2D>> nestLoops(std::vector<Loop2D> loops)
{
    struct Entry
    {
        Loop2D loop;
        double area;
        int parent = -1;
        int depth = 0;
    };
    std::vector<Entry> entries;
    for (Loop2D& l : loops) {
        const double a = std::fabs(signedArea(l));
        if (l.size() >= 3 && a > 0)
            entries.push_back({ std::move(l), a });
    }
    std::sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.area > b.area; });
    // The parent of a loop is the smallest larger loop that holds a point of it.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Loop2D& l = entries[i].loop;
        Vec2 probe = l[0];
        // A point just inside the loop's first edge avoids points shared with the parent.
        const Vec2 e = l[1] - l[0];
        const double len = e.length();
        if (len > 0) {
            const double s = signedArea(l) > 0 ? 1.0 : -1.0;
            const Vec2 mid = (l[0] + l[1]) * 0.5;
            probe = mid + Vec2(-e.y / len, e.x / len) * (s * 1e-6 * std::sqrt(entries[i].area));
        }
        for (std::size_t k = i; k-- > 0;) {
            if (pointInLoop(entries[k].loop, probe)) {
                entries[i].parent = static_cast<int>(k);
                entries[i].depth = entries[k].depth + 1;
                break;
            }
        }
    }
    std::vector<std::vector<Loop2D>> groups;
    std::vector<int> groupOf(entries.size(), -1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        const bool outer = e.depth % 2 == 0;
        if ((signedArea(e.loop) > 0) != outer)
            std::reverse(e.loop.begin(), e.loop.end());
        if (outer) {
            groupOf[i] = static_cast<int>(groups.size());
            groups.push_back({ e.loop });
        } else if (e.parent >= 0 && groupOf[static_cast<std::size_t>(e.parent)] >= 0) {
            groups[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(e.parent)])].push_back(
                e.loop);
        }
    }
    return groups;
}

Vec3 newellNormal(const std::vector<Vec3>& loop)
{
    Vec3 n;
    const std::size_t count = loop.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& a = loop[i];
        const Vec3& b = loop[(i + 1) % count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

bool triangulatePolygon3D(
    const std::vector<std::vector<Vec3>>& loops, std::vector<std::uint32_t>* triangles)
{
    if (loops.empty() || loops[0].size() < 3)
        return false;
    const std::vector<Vec3>& outer = loops[0];
    if (loops.size() == 1 && outer.size() == 3) {
        triangles->insert(triangles->end(), { 0u, 1u, 2u });
        return true;
    }
    const Vec3 n = newellNormal(outer).normalized();
    if (n.length() == 0)
        return false;
    if (loops.size() == 1 && outer.size() == 4) {
        // A convex quadrangle (every corner turning the way of the normal) is two triangles.
        bool convex = true;
        for (std::size_t k = 0; k < 4 && convex; ++k) {
            const Vec3 a = outer[(k + 1) % 4] - outer[k],
                       b = outer[(k + 2) % 4] - outer[(k + 1) % 4];
            convex = a.cross(b).dot(n) > 1e-12 * a.length() * b.length();
        }
        if (convex) {
            triangles->insert(triangles->end(), { 0u, 1u, 2u, 0u, 2u, 3u });
            return true;
        }
    }
    // A frame of the plane with n as its z axis; projecting keeps the loops' orientation.
    const Vec3 helper = std::fabs(n.x) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 u = helper.cross(n).normalized();
    const Vec3 v = n.cross(u);
    std::vector<Loop2D> flat;
    flat.reserve(loops.size());
    for (const auto& loop : loops) {
        Loop2D l;
        l.reserve(loop.size());
        for (const Vec3& p : loop)
            l.push_back({ p.dot(u), p.dot(v) });
        flat.push_back(std::move(l));
    }
    // The triangulator makes the outline counter-clockwise in (u, v), which is counter-
    // clockwise seen from n: the triangles face along n like the outer loop.
    return triangulatePolygon(flat, triangles);
}

} // namespace ifcengine
