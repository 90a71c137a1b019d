// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace model {
class IContainer;
}

// Surfaces joined into one surface with one material, for the script API's merge, the object
// merger of the BIM project, clash detection and the CityGML importer: importers often deliver
// one building element as many meshes, one per face or per material. The sources are never
// changed; the caller learns which ones were merged and removes or hides them.
namespace domainGeometry3D {

class Material;
class Surface;

/// A new surface made of every triangle of the surfaces, with vertices within the tolerance
/// joined: created under the parent, which then holds it, or without parent for the caller to
/// own. With skipClosed only the surfaces that are not closed shells take part, so closed solids
/// stay separate. The new surface is named like the surfaces when they all have the same name,
/// else "Merged (<number of surfaces>)"; its ID is the given one or, when empty, a fresh UUID
/// text; its material is dominantMaterial (with keepTransparency as the preference) or, when
/// that finds none, the first surface's. The list is emptied and then holds the merged surfaces
/// in input order. Null, with the list empty, when fewer than two surfaces take part or they
/// give no triangles. Null entries of the input are ignored.
Surface* mergeSurfaces(model::IContainer* parent, const QString& id,
    const QList<Surface*>& surfaces, QList<Surface*>& merged, bool skipClosed,
    bool keepTransparency, double tolerance);

/// The material that covers the largest area of the surfaces, summed per material: among the
/// transparent materials (transparency above 0.01) when preferTransparent is set and some
/// surface has one, or when no surface has an opaque one; otherwise among the opaque ones. Of
/// equal areas the material met first wins. Surfaces without material do not count; null when
/// none has one.
Material* dominantMaterial(const QList<Surface*>& surfaces, bool preferTransparent);

} // namespace domainGeometry3D
