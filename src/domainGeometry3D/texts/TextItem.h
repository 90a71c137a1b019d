// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/vmp/aMatrix.h"

#include <QString>

#include <cstdint>

namespace domainGeometry3D {

/// One text placed in space (an annotation, a label, a dimension text) as an ObjectText holds
/// it: the string, its height, its rotations about x, y and z, and the vertex of the owning
/// element at which it stands. The rotation setters keep the last angle given and also
/// accumulate the rotation in the placement matrix (row-vector form: a point p of the text
/// turns into p · placement); the renderer draws the text from the three angles. A plain value:
/// copies keep the vertex number and the render chunk number.
class TextItem
{
public:
    /// Below this magnitude an angle leaves the placement unchanged (it is still stored).
    static constexpr double minimumAngle = 1e-6;

    /// An empty text of size 1 at no vertex, no rotation, the identity placement, no chunk.
    TextItem();

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    /// The text height in model units.
    double size() const { return m_size; }
    void setSize(double size) { m_size = size; }
    /// The number of the owning element's vertex the text stands at; -1 for none.
    int vertexIndex() const { return m_vertexIndex; }
    void setVertexIndex(int index) { m_vertexIndex = index; }

    /// The angles last given, in radians.
    double rotationX() const { return m_rotationX; }
    double rotationY() const { return m_rotationY; }
    double rotationZ() const { return m_rotationZ; }
    /// Stores the angle about x and, above minimumAngle, turns the placement by it.
    void setRotationX(double angle);
    /// Stores the angle about y and, above minimumAngle, turns the placement by it.
    void setRotationY(double angle);
    /// Stores the angle about z and, above minimumAngle, turns the placement by it.
    void setRotation(double angle);

    /// The accumulated rotation, 3 x 3.
    const vmp::aMatrix& placement() const { return m_placement; }

    /// The chunk of the text in the owning element's render entry; 0 while none.
    std::uint32_t renderChunk() const { return m_renderChunk; }

private:
    friend class ObjectText;

    /// placement = r · placement for the rotation r given by its row-vector entries for the
    /// two axes i and j it turns.
    void turnPlacement(int i, int j, double angle);

    QString m_text;
    double m_size = 1.0;
    int m_vertexIndex = -1;
    double m_rotationX = 0.0;
    double m_rotationY = 0.0;
    double m_rotationZ = 0.0;
    vmp::aMatrix m_placement;
    std::uint32_t m_renderChunk = 0;
};

} // namespace domainGeometry3D
