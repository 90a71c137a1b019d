// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/GeometryStore.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace ifcengine {

namespace {

// Products per worker thread: small models are done by few threads.
constexpr std::size_t kProductsPerWorker = 128;
constexpr unsigned kMostWorkers = 4;

std::atomic<int> g_workerLimit { -1 };

} // namespace

void GeometryStore::setWorkerLimit(int workers) { g_workerLimit.store(workers); }

GeometryStore::GeometryStore(const Model& model)
    : m_model(&model)
    , m_context(new GeometryContext(model))
    , m_caller(new Tessellator(*m_context))
    , m_segmentsByEntity(static_cast<std::size_t>(model.schema()->entityCount()), 0)
{
    buildOrders();
}

GeometryStore::~GeometryStore() { stopWorkers(); }

void GeometryStore::buildOrders()
{
    // The importer walks the products entity by entity: IfcProduct's own instances, then each
    // direct subtype in schema order, depth first, each in file order; then the space
    // boundaries.
    const Schema& schema = *m_model->schema();
    const int count = schema.entityCount();
    std::vector<std::vector<int>> children(static_cast<std::size_t>(count));
    for (int e = 0; e < count; ++e) {
        const int parent = schema.entity(e).parent;
        if (parent >= 0)
            children[static_cast<std::size_t>(parent)].push_back(e);
    }
    std::vector<std::uint32_t>& order = m_orders[ImporterOrder];
    std::function<void(int, int)> walk = [&](int entity, int depth) {
        if (depth > 64)
            return;
        std::size_t n = 0;
        const std::uint32_t* items = m_model->exactExtent(entity, &n);
        order.insert(order.end(), items, items + n);
        for (int child : children[static_cast<std::size_t>(entity)])
            walk(child, depth + 1);
    };
    const int product = schema.findEntity("IfcProduct");
    if (product >= 0)
        walk(product, 0);
    const int boundary = schema.findEntity("IfcRelSpaceBoundary");
    if (boundary >= 0) {
        std::size_t n = 0;
        const std::uint32_t* items = m_model->exactExtent(boundary, &n);
        order.insert(order.end(), items, items + n);
    }
    order.shrink_to_fit();
    m_importerPositions.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        m_importerPositions.push_back((static_cast<std::uint64_t>(order[k]) << 32) | k);
    std::sort(m_importerPositions.begin(), m_importerPositions.end());
    m_orders[FileOrder] = order;
    std::sort(m_orders[FileOrder].begin(), m_orders[FileOrder].end());
}

bool GeometryStore::positionOf(Order order, std::uint32_t instance, std::size_t* position) const
{
    if (order == FileOrder) {
        const std::vector<std::uint32_t>& sorted = m_orders[FileOrder];
        auto it = std::lower_bound(sorted.begin(), sorted.end(), instance);
        if (it == sorted.end() || *it != instance)
            return false;
        *position = static_cast<std::size_t>(it - sorted.begin());
        return true;
    }
    const std::uint64_t low = static_cast<std::uint64_t>(instance) << 32;
    auto it = std::lower_bound(m_importerPositions.begin(), m_importerPositions.end(), low);
    if (it == m_importerPositions.end() || (*it >> 32) != instance)
        return false;
    *position = static_cast<std::size_t>(*it & 0xFFFFFFFFu);
    return true;
}

int GeometryStore::predictedSegments(std::uint32_t instance) const
{
    const int type = m_model->instanceEntity(instance);
    const int known = m_segmentsByEntity[static_cast<std::size_t>(type)];
    return known > 0 ? known : m_lastSegments;
}

void GeometryStore::startWorkers()
{
    m_started = true;
    const unsigned hardware = std::thread::hardware_concurrency();
    const std::size_t wanted
        = std::max<std::size_t>(1, m_orders[ImporterOrder].size() / kProductsPerWorker);
    std::size_t count
        = hardware > 1 ? std::min<std::size_t>({ hardware - 1u, kMostWorkers, wanted }) : 0;
    const int limit = g_workerLimit.load();
    if (limit >= 0)
        count = std::min<std::size_t>(count, static_cast<std::size_t>(limit));
    if (count == 0 || m_orders[ImporterOrder].empty())
        return;
    // The window keeps every worker busy without holding much: results are copied out as
    // fast as they are made.
    m_lookahead = std::min<std::size_t>(64 * count, 1024);
    m_bytesLimit = std::max<std::size_t>(8u << 20, m_model->instanceCount() * 4);
    m_handedOut.assign(m_model->instanceCount(), false);
    for (std::size_t k = 0; k < count; ++k) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (...) {
            break; // no more threads to be had: fewer workers, or the caller alone
        }
    }
}

void GeometryStore::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_workReady.notify_all();
    for (std::thread& t : m_workers)
        t.join();
    m_workers.clear();
}

bool GeometryStore::workReady() const
{
    return m_next < m_orders[m_followed].size() && m_next < m_cursor + m_lookahead
        && m_entries.size() < m_lookahead && m_bytesAhead < m_bytesLimit;
}

void GeometryStore::erase(std::unordered_map<std::uint32_t, Entry>::iterator it)
{
    if (it->second.result)
        m_bytesAhead -= it->second.result->memoryUsed();
    m_entries.erase(it);
}

bool GeometryStore::inWindow(std::uint32_t instance) const
{
    std::size_t position = 0;
    return positionOf(m_followed, instance, &position) && position >= m_cursor
        && position < m_cursor + m_lookahead;
}

void GeometryStore::sweep()
{
    // What a worker is still making is dropped as well; its result is thrown away.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        auto next = std::next(it);
        if (!inWindow(it->first))
            erase(it);
        it = next;
    }
}

bool GeometryStore::follow(std::uint32_t instance)
{
    std::size_t positions[OrderCount];
    positionOf(ImporterOrder, instance, &positions[ImporterOrder]);
    positionOf(FileOrder, instance, &positions[FileOrder]);
    bool jumped = false;
    if (positions[m_followed] != m_cursor) {
        // Not the next one of the followed order: the caller may walk the other one.
        const Order other = m_followed == ImporterOrder ? FileOrder : ImporterOrder;
        if (m_lastAsked[other] != SIZE_MAX && positions[other] == m_lastAsked[other] + 1)
            m_followed = other;
        jumped = true;
    }
    m_lastAsked[ImporterOrder] = positions[ImporterOrder];
    m_lastAsked[FileOrder] = positions[FileOrder];
    m_cursor = positions[m_followed] + 1;
    if (jumped) {
        m_next = m_cursor;
        sweep();
    } else {
        m_next = std::max(m_next, m_cursor);
        if (m_entries.size() >= m_lookahead || m_bytesAhead >= m_bytesLimit)
            sweep();
    }
    return jumped;
}

void GeometryStore::work()
{
    Tessellator tessellator(*m_context);
    for (;;) {
        std::uint32_t instance = 0;
        int segments = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_stop && !workReady()) {
                ++m_idleWorkers;
                m_workReady.wait(lock, [&] { return m_stop || workReady(); });
                --m_idleWorkers;
            }
            if (m_stop)
                return;
            instance = m_orders[m_followed][m_next++];
            if (m_handedOut[instance] || m_entries.count(instance))
                continue;
            m_entries.emplace(instance, Entry());
            segments = predictedSegments(instance);
        }
        std::shared_ptr<ProductGeometry> result;
        try {
            result = tessellator.tessellate(instance, segments);
        } catch (...) {
            // Out of memory even for an empty result: the caller makes it again.
        }
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The entry is gone when the caller moved on meanwhile; the result is not needed.
            auto it = m_entries.find(instance);
            if (it != m_entries.end() && !it->second.done) {
                it->second.done = true;
                it->second.result = std::move(result);
                if (it->second.result)
                    m_bytesAhead += it->second.result->memoryUsed();
            }
            wake = m_waitingCallers > 0;
        }
        if (wake)
            m_resultReady.notify_all();
    }
}

ProductGeometryPtr GeometryStore::geometry(std::uint32_t instance, int segments)
{
    if (instance >= m_model->instanceCount())
        return nullptr;
    std::shared_ptr<ProductGeometry> result;
    std::size_t position = 0;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const int type = m_model->instanceEntity(instance);
        m_segmentsByEntity[static_cast<std::size_t>(type)]
            = static_cast<std::int16_t>(std::min(segments, 32767));
        m_lastSegments = segments;
        if (positionOf(ImporterOrder, instance, &position)) {
            if (!m_started)
                startWorkers();
            if (!m_workers.empty()) {
                const bool jumped = follow(instance);
                auto it = m_entries.find(instance);
                if (it != m_entries.end() && !it->second.done) {
                    // Being made: wait for it. The entry is looked up again after each wake,
                    // as another asking thread may have dropped it.
                    ++m_waitingCallers;
                    m_resultReady.wait(lock, [&] {
                        it = m_entries.find(instance);
                        return it == m_entries.end() || it->second.done;
                    });
                    --m_waitingCallers;
                }
                if (it != m_entries.end()) {
                    result = std::move(it->second.result);
                    if (result)
                        m_bytesAhead -= result->memoryUsed();
                    m_entries.erase(it);
                }
                // No worker starts it from now on; when it was not made, this thread makes it.
                m_handedOut[instance] = true;
                const bool idle = m_idleWorkers > 0;
                lock.unlock();
                // Usually one more position opens for the workers; a jump opens many.
                if (idle && jumped)
                    m_workReady.notify_all();
                else if (idle)
                    m_workReady.notify_one();
            }
        }
    }
    if (result && (result->circleSegments == segments || !result->usesCircles))
        return result;
    std::lock_guard<std::mutex> lock(m_callerMutex);
    return m_caller->tessellate(instance, segments);
}

Transform GeometryStore::placement(std::uint32_t instance)
{
    std::lock_guard<std::mutex> lock(m_callerMutex);
    Transform t;
    std::uint32_t p = 0;
    if (m_context->view().ref(instance, A::IfcProduct_ObjectPlacement, &p))
        m_caller->objectPlacement(p, &t);
    return t;
}

} // namespace ifcengine
