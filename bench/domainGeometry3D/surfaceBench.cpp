// SPDX-License-Identifier: GPL-3.0-or-later
// Times the post-processing of imported surfaces (setMesh with vertex merging, buildFaces with 15
// and 0.1 degrees, computeEdges) on wavy terrain meshes of 10^3 to 10^5 triangles far from the
// origin, with a render store installed as in the program. Usage: bench_surfaces [largest
// triangle count]

#include "domainGeometry3D/surfaces/Surface.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include <QElapsedTimer>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using geometry3D::Point;

namespace {

/// A grid of side x side quads, two triangles each, over a gently rolling height field, every
/// quad with corners of its own as a file would list them (setMesh merges them).
void terrain(int side, QVector<Point>& vertices, QVector<int>& indices)
{
    const Point origin(512000.0, 5403000.0, 120.0);
    auto at = [&](int i, int j) {
        return origin
            + Point(
                i * 0.7, j * 0.7, 3.0 * std::sin(i * 0.05) * std::cos(j * 0.07) + 0.01 * (i % 3));
    };
    vertices.clear();
    indices.clear();
    vertices.reserve(4 * side * side);
    indices.reserve(6 * side * side);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const int base = vertices.size();
            vertices += { at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1) };
            indices += { base, base + 1, base + 2, base, base + 2, base + 3 };
        }
    }
}

double elapsedMs(QElapsedTimer& timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const int largest = argc > 1 ? std::atoi(argv[1]) : 100000;
    xqtgl::RenderStore store;
    store.clear();
    xqtgl::MaterialTable table;
    table.resetDefaults();
    xqtgl::RenderStore::setInstance(&store);
    xqtgl::MaterialTable::setInstance(&table);

    std::printf("%10s %12s %12s %12s %8s %8s\n", "triangles", "setMesh ms", "buildFaces ms",
        "computeEdges ms", "faces", "edges");
    for (int target = 1000; target <= largest; target *= 10) {
        const int side = static_cast<int>(std::lround(std::sqrt(target / 2.0)));
        QVector<Point> vertices;
        QVector<int> indices;
        terrain(side, vertices, indices);

        domainGeometry3D::Surface surface(nullptr, QStringLiteral("bench"), QString());
        QElapsedTimer timer;
        timer.start();
        surface.setMesh(vertices, indices, {}, {}, {}, 1e-5);
        const double setMeshMs = elapsedMs(timer);
        surface.buildFaces(15, 0.1);
        const double buildFacesMs = elapsedMs(timer);
        surface.computeEdges();
        const double edgesMs = elapsedMs(timer);
        std::printf("%10d %12.1f %12.1f %12.1f %8d %8d\n", surface.triangleCount(), setMeshMs,
            buildFacesMs, edgesMs, surface.faceCount(), surface.edgeCount());
    }
    return 0;
}
