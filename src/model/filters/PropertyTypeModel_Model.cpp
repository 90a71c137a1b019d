// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PropertyTypeModel_Model.h"

#include "model/values/PropertyTypeModel.h"
#include "model/values/domains.h"
#include "model/values/modelIcons.h"

#include <QFont>
#include <QPixmap>

namespace model {

PropertyTypeModel_Model::PropertyTypeModel_Model(QObject* parent)
    : QAbstractItemModel(parent)
    , m_bookmarks(this)
{ }

PropertyTypeModel_Model::~PropertyTypeModel_Model() = default;

void PropertyTypeModel_Model::addPropertyTypeModel(PropertyTypeModel* model)
{
    if (!model)
        return;
    onBeginResetModel();
    m_models.append(model);
    onEndResetModel();
}

void PropertyTypeModel_Model::setAllPropertyTypesActive(bool active)
{
    for (PropertyTypeModel* model : qAsConst(m_models))
        model->setAllActive(active);
    onActiveChanged();
}

bool PropertyTypeModel_Model::setPropertyTypeActive(
    const PropertyTypeKey& key, int domainMask, bool active)
{
    bool changed = false;
    for (PropertyTypeModel* model : qAsConst(m_models)) {
        if (!flagsContainedIn(model->domainType(), domainMask))
            continue;
        model->setActive(key.toString(), active);
        changed = true;
    }
    if (changed)
        onActiveChanged();
    return changed;
}

void PropertyTypeModel_Model::setPropertyTypesActive(const PropertyTypeStates& states, bool active)
{
    for (PropertyTypeModel* model : qAsConst(m_models))
        model->setKeysActive(states.value(model->domainType()), active);
    onActiveChanged();
}

PropertyTypeStates PropertyTypeModel_Model::collectAllPropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : m_models)
        states.insert(model->domainType(), model->propertyTypeSet());
    return states;
}

PropertyTypeStates PropertyTypeModel_Model::collectActivePropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : m_models)
        states.insert(model->domainType(), model->activeKeySet());
    return states;
}

PropertyTypeStates PropertyTypeModel_Model::collectInactivePropertyTypes() const
{
    PropertyTypeStates states;
    for (const PropertyTypeModel* model : m_models)
        states.insert(model->domainType(), model->inactiveKeySet());
    return states;
}

QModelIndex PropertyTypeModel_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, m_models.at(row));
}

QModelIndex PropertyTypeModel_Model::parent(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QModelIndex();
}

int PropertyTypeModel_Model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_models.size();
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
    if (!index.isValid() || index.row() >= m_models.size())
        return QVariant();
    const PropertyTypeModel* model = m_models.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColumnNumber)
            return QString();
        if (index.column() == ColumnName)
            return model->name();
        return QVariant();
    case Qt::DecorationRole:
        if (index.column() != ColumnActive)
            return QVariant();
        if (model->activeCount() == 0)
            return QPixmap(uncheckedBoxIcon);
        return QPixmap(model->inactiveCount() != 0 ? undefinedBoxIcon : checkedBoxIcon);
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

Qt::ItemFlags PropertyTypeModel_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index) & ~Qt::ItemIsEditable;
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

void PropertyTypeModel_Model::onActiveChanged() { emit dataChanged(QModelIndex(), QModelIndex()); }

void PropertyTypeModel_Model::onEqualCheckChanged()
{
    emit dataChanged(QModelIndex(), QModelIndex());
}

void PropertyTypeModel_Model::onInheritanceChanged()
{
    emit dataChanged(QModelIndex(), QModelIndex());
}

} // namespace model
