// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometricElement.h"

#include <QPair>
#include <QVector>

#include <cstdint>

class QDataStream;

namespace domainGeometry3D {

/// A set of straight line segments over one shared vertex list: drawing lines, cross sections,
/// edges read from city models and model files. Every line joins two different vertices. The
/// element draws itself as one line chunk in its render-store entry, rebuilt with every change of
/// geometry.
class ObjectLines : public GeometricElement
{
public:
    /// Vertex indices of the two ends.
    using Line = QPair<std::uint32_t, std::uint32_t>;

    /// A given parent receives the new element as a child.
    ObjectLines(model::IContainer* parent, const QString& id, const QString& name);

    /// Replaces the geometry: every two indices name the points of a line (an odd last index is
    /// ignored). The points the indices use become the vertices, those within the tolerance of
    /// each other merged (none with a negative tolerance). A line with an end outside the points,
    /// or whose ends merge, is dropped. Then the box is recomputed and the chunk rebuilt.
    void setLines(
        const QVector<geometry3D::Point>& points, const QVector<int>& indices, double tolerance);
    /// Takes the other element's vertices and lines and rebuilds the chunk; nothing for null or
    /// the element itself.
    void copyLinesFrom(const ObjectLines* other);
    const QVector<Line>& lines() const { return m_lines; }
    /// The sum of the lengths of all lines.
    double totalLength() const;

    /// Moves the vertices and bounding volumes, then rebuilds the chunk.
    void transform(const geometry3D::STR& transformation) override;
    /// rebuildRenderData.
    void updateDerivedData() override;
    int triangleCount() const override { return 0; }
    int lineCount() const override { return m_lines.size(); }
    /// "vertexList" (x, y, z of each vertex) and "lineList" (the two indices of each line).
    QVariantMap writeGeometry() const override;
    /// Reads "vertexList" (vertices within 1e-5 merged, an incomplete last triple ignored) and
    /// "lineList" (lines that name no vertex or collapse dropped, an odd last index ignored).
    /// False without "vertexList". Meant for a new, empty element: box and chunk are left to the
    /// caller (computeBoundingBox, updateDerivedData).
    bool readGeometry(const QVariantMap& map) override;
    /// Gives the chunk the material's line colour (0 without material); nothing without chunk.
    void updateRenderData(Material* material) override;

    /// Replaces the chunk by one of the current lines (none without lines) and tells the scene
    /// graph.
    void rebuildRenderData();
    /// The chunk number in the render entry; 0 while none.
    std::uint32_t renderChunk() const { return m_renderChunk; }

private:
    /// Fills vertices and lines from a binary body as the body lays them out.
    friend bool readLinesBinary(ObjectLines& lines, QDataStream& stream);

    QVector<Line> m_lines;
    std::uint32_t m_renderChunk = 0;
};

} // namespace domainGeometry3D
