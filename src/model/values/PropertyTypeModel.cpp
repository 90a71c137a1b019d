// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyTypeModel.h"

namespace model {

namespace {

const PropertyTypeModel* currentTable = nullptr;

} // namespace

PropertyTypeModel::PropertyTypeModel(int domainType)
    : m_domainType(domainType)
{ }

PropertyTypeModel::~PropertyTypeModel()
{
    if (currentTable == this)
        currentTable = nullptr;
}

bool PropertyTypeModel::isActive(const QString& keyText) const
{
    return !m_inactiveKeyTexts.contains(keyText);
}

void PropertyTypeModel::setActive(const QString& keyText, bool active)
{
    if (active)
        m_inactiveKeyTexts.remove(keyText);
    else
        m_inactiveKeyTexts.insert(keyText);
}

void PropertyTypeModel::setKeysActive(const QSet<PropertyTypeKey>& keys, bool active)
{
    for (const PropertyTypeKey& key : keys)
        setActive(key.toString(), active);
}

void PropertyTypeModel::setAllActive(bool active)
{
    m_inactiveKeyTexts.clear();
    if (active)
        return;
    for (const PropertyTypeKey& key : qAsConst(m_keys))
        m_inactiveKeyTexts.insert(key.toString());
}

QSet<PropertyTypeKey> PropertyTypeModel::propertyTypeSet() const
{
    return QSet<PropertyTypeKey>(m_keys.cbegin(), m_keys.cend());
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

void PropertyTypeModel::makeCurrent() const { currentTable = this; }

const PropertyTypeModel* PropertyTypeModel::current() { return currentTable; }

} // namespace model
