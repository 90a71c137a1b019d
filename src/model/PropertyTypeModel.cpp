#include "model/PropertyTypeModel.h"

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
