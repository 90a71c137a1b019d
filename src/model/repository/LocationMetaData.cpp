// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/LocationMetaData.h"

#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include "basic/units.h"

#include <QLocale>
#include <QVariantList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace model {

namespace {

// Coordinates are read back, so they are written to full precision.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString dateText(const QDateTime& value) { return value.toString(Qt::ISODate); }

/// The text as a number; 0 for anything that is not one.
double toNumber(const QString& text) { return text.toDouble(); }

/// A property record as both forms read it: the value as text, the unit made known.
vqiPropertyData propertyRecord(
    const QString& name, const QString& dataType, const QString& value, const QString& unit)
{
    vqiPropertyData record;
    record.name = name;
    record.dataType = dataTypeFromString(dataType);
    record.value = QVariant(value);
    record.unit = unit.isEmpty() ? unit : basic::ensureUnit(unit);
    return record;
}

} // namespace

QDateTime LocationMetaData::finishDate() const
{
    if (refDateFinish.isValid())
        return refDateFinish;
    if (refDateStart.isValid())
        return refDateStart;
    return refDateFinish;
}

QVariantMap LocationMetaData::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(elementIdKey, documentId);
    map.insert(locationCreatedByKey, createdBy);
    map.insert(locationCreatedKey, created);
    map.insert(locationRefDateKey, QVariantList { startDate(), finishDate() });
    map.insert(locationKey, QVariantList { location.latitude, location.longitude });
    if (modelRefPointSet) {
        map.insert(locationModelRefPointKey,
            QVariantList { modelRefPoint.x, modelRefPoint.y, modelRefPoint.z });
    }
    map.insert(locationRefLocationIdKey, refLocationId);
    map.insert(locationRefLocationKey, QVariantList { refLocationFrom, refLocationTo });
    map.insert(locationTypeKey, typeDescription);
    QVariantList properties;
    for (const vqiPropertyData& property : m_properties) {
        properties.append(QVariantMap {
            { propertyNameKey, property.name },
            { propertyDataTypeKey, dataTypeToString(property.dataType) },
            { propertyValueKey, property.value },
            { propertyUnitKey, property.unit },
        });
    }
    map.insert(locationPropertiesKey, properties);
    for (const QString& key : excludedKeys)
        map.remove(key);
    return map;
}

bool LocationMetaData::read(const QVariantMap& map)
{
    bool taken = false;
    const auto text = [&](const QString& key, QString& field) {
        if (map.contains(key)) {
            field = map.value(key).toString();
            taken = true;
        }
    };
    text(elementIdKey, documentId);
    text(locationCreatedByKey, createdBy);
    text(locationRefLocationIdKey, refLocationId);
    text(locationTypeKey, typeDescription);
    if (map.contains(locationCreatedKey)) {
        created = map.value(locationCreatedKey).toDateTime();
        taken = true;
    }
    if (map.contains(locationRefDateKey)) {
        const QVariantList dates = map.value(locationRefDateKey).toList();
        if (!dates.isEmpty()) {
            refDateStart = dates.at(0).toDateTime();
            taken = true;
        }
        if (dates.size() >= 2)
            refDateFinish = dates.at(1).toDateTime();
    }
    const QVariantList latLon = map.value(locationKey).toList();
    if (latLon.size() == 2) {
        location = basic::GeoLocation(latLon.at(0).toDouble(), latLon.at(1).toDouble());
        taken = true;
    }
    const QVariantList point = map.value(locationModelRefPointKey).toList();
    if (point.size() == 3) {
        setModelRefPoint(geometry3D::Point(
            point.at(0).toDouble(), point.at(1).toDouble(), point.at(2).toDouble()));
        taken = true;
    }
    const QVariantList range = map.value(locationRefLocationKey).toList();
    if (!range.isEmpty()) {
        refLocationFrom = range.at(0).toDouble();
        taken = true;
    }
    if (range.size() >= 2)
        refLocationTo = range.at(1).toDouble();
    const QVariantList properties = map.value(locationPropertiesKey).toList();
    for (const QVariant& entry : properties) {
        const QVariantMap property = entry.toMap();
        m_properties.append(propertyRecord(property.value(propertyNameKey).toString(),
            property.value(propertyDataTypeKey).toString(),
            property.value(propertyValueKey).toString(),
            property.value(propertyUnitKey).toString()));
    }
    return taken;
}

void LocationMetaData::writeXml(QXmlStreamWriter& writer, int& result) const
{
    result = -1;
    writer.writeStartElement(xml::locationMetaData);
    if (location.isValid()) {
        writer.writeAttribute(xml::latitude, numberText(location.latitude));
        writer.writeAttribute(xml::longitude, numberText(location.longitude));
        if (location.hasAltitude)
            writer.writeAttribute(xml::altitude, numberText(location.altitude));
    }
    if (modelRefPointSet) {
        writer.writeAttribute(xml::modelRefX, numberText(modelRefPoint.x));
        writer.writeAttribute(xml::modelRefY, numberText(modelRefPoint.y));
        writer.writeAttribute(xml::modelRefZ, numberText(modelRefPoint.z));
    }
    writer.writeAttribute(xml::refDateStart, dateText(refDateStart));
    writer.writeAttribute(xml::refDateFinish, dateText(refDateFinish));
    writer.writeAttribute(xml::createdBy, createdBy);
    writer.writeAttribute(xml::created, dateText(created));
    writer.writeAttribute(xml::refLocationId, refLocationId);
    writer.writeAttribute(xml::refLocationFrom, numberText(refLocationFrom));
    writer.writeAttribute(xml::refLocationTo, numberText(refLocationTo));
    writer.writeAttribute(xml::typeDescription, typeDescription);
    writer.writeAttribute(xml::documentId, documentId);
    for (const vqiPropertyData& property : m_properties) {
        writer.writeStartElement(xml::property);
        writer.writeAttribute(propertyNameKey, property.name);
        writer.writeAttribute(propertyDataTypeKey, dataTypeToString(property.dataType));
        writer.writeAttribute(propertyValueKey, property.value.toString());
        writer.writeAttribute(propertyUnitKey, property.unit);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    result = 1;
}

void LocationMetaData::readXml(QXmlStreamReader& reader, int& result)
{
    result = 0;
    if (isStartOf(reader, xml::locationMetaData))
        readXmlAttributes(reader);
    readXmlItems(reader, xml::locationMetaData, xml::property,
        [this, &reader]() { readXmlProperty(reader); });
    result = isEndOf(reader, xml::locationMetaData) ? 1 : -1;
}

void LocationMetaData::readXmlAttributes(const QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    location.latitude = toNumber(xmlAttribute(reader, xml::latitude));
    location.longitude = toNumber(xmlAttribute(reader, xml::longitude));
    if (attributes.hasAttribute(xml::altitude)) {
        location.altitude = toNumber(xmlAttribute(reader, xml::altitude));
        location.hasAltitude = true;
    }
    refDateStart = QDateTime::fromString(xmlAttribute(reader, xml::refDateStart), Qt::ISODate);
    refDateFinish = QDateTime::fromString(xmlAttribute(reader, xml::refDateFinish), Qt::ISODate);
    created = QDateTime::fromString(xmlAttribute(reader, xml::created), Qt::ISODate);
    createdBy = xmlAttribute(reader, xml::createdBy);
    refLocationId = xmlAttribute(reader, xml::refLocationId);
    typeDescription = xmlAttribute(reader, xml::typeDescription);
    documentId = xmlAttribute(reader, xml::documentId);
    refLocationFrom = toNumber(xmlAttribute(reader, xml::refLocationFrom));
    refLocationTo = toNumber(xmlAttribute(reader, xml::refLocationTo));
    if (attributes.hasAttribute(xml::modelRefX) || attributes.hasAttribute(xml::modelRefY)
        || attributes.hasAttribute(xml::modelRefZ)) {
        setModelRefPoint(geometry3D::Point(toNumber(xmlAttribute(reader, xml::modelRefX)),
            toNumber(xmlAttribute(reader, xml::modelRefY)),
            toNumber(xmlAttribute(reader, xml::modelRefZ))));
    }
}

void LocationMetaData::readXmlProperty(const QXmlStreamReader& reader)
{
    m_properties.append(propertyRecord(xmlAttribute(reader, propertyNameKey),
        xmlAttribute(reader, propertyDataTypeKey), xmlAttribute(reader, propertyValueKey),
        xmlAttribute(reader, propertyUnitKey)));
}

} // namespace model
