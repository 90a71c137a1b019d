// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/Mesh.h"

#include <algorithm>
#include <unordered_map>

namespace ifcengine {

namespace {

struct GridKey
{
    std::int64_t x, y, z;
    bool operator==(const GridKey& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct GridKeyHash
{
    std::size_t operator()(const GridKey& k) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

std::int64_t cell(double v, double tolerance)
{
    const double c = std::floor(v / tolerance + 0.5);
    return c > 9e18 ? INT64_MAX : (c < -9e18 ? INT64_MIN : static_cast<std::int64_t>(c));
}

} // namespace

void Mesh::append(const Mesh& other, const Transform* transform)
{
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    if (transform) {
        for (const Vec3& p : other.vertices)
            vertices.push_back(transform->apply(p));
    } else {
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    }
    const bool mirror = transform && transform->determinant() < 0;
    triangles.reserve(triangles.size() + other.triangles.size());
    for (std::size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        const std::uint32_t a = other.triangles[i] + base;
        const std::uint32_t b = other.triangles[i + 1] + base;
        const std::uint32_t c = other.triangles[i + 2] + base;
        if (mirror)
            addTriangle(a, c, b);
        else
            addTriangle(a, b, c);
    }
    for (std::uint32_t i : other.lines)
        lines.push_back(i + base);
    for (std::uint32_t i : other.points)
        points.push_back(i + base);
}

void Mesh::transform(const Transform& t)
{
    for (Vec3& p : vertices)
        p = t.apply(p);
    if (t.determinant() < 0)
        flip();
}

void Mesh::flip()
{
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
}

Box3 Mesh::bounds() const
{
    Box3 box;
    for (const Vec3& p : vertices)
        box.add(p);
    return box;
}

double Mesh::area() const
{
    double sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3& a = vertices[triangles[i]];
        const Vec3& b = vertices[triangles[i + 1]];
        const Vec3& c = vertices[triangles[i + 2]];
        sum += 0.5 * (b - a).cross(c - a).length();
    }
    return sum;
}

double Mesh::volume() const
{
    double sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3& a = vertices[triangles[i]];
        const Vec3& b = vertices[triangles[i + 1]];
        const Vec3& c = vertices[triangles[i + 2]];
        sum += a.dot(b.cross(c));
    }
    return sum / 6.0;
}

void Mesh::weld(double tolerance)
{
    if (!(tolerance > 0) || vertices.empty())
        return;
    std::unordered_map<GridKey, std::uint32_t, GridKeyHash> seen;
    seen.reserve(vertices.size());
    std::vector<std::uint32_t> remap(vertices.size());
    std::vector<Vec3> kept;
    kept.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3& p = vertices[i];
        const GridKey key { cell(p.x, tolerance), cell(p.y, tolerance), cell(p.z, tolerance) };
        auto it = seen.find(key);
        if (it == seen.end()) {
            const std::uint32_t n = static_cast<std::uint32_t>(kept.size());
            seen.emplace(key, n);
            kept.push_back(p);
            remap[i] = n;
        } else {
            remap[i] = it->second;
        }
    }
    vertices.swap(kept);
    std::vector<std::uint32_t> tris;
    tris.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = remap[triangles[i]], b = remap[triangles[i + 1]],
                            c = remap[triangles[i + 2]];
        if (a != b && b != c && a != c) {
            tris.push_back(a);
            tris.push_back(b);
            tris.push_back(c);
        }
    }
    triangles.swap(tris);
    std::vector<std::uint32_t> segs;
    segs.reserve(lines.size());
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::uint32_t a = remap[lines[i]], b = remap[lines[i + 1]];
        if (a != b) {
            segs.push_back(a);
            segs.push_back(b);
        }
    }
    lines.swap(segs);
    for (std::uint32_t& p : points)
        p = remap[p];
}

void Mesh::compact()
{
    std::vector<std::uint32_t> remap(vertices.size(), UINT32_MAX);
    std::vector<Vec3> kept;
    kept.reserve(vertices.size());
    auto use = [&](std::uint32_t& i) {
        if (remap[i] == UINT32_MAX) {
            remap[i] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(vertices[i]);
        }
        i = remap[i];
    };
    for (std::uint32_t& i : triangles)
        use(i);
    for (std::uint32_t& i : lines)
        use(i);
    for (std::uint32_t& i : points)
        use(i);
    vertices.swap(kept);
}

bool Mesh::isClosed() const
{
    if (triangles.empty())
        return false;
    std::unordered_map<std::uint64_t, int> edges;
    edges.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = triangles[i + k], b = triangles[i + (k + 1) % 3];
            if (++edges[(a << 32) | b] > 1)
                return false;
        }
    }
    for (const auto& e : edges) {
        const std::uint64_t a = e.first >> 32, b = e.first & 0xFFFFFFFFull;
        if (edges.find((b << 32) | a) == edges.end())
            return false;
    }
    return true;
}

bool Mesh::isFinite() const
{
    for (const Vec3& p : vertices) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    return true;
}

} // namespace ifcengine
