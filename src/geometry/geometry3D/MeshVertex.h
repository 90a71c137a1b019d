// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Vertex.h"

namespace geometry3D {

class Point;

/// Mesh vertex standing for a 3D point: its plane coordinates are the point turned into the
/// plane of the outline being meshed, and it remembers the point (which it does not own) so that
/// the triangles can be mapped back.
class MeshVertex : public geometry2D::Vertex
{
public:
    MeshVertex(double x, double y, const QString& name, const geometry3D::Point* source)
        : Vertex(x, y, name)
        , source(source)
    { }

    void* userData() const override { return const_cast<geometry3D::Point*>(source); }

    /// The point the vertex stands for (inside this class a plain "Point" is the 2D base).
    const geometry3D::Point* source;
};

} // namespace geometry3D
