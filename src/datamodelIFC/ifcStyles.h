// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"
#include "platform/ifcengine/engine.h"

#include <QString>

namespace domainGeometry3D {
class Material;
}

namespace datamodelIFC {

class Factory;
struct IfcImportContext;

// Colours of an IFC file as materials of the import: the presentation styles attached to
// representation items (surface, curve, text and fill-area styles). Materials are keyed by
// colour and transparency, so equal colours share one material.

/// The materials and font size of one styled item or object.
struct IfcStyleRecord
{
    /// No material and font size 1.0.
    bool isEmpty() const;

    domainGeometry3D::Material* surfaceMaterial = nullptr;
    domainGeometry3D::Material* curveMaterial = nullptr;
    domainGeometry3D::Material* fillMaterial = nullptr;
    double fontSize = 1.0;
};

/// "Red", "Green" and "Blue" of an IfcColourRgb; a missing component is 0.
basic::Color3 readColourRgb(ifcengine::SdaiInstance colour);
/// The colour of an IfcDraughtingPreDefinedColour by its lower-case name; black for any other.
basic::Color3 predefinedColour(ifcengine::SdaiInstance colour);
/// "m:", the colour as six lower-case hexadecimal digits, then the opacity (1 - transparency)
/// times 255, truncated, in hexadecimal without leading zeros.
QString materialKey(const basic::Color4& colour, double transparency);
/// The materials and font size of a styled item's surface, curve, text and fill-area styles;
/// later finds replace earlier ones of the same kind.
IfcStyleRecord readStyledItem(ifcengine::SdaiInstance styledItem, Factory* factory);
/// Enters every element of every surface style's Styles with that surface style.
void indexSurfaceStyles(ifcengine::SdaiModel model, IfcImportContext& context);
/// Gives every object the styles of the last styled item of its instance that has any.
void assignStyledItems(ifcengine::SdaiModel model, Factory* factory, IfcImportContext& context);
/// The styles of the first styled item of the material's representations that has any.
IfcStyleRecord readMaterialStyles(ifcengine::SdaiInstance material, Factory* factory);

} // namespace datamodelIFC
