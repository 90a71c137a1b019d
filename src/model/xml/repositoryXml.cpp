// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/xml/repositoryXml.h"

#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/repository/IModel.h"
#include "model/repository/Repository.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include "basic/IProgress.h"
#include "basic/UnitCatalog.h"
#include "basic/strings.h"
#include "basic/units.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace model {

namespace {

/// The link-rule marker is computed from the project's rules and never read from a file.
const QString linkRulePropertyName = QStringLiteral("vqLinkRule");
/// Names of model-format values whose ";"-separated parts are written one by one.
const QString multiPartPrefix = QStringLiteral("vqi");
const QChar partSeparator = QLatin1Char(';');

void setResult(int* result, int value)
{
    if (result)
        *result = value;
}

bool isIdType(int dataType) { return dataType == DataTypeID || dataType == DataTypeIDREF; }

/// The value's text as files hold it, without the control characters XML cannot carry.
QString storedText(const IProperty& value)
{
    QString text = value.value().toString();
    basic::removeXmlControlChars(text);
    return text;
}

/// The data-type name of a type as written: a name the program did not know is written back as
/// it was read.
QString dataTypeName(int dataType, const QString& sourceName)
{
    if (dataType == DataTypeUnknown && !sourceName.isEmpty())
        return sourceName;
    return dataTypeToString(dataType);
}

} // namespace

QString normalizedUnitCode(const QString& code)
{
    if (code.isEmpty())
        return code;
    const QString& listed = basic::UnitCatalog::unitCode(code);
    if (!listed.isEmpty())
        return listed;
    basic::registerUnit(code, code, 0, 0, QString(), 0.0);
    basic::UnitCatalog::defaultCatalog()->addUnit(code);
    return code;
}

QVariant propertyValueFromXmlText(const QString& text, int dataType, const IdReplacementMap& ids)
{
    const bool formula = text.startsWith(QLatin1Char('='));
    switch (dataType) {
    case DataTypeLong:
        return formula ? QVariant(text) : QVariant(text.toLongLong());
    case DataTypeInt:
        return formula ? QVariant(text) : QVariant(text.toInt());
    case DataTypeDouble:
        return formula ? QVariant(text) : QVariant(text.toDouble());
    case DataTypeFloat:
        return formula ? QVariant(text) : QVariant(text.toFloat());
    case DataTypeDate:
        return formula ? QVariant(text) : QVariant(QDate::fromString(text, Qt::ISODate));
    case DataTypeDateTime:
        return formula ? QVariant(text) : QVariant(QDateTime::fromString(text, Qt::ISODate));
    case DataTypeID:
    case DataTypeIDREF:
        return mappedIdOrSelf(ids, text);
    default:
        return text;
    }
}

// Writing.

void writeRepository(QXmlStreamWriter& writer, IdIndexMapper& elementRefs, Repository& repository,
    const QSet<QString>& ids, int* result)
{
    Q_UNUSED(result)
    QHash<QString, PropertyTypeKey> types;
    repository.collectPropertyTypeKeys(types);
    IdIndexMapper typeRefs;
    for (auto it = types.constBegin(); it != types.constEnd(); ++it)
        typeRefs.indexOf(it.key());

    QHash<QString, QVector<IProperty*>> values;
    repository.collectPropertyValues(values, ids.isEmpty() ? nullptr : &ids);

    IdIndexMapper ownRefs;
    if (elementRefs.table().isEmpty()) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            ownRefs.indexOf(it.key());
    }

    int ignored = 0;
    writer.writeStartElement(xml::repository);
    if (!ownRefs.table().isEmpty())
        writeIdMapping(writer, ownRefs);
    writePropertyTypeSection(writer, typeRefs, types, &ignored);
    writePropertySection(
        writer, ownRefs.table().isEmpty() ? elementRefs : ownRefs, typeRefs, values, &ignored);
    writer.writeEndElement();
}

void writeIdMapping(QXmlStreamWriter& writer, const IdIndexMapper& mapper)
{
    writer.writeStartElement(xml::idMapping);
    const QMap<QString, int>& table = mapper.table();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        writer.writeEmptyElement(xml::idEntry);
        writer.writeAttribute(xml::keyAttribute, QString::number(it.value()));
        writer.writeAttribute(xml::valueAttribute, it.key());
    }
    writer.writeEndElement();
}

void writePropertyTypeSection(QXmlStreamWriter& writer, const IdIndexMapper& typeRefs,
    const QHash<QString, PropertyTypeKey>& types, int* result)
{
    writer.writeStartElement(xml::propertyTypeSection);
    for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
        const PropertyTypeKey& key = it.value();
        const PropertyType* type = findPropertyType(key);
        if (!type)
            type = registerPropertyType(key.name(), key.dataType(), 0, QString(), false);
        writer.writeEmptyElement(xml::propertyType);
        writer.writeAttribute(xml::typeKey, typeRefs.indexText(it.key()));
        writer.writeAttribute(xml::name, type->name());
        writer.writeAttribute(
            xml::dataType, dataTypeName(type->dataType(), type->sourceDataTypeName()));
        writer.writeAttribute(xml::unit, type->unit());
        writer.writeAttribute(xml::inheritable, basic::boolToString(type->isInheritable()));
    }
    writer.writeEndElement();
    setResult(result, 1);
}

void writePropertySection(QXmlStreamWriter& writer, const IdIndexMapper& elementRefs,
    const IdIndexMapper& typeRefs, const QHash<QString, QVector<IProperty*>>& values, int* result)
{
    writer.writeStartElement(xml::propertySection);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString elementRef = elementRefs.indexText(it.key());
        for (const IProperty* value : it.value()) {
            writer.writeStartElement(xml::property);
            writer.writeAttribute(xml::refId, elementRef);
            writer.writeAttribute(xml::refType, typeRefs.indexText(value->keyText()));
            basic::writeXmlText(writer, storedText(*value));
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
    setResult(result, 1);
}

void writePropertyElement(QXmlStreamWriter& writer, const IdIndexMapper& elementRefs,
    const IProperty* value, const QString& elementId)
{
    if (!value)
        return;
    writer.writeStartElement(xml::property);
    writer.writeAttribute(xml::refId, elementRefs.indexText(elementId));
    writer.writeAttribute(xml::name, value->name());
    writer.writeAttribute(
        xml::dataType, dataTypeName(value->dataType(), value->sourceDataTypeName()));
    if (!value->unit().isEmpty())
        writer.writeAttribute(xml::unit, value->unit());

    const QString text = storedText(*value);
    const bool ids = isIdType(value->dataType());
    if (value->name().startsWith(multiPartPrefix) && value->dataType() != DataTypeString
        && text.contains(partSeparator)) {
        for (const QString& part : text.split(partSeparator))
            basic::writeXmlTextElement(
                writer, xml::valuePart, ids ? elementRefs.indexText(part) : part);
    } else {
        basic::writeXmlText(writer, ids ? elementRefs.indexText(text) : text);
    }
    writer.writeEndElement();
}

void writeModelPropertySection(QXmlStreamWriter& writer, const IModel& model,
    const IdIndexMapper& elementRefs, basic::IProgress* progress)
{
    if (progress)
        progress->message(
            QCoreApplication::translate("VqiWriter", "Writing 'propertySection' ..."));
    writer.writeStartElement(xml::propertySection);
    writer.writeAttribute(xml::version, xml::modelPropertySectionVersion);

    QHash<QString, QVector<IProperty*>> values;
    model.repository().collectPropertyValues(values);
    const int total = values.size();
    if (progress)
        progress->setProgress(0.0);
    int n = 0;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        ++n;
        if (progress && n % 10 == 0)
            progress->setProgress(double(n) / total);
        for (const IProperty* value : it.value())
            writePropertyElement(writer, elementRefs, value, it.key());
    }
    writer.writeEndElement();
    if (progress)
        progress->setProgress(1.0);
}

// Reading.

void readRepository(QXmlStreamReader& reader, int domain, IdReplacementMap& callerIds,
    Repository& repository, int* result)
{
    setResult(result, 0);
    IdReplacementMap ownIds;
    QHash<QString, PropertyTypeKey> typeRefs;
    while (!isEndOf(reader, xml::repository)) {
        reader.readNext();
        if (reader.atEnd())
            break;
        if (!reader.isStartElement())
            continue;
        const auto name = reader.qualifiedName();
        if (name == xml::idMapping) {
            readIdMapping(reader, ownIds, result);
        } else if (name == xml::propertyTypeSection) {
            readPropertyTypeSection(reader, domain, repository, typeRefs);
        } else if (name == xml::propertySection) {
            if (ownIds.ids.isEmpty()) {
                readPropertySection(reader, domain, callerIds, repository, typeRefs, result);
            } else {
                // The file's numbers name IDs that the caller may have replaced in turn.
                for (auto it = ownIds.ids.begin(); it != ownIds.ids.end(); ++it)
                    it.value() = mappedIdOrSelf(callerIds, it.value());
                readPropertySection(reader, domain, ownIds, repository, typeRefs, result);
            }
        }
    }
    // A malformed or truncated file must not pass for a complete one.
    if (reader.hasError())
        setResult(result, -1);
}

void readIdMapping(
    QXmlStreamReader& reader, IdReplacementMap& map, int* result, QStringList* keysInFileOrder)
{
    while (!isEndOf(reader, xml::idMapping)) {
        reader.readNext();
        if (reader.atEnd()) {
            setResult(result, -1);
            return;
        }
        if (isStartOf(reader, xml::idEntry)) {
            const QString key = xmlAttribute(reader, xml::keyAttribute);
            map.insert(key, xmlAttribute(reader, xml::valueAttribute));
            if (keysInFileOrder)
                keysInFileOrder->append(key);
        }
    }
    setResult(result, 1);
}

void readPropertyTypeSection(QXmlStreamReader& reader, int domain, Repository& repository,
    QHash<QString, PropertyTypeKey>& typeRefs)
{
    repository.startUpdate();
    while (!isEndOf(reader, xml::propertyTypeSection)) {
        reader.readNext();
        if (reader.atEnd())
            break;
        if (!isStartOf(reader, xml::propertyType))
            continue;
        const QString name = xmlAttribute(reader, xml::name);
        if (name == linkRulePropertyName)
            continue;
        const QString reference = xmlAttribute(reader, xml::typeKey);
        const QString dataTypeText = xmlAttribute(reader, xml::dataType);
        const int dataType = dataTypeFromString(dataTypeText);
        const QString unit = normalizedUnitCode(xmlAttribute(reader, xml::unit));
        const bool inheritable = basic::toBool(xmlAttribute(reader, xml::inheritable));
        // Constructing the type registers it for the domain.
        const PropertyType type = dataType == DataTypeUnknown
            ? PropertyType(name, domain, unit, inheritable, dataTypeText)
            : PropertyType(dataType, name, domain, unit, inheritable, true);
        repository.addPropertyType(type.key());
        typeRefs.insert(reference, type.key());
    }
    repository.finishUpdate();
}

void readPropertySection(QXmlStreamReader& reader, int domain, const IdReplacementMap& ids,
    Repository& repository, const QHash<QString, PropertyTypeKey>& typeRefs, int* result)
{
    setResult(result, 0);
    while (!isEndOf(reader, xml::propertySection)) {
        reader.readNext();
        if (reader.atEnd())
            break;
        if (!isStartOf(reader, xml::property))
            continue;
        if (reader.attributes().hasAttribute(xml::refType)) {
            readPropertyByTypeRef(reader, repository, ids, typeRefs);
            continue;
        }
        XmlPropertyRecord record;
        readPropertyRecord(reader, ids, record);
        std::unique_ptr<IProperty> value(record.dataType == DataTypeUnknown
                ? createUnknownTypeValue(record.name, record.dataTypeText, domain, record.unit,
                    true, record.value.toString())
                : createPropertyValue(
                    record.name, record.dataType, domain, record.unit, true, record.value));
        repository.setProperty(record.elementId, std::move(value));
    }
}

void readPropertyByTypeRef(QXmlStreamReader& reader, Repository& repository,
    const IdReplacementMap& ids, const QHash<QString, PropertyTypeKey>& typeRefs)
{
    const QString elementId = mappedIdOrSelf(ids, xmlAttribute(reader, xml::refId));
    const auto key = typeRefs.constFind(xmlAttribute(reader, xml::refType));
    const PropertyType* type = key == typeRefs.constEnd() ? nullptr : findPropertyType(key.value());
    if (!type) {
        reader.skipCurrentElement();
        return;
    }
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    const QVariant value = propertyValueFromXmlText(text, type->dataType(), ids);
    repository.setProperty(elementId, std::unique_ptr<IProperty>(type->createValue(value)));
}

void readPropertyRecord(
    QXmlStreamReader& reader, const IdReplacementMap& ids, XmlPropertyRecord& out)
{
    out.name = xmlAttribute(reader, xml::name);
    const QString dataTypeText = xmlAttribute(reader, xml::dataType);
    out.dataType = dataTypeFromString(dataTypeText);
    out.dataTypeText = out.dataType == DataTypeUnknown ? dataTypeText : QString();
    out.unit = normalizedUnitCode(xmlAttribute(reader, xml::unit));
    out.elementId = mappedIdOrSelf(ids, xmlAttribute(reader, xml::refId));

    const bool idParts = isIdType(out.dataType);
    QString text;
    QStringList parts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() || reader.atEnd())
            break; // the end of this "property": every child element is consumed whole
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (isStartOf(reader, xml::valuePart)) {
            const QString part = reader.readElementText(QXmlStreamReader::SkipChildElements);
            parts << (idParts ? mappedIdOrSelf(ids, part) : part);
        } else if (reader.isStartElement()) {
            reader.skipCurrentElement();
        }
    }
    if (!parts.isEmpty() && idParts) {
        out.value = parts.join(partSeparator); // each part is mapped already
        return;
    }
    if (!parts.isEmpty())
        text = parts.join(partSeparator);
    out.value = propertyValueFromXmlText(text, out.dataType, ids);
}

} // namespace model
