// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"

namespace domainGeometry3DGL {

/// How the geometry of the 3D view is drawn and selected: solids, edges, textures, parts,
/// openings and composites, alignments, normals and oriented boxes, the selection and lock
/// colours, the culling of small geometry and the selection of composite parts. A plain value:
/// the geometry project holds the current options, the scene graph reads them while it culls
/// and draws, and scripts reach them through their key/value map (painterOptionsMap.h).
class PainterOptions
{
public:
    /// Equal when every field is: the doubles by ordered equality (a NaN never equals),
    /// the colours channel by channel.
    bool operator==(const PainterOptions& other) const;
    bool operator!=(const PainterOptions& other) const { return !(*this == other); }

    bool drawSolid = true;
    /// Surface edges; the map has it under two keys.
    bool drawWired = true;
    bool drawTextures = true;
    int edgesWidth = 1;
    basic::Color3 edgesColor { 0.5f, 0.5f, 0.5f };
    /// Composite surfaces as their parts rather than as a whole.
    bool drawParts = true;
    /// Openings of surfaces.
    bool drawNegative = true;
    /// Edges of the parts of visible composites.
    bool drawComposites = true;
    bool backfaceCulling = false;
    bool cullSmallGeometry = true;
    /// Geometry whose projected size is not above this many pixels (of a 1920-pixel-wide view)
    /// is dropped while cullSmallGeometry is on.
    int pixelThreshold = 10;
    int alignmentsWidth = 5;
    bool alignmentsDrawLabels = true;
    double alignmentsLabelScaleFactor = 2.0;
    bool alignmentsDrawConstructionLines = false;
    /// Picking a segment of an alignment selects the segment rather than the alignment.
    bool alignmentsSelectSegments = false;
    basic::Color3 selectionColor { 1.0f, 1.0f, 0.0f };
    basic::Color3 lockColor { 0.784f, 0.784f, 0.784f };
    /// The triangle sides of selected surfaces.
    bool drawTesselation = false;
    /// The triangle normals of selected surfaces.
    bool drawNormalVectors = false;
    double scaleFactorNormals = 1.0;
    /// The oriented boxes of selected elements, in 3D and in plan.
    bool drawOOBB = false;
    bool drawOOBBxy = false;
    /// Parts of composites are selected themselves instead of their composite.
    bool selectCompositeParts = true;
    /// Selecting in a composite selects every part below the outermost composite.
    bool selectAllCompositeParts = false;
    /// Of those parts only the ones drawn.
    bool selectVisibleCompPartsOnly = true;
};

} // namespace domainGeometry3DGL
