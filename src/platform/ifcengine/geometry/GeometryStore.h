// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/ProductGeometry.h"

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

/// The geometry side of one open model: tessellates products (and space boundaries) in worker
/// threads ahead of the caller and hands the results out when asked. The look-ahead follows the
/// order in which the caller actually asks: the importer's order (entity by entity) or file
/// order, whichever the last two requests followed; after any other jump it starts again right
/// behind the requested product. Results are kept by the instance they were made for, so a
/// caller only ever gets its own product's geometry, in any order it asks. Only a window ahead
/// of the caller is held (bounded in count and bytes); results made with another circle segment
/// count than the caller's, and products asked for outside the window, are made on the asking
/// thread. The workers run from the first request until the store is destroyed.
class GeometryStore
{
public:
    explicit GeometryStore(const Model& model);
    /// Stops the workers; the model must stay open until then.
    ~GeometryStore();
    GeometryStore(const GeometryStore&) = delete;
    GeometryStore& operator=(const GeometryStore&) = delete;

    /// The most worker threads a store started from now on may use (0: the asking thread
    /// tessellates alone); process-wide, for measurements. Negative: as many as suit the machine.
    static void setWorkerLimit(int workers);

    const Model& model() const { return *m_model; }
    GeometryContext& context() { return *m_context; }

    /// The geometry of the instance made with that circle segment count.
    ProductGeometryPtr geometry(std::uint32_t instance, int circleSegments);
    /// The world transform of an instance's object placement (identity when it has none).
    Transform placement(std::uint32_t instance);

private:
    /// The two orders the look-ahead can follow.
    enum Order { ImporterOrder = 0, FileOrder = 1, OrderCount = 2 };

    /// A product made, or being made, ahead of the caller.
    struct Entry
    {
        bool done = false;
        std::shared_ptr<ProductGeometry> result;
    };

    void buildOrders();
    void startWorkers();
    void stopWorkers();
    void work();
    bool positionOf(Order order, std::uint32_t instance, std::size_t* position) const;
    /// Follows the caller to the product it asks for: which order it walks, where the window
    /// starts; drops what lies outside the window when the caller jumped or the window is full.
    /// True when the caller jumped.
    bool follow(std::uint32_t instance);
    bool inWindow(std::uint32_t instance) const;
    void sweep();
    void erase(std::unordered_map<std::uint32_t, Entry>::iterator it);
    bool workReady() const;
    int predictedSegments(std::uint32_t instance) const;

    const Model* m_model;
    std::unique_ptr<GeometryContext> m_context;
    std::unique_ptr<Tessellator> m_caller; // for instances made on the asking thread
    std::mutex m_callerMutex;

    // The products in each order, and for the importer's order (instance << 32 | position)
    // sorted for look-up; the file order is sorted by instance already.
    std::vector<std::uint32_t> m_orders[OrderCount];
    std::vector<std::uint64_t> m_importerPositions;
    std::vector<std::int16_t> m_segmentsByEntity;
    int m_lastSegments = 36;

    std::mutex m_mutex; // guards everything below and the two above
    std::condition_variable m_workReady;
    std::condition_variable m_resultReady;
    std::unordered_map<std::uint32_t, Entry> m_entries;
    std::vector<bool> m_handedOut; // by instance: products the caller has had
    std::size_t m_lookahead = 0;
    std::size_t m_bytesLimit = 0;
    std::size_t m_bytesAhead = 0;
    Order m_followed = ImporterOrder;
    std::size_t m_lastAsked[OrderCount] = { SIZE_MAX, SIZE_MAX }; // positions of the last request
    std::size_t m_cursor = 0; // in the followed order: one past the last request
    std::size_t m_next = 0; // in the followed order: the next position for a worker
    bool m_stop = false;
    bool m_started = false;
    // Who waits, so that nobody is woken for nothing (each wake is a system call).
    int m_idleWorkers = 0;
    int m_waitingCallers = 0;
    std::vector<std::thread> m_workers;
};

} // namespace ifcengine
