// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderStore.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

/// A render backend that draws nothing and records the textures it is given and deleted.
class TextureRecordingBackend : public xqtgl::RenderBackend
{
public:
    struct Texture
    {
        int width = 0;
        int height = 0;
        int filter = 0;
        bool mipmaps = false;
        QByteArray pixels;
    };

    std::uint32_t createTexture(
        int width, int height, int filter, bool mipmaps, const unsigned char* rgbaPixels) override
    {
        const int bytes = 4 * width * height;
        created.push_back({ width, height, filter, mipmaps,
            QByteArray(reinterpret_cast<const char*>(rgbaPixels), bytes) });
        return nextName++;
    }
    void deleteTexture(std::uint32_t name) override { deleted.push_back(name); }
    void draw(xqtgl::RenderCommands&, const xqtgl::Rgba&) override { }
    void readColor(int, int, int, int, unsigned char*) override { }
    void readDepth(int, int, int, int, float*) override { }

    std::vector<Texture> created;
    std::vector<std::uint32_t> deleted;
    std::uint32_t nextName = 100;
};

/// Installs a cleared render store, a material table with its defaults and a recording backend
/// as the process-wide instances for its lifetime, as the geometry project does before it
/// creates elements and materials.
struct RenderScope
{
    RenderScope()
    {
        store.clear();
        table.resetDefaults();
        xqtgl::RenderStore::setInstance(&store);
        xqtgl::MaterialTable::setInstance(&table);
        xqtgl::RenderBackend::setInstance(&backend);
    }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

    // Elements and materials declared after the scope are destroyed before it, while these are
    // still installed; destroying these uninstalls them.
    xqtgl::RenderStore store;
    xqtgl::MaterialTable table;
    TextureRecordingBackend backend;
};
