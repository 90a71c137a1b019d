// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/ColorSchemeModel.h"

#include "basic/strings.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/utilities/elementCollection.h"

#include <utility>

namespace domainGeometry3D {

ColorSchemeModel::ColorSchemeModel(QObject* parent)
    : basic::TableModel(parent)
{ }

ColorSchemeModel::~ColorSchemeModel() = default;

ColorScheme* ColorSchemeModel::appendScheme(std::unique_ptr<ColorScheme> scheme)
{
    if (!scheme)
        return nullptr;
    m_schemes.push_back(std::move(scheme));
    resetModel();
    return m_schemes.back().get();
}

ColorScheme* ColorSchemeModel::scheme(int row) const
{
    return isRow(row) ? m_schemes[static_cast<std::size_t>(row)].get() : nullptr;
}

QString ColorSchemeModel::schemeName(int row) const
{
    const ColorScheme* found = scheme(row);
    return found ? found->name() : QString();
}

ColorScheme* ColorSchemeModel::schemeByName(const QString& name) const
{
    const QString wanted = name.toLower();
    for (const auto& candidate : m_schemes) {
        if (candidate->name().toLower() == wanted)
            return candidate.get();
    }
    return nullptr;
}

void ColorSchemeModel::removeMaterials(const QList<Material*>& materials)
{
    bool removed = false;
    for (Material* material : materials) {
        for (const auto& candidate : m_schemes)
            removed |= candidate->removeMaterial(material);
    }
    if (removed)
        setModified(true);
    forwardDataChanged();
}

void ColorSchemeModel::removeElements(const QList<model::IObject*>& objects)
{
    const QSet<GeometricElement*> elements = geometricElementsOf(objects);
    for (const auto& candidate : m_schemes)
        candidate->removeElements(elements);
    setModified(true);
    forwardDataChanged();
}

void ColorSchemeModel::clear()
{
    m_schemes.clear();
    m_currentSchemeName.clear();
    setModified(false);
    resetModel();
}

QVariant ColorSchemeModel::data(const QModelIndex& index, int role) const
{
    const ColorScheme* shown = index.isValid() ? scheme(index.row()) : nullptr;
    if (!shown || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    switch (index.column()) {
    case ColumnName:
        return shown->name();
    case ColumnLegend:
        return basic::yesNoText(shown->showLegend());
    case ColumnMaterials:
        return shown->mappingCount();
    default:
        return QVariant();
    }
}

QStringList ColorSchemeModel::headerLabels() const
{
    return { tr("Name"), tr("Legend"), tr("# Materials") };
}

void ColorSchemeModel::swapRows(int first, int second)
{
    if (isRow(first) && isRow(second))
        std::swap(m_schemes[static_cast<std::size_t>(first)],
            m_schemes[static_cast<std::size_t>(second)]);
}

QString ColorSchemeModel::rowSearchText(int row) const { return schemeName(row); }

} // namespace domainGeometry3D
