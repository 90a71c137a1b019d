// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/ProductGeometry.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ifcengine {

class GeometryContext;
class Model;
class Tessellator;

/// The geometry side of one open model: tessellates every product (and space boundary) in
/// worker threads ahead of the caller, in the order the caller is expected to ask for them,
/// and hands the results out when asked. Only a window of products ahead of the caller is
/// held (bounded in count and bytes); results made with another circle segment count than the
/// caller's are made again. Instances asked for out of order are made on the asking thread.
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

private:
    // A position of the window ahead of the caller; the slots form a ring twice the window.
    struct Slot
    {
        std::size_t position = SIZE_MAX;
        /// 1 being made, 2 made, 3 handed out (or made by the caller); written under the
        /// mutex, read without it while the caller waits a moment for a result.
        std::atomic<int> state { 0 };
        std::shared_ptr<ProductGeometry> result;
    };

    void buildOrder();
    void startWorkers();
    void stopWorkers();
    void work();
    bool positionOf(std::uint32_t instance, std::size_t* position) const;
    Slot& slotAt(std::size_t position) { return m_slots[position % m_slotCount]; }
    void drop(Slot& slot);
    int predictedSegments(std::uint32_t instance) const;

    const Model* m_model;
    std::unique_ptr<GeometryContext> m_context;
    std::unique_ptr<Tessellator> m_caller; // for instances made on the asking thread
    std::mutex m_callerMutex;

    // Products in the expected order, and (instance << 32 | position) sorted for look-up.
    std::vector<std::uint32_t> m_order;
    std::vector<std::uint64_t> m_positions;
    std::vector<std::atomic<std::int16_t>> m_segmentsByEntity;
    std::atomic<int> m_lastSegments { 36 };

    std::mutex m_mutex; // guards everything below
    std::condition_variable m_workReady;
    std::condition_variable m_resultReady;
    std::unique_ptr<Slot[]> m_slots;
    std::size_t m_slotCount = 0;
    std::size_t m_lookahead = 0;
    std::size_t m_bytesLimit = 0;
    std::size_t m_bytesAhead = 0;
    std::size_t m_next = 0; // next position for a worker
    std::size_t m_consumer = 0; // one past the furthest position asked for
    std::size_t m_swept = 0; // positions before this one are dropped
    bool m_stop = false;
    bool m_started = false;
    std::vector<std::thread> m_workers;
};

} // namespace ifcengine
