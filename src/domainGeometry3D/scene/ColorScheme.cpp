// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/ColorScheme.h"

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/project/Project.h"

namespace domainGeometry3D {

void MaterialMapping::apply(const QSet<GeometricElement*>& excluded) const
{
    if (!material)
        return;
    for (GeometricElement* element : elements) {
        if (!excluded.contains(element))
            element->setMaterial(material);
    }
}

void MaterialMapping::countVisible(const QSet<GeometricElement*>& visible)
{
    visibleCount = 0;
    for (GeometricElement* element : qAsConst(elements)) {
        if (visible.contains(element))
            ++visibleCount;
    }
}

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
    // The legend would otherwise go on counting elements that are gone.
    m_countsStale = true;
}

QList<MaterialMapping*> ColorScheme::mappingList() const
{
    QList<MaterialMapping*> result;
    result.reserve(mappingCount());
    for (const auto& entry : m_mappings)
        result.append(entry.second.get());
    return result;
}

void ColorScheme::clear()
{
    m_mappings.clear();
    m_countsStale = true;
}

void ColorScheme::apply(const QSet<GeometricElement*>& excluded) const
{
    for (const auto& entry : m_mappings)
        entry.second->apply(excluded);
}

bool ColorScheme::deviatesFrom(const GeometricElement* element) const
{
    auto* key = const_cast<GeometricElement*>(element);
    for (const auto& entry : m_mappings) {
        if (entry.second->elements.contains(key) && entry.first != element->material())
            return true;
    }
    return false;
}

void ColorScheme::updateVisibleCounts(const Project& project)
{
    QSet<model::Element*> visible;
    project.collectVisible(visible);
    QSet<GeometricElement*> elements;
    for (model::Element* element : qAsConst(visible)) {
        if (auto* geometric = dynamic_cast<GeometricElement*>(element))
            elements.insert(geometric);
    }
    for (const auto& entry : m_mappings)
        entry.second->countVisible(elements);
    m_countsStale = false;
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
