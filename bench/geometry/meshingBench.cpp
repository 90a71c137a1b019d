// SPDX-License-Identifier: GPL-3.0-or-later
// Times the advancing-front mesher and the polygon triangulation on polygons of 10^3 to 10^5
// vertices and prints the time per vertex. Usage: bench_meshing [largest vertex count]

#include "geometry/geometry2D/DelaunayMeshGenerator.h"
#include "geometry/geometry3D/MeshGenerator.h"
#include "geometry/geometry3D/MeshVertex.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "geometry/geometry3D/triangulation.h"

#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using geometry3D::Point;

namespace {

// A wavy, non-convex outline (counter-clockwise) like a footprint or a section: seven bulges
// and a deterministic jitter of a fifth of the vertex spacing, so that no four vertices lie on
// one circle while the outline stays smooth at every size.
QVector<Point> wavyOutline(int n, double radius, const Point& centre)
{
    QVector<Point> points;
    points.reserve(n);
    quint32 seed = 2463534242u;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const double jitter = (seed % 1000) / 1000.0 - 0.5;
        const double r = radius * (1.0 + 0.15 * std::sin(7.0 * a) + 0.2 * jitter * 2.0 * M_PI / n);
        points.append(Point(centre.x + r * std::cos(a), centre.y + r * std::sin(a), centre.z));
    }
    return points;
}

// The outline turned onto a tilted plane, so the triangulation has to find the plane frame.
QVector<Point> tilted(const QVector<Point>& points)
{
    QVector<Point> result;
    result.reserve(points.size());
    const double c = std::cos(0.4), s = std::sin(0.4);
    for (const Point& p : points)
        result.append(Point(p.x, c * p.y - s * p.z, s * p.y + c * p.z + 0.3 * p.x));
    return result;
}

// Milliseconds of the best of `runs` runs.
double bestOf(int runs, const std::function<bool()>& job, bool& ok)
{
    double best = 1e300;
    ok = true;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        ok = job() && ok;
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

bool meshOutline(const QVector<Point>& outline)
{
    geometry3D::MeshGenerator mesh;
    for (int i = 0; i < outline.size(); ++i) {
        mesh.vertices().append(new geometry3D::MeshVertex(
            outline.at(i).x, outline.at(i).y, QString::number(i), &outline.at(i)));
    }
    for (int i = 0; i < outline.size(); ++i)
        mesh.addEdge(mesh.vertices().at(i), mesh.vertices().at((i + 1) % outline.size()));
    geometry2D::DelaunayMeshGenerator mesher;
    return mesher.run(&mesh, nullptr) == 1 && mesh.triangles().size() == outline.size() - 2;
}

void report(const char* what, int vertices, double milliseconds, bool ok)
{
    std::printf("%-34s %8d %12.1f %14.3f%s\n", what, vertices, milliseconds,
        milliseconds * 1000.0 / vertices, ok ? "" : "  FAILED");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int largest = argc > 1 ? std::atoi(argv[1]) : 100000;
#ifndef NDEBUG
    std::printf("note: assertions are on; time an optimised (Release) build for real figures\n");
#endif
    std::printf("%-34s %8s %12s %14s\n", "job", "vertices", "ms", "us per vertex");
    for (int n : { 1000, 3000, 10000, 30000, 100000 }) {
        if (n > largest)
            break;
        const int runs = n <= 10000 ? 3 : 1;
        bool ok = false;

        const QVector<Point> outline = wavyOutline(n, 100.0, Point(0, 0, 0));
        double ms = bestOf(
            runs, [&] { return meshOutline(outline); }, ok);
        report("mesher, outline", n, ms, ok);

        geometry3D::TessellatedPolygon polygon;
        polygon.points = tilted(outline);
        geometry3D::MeshGenerator generator;
        ms = bestOf(
            runs, [&] { return generator.triangulate(polygon); }, ok);
        report("triangulate, tilted outline", n, ms, ok);

        // The same count split between an outer ring and a hole running the other way.
        geometry3D::TessellatedPolygon outer;
        outer.points = wavyOutline(n / 2, 100.0, Point(0, 0, 0));
        geometry3D::TessellatedPolygon hole;
        hole.points = wavyOutline(n - n / 2, 50.0, Point(0, 0, 0));
        std::reverse(hole.points.begin(), hole.points.end());
        QVector<geometry3D::TriangleIndex> triangles;
        QVector<Point> points;
        ms = bestOf(
            runs,
            [&] {
                return geometry3D::triangulatePolygon(
                    generator, outer, &hole, 1, triangles, points);
            },
            ok);
        report("triangulatePolygon, ring with hole", n, ms, ok && triangles.size() == n);
    }
    return 0;
}
