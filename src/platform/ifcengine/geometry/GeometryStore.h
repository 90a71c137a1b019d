#pragma once

#include "platform/ifcengine/geometry/ProductGeometry.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ifcengine {

class GeometryContext;
class Model;
class Tessellator;

/// The geometry side of one open model: tessellates every product (and space boundary) in
/// worker threads ahead of the caller, in the order the caller is expected to ask for them,
/// and hands the results out when asked. At most a bounded number of products (and bytes) are
/// held ahead of the caller; results made with another circle segment count than the caller's
/// are made again. Instances asked for out of order are tessellated on the asking thread.
class GeometryStore
{
public:
    explicit GeometryStore(const Model& model);
    /// Stops the workers; the model must stay open until then.
    ~GeometryStore();
    GeometryStore(const GeometryStore&) = delete;
    GeometryStore& operator=(const GeometryStore&) = delete;

    const Model& model() const { return *m_model; }
    GeometryContext& context() { return *m_context; }

    /// The geometry of the instance made with that circle segment count.
    ProductGeometryPtr geometry(std::uint32_t instance, int circleSegments);
    /// The world transform of an instance's object placement (identity when it has none).
    Transform placement(std::uint32_t instance);

    /// Whether workers run ahead of the caller (false on a single processor or when switched
    /// off for tests).
    void setPrefetch(bool on) { m_prefetchAllowed = on; }
    std::size_t bytesAhead() const { return m_bytesAhead.load(); }

private:
    struct Slot
    {
        std::atomic<int> state { 0 }; // 0 waiting, 1 being made, 2 made, 3 handed out
        std::shared_ptr<ProductGeometry> result;
    };

    void buildOrder();
    void startWorkers();
    void stopWorkers();
    void work();
    std::shared_ptr<ProductGeometry> make(
        Tessellator& tessellator, std::uint32_t instance, int segments);
    int predictedSegments(std::uint32_t instance) const;

    const Model* m_model;
    std::unique_ptr<GeometryContext> m_context;
    std::unique_ptr<Tessellator> m_caller; // for instances made on the asking thread
    std::mutex m_callerMutex;

    // Products in the expected order, their positions, and the prefetch slots.
    std::vector<std::uint32_t> m_order;
    std::unordered_map<std::uint32_t, std::uint32_t> m_position;
    std::unique_ptr<Slot[]> m_slots;
    std::vector<std::atomic<std::int16_t>> m_segmentsByEntity;
    std::atomic<int> m_lastSegments { 36 };

    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_resultReady;
    std::size_t m_next = 0; // next position for a worker
    std::size_t m_consumer = 0; // one past the furthest position asked for
    std::size_t m_swept = 0; // results before this position were dropped
    std::atomic<std::size_t> m_bytesAhead { 0 };
    bool m_stop = false;
    bool m_started = false;
    bool m_prefetchAllowed = true;
    std::vector<std::thread> m_workers;
};

} // namespace ifcengine
