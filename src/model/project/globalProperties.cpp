// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/globalProperties.h"

#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/dataTypes.h"
#include "model/xml/settingsXml.h"

#include "basic/files.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariantList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace model {

namespace {

const QString rootElement = QStringLiteral("GlobalProperties");

// The property-set form.
const QString recordListKey = QStringLiteral("PropertyRecordList");
const QString nameKey = QStringLiteral("name");
const QString dataTypeKey = QStringLiteral("dt");
const QString valueKey = QStringLiteral("value");
const QString unitKey = QStringLiteral("unit");
const QString createdOnKey = QStringLiteral("createdOn");
const QString createdByKey = QStringLiteral("createdBy");
const QString updatedOnKey = QStringLiteral("updatedOn");
const QString updatedByKey = QStringLiteral("updatedBy");
const QString descriptionKey = QStringLiteral("desc");

const int cannotOpenCode = -1;
const int malformedCode = -7;

QString tr(const char* text)
{
    return QCoreApplication::translate("model::globalProperties", text);
}

} // namespace

basic::ErrorCode exportGlobalProperties(const PropertyModel& table, const QString& fileName)
{
    const auto writeDocument = [&table](QXmlStreamWriter& writer) {
        writer.writeStartElement(rootElement);
        writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
        writePropertyModel(writer, table);
        writer.writeEndElement();
    };
    return basic::writeXmlFileSafely(
        fileName, writeDocument, tr("Cannot write the global project properties to %1: %2"));
}

basic::ErrorCode importGlobalProperties(PropertyModel& table, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(cannotOpenCode,
            tr("Cannot read the global project properties from %1: %2")
                .arg(fileName, file.errorString()));

    // The whole document is checked before the first record is added, so a damaged file adds
    // nothing to the open project.
    {
        QXmlStreamReader check(&file);
        while (!check.atEnd())
            check.readNext();
        if (check.hasError())
            return basic::ErrorCode(malformedCode,
                tr("The global project properties file %1 is damaged (line %2): %3")
                    .arg(fileName)
                    .arg(check.lineNumber())
                    .arg(check.errorString()));
    }
    if (!file.seek(0))
        return basic::ErrorCode(cannotOpenCode,
            tr("Cannot read the global project properties from %1: %2")
                .arg(fileName, file.errorString()));

    QXmlStreamReader reader(&file);
    int result = 0;
    table.beginResetModelNested();
    readPropertyModel(reader, table, &result);
    table.endResetModelNested();
    if (result < 0)
        return basic::ErrorCode(result,
            tr("The global project properties file %1 is damaged: %2")
                .arg(fileName, reader.errorString()));
    return basic::ErrorCode::success();
}

QVariantMap globalPropertiesMap(const PropertyModel& table)
{
    QVariantList records;
    for (int row = 0; row < table.itemCount(); ++row) {
        const PropertyRecord* record = table.recordAt(row);
        const IProperty* value = record ? record->value() : nullptr;
        if (!value)
            continue;
        records.append(QVariantMap { { nameKey, value->name() },
            { dataTypeKey, dataTypeToString(value->dataType()) },
            { valueKey, value->value().toString() }, { unitKey, value->unit() },
            { createdOnKey, record->created().toString(Qt::ISODate) },
            { createdByKey, record->createdBy() },
            { updatedOnKey, record->updated().toString(Qt::ISODate) },
            { updatedByKey, record->updatedBy() }, { descriptionKey, record->desc() } });
    }
    QVariantMap map;
    if (!records.isEmpty())
        map.insert(recordListKey, records);
    return map;
}

} // namespace model
