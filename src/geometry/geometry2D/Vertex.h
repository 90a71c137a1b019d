// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

#include <QString>

namespace geometry2D {

/// A vertex of a 2D mesh: its plane position, its number as text, and the bookkeeping that the
/// advancing-front mesher keeps on it while it runs.
class Vertex : public Point
{
public:
    Vertex() = default;
    Vertex(double x, double y, const QString& name)
        : Point(x, y)
        , name(name)
    { }
    virtual ~Vertex() = default;

    /// What the vertex stands for; null for a plain vertex.
    virtual void* userData() const { return nullptr; }

    /// The vertex's number as decimal text, given by whoever creates it.
    QString name;
    /// Front edges that currently start or end at the vertex (kept by the mesher).
    int edgeCount = 0;
    /// Set once the vertex has been on the front (kept by the mesher).
    bool onFront = false;
};

} // namespace geometry2D
