// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace basic {

class ISerializable;

/// Makes keys that keep document order inside a sorted QVariantMap: "00001__point",
/// "00002__point", ... The first number and the separator can be chosen (BCF maps count from 0
/// with "###").
class OrderedKeyGenerator
{
public:
    OrderedKeyGenerator() = default;
    OrderedKeyGenerator(int firstNumber, const QString& separator)
        : m_counter(firstNumber)
        , m_separator(separator)
    { }

    QString nextKey(const QString& name);

private:
    int m_counter = 1;
    int m_width = 5;
    QString m_separator = QStringLiteral("__");
};

extern const QString charactersKey; // "[characters]"
extern const QString dummyKey; // "dummy"

// JSON
QVariantMap jsonToVariantMap(const QString& text);
QVariant jsonToVariant(const QString& text);
/// Reads the file as UTF-8 JSON; an empty map when it cannot be opened or parsed.
QVariantMap readJsonFile(const QString& path);
/// The map (or, with keys, only its entries under those keys) as JSON; empty when keys match
/// nothing.
QString variantMapToJson(
    const QVariantMap& map, const QStringList* keys = nullptr, bool indented = false);

// XML writing
void writeVariantMap(QXmlStreamWriter& writer, const QVariantMap& map,
    const QStringList& attributeNames = QStringList(), int precision = 6,
    const QString& keySeparator = QString());
/// Writes the map as a whole XML document; false when the file cannot be written. A failed write
/// leaves an earlier file intact.
bool writeVariantMapFile(const QString& path, const QVariantMap& map,
    const QStringList& attributeNames = QStringList(), int precision = 6,
    const QString& keySeparator = QString());
void writeVariantMapElement(const ISerializable& object, QXmlStreamWriter& writer,
    const QString& elementName, int precision = 6, const QStringList& excludedKeys = QStringList(),
    const QStringList& attributeNames = QStringList());

// XML reading. The error code is cleared first; afterwards it is 1 (or 2, see
// readXmlElementToMap) on success, 0 when no element was found, -1 for XML that cannot be parsed
// or breaks off (the result is then empty), -2 at an unexpected token or for elements nested
// deeper than 1025 levels.
QVariant readXmlElement(ErrorCode& error, QXmlStreamReader& reader, bool asList = true,
    const QStringList& orderedNames = QStringList());
QVariantMap readXmlElementToMap(ErrorCode& error, QXmlStreamReader& reader, bool asList = true,
    const QStringList& orderedNames = QStringList());
QVariantMap readXmlDocument(ErrorCode& error, QXmlStreamReader& reader, bool asList = true,
    const QStringList& orderedNames = QStringList());
QVariantMap readXmlFile(ErrorCode& error, const QString& path, bool asList = true,
    const QStringList& orderedNames = QStringList());
/// Full-fidelity reader: namespaces, attributes with prefixes, comments and processing
/// instructions under keys that begin with keyPrefix.
QVariantMap readXmlToVariantMap(
    QXmlStreamReader& reader, const QString& keyPrefix = QStringLiteral("."), int depth = 1024);

// Small helpers
void removeKeys(QVariantMap& map, const QStringList& keys);
/// "pointList" gives "point"; "items" gives "itemsListNode".
QString listItemName(const QString& name);
QString xmlEscape(const QString& text);
void removeXmlControlChars(QString& text);
void replaceXmlControlChars(QString& text, QChar replacement);
/// Writes text content so that it reads back unchanged: XML readers turn a raw carriage return
/// into a line feed, so carriage returns go out as character references.
void writeXmlText(QXmlStreamWriter& writer, const QString& text);
/// An element holding only the text, written as by writeXmlText.
void writeXmlTextElement(QXmlStreamWriter& writer, const QString& name, const QString& text);
/// Writes the attributes "user" and "date" on the open element.
void writeUserDate(QXmlStreamWriter& writer);
/// The "saved" attribute of side files: the current time in ISO 8601 form, "#", the user name.
void writeSavedStamp(QXmlStreamWriter& writer);
QString xsiNamespace();
/// Qualified name and "ID" attribute of the first element of an XML text.
QPair<QString, QString> readRootElementAndId(const QString& xml);

} // namespace basic
