// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/xml/settingsXml.h"

#include "model/filters/FilterListModel.h"
#include "model/filters/PatternListModel.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/dataTypes.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include "basic/UnitCatalog.h"
#include "basic/strings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace model {

namespace {

/// The result of readPropertyModel for a malformed document.
constexpr int malformedDocument = -7;
/// Project properties belong to every domain.
constexpr int allDomains = 0xffffff;

/// The value of a project property from its text; types without a text form give an invalid
/// value.
QVariant projectPropertyValue(const QString& text, int dataType)
{
    switch (dataType) {
    case DataTypeString:
    case DataTypeID:
    case DataTypeIDREF:
    case DataTypeURI:
        return text;
    case DataTypeLong:
        return text.toLongLong();
    case DataTypeInt:
        return text.toInt();
    case DataTypeDouble:
        return text.toDouble();
    case DataTypeFloat:
        return text.toFloat();
    case DataTypeBool:
        return basic::toBool(text);
    case DataTypeDate:
        return QDate::fromString(text, Qt::ISODate);
    case DataTypeDateTime:
        return QDateTime::fromString(text, Qt::ISODate);
    default:
        return QVariant();
    }
}

} // namespace

void writeFilterList(QXmlStreamWriter& writer, const FilterListModel& filters)
{
    writer.writeStartElement(xml::filterList);
    for (const Filter& filter : filters.filters()) {
        writer.writeEmptyElement(xml::filter);
        writer.writeAttribute(xml::name, filter.key.name());
        writer.writeAttribute(xml::shortDataType, dataTypeToString(filter.key.dataType()));
        writer.writeAttribute(xml::pattern, filter.pattern);
    }
    writer.writeEndElement();
}

void readFilterList(QXmlStreamReader& reader, FilterListModel& filters)
{
    readXmlItems(reader, xml::filterList, xml::filter, [&] {
        filters.addFilter(xmlAttribute(reader, xml::name),
            dataTypeFromString(xmlAttribute(reader, xml::shortDataType)),
            xmlAttribute(reader, xml::pattern));
    });
}

void writePatternList(QXmlStreamWriter& writer, const PatternListModel& patterns)
{
    writer.writeStartElement(xml::patternList);
    for (const PatternEntry& entry : patterns.patterns()) {
        writer.writeEmptyElement(xml::pattern);
        writer.writeAttribute(xml::pattern, entry.pattern);
        writer.writeAttribute(xml::comment, entry.comment);
    }
    writer.writeEndElement();
}

void readPatternList(QXmlStreamReader& reader, PatternListModel& patterns)
{
    readXmlItems(reader, xml::patternList, xml::pattern, [&] {
        patterns.addPattern(xmlAttribute(reader, xml::pattern), xmlAttribute(reader, xml::comment));
    });
}

void writePropertyModel(QXmlStreamWriter& writer, const PropertyModel& properties)
{
    writer.writeStartElement(xml::propertyModel);
    for (int row = 0; row < properties.itemCount(); ++row) {
        const PropertyRecord* record = properties.recordAt(row);
        const IProperty* value = record ? record->value() : nullptr;
        if (!value)
            continue;
        writer.writeEmptyElement(xml::propertyRecord);
        writer.writeAttribute(xml::name, value->name());
        writer.writeAttribute(xml::shortDataType, dataTypeToString(value->dataType()));
        // QVariant's text of a number is its shortest form that reads back to the same number.
        writer.writeAttribute(xml::value, value->value().toString());
        writer.writeAttribute(xml::unit, value->unit());
        writer.writeAttribute(xml::created, record->created().toString(Qt::ISODate));
        writer.writeAttribute(xml::createdBy, record->createdBy());
        writer.writeAttribute(xml::updated, record->updated().toString(Qt::ISODate));
        writer.writeAttribute(xml::updatedBy, record->updatedBy());
        writer.writeAttribute(xml::description, record->desc());
    }
    writer.writeEndElement();
}

void readPropertyModel(QXmlStreamReader& reader, PropertyModel& properties, int* result)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (!isStartOf(reader, xml::propertyRecord))
            continue;
        const QString name = properties.uniqueName(xmlAttribute(reader, xml::name));
        const int dataType = dataTypeFromString(xmlAttribute(reader, xml::shortDataType));
        const QString unit = basic::UnitCatalog::storedUnitCode(xmlAttribute(reader, xml::unit));
        const QVariant value = projectPropertyValue(xmlAttribute(reader, xml::value), dataType);
        auto record = std::make_unique<PropertyRecord>(name, dataType, allDomains, value, unit);
        record->setCreated(QDateTime::fromString(xmlAttribute(reader, xml::created), Qt::ISODate));
        record->setCreatedBy(xmlAttribute(reader, xml::createdBy));
        record->setUpdated(QDateTime::fromString(xmlAttribute(reader, xml::updated), Qt::ISODate));
        record->setUpdatedBy(xmlAttribute(reader, xml::updatedBy));
        record->setDesc(xmlAttribute(reader, xml::description));
        properties.addRecord(std::move(record));
    }
    if (result)
        *result = reader.hasError() ? malformedDocument : 1;
}

void writeLag(QXmlStreamWriter& writer, const LagInfo& lag)
{
    writer.writeEmptyElement(xml::lag);
    writer.writeAttribute(xml::lagType, QString::number(lag.type));
    writer.writeAttribute(
        xml::lagValue, QString::number(lag.value, 'g', QLocale::FloatingPointShortest));
    writer.writeAttribute(xml::lagUnit, QString::number(lag.unit));
}

LagInfo readLag(const QXmlStreamReader& reader)
{
    LagInfo lag;
    lag.unit = xmlAttribute(reader, xml::lagUnit).toInt();
    lag.value = xmlAttribute(reader, xml::lagValue).toDouble();
    lag.type = xmlAttribute(reader, xml::lagType).toInt();
    return lag;
}

} // namespace model
