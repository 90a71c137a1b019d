// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ISerializable.h"
#include "basic/files.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace basic {

const QString charactersKey = QStringLiteral("[characters]");
const QString dummyKey = QStringLiteral("dummy");

namespace {

const QString namespaceUriKey = QStringLiteral("NamespaceUri");
const QString documentEncodingKey = QStringLiteral("DocumentEncoding");
const QString documentVersionKey = QStringLiteral("DocumentVersion");
const QString standaloneDocumentKey = QStringLiteral("StandaloneDocument");
const QString attributeValueKey = QStringLiteral("Value");
const QString attributeNamespaceUriKey = QStringLiteral("NamespaceUri");
const QString attributePrefixKey = QStringLiteral("Prefix");
const QString attributeQualifiedNameKey = QStringLiteral("QualifiedName");

// Nesting limit of the element readers: deeper documents are refused instead of exhausting
// the stack.
const int maxElementDepth = 1024;

// Variant maps of XML keep repeated names as repeated keys; QMultiMap is the same map with
// the operations for them.
using MultiMap = QMultiMap<QString, QVariant>;

QString unexpectedTokenText(const QXmlStreamReader& reader)
{
    return QCoreApplication::translate("basic", "unexpected XML tokenType %1 (%2)")
        .arg(reader.tokenString())
        .arg(static_cast<int>(reader.tokenType()));
}

QString maxDepthText() { return QCoreApplication::translate("basic", "max depth exceeded"); }

void setReaderError(ErrorCode& error, const QXmlStreamReader& reader)
{
    error.code = -1;
    error.setMessage(reader.errorString());
    qDebug() << "XML read error:" << reader.errorString() << "line" << reader.lineNumber();
}

// ---------------------------------------------------------------------------------------
// Writing

QString shortKey(const QString& key, const QString& separator)
{
    if (separator.isEmpty())
        return key;
    const int pos = key.indexOf(separator);
    return pos < 0 ? key : key.mid(pos + separator.size());
}

bool isContainer(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::QVariantMap || type == QMetaType::QVariantList;
}

QString valueText(const QVariant& value, int precision)
{
    const int type = value.userType();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', precision);
    return value.toString();
}

// The entries of a key in insertion order (QMap returns repeated keys newest first), so that
// repeated elements read from a document are written back in document order.
QVariantList valuesInOrder(const MultiMap& map, const QString& key)
{
    QVariantList values = map.values(key);
    std::reverse(values.begin(), values.end());
    return values;
}

struct WriteOptions
{
    const QStringList& attributeNames;
    int precision;
    const QString& keySeparator;
};

void writeMapContent(QXmlStreamWriter& writer, const QVariantMap& map, const WriteOptions& o);

// One value as an element named name (list items always become elements).
void writeElement(
    QXmlStreamWriter& writer, const QString& name, const QVariant& value, const WriteOptions& o)
{
    const int type = value.userType();
    if (type == QMetaType::QVariantMap) {
        writer.writeStartElement(name);
        writeMapContent(writer, value.toMap(), o);
        writer.writeEndElement();
    } else if (type == QMetaType::QVariantList) {
        writer.writeStartElement(name);
        const QString itemName = listItemName(name);
        for (const QVariant& item : value.toList())
            writeElement(writer, itemName, item, o);
        writer.writeEndElement();
    } else {
        writeXmlTextElement(writer, name, valueText(value, o.precision));
    }
}

void writeMapContent(QXmlStreamWriter& writer, const QVariantMap& variantMap, const WriteOptions& o)
{
    const MultiMap map(variantMap);
    const QStringList keys = map.uniqueKeys();
    // The stream writer needs every attribute before the first child element. An attribute
    // name may occur only once per element, so repeated keys give one attribute.
    QSet<QString> attributesWritten;
    for (const QString& key : keys) {
        const QString name = shortKey(key, o.keySeparator);
        if (!o.attributeNames.contains(name))
            continue;
        for (const QVariant& value : valuesInOrder(map, key)) {
            if (isContainer(value) || attributesWritten.contains(name))
                continue;
            writer.writeAttribute(name, valueText(value, o.precision));
            attributesWritten.insert(name);
        }
    }
    for (const QString& key : keys) {
        const QString name = shortKey(key, o.keySeparator);
        const bool isAttribute = o.attributeNames.contains(name);
        for (const QVariant& value : valuesInOrder(map, key)) {
            if (isAttribute && !isContainer(value))
                continue;
            writeElement(writer, name, value, o);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Reading

QString orderedKey(
    const QString& name, const QStringList& orderedNames, OrderedKeyGenerator& generator)
{
    return orderedNames.contains(name) ? generator.nextKey(name) : name;
}

// Reads the element at which the reader stands; depthLeft is the number of further levels
// that may still be entered below it. A failure sets a negative code, which every caller up
// the recursion passes on unchanged.
QVariant readElement(ErrorCode& error, QXmlStreamReader& reader, bool asList,
    const QStringList& orderedNames, int depthLeft)
{
    if (depthLeft < 0) {
        error.code = -2;
        error.setMessage(maxDepthText());
        qDebug() << "XML read error:" << maxDepthText();
        return QVariant();
    }

    OrderedKeyGenerator generator;
    MultiMap map;
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.name().toString();
        map.insert(orderedKey(name, orderedNames, generator), attribute.value().toString());
    }

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() || reader.isEndDocument())
            break;
        if (reader.isStartElement()) {
            const QString key = orderedKey(reader.name().toString(), orderedNames, generator);
            const QVariant child = readElement(error, reader, asList, orderedNames, depthLeft - 1);
            if (error.code < 0)
                return QVariant();
            map.insert(key, child);
        } else if (reader.isCharacters()) {
            const QString text = reader.text().toString().trimmed();
            if (!text.isEmpty())
                map.replace(charactersKey, text);
        }
    }
    if (reader.hasError()) {
        // A document that breaks off or turns malformed inside the element is a failure,
        // not a shorter result.
        setReaderError(error, reader);
        return QVariant();
    }

    error.code = ErrorCode::successCode;
    if (asList && map.size() >= 2) {
        const QStringList keys = map.uniqueKeys();
        if (keys.size() == 1)
            return valuesInOrder(map, keys.first());
    }
    const auto characters = map.constFind(charactersKey);
    if (characters != map.constEnd())
        return characters.value();
    return QVariantMap(map);
}

// Clears the code and moves to the first token; false (with the code set) on a reader error.
bool startReading(ErrorCode& error, QXmlStreamReader& reader)
{
    error.clear();
    if (!reader.hasError() && reader.tokenType() == QXmlStreamReader::NoToken)
        reader.readNext();
    if (reader.hasError()) {
        setReaderError(error, reader);
        return false;
    }
    return true;
}

QVariantMap readDocument(
    ErrorCode& error, QXmlStreamReader& reader, bool asList, const QStringList& orderedNames)
{
    if (!startReading(error, reader))
        return QVariantMap();
    if (!reader.isStartDocument() && !reader.isStartElement()) {
        error.code = -2;
        error.setMessage(unexpectedTokenText(reader));
        qDebug() << "XML read error:" << error.message();
        return QVariantMap();
    }

    OrderedKeyGenerator generator;
    MultiMap map;
    reader.readNext();
    while (!reader.atEnd() && !reader.isEndDocument() && !reader.isEndElement()) {
        if (reader.isStartElement()) {
            const QString key = orderedKey(reader.name().toString(), orderedNames, generator);
            error.clear();
            const QVariant child
                = readElement(error, reader, asList, orderedNames, maxElementDepth);
            if (error.code < 0)
                return QVariantMap();
            map.insert(key, child);
        }
        reader.readNext();
    }
    if (reader.hasError()) {
        setReaderError(error, reader);
        return QVariantMap();
    }
    return QVariantMap(map);
}

QVariantMap readFullFidelity(QXmlStreamReader& reader, const QString& prefix, int depth)
{
    if (depth < 0) {
        qDebug() << maxDepthText();
        // Pass over the whole element, so that its content is not taken for its parent's.
        if (reader.isStartElement())
            reader.skipCurrentElement();
        return QVariantMap();
    }
    if (reader.hasError()) {
        qDebug() << reader.errorString();
        return QVariantMap();
    }
    if (reader.tokenType() == QXmlStreamReader::NoToken)
        reader.readNext();
    if (!reader.isStartDocument() && !reader.isStartElement()) {
        qDebug() << unexpectedTokenText(reader);
        return QVariantMap();
    }

    MultiMap map;
    if (reader.isStartElement()) {
        const QString uri = reader.namespaceUri().toString();
        if (!uri.isEmpty())
            map.insert(prefix + namespaceUriKey, uri);
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            QVariantMap entry;
            entry.insert(attributeValueKey, attribute.value().toString());
            if (!attribute.namespaceUri().isEmpty())
                entry.insert(attributeNamespaceUriKey, attribute.namespaceUri().toString());
            if (!attribute.prefix().isEmpty())
                entry.insert(attributePrefixKey, attribute.prefix().toString());
            entry.insert(attributeQualifiedNameKey, attribute.qualifiedName().toString());
            map.insert(prefix + attribute.name().toString(), entry);
        }
    } else {
        map.insert(prefix + documentEncodingKey, reader.documentEncoding().toString());
        map.insert(prefix + documentVersionKey, reader.documentVersion().toString());
        map.insert(prefix + standaloneDocumentKey, reader.isStandaloneDocument());
    }

    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return QVariantMap(map);
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            map.insert(name, readFullFidelity(reader, prefix, depth - 1));
            break;
        }
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            map.insert(prefix + reader.tokenString(), reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            map.insert(prefix + reader.processingInstructionTarget().toString(),
                reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::Invalid:
            qDebug() << reader.errorString();
            break;
        default:
            qDebug() << unexpectedTokenText(reader);
            break;
        }
    }
    return QVariantMap(map);
}

} // namespace

QString OrderedKeyGenerator::nextKey(const QString& name)
{
    return QStringLiteral("%1%2%3")
        .arg(m_counter++, m_width, 10, QLatin1Char('0'))
        .arg(m_separator, name);
}

void writeVariantMap(QXmlStreamWriter& writer, const QVariantMap& map,
    const QStringList& attributeNames, int precision, const QString& keySeparator)
{
    writeMapContent(writer, map, WriteOptions { attributeNames, precision, keySeparator });
}

bool writeVariantMapFile(const QString& path, const QVariantMap& map,
    const QStringList& attributeNames, int precision, const QString& keySeparator)
{
    return writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writeVariantMap(writer, map, attributeNames, precision, keySeparator);
    }).succeeded();
}

void writeVariantMapElement(const ISerializable& object, QXmlStreamWriter& writer,
    const QString& elementName, int precision, const QStringList& excludedKeys,
    const QStringList& attributeNames)
{
    const QVariantMap map = object.write(excludedKeys);
    if (elementName.isEmpty()) {
        writeVariantMap(writer, map, attributeNames, precision);
    } else {
        QVariantMap wrapped;
        wrapped.insert(elementName, map);
        writeVariantMap(writer, wrapped, attributeNames, precision);
    }
}

QVariant readXmlElement(
    ErrorCode& error, QXmlStreamReader& reader, bool asList, const QStringList& orderedNames)
{
    if (!startReading(error, reader))
        return QVariant();
    if (!reader.isStartElement()) {
        error.code = -2;
        error.setMessage(unexpectedTokenText(reader));
        qDebug() << "XML read error:" << error.message();
        return QVariant();
    }
    return readElement(error, reader, asList, orderedNames, maxElementDepth);
}

QVariantMap readXmlElementToMap(
    ErrorCode& error, QXmlStreamReader& reader, bool asList, const QStringList& orderedNames)
{
    const QVariant value = readXmlElement(error, reader, asList, orderedNames);
    if (error.code <= 0)
        return QVariantMap();
    if (value.userType() == QMetaType::QVariantMap)
        return value.toMap();
    error.code = 2;
    QVariantMap wrapped;
    wrapped.insert(dummyKey, value);
    return wrapped;
}

QVariantMap readXmlDocument(
    ErrorCode& error, QXmlStreamReader& reader, bool asList, const QStringList& orderedNames)
{
    return readDocument(error, reader, asList, orderedNames);
}

QVariantMap readXmlFile(
    ErrorCode& error, const QString& path, bool asList, const QStringList& orderedNames)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error.code = -1;
        error.setMessage(QCoreApplication::translate("basic", "cannot open file %1: %2")
                             .arg(path, file.errorString()));
        return QVariantMap();
    }
    QXmlStreamReader reader(&file);
    return readXmlDocument(error, reader, asList, orderedNames);
}

QVariantMap readXmlToVariantMap(QXmlStreamReader& reader, const QString& keyPrefix, int depth)
{
    return readFullFidelity(reader, keyPrefix, depth);
}

} // namespace basic
