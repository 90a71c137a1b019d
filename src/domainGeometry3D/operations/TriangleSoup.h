// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QString>
#include <QVector>

#include <memory>

namespace domainGeometry3D {

class Surface;

/// Triangles that share no vertices: three points per triangle with the indices 0, 1, 2, ... in
/// the same order. Cutting, splitting and merging collect the meshes of their new surfaces in
/// this form; the vertex merging of surface creation joins the coincident corners again.
class TriangleSoup
{
public:
    void append(const geometry3D::Point& a, const geometry3D::Point& b, const geometry3D::Point& c);
    /// Triangle t of the surface, its corners in the triangle's order; t must exist.
    void appendTriangle(const Surface& surface, int t);
    /// Every triangle of the surface, in order.
    void appendSurface(const Surface& surface);

    int triangleCount() const { return m_indices.size() / 3; }
    bool isEmpty() const { return m_indices.isEmpty(); }
    const QVector<geometry3D::Point>& points() const { return m_points; }

    /// A new surface without parent, named by the builder, over the triangles with vertices
    /// merged within the tolerance. Null when no triangle is left after merging, so that the
    /// operations never hand out a surface without triangles.
    std::unique_ptr<Surface> createSurface(const QString& id, double tolerance) const;

private:
    QVector<geometry3D::Point> m_points;
    QVector<int> m_indices;
};

} // namespace domainGeometry3D
