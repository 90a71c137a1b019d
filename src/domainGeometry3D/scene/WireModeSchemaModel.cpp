// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/WireModeSchemaModel.h"

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/utilities/elementCollection.h"

#include <utility>

namespace domainGeometry3D {

WireModeSchemaModel::WireModeSchemaModel(QObject* parent)
    : basic::TableModel(parent)
{ }

WireModeSchemaModel::~WireModeSchemaModel() = default;

WireModeSchema* WireModeSchemaModel::addSchema(std::unique_ptr<WireModeSchema> schema)
{
    if (!schema)
        return nullptr;
    m_schemas.push_back(std::move(schema));
    resetModel();
    return m_schemas.back().get();
}

WireModeSchema* WireModeSchemaModel::schema(int row) const
{
    return isRow(row) ? m_schemas[static_cast<std::size_t>(row)].get() : nullptr;
}

WireModeSchema* WireModeSchemaModel::findSchema(const QString& name) const
{
    for (const auto& candidate : m_schemas) {
        if (candidate->name == name)
            return candidate.get();
    }
    return nullptr;
}

void WireModeSchemaModel::removeElements(const QList<model::IObject*>& objects)
{
    const QSet<GeometricElement*> elements = geometricElementsOf(objects);
    for (const auto& candidate : m_schemas)
        candidate->elements.subtract(elements);
}

void WireModeSchemaModel::clear()
{
    m_schemas.clear();
    resetModel();
}

QVariant WireModeSchemaModel::data(const QModelIndex& index, int role) const
{
    const WireModeSchema* shown = index.isValid() ? schema(index.row()) : nullptr;
    if (!shown || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    switch (index.column()) {
    case ColumnName:
        return shown->name;
    case ColumnComment:
        return shown->comment;
    case ColumnElements:
        return shown->elements.size();
    default:
        return QVariant();
    }
}

QStringList WireModeSchemaModel::headerLabels() const
{
    return { QStringLiteral(" "), tr("Name"), tr("Comment"), tr("#Elements") };
}

void WireModeSchemaModel::swapRows(int first, int second)
{
    if (isRow(first) && isRow(second))
        std::swap(m_schemas[static_cast<std::size_t>(first)],
            m_schemas[static_cast<std::size_t>(second)]);
}

QString WireModeSchemaModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace domainGeometry3D
