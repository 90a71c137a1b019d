// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QString>
#include <QVector>

namespace model {
class IContainer;
}

// Finished elements from raw data, for importers, geometry operations and scripts. Each builder
// creates its element under the parent container (which then holds it in its tree, deleted with
// the tree) or, without a parent, hands it to the caller to own; it returns null and creates
// nothing when the input cannot give an element. Vertices are merged through the element's own
// setters.
namespace domainGeometry3D {

class ObjectLines;
class Surface;

/// A line element named "newLines" with a line for every two indices into the points, vertices
/// within the tolerance merged and lines whose ends merge dropped. Null for no indices or fewer
/// than 2 points.
ObjectLines* createObjectLines(model::IContainer* parent, const QString& id,
    const QVector<geometry3D::Point>& points, const QVector<int>& indices, double tolerance);
/// A surface named "newObject" with the triangles (three indices each) over the points, vertices
/// within the tolerance merged and triangles that lose a corner dropped. Null for no indices or
/// fewer than 3 points.
Surface* createSurface(model::IContainer* parent, const QString& id,
    const QVector<geometry3D::Point>& points, const QVector<int>& indices, double tolerance);
/// A box of twelve triangles in six faces with its display edges, from exactly 8 corners: the
/// bottom ring counter-clockwise seen from above, then the top ring above it. Null for any other
/// number of corners.
Surface* createBoxSurface(model::IContainer* parent, const QString& id,
    const QVector<geometry3D::Point>& corners, const QString& name);
/// The axis-parallel box "newObject" of the sizes around the centre.
Surface* createBoxSurfaceFromCentre(model::IContainer* parent, const QString& id,
    const geometry3D::Point& centre, double sizeX, double sizeY, double sizeZ);
/// A cylinder "newObject" of max(sides, 3) sides from start to end, with a cap at either end
/// when asked; its triangles face outwards, whatever the axis. The first circle point lies
/// along the first coordinate axis with no share in the axis direction (for an axis with none,
/// along a fixed perpendicular). Null when start and end coincide within 1e-8 on every axis or
/// |radius| < 1e-8; a negative radius mirrors the circle.
Surface* createSurfaceFromCylinder(model::IContainer* parent, const QString& id,
    const geometry3D::Point& start, const geometry3D::Point& end, double radius, int sides,
    bool capStart, bool capEnd);
/// A cone "newObject" of max(sides, 3) sides from the base centre to the apex, with a base cap
/// when asked, built in the frame of the cylinder. Null as for the cylinder.
Surface* createSurfaceFromCone(model::IContainer* parent, const QString& id,
    const geometry3D::Point& baseCentre, const geometry3D::Point& apex, double radius, int sides,
    bool capBase);

} // namespace domainGeometry3D
