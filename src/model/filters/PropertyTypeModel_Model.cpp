// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PropertyTypeModel_Model.h"

#include "model/filters/TableColumnsModel.h"
#include "model/filters/TreeItem.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/domains.h"
#include "model/values/modelIcons.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyTypeTexts.h"

#include "basic/UnitCatalog.h"
#include "basic/itemRowHeight.h"
#include "basic/units.h"

#include <QFont>
#include <QPixmap>
#include <QSize>

#include <utility>

namespace model {

namespace {

/// The height of a type row without a configured row height; domain rows are 4 higher.
const int defaultRowHeight = 24;

QVariant pixmap(const QString& resource) { return QPixmap(resource); }

QSize sizeHint(int column, bool domainRow)
{
    const int width = column == PropertyTypeModel_Model::ColumnNumber ? 25
        : column == PropertyTypeModel_Model::ColumnName               ? 250
                                                                      : 100;
    const int height = basic::itemRowHeight() > 0 ? basic::itemRowHeight() : defaultRowHeight;
    return QSize(width, domainRow ? height + 4 : height);
}

} // namespace

PropertyTypeModel_Model::PropertyTypeModel_Model(QObject* parent)
    : QAbstractItemModel(parent)
    , m_bookmarks(this)
    , m_root(std::make_unique<TreeItem>(nullptr, static_cast<PropertyTypeModel*>(nullptr)))
{ }

PropertyTypeModel_Model::~PropertyTypeModel_Model() = default;

void PropertyTypeModel_Model::addPropertyTypeModel(PropertyTypeModel* model)
{
    if (!model)
        return;
    onBeginResetModel();
    // The domain row follows the model's resets before the tree does, so a rebuild of the model
    // replaces the rows inside the tree's reset.
    new TreeItem(m_root.get(), model);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
        &PropertyTypeModel_Model::onBeginResetModel);
    connect(
        model, &QAbstractItemModel::modelReset, this, &PropertyTypeModel_Model::onEndResetModel);
    connect(model, &PropertyTypeModel::setActiveChanged, this,
        &PropertyTypeModel_Model::onActiveChanged);
    connect(model, &PropertyTypeModel::setEqualCheckChanged, this,
        &PropertyTypeModel_Model::onEqualCheckChanged);
    connect(model, &PropertyTypeModel::setInheritanceChanged, this,
        &PropertyTypeModel_Model::onInheritanceChanged);
    connect(model, &PropertyTypeModel::availablePropertyTypesChanged, this,
        &PropertyTypeModel_Model::onAvailablePropertyTypesChanged);
    for (TableColumnsModel* columns : model->columnModels()) {
        connect(columns, &TableColumnsModel::tableUpdated, this,
            &PropertyTypeModel_Model::onAvailablePropertyTypesChanged);
        connect(this, &QAbstractItemModel::dataChanged, columns,
            &basic::TableModel::forwardDataChanged);
    }
    onEndResetModel();
}

QList<PropertyTypeModel*> PropertyTypeModel_Model::propertyTypeModels() const
{
    QList<PropertyTypeModel*> models;
    for (int row = 0; row < m_root->childCount(); ++row) {
        if (PropertyTypeModel* model = m_root->child(row)->propertyTypeModel())
            models.append(model);
    }
    return models;
}

template <typename Change> void PropertyTypeModel_Model::changeActiveMarks(Change change)
{
    ++m_repaintHold;
    change();
    if (--m_repaintHold == 0 && std::exchange(m_repaintHeld, false))
        repaint();
}

void PropertyTypeModel_Model::setAllPropertyTypesActive(bool active)
{
    changeActiveMarks([&] {
        for (PropertyTypeModel* model : propertyTypeModels())
            model->setAllActive(active);
    });
}

bool PropertyTypeModel_Model::setPropertyTypeActive(
    const PropertyTypeKey& key, int domainMask, bool active)
{
    bool changed = false;
    changeActiveMarks([&] {
        for (PropertyTypeModel* model : propertyTypeModels()) {
            if (!flagsContainedIn(model->domainType(), domainMask))
                continue;
            model->setActive(key.toString(), active);
            changed = true;
        }
    });
    return changed;
}

void PropertyTypeModel_Model::setPropertyTypesActive(const PropertyTypeStates& states, bool active)
{
    changeActiveMarks([&] {
        for (PropertyTypeModel* model : propertyTypeModels())
            model->setKeysActive(states.value(model->domainType()), active);
    });
}

PropertyTypeStates PropertyTypeModel_Model::collectAllPropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : propertyTypeModels())
        states.insert(model->domainType(), model->propertyTypeSet());
    return states;
}

PropertyTypeStates PropertyTypeModel_Model::collectActivePropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : propertyTypeModels())
        states.insert(model->domainType(), model->activeKeySet());
    return states;
}

PropertyTypeStates PropertyTypeModel_Model::collectInactivePropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : propertyTypeModels())
        states.insert(model->domainType(), model->inactiveKeySet());
    return states;
}

TreeItem* PropertyTypeModel_Model::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : m_root.get();
}

PropertyTypeModel* PropertyTypeModel_Model::domainModelOf(const TreeItem& item) const
{
    if (!item.isTypeRow())
        return item.propertyTypeModel();
    return item.parentItem() ? item.parentItem()->propertyTypeModel() : nullptr;
}

QModelIndex PropertyTypeModel_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex PropertyTypeModel_Model::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem* parentItem = itemOf(index)->parentItem();
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    return indexOfItem(parentItem);
}

QModelIndex PropertyTypeModel_Model::indexOfItem(TreeItem* item) const
{
    if (!item || item == m_root.get())
        return QModelIndex();
    const int row = item->row();
    return row < 0 ? QModelIndex() : createIndex(row, 0, item);
}

int PropertyTypeModel_Model::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int PropertyTypeModel_Model::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return headerLabels().size();
}

QStringList PropertyTypeModel_Model::headerLabels() const
{
    static const QStringList labels = { tr("#"), tr("Name"), tr("Display Name"), tr("Active"),
        tr("Datatype"), tr("Unit"), tr("Inh."), tr("Domain"), tr("=") };
    return labels;
}

QVariant PropertyTypeModel_Model::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headerLabels().size())
        return headerLabels().at(section);
    return QAbstractItemModel::headerData(section, orientation, role);
}

QVariant PropertyTypeModel_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem* item = itemOf(index);
    if (role == Qt::SizeHintRole)
        return sizeHint(index.column(), !item->isTypeRow());
    if (!item->isTypeRow())
        return domainRowData(*item, index.column(), role);
    return typeRowData(*item, index.row(), index.column(), role);
}

QVariant PropertyTypeModel_Model::domainRowData(const TreeItem& item, int column, int role) const
{
    const PropertyTypeModel* model = item.propertyTypeModel();
    switch (role) {
    case Qt::DisplayRole:
        if (column == ColumnNumber)
            return QString();
        if (column == ColumnName)
            return model ? model->name() : QStringLiteral("<No PropertyTypeModel>");
        return QVariant();
    case Qt::DecorationRole:
        if (column == ColumnName)
            return pixmap(domainIcon);
        if (column != ColumnActive || !model)
            return QVariant();
        if (model->activeCount() == 0)
            return pixmap(uncheckedBoxIcon);
        return pixmap(model->inactiveCount() != 0 ? undefinedBoxIcon : checkedBoxIcon);
    case Qt::ToolTipRole:
        return QString();
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return QVariant();
    }
}

QVariant PropertyTypeModel_Model::typeRowData(
    const TreeItem& item, int row, int column, int role) const
{
    static const QString emptyType = QStringLiteral("<Empty PropertyType>");
    const PropertyTypeKey& key = item.key();
    const PropertyType* type = findPropertyType(key);
    const PropertyTypeModel* model = domainModelOf(item);
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColumnNumber:
            return QString::number(row + 1);
        case ColumnName:
            return key.name();
        case ColumnDisplayName:
            return type ? type->displayText() : emptyType;
        case ColumnDataType:
            return type ? propertyTypeDataTypeText(key) : emptyType;
        case ColumnUnit:
            return type ? type->unit() : emptyType;
        case ColumnDomain:
            return type ? domainTypesToString(type->domains()) : emptyType;
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        switch (column) {
        case ColumnName:
            if (!type)
                return pixmap(forbiddenIcon);
            if (type->isChanged())
                return pixmap(changedTypeIcon);
            return type->isUpdated() ? pixmap(updatedTypeIcon) : QVariant();
        case ColumnActive:
            return pixmap(
                model && model->isActive(key.toString()) ? checkedBoxIcon : uncheckedBoxIcon);
        case ColumnInheritable:
            if (!type)
                return pixmap(forbiddenIcon);
            return pixmap(type->isInheritable() ? checkedBoxIcon : uncheckedBoxIcon);
        case ColumnEqualCheck:
            return pixmap(
                model && model->isEqualCheck(key.toString()) ? equalCheckIcon : emptyIcon);
        default:
            return QVariant();
        }
    case Qt::EditRole:
        if (!type)
            return QVariant();
        if (column == ColumnDisplayName)
            return type->isDisplayNameEmpty() ? QVariant() : QVariant(type->displayName());
        if (column == ColumnUnit)
            return type->unit();
        return QVariant();
    case Qt::ToolTipRole:
        if (!type)
            return tr("Property type not found!");
        if (column == ColumnName) {
            if (type->isChanged())
                return tr("Property type was changed");
            return type->isUpdated() ? QVariant(tr("Property type was updated")) : QVariant();
        }
        if (column == ColumnDisplayName)
            return type->isDisplayNameEmpty() ? QVariant(tr("Display name not explicitly set"))
                                              : QVariant();
        if (column == ColumnUnit)
            return basic::unitName(type->unit());
        return QVariant();
    default:
        return QVariant();
    }
}

bool PropertyTypeModel_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const TreeItem* item = itemOf(index);
    PropertyType* type = item->isTypeRow() ? findPropertyType(item->key()) : nullptr;
    if (!type)
        return false;
    const QString text = value.toString();
    switch (index.column()) {
    case ColumnDisplayName:
        if (text == type->displayText())
            return false;
        type->setDisplayName(text);
        break;
    case ColumnUnit:
        if (text == type->unit())
            return false;
        type->setUnit(basic::UnitCatalog::storedUnitCode(text));
        break;
    default:
        return false;
    }
    announceEdit(index);
    return true;
}

void PropertyTypeModel_Model::announceEdit(const QModelIndex& index)
{
    emit dataChanged(index, index);
    // The name cell shows the changed mark.
    const QModelIndex name = index.siblingAtColumn(ColumnName);
    emit dataChanged(name, name);
}

Qt::ItemFlags PropertyTypeModel_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags defaults = QAbstractItemModel::flags(index);
    if (!itemOf(index)->isTypeRow())
        return defaults & ~Qt::ItemIsEditable;
    if (index.column() == ColumnDisplayName || index.column() == ColumnUnit)
        return defaults | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void PropertyTypeModel_Model::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<TreeItem*> items;
    for (const QModelIndex& index : before)
        items.append(itemOf(index));
    for (int row = 0; row < m_root->childCount(); ++row)
        m_root->child(row)->sortChildren(column, order);
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(createIndex(items.at(i)->row(), before.at(i).column(), items.at(i)));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void PropertyTypeModel_Model::onBeginResetModel()
{
    if (m_resetDepth++ == 0)
        beginResetModel();
}

void PropertyTypeModel_Model::onEndResetModel()
{
    if (m_resetDepth <= 0)
        return;
    if (--m_resetDepth == 0)
        endResetModel();
}

void PropertyTypeModel_Model::onResetModel()
{
    onBeginResetModel();
    onEndResetModel();
}

void PropertyTypeModel_Model::repaint()
{
    if (m_repaintHold > 0) {
        m_repaintHeld = true;
        return;
    }
    emit dataChanged(QModelIndex(), QModelIndex());
}

void PropertyTypeModel_Model::onActiveChanged() { repaint(); }

void PropertyTypeModel_Model::onEqualCheckChanged() { repaint(); }

void PropertyTypeModel_Model::onInheritanceChanged() { repaint(); }

void PropertyTypeModel_Model::onAvailablePropertyTypesChanged() { repaint(); }

} // namespace model
