// SPDX-License-Identifier: GPL-3.0-or-later
// Classifications and connections of an IFC file as properties of the imported elements: one
// classification text per object, and references between ports, flow elements and their
// controls, interfering elements and the buildings that systems serve.
#include "datamodelIFC/DataIFCEngine.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcRecordReading.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/IProgress.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"

#include <QSet>
#include <QtDebug>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

const char* const classificationName = "ifcClassification";

} // namespace

void DataIFCEngine::accumulateProperty(
    const QString& elementId, const QString& name, const QString& value, int dataType)
{
    if (!m_factory || !m_factory->model())
        return;
    model::vqiPropertyData record;
    record.name = name;
    record.elementId = elementId;
    record.dataType = dataType;
    record.value = value;
    if (const model::IProperty* existing
        = m_factory->model()->repository().findProperty(elementId, name, dataType))
        record.value = existing->value().toString() + QLatin1Char(';') + value;
    m_factory->createProperty(record);
}

void DataIFCEngine::queryPropertiesFromClassification(
    SdaiModel, SdaiInstance classification, IfcPropertyList& properties, const QString& text) const
{
    const char* identifierName
        = m_schema.startsWith(QLatin1String("IFC2X3")) ? "ItemReference" : "Identification";
    const auto append = [&properties](const QString& value) {
        if (!value.isEmpty())
            properties.append(
                propertyRecord(QLatin1String(classificationName), model::DataTypeString, value));
    };
    // The walk goes up from a reference to its sources; a chain that leads back to a reference
    // already passed ends there with the text built so far.
    QSet<SdaiInstance> passed;
    QString t = text;
    SdaiInstance current = classification;
    while (current) {
        if (sdaiIsInstanceOfBN(current, "IFCCLASSIFICATION")) {
            IfcClassificationData data;
            readIfcClassification(current, data);
            if (!t.isEmpty())
                t.prepend(QStringLiteral(": "));
            if (!data.edition.isEmpty())
                t.prepend(QStringLiteral(" (%1)").arg(data.edition));
            t.prepend(data.name);
            append(t);
            return;
        }
        if (!sdaiIsInstanceOfBN(current, "IFCCLASSIFICATIONREFERENCE"))
            return;
        passed.insert(current);
        t.prepend(attributeText(current, "Name"));
        const QString identifier = attributeText(current, identifierName);
        if (!t.isEmpty() && !identifier.isEmpty())
            t.prepend(QStringLiteral(" - "));
        t.prepend(identifier);
        const SdaiInstance source = attributeInstance(current, "ReferencedSource");
        if (!source) {
            append(t);
            return;
        }
        if (passed.contains(source)) {
            qDebug("<%s> CLASSIFICATION REFERENCE #%d LEADS BACK TO ITSELF.",
                "queryPropertiesFromClassification", int(internalGetP21Line(source)));
            append(t);
            return;
        }
        current = source;
    }
}

void DataIFCEngine::queryPropertiesFromRelAssociatesClassification(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const char* operation = "queryPropertiesFromRelAssociatesClassification";
    const QList<SdaiInstance> relations = extentInstances(model, "IFCRELASSOCIATESCLASSIFICATION");
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const SdaiInstance classification
            = attributeInstance(relations[i], "RelatingClassification");
        const SdaiAggr related = attributeAggregate(relations[i], "RelatedObjects");
        if (!classification || !related)
            continue;
        IfcPropertyList records;
        queryPropertiesFromClassification(model, classification, records, QString());
        if (records.isEmpty())
            continue;
        if (mode != ModelImport) {
            deliverProperties(aggregateInstances(related), records, mode, operation);
            continue;
        }
        // Several classifications of one object are joined in one value.
        for (SdaiInstance object : aggregateInstances(related)) {
            if (!object || sdaiIsKindOfBN(object, "IFCTYPEOBJECT"))
                continue;
            const QString id = acceptedElementId(object);
            if (id.isEmpty()) {
                qDebug("<%s> NO PROCESSED GUID FOUND FOR OBJECT #%d", operation,
                    int(internalGetP21Line(object)));
                continue;
            }
            for (const IfcPropertyData& record : qAsConst(records))
                accumulateProperty(id, record.name, record.value.toString(), model::DataTypeString);
        }
    }
}

void DataIFCEngine::queryPropertiesFromRelConnects(
    SdaiModel model, eImportMode mode, basic::IProgress* progress)
{
    const char* operation = "queryPropertiesFromRelConnects";
    const auto missing = [operation](const char* relation, SdaiInstance instance) {
        qDebug("<%s> %s: NO PROCESSED GUID FOUND FOR OBJECT #%d", operation, relation,
            int(internalGetP21Line(instance)));
    };
    const QList<SdaiInstance> relations
        = aggregateInstances(xxxxGetEntityAndSubTypesExtentBN(model, "IFCRELCONNECTS"));
    for (int i = 0; i < relations.size(); ++i) {
        reportRelationProgress(progress, i, relations.size());
        const SdaiInstance relation = relations[i];
        if (!relation || sdaiIsKindOfBN(relation, "IFCRELCONNECTSELEMENTS"))
            continue;

        // Pairs: each partner learns the other's ID.
        struct Pair
        {
            const char* entity;
            const char* first;
            const char* second;
        };
        const Pair pairs[] = {
            { "IFCRELCONNECTSPORTS", "RelatingPort", "RelatedPort" },
            { "IFCRELCONNECTSPORTTOELEMENT", "RelatingPort", "RelatedElement" },
            { "IFCRELINTERFERESELEMENTS", "RelatingElement", "RelatedElement" },
        };
        const Pair* pair = nullptr;
        for (const Pair& candidate : pairs) {
            if (sdaiIsInstanceOfBN(relation, candidate.entity))
                pair = &candidate;
        }
        if (pair) {
            const SdaiInstance first = attributeInstance(relation, pair->first);
            const SdaiInstance second = attributeInstance(relation, pair->second);
            if (!first || !second)
                continue;
            const QString firstId = acceptedElementId(first);
            if (firstId.isEmpty()) {
                missing(pair->entity, first);
                continue;
            }
            const QString secondId = acceptedElementId(second);
            if (secondId.isEmpty()) {
                missing(pair->entity, second);
                continue;
            }
            if (mode != ModelImport)
                continue;
            QString name;
            if (sdaiIsInstanceOfBN(relation, "IFCRELCONNECTSPORTS")) {
                name = QStringLiteral("ifcRelConnectsPorts");
            } else if (sdaiIsInstanceOfBN(relation, "IFCRELCONNECTSPORTTOELEMENT")) {
                name = QStringLiteral("ifcRelConnectsPortToElement");
            } else {
                name = QStringLiteral("ifcRelInterferesElements");
                const QString type = attributeText(relation, "InterferenceType");
                if (!type.isEmpty())
                    name += QLatin1Char(':') + type;
            }
            accumulateProperty(firstId, name, secondId, model::DataTypeIDREF);
            accumulateProperty(secondId, name, firstId, model::DataTypeIDREF);
        } else if (sdaiIsInstanceOfBN(relation, "IFCRELFLOWCONTROLELEMENTS")) {
            const char* entity = "IFCRELFLOWCONTROLELEMENTS";
            const SdaiInstance flow = attributeInstance(relation, "RelatingFlowElement");
            const QList<SdaiInstance> controls
                = attributeInstances(relation, "RelatedControlElements");
            if (!flow || controls.isEmpty())
                continue;
            const QString flowId = acceptedElementId(flow);
            if (flowId.isEmpty()) {
                missing(entity, flow);
                continue;
            }
            QString list;
            for (SdaiInstance control : controls) {
                if (!control)
                    continue;
                const QString id = acceptedElementId(control);
                if (id.isEmpty()) {
                    missing(entity, control);
                    continue;
                }
                if (mode == ModelImport)
                    accumulateProperty(
                        id, QStringLiteral("RelatedFlowElement"), flowId, model::DataTypeIDREF);
                list += id + QLatin1Char(';');
            }
            list.chop(1);
            if (list.isEmpty())
                continue;
            if (mode == ModelImport && m_factory)
                m_factory->addProperty(flowId, QStringLiteral("RelatedControlElements"),
                    model::DataTypeIDREF, list, QString(), QString());
            else
                deliverProperty(flowId,
                    propertyRecord(
                        QStringLiteral("RelatedControlElements"), model::DataTypeIDREF, list),
                    mode);
        } else if (sdaiIsInstanceOfBN(relation, "IFCRELSERVICESBUILDINGS")) {
            const SdaiInstance system = attributeInstance(relation, "RelatingSystem");
            const QList<SdaiInstance> buildings = attributeInstances(relation, "RelatedBuildings");
            if (!system || buildings.isEmpty())
                continue;
            const QString systemName = attributeText(system, "Name");
            for (SdaiInstance building : buildings) {
                const QString id = building ? acceptedElementId(building) : QString();
                if (!id.isEmpty() && mode == ModelImport)
                    accumulateProperty(id, QStringLiteral("ifcServicedBySystems"), systemName,
                        model::DataTypeIDREF);
            }
        }
    }
}

} // namespace datamodelIFC
