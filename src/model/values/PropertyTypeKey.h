// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>

namespace model {

/// Identifies a property type by its name together with its data type: "Height" as a double and
/// "Height" as a text are two types. Registries, access rights, repositories, tables and files
/// use the key text, for example "Height##xs:double".
class PropertyTypeKey
{
public:
    /// An empty name with data type -1 (undefined).
    PropertyTypeKey() = default;
    /// Every U+001A character is removed from the name.
    PropertyTypeKey(const QString& name, int dataType);

    const QString& name() const { return m_name; }
    int dataType() const { return m_dataType; }

    /// Data type not -1 and name not empty.
    bool isValid() const;
    /// The name, "##" and the data type's name in files.
    QString toString() const;

    bool operator==(const PropertyTypeKey& other) const;
    bool operator!=(const PropertyTypeKey& other) const { return !(*this == other); }

private:
    QString m_name;
    int m_dataType = -1;
};

/// Hash of a key for sets and hashes of keys.
inline uint qHash(const PropertyTypeKey& key, uint seed = 0)
{
    return ::qHash(key.name(), seed) ^ uint(key.dataType());
}

/// The key text of a name and data type ("Height##xs:double").
QString propertyTypeKeyString(const QString& name, int dataType);
QString propertyTypeKeyString(const PropertyTypeKey& key);
/// Parses a key text: the name is the part before the last "##", the data type is read from the
/// part after it (0 when that is no known name). An empty text gives an empty key (-1).
PropertyTypeKey propertyTypeKeyFromString(const QString& text);
/// The name part of a key text (everything before the last "##").
QString propertyTypeKeyNamePart(const QString& text);
/// The data-type part of a key text as a code.
int propertyTypeKeyDataType(const QString& text);

} // namespace model
