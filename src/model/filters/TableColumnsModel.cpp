// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableColumnsModel.h"

#include "model/filters/TableColumnsItem.h"
#include "model/filters/reorderedIndexes.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/modelIcons.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyTypeTexts.h"

#include "basic/units.h"

#include <QColor>
#include <QHash>
#include <QPixmap>

#include <algorithm>
#include <functional>

namespace model {

namespace {

using ItemOrder = std::function<bool(const TableColumnsItem&, const TableColumnsItem&)>;
using KeyOrder = bool (*)(const PropertyTypeKey&, const PropertyTypeKey&);

ItemOrder byKey(KeyOrder order)
{
    return [order](const TableColumnsItem& a, const TableColumnsItem& b) {
        return order(a.key, b.key);
    };
}

/// "a before b" when the mark of a is set and that of b is not (ascending), or the reverse.
template <class Mark> ItemOrder byMark(Mark mark, bool setFirst)
{
    return [mark, setFirst](const TableColumnsItem& a, const TableColumnsItem& b) {
        return setFirst ? mark(a) && !mark(b) : !mark(a) && mark(b);
    };
}

const QColor inactiveBackground(200, 200, 200, 255);
const QColor inactiveForeground(230, 230, 230, 255);

} // namespace

TableColumnsModel::TableColumnsModel(IProject* project, QObject* parent)
    : basic::TableModel(parent)
    , m_bookmarks(this)
    , m_project(project)
    , m_typeModel(project ? &project->propertyTypeModel() : nullptr)
{
    if (m_typeModel)
        m_typeModel->addColumnModel(this);
}

TableColumnsModel::~TableColumnsModel()
{
    m_visibleColumns.clear();
    m_items.clear();
    if (m_typeModel)
        m_typeModel->removeColumnModel(this);
}

void TableColumnsModel::rebuild()
{
    const int domain = m_project ? m_project->domainType() : 0;
    const QList<PropertyTypeKey> keys
        = m_typeModel ? m_typeModel->keysForDomain(domain) : QList<PropertyTypeKey>();

    m_visibleColumns.beginResetModelNested();
    const QStringList shown = m_visibleColumns.visibleKeyTexts();
    m_visibleColumns.clear();
    beginResetModelNested();
    m_items.clear();
    m_items.reserve(keys.size());
    for (const PropertyTypeKey& key : keys)
        m_items.push_back(std::make_unique<TableColumnsItem>(key, false));
    setKeysVisible(shown, true, false);
    endResetModelNested();
    m_visibleColumns.endResetModelNested();
    emit tableUpdated();
}

void TableColumnsModel::refresh()
{
    beginResetModelNested();
    m_visibleColumns.beginResetModelNested();
    m_visibleColumns.endResetModelNested();
    endResetModelNested();
    emit tableUpdated();
}

void TableColumnsModel::clear(bool clearBookmarks)
{
    m_visibleColumns.beginResetModelNested();
    m_visibleColumns.clear();
    beginResetModelNested();
    m_items.clear();
    if (clearBookmarks)
        m_bookmarks.clear();
    endResetModelNested();
    m_visibleColumns.endResetModelNested();
    emit tableUpdated();
}

TableColumnsItem* TableColumnsModel::findItem(const QString& keyText) const
{
    for (const auto& item : m_items) {
        if (item->key.toString() == keyText)
            return item.get();
    }
    return nullptr;
}

QString TableColumnsModel::keyTextAt(const QModelIndex& index) const
{
    const TableColumnsItem* item = itemAtRow(index.row());
    return item ? item->key.toString() : QString();
}

QList<PropertyTypeKey> TableColumnsModel::allKeys() const
{
    QList<PropertyTypeKey> keys;
    for (const auto& item : m_items)
        keys.append(item->key);
    return keys;
}

bool TableColumnsModel::isActive(const TableColumnsItem& item) const
{
    return !m_typeModel || m_typeModel->isActive(item.key.toString());
}

void TableColumnsModel::setItemVisible(TableColumnsItem* item, bool visible, bool notify)
{
    if (!item || item->visible == visible)
        return;
    item->visible = visible;
    if (notify) {
        m_visibleColumns.beginVisibilityUpdate();
        m_visibleColumns.beginResetModelNested();
    }
    if (visible)
        m_visibleColumns.appendItem(item, notify);
    else
        m_visibleColumns.removeItem(item, notify);
    if (notify) {
        m_visibleColumns.endResetModelNested();
        m_visibleColumns.endVisibilityUpdate();
    }
}

void TableColumnsModel::setKeysVisible(const QStringList& keyTexts, bool visible, bool notify)
{
    QHash<QString, TableColumnsItem*> activeItems;
    for (const auto& item : m_items) {
        const QString text = item->key.toString();
        if (isActive(*item) && !activeItems.contains(text))
            activeItems.insert(text, item.get());
    }
    if (notify) {
        m_visibleColumns.beginVisibilityUpdate();
        beginResetModelNested();
    }
    for (const QString& text : keyTexts)
        setItemVisible(activeItems.value(text), visible, notify);
    if (notify) {
        endResetModelNested();
        m_visibleColumns.endVisibilityUpdate();
        emit tableUpdated();
    }
}

void TableColumnsModel::showColumn(const PropertyTypeKey& key)
{
    TableColumnsItem* item = findItem(key.toString());
    if (item && isActive(*item))
        setItemVisible(item, true, true);
}

void TableColumnsModel::hideColumn(const PropertyTypeKey& key)
{
    setItemVisible(findItem(key.toString()), false, true);
}

template <class Command> void TableColumnsModel::runViewCommand(Command command)
{
    m_visibleColumns.beginVisibilityUpdate();
    beginResetModelNested();
    m_visibleColumns.beginResetModelNested();
    command();
    m_visibleColumns.endResetModelNested();
    endResetModelNested();
    emit tableUpdated();
    m_visibleColumns.endVisibilityUpdate();
}

void TableColumnsModel::showAllActive()
{
    runViewCommand([this] {
        for (int row = 0; row < visibleRowCount(); ++row) {
            TableColumnsItem* item = itemAtRow(row);
            if (item && isActive(*item))
                setItemVisible(item, true, true);
        }
    });
}

void TableColumnsModel::showSelected(const QModelIndexList& indexes)
{
    const QList<TableColumnsItem*> items = selectedItems(indexes);
    runViewCommand([this, &items] {
        for (TableColumnsItem* item : items) {
            if (isActive(*item))
                setItemVisible(item, true, true);
        }
    });
}

void TableColumnsModel::toggleVisibility(const QModelIndexList& indexes)
{
    const QList<TableColumnsItem*> items = selectedItems(indexes);
    runViewCommand([this, &items] {
        for (TableColumnsItem* item : items) {
            // A hidden column of an inactive type stays hidden.
            if (item->visible || isActive(*item))
                setItemVisible(item, !item->visible, false);
        }
    });
}

void TableColumnsModel::toggleActive(const QModelIndexList& indexes)
{
    if (!m_typeModel)
        return;
    QList<PropertyTypeKey> keys;
    for (const TableColumnsItem* item : selectedItems(indexes))
        keys.append(item->key);
    // The type model hides the columns of types that became inactive and refreshes this table.
    m_typeModel->toggleActive(keys);
}

void TableColumnsModel::toggleInheritable(const QModelIndex& index)
{
    const TableColumnsItem* item = itemAtRow(index.row());
    PropertyType* type = item ? findPropertyType(item->key) : nullptr;
    if (!type)
        return;
    type->setInheritable(!type->isInheritable());
    refresh();
}

void TableColumnsModel::toggleEqualCheck(const QModelIndex& index)
{
    const TableColumnsItem* item = itemAtRow(index.row());
    if (!item || !m_typeModel)
        return;
    m_typeModel->toggleEqualCheck({ item->key });
    refresh();
}

QStringList TableColumnsModel::markedKeyTexts() const
{
    QStringList texts;
    for (const auto& item : m_items) {
        if (item->visible)
            texts.append(item->key.toString());
    }
    return texts;
}

void TableColumnsModel::unmarkAll()
{
    runViewCommand([this] {
        for (const auto& item : m_items)
            setItemVisible(item.get(), false, true);
    });
}

void TableColumnsModel::markAll()
{
    runViewCommand([this] {
        for (const auto& item : m_items) {
            if (isActive(*item))
                setItemVisible(item.get(), true, true);
        }
    });
}

void TableColumnsModel::setMarked(const QStringList& keyTexts, bool marked)
{
    setKeysVisible(keyTexts, marked, true);
}

QStringList TableColumnsModel::headerLabels() const
{
    static const QStringList labels = { tr("Visible"), tr("Name"), tr("Display Name"),
        tr("Datatype"), tr("Unit"), tr("Inh."), tr("Active"), tr("=") };
    return labels;
}

void TableColumnsModel::swapRows(int first, int second)
{
    const int count = itemCount();
    if (first >= 0 && second >= 0 && first < count && second < count)
        std::swap(m_items[size_t(first)], m_items[size_t(second)]);
}

QString TableColumnsModel::rowSearchText(int row) const
{
    if (row < 0 || row >= visibleRowCount())
        return QString();
    const TableColumnsItem* item = itemAtRow(row);
    if (!item)
        return QString();
    const PropertyType* type = findPropertyType(item->key);
    QString text = QStringLiteral("%1 %2 %3 %4")
                       .arg(item->key.name(), dataTypeToString(item->key.dataType()),
                           type ? type->unit() : QString(), type ? type->displayText() : QString());
    if (m_typeModel && m_typeModel->isEqualCheck(item->key.toString()))
        text += QLatin1Char('=');
    return text;
}

QVariant TableColumnsModel::data(const QModelIndex& index, int role) const
{
    const TableColumnsItem* item = index.isValid() ? itemAtRow(index.row()) : nullptr;
    if (!item)
        return QVariant();
    const PropertyType* type = findPropertyType(item->key);
    const QString emptyType = tr("<Empty PropertyType>");
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnName:
            return item->key.name();
        case ColumnDisplayName:
            return type ? type->displayText() : emptyType;
        case ColumnDataType:
            return type ? propertyTypeDataTypeText(item->key) : emptyType;
        case ColumnUnit:
            return type ? type->unit() : emptyType;
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        switch (index.column()) {
        case ColumnVisible:
            return QPixmap(item->visible ? checkedBoxIcon : uncheckedBoxIcon);
        case ColumnInheritable:
            if (!type)
                return QPixmap(forbiddenIcon);
            return QPixmap(type->isInheritable() ? checkedBoxIcon : uncheckedBoxIcon);
        case ColumnActive:
            return QPixmap(isActive(*item) ? checkedBoxIcon : uncheckedBoxIcon);
        case ColumnEqualCheck: {
            const bool on = m_typeModel && m_typeModel->isEqualCheck(item->key.toString());
            return QPixmap(on ? equalCheckIcon : emptyIcon);
        }
        default:
            return QVariant();
        }
    case Qt::EditRole:
        if (index.column() == ColumnDisplayName && type && !type->isDisplayNameEmpty())
            return type->displayName();
        return QVariant();
    case Qt::ToolTipRole:
        if (index.column() == ColumnDisplayName && type && type->isDisplayNameEmpty())
            return tr("not explicitly set");
        if (index.column() == ColumnUnit && type)
            return basic::unitName(type->unit());
        return QVariant();
    case Qt::BackgroundRole:
        return isActive(*item) ? QVariant() : QVariant(inactiveBackground);
    case Qt::ForegroundRole:
        return isActive(*item) ? QVariant() : QVariant(inactiveForeground);
    default:
        return QVariant();
    }
}

bool TableColumnsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ColumnDisplayName || role != Qt::EditRole)
        return false;
    const TableColumnsItem* item = itemAtRow(index.row());
    PropertyType* type = item ? findPropertyType(item->key) : nullptr;
    if (!type)
        return false;
    const QString text = value.toString();
    if (text != type->displayText()) {
        type->setDisplayName(text);
        emit dataChanged(index, index);
        emit tableUpdated();
    }
    return true;
}

Qt::ItemFlags TableColumnsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = basic::TableModel::flags(index);
    if (index.isValid() && index.column() == ColumnDisplayName)
        result |= Qt::ItemIsEditable;
    return result;
}

void TableColumnsModel::sort(int column, Qt::SortOrder order)
{
    const bool descending = order == Qt::DescendingOrder;
    const auto active = [this](const TableColumnsItem& item) { return isActive(item); };
    const auto equalCheck = [this](const TableColumnsItem& item) {
        return m_typeModel && m_typeModel->isEqualCheck(item.key.toString());
    };
    const auto visible = [](const TableColumnsItem& item) { return item.visible; };
    ItemOrder less;
    switch (column) {
    case ColumnVisible:
        less = byMark(visible, !descending);
        break;
    case ColumnName:
        less = byKey(descending ? greaterByName : lessByName);
        break;
    case ColumnDisplayName:
        less = byKey(descending ? greaterByDisplayTextThenName : lessByDisplayTextThenName);
        break;
    case ColumnDataType:
        less = byKey(descending ? greaterByDataType : lessByDataType);
        break;
    case ColumnUnit:
        less = byKey(descending ? greaterByUnit : lessByUnit);
        break;
    case ColumnInheritable:
        less = byKey(descending ? greaterByInheritable : lessByInheritable);
        break;
    case ColumnActive:
        less = byMark(active, !descending);
        break;
    case ColumnEqualCheck:
        less = byMark(equalCheck, !descending);
        break;
    default:
        return;
    }

    emit layoutAboutToBeChanged();
    QList<TableColumnsItem*> before;
    for (const auto& item : m_items)
        before.append(item.get());
    // Only the shown rows take part; inactive types keep their order behind the active ones.
    const auto end = m_items.begin() + std::min(visibleRowCount(), itemCount());
    const auto activeEnd = std::stable_partition(
        m_items.begin(), end, [&active](const auto& item) { return active(*item); });
    std::stable_sort(
        m_items.begin(), activeEnd, [&less](const auto& a, const auto& b) { return less(*a, *b); });
    QList<TableColumnsItem*> after;
    for (const auto& item : m_items)
        after.append(item.get());
    const QModelIndexList persistent = persistentIndexList();
    changePersistentIndexList(persistent, reorderedIndexes(*this, persistent, before, after));
    emit layoutChanged();
}

TableColumnsItem* TableColumnsModel::itemAtRow(int row) const
{
    return row >= 0 && row < itemCount() ? m_items[size_t(row)].get() : nullptr;
}

QList<TableColumnsItem*> TableColumnsModel::selectedItems(const QModelIndexList& indexes) const
{
    QList<TableColumnsItem*> items;
    for (const QModelIndex& index : indexes) {
        if (!index.isValid() || index.row() >= visibleRowCount())
            continue;
        // A row selected in several columns counts once.
        TableColumnsItem* item = itemAtRow(index.row());
        if (item && !items.contains(item))
            items.append(item);
    }
    return items;
}

} // namespace model
