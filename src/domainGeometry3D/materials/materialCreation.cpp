// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/materialCreation.h"

#include "basic/identifiers.h"
#include "basicGui/colorConversions.h"
#include "domainGeometry3D/materials/Material.h"

namespace domainGeometry3D {

std::unique_ptr<Material> makeMaterial(
    const QString& name, const QColor& colour, float transparency)
{
    auto material = std::make_unique<Material>(nullptr, basic::newUuidString(), name);
    const basic::Color4 converted = basicGui::toColor4(colour);
    material->setAmbient(converted);
    material->setDiffuse(converted);
    material->setTransparency(transparency);
    return material;
}

} // namespace domainGeometry3D
