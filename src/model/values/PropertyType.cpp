// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyType.h"

#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

namespace model {

namespace {

QString withoutSubstitutes(const QString& name) { return PropertyTypeKey(name, -1).name(); }

bool isFormulaText(const QString& text) { return text.startsWith(QLatin1Char('=')); }

} // namespace

PropertyType::PropertyType() = default;

PropertyType::PropertyType(int dataType, const QString& name, int domains, const QString& unit,
    bool inheritable, bool creationFlag)
    : m_name(withoutSubstitutes(name))
    , m_dataType(dataType)
    , m_unit(unit)
    , m_domains(domains)
    , m_inheritable(inheritable)
    , m_creationFlag(creationFlag)
{
    registerPropertyType(m_name, m_dataType, m_domains, m_unit, m_inheritable, QString());
}

PropertyType::PropertyType(const QString& name, int domains, const QString& unit, bool inheritable,
    const QString& sourceDataTypeName)
    : m_name(withoutSubstitutes(name))
    , m_dataType(DataTypeUnknown)
    , m_unit(unit)
    , m_sourceDataTypeName(sourceDataTypeName)
    , m_domains(domains)
    , m_inheritable(inheritable)
{
    registerPropertyType(
        m_name, m_dataType, m_domains, m_unit, m_inheritable, m_sourceDataTypeName);
}

PropertyType::PropertyType(const PropertyType& other) { copyFields(other); }

PropertyType& PropertyType::operator=(const PropertyType& other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

PropertyType::~PropertyType()
{
    // Values keep a pointer to their type; a record must not go while any value points to it.
    Q_ASSERT(m_valueCount == 0);
}

void PropertyType::copyFields(const PropertyType& other)
{
    m_name = other.m_name;
    m_dataType = other.m_dataType;
    m_displayName = other.m_displayName;
    m_unit = other.m_unit;
    m_sourceDataTypeName = other.m_sourceDataTypeName;
    m_domains = other.m_domains;
    m_inheritable = other.m_inheritable;
    m_creationFlag = other.m_creationFlag;
    m_changed = other.m_changed;
    m_updated = other.m_updated;
}

QString PropertyType::keyText() const { return propertyTypeKeyString(m_name, m_dataType); }

QString PropertyType::displayText() const
{
    return m_displayName.isEmpty() ? m_name : m_displayName;
}

PropertyType* PropertyType::registeredOther() const
{
    if (m_registryOwned)
        return nullptr;
    PropertyType* registered = findPropertyTypeByKeyText(keyText());
    return registered == this ? nullptr : registered;
}

const PropertyType* PropertyType::valueRecord() const
{
    if (m_registryOwned)
        return this;
    if (const PropertyType* registered = findPropertyTypeByKeyText(keyText()))
        return registered;
    return registerPropertyType(
        m_name, m_dataType, m_domains, m_unit, m_inheritable, m_sourceDataTypeName);
}

void PropertyType::valueDestroyed() const
{
    --m_valueCount;
    if (m_valueCount <= 0 && m_retired)
        delete this;
}

void PropertyType::addDomains(int mask)
{
    m_domains |= mask;
    if (PropertyType* registered = registeredOther())
        registered->addDomains(mask);
}

void PropertyType::removeDomains(int mask)
{
    m_domains &= ~mask;
    if (PropertyType* registered = registeredOther())
        registered->removeDomains(mask);
}

void PropertyType::markChanged()
{
    m_changed = true;
    if (PropertyType* registered = registeredOther())
        registered->markChanged();
}

void PropertyType::clearChanged()
{
    m_changed = false;
    if (PropertyType* registered = registeredOther())
        registered->clearChanged();
}

void PropertyType::setDisplayName(const QString& text)
{
    PropertyType* registered = registeredOther();
    if (m_displayName != text) {
        m_displayName = text;
        m_changed = true;
        if (registered)
            registered->markChanged();
    }
    if (registered)
        registered->setDisplayName(text);
}

void PropertyType::setUnit(const QString& text)
{
    PropertyType* registered = registeredOther();
    if (m_unit != text) {
        m_unit = text;
        m_changed = true;
        if (registered)
            registered->markChanged();
    }
    if (registered)
        registered->setUnit(text);
}

void PropertyType::setInheritable(bool inheritable)
{
    PropertyType* registered = registeredOther();
    if (m_inheritable != inheritable) {
        m_inheritable = inheritable;
        m_changed = true;
        if (registered)
            registered->markChanged();
    }
    if (registered)
        registered->setInheritable(inheritable);
}

IProperty* PropertyType::createValue(const QVariant& value) const
{
    const QString text = value.toString();
    switch (m_dataType) {
    case DataTypeUnknown:
        return createUnknownValue(text);
    case DataTypeString:
        return new PropertyString(text, valueRecord());
    case DataTypeID:
        return new PropertyID(text, valueRecord());
    case DataTypeIDREF:
        return new PropertyIDREF(text, valueRecord());
    case DataTypeURI:
        return new PropertyURI(text, valueRecord());
    case DataTypeLong:
        if (isFormulaText(text)) {
            auto* formula = new PropertyLongSource(0, valueRecord());
            formula->setSourceText(text);
            return formula;
        }
        return new PropertyLong(value.toLongLong(), valueRecord());
    case DataTypeInt:
        if (isFormulaText(text)) {
            auto* formula = new PropertyIntSource(0, valueRecord());
            formula->setSourceText(text);
            return formula;
        }
        return new PropertyInt(propertyValueToInt(value), valueRecord());
    case DataTypeDouble:
        if (isFormulaText(text)) {
            auto* formula = new PropertyDoubleSource(0.0, valueRecord());
            formula->setSourceText(text);
            return formula;
        }
        return new PropertyDouble(value.toDouble(), valueRecord());
    case DataTypeFloat:
        if (isFormulaText(text)) {
            auto* formula = new PropertyFloatSource(0.0f, valueRecord());
            formula->setSourceText(text);
            return formula;
        }
        return new PropertyFloat(value.toFloat(), valueRecord());
    case DataTypeBool:
        return new PropertyBool(value.toBool(), valueRecord());
    case DataTypeDate:
        return new PropertyDate(value.toDate(), valueRecord());
    case DataTypeDateTime:
        return new PropertyDateTime(value.toDateTime(), valueRecord());
    default:
        return nullptr;
    }
}

IProperty* PropertyType::createColorValue(
    const QVariant& value, const QColor& foreground, const QColor& background) const
{
    IProperty* result = nullptr;
    switch (m_dataType) {
    case DataTypeString:
        result = new PropertyStringColor(value.toString(), valueRecord());
        break;
    case DataTypeLong:
        result = new PropertyLongColor(value.toLongLong(), valueRecord());
        break;
    case DataTypeInt:
        result = new PropertyIntColor(propertyValueToInt(value), valueRecord());
        break;
    case DataTypeDouble:
        result = new PropertyDoubleColor(value.toDouble(), valueRecord());
        break;
    case DataTypeFloat:
        result = new PropertyFloatColor(value.toFloat(), valueRecord());
        break;
    case DataTypeBool:
        result = new PropertyBoolColor(value.toBool(), valueRecord());
        break;
    case DataTypeDate:
        result = new PropertyDateColor(value.toDate(), valueRecord());
        break;
    case DataTypeDateTime:
        result = new PropertyDateTimeColor(value.toDateTime(), valueRecord());
        break;
    case DataTypeID:
        result = new PropertyIDColor(value.toString(), valueRecord());
        break;
    case DataTypeIDREF:
        result = new PropertyIDREFColor(value.toString(), valueRecord());
        break;
    case DataTypeURI:
        result = new PropertyURIColor(value.toString(), valueRecord());
        break;
    default:
        return nullptr;
    }
    result->setForegroundColor(foreground);
    result->setBackgroundColor(background);
    return result;
}

IProperty* PropertyType::createUnknownValue(const QString& text) const
{
    return new PropertyUnknownType(text, valueRecord());
}

} // namespace model
