// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/PainterOptions.h"

namespace domainGeometry3DGL {

bool PainterOptions::operator==(const PainterOptions& other) const
{
    return drawSolid == other.drawSolid && drawWired == other.drawWired
        && drawTextures == other.drawTextures && edgesWidth == other.edgesWidth
        && edgesColor == other.edgesColor && drawParts == other.drawParts
        && drawNegative == other.drawNegative && drawComposites == other.drawComposites
        && backfaceCulling == other.backfaceCulling && cullSmallGeometry == other.cullSmallGeometry
        && pixelThreshold == other.pixelThreshold && alignmentsWidth == other.alignmentsWidth
        && alignmentsDrawLabels == other.alignmentsDrawLabels
        && alignmentsLabelScaleFactor == other.alignmentsLabelScaleFactor
        && alignmentsDrawConstructionLines == other.alignmentsDrawConstructionLines
        && alignmentsSelectSegments == other.alignmentsSelectSegments
        && selectionColor == other.selectionColor && lockColor == other.lockColor
        && drawTesselation == other.drawTesselation && drawNormalVectors == other.drawNormalVectors
        && scaleFactorNormals == other.scaleFactorNormals && drawOOBB == other.drawOOBB
        && drawOOBBxy == other.drawOOBBxy && selectCompositeParts == other.selectCompositeParts
        && selectAllCompositeParts == other.selectAllCompositeParts
        && selectVisibleCompPartsOnly == other.selectVisibleCompPartsOnly;
}

} // namespace domainGeometry3DGL
