// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/sceneMaterials.h"

#include "xqtgl/render/MaterialTable.h"

namespace domainGeometry3D {

SceneMaterials sceneMaterials(const xqtgl::MaterialDefaults& defaults)
{
    SceneMaterials m;
    m.selectedMaterial = defaults.selectedSurface;
    m.selectedOtherVersionMaterial = defaults.selectedSurfaceAlt;
    m.lockedMaterial = defaults.flaggedSurface;
    m.selectedLineMaterial = defaults.selectedLine;
    m.lockedLineMaterial = defaults.flaggedLine;
    m.fastPaintLineMaterial = defaults.dimmedLine;
    m.wireLineMaterial = defaults.hairline;
    // The three edge records are the ones whose width follows the edge width of the painter
    // options: grey for edges, black for composite edges, red for selected edges.
    m.edgeMaterial = defaults.edgeGrey;
    m.compositeEdgeMaterial = defaults.edgeBlack;
    m.selectedEdgeMaterial = defaults.selectedEdge;
    m.selectedCompositeEdgeMaterial = defaults.highlightEdge;
    m.selectedPointMaterial = defaults.selectedPoint;
    m.lockedPointMaterial = defaults.flaggedPoint;
    m.wirePointMaterial = defaults.dimmedPoint;
    m.selectedCloudMaterial = defaults.selectedScanPoint;
    m.lockedCloudMaterial = defaults.flaggedScanPoint;
    return m;
}

SceneMaterials currentSceneMaterials()
{
    const xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    return table ? sceneMaterials(table->defaults()) : SceneMaterials();
}

} // namespace domainGeometry3D
