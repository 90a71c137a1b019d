// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometricElement.h"

#include <cstdint>

namespace domainGeometry3D {

/// A single marked position: a survey point, a station mark along an alignment, an insertion
/// point from a drawing. It has no position until one is set and then keeps one; it draws
/// itself as one point chunk in its render-store entry, rebuilt with every change of position.
class ObjectPoint : public GeometricElement
{
public:
    /// A given parent receives the new point as a child.
    ObjectPoint(model::IContainer* parent, const QString& id, const QString& name);

    /// The position; only meaningful once one was set (pointCount 1).
    geometry3D::Point position() const;
    /// Sets the position, recomputes the box and rebuilds the chunk.
    void setPosition(const geometry3D::Point& position);

    /// Moves the point and its bounding volumes, then rebuilds the chunk.
    void transform(const geometry3D::STR& transformation) override;
    /// rebuildRenderData.
    void updateDerivedData() override;
    int triangleCount() const override { return 0; }
    int lineCount() const override { return 0; }
    /// "vertex" with x, y, z; an empty map without position.
    QVariantMap writeGeometry() const override;
    /// Sets the position from "vertex" when it holds exactly three numbers; false otherwise,
    /// leaving the point unchanged.
    bool readGeometry(const QVariantMap& map) override;
    /// Gives the chunk the material's point colour (0 without material); nothing without chunk.
    void updateRenderData(Material* material) override;

    /// Replaces the chunk by one of the current position (none without position) and tells the
    /// scene graph.
    void rebuildRenderData();
    /// The chunk number in the render entry; 0 while none.
    std::uint32_t renderChunk() const { return m_renderChunk; }

private:
    std::uint32_t m_renderChunk = 0;
};

} // namespace domainGeometry3D
