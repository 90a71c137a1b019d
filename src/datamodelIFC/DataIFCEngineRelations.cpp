// SPDX-License-Identifier: GPL-3.0-or-later
// The relation passes of the IFC reader: materials, presentation layers, groups and space
// boundaries turned into properties and links of the imported elements.
#include "datamodelIFC/DataIFCEngine.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcMaterials.h"
#include "datamodelIFC/ifcRecordReading.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/IProgress.h"
#include "basic/units.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"

#include <QDateTime>
#include <QSet>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

const char* const missingGuidLine = "<%s> NO PROCESSED GUID FOUND FOR OBJECT #%d";

} // namespace

bool DataIFCEngine::convertFromIfcSimpleProperty(
    SdaiModel, SdaiInstance property, IfcPropertyData& record, const QString& prefix) const
{
    const bool readEmpty = m_factory && m_factory->options().readEmptyProperties;
    return convertSimpleProperty(property, m_units, readEmpty, prefix, record);
}

double DataIFCEngine::lengthScale() const
{
    // A unit the catalogue does not know (a micrometre) has the factor 0, which would make every
    // scaled value 0; the import's own length factor knows every prefix.
    const double factor = basic::unitScaleFactor(m_units.lengthUnit);
    return factor == 0.0 ? m_lengthFactor : factor;
}

double DataIFCEngine::areaScale() const
{
    const double factor = basic::unitScaleFactor(m_units.areaUnit);
    return factor == 0.0 ? m_lengthFactor * m_lengthFactor : factor;
}

void DataIFCEngine::queryPropertiesFromMaterial(
    SdaiModel, SdaiInstance material, IfcPropertyList& properties) const
{
    appendMaterialProperties(material, lengthScale(), properties);
}

QString DataIFCEngine::acceptedElementId(SdaiInstance instance) const
{
    if (!m_context)
        return QString();
    const QString id = processedGuid(*m_context, instance);
    if (id.isEmpty())
        return QString();
    if (m_factory && (!m_factory->model() || !m_factory->model()->repository().findElement(id)))
        return QString();
    return id;
}

void DataIFCEngine::deliverProperty(
    const QString& elementId, const IfcPropertyData& record, eImportMode mode)
{
    model::vqiPropertyData data;
    data.name = record.name;
    data.unit = record.unit;
    data.value = record.value;
    data.elementId = elementId;
    data.dataType = record.dataType;
    switch (mode) {
    case ModelImport:
        if (m_factory)
            m_factory->createProperty(data);
        break;
    case PropertyImport:
        if (m_propertyProject)
            m_propertyProject->applyPropertyDefinition(m_propertyOptions, data, nullptr);
        break;
    default:
        qDebug("<%s> UNKOWN IMPORT MODE", "deliverProperty");
        break;
    }
}

void DataIFCEngine::deliverProperties(const QList<SdaiInstance>& objects,
    const IfcPropertyList& records, eImportMode mode, const char* operation, const char* relation)
{
    if (records.isEmpty())
        return;
    for (SdaiInstance object : objects) {
        if (!object || sdaiIsKindOfBN(object, "IFCTYPEOBJECT"))
            continue;
        const QString id = acceptedElementId(object);
        if (id.isEmpty()) {
            if (relation)
                qDebug("<%s> %s: NO PROCESSED GUID FOUND FOR OBJECT #%d", operation, relation,
                    int(internalGetP21Line(object)));
            else
                qDebug(missingGuidLine, operation, int(internalGetP21Line(object)));
            continue;
        }
        for (const IfcPropertyData& record : records)
            deliverProperty(id, record, mode);
    }
}

void DataIFCEngine::queryPropertiesFromRelAssociatesMaterial(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const QList<SdaiInstance> relations = extentInstances(model, "IFCRELASSOCIATESMATERIAL");
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const SdaiInstance material = attributeInstance(relations[i], "RelatingMaterial");
        const SdaiAggr related = attributeAggregate(relations[i], "RelatedObjects");
        if (!material || !related)
            continue;
        IfcPropertyList records;
        queryPropertiesFromMaterial(model, material, records);
        deliverProperties(
            aggregateInstances(related), records, mode, "queryPropertiesFromRelAssociatesMaterial");
    }
}

void DataIFCEngine::queryPropertiesFromPresentationLayerAssignments(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const char* operation = "queryPropertiesFromPresentationLayerAssignments";
    const QList<SdaiInstance> layers = extentInstances(model, "IFCPRESENTATIONLAYERASSIGNMENT")
        + extentInstances(model, "IFCPRESENTATIONLAYERWITHSTYLE");
    for (int i = 0; i < layers.size(); ++i) {
        reportRelationProgress(progress, i, layers.size());
        const SdaiInstance layer = layers[i];
        const int line = int(internalGetP21Line(layer));
        const QString name = attributeText(layer, "Name");
        if (name.isEmpty()) {
            qDebug("<%s> NO NAME FOUND FOR PRESENTATION LAYER ASSIGNMENT #%d", operation, line);
            continue;
        }
        const QList<SdaiInstance> items = attributeInstances(layer, "AssignedItems");
        if (items.isEmpty()) {
            qDebug("<%s> NO ASSIGNED ITEMS FOUND FOR PRESENTATION LAYER ASSIGNMENT #%d", operation,
                line);
            continue;
        }
        QString states[3];
        const char* const stateNames[3] = { "LayerOn", "LayerFrozen", "LayerBlocked" };
        const char* const propertyNames[3] = { "ifcLayerOn", "ifcLayerFrozen", "ifcLayerBlocked" };
        if (sdaiIsInstanceOfBN(layer, "IFCPRESENTATIONLAYERWITHSTYLE")) {
            for (int k = 0; k < 3; ++k)
                states[k] = attributeText(layer, stateNames[k]);
        }
        // A product whose several representations lie on the layer is handled once.
        QList<SdaiInstance> products;
        QSet<SdaiInstance> seen;
        for (SdaiInstance item : items) {
            if (!item || !sdaiIsKindOfBN(item, "IFCREPRESENTATION"))
                continue;
            for (SdaiInstance shape : attributeInstances(item, "OfProductRepresentation")) {
                if (!sdaiIsInstanceOfBN(shape, "IFCPRODUCTDEFINITIONSHAPE"))
                    continue;
                for (SdaiInstance product : attributeInstances(shape, "ShapeOfProduct")) {
                    if (product && !seen.contains(product)) {
                        seen.insert(product);
                        products.append(product);
                    }
                }
            }
        }
        if (products.isEmpty()) {
            qDebug("<%s> NO ASSIGNED PRODUCTS FOUND FOR PRESENTATION LAYER ASSIGNMENT #%d.",
                operation, line);
            continue;
        }
        for (SdaiInstance product : qAsConst(products)) {
            const QString id = acceptedElementId(product);
            if (id.isEmpty()) {
                qDebug(missingGuidLine, operation, int(internalGetP21Line(product)));
                continue;
            }
            if (mode != ModelImport && mode != PropertyImport)
                continue;
            deliverProperty(
                id, propertyRecord(QStringLiteral("ifcLayer"), model::DataTypeString, name), mode);
            if (mode != ModelImport)
                continue;
            for (int k = 0; k < 3; ++k) {
                if (!states[k].isEmpty() && states[k] != QLatin1String(".U."))
                    deliverProperty(id,
                        propertyRecord(QLatin1String(propertyNames[k]), model::DataTypeBool,
                            states[k] == QLatin1String(".T.")),
                        mode);
            }
        }
    }
}

void DataIFCEngine::queryPropertiesFromRelAssignsToGroup(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const char* operation = "queryPropertiesFromRelAssignsToGroup";
    const QList<SdaiInstance> relations = extentInstances(model, "IFCRELASSIGNSTOGROUP");
    QList<SdaiInstance> objects;
    QHash<SdaiInstance, QList<SdaiInstance>> groupsOf;
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const int line = int(internalGetP21Line(relations[i]));
        const SdaiInstance group = attributeInstance(relations[i], "RelatingGroup");
        if (!group) {
            qDebug("<%s> IFC SPECIFICATION ERROR: No RelatingGroup found for "
                   "IfcRelAssignsToGroup #%d!",
                operation, line);
            continue;
        }
        const SdaiAggr related = attributeAggregate(relations[i], "RelatedObjects");
        if (!related) {
            qDebug("<%s> IFC SPECIFICATION ERROR: No RelatedObjects found for "
                   "IfcRelAssignsToGroup #%d!",
                operation, line);
            continue;
        }
        for (SdaiInstance object : aggregateInstances(related)) {
            if (!object)
                continue;
            auto entry = groupsOf.find(object);
            if (entry == groupsOf.end()) {
                objects.append(object);
                entry = groupsOf.insert(object, {});
            }
            entry->append(group);
        }
    }
    for (SdaiInstance object : qAsConst(objects)) {
        const QString id = acceptedElementId(object);
        if (id.isEmpty()) {
            qDebug(missingGuidLine, operation, int(internalGetP21Line(object)));
            continue;
        }
        QString zones;
        QString systems;
        for (SdaiInstance group : groupsOf.value(object)) {
            const QString name = attributeText(group, "Name");
            if (name.isEmpty())
                continue;
            if (sdaiIsKindOfBN(group, "IFCZONE"))
                zones += name + QLatin1Char(';');
            else if (sdaiIsKindOfBN(group, "IFCSYSTEM"))
                systems += name + QLatin1Char(';');
        }
        zones.chop(1);
        systems.chop(1);
        if (!zones.isEmpty())
            deliverProperty(
                id, propertyRecord(QStringLiteral("ifcZone"), model::DataTypeString, zones), mode);
        if (!systems.isEmpty())
            deliverProperty(id,
                propertyRecord(QStringLiteral("ifcSystem"), model::DataTypeString, systems), mode);
    }
}

void DataIFCEngine::querySpaceBoundaryAttributes(SdaiModel, SdaiInstance spaceBoundary)
{
    if (!m_context || !m_factory || !m_factory->model())
        return;
    const QString id = processedGuid(*m_context, spaceBoundary);
    if (id.isEmpty())
        return;
    const model::Repository& repository = m_factory->model()->repository();
    model::Element* boundary = repository.findElement(id);
    for (const char* kind : { "PhysicalOrVirtualBoundary", "InternalOrExternalBoundary" }) {
        const QString value = attributeEnum(spaceBoundary, kind);
        if (!value.isEmpty())
            m_factory->addProperty(
                id, QLatin1String(kind), model::DataTypeString, value, QString(), QString());
    }
    domainGeometry3D::Project* project = m_factory->targetProject();
    model::ObjectToObjectSet* links = project ? project->linkSet() : nullptr;
    if (!links)
        return;
    for (const char* partner : { "RelatingSpace", "RelatedBuildingElement" }) {
        const SdaiInstance instance = attributeInstance(spaceBoundary, partner);
        const QString partnerId = instance ? processedGuid(*m_context, instance) : QString();
        if (partnerId.isEmpty())
            continue;
        model::Element* element = repository.findElement(partnerId);
        if (boundary && element)
            links->addLink(
                boundary, element, QStringLiteral("Ifc Import"), QDateTime::currentDateTime());
        else
            links->addUnresolvedLink(id, partnerId);
    }
}

} // namespace datamodelIFC
