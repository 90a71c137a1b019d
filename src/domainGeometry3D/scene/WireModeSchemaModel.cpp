// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/WireModeSchemaModel.h"

#include "basic/IUserQuestions.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/scene/schemeOrdering.h"
#include "domainGeometry3D/utilities/elementCollection.h"

#include <QPixmap>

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
    if (!shown)
        return QVariant();
    if (role == Qt::DecorationRole && index.column() == ColumnIcon)
        return QPixmap(
            QStringLiteral(":/showhide/Resources/showhide/cubes_wire_mode_blue_16x16.png"));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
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

Qt::ItemFlags WireModeSchemaModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = basic::TableModel::flags(index);
    if (index.isValid() && (index.column() == ColumnName || index.column() == ColumnComment))
        result |= Qt::ItemIsEditable;
    return result;
}

bool WireModeSchemaModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    WireModeSchema* edited = index.isValid() ? schema(index.row()) : nullptr;
    if (!edited || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    if (index.column() == ColumnName) {
        if (text.isEmpty() || text == edited->name)
            return false;
        if (findSchema(text)) {
            if (m_questions) {
                m_questions->information(tr("Rename Wire Mode Schema"),
                    tr("Name '%1' is already in use.\nPlease choose a different name!").arg(text));
            }
            return false;
        }
        edited->name = text;
        emit dataChanged(index, index);
        return true;
    }
    if (index.column() == ColumnComment && text != edited->comment) {
        edited->comment = text;
        emit dataChanged(index, index);
        return true;
    }
    return false;
}

void WireModeSchemaModel::sort(int column, Qt::SortOrder order)
{
    using Entry = std::unique_ptr<WireModeSchema>;
    const bool descending = order == Qt::DescendingOrder;
    switch (column) {
    case ColumnName:
        sortShownItems(m_schemas, [descending](const Entry& a, const Entry& b) {
            return descending ? greaterByName(*a, *b) : lessByName(*a, *b);
        });
        break;
    case ColumnComment:
        sortShownItems(m_schemas, [descending](const Entry& a, const Entry& b) {
            return descending ? b->comment < a->comment : a->comment < b->comment;
        });
        break;
    case ColumnElements:
        sortShownItems(m_schemas, [descending](const Entry& a, const Entry& b) {
            return descending ? b->elements.size() < a->elements.size()
                              : a->elements.size() < b->elements.size();
        });
        break;
    default:
        break;
    }
}

QStringList WireModeSchemaModel::headerLabels() const
{
    if (m_headerLabels.isEmpty())
        m_headerLabels
            = QStringList { QStringLiteral(" "), tr("Name"), tr("Comment"), tr("#Elements") };
    return m_headerLabels;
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
