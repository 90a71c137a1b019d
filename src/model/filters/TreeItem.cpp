// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TreeItem.h"

#include "model/filters/PropertyTypeModel_Model.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace model {

namespace {

/// What a row is sorted by in one column: a lower-cased text or a number, or nothing when the
/// row lacks the value.
using SortValue = std::optional<std::pair<QString, int>>;

SortValue textValue(const QString& text) { return std::make_pair(text.toLower(), 0); }
SortValue flagValue(bool flag) { return std::make_pair(QString(), int(flag)); }

/// The value of a type row in a sortable column; the outer optional is empty for a column that
/// does not sort.
std::optional<SortValue> sortValue(const TreeItem& item, int column)
{
    const PropertyTypeKey& key = item.key();
    const PropertyType* type = findPropertyType(key);
    const TreeItem* parent = item.parentItem();
    const PropertyTypeModel* model = parent ? parent->propertyTypeModel() : nullptr;
    switch (column) {
    case PropertyTypeModel_Model::ColumnName:
        return textValue(key.name());
    case PropertyTypeModel_Model::ColumnDisplayName:
        return type ? textValue(type->displayText()) : SortValue();
    case PropertyTypeModel_Model::ColumnActive:
        return model ? flagValue(model->isActive(key.toString())) : SortValue();
    case PropertyTypeModel_Model::ColumnDataType:
        return textValue(dataTypeToString(key.dataType()));
    case PropertyTypeModel_Model::ColumnUnit:
        return type ? textValue(type->unit()) : SortValue();
    case PropertyTypeModel_Model::ColumnInheritable:
        return type ? flagValue(type->isInheritable()) : SortValue();
    case PropertyTypeModel_Model::ColumnDomain:
        return type ? textValue(domainTypesToString(type->domains())) : SortValue();
    case PropertyTypeModel_Model::ColumnEqualCheck:
        return model ? flagValue(model->isEqualCheck(key.toString())) : SortValue();
    default:
        return std::nullopt;
    }
}

} // namespace

TreeItem::TreeItem(TreeItem* parent, const PropertyTypeKey& key)
    : QObject(parent)
    , m_parent(parent)
    , m_key(key)
    , m_typeRow(true)
{
    if (m_parent)
        m_parent->m_children.append(this);
}

TreeItem::TreeItem(TreeItem* parent, PropertyTypeModel* model)
    : QObject(parent)
    , m_parent(parent)
    , m_model(model)
    , m_typeRow(false)
{
    if (m_parent)
        m_parent->m_children.append(this);
    if (!model)
        return;
    onPropertyTypeModelChanged();
    connect(model, &QAbstractItemModel::modelReset, this, &TreeItem::onPropertyTypeModelChanged);
}

TreeItem::~TreeItem()
{
    // Emptied first, so no child looks itself up in a list of deleted items.
    qDeleteAll(std::exchange(m_children, {}));
}

TreeItem* TreeItem::child(int i) const { return m_children.value(i, nullptr); }

int TreeItem::row() const
{
    return m_parent ? m_parent->m_children.indexOf(const_cast<TreeItem*>(this)) : 0;
}

void TreeItem::onPropertyTypeModelChanged()
{
    if (!m_model)
        return;
    qDeleteAll(std::exchange(m_children, {}));
    const QList<PropertyTypeKey>& keys = m_model->keys();
    const int shown = std::min(m_model->rowCount(), int(keys.size()));
    for (int i = 0; i < shown; ++i)
        new TreeItem(this, keys.at(i));
}

void TreeItem::sortChildren(int column, Qt::SortOrder order)
{
    if (m_children.size() < 2)
        return;
    // Whether the column sorts at all is a matter of the column, not of the row.
    if (!sortValue(*m_children.first(), column))
        return;

    std::vector<std::pair<SortValue, TreeItem*>> rows;
    rows.reserve(size_t(m_children.size()));
    for (TreeItem* item : qAsConst(m_children))
        rows.emplace_back(*sortValue(*item, column), item);
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
        if (!a.first || !b.first)
            return a.first && !b.first;
        return descending ? *b.first < *a.first : *a.first < *b.first;
    });
    for (int i = 0; i < m_children.size(); ++i)
        m_children[i] = rows[size_t(i)].second;

    for (TreeItem* item : qAsConst(m_children))
        item->sortChildren(column, order);
}

} // namespace model
