// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/propertyProgramsFile.h"

#include "basic/IProgressDelegate.h"
#include "basic/files.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/xml/repositoryXml.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainBim {

namespace {

const QString rootElement = QStringLiteral("PropertyProgramList");
const QString scriptElement = QStringLiteral("propertyScript");
/// The older form whose own CDATA content is the value program.
const QString legacyProgramElement = QStringLiteral("propertyProgram");
const QString valueCodeElement = QStringLiteral("codeValue");
const QString fgColorCodeElement = QStringLiteral("codeFgColor");
const QString bgColorCodeElement = QStringLiteral("codeBgColor");
const QString nameAttribute = QStringLiteral("pName");
const QString dataTypeAttribute = QStringLiteral("pType");
const QString displayNameAttribute = QStringLiteral("pDisplayName");
const QString cachingAttribute = QStringLiteral("c");
const QString unitAttribute = QStringLiteral("uom");
const QString inheritableAttribute = QStringLiteral("isInh");

constexpr int emptyFileNameCode = -2;
constexpr int xmlErrorCode = -6;

QString writerText(const char* text) { return QCoreApplication::translate("DataProvider", text); }

QString readerText(const char* text)
{
    return QCoreApplication::translate("DataProviderBase", text);
}

void writeScript(QXmlStreamWriter& writer, const PropertyCode& code)
{
    const model::PropertyType* type = model::findPropertyType(code.key());
    writer.writeStartElement(scriptElement);
    writer.writeAttribute(nameAttribute, type ? type->name() : code.key().name());
    writer.writeAttribute(dataTypeAttribute,
        model::dataTypeToString(type ? type->dataType() : code.key().dataType()));
    writer.writeAttribute(displayNameAttribute, type ? type->displayText() : QString());
    writer.writeAttribute(cachingAttribute, basic::boolToString(code.caching()));
    writer.writeAttribute(unitAttribute, type ? type->unit() : QString());
    writer.writeAttribute(
        inheritableAttribute, type ? basic::boolToString(type->isInheritable()) : QString());
    // The writer splits a text holding "]]>" into several CDATA sections; the reader joins them.
    for (const auto& element : { qMakePair(valueCodeElement, code.valueCode()),
             qMakePair(fgColorCodeElement, code.fgColorCode()),
             qMakePair(bgColorCodeElement, code.bgColorCode()) }) {
        writer.writeStartElement(element.first);
        writer.writeCDATA(element.second);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

/// The CDATA sections up to the end of the current element, joined; other text is ignored.
QString readCData(QXmlStreamReader& reader)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
        else if (reader.isCDATA())
            text += reader.text();
    }
    return text;
}

struct ScriptRecord
{
    QString name;
    int dataType = 0;
    QString displayName;
    bool caching = true;
    QString unit;
    bool inheritable = false;
    QString valueCode;
    QString fgColorCode;
    QString bgColorCode;
};

ScriptRecord readAttributes(const QXmlStreamAttributes& attributes)
{
    ScriptRecord record;
    record.name = attributes.value(nameAttribute).toString();
    record.dataType = model::dataTypeFromString(attributes.value(dataTypeAttribute).toString());
    record.displayName = attributes.value(displayNameAttribute).toString();
    const QString caching = attributes.value(cachingAttribute).toString();
    record.caching = caching.isEmpty() || basic::toBool(caching);
    record.inheritable = basic::toBool(attributes.value(inheritableAttribute).toString());
    record.unit = model::normalizedUnitCode(attributes.value(unitAttribute).toString());
    return record;
}

/// Reads the children of a "propertyScript" element up to its end.
void readScriptChildren(QXmlStreamReader& reader, ScriptRecord& record)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == scriptElement)
            return;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == valueCodeElement)
            record.valueCode = readCData(reader);
        else if (reader.name() == fgColorCodeElement)
            record.fgColorCode = readCData(reader);
        else if (reader.name() == bgColorCodeElement)
            record.bgColorCode = readCData(reader);
    }
}

void addScript(PropertyCodeModel& codes, const ScriptRecord& record, bool withColours)
{
    const int row = codes.addPropertyScript(record.name, record.dataType, record.displayName,
        record.valueCode, record.unit, record.caching);
    PropertyCode* code = codes.codeAt(row);
    if (model::PropertyType* type = model::findPropertyType(code->key()))
        type->setInheritable(record.inheritable);
    if (withColours) {
        code->setFgColorCode(record.fgColorCode);
        code->setBgColorCode(record.bgColorCode);
    }
}

} // namespace

basic::ErrorCode writePropertyPrograms(
    const QString& fileName, const QList<PropertyCode*>& codes, basic::IProgressDelegate& log)
{
    if (fileName.isEmpty()) {
        log.message(writerText("Export Property Programs: File name is empty!"));
        return basic::ErrorCode(emptyFileNameCode, QString());
    }
    const basic::ErrorCode written
        = basic::writeXmlFileSafely(fileName, [&](QXmlStreamWriter& writer) {
              writer.writeStartElement(rootElement);
              writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
              basic::writeUserDate(writer);
              for (const PropertyCode* code : codes)
                  writeScript(writer, *code);
              writer.writeEndElement();
          });
    if (written.code == basic::fileNotOpenedCode) {
        log.error(writerText("Export Property Programs: Could not open file [%1]!").arg(fileName));
        return basic::ErrorCode(basic::fileNotOpenedCode, QString());
    }
    if (written.code < 0) {
        log.error(written.message());
        return basic::ErrorCode(written.code, QString());
    }
    log.message(writerText("Property Programs written to file [%1].").arg(fileName));
    return basic::ErrorCode(1, QString());
}

basic::ErrorCode readPropertyPrograms(
    const QString& fileName, PropertyCodeModel& codes, basic::IProgressDelegate& log)
{
    QFile file(fileName);
    if (!file.exists())
        return basic::ErrorCode(-1, QString());
    if (!file.open(QIODevice::ReadOnly)) {
        log.message(readerText("Could not open file [%1].").arg(fileName));
        return basic::ErrorCode(-1, QString());
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return basic::ErrorCode(xmlErrorCode, QString());
        if (!reader.isStartElement())
            continue;
        const bool legacy = reader.name() == legacyProgramElement;
        if (!legacy && reader.name() != scriptElement)
            continue;
        ScriptRecord record = readAttributes(reader.attributes());
        if (legacy)
            record.valueCode = readCData(reader);
        else
            readScriptChildren(reader, record);
        // A record cut short by a damaged file is not added.
        if (reader.hasError())
            return basic::ErrorCode(xmlErrorCode, QString());
        addScript(codes, record, !legacy);
    }
    file.close();
    log.message(QStringLiteral("DataProvider: ")
        + readerText("Property Programs imported from file [%1].").arg(fileName));
    return basic::ErrorCode(1, QString());
}

} // namespace domainBim
