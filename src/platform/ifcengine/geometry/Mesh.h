// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Transform.h"

#include <cstdint>
#include <vector>

namespace ifcengine {

/// An axis-aligned box; empty while a minimum exceeds its maximum.
struct Box3
{
    Vec3 min { 1e300, 1e300, 1e300 };
    Vec3 max { -1e300, -1e300, -1e300 };

    bool empty() const { return min.x > max.x; }
    void add(const Vec3& p)
    {
        min = { std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z) };
        max = { std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z) };
    }
    void add(const Box3& b)
    {
        if (!b.empty()) {
            add(b.min);
            add(b.max);
        }
    }
    bool overlaps(const Box3& b, double tolerance = 0) const
    {
        return !empty() && !b.empty() && min.x <= b.max.x + tolerance
            && b.min.x <= max.x + tolerance && min.y <= b.max.y + tolerance
            && b.min.y <= max.y + tolerance && min.z <= b.max.z + tolerance
            && b.min.z <= max.z + tolerance;
    }
    double diagonal() const { return empty() ? 0 : (max - min).length(); }
};

/// Tessellated geometry in double precision: vertices with triangles (three indices each,
/// counter-clockwise seen from outside), line segments (two indices each) and points.
class Mesh
{
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> lines;
    std::vector<std::uint32_t> points;

    bool empty() const { return triangles.empty() && lines.empty() && points.empty(); }
    std::uint32_t addVertex(const Vec3& p)
    {
        vertices.push_back(p);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    }
    void addLine(std::uint32_t a, std::uint32_t b)
    {
        lines.push_back(a);
        lines.push_back(b);
    }

    /// Appends another mesh, mapped by the transform when one is given; a mirroring
    /// transform reverses the triangles so that they keep facing outwards.
    void append(const Mesh& other, const Transform* transform = nullptr);
    void transform(const Transform& t);
    /// Reverses every triangle.
    void flip();

    Box3 bounds() const;
    /// Total triangle area.
    double area() const;
    /// Signed enclosed volume (divergence theorem); meaningful for closed meshes.
    double volume() const;
    /// Joins vertices that lie within tolerance of each other (per axis, on a grid) and drops
    /// triangles and lines that become degenerate.
    void weld(double tolerance);
    /// Drops vertices that no index uses.
    void compact();
    /// Whether every triangle edge is shared by exactly two triangles in opposite directions.
    bool isClosed() const;
    /// Whether every coordinate is a finite number.
    bool isFinite() const;
    std::size_t memoryUsed() const
    {
        return vertices.capacity() * sizeof(Vec3)
            + (triangles.capacity() + lines.capacity() + points.capacity()) * 4;
    }
};

} // namespace ifcengine
