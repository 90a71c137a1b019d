// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace geometry2D {

class Vertex;

/// Triangle of a 2D mesh over three vertices it does not own; the corner order gives the
/// orientation.
class IMeshTriangle
{
public:
    virtual ~IMeshTriangle() = default;
    /// Corner 0, 1 or 2; null for any other index.
    virtual Vertex* vertex(int index) const = 0;
    /// Exchanges corners 0 and 1, reversing the orientation.
    virtual void flip() = 0;
};

/// The plain mesh triangle.
class MeshTriangle : public IMeshTriangle
{
public:
    MeshTriangle(Vertex* a, Vertex* b, Vertex* c)
        : m_corners { a, b, c }
    { }

    Vertex* vertex(int index) const override
    {
        return index >= 0 && index < 3 ? m_corners[index] : nullptr;
    }
    void flip() override
    {
        Vertex* former = m_corners[0];
        m_corners[0] = m_corners[1];
        m_corners[1] = former;
    }

private:
    Vertex* m_corners[3];
};

} // namespace geometry2D
