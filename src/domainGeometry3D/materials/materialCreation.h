// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <memory>

namespace domainGeometry3D {

class Material;

/// A new material of the name with a new UUID as ID, the colour as ambient and diffuse colour
/// (specular stays white), and the transparency, which also sets the alpha of the three
/// colours to 1 - transparency.
std::unique_ptr<Material> makeMaterial(
    const QString& name, const QColor& colour, float transparency);

} // namespace domainGeometry3D
