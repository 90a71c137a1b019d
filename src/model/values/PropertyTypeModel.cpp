// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyTypeModel.h"

#include "model/filters/TableColumnsModel.h"
#include "model/filters/TableColumnsVisibleModel.h"
#include "model/objects/IPropertyProvider.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelIcons.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyTypeTexts.h"

#include <QHash>
#include <QPixmap>

#include <algorithm>

namespace model {

namespace {

const PropertyTypeModel* currentTable = nullptr;

using KeyOrder = bool (*)(const PropertyTypeKey&, const PropertyTypeKey&);

/// The ordering of a sortable column; null for the others.
KeyOrder orderOfColumn(int column, bool descending)
{
    switch (column) {
    case PropertyTypeModel::ColumnActive:
        return descending ? greaterByActive : lessByActive;
    case PropertyTypeModel::ColumnName:
        return descending ? greaterByName : lessByName;
    case PropertyTypeModel::ColumnDisplayName:
        return descending ? greaterByDisplayText : lessByDisplayText;
    case PropertyTypeModel::ColumnDataType:
        return descending ? greaterByDataType : lessByDataType;
    case PropertyTypeModel::ColumnUnit:
        return descending ? greaterByUnit : lessByUnit;
    case PropertyTypeModel::ColumnDomain:
        return descending ? greaterByDomain : lessByDomain;
    case PropertyTypeModel::ColumnEqualCheck:
        return descending ? greaterByEqualCheck : lessByEqualCheck;
    default:
        return nullptr;
    }
}

} // namespace

PropertyTypeModel::PropertyTypeModel(int domainType, QObject* parent)
    : basic::TableModel(parent)
    , m_domainType(domainType)
{ }

PropertyTypeModel::~PropertyTypeModel()
{
    if (currentTable == this)
        currentTable = nullptr;
}

void PropertyTypeModel::setKeys(const QList<PropertyTypeKey>& keys)
{
    beginResetModelNested();
    m_keys = keys;
    endResetModelNested();
    const QList<TableColumnsModel*> columnModels = m_columnModels;
    for (TableColumnsModel* model : columnModels)
        model->rebuild();
    emit availablePropertyTypesChanged();
}

QSet<PropertyTypeKey> PropertyTypeModel::propertyTypeSet() const
{
    return QSet<PropertyTypeKey>(m_keys.cbegin(), m_keys.cend());
}

QList<PropertyTypeKey> PropertyTypeModel::keysForDomain(int domainMask) const
{
    QList<PropertyTypeKey> keys;
    for (const PropertyTypeKey& key : m_keys) {
        const PropertyType* type = findPropertyType(key);
        if (type && flagsContainedIn(domainMask, type->domains()))
            keys.append(key);
    }
    return keys;
}

bool PropertyTypeModel::isActive(const QString& keyText) const
{
    return !m_inactiveKeyTexts.contains(keyText);
}

QStringList PropertyTypeModel::activeKeyTexts() const
{
    QStringList texts;
    for (const PropertyTypeKey& key : m_keys) {
        const QString text = key.toString();
        if (isActive(text))
            texts.append(text);
    }
    return texts;
}

QSet<PropertyTypeKey> PropertyTypeModel::activeKeySet() const
{
    QSet<PropertyTypeKey> keys;
    for (const PropertyTypeKey& key : m_keys) {
        if (isActive(key.toString()))
            keys.insert(key);
    }
    return keys;
}

QSet<PropertyTypeKey> PropertyTypeModel::inactiveKeySet() const
{
    QSet<PropertyTypeKey> keys;
    for (const PropertyTypeKey& key : m_keys) {
        if (!isActive(key.toString()))
            keys.insert(key);
    }
    return keys;
}

void PropertyTypeModel::setActive(const QString& keyText, bool active)
{
    beginActiveUpdate();
    if (active)
        m_inactiveKeyTexts.remove(keyText);
    else
        m_inactiveKeyTexts.insert(keyText);
    endActiveUpdate();
}

void PropertyTypeModel::setAllActive(bool active)
{
    beginActiveUpdate();
    m_inactiveKeyTexts.clear();
    if (!active) {
        for (const PropertyTypeKey& key : qAsConst(m_keys))
            m_inactiveKeyTexts.insert(key.toString());
    }
    endActiveUpdate();
}

void PropertyTypeModel::toggleActive(const QList<PropertyTypeKey>& keys)
{
    beginActiveUpdate();
    for (const PropertyTypeKey& key : keys) {
        const QString text = key.toString();
        if (!m_inactiveKeyTexts.remove(text))
            m_inactiveKeyTexts.insert(text);
    }
    endActiveUpdate();
}

void PropertyTypeModel::setKeysActive(const QSet<PropertyTypeKey>& keys, bool active)
{
    beginActiveUpdate();
    for (const PropertyTypeKey& key : keys)
        setActive(key.toString(), active);
    endActiveUpdate();
}

void PropertyTypeModel::setMarked(const QStringList& keyTexts, bool active)
{
    beginActiveUpdate();
    for (const QString& text : keyTexts)
        setActive(text, active);
    endActiveUpdate();
}

void PropertyTypeModel::beginActiveUpdate() { ++m_activeHold; }

void PropertyTypeModel::endActiveUpdate()
{
    if (m_activeHold <= 0 || --m_activeHold > 0)
        return;
    const QList<TableColumnsModel*> columnModels = m_columnModels;
    for (TableColumnsModel* model : columnModels) {
        const QStringList shown = model->markedKeyTexts();
        for (const QString& text : shown) {
            if (!isActive(text))
                model->hideColumn(propertyTypeKeyFromString(text));
        }
        model->refresh();
    }
    emit setActiveChanged();
}

bool PropertyTypeModel::isEqualCheck(const QString& keyText) const
{
    return m_equalCheckKeyTexts.contains(keyText);
}

void PropertyTypeModel::setEqualCheck(const QString& keyText, bool on)
{
    if (on)
        m_equalCheckKeyTexts.insert(keyText);
    else
        m_equalCheckKeyTexts.remove(keyText);
}

void PropertyTypeModel::setEqualCheckKeys(const QList<PropertyTypeKey>& keys, bool on)
{
    ++m_equalCheckHold;
    m_equalCheckKeyTexts.clear();
    for (const PropertyTypeKey& key : keys)
        setEqualCheck(key.toString(), on);
    endEqualCheckUpdate();
}

void PropertyTypeModel::toggleEqualCheck(const QList<PropertyTypeKey>& keys)
{
    ++m_equalCheckHold;
    for (const PropertyTypeKey& key : keys) {
        const QString text = key.toString();
        if (!m_equalCheckKeyTexts.remove(text))
            m_equalCheckKeyTexts.insert(text);
    }
    endEqualCheckUpdate();
}

void PropertyTypeModel::endEqualCheckUpdate()
{
    if (--m_equalCheckHold == 0)
        emit setEqualCheckChanged();
}

void PropertyTypeModel::addColumnModel(TableColumnsModel* model)
{
    if (model)
        m_columnModels.append(model);
}

void PropertyTypeModel::removeColumnModel(TableColumnsModel* model)
{
    m_columnModels.removeAll(model);
}

void PropertyTypeModel::onPropertyTypesChanged(int updateNumber, const QString& providerName)
{
    Q_UNUSED(providerName)
    // Every provider that passes a notice on reaches this table with the same number.
    if (updateNumber == m_lastUpdateNumber)
        return;
    m_lastUpdateNumber = updateNumber;
    rebuild();
}

void PropertyTypeModel::onPropertyValuesChanged(
    int updateNumber, const QList<IObject*>& objects, const QString& providerName)
{
    Q_UNUSED(updateNumber)
    Q_UNUSED(objects)
    Q_UNUSED(providerName)
}

void PropertyTypeModel::addPropertyProvider(IPropertyProvider* provider, bool active)
{
    if (!provider || providerList().contains(provider))
        return;
    IPropertyConsumer::addPropertyProvider(provider, active);
    // A new provider brings its types now, whatever notice was handled last.
    rebuild();
}

void PropertyTypeModel::removePropertyProvider(IPropertyProvider* provider)
{
    if (!provider || !providerList().contains(provider))
        return;
    IPropertyConsumer::removePropertyProvider(provider);
    rebuild();
}

void PropertyTypeModel::rebuild()
{
    QHash<QString, PropertyTypeKey> found;
    const QList<IPropertyProvider*> providers = providerList();
    for (IPropertyProvider* provider : providers)
        provider->collectPropertyTypes(m_domainType, found);
    setKeys(found.values());
}

QStringList PropertyTypeModel::headerLabels() const
{
    static const QStringList labels = { QStringLiteral("  "), tr("Active"), tr("Name"),
        tr("Display Name"), tr("Datatype"), tr("Unit"), tr("Inh."), tr("Domain"), tr("=") };
    return labels;
}

void PropertyTypeModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_keys.size() && second < m_keys.size())
        m_keys.swapItemsAt(first, second);
}

QString PropertyTypeModel::rowSearchText(int row) const
{
    if (row < 0 || row >= m_keys.size())
        return QString();
    const PropertyTypeKey& key = m_keys.at(row);
    const PropertyType* type = findPropertyType(key);
    QString text = key.name();
    if (type && !type->displayText().isEmpty() && type->displayText() != key.name())
        text += type->displayText();
    text += dataTypeToString(key.dataType());
    if (type)
        text += type->unit();
    return text;
}

QVariant PropertyTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return QVariant();
    const PropertyTypeKey& key = m_keys.at(index.row());
    const PropertyType* type = findPropertyType(key);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case ColumnNumber:
            return index.row();
        case ColumnName:
            return key.name();
        case ColumnDisplayName:
            return type ? QVariant(type->displayText()) : QVariant();
        case ColumnDataType:
            return propertyTypeDataTypeText(key);
        case ColumnUnit:
            return type ? QVariant(type->unit()) : QVariant();
        case ColumnInheritable:
            return type ? QVariant(type->isInheritable()) : QVariant();
        case ColumnDomain:
            return type ? QVariant(domainTypesToString(type->domains())) : QVariant();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == ColumnActive)
            return QPixmap(isActive(key.toString()) ? checkedBoxIcon : uncheckedBoxIcon);
        if (index.column() == ColumnEqualCheck)
            return QPixmap(isEqualCheck(key.toString()) ? equalCheckIcon : emptyIcon);
        return QVariant();
    case Qt::ToolTipRole:
        if (!type)
            return key.name();
        return QStringLiteral("%1 / %2 / %3 / [%4]")
            .arg(type->name(), type->displayText(), dataTypeToString(key.dataType()), type->unit());
    case Qt::TextAlignmentRole:
        if (index.column() == ColumnActive)
            return int(Qt::AlignHCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

void PropertyTypeModel::sort(int column, Qt::SortOrder order)
{
    const KeyOrder less = orderOfColumn(column, order == Qt::DescendingOrder);
    if (!less)
        return;
    makeCurrent();
    // Only the shown rows take part, and they stay the shown ones; inactive types keep their
    // order behind the active ones.
    beginResetModel();
    const auto end = m_keys.begin() + std::min(visibleRowCount(), int(m_keys.size()));
    const auto activeEnd = std::stable_partition(m_keys.begin(), end,
        [this](const PropertyTypeKey& key) { return isActive(key.toString()); });
    std::stable_sort(m_keys.begin(), activeEnd, less);
    endResetModel();
}

void PropertyTypeModel::makeCurrent() const { currentTable = this; }

const PropertyTypeModel* PropertyTypeModel::current() { return currentTable; }

} // namespace model
