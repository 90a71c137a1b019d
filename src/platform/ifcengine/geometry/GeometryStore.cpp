// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/GeometryStore.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <algorithm>
#include <functional>

namespace ifcengine {

namespace {

// Products per worker thread: small models are done by few threads.
constexpr std::size_t kProductsPerWorker = 128;

} // namespace

GeometryStore::GeometryStore(const Model& model)
    : m_model(&model)
    , m_context(new GeometryContext(model))
    , m_caller(new Tessellator(*m_context))
    , m_segmentsByEntity(static_cast<std::size_t>(model.schema()->entityCount()))
{
    for (auto& s : m_segmentsByEntity)
        s.store(0);
    buildOrder();
}

GeometryStore::~GeometryStore() { stopWorkers(); }

void GeometryStore::buildOrder()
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
    std::function<void(int, int)> walk = [&](int entity, int depth) {
        if (depth > 64)
            return;
        std::size_t n = 0;
        const std::uint32_t* items = m_model->exactExtent(entity, &n);
        m_order.insert(m_order.end(), items, items + n);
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
        m_order.insert(m_order.end(), items, items + n);
    }
    m_order.shrink_to_fit();
    m_positions.reserve(m_order.size());
    for (std::size_t k = 0; k < m_order.size(); ++k)
        m_positions.push_back((static_cast<std::uint64_t>(m_order[k]) << 32) | k);
    std::sort(m_positions.begin(), m_positions.end());
}

bool GeometryStore::positionOf(std::uint32_t instance, std::size_t* position) const
{
    const std::uint64_t low = static_cast<std::uint64_t>(instance) << 32;
    auto it = std::lower_bound(m_positions.begin(), m_positions.end(), low);
    if (it == m_positions.end() || (*it >> 32) != instance)
        return false;
    *position = static_cast<std::size_t>(*it & 0xFFFFFFFFu);
    return true;
}

int GeometryStore::predictedSegments(std::uint32_t instance) const
{
    const int type = m_model->instanceEntity(instance);
    const int known = m_segmentsByEntity[static_cast<std::size_t>(type)].load();
    return known > 0 ? known : m_lastSegments.load();
}

void GeometryStore::startWorkers()
{
    m_started = true;
    const unsigned hardware = std::thread::hardware_concurrency();
    const std::size_t wanted = std::max<std::size_t>(1, m_order.size() / kProductsPerWorker);
    const std::size_t count
        = hardware > 1 ? std::min<std::size_t>({ hardware - 1u, 4u, wanted }) : 0;
    if (count == 0 || m_order.empty())
        return;
    // The window keeps every worker busy without holding much: results are copied out as
    // fast as they are made.
    m_lookahead = std::min<std::size_t>(64 * count, 1024);
    m_slotCount = 2 * m_lookahead;
    m_slots.reset(new Slot[m_slotCount]);
    m_bytesLimit = std::max<std::size_t>(8u << 20, m_model->instanceCount() * 4);
    for (std::size_t k = 0; k < count; ++k) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (...) {
            break; // no more threads to be had: fewer workers, or the caller alone
        }
    }
    if (m_workers.empty())
        m_slotCount = 0;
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

void GeometryStore::drop(Slot& slot)
{
    if (slot.result) {
        m_bytesAhead -= slot.result->memoryUsed();
        slot.result.reset();
    }
    slot.position = SIZE_MAX;
    slot.state.store(0);
}

void GeometryStore::work()
{
    Tessellator tessellator(*m_context);
    for (;;) {
        std::size_t position = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_workReady.wait(lock, [&] {
                return m_stop
                    || (m_next < m_order.size() && m_next < m_consumer + m_lookahead
                        && m_bytesAhead < m_bytesLimit);
            });
            if (m_stop)
                return;
            position = m_next++;
            Slot& s = slotAt(position);
            if (s.position == position)
                continue; // the caller made it already
            // Whatever the slot held lies behind the window.
            drop(s);
            s.position = position;
            s.state.store(1);
        }
        const std::uint32_t instance = m_order[position];
        std::shared_ptr<ProductGeometry> result;
        try {
            result = tessellator.tessellate(instance, predictedSegments(instance));
        } catch (...) {
            // Out of memory even for an empty result: the caller makes it again.
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Slot& s = slotAt(position);
            if (s.position == position && s.state.load() == 1) {
                s.result = std::move(result);
                if (s.result)
                    m_bytesAhead += s.result->memoryUsed();
                s.state.store(2, std::memory_order_release);
            }
        }
        m_resultReady.notify_one(); // only the caller waits for results
    }
}

ProductGeometryPtr GeometryStore::geometry(std::uint32_t instance, int segments)
{
    if (instance >= m_model->instanceCount())
        return nullptr;
    const int type = m_model->instanceEntity(instance);
    m_segmentsByEntity[static_cast<std::size_t>(type)].store(
        static_cast<std::int16_t>(std::min(segments, 32767)));
    m_lastSegments.store(segments);
    std::shared_ptr<ProductGeometry> result;
    std::size_t position = 0;
    if (positionOf(instance, &position)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_started)
            startWorkers();
        if (!m_workers.empty()) {
            const std::size_t consumerBefore = m_consumer;
            m_consumer = std::max(m_consumer, position + 1);
            // Positions far behind the caller will not be asked for.
            while (m_swept + m_lookahead < m_consumer) {
                Slot& old = slotAt(m_swept);
                if (old.position == m_swept)
                    drop(old);
                ++m_swept;
            }
            Slot& s = slotAt(position);
            if (s.position == position) {
                if (s.state.load() == 1) {
                    // Most results are a few microseconds away: wait for them without giving
                    // up the processor first. Only the caller moves a slot off its position.
                    lock.unlock();
                    for (int spin = 0; spin < 2000 && s.state.load(std::memory_order_acquire) == 1;
                         ++spin)
                        std::this_thread::yield();
                    lock.lock();
                    m_resultReady.wait(lock, [&] { return s.state.load() != 1; });
                }
                if (s.state.load() == 2 && s.result) {
                    result = std::move(s.result);
                    m_bytesAhead -= result->memoryUsed();
                }
                s.state.store(3);
            } else if (position >= m_next && position < m_swept + m_slotCount) {
                // Not started yet: the caller makes it, and no worker will.
                drop(s);
                s.position = position;
                s.state.store(3);
            }
            // Usually one more position opens for the workers; a jump opens many.
            const bool many = m_consumer > consumerBefore + 1;
            lock.unlock();
            if (many)
                m_workReady.notify_all();
            else
                m_workReady.notify_one();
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
