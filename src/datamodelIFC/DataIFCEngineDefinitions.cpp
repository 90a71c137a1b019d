// SPDX-License-Identifier: GPL-3.0-or-later
// Property sets, element quantities, type objects and the predefined door and window
// definitions of an IFC file, delivered to the objects they are attached to.
#include "datamodelIFC/DataIFCEngine.h"

#include "datamodelIFC/ifcRecordReading.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/IProgress.h"
#include "basic/UnitCatalog.h"
#include "model/values/dataTypes.h"

#include <QSet>
#include <QtDebug>

#include <cmath>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// Reads a text or enumeration attribute; false when the engine returned nothing, so that an
/// empty text can be told from an absent one.
bool readText(SdaiInstance instance, const char* name, SdaiPrimitiveType kind, QString& text)
{
    const char16_t* value = nullptr;
    if (!instance || !sdaiGetAttrBN(instance, name, kind, &value))
        return false;
    text = engineText(value);
    return true;
}

/// The members of a complex property; complexPath holds the complex properties being read, so
/// one that holds itself, directly or further down, is not read again.
void readComplexProperty(const DataIFCEngine& engine, SdaiModel model, SdaiInstance complex,
    IfcPropertyList& properties, const QString& prefix, QSet<SdaiInstance>& complexPath)
{
    const QString name = attributeText(complex, "Name");
    const SdaiAggr members = attributeAggregate(complex, "HasProperties");
    if (!members) {
        qDebug("FAILED TO GET PROPERTIES FROM COMPLEX PROPERTY #%d.",
            int(internalGetP21Line(complex)));
        return;
    }
    complexPath.insert(complex);
    const QString memberPrefix = prefix.isEmpty() ? name : ifcPropertyName(prefix, name);
    for (SdaiInstance member : aggregateInstances(members)) {
        if (!member)
            continue;
        if (sdaiIsKindOfBN(member, "IFCSIMPLEPROPERTY")) {
            IfcPropertyData record;
            if (engine.convertFromIfcSimpleProperty(model, member, record, memberPrefix))
                properties.append(record);
        } else if (sdaiIsInstanceOfBN(member, "IFCCOMPLEXPROPERTY")) {
            if (complexPath.contains(member)) {
                qDebug("<%s> COMPLEX PROPERTY #%d HOLDS ITSELF.",
                    "queryPropertiesFromIfcComplexProperty", int(internalGetP21Line(member)));
                continue;
            }
            readComplexProperty(engine, model, member, properties, memberPrefix, complexPath);
        }
    }
    complexPath.remove(complex);
}

/// Appends one length attribute in metres when it is set.
void appendLength(
    SdaiInstance definition, const char* name, double scale, IfcPropertyList& properties)
{
    double value = 0.0;
    if (readReal(definition, name, value))
        properties.append(propertyRecord(QLatin1String(name), model::DataTypeDouble, value * scale,
            basic::UnitCatalog::unitCode(QStringLiteral("m"))));
}

/// Appends one enumeration attribute as its text, "NOTDEFINED" included, when it is set.
void appendEnumeration(SdaiInstance definition, const char* name, IfcPropertyList& properties)
{
    QString text;
    if (readText(definition, name, sdaiENUM, text))
        properties.append(propertyRecord(QLatin1String(name), model::DataTypeString, text));
}

/// The attributes of a predefined definition in order: lengths (L) and enumerations (E).
void appendDefinitionAttributes(SdaiInstance definition,
    std::initializer_list<std::pair<const char*, char>> attributes, double scale,
    IfcPropertyList& properties)
{
    for (const auto& attribute : attributes) {
        if (attribute.second == 'L')
            appendLength(definition, attribute.first, scale, properties);
        else
            appendEnumeration(definition, attribute.first, properties);
    }
}

} // namespace

void DataIFCEngine::queryPropertiesFromIfcPropertySet(
    SdaiModel model, SdaiInstance propertySet, IfcPropertyList& properties, bool)
{
    const SdaiAggr members = attributeAggregate(propertySet, "HasProperties");
    if (!members) {
        qDebug("FAILED TO GET PROPERTIES FROM SET #%d.", int(internalGetP21Line(propertySet)));
        return;
    }
    QString prefix = attributeText(propertySet, "Name");
    // The program's own writer puts its properties into this set under their plain names.
    if (prefix == QLatin1String("Pset_Orvane"))
        prefix.clear();
    for (SdaiInstance member : aggregateInstances(members)) {
        if (!member)
            continue;
        if (sdaiIsKindOfBN(member, "IFCSIMPLEPROPERTY")) {
            IfcPropertyData record;
            if (convertFromIfcSimpleProperty(model, member, record, prefix))
                properties.append(record);
        } else if (sdaiIsInstanceOfBN(member, "IFCCOMPLEXPROPERTY")) {
            queryPropertiesFromIfcComplexProperty(model, member, properties, prefix);
        }
    }
}

void DataIFCEngine::queryPropertiesFromIfcComplexProperty(SdaiModel model,
    SdaiInstance complexProperty, IfcPropertyList& properties, const QString& prefix)
{
    QSet<SdaiInstance> complexPath;
    readComplexProperty(*this, model, complexProperty, properties, prefix, complexPath);
}

void DataIFCEngine::queryPropertiesFromIfcElementQuantity(
    SdaiModel model, SdaiInstance elementQuantity, IfcPropertyList& properties, bool)
{
    const SdaiAggr quantities = attributeAggregate(elementQuantity, "Quantities");
    if (!quantities) {
        qDebug("FAILED TO GET QUANTITIES FROM ELEMENT QUANTITY #%d.",
            int(internalGetP21Line(elementQuantity)));
        return;
    }
    const QString prefix = attributeText(elementQuantity, "Name");
    for (SdaiInstance quantity : aggregateInstances(quantities)) {
        if (!quantity)
            continue;
        if (sdaiIsKindOfBN(quantity, "IFCPHYSICALSIMPLEQUANTITY")) {
            IfcPropertyData record;
            if (convertFromIfcPhysicalSimpleQuantity(model, quantity, record, prefix))
                properties.append(record);
        } else if (sdaiIsInstanceOfBN(quantity, "IFCPHYSICALCOMPLEXQUANTITY")) {
            QString memberPrefix = prefix;
            for (const char* part : { "Name", "Discrimination" }) {
                const QString text = attributeText(quantity, part);
                if (!text.isEmpty())
                    memberPrefix += QLatin1Char(':') + text;
            }
            const SdaiAggr members = attributeAggregate(quantity, "HasQuantities");
            if (!members) {
                qDebug("FAILED TO GET QUANTITIES FROM COMPLEX QUANTITY #%d.",
                    int(internalGetP21Line(quantity)));
                return;
            }
            for (SdaiInstance member : aggregateInstances(members)) {
                IfcPropertyData record;
                if (member && !sdaiIsKindOfBN(member, "IFCPHYSICALCOMPLEXQUANTITY")
                    && convertFromIfcPhysicalSimpleQuantity(model, member, record, memberPrefix))
                    properties.append(record);
            }
        }
    }
}

bool DataIFCEngine::convertFromIfcPhysicalSimpleQuantity(
    SdaiModel, SdaiInstance quantity, IfcPropertyData& record, const QString& prefix) const
{
    record.dataType = -1;
    const QString name = attributeText(quantity, "Name");
    struct RealQuantity
    {
        const char* entity;
        const char* attribute;
        const QString* unit;
    };
    const RealQuantity reals[] = {
        { "IFCQUANTITYLENGTH", "LengthValue", &m_units.lengthUnit },
        { "IFCQUANTITYAREA", "AreaValue", &m_units.areaUnit },
        { "IFCQUANTITYVOLUME", "VolumeValue", &m_units.volumeUnit },
        { "IFCQUANTITYWEIGHT", "WeightValue", &m_units.massUnit },
        { "IFCQUANTITYTIME", "TimeValue", &m_units.timeUnit },
    };
    for (const RealQuantity& kind : reals) {
        if (!sdaiIsInstanceOfBN(quantity, kind.entity))
            continue;
        double value = 0.0;
        // A quantity without its value gives no record rather than a made-up number.
        if (!readReal(quantity, kind.attribute, value))
            return false;
        record.dataType = model::DataTypeDouble;
        record.value = value;
        record.unit = *kind.unit;
        record.name = ifcPropertyName(prefix, name);
        return true;
    }
    if (!sdaiIsInstanceOfBN(quantity, "IFCQUANTITYCOUNT"))
        return false;
    SdaiInteger count = 0;
    if (!sdaiGetAttrBN(quantity, "CountValue", sdaiINTEGER, &count)) {
        // A count written as a real ("4.") is still a count.
        double value = 0.0;
        if (!readReal(quantity, "CountValue", value) || !std::isfinite(value))
            return false;
        count = SdaiInteger(std::llround(value));
    }
    record.dataType = model::DataTypeLong;
    record.value = qint64(count);
    record.unit = basic::UnitCatalog::unitCode(QStringLiteral("Stk"));
    record.name = ifcPropertyName(prefix, name);
    return true;
}

void DataIFCEngine::readPropertyDefinition(
    SdaiModel model, SdaiInstance definition, IfcPropertyList& records)
{
    if (!definition)
        return;
    if (sdaiIsInstanceOfBN(definition, "IFCPROPERTYSET"))
        queryPropertiesFromIfcPropertySet(model, definition, records);
    else if (sdaiIsInstanceOfBN(definition, "IFCELEMENTQUANTITY"))
        queryPropertiesFromIfcElementQuantity(model, definition, records);
    else if (sdaiIsInstanceOfBN(definition, "IFCDOORLININGPROPERTIES"))
        queryPropertiesFromDoorLiningProperties(model, definition, records);
    else if (sdaiIsInstanceOfBN(definition, "IFCDOORPANELPROPERTIES"))
        queryPropertiesFromDoorPanelProperties(model, definition, records);
    // A permeable covering has the four attributes of a window panel.
    else if (sdaiIsInstanceOfBN(definition, "IFCPERMEABLECOVERINGPROPERTIES"))
        queryPropertiesFromWindowPanelProperties(model, definition, records);
    else if (sdaiIsInstanceOfBN(definition, "IFCWINDOWLININGPROPERTIES"))
        queryPropertiesFromWindowLiningProperties(model, definition, records);
    else if (sdaiIsInstanceOfBN(definition, "IFCWINDOWPANELPROPERTIES"))
        queryPropertiesFromWindowPanelProperties(model, definition, records);
}

void DataIFCEngine::queryPropertiesFromRelDefinesByProperties(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const QList<SdaiInstance> relations = extentInstances(model, "IFCRELDEFINESBYPROPERTIES");
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const SdaiInstance relation = relations[i];
        const QList<SdaiInstance> objects = attributeInstances(relation, "RelatedObjects");
        if (!relation || objects.isEmpty())
            continue;
        const SdaiInstance definition = attributeInstance(relation, "RelatingPropertyDefinition");
        if (!definition)
            continue;
        IfcPropertyList records;
        readPropertyDefinition(model, definition, records);
        deliverProperties(objects, records, mode, "queryPropertiesFromRelDefinesByProperties",
            "IFCRELDEFINESBYPROPERTIES");
    }
}

void DataIFCEngine::queryPropertiesFromRelDefinesByTypes(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const QList<SdaiInstance> relations = extentInstances(model, "IFCRELDEFINESBYTYPE");
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const SdaiInstance relation = relations[i];
        const QList<SdaiInstance> objects = attributeInstances(relation, "RelatedObjects");
        const SdaiInstance type = attributeInstance(relation, "RelatingType");
        if (!relation || objects.isEmpty() || !type)
            continue;

        IfcPropertyList records;
        const auto addText = [&records](const char* name, const QString& text) {
            records.append(propertyRecord(QLatin1String(name), model::DataTypeString, text));
        };
        const char16_t* entityName = nullptr;
        engiGetEntityName(sdaiGetInstanceType(type), sdaiUNICODE, &entityName);
        addText("ifcTypeObject", engineText(entityName));
        const std::pair<const char*, const char*> texts[] = {
            { "ifcTypeObjectName", "Name" },
            { "ifcTypeObjectDescription", "Description" },
            { "ifcTypeObjectApplicableOccurrence", "ApplicableOccurrence" },
            { "ifcTypeObjectTag", "Tag" },
        };
        for (const auto& text : texts) {
            QString value;
            if (readText(type, text.second, sdaiUNICODE, value))
                addText(text.first, value);
        }
        QString value;
        if (sdaiIsKindOfBN(type, "IFCELEMENTTYPE")) {
            if (readText(type, "ElementType", sdaiUNICODE, value))
                addText("ifcTypeObjectElementType", value);
            const QString predefined = attributeEnum(type, "PredefinedType");
            if (!predefined.isEmpty() && predefined != QLatin1String("NOTDEFINED"))
                addText("ifcTypeObjectPredefinedType", predefined);
        } else if (sdaiIsInstanceOfBN(type, "IFCDOORSTYLE")
            || sdaiIsInstanceOfBN(type, "IFCWINDOWSTYLE")) {
            for (const char* name : { "OperationType", "ConstructionType" }) {
                if (readText(type, name, sdaiENUM, value))
                    addText(name, value);
            }
            for (const char* name : { "ParameterTakesPrecedence", "Sizeable" }) {
                bool flag = false;
                sdaiGetAttrBN(type, name, sdaiBOOLEAN, &flag);
                records.append(propertyRecord(QLatin1String(name), model::DataTypeBool, flag));
            }
        }
        for (SdaiInstance definition : attributeInstances(type, "HasPropertySets"))
            readPropertyDefinition(model, definition, records);
        deliverProperties(objects, records, mode, "queryPropertiesFromRelDefinesByTypes");
    }
}

void DataIFCEngine::queryPropertiesFromDoorLiningProperties(
    SdaiModel, SdaiInstance definition, IfcPropertyList& properties) const
{
    appendDefinitionAttributes(definition,
        { { "LiningDepth", 'L' }, { "LiningThickness", 'L' }, { "ThresholdDepth", 'L' },
            { "ThresholdThickness", 'L' }, { "TransomThickness", 'L' }, { "TransomOffset", 'L' },
            { "LiningOffset", 'L' }, { "ThresholdOffset", 'L' }, { "CasingThickness", 'L' },
            { "CasingDepth", 'L' }, { "LiningToPanelOffsetX", 'L' },
            { "LiningToPanelOffsetY", 'L' } },
        lengthScale(), properties);
}

void DataIFCEngine::queryPropertiesFromDoorPanelProperties(
    SdaiModel, SdaiInstance definition, IfcPropertyList& properties) const
{
    appendDefinitionAttributes(definition,
        { { "PanelDepth", 'L' }, { "PanelOperation", 'E' }, { "PanelWidth", 'L' },
            { "PanelPosition", 'E' } },
        lengthScale(), properties);
}

void DataIFCEngine::queryPropertiesFromWindowLiningProperties(
    SdaiModel, SdaiInstance definition, IfcPropertyList& properties) const
{
    appendDefinitionAttributes(definition,
        { { "LiningDepth", 'L' }, { "LiningThickness", 'L' }, { "TransomThickness", 'L' },
            { "MullionThickness", 'L' }, { "FirstTransomOffset", 'L' },
            { "SecondTransomOffset", 'L' }, { "FirstMullionOffset", 'L' },
            { "SecondMullionOffset", 'L' }, { "LiningOffset", 'L' },
            { "LiningToPanelOffsetX", 'L' }, { "LiningToPanelOffsetY", 'L' } },
        lengthScale(), properties);
}

void DataIFCEngine::queryPropertiesFromWindowPanelProperties(
    SdaiModel, SdaiInstance definition, IfcPropertyList& properties) const
{
    appendDefinitionAttributes(definition,
        { { "OperationType", 'E' }, { "PanelPosition", 'E' }, { "FrameDepth", 'L' },
            { "FrameThickness", 'L' } },
        lengthScale(), properties);
}

} // namespace datamodelIFC
