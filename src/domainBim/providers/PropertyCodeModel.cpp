// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/PropertyCodeModel.h"

#include "domainBim/providers/PropertyCode.h"
#include "model/objects/IPropertyProvider.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/xml/repositoryXml.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace domainBim {

namespace {

const QString noTypeText = QStringLiteral("ERROR: NO PROP");

model::PropertyType* registeredType(const PropertyCode* code)
{
    return model::findPropertyType(code->key());
}

/// The text a column sorts by; false when the code has none (its type is not registered).
bool sortText(const PropertyCode* code, int column, QString& text)
{
    if (column == PropertyCodeModel::NameColumn) {
        text = code->key().name().toLower();
        return true;
    }
    if (column == PropertyCodeModel::DataTypeColumn) {
        text = model::dataTypeToString(code->key().dataType());
        return true;
    }
    const model::PropertyType* type = registeredType(code);
    if (!type)
        return false;
    text = (column == PropertyCodeModel::DisplayNameColumn ? type->displayText() : type->unit())
               .toLower();
    return true;
}

} // namespace

PropertyCodeModel::PropertyCodeModel(QObject* parent)
    : basic::TableModel(parent)
{ }

PropertyCodeModel::~PropertyCodeModel() { qDeleteAll(m_codes); }

PropertyCode* PropertyCodeModel::codeAt(int row) const { return m_codes.value(row); }

PropertyCode* PropertyCodeModel::findCode(const model::PropertyTypeKey& key, int* row) const
{
    for (int i = 0; i < m_codes.size(); ++i) {
        if (m_codes.at(i)->key() == key) {
            if (row)
                *row = i;
            return m_codes.at(i);
        }
    }
    if (row)
        *row = -1;
    return nullptr;
}

bool PropertyCodeModel::hasKeyText(const QString& keyText) const
{
    return std::any_of(m_codes.cbegin(), m_codes.cend(),
        [&](const PropertyCode* code) { return code->key().toString() == keyText; });
}

int PropertyCodeModel::addPropertyScript(const QString& name, int dataType,
    const QString& displayName, const QString& valueCode, const QString& unit, bool caching)
{
    auto code = std::make_unique<PropertyCode>();
    code->setCaching(caching);
    const auto nameTaken = [this](const QString& candidate) {
        return std::any_of(m_codes.cbegin(), m_codes.cend(),
            [&](const PropertyCode* other) { return other->key().name() == candidate; });
    };
    QString uniqueName = name;
    for (int number = 2; nameTaken(uniqueName); ++number)
        uniqueName = QStringLiteral("%1%2(%3)").arg(name, QStringLiteral("~")).arg(number);

    model::PropertyType* type
        = model::registerPropertyType(uniqueName, dataType, providerDomains(), unit, true);
    if (!displayName.isEmpty() && displayName != name)
        type->setDisplayName(displayName);
    code->setKey(type->key());
    code->setValueCode(valueCode);

    beginResetModelNested();
    m_codes.append(code.release());
    endResetModelNested();
    notifyProvider();
    return m_codes.size() - 1;
}

int PropertyCodeModel::removePropertyScript(const QString& name, int dataType)
{
    int row = -1;
    if (!findCode(model::PropertyTypeKey(name, dataType), &row))
        return 0;
    removeRow(row);
    return 1;
}

void PropertyCodeModel::removeRow(int row)
{
    if (row < 0 || row >= m_codes.size())
        return;
    beginResetModelNested();
    delete m_codes.takeAt(row);
    endResetModelNested();
    notifyProvider();
}

void PropertyCodeModel::clearCaches(const model::PropertyTypeKey& key)
{
    if (PropertyCode* code = findCode(key))
        code->clearCaches();
}

void PropertyCodeModel::clearAllCaches()
{
    for (PropertyCode* code : qAsConst(m_codes))
        code->clearCaches();
}

void PropertyCodeModel::clear()
{
    beginResetModelNested();
    qDeleteAll(m_codes);
    m_codes.clear();
    endResetModelNested();
}

QVariant PropertyCodeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const PropertyCode* code = codeAt(index.row());
    const model::PropertyType* type = code ? registeredType(code) : nullptr;
    if (!type)
        return noTypeText;
    switch (index.column()) {
    case NameColumn:
        return type->name();
    case DisplayNameColumn:
        return role == Qt::EditRole ? type->displayName() : type->displayText();
    case UnitColumn:
        return type->unit();
    case DataTypeColumn:
        return model::dataTypeToString(type->dataType());
    default:
        return QVariant();
    }
}

bool PropertyCodeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    PropertyCode* code = codeAt(index.row());
    model::PropertyType* type = code ? registeredType(code) : nullptr;
    if (!type)
        return false;
    const QString text = value.toString();
    switch (index.column()) {
    case NameColumn:
    case DataTypeColumn: {
        const bool renaming = index.column() == NameColumn;
        const model::PropertyTypeKey newKey = renaming
            ? model::PropertyTypeKey(text, type->dataType())
            : model::PropertyTypeKey(type->name(), model::dataTypeFromString(text));
        if (renaming ? text.isEmpty() || text == type->name()
                     : newKey.dataType() == type->dataType())
            return false;
        if (hasKeyText(newKey.toString())) {
            emit dataError(index, newKey.toString());
            return false;
        }
        // A new name keeps the inheritance of the old type; a new data type is registered as
        // inheritable, as every newly added script type is.
        model::PropertyType* newType = model::registerPropertyType(newKey.name(), newKey.dataType(),
            providerDomains(), type->unit(), renaming ? type->isInheritable() : true);
        if (renaming) {
            if (!type->isDisplayNameEmpty())
                newType->setDisplayName(type->displayName());
        } else {
            newType->setDisplayName(type->displayText());
        }
        code->setKey(newType->key());
        break;
    }
    case DisplayNameColumn:
        if (text == type->displayText())
            return false;
        type->setDisplayName(text);
        break;
    case UnitColumn:
        if (text == type->unit())
            return false;
        type->setUnit(model::normalizedUnitCode(text));
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    notifyProvider();
    return true;
}

Qt::ItemFlags PropertyCodeModel::flags(const QModelIndex& index) const
{
    return basic::TableModel::flags(index) | Qt::ItemIsEditable;
}

void PropertyCodeModel::sort(int column, Qt::SortOrder order)
{
    if (column < NameColumn || column > DataTypeColumn)
        return;
    struct Entry
    {
        PropertyCode* code;
        bool hasText;
        QString text;
    };
    std::vector<Entry> entries;
    entries.reserve(m_codes.size());
    for (PropertyCode* code : qAsConst(m_codes)) {
        Entry entry { code, false, QString() };
        entry.hasText = sortText(code, column, entry.text);
        entries.push_back(entry);
    }
    const bool ascending = order == Qt::AscendingOrder;
    // Codes without a text go last in both orders.
    std::stable_sort(entries.begin(), entries.end(), [ascending](const Entry& a, const Entry& b) {
        if (a.hasText != b.hasText)
            return a.hasText;
        return ascending ? a.text < b.text : b.text < a.text;
    });
    emit layoutAboutToBeChanged();
    for (int i = 0; i < m_codes.size(); ++i)
        m_codes[i] = entries[i].code;
    emit layoutChanged();
}

QStringList PropertyCodeModel::headerLabels() const
{
    static const QStringList labels
        = { tr("Name"), tr("Display Name"), tr("Unit"), tr("Datatype") };
    return labels;
}

void PropertyCodeModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_codes.size() && second < m_codes.size())
        m_codes.swapItemsAt(first, second);
}

QString PropertyCodeModel::rowSearchText(int row) const
{
    const PropertyCode* code = codeAt(row);
    const model::PropertyType* type = code ? registeredType(code) : nullptr;
    if (!type)
        return QString();
    return type->keyText() + type->unit() + type->displayText();
}

int PropertyCodeModel::providerDomains() const
{
    return m_provider ? m_provider->supportedDomains() : model::DomainAll;
}

void PropertyCodeModel::notifyProvider()
{
    if (m_provider)
        m_provider->notifyPropertyTypesChanged(model::nextPropertyTypeUpdateNumber());
}

} // namespace domainBim
