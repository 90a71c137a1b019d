#include "platform/ifcengine/geometry/GeometryStore.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/Tessellator.h"

#include <algorithm>
#include <functional>

namespace ifcengine {

namespace {

// How far workers may run ahead of the caller.
constexpr std::size_t kLookahead = 4096;
constexpr std::size_t kBytesAhead = 48u << 20;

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
    m_position.reserve(m_order.size());
    for (std::size_t k = 0; k < m_order.size(); ++k)
        m_position.emplace(m_order[k], static_cast<std::uint32_t>(k));
    m_slots.reset(new Slot[m_order.size()]);
}

int GeometryStore::predictedSegments(std::uint32_t instance) const
{
    const int type = m_model->instanceEntity(instance);
    const int known = m_segmentsByEntity[static_cast<std::size_t>(type)].load();
    return known > 0 ? known : m_lastSegments.load();
}

std::shared_ptr<ProductGeometry> GeometryStore::make(
    Tessellator& tessellator, std::uint32_t instance, int segments)
{
    return tessellator.tessellate(instance, segments);
}

void GeometryStore::startWorkers()
{
    m_started = true;
    const unsigned hardware = std::thread::hardware_concurrency();
    const unsigned count = hardware > 1 ? std::min(hardware - 1, 15u) : 0u;
    if (!m_prefetchAllowed || count == 0 || m_order.empty())
        return;
    for (unsigned k = 0; k < count; ++k)
        m_workers.emplace_back([this] { work(); });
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

void GeometryStore::work()
{
    Tessellator tessellator(*m_context);
    for (;;) {
        std::size_t position = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_workReady.wait(lock, [&] {
                return m_stop
                    || (m_next < m_order.size() && m_next < m_consumer + kLookahead
                        && m_bytesAhead.load() < kBytesAhead);
            });
            if (m_stop)
                return;
            position = m_next++;
        }
        Slot& slot = m_slots[position];
        int expected = 0;
        if (!slot.state.compare_exchange_strong(expected, 1))
            continue; // the caller got there first
        const std::uint32_t instance = m_order[position];
        std::shared_ptr<ProductGeometry> result
            = make(tessellator, instance, predictedSegments(instance));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (position >= m_swept) {
                slot.result = result;
                m_bytesAhead += result->memoryUsed();
            }
            slot.state.store(2);
        }
        m_resultReady.notify_all();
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
    auto found = m_position.find(instance);
    std::shared_ptr<ProductGeometry> result;
    if (found != m_position.end()) {
        const std::size_t position = found->second;
        Slot& slot = m_slots[position];
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_started)
                startWorkers();
            m_consumer = std::max(m_consumer, position + 1);
            // Results far behind the caller will not be asked for.
            while (m_swept + kLookahead < m_consumer) {
                Slot& old = m_slots[m_swept++];
                if (old.result) {
                    m_bytesAhead -= old.result->memoryUsed();
                    old.result.reset();
                }
            }
            m_workReady.notify_all();
            int expected = 0;
            if (slot.state.compare_exchange_strong(expected, 3)) {
                // Nobody made it yet: make it here.
            } else {
                m_resultReady.wait(lock, [&] { return slot.state.load() >= 2; });
                if (slot.result) {
                    result = std::move(slot.result);
                    m_bytesAhead -= result->memoryUsed();
                }
                slot.state.store(3);
            }
        }
        m_workReady.notify_all();
    }
    if (result && (result->circleSegments == segments || !result->usesCircles))
        return result;
    std::lock_guard<std::mutex> lock(m_callerMutex);
    return make(*m_caller, instance, segments);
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
