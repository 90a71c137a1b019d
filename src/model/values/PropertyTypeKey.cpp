// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyTypeKey.h"

#include "model/values/dataTypes.h"

namespace model {

namespace {

const QChar substituteChar(0x1A);
const QString separator = QStringLiteral("##");

QString withoutSubstitutes(const QString& name)
{
    if (!name.contains(substituteChar))
        return name;
    QString cleaned = name;
    cleaned.remove(substituteChar);
    return cleaned;
}

} // namespace

PropertyTypeKey::PropertyTypeKey(const QString& name, int dataType)
    : m_name(withoutSubstitutes(name))
    , m_dataType(dataType)
{ }

bool PropertyTypeKey::isValid() const { return m_dataType != -1 && !m_name.isEmpty(); }

QString PropertyTypeKey::toString() const
{
    return m_name + separator + dataTypeToString(m_dataType);
}

bool PropertyTypeKey::operator==(const PropertyTypeKey& other) const
{
    return this == &other || (m_dataType == other.m_dataType && m_name == other.m_name);
}

QString propertyTypeKeyString(const QString& name, int dataType)
{
    return withoutSubstitutes(name) + separator + dataTypeToString(dataType);
}

QString propertyTypeKeyString(const PropertyTypeKey& key) { return key.toString(); }

QString propertyTypeKeyNamePart(const QString& text)
{
    const int at = text.lastIndexOf(separator);
    return at < 0 ? text : text.left(at);
}

int propertyTypeKeyDataType(const QString& text)
{
    // Without a separator the text after the first character is taken as the type name, which
    // gives 0 for every ordinary name.
    const int at = text.lastIndexOf(separator);
    return dataTypeFromString(text.mid(at + separator.size()));
}

PropertyTypeKey propertyTypeKeyFromString(const QString& text)
{
    if (text.isEmpty())
        return PropertyTypeKey();
    return PropertyTypeKey(propertyTypeKeyNamePart(text), propertyTypeKeyDataType(text));
}

} // namespace model
