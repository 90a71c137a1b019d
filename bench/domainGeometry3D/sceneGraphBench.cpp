// SPDX-License-Identifier: GPL-3.0-or-later
// Times the scene graph's passes over 10^4 to 10^6 render-store chunks: drawing with and without
// the small-object test, pick drawing, and ray picking, and prints the time per chunk. The chunks
// are small triangles on a square grid, a hundred per surface, seen from above as in a view of a
// large model. Run it from an optimised build. Usage: bench_sceneGraph [largest chunk count]

#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderCommands.h"
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/render/frameMath.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using geometry3D::Point;

namespace {

constexpr int chunksPerSurface = 100;
constexpr int repeats = 5;
constexpr int rayCount = 200;

/// Records frames and draws nothing, so that only the scene graph's work is timed.
class NullBackend : public xqtgl::RenderBackend
{
public:
    std::uint32_t createTexture(int, int, int, bool, const unsigned char*) override { return 0; }
    void deleteTexture(std::uint32_t) override { }
    void draw(xqtgl::RenderCommands&, const xqtgl::Rgba&) override { }
    void readColor(int, int, int, int, unsigned char*) override { }
    void readDepth(int, int, int, int, float*) override { }
};

/// A perspective projection with the opening angle (degrees) and the aspect ratio.
xqtgl::Matrix4f perspective(float angle, float aspect, float nearPlane, float farPlane)
{
    const float f = 1.0f / std::tan(angle * 3.14159265f / 360.0f);
    xqtgl::Matrix4f m {};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    m[11] = -1.0f;
    m[14] = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    return m;
}

/// The smallest time of the repeated call, in nanoseconds.
template <typename Function> double bestNs(Function function)
{
    double best = 1e300;
    QElapsedTimer timer;
    for (int i = 0; i < repeats; ++i) {
        timer.start();
        function();
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

/// One triangle of the grid cell (i, j).
void cellTriangle(int i, int j, float positions[9])
{
    const float x = float(i);
    const float y = float(j);
    const float corners[9] = { x, y, 0.0f, x + 0.9f, y, 0.0f, x, y + 0.9f, 0.0f };
    std::copy(corners, corners + 9, positions);
}

void run(int chunkCount)
{
    xqtgl::RenderStore store;
    store.clear();
    xqtgl::MaterialTable table;
    table.resetDefaults();
    NullBackend backend;
    xqtgl::RenderStore::setInstance(&store);
    xqtgl::MaterialTable::setInstance(&table);
    xqtgl::RenderBackend::setInstance(&backend);
    domainGeometry3DGL::PainterOptions options;
    domainGeometry3D::SceneGraph scene;
    scene.attachPainterOptions(&options);
    domainGeometry3D::Material material(nullptr, QStringLiteral("m"), QStringLiteral("m"));

    // Surfaces own blocks of 10 x 10 cells of a square grid.
    const int side = int(std::lround(std::sqrt(double(chunkCount))));
    const int blocks = side / 10;
    std::vector<std::unique_ptr<domainGeometry3D::Surface>> surfaces;
    const std::uint32_t indices[3] = { 0, 1, 2 };
    for (int bi = 0; bi < blocks; ++bi) {
        for (int bj = 0; bj < blocks; ++bj) {
            auto surface = std::make_unique<domainGeometry3D::Surface>(
                nullptr, QString::number(surfaces.size()), QString());
            float first[9];
            cellTriangle(10 * bi, 10 * bj, first);
            surface->setMesh({ Point(first[0], first[1], 0), Point(first[3], first[4], 0),
                                 Point(first[6], first[7], 0) },
                { 0, 1, 2 }, {}, {}, {}, 1e-5);
            surface->setMaterial(&material);
            for (int k = 1; k < chunksPerSurface; ++k) {
                float positions[9];
                cellTriangle(10 * bi + k / 10, 10 * bj + k % 10, positions);
                store.addChunk(surface->renderEntry(), xqtgl::PrimitiveTriangles, positions,
                    nullptr, nullptr, 3, indices, 3, material.shadedEntry(), 0, 0);
            }
            scene.insertSurface(surface.get(), 0, 0);
            surfaces.push_back(std::move(surface));
        }
    }
    scene.update();
    const long chunks = long(surfaces.size()) * chunksPerSurface;

    const float half = 5.0f * float(blocks);
    const xqtgl::Vector3f eye { half, half, 0.5f * half };
    const xqtgl::Matrix4f modelview
        = xqtgl::lookAtMatrix(eye, { half, half, 0.0f }, { 0.0f, 1.0f, 0.0f });
    const xqtgl::Matrix4f projection = perspective(60.0f, 1.5f, 0.3f, 10.0f * half);
    auto frame = std::make_unique<xqtgl::RenderCommands>();
    auto frameTime = [&](bool pick) {
        return bestNs([&]() {
            backend.beginFrame(*frame, 1920, 1280, modelview, projection);
            if (pick)
                scene.drawPickIds(*frame);
            else
                scene.drawScene(*frame);
        });
    };

    const double drawCulledNs = frameTime(false);
    const std::uint32_t keptCulled = frame->recordCount(0);
    options.cullSmallGeometry = false;
    const double drawNs = frameTime(false);
    const std::uint32_t kept = frame->recordCount(0);
    const double pickDrawNs = frameTime(true);

    std::srand(1);
    const int cells = 10 * blocks;
    std::vector<xqtgl::Vector3f> targets;
    for (int r = 0; r < rayCount; ++r)
        targets.push_back(
            { float(std::rand() % cells) + 0.2f, float(std::rand() % cells) + 0.2f, 0.0f });
    int hits = 0;
    const double rayNs = bestNs([&]() {
        hits = 0;
        for (const xqtgl::Vector3f& target : targets) {
            xqtgl::Vector3f direction { target[0] - eye[0], target[1] - eye[1],
                target[2] - eye[2] };
            hits += scene.pickByRay(eye, direction, nullptr, 0).hit ? 1 : 0;
        }
    });

    std::printf("%9ld %8u %12.2f %8u %12.2f %8u %12.2f %12.3f %6d\n", chunks, scene.entryCount(),
        drawCulledNs / double(chunks), keptCulled, drawNs / double(chunks), kept,
        pickDrawNs / double(chunks), rayNs / double(rayCount) / double(chunks), hits);
    scene.clear();
}

} // namespace

int main(int argc, char** argv)
{
    // Materials hold an image, which needs the GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int largest = argc > 1 ? std::atoi(argv[1]) : 1000000;
    std::printf("Nanoseconds per chunk of each pass; 'kept' counts the chunks drawn, 'hits' the "
                "rays of %d that hit.\n",
        rayCount);
    std::printf("%9s %8s %12s %8s %12s %12s %12s %6s\n", "chunks", "entries", "draw culled", "kept",
        "draw all", "pick draw", "pick by ray", "hits");
    for (int count = 10000; count <= largest; count *= 10)
        run(count);
    return 0;
}
