// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"
#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ifcengine {

/// A solid that is exactly a prism: the points origin + a u + b v + t d with (a, b) in the
/// region (outer loops counter-clockwise, holes clockwise, grouped as nestLoops makes them)
/// and t from 0 to 1. Extrusions keep this description so that openings through them can be
/// cut in the plane.
struct Prism
{
    Vec3 origin, u, v, d;
    std::vector<std::vector<Loop2D>> region;

    /// The same prism under an affine map.
    Prism transformed(const Transform& t) const
    {
        Prism p;
        p.origin = t.apply(origin);
        p.u = t.applyLinear(u);
        p.v = t.applyLinear(v);
        p.d = t.applyLinear(d);
        p.region = region;
        return p;
    }
};

/// A cut by a plane: what lies on the side that keep points to stays.
struct PlaneClip
{
    Vec3 point, keep;
};

/// The tessellation of one representation item (or of the part of it in one style) in world
/// coordinates: its mesh, its material (0 none, else material index + 1), the item it stands
/// for, whether it is meant to bound a volume, and its prism description when it has one. A
/// prism clipped by planes across it keeps the prism before the clips and the clips, so that
/// openings can still be cut in its profile plane: the clips applied in order to the prism
/// give the mesh.
struct Piece
{
    Mesh mesh;
    std::uint32_t material = 0;
    std::uint32_t item = 0;
    bool solid = false;
    std::shared_ptr<const Prism> prism;
    std::vector<PlaneClip> clips;
    bool openingsCut = false; ///< the product's openings were cut from it already
};

/// The pieces of a representation map's items in the map's own coordinates, as shared by every
/// mapped item that uses the map, and whether a circle was split to make them.
struct PieceSet
{
    std::vector<Piece> pieces;
    bool usesCircles = false;
};

} // namespace ifcengine
