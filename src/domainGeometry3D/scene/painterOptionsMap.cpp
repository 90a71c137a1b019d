// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/painterOptionsMap.h"

#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/painterOptionKeys.h"

#include <QVariantList>

namespace domainGeometry3DGL {

namespace {

QVariantList colorToList(const basic::Color3& color)
{
    return { double(color.red), double(color.green), double(color.blue) };
}

void readBool(const QVariantMap& map, const QString& key, bool& value)
{
    const auto it = map.constFind(key);
    if (it != map.constEnd())
        value = it->toBool();
}

void readInt(const QVariantMap& map, const QString& key, int& value)
{
    const auto it = map.constFind(key);
    if (it != map.constEnd())
        value = it->toInt();
}

void readDouble(const QVariantMap& map, const QString& key, double& value)
{
    const auto it = map.constFind(key);
    if (it != map.constEnd())
        value = it->toDouble();
}

/// A list shorter than three items (scripts can hand anything) leaves the colour alone.
void readColor(const QVariantMap& map, const QString& key, basic::Color3& color)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return;
    const QVariantList list = it->toList();
    if (list.size() < 3)
        return;
    color.red = list.at(0).toFloat();
    color.green = list.at(1).toFloat();
    color.blue = list.at(2).toFloat();
}

} // namespace

QVariantMap painterOptionsToMap(const PainterOptions& options)
{
    QVariantMap map;
    map.insert(drawSolidKey, options.drawSolid);
    map.insert(drawWiredKey, options.drawWired);
    map.insert(drawEdgesKey, options.drawWired);
    map.insert(drawTexturesKey, options.drawTextures);
    map.insert(edgesWidthKey, options.edgesWidth);
    map.insert(edgesColorKey, colorToList(options.edgesColor));
    map.insert(drawPartsKey, options.drawParts);
    map.insert(drawNegativeKey, options.drawNegative);
    map.insert(drawCompositesKey, options.drawComposites);
    map.insert(backfaceCullingKey, options.backfaceCulling);
    map.insert(cullSmallGeometryKey, options.cullSmallGeometry);
    map.insert(pixelThresholdKey, options.pixelThreshold);
    map.insert(alignmentsWidthKey, options.alignmentsWidth);
    map.insert(alignmentsDrawLabelsKey, options.alignmentsDrawLabels);
    map.insert(alignmentsLabelScaleFactorKey, options.alignmentsLabelScaleFactor);
    map.insert(alignmentsDrawConstructionLinesKey, options.alignmentsDrawConstructionLines);
    map.insert(alignmentsSelectSegmentsKey, options.alignmentsSelectSegments);
    map.insert(selectionColorKey, colorToList(options.selectionColor));
    map.insert(lockColorKey, colorToList(options.lockColor));
    map.insert(drawTesselationKey, options.drawTesselation);
    map.insert(drawNormalVectorsKey, options.drawNormalVectors);
    map.insert(scaleFactorNormalsKey, options.scaleFactorNormals);
    map.insert(drawOOBBKey, options.drawOOBB);
    map.insert(drawOOBBxyKey, options.drawOOBBxy);
    map.insert(selectCompositePartsKey, options.selectCompositeParts);
    map.insert(selectAllCompositePartsKey, options.selectAllCompositeParts);
    map.insert(selectVisibleCompPartsOnlyKey, options.selectVisibleCompPartsOnly);
    return map;
}

void painterOptionsFromMap(PainterOptions& options, const QVariantMap& map)
{
    readBool(map, drawSolidKey, options.drawSolid);
    readBool(map, drawWiredKey, options.drawWired);
    readBool(map, drawEdgesKey, options.drawWired);
    readBool(map, drawTexturesKey, options.drawTextures);
    readInt(map, edgesWidthKey, options.edgesWidth);
    readColor(map, edgesColorKey, options.edgesColor);
    readBool(map, drawPartsKey, options.drawParts);
    readBool(map, drawNegativeKey, options.drawNegative);
    readBool(map, drawCompositesKey, options.drawComposites);
    readBool(map, backfaceCullingKey, options.backfaceCulling);
    readBool(map, cullSmallGeometryKey, options.cullSmallGeometry);
    readInt(map, pixelThresholdKey, options.pixelThreshold);
    readInt(map, alignmentsWidthKey, options.alignmentsWidth);
    readBool(map, alignmentsDrawLabelsKey, options.alignmentsDrawLabels);
    readDouble(map, alignmentsLabelScaleFactorKey, options.alignmentsLabelScaleFactor);
    readBool(map, alignmentsDrawConstructionLinesKey, options.alignmentsDrawConstructionLines);
    readBool(map, alignmentsSelectSegmentsKey, options.alignmentsSelectSegments);
    readColor(map, selectionColorKey, options.selectionColor);
    readColor(map, lockColorKey, options.lockColor);
    readBool(map, drawTesselationKey, options.drawTesselation);
    readBool(map, drawNormalVectorsKey, options.drawNormalVectors);
    readDouble(map, scaleFactorNormalsKey, options.scaleFactorNormals);
    readBool(map, drawOOBBKey, options.drawOOBB);
    readBool(map, drawOOBBxyKey, options.drawOOBBxy);
    readBool(map, selectCompositePartsKey, options.selectCompositeParts);
    readBool(map, selectAllCompositePartsKey, options.selectAllCompositeParts);
    readBool(map, selectVisibleCompPartsOnlyKey, options.selectVisibleCompPartsOnly);
}

} // namespace domainGeometry3DGL
