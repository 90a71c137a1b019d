// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ISerializable.h"

#include "basic/variantMap.h"

#include <QXmlStreamReader>

namespace basic {

QString ISerializable::toJson(
    const ISerializable& object, const QStringList& excludedKeys, bool indented)
{
    return variantMapToJson(object.write(excludedKeys), nullptr, indented);
}

bool ISerializable::fromJson(ISerializable& object, const QString& text)
{
    const QVariantMap map = jsonToVariantMap(text);
    if (map.isEmpty())
        return false;
    return object.read(map);
}

bool ISerializable::writeXmlFile(const ISerializable& object, const QString& path,
    const QString& elementName, int precision, const QStringList& excludedKeys,
    const QStringList& attributeNames)
{
    QVariantMap map = object.write(excludedKeys);
    if (!elementName.isEmpty()) {
        QVariantMap wrapped;
        wrapped.insert(elementName, map);
        map = wrapped;
    }
    return writeVariantMapFile(path, map, attributeNames, precision);
}

bool ISerializable::readXml(ISerializable& object, QXmlStreamReader& reader)
{
    ErrorCode error;
    const QVariantMap map = readXmlDocument(error, reader, true);
    if (error.code <= 0 || map.isEmpty())
        return false;
    return object.read(map);
}

bool ISerializable::readXmlFile(ISerializable& object, const QString& path)
{
    ErrorCode error;
    const QVariantMap map = basic::readXmlFile(error, path, true);
    if (error.code <= 0 || map.isEmpty())
        return false;
    return object.read(map);
}

} // namespace basic
