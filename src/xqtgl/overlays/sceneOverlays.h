// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

#include <QByteArray>

namespace geometry3D {
class BoundingBox;
}

// The aids the 3D view records into its render frame together with the scene: the ground grid,
// the scene's box and the axes cross at the origin with its letters. All are immediate line lists
// of table 0, recorded without the record flag; on a full buffer the remaining lines are dropped.
namespace xqtgl {

class RenderBackend;
class RenderCommands;

/// The rectangle of the plane z = 0 the ground grid covers.
struct GridArea
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
};

/// The scene box widened in x and y by half its smaller extent, kept between 2 and 500; false
/// for an invalid box and for one whose x or y extent exceeds 1e10.
bool groundGridArea(const geometry3D::BoundingBox& sceneBox, GridArea& area);

/// The ground grid around the scene box: the lines y = 0 and x = 0 where the area holds them, then
/// the fine and bold lines while the eye is below 250 fine spacings, else the bold lines only.
/// Nothing for an area groundGridArea refuses.
void recordGroundGrid(RenderBackend& backend, RenderCommands& frame,
    const geometry3D::BoundingBox& sceneBox, double eyeHeight, double fineSpacing,
    double boldSpacing);

/// Lines parallel to x at every multiple of the spacing inside the area's y range, then lines
/// parallel to y at every multiple inside its x range, into the open list. Nothing for a spacing
/// that is not a positive number; no more lines than the vertex buffer can take.
void recordGridLines(
    RenderBackend& backend, RenderCommands& frame, const GridArea& area, double spacing);

/// The twelve edges of the box in one line list; nothing for an invalid box.
void recordSceneBox(
    RenderBackend& backend, RenderCommands& frame, const geometry3D::BoundingBox& box);

/// The three unit axes from the origin (z red, x green, y blue) with their letters, each axis
/// and each letter a line list of width 3.
void recordAxesCross(RenderBackend& backend, RenderCommands& frame);

/// The 8-bit text in stroke-font lines into the frame's open list, placed as the render store
/// places texts (rotation about x, y, z by the angles, then scale, then translation).
void recordText3D(RenderBackend& backend, RenderCommands& frame, const QByteArray& text,
    const Vector3f& position, const Vector3f& angles, const Vector3f& scale);
/// recordText3D through the installed render backend; nothing without one.
void drawText3D(RenderCommands& frame, const QByteArray& text, const Vector3f& position,
    const Vector3f& angles, const Vector3f& scale);

} // namespace xqtgl
