// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace xqtgl {
struct MaterialDefaults;
}

namespace domainGeometry3D {

/// The material-table records the scene graph lays over chunks to show selection, lock, wire
/// mode, fast paint and edges, by what they are used for; the geometry project colours them
/// from the painter options. Each is one of the table's default records.
struct SceneMaterials
{
    /// Triangles of selected entries of the ordinary version (tag 0).
    std::uint32_t selectedMaterial = 0;
    /// Triangles of selected entries of another version (tag above 0).
    std::uint32_t selectedOtherVersionMaterial = 0;
    /// Triangles of locked entries while locked ones are coloured.
    std::uint32_t lockedMaterial = 0;
    std::uint32_t selectedLineMaterial = 0;
    std::uint32_t lockedLineMaterial = 0;
    std::uint32_t fastPaintLineMaterial = 0;
    /// Lines in wire mode and in visualisation mode 2.
    std::uint32_t wireLineMaterial = 0;
    /// Surface edges.
    std::uint32_t edgeMaterial = 0;
    /// Edges of the parts of a visible composite.
    std::uint32_t compositeEdgeMaterial = 0;
    std::uint32_t selectedEdgeMaterial = 0;
    /// Edges of the parts of a selected composite.
    std::uint32_t selectedCompositeEdgeMaterial = 0;
    std::uint32_t selectedPointMaterial = 0;
    std::uint32_t lockedPointMaterial = 0;
    /// Points in wire mode and in visualisation mode 2.
    std::uint32_t wirePointMaterial = 0;
    /// Point-cloud blocks of selected and of locked entries.
    std::uint32_t selectedCloudMaterial = 0;
    std::uint32_t lockedCloudMaterial = 0;
};

/// Which default record of the material table serves each use.
SceneMaterials sceneMaterials(const xqtgl::MaterialDefaults& defaults);
/// The same for the installed material table; all 0 while none is installed.
SceneMaterials currentSceneMaterials();

} // namespace domainGeometry3D
