// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/scene/sceneMaterials.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "xqtgl/render/RenderCommands.h"

#include "RenderScope.h"
#include "elementTestSupport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// Helpers of the scene graph tests: the process-wide render objects with a scene graph, elements
// owned by the fixture, frames to draw into and a log of the scene graph's announcements.

/// The render store, material table and a recording backend, and a scene graph that reads the
/// fixture's painter options, installed for the fixture's lifetime; elements made through it
/// leave the scene graph before they are destroyed.
struct SceneFixture : RenderScope
{
    explicit SceneFixture(std::uint32_t entryLimit = domainGeometry3D::SceneGraph::entryCapacity)
        : scene(entryLimit)
    {
        domainGeometry3D::SceneGraph::setInstance(&scene);
        scene.attachPainterOptions(&options);
    }
    ~SceneFixture()
    {
        // Elements still in the table must not be reached through it once they are gone.
        scene.clear();
        while (!owned.empty())
            owned.pop_back();
    }
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    /// A new element owned by the fixture (children are made after their parents, so they go
    /// first).
    template <typename T, typename... Args> T* make(Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = element.get();
        owned.push_back(std::move(element));
        return result;
    }
    domainGeometry3D::GeometricContainer* container(
        model::IContainer* parent, const QString& name, bool composite = false)
    {
        auto* c = make<domainGeometry3D::GeometricContainer>(parent, name, name);
        c->setComposite(composite);
        return c;
    }
    /// An axis-parallel box with its faces, display edges and the fixture's material.
    domainGeometry3D::Surface* box(model::IContainer* parent, const QString& name,
        const geometry3D::Point& minimum = geometry3D::Point(0, 0, 0),
        const geometry3D::Point& size = geometry3D::Point(1, 1, 1))
    {
        auto* s = make<domainGeometry3D::Surface>(parent, name, name);
        s->setBox(boxCorners(minimum, size));
        s->computeEdges();
        s->setMaterial(&material);
        return s;
    }
    domainGeometry3D::SceneMaterials materials() const
    {
        return domainGeometry3D::sceneMaterials(table.defaults());
    }

    domainGeometry3DGL::PainterOptions options;
    domainGeometry3D::SceneGraph scene;
    domainGeometry3D::Material material { nullptr, QStringLiteral("m"), QStringLiteral("m") };
    std::vector<std::unique_ptr<model::Element>> owned;
};

inline xqtgl::Matrix4f identityMatrix()
{
    return { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
}

/// A frame whose view volume is the cube from -1 to 1 on each axis (identity matrices), as the
/// installed backend begins it.
inline std::unique_ptr<xqtgl::RenderCommands> unitCubeFrame()
{
    auto frame = std::make_unique<xqtgl::RenderCommands>(4096);
    xqtgl::RenderBackend::instance()->beginFrame(
        *frame, 1920, 1080, identityMatrix(), identityMatrix());
    return frame;
}

/// The render-store chunks of an entry in chain order.
inline std::vector<std::uint32_t> entryChunks(
    const domainGeometry3D::SceneGraph& scene, std::uint32_t entry)
{
    std::vector<std::uint32_t> chunks;
    const xqtgl::RenderStore& store = *xqtgl::RenderStore::instance();
    for (std::uint32_t c = store.firstChunk(scene.entryRenderIndex(entry)); c != 0;
         c = store.nextChunk(c))
        chunks.push_back(c);
    return chunks;
}

/// The first chunk of the entry with the kind and role; 0 when there is none.
inline std::uint32_t chunkOf(const domainGeometry3D::SceneGraph& scene, std::uint32_t entry,
    std::uint32_t kind, std::uint32_t role)
{
    const xqtgl::RenderStore& store = *xqtgl::RenderStore::instance();
    for (std::uint32_t c : entryChunks(scene, entry)) {
        if (store.chunkKind(c) == kind && store.chunkRole(c) == role)
            return c;
    }
    return 0;
}

inline bool isDrawBitSet(std::uint32_t chunk)
{
    return xqtgl::RenderStore::instance()->chunkFlags(chunk) & xqtgl::RenderStore::ChunkInUse;
}

/// The scene graph's announcements in the order they came, by list name.
struct AnnouncementLog
{
    void attach(xqtgl::ISceneGraph& scene)
    {
        scene.boundingBoxChangedCallbacks.add(this, &AnnouncementLog::bounds);
        scene.visibilityFinishedCallbacks.add(this, &AnnouncementLog::visibility);
        scene.selectionFinishedCallbacks.add(this, &AnnouncementLog::selection);
        scene.wireModeChangedCallbacks.add(this, &AnnouncementLog::wireMode);
        scene.lockChangedCallbacks.add(this, &AnnouncementLog::lock);
        scene.sceneChangedCallbacks.add(this, &AnnouncementLog::sceneChanged);
    }
    static void bounds(void* log, const xqtgl::Vector3f&, const xqtgl::Vector3f&)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("bounds");
    }
    static void visibility(void* log)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("visibility");
    }
    static void selection(void* log)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("selection");
    }
    static void wireMode(void* log)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("wireMode");
    }
    static void lock(void* log)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("lock");
    }
    static void sceneChanged(void* log)
    {
        static_cast<AnnouncementLog*>(log)->calls << QStringLiteral("scene");
    }

    QStringList calls;
};
