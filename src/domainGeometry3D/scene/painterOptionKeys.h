// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3DGL {

// Keys of the painter options in their key/value map, shared by writer and reader. Colours are
// lists of three numbers red, green, blue (0..1). "drawWired" and "drawEdges" name one option.
inline const QString drawSolidKey = QStringLiteral("drawSolid");
inline const QString drawWiredKey = QStringLiteral("drawWired");
inline const QString drawEdgesKey = QStringLiteral("drawEdges");
inline const QString drawTexturesKey = QStringLiteral("drawTextures");
inline const QString edgesWidthKey = QStringLiteral("edgesWidth");
inline const QString edgesColorKey = QStringLiteral("edgesColor");
inline const QString drawPartsKey = QStringLiteral("drawParts");
inline const QString drawNegativeKey = QStringLiteral("drawNegative");
inline const QString drawCompositesKey = QStringLiteral("drawComposites");
inline const QString backfaceCullingKey = QStringLiteral("backfaceCulling");
inline const QString cullSmallGeometryKey = QStringLiteral("cullSmallGeometry");
inline const QString pixelThresholdKey = QStringLiteral("pixelThreshold");
inline const QString alignmentsWidthKey = QStringLiteral("alignmentsWidth");
inline const QString alignmentsDrawLabelsKey = QStringLiteral("alignmentsDrawLabels");
inline const QString alignmentsLabelScaleFactorKey = QStringLiteral("alignmentsLabelScaleFactor");
inline const QString alignmentsDrawConstructionLinesKey
    = QStringLiteral("alignmentsDrawConstructionLines");
inline const QString alignmentsSelectSegmentsKey = QStringLiteral("alignmentsSelectSegments");
inline const QString selectionColorKey = QStringLiteral("selectionColor");
inline const QString lockColorKey = QStringLiteral("lockColor");
inline const QString drawTesselationKey = QStringLiteral("drawTesselation");
inline const QString drawNormalVectorsKey = QStringLiteral("drawNormalVectors");
inline const QString scaleFactorNormalsKey = QStringLiteral("scaleFactorNormals");
inline const QString drawOOBBKey = QStringLiteral("drawOOBB");
inline const QString drawOOBBxyKey = QStringLiteral("drawOOBBxy");
inline const QString selectCompositePartsKey = QStringLiteral("selectCompositeParts");
inline const QString selectAllCompositePartsKey = QStringLiteral("selectAllCompositeParts");
inline const QString selectVisibleCompPartsOnlyKey = QStringLiteral("selectVisibleCompPartsOnly");

} // namespace domainGeometry3DGL
