// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the tessellation tests: write a small IFC file, open it, and fetch an instance's
// tessellation through the engine interface as the importer does, with area, volume and box.

#include "platform/ifcengine/engine.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tessellationTest {

struct Point
{
    double x = 0, y = 0, z = 0;
};

struct Face
{
    std::int64_t triangleStart = 0, triangleCount = 0;
    std::int64_t lineStart = 0, lineCount = 0;
    std::int64_t pointStart = 0, pointCount = 0;
    std::int64_t handle = 0;
};

/// One instance's tessellation as the caller copies it out.
struct Geometry
{
    std::vector<Point> vertices;
    std::vector<std::int32_t> indices;
    std::vector<Face> faces;

    bool empty() const { return vertices.empty(); }

    std::size_t triangleCount() const
    {
        std::size_t n = 0;
        for (const Face& f : faces)
            n += static_cast<std::size_t>(f.triangleCount / 3);
        return n;
    }

    template <typename F> void forTriangles(F f) const
    {
        for (const Face& face : faces) {
            for (std::int64_t i = face.triangleStart;
                 i + 2 < face.triangleStart + face.triangleCount; i += 3)
                f(vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)])],
                    vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(i + 1)])],
                    vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(i + 2)])]);
        }
    }

    double area() const
    {
        double sum = 0;
        forTriangles([&](const Point& a, const Point& b, const Point& c) {
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
            sum += 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        });
        return sum;
    }

    double volume() const
    {
        double sum = 0;
        forTriangles([&](const Point& a, const Point& b, const Point& c) {
            sum += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x)
                       + a.z * (b.x * c.y - b.y * c.x))
                / 6;
        });
        return sum;
    }

    Point minimum() const
    {
        Point m { 1e300, 1e300, 1e300 };
        for (const Point& p : vertices) {
            m.x = std::min(m.x, p.x);
            m.y = std::min(m.y, p.y);
            m.z = std::min(m.z, p.z);
        }
        return m;
    }

    Point maximum() const
    {
        Point m { -1e300, -1e300, -1e300 };
        for (const Point& p : vertices) {
            m.x = std::max(m.x, p.x);
            m.y = std::max(m.y, p.y);
            m.z = std::max(m.z, p.z);
        }
        return m;
    }
};

inline const char16_t* u16(const QString& s)
{
    return reinterpret_cast<const char16_t*>(s.utf16());
}

/// A file of the schema with the data lines given (one instance per line, "#n=...;").
inline QByteArray ifcFile(const char* schema, const QByteArray& data)
{
    return QByteArray("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                      "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('")
        + schema + "'));\nENDSEC;\nDATA;\n" + data + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

inline ifcengine::SdaiModel open(const QString& path, const char* schemaFile)
{
    return ifcengine::sdaiOpenModelBNUnicode(0, u16(path), u16(QString::fromLatin1(schemaFile)));
}

/// Tessellates the instance with the importer's settings and copies its buffers.
inline Geometry fetch(ifcengine::SdaiModel model, ifcengine::SdaiInstance instance)
{
    using namespace ifcengine;
    Geometry g;
    const std::int64_t bytes = SetFormat(model, (1u << 8) | (1u << 9) | (1u << 10) | (1u << 28),
        (1u << 2) | (1u << 3) | (1u << 8) | (1u << 9) | (1u << 10) | (1u << 28));
    std::int64_t vertexCount = 0, indexCount = 0;
    CalculateInstance(instance, &vertexCount, &indexCount, nullptr);
    if (vertexCount == 0 || indexCount == 0)
        return g;
    const std::size_t stride = static_cast<std::size_t>(bytes / 4);
    std::vector<float> vertices(static_cast<std::size_t>(vertexCount) * stride);
    g.indices.resize(static_cast<std::size_t>(indexCount));
    UpdateInstanceVertexBuffer(instance, vertices.data());
    UpdateInstanceIndexBuffer(instance, g.indices.data());
    for (std::int64_t k = 0; k < vertexCount; ++k) {
        const float* v = vertices.data() + static_cast<std::size_t>(k) * stride;
        g.vertices.push_back({ v[0], v[1], v[2] });
    }
    const std::int64_t faces = getConceptualFaceCnt(instance);
    for (std::int64_t i = 0; i < faces; ++i) {
        Face f;
        f.handle
            = getConceptualFaceEx(instance, i, &f.triangleStart, &f.triangleCount, &f.lineStart,
                &f.lineCount, &f.pointStart, &f.pointCount, nullptr, nullptr, nullptr, nullptr);
        g.faces.push_back(f);
    }
    cleanMemory(model, 0);
    return g;
}

/// The instance of #n.
inline ifcengine::SdaiInstance instance(ifcengine::SdaiModel model, std::int64_t id)
{
    return ifcengine::internalGetInstanceFromP21Line(model, id);
}

} // namespace tessellationTest
