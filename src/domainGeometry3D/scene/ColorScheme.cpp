// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/ColorScheme.h"

namespace domainGeometry3D {

ColorScheme::ColorScheme(const QString& name, bool showLegend)
    : m_name(name)
    , m_showLegend(showLegend)
{ }

ColorScheme::~ColorScheme() = default;

void ColorScheme::addMapping(std::unique_ptr<MaterialMapping> mapping)
{
    if (!mapping)
        return;
    Material* material = mapping->material;
    m_mappings[material] = std::move(mapping);
}

MaterialMapping* ColorScheme::mappingOf(Material* material) const
{
    const auto found = m_mappings.find(material);
    return found == m_mappings.end() ? nullptr : found->second.get();
}

bool ColorScheme::removeMaterial(Material* material) { return m_mappings.erase(material) > 0; }

void ColorScheme::removeElements(const QSet<GeometricElement*>& elements)
{
    for (const auto& entry : m_mappings)
        entry.second->elements.subtract(elements);
}

QList<Material*> ColorScheme::materials() const
{
    QList<Material*> result;
    result.reserve(mappingCount());
    for (const auto& entry : m_mappings)
        result.append(entry.first);
    return result;
}

} // namespace domainGeometry3D
