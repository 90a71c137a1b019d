// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiPropertySectionReader.h"

#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"

#include "basic/strings.h"
#include "model/values/dataTypes.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/repositoryXml.h"
#include "model/xml/xmlReading.h"

#include <QXmlStreamReader>
#include <QtDebug>

namespace datamodelVqi {

namespace {

const QString propInst = QStringLiteral("propInst");
const QString propSet = QStringLiteral("propSet");
const QString instanceNumber = QStringLiteral("nr");
/// The first section version written as a table of value instances.
const QString instanceSectionVersion = QStringLiteral("1.7");
/// The custom reader error that marks a cancelled import.
const QString abortedError = QStringLiteral("Aborted");
constexpr int tokensPerProgressStep = 1000;

bool isIdType(int dataType)
{
    return dataType == model::DataTypeID || dataType == model::DataTypeIDREF;
}

} // namespace

VqiPropertySectionReader::VqiPropertySectionReader(IObjectProvider* provider)
    : m_provider(provider)
{ }

VqiPropertySectionReader::~VqiPropertySectionReader() = default;

QString VqiPropertySectionReader::filePrefix() const
{
    const QString path = m_provider ? m_provider->fileName() : QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void VqiPropertySectionReader::readPropertySection(
    QXmlStreamReader& reader, const QString& version)
{
    if (!model::isStartOf(reader, model::xml::propertySection))
        return;
    // Versions compare as texts, as they always have: "1.10" is older than "1.7" here.
    if (version.compare(instanceSectionVersion) >= 0)
        readInstanceSection(reader);
    else
        readPropertyList(reader);
}

template <typename Read>
bool VqiPropertySectionReader::readSectionItems(QXmlStreamReader& reader, Read read)
{
    while (!model::isEndOf(reader, model::xml::propertySection)) {
        if (m_provider && m_provider->isCanceled()) {
            reader.raiseError(abortedError);
            return false;
        }
        reader.readNext();
        if (reader.atEnd()) {
            qDebug("ERROR");
            return false;
        }
        if (reader.isStartElement())
            read();
    }
    return true;
}

void VqiPropertySectionReader::readInstanceSection(QXmlStreamReader& reader)
{
    m_instances.clear();
    if (m_provider)
        m_provider->message(tr("[%1] Reading 'propertySection' ...").arg(filePrefix()));
    int instanceCount = 0;
    int setCount = 0;
    const bool complete = readSectionItems(reader, [&]() {
        if (reader.qualifiedName() == propInst) {
            readPropInst(reader);
            ++instanceCount;
        } else if (reader.qualifiedName() == propSet) {
            readPropSet(reader);
            ++setCount;
        }
    });
    if (complete && m_provider)
        m_provider->message(tr("[%1] 'propertySection' with %2 instances and %3 sets read.")
                                .arg(filePrefix())
                                .arg(instanceCount)
                                .arg(setCount));
}

void VqiPropertySectionReader::readPropInst(QXmlStreamReader& reader)
{
    const model::IdReplacementMap emptyMap;
    const model::IdReplacementMap& ids = m_provider ? m_provider->idReplacementMap() : emptyMap;
    model::vqiPropertyData record;
    const int number = model::xmlAttribute(reader, instanceNumber).toInt();
    record.name = model::xmlAttribute(reader, model::xml::name);
    const QString dataTypeText = model::xmlAttribute(reader, model::xml::dataType);
    record.unit = model::normalizedUnitCode(model::xmlAttribute(reader, model::xml::unit));
    record.dataType = model::dataTypeFromString(dataTypeText);

    QString text;
    QStringList parts;
    reader.readNext();
    if (reader.isCharacters()) {
        text = reader.text().toString();
        reader.readNext();
    }
    while (!model::isEndOf(reader, propInst)) {
        if (reader.atEnd()) {
            qDebug("XML ERROR: %s", qPrintable(reader.errorString()));
            break;
        }
        if (model::isStartOf(reader, model::xml::valuePart)) {
            const QString part = reader.readElementText(QXmlStreamReader::SkipChildElements);
            parts << (isIdType(record.dataType) ? model::mappedIdOrSelf(ids, part) : part);
        } else if (reader.isStartElement()) {
            reader.skipCurrentElement();
        }
        reader.readNext();
    }
    if (!parts.isEmpty())
        text = parts.join(QLatin1Char(';'));

    if (record.dataType == model::DataTypeUnknown) {
        record.value = text;
        record.typeName = dataTypeText;
    } else {
        record.value = model::propertyValueFromXmlText(text, record.dataType, ids);
    }
    m_instances.insert(number, record);
}

QString VqiPropertySectionReader::objectId(const QString& refId) const
{
    return m_provider ? inNamespace(model::mappedIdOrSelf(m_provider->idReplacementMap(), refId))
                      : refId;
}

QString VqiPropertySectionReader::inNamespace(const QString& id) const
{
    const FactoryBase* factory = m_provider ? m_provider->factory() : nullptr;
    return factory ? basic::joinScoped(id, factory->options().idNamespace) : id;
}

bool VqiPropertySectionReader::isSkipped(const QString& objectId) const
{
    // Only the XML reading entry knows which objects its import left out.
    auto* entry = dynamic_cast<DataVqi*>(m_provider);
    return entry && entry->skippedIds().contains(objectId);
}

void VqiPropertySectionReader::store(const model::vqiPropertyData& record) const
{
    if (m_provider && m_provider->factory())
        m_provider->factory()->createProperty(record);
}

void VqiPropertySectionReader::readPropSet(QXmlStreamReader& reader)
{
    const QString id = objectId(model::xmlAttribute(reader, model::xml::refId));
    if (isSkipped(id)) {
        reader.skipCurrentElement();
        return;
    }
    const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
    if (reader.hasError()) {
        qDebug("XML ERROR: %s", qPrintable(reader.errorString()));
        return;
    }
    const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& number : numbers) {
        const auto instance = m_instances.constFind(number.toInt());
        if (instance == m_instances.cend())
            continue;
        model::vqiPropertyData record = instance.value();
        record.elementId = id;
        store(record);
    }
}

void VqiPropertySectionReader::readPropertyList(QXmlStreamReader& reader)
{
    if (m_provider)
        m_provider->message(tr("[%1] Reading 'propertySection' ...").arg(filePrefix()));
    auto* entry = dynamic_cast<DataVqi*>(m_provider);
    const qint64 fileSize = entry ? entry->fileSize() : 0;
    int tokens = 0;
    const auto countToken = [&]() {
        if (++tokens % tokensPerProgressStep == 0 && fileSize > 0)
            m_provider->setProgress(double(reader.characterOffset()) / double(fileSize));
    };
    const bool complete = readSectionItems(reader, [&]() {
        countToken();
        if (reader.qualifiedName() == model::xml::property)
            readProperty(reader);
    });
    if (complete && m_provider)
        m_provider->message(tr("[%1] 'propertySection' read.").arg(filePrefix()));
}

void VqiPropertySectionReader::readProperty(QXmlStreamReader& reader)
{
    const model::IdReplacementMap emptyMap;
    model::XmlPropertyRecord read;
    model::readPropertyRecord(
        reader, m_provider ? m_provider->idReplacementMap() : emptyMap, read);
    const QString id = inNamespace(read.elementId);
    if (isSkipped(id))
        return;
    model::vqiPropertyData record;
    record.name = read.name;
    record.unit = read.unit;
    record.value = read.value;
    record.elementId = id;
    record.dataType = read.dataType;
    record.typeName = read.dataTypeText;
    store(record);
}

} // namespace datamodelVqi
