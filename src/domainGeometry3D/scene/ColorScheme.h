// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <unordered_map>

namespace model {
class IObject;
}

namespace domainGeometry3D {

class GeometricElement;
class Material;
class Project;

/// The elements that show one material under a colour scheme. Neither the material nor the
/// elements are owned.
struct MaterialMapping
{
    Material* material = nullptr;
    QSet<GeometricElement*> elements;
    /// How many of the elements were visible at the last count; -1 before the first.
    int visibleCount = -1;

    /// Gives every element that is not excluded the material (nothing without a material).
    void apply(const QSet<GeometricElement*>& excluded) const;
    /// Counts the elements that are in the visible set.
    void countVisible(const QSet<GeometricElement*>& visible);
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
    /// Takes the elements out of every mapping; the mappings stay, possibly empty, and their
    /// visible counts are stale.
    void removeElements(const QSet<GeometricElement*>& elements);
    int mappingCount() const { return static_cast<int>(m_mappings.size()); }
    /// The mapped materials, in no particular order.
    QList<Material*> materials() const;
    /// The mappings, in the order of materials().
    QList<MaterialMapping*> mappingList() const;
    /// Destroys every mapping; the visible counts are stale.
    void clear();
    /// Gives the elements of every mapping that are not excluded the mapping's material.
    void apply(const QSet<GeometricElement*>& excluded) const;
    /// True when a mapping holds the element and its material is not the one the element shows.
    bool deviatesFrom(const GeometricElement* element) const;
    /// Counts the visible elements of every mapping among the project's visible elements.
    void updateVisibleCounts(const Project& project);
    /// The legend must count the visible elements again before it draws the scheme.
    bool countsStale() const { return m_countsStale; }
    void setCountsStale(bool stale) { m_countsStale = stale; }

private:
    QString m_name;
    bool m_showLegend = false;
    bool m_countsStale = true;
    std::unordered_map<Material*, std::unique_ptr<MaterialMapping>> m_mappings;
};

} // namespace domainGeometry3D
