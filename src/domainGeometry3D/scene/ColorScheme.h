// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <unordered_map>

namespace domainGeometry3D {

class GeometricElement;
class Material;

/// The elements that show one material under a colour scheme. Neither the material nor the
/// elements are owned.
struct MaterialMapping
{
    Material* material = nullptr;
    QSet<GeometricElement*> elements;
};

/// A named, stored assignment of materials to geometric elements: for each material the elements
/// that show it when the scheme is applied, while each element keeps its original material to go
/// back to. The colour-scheme list owns its schemes; a scheme owns its mappings, at most one per
/// material.
class ColorScheme
{
public:
    explicit ColorScheme(const QString& name = QString(), bool showLegend = false);
    ColorScheme(const ColorScheme&) = delete;
    ColorScheme& operator=(const ColorScheme&) = delete;
    ~ColorScheme();

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    /// The legend of the 3D view shows only schemes with this flag.
    bool showLegend() const { return m_showLegend; }
    void setShowLegend(bool show) { m_showLegend = show; }

    /// Files the mapping under its material, replacing one stored for it; null is ignored.
    void addMapping(std::unique_ptr<MaterialMapping> mapping);
    /// The mapping of the material; null when there is none.
    MaterialMapping* mappingOf(Material* material) const;
    /// Removes and deletes the mapping of the material; false when there was none.
    bool removeMaterial(Material* material);
    /// Takes the elements out of every mapping; the mappings stay, possibly empty.
    void removeElements(const QSet<GeometricElement*>& elements);
    int mappingCount() const { return static_cast<int>(m_mappings.size()); }
    /// The mapped materials, in no particular order.
    QList<Material*> materials() const;

private:
    QString m_name;
    bool m_showLegend = false;
    std::unordered_map<Material*, std::unique_ptr<MaterialMapping>> m_mappings;
};

} // namespace domainGeometry3D
