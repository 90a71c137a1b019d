// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace geometry2D {

class Vertex;

/// Directed edge of a 2D mesh between two vertices it does not own.
class IEdge
{
public:
    virtual ~IEdge() = default;
    virtual Vertex* start() const = 0;
    virtual Vertex* end() const = 0;
    /// Exchanges start and end.
    virtual void reverse() = 0;
};

/// The plain directed edge: constraint edges of a mesh and the front edges of the mesher.
class MeshEdge : public IEdge
{
public:
    MeshEdge(Vertex* start, Vertex* end)
        : m_start(start)
        , m_end(end)
    { }

    Vertex* start() const override { return m_start; }
    Vertex* end() const override { return m_end; }
    void reverse() override
    {
        Vertex* former = m_start;
        m_start = m_end;
        m_end = former;
    }

private:
    Vertex* m_start;
    Vertex* m_end;
};

} // namespace geometry2D
