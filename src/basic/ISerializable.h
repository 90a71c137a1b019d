// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVariantMap>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace basic {

/// Interface of objects that write themselves into a QVariantMap and read themselves back
/// (camera, lights, viewpoints, clipping options, domain elements ...). The map goes on to JSON
/// or XML through the helpers below.
class ISerializable
{
public:
    virtual ~ISerializable() = default;

    /// The object's values under their keys, leaving out every key in excludedKeys.
    virtual QVariantMap write(const QStringList& excludedKeys = QStringList()) const = 0;
    /// Fills the object from the map; true when the map held what the object needs.
    virtual bool read(const QVariantMap& map) = 0;

    QVariantMap toVariantMap() const { return write(QStringList()); }

    static QString toJson(const ISerializable& object,
        const QStringList& excludedKeys = QStringList(), bool indented = false);
    static bool fromJson(ISerializable& object, const QString& text);
    static bool writeXmlFile(const ISerializable& object, const QString& path,
        const QString& elementName, int precision = 6,
        const QStringList& excludedKeys = QStringList(),
        const QStringList& attributeNames = QStringList());
    /// Reads the children of the reader's element into a map and hands it to read().
    static bool readXml(ISerializable& object, QXmlStreamReader& reader);
    /// Reads a whole file; read() receives {root element name: root value}.
    static bool readXmlFile(ISerializable& object, const QString& path);
};

} // namespace basic
