// SPDX-License-Identifier: GPL-3.0-or-later
// The attributes of an IFC object as its properties: texts, bounding boxes with the element's
// oriented box, profiles, relations it carries itself, and the dimensions of its entity.
#include "datamodelIFC/DataIFCEngine.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcGeometryRecords.h"
#include "datamodelIFC/ifcObjectTree.h"
#include "datamodelIFC/ifcRecordReading.h"
#include "datamodelIFC/ifcRecords.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/UnitCatalog.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/model/Model.h"
#include "geometry/geometry3D/OBB.h"
#include "model/values/dataTypes.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include <QtDebug>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

const char* const operationName = "queryPropertiesFromObjectAttributes";

/// Appends the records of one object; knows the scales and the reader's ID check.
class AttributeReader
{
public:
    AttributeReader(SdaiModel model, SdaiInstance object, IfcPropertyList& properties,
        double lengthFactor, double areaFactor)
        : model(model)
        , object(object)
        , properties(properties)
        , lengthFactor(lengthFactor)
        , areaFactor(areaFactor)
    { }

    bool kindOf(const char* entity) const { return sdaiIsKindOfBN(object, entity); }
    bool exactly(const char* entity) const { return sdaiIsInstanceOfBN(object, entity); }

    void text(const char* record, const char* attribute)
    {
        const QString value = attributeText(object, attribute);
        if (!value.isEmpty())
            add(QLatin1String(record), model::DataTypeString, value);
    }
    void enumeration(const char* record, const char* attribute)
    {
        const QString value = attributeEnum(object, attribute);
        if (!value.isEmpty() && value != QLatin1String("NOTDEFINED"))
            add(QLatin1String(record), model::DataTypeString, value);
    }
    void length(const char* record, const char* attribute)
    {
        double value = 0.0;
        if (readReal(object, attribute, value))
            add(QLatin1String(record), model::DataTypeDouble, value * lengthFactor, metre());
    }
    void area(const char* record, const char* attribute)
    {
        double value = 0.0;
        if (readReal(object, attribute, value))
            add(QLatin1String(record), model::DataTypeDouble, value * areaFactor,
                basic::UnitCatalog::unitCode(QStringLiteral("m2")));
    }
    void real(const char* record, const char* attribute, const QString& unit)
    {
        double value = 0.0;
        if (readReal(object, attribute, value))
            add(QLatin1String(record), model::DataTypeDouble, value, unit);
    }
    void lengths(std::initializer_list<const char*> attributes)
    {
        for (const char* attribute : attributes)
            length(attribute, attribute);
    }
    void add(
        const QString& name, int dataType, const QVariant& value, const QString& unit = QString())
    {
        properties.append(propertyRecord(name, dataType, value, unit));
    }
    static QString metre() { return basic::UnitCatalog::unitCode(QStringLiteral("m")); }

    const SdaiModel model;
    const SdaiInstance object;
    IfcPropertyList& properties;
    const double lengthFactor;
    const double areaFactor;
};

/// An angle read from its aggregate of up to four integers; false without the aggregate.
bool readCompoundAngle(SdaiInstance site, const char* name, IfcCompoundAngle& angle)
{
    const SdaiAggr aggregate = attributeAggregate(site, name);
    if (!aggregate)
        return false;
    qint64* parts[4] = { &angle.degrees, &angle.minutes, &angle.seconds, &angle.millionthSeconds };
    const SdaiInteger count = qMin<SdaiInteger>(sdaiGetMemberCount(aggregate), 4);
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiInteger value = 0;
        engiGetAggrElement(aggregate, i, sdaiINTEGER, &value);
        *parts[i] = value;
    }
    return true;
}

/// The exact entity's name without "Ifc" and "ProfileDef" ("Rectangle").
QString profileTypeText(SdaiInstance profile)
{
    const char16_t* name = nullptr;
    engiGetEntityName(sdaiGetInstanceType(profile), sdaiUNICODE, &name);
    QString text = engineText(name);
    text.remove(QLatin1String("Ifc"));
    text.remove(QLatin1String("ProfileDef"));
    return text;
}

QString entityNameOf(SdaiInstance instance)
{
    const char16_t* name = nullptr;
    engiGetEntityName(sdaiGetInstanceType(instance), sdaiUNICODE, &name);
    return engineText(name);
}

/// The first and last point of a basic curve and their number; false for other curves.
bool curveEnds(SdaiInstance curve, IfcCoordinates& first, IfcCoordinates& last, int& count)
{
    if (sdaiIsInstanceOfBN(curve, "IFCPOLYLINE")) {
        const QList<SdaiInstance> points = attributeInstances(curve, "Points");
        count = points.size();
        if (count > 0) {
            first = readCartesianPoint(points.first());
            last = readCartesianPoint(points.last());
        }
        return true;
    }
    const SdaiAggr list = attributeAggregate(attributeInstance(curve, "Points"), "CoordList");
    count = list ? int(sdaiGetMemberCount(list)) : 0;
    const auto coordinates = [list](SdaiInteger index) {
        IfcCoordinates point { 0.0, 0.0, 0.0 };
        SdaiAggr inner = 0;
        engiGetAggrElement(list, index, sdaiAGGR, &inner);
        const SdaiInteger n = inner ? qMin<SdaiInteger>(sdaiGetMemberCount(inner), 3) : 0;
        for (SdaiInteger k = 0; k < n; ++k)
            engiGetAggrElement(inner, k, sdaiREAL, &point[std::size_t(k)]);
        return point;
    };
    if (count > 0) {
        first = coordinates(0);
        last = coordinates(count - 1);
    }
    return true;
}

} // namespace

void DataIFCEngine::readProfileProperties(SdaiInstance profile, IfcPropertyList& properties) const
{
    if (!profile)
        return;
    const auto add = [&properties](const char* name, const QString& text) {
        properties.append(
            propertyRecord(QLatin1String(name), model::DataTypeString, text, QString()));
    };
    // A profile's name is its attribute "ProfileName"; profiles have no "Name".
    const QString name = attributeText(profile, "ProfileName");
    QString type = profileTypeText(profile);
    if (sdaiIsKindOfBN(profile, "IFCPARAMETERIZEDPROFILEDEF")) {
        add("ifcProfileType", type);
    } else if (sdaiIsKindOfBN(profile, "IFCARBITRARYCLOSEDPROFILEDEF")) {
        type.remove(QLatin1String("Closed"));
        QList<SdaiInstance> curves;
        collectBasicCurves(attributeInstance(profile, "OuterCurve"), curves);
        bool sameEntity = !curves.isEmpty();
        for (SdaiInstance curve : qAsConst(curves))
            sameEntity
                = sameEntity && sdaiGetInstanceType(curve) == sdaiGetInstanceType(curves.first());
        if (sameEntity) {
            const SdaiInstance curve = curves.first();
            IfcCoordinates first {};
            IfcCoordinates last {};
            int count = 0;
            if ((sdaiIsInstanceOfBN(curve, "IFCPOLYLINE")
                    || sdaiIsInstanceOfBN(curve, "IFCINDEXEDPOLYCURVE"))
                && curveEnds(curve, first, last, count)) {
                type = QStringLiteral("Polyline");
                const double dx = first[0] - last[0];
                const double dy = first[1] - last[1];
                const double dz = first[2] - last[2];
                if (count > 1 && dx * dx + dy * dy + dz * dz < 1e-6) {
                    if (count - 1 == 3)
                        type = QStringLiteral("Triangle");
                    else if (count - 1 == 4)
                        type = QStringLiteral("Quadrangle");
                    else
                        type = QStringLiteral("Polygon");
                }
            } else {
                type = entityNameOf(curve).mid(3);
            }
        }
        add("ifcProfileType", type);
    } else if (sdaiIsKindOfBN(profile, "IFCCOMPOSITEPROFILEDEF")) {
        QString parts;
        for (SdaiInstance part : attributeInstances(profile, "Profiles")) {
            if (part)
                parts += profileTypeText(part) + QLatin1Char(';');
        }
        if (!parts.isEmpty())
            type += QStringLiteral(" (") + parts + QLatin1Char(')');
        add("ifcProfileType", type);
    } else if (sdaiIsKindOfBN(profile, "IFCDERIVEDPROFILEDEF")) {
        const SdaiInstance parent = attributeInstance(profile, "ParentProfile");
        // A derived profile that derives from itself would never end.
        if (parent != profile)
            readProfileProperties(parent, properties);
    }
    if (!name.isEmpty())
        add("ifcProfileName", name);
}

void DataIFCEngine::queryPropertiesFromObjectAttributes(
    SdaiModel model, SdaiInstance object, bool setOrientedBox, IfcPropertyList& properties)
{
    if (!object)
        return;
    AttributeReader r(model, object, properties, lengthScale(), areaScale());
    const QString metre = AttributeReader::metre();

    // 1. General attributes.
    const QString globalId = attributeText(object, "GlobalId");
    r.text("ifcDescription", "Description");
    const SdaiInstance history = attributeInstance(object, "OwnerHistory");
    if (history && history != m_ownerHistory) {
        IfcOwnerHistoryData data;
        readIfcOwnerHistory(history, data);
        const QString text = data.toText();
        if (!text.isEmpty())
            r.add(QStringLiteral("ifcOwnerHistory"), model::DataTypeString, text);
    }
    r.text("ifcObjectType", "ObjectType");

    // 2. - 4. Representation: bounding boxes and profiles.
    const bool readsProfiles = r.kindOf("IFCDISTRIBUTIONFLOWELEMENT")
        || r.kindOf("IFCREINFORCINGELEMENT") || r.exactly("IFCBEAM") || r.exactly("IFCCOLUMN")
        || r.exactly("IFCPLATE") || r.exactly("IFCPILE") || r.exactly("IFCFOOTING")
        || r.exactly("IFCBUILDINGELEMENTPROXY");
    const auto profileOfItem = [&](SdaiInstance item) {
        if (sdaiIsKindOfBN(item, "IFCSWEPTAREASOLID")) {
            readProfileProperties(attributeInstance(item, "SweptArea"), properties);
        } else if (sdaiIsKindOfBN(item, "IFCBOOLEANRESULT")) {
            const SdaiInstance operand = firstBooleanOperand(item);
            if (sdaiIsKindOfBN(operand, "IFCSWEPTAREASOLID"))
                readProfileProperties(attributeInstance(operand, "SweptArea"), properties);
        } else if (sdaiIsKindOfBN(item, "IFCMAPPEDITEM")) {
            QList<SdaiInstance> items;
            collectMappedItems(item, items);
            for (SdaiInstance mapped : qAsConst(items)) {
                if (sdaiIsKindOfBN(mapped, "IFCSWEPTAREASOLID")) {
                    readProfileProperties(attributeInstance(mapped, "SweptArea"), properties);
                    break;
                }
                if (sdaiIsKindOfBN(mapped, "IFCSWEPTDISKSOLID")) {
                    r.add(QStringLiteral("ifcProfileType"), model::DataTypeString,
                        QStringLiteral("Circle"));
                    break;
                }
            }
        } else if (sdaiIsKindOfBN(item, "IFCSWEPTDISKSOLID")) {
            r.add(
                QStringLiteral("ifcProfileType"), model::DataTypeString, QStringLiteral("Circle"));
        }
    };
    if (const SdaiInstance shape = attributeInstance(object, "Representation")) {
        QString identifiers;
        QString types;
        for (SdaiInstance representation : attributeInstances(shape, "Representations")) {
            if (!representation)
                continue;
            const QString identifier = attributeText(representation, "RepresentationIdentifier");
            if (!identifier.isEmpty())
                identifiers += identifier + QLatin1Char(';');
            const QString type = attributeText(representation, "RepresentationType");
            if (!type.isEmpty())
                types += type + QLatin1Char(';');
            for (SdaiInstance item : attributeInstances(representation, "Items")) {
                if (!item)
                    continue;
                if (sdaiIsKindOfBN(item, "IFCBOUNDINGBOX"))
                    readBoundingBox(model, object, item, globalId, setOrientedBox, properties);
                else if (readsProfiles)
                    profileOfItem(item);
            }
        }
        identifiers.chop(1);
        types.chop(1);
        if (!identifiers.isEmpty())
            r.add(
                QStringLiteral("ifcRepresentationIdentifier"), model::DataTypeString, identifiers);
        if (!types.isEmpty())
            r.add(QStringLiteral("ifcRepresentationType"), model::DataTypeString, types);
    }

    // 5. Tag and relations the object carries itself.
    r.text("ifcTag", "Tag");
    const auto idList
        = [&](const QList<SdaiInstance>& instances, const char* relation, const char* record) {
              QString list;
              for (SdaiInstance instance : instances) {
                  const QString id = referencedId(instance, relation);
                  if (!id.isEmpty())
                      list += id + QLatin1Char(';');
              }
              list.chop(1);
              if (!list.isEmpty())
                  r.add(QLatin1String(record), model::DataTypeIDREF, list);
          };
    const QList<SdaiInstance> fills = attributeInstances(object, "FillsVoids");
    if (!fills.isEmpty() && fills.first())
        idList({ attributeInstance(fills.first(), "RelatingOpeningElement") }, "IFCRELFILLSELEMENT",
            "ifcFillsVoids");
    if (const SdaiInstance voids = attributeInstance(object, "VoidsElements"))
        idList({ attributeInstance(voids, "RelatingBuildingElement") }, "IFCRELVOIDSELEMENT",
            "ifcVoidsElement");
    QList<SdaiInstance> partners;
    for (SdaiInstance relation : attributeInstances(object, "ConnectedTo")) {
        if (relation)
            partners.append(attributeInstance(relation, "RelatedElement"));
    }
    idList(partners, "IFCRELCONNECTSELEMENTS", "ifcConnectedTo");
    partners.clear();
    for (SdaiInstance relation : attributeInstances(object, "ConnectedFrom")) {
        if (relation)
            partners.append(attributeInstance(relation, "RelatingElement"));
    }
    idList(partners, "IFCRELCONNECTSELEMENTS", "ifcConnectedFrom");

    // 6. Coverings and spatial references. Older schemas have no IfcSpatialElement; their
    // spaces are spatial structure elements.
    const bool spatial = sdaiGetEntity(model, "IFCSPATIALELEMENT")
        ? r.kindOf("IFCSPATIALELEMENT")
        : r.kindOf("IFCSPATIALSTRUCTUREELEMENT");
    const auto members = [](const QList<SdaiInstance>& relations, const char* aggregate) {
        QList<SdaiInstance> result;
        for (SdaiInstance relation : relations) {
            if (!relation)
                continue;
            for (SdaiInstance member : attributeInstances(relation, aggregate)) {
                if (member)
                    result.append(member);
            }
        }
        return result;
    };
    if (r.kindOf("IFCELEMENT")) {
        idList(members(attributeInstances(object, "HasCoverings"), "RelatedCoverings"),
            "IFCRELCOVERSBLDGELEMENTS", "ifcRelatedCoverings");
    } else if (spatial) {
        idList(members(attributeInstances(object, "ReferencesElements"), "RelatedElements"),
            "IFCRELREFERENCEDINSPATIALSTRUCTURE", "ifcRelReferencedInSpatialStructure");
        if (r.kindOf("IFCSPACE")) {
            idList(members(attributeInstances(object, "HasCoverings"), "RelatedCoverings"),
                "IFCRELCOVERSSPACES", "ifcRelCoversSpaces");
            QString boundaries;
            QList<SdaiInstance> elements;
            for (SdaiInstance boundary : attributeInstances(object, "BoundedBy")) {
                if (!boundary)
                    continue;
                const QString id = m_context ? processedGuid(*m_context, boundary) : QString();
                if (!id.isEmpty())
                    boundaries += id + QLatin1Char(';');
                if (const SdaiInstance element
                    = attributeInstance(boundary, "RelatedBuildingElement"))
                    elements.append(element);
            }
            boundaries.chop(1);
            if (!boundaries.isEmpty())
                r.add(QStringLiteral("ifcRelSpaceBoundariesGeometry"), model::DataTypeIDREF,
                    boundaries);
            idList(elements, "IFCRELSPACEBOUNDARY", "ifcRelSpaceBoundaries");
        }
    }

    // 7. Predefined type.
    r.enumeration("ifcPredefinedType", "PredefinedType");

    // 8. Spatial structure.
    if (r.kindOf("IFCSPATIALSTRUCTUREELEMENT")) {
        r.text("ifcLongName", "LongName");
        r.enumeration("ifcCompositionType", "CompositionType");
        if (r.exactly("IFCSITE")) {
            for (const char* name : { "RefLatitude", "RefLongitude" }) {
                IfcCompoundAngle angle;
                // Without the aggregate the site has no position: a text of zeros would
                // name a false one.
                if (!readCompoundAngle(object, name, angle))
                    continue;
                const double degrees = double(angle.degrees) + double(angle.minutes) / 60.0
                    + double(angle.seconds) / 3600.0 + double(angle.millionthSeconds) / 3.6e9;
                if (degrees != 0.0)
                    r.add(
                        QLatin1String(name) + QStringLiteral("DD"), model::DataTypeDouble, degrees);
                r.add(QLatin1String(name), model::DataTypeString, angle.toText());
            }
            r.length("RefElevation", "RefElevation");
            r.text("LandTitleNumber", "LandTitleNumber");
            addressRecord(attributeInstance(object, "SiteAddress"), properties);
        } else if (r.exactly("IFCBUILDING")) {
            r.lengths({ "ElevationOfRefHeight", "ElevationOfTerrain" });
            addressRecord(attributeInstance(object, "BuildingAddress"), properties);
        } else if (r.exactly("IFCBUILDINGSTOREY")) {
            r.length("Elevation", "Elevation");
        } else if (r.exactly("IFCSPACE")) {
            r.enumeration("InteriorOrExteriorSpace", "InteriorOrExteriorSpace");
            r.length("ElevationWithFlooring", "ElevationWithFlooring");
        }
    }

    // 9. Other objects, first match wins.
    if (r.kindOf("IFCSPATIALZONE")) {
        r.text("ifcLongName", "LongName");
    } else if (r.kindOf("IFCELEMENT")
        && (r.kindOf("IFCBUILDINGELEMENT") || r.kindOf("IFCELEMENTCOMPONENT"))) {
        if (r.kindOf("IFCBUILDINGELEMENTPROXY")) {
            r.enumeration("ifcPredefinedType", "CompositionType");
        } else if (r.kindOf("IFCDOOR")) {
            for (const char* name : { "OverallHeight", "OverallWidth" }) {
                double value = 0.0;
                if (m_factory && readReal(object, name, value))
                    m_factory->addProperty(globalId, QLatin1String(name), model::DataTypeDouble,
                        value * r.lengthFactor, metre, QString());
            }
            r.enumeration("OperationType", "OperationType");
            r.text("UserDefinedOperationType", "UserDefinedOperationType");
        } else if (r.kindOf("IFCPILE")) {
            r.enumeration("ConstructionType", "ConstructionType");
        } else if (r.kindOf("IFCRAMP") || r.kindOf("IFCROOF") || r.kindOf("IFCSTAIR")) {
            r.enumeration("ifcPredefinedType", "ShapeType");
        } else if (r.kindOf("IFCSTAIRFLIGHT")) {
            const QString pieces = basic::UnitCatalog::unitCode(QStringLiteral("Stk"));
            qint64 risers = attributeInteger(object, "NumberOfRisers", -1);
            if (risers < 0)
                risers = attributeInteger(object, "NumberOfRiser", -1);
            if (risers >= 0)
                r.add(QStringLiteral("NumberOfRisers"), model::DataTypeInt, risers, pieces);
            const qint64 treads = attributeInteger(object, "NumberOfTreads", -1);
            if (treads >= 0)
                r.add(QStringLiteral("NumberOfTreads"), model::DataTypeInt, treads, pieces);
            r.lengths({ "RiserHeight", "TreadLength" });
        } else if (r.kindOf("IFCWINDOW")) {
            r.lengths({ "OverallHeight", "OverallWidth" });
            r.enumeration("PartitioningType", "PartitioningType");
            r.text("UserDefinedPartitioningType", "UserDefinedPartitioningType");
        } else if (r.kindOf("IFCREINFORCINGELEMENT") && r.kindOf("IFCREINFORCINGBAR")) {
            r.length("NominalDiameter", "NominalDiameter");
            r.area("CrossSectionArea", "CrossSectionArea");
            r.length("BarLength", "BarLength");
            r.enumeration("BarSurface", "BarSurface");
        } else if (r.kindOf("IFCREINFORCINGELEMENT") && r.kindOf("IFCREINFORCINGMESH")) {
            r.lengths({ "MeshLength", "MeshWidth", "LongitudinalBarNominalDiameter",
                "TransverseBarNominalDiameter" });
            r.area("LongitudinalBarCrossSectionArea", "LongitudinalBarCrossSectionArea");
            r.area("TransverseBarCrossSectionArea", "TransverseBarCrossSectionArea");
            r.lengths({ "LongitudinalBarSpacing", "TransverseBarSpacing" });
        } else if (r.kindOf("IFCREINFORCINGELEMENT") && r.kindOf("IFCTENDON")) {
            r.length("NominalDiameter", "NominalDiameter");
            r.area("CrossSectionArea", "CrossSectionArea");
            r.real(
                "TensionForce", "TensionForce", basic::UnitCatalog::unitCode(QStringLiteral("N")));
            r.real("PreStress", "PreStress", basic::UnitCatalog::unitCode(QStringLiteral("Pa")));
            r.real("FrictionCoefficient", "FrictionCoefficient", QString());
            r.lengths({ "AnchorageSlip", "MinCurvatureRadius" });
        } else if (r.kindOf("IFCMECHANICALFASTENER")) {
            r.lengths({ "NominalDiameter", "NominalLength" });
        }
    } else if (r.kindOf("IFCELEMENT")) {
        if (r.kindOf("IFCELEMENTASSEMBLY"))
            r.enumeration("AssemblyPlace", "AssemblyPlace");
    } else if (r.kindOf("IFCPORT")) {
        if (r.kindOf("IFCDISTRIBUTIONPORT")) {
            r.enumeration("FlowDirection", "FlowDirection");
            r.enumeration("SystemType", "SystemType");
        }
    } else if (r.kindOf("IFCPROXY")) {
        r.enumeration("ProxyType", "ProxyType");
    }
}

QString DataIFCEngine::referencedId(SdaiInstance instance, const char* relation) const
{
    if (!instance)
        return QString();
    const QString id = m_factory ? acceptedElementId(instance)
                                 : (m_context ? processedGuid(*m_context, instance) : QString());
    if (id.isEmpty())
        qDebug("<%s> %s: NO PROCESSED GUID FOUND FOR OBJECT #%d", operationName, relation,
            int(internalGetP21Line(instance)));
    return id;
}

void DataIFCEngine::addressRecord(SdaiInstance address, IfcPropertyList& properties) const
{
    if (!address)
        return;
    IfcPostalAddressData data;
    readIfcPostalAddress(address, data);
    const QString text = data.toText();
    if (!text.isEmpty())
        properties.append(propertyRecord(
            QStringLiteral("ifcPostalAdress"), model::DataTypeString, text, QString()));
}

void DataIFCEngine::readBoundingBox(SdaiModel model, SdaiInstance object, SdaiInstance box,
    const QString& globalId, bool setOrientedBox, IfcPropertyList& properties) const
{
    double dims[3] = { 0.0, 0.0, 0.0 };
    if (!readReal(box, "XDim", dims[0]) || !readReal(box, "YDim", dims[1])
        || !readReal(box, "ZDim", dims[2])) {
        qDebug("<%s> FAILED TO GET DIMENSIONS OF IFCBOUNDINGBOX", operationName);
        return;
    }
    const double scale = lengthScale();
    const QString metre = basic::UnitCatalog::unitCode(QStringLiteral("m"));
    const char* const names[3] = { "ifcBBXDim", "ifcBBYDim", "ifcBBZDim" };
    for (int i = 0; i < 3; ++i) {
        dims[i] *= scale;
        properties.append(
            propertyRecord(QLatin1String(names[i]), model::DataTypeDouble, dims[i], metre));
    }
    properties.append(propertyRecord(QStringLiteral("ifcBBVolume"), model::DataTypeDouble,
        dims[0] * dims[1] * dims[2], basic::UnitCatalog::unitCode(QStringLiteral("m3"))));
    if (!setOrientedBox || !m_factory || !m_factory->model())
        return;
    auto* element = dynamic_cast<domainGeometry3D::GeometricElement*>(
        m_factory->model()->repository().findElement(globalId));
    if (!element)
        return;

    double m[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    getInstanceDerivedTransformationMatrix(model, object, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5],
        &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14], &m[15]);
    const IfcCoordinates c = readCartesianPoint(attributeInstance(box, "Corner"));
    // The corner is mapped like the element's vertices: placed in file units, brought to
    // metres, then moved by the import's transformation; the edges are already in metres.
    geometry3D::OBB obb;
    obb.setCorner((c[0] * m[0] + c[1] * m[4] + c[2] * m[8] + m[12]) * scale,
        (c[0] * m[1] + c[1] * m[5] + c[2] * m[9] + m[13]) * scale,
        (c[0] * m[2] + c[1] * m[6] + c[2] * m[10] + m[14]) * scale);
    for (int i = 0; i < 3; ++i)
        obb.setAxis(i, m[4 * i] * dims[i], m[4 * i + 1] * dims[i], m[4 * i + 2] * dims[i]);
    const geometry3D::STR transformation = m_factory->options().importTransformation();
    if (!transformation.isIdentity(0.0))
        obb.transform(transformation);
    element->setOBB(obb);
}

} // namespace datamodelIFC
