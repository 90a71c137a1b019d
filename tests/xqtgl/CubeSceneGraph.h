// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testCube.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/scene/ISceneGraph.h"

#include <vector>

namespace xqtgl {

/// A scene graph of cubes in the installed render store, for the view tests: entry n (from 1) is
/// the n-th cube added, drawn in a flat colour of its own and picked by its entry number. It
/// records what the view asks of it.
class CubeSceneGraph : public ISceneGraph
{
public:
    struct Cube
    {
        Vector3f centre;
        float edge = 1.0f;
        std::uint32_t chunk = 0;
    };
    struct SelectEntriesCall
    {
        std::vector<std::uint32_t> entries;
        int mode = 0;
        bool compositeAware = false;
        bool outermost = false;
    };
    struct FrustumCall
    {
        FrustumPlanes frustum;
        std::vector<Vector4f> clipPlanes;
        bool compositeAware = false;
    };
    struct RayCall
    {
        Vector3f origin;
        Vector3f direction;
        bool compositeAware = false;
    };

    /// Returns the cube's entry number.
    std::uint32_t addCube(const Vector3f& centre, float edge, const Rgba& color)
    {
        RenderStore& store = *RenderStore::instance();
        const std::uint32_t renderEntry = store.allocateEntry();
        Cube cube { centre, edge, xqtgl::addCube(store, renderEntry, centre, edge) };
        store.setEffectiveMaterial(cube.chunk, MaterialTable::instance()->addFlat(color));
        cubes.push_back(cube);
        return static_cast<std::uint32_t>(cubes.size());
    }
    /// The eight corners of the cube of the entry.
    std::vector<Vector3f> corners(std::uint32_t entry) const
    {
        const Cube& cube = cubes[entry - 1];
        std::vector<Vector3f> result;
        for (int i = 0; i < 8; ++i) {
            const float h = cube.edge / 2;
            result.push_back({ cube.centre[0] + (i & 1 ? h : -h), cube.centre[1] + (i & 2 ? h : -h),
                cube.centre[2] + (i & 4 ? h : -h) });
        }
        return result;
    }
    void clearCalls()
    {
        drawSceneCount = 0;
        drawPickIdsCount = 0;
        selectEntriesCalls.clear();
        frustumCalls.clear();
        rayCalls.clear();
        selectionActions.clear();
    }

    SelectionStatistics selectionStatistics(std::uint32_t) const override { return {}; }
    void drawScene(RenderCommands& frame) override
    {
        ++drawSceneCount;
        RenderBackend* backend = RenderBackend::instance();
        backend->setDrawListFlag(frame);
        for (const Cube& cube : cubes)
            backend->drawChunk(frame, cube.chunk);
        backend->clearDrawListFlag(frame);
    }
    void drawPickIds(RenderCommands& frame) override
    {
        ++drawPickIdsCount;
        RenderBackend* backend = RenderBackend::instance();
        backend->setDrawListFlag(frame);
        for (std::size_t i = 0; i < cubes.size(); ++i)
            backend->drawChunkCoded(frame, cubes[i].chunk, static_cast<std::uint32_t>(i + 1));
        backend->clearDrawListFlag(frame);
    }
    void selectEntries(const std::uint32_t* entries, std::uint32_t count, int mode,
        bool compositeAware, bool outermost) override
    {
        selectEntriesCalls.push_back({ std::vector<std::uint32_t>(entries, entries + count), mode,
            compositeAware, outermost });
    }
    void selectInFrustum(const FrustumPlanes& frustum, const Vector4f* clipPlanes,
        std::uint32_t clipPlaneCount, bool compositeAware) override
    {
        frustumCalls.push_back({ frustum,
            std::vector<Vector4f>(clipPlanes, clipPlanes + clipPlaneCount), compositeAware });
    }
    void selectByRay(
        const Vector3f& origin, const Vector3f& direction, bool compositeAware) override
    {
        rayCalls.push_back({ origin, direction, compositeAware });
    }
    void selectionAction(int action, std::uint32_t) override { selectionActions.push_back(action); }
    void visibilityAction(int, std::uint32_t) override { }
    vmp::Vector selectedSurfaceNormal(const geometry3D::Point&, const geometry3D::Point&) override
    {
        return vmp::Vector(3);
    }
    geometry3D::BoundingBox boundingBox() const override
    {
        geometry3D::BoundingBox box;
        for (std::uint32_t entry = 1; entry <= cubes.size(); ++entry) {
            for (const Vector3f& corner : corners(entry))
                box.extend(geometry3D::Point(corner[0], corner[1], corner[2]));
        }
        return box;
    }
    geometry3D::BoundingBox boundingBoxOfVisible(std::uint32_t) const override
    {
        return boundingBox();
    }
    geometry3D::BoundingBox boundingBoxOfSelected(std::uint32_t) const override
    {
        return geometry3D::BoundingBox();
    }
    int visibleElements(QList<model::Element*>&, std::uint32_t) const override
    {
        return static_cast<int>(cubes.size());
    }
    void showVersion(std::uint32_t) override { }
    void hideVersion(std::uint32_t) override { }

    std::vector<Cube> cubes;
    int drawSceneCount = 0;
    int drawPickIdsCount = 0;
    std::vector<SelectEntriesCall> selectEntriesCalls;
    std::vector<FrustumCall> frustumCalls;
    std::vector<RayCall> rayCalls;
    std::vector<int> selectionActions;
};

} // namespace xqtgl
