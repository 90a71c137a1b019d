// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcObjectTree.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcTreeItem.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/identifiers.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include <QCoreApplication>
#include <QDebug>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// The entities the readers compare instance types with.
const char* const entityNames[] = { "IFCSPACE", "IFCRELSPACEBOUNDARY", "IFCOPENINGELEMENT",
    "IFCVOIDINGFEATURE", "IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCPROXY",
    "IFCBUILDINGELEMENT", "IFCBUILDINGELEMENTPROXY", "IFCDOOR", "IFCWINDOW", "IFCFASTENER",
    "IFCPLATE", "IFCREINFORCINGMESH", "IFCWALL", "IFCRELAGGREGATES", "IFCDISTRIBUTIONELEMENT",
    "IFCDISTRIBUTIONCONTROLELEMENT", "IFCDISTRIBUTIONFLOWELEMENT", "IFCELECTRICALELEMENT",
    "IFCELEMENTASSEMBLY", "IFCELEMENTCOMPONENT", "IFCEQUIPMENTELEMENT", "IFCFEATUREELEMENT",
    "IFCFEATUREELEMENTSUBTRACTION", "IFCFURNISHINGELEMENT", "IFCREINFORCINGELEMENT",
    "IFCTRANSPORTELEMENT", "IFCVIRTUALELEMENT", "IFCFACETEDBREP", "IFCADVANCEDBREP",
    "IFCBOOLEANRESULT", "IFCSHELLBASEDSURFACEMODEL", "IFCFACEBASEDSURFACEMODEL",
    "IFCSWEPTAREASOLID", "IFCSWEPTDISKSOLID", "IFCTRIANGULATEDFACESET", "IFCPOLYLINE",
    "IFCGEOMETRICCURVESET", "IFCTEXTLITERAL", "IFCTEXTLITERALWITHEXTENT", "IFCANNOTATION",
    "IFCGRID", "IFCALIGNMENT", "IFCALIGNMENTCURVE", "IFCMAPPEDITEM", "IFCMATERIAL",
    "IFCMATERIALLIST", "IFCMATERIALLAYERSETUSAGE", "IFCMATERIALLAYERSET", "IFCMATERIALLAYER",
    "IFCSTYLEDITEM", "IFCSURFACESTYLE", "IFCCURVESTYLE", "IFCTEXTSTYLE", "IFCSURFACESTYLERENDERING",
    "IFCFILLAREASTYLE", "IFCLOCALPLACEMENT", "IFCAXIS2PLACEMENT2D", "IFCAXIS2PLACEMENT3D",
    "IFCLINESEGMENT2D", "IFCCIRCULARARCSEGMENT2D", "IFCCLOTHOIDALARCSEGMENT2D",
    "IFCTRANSITIONCURVESEGMENT2D", "IFCALIGNMENT2DVERSEGLINE", "IFCALIGNMENT2DVERSEGCIRCULARARC",
    "IFCALIGNMENT2DVERSEGPARABOLICARC", "IFCRELDEFINESBYTYPE", "IFCRELDEFINESBYPROPERTIES",
    "IFCPROPERTYSET", "IFCSIMPLEPROPERTY", "IFCCOMPLEXPROPERTY", "IFCPROPERTYSINGLEVALUE",
    "IFCPROPERTYBOUNDEDVALUE", "IFCPROPERTYENUMERATEDVALUE", "IFCPROPERTYLISTVALUE",
    "IFCPROPERTYTABLEVALUE", "IFCPROPERTYREFERENCEVALUE", "IFCELEMENTQUANTITY",
    "IFCPHYSICALSIMPLEQUANTITY", "IFCPHYSICALCOMPLEXQUANTITY", "IFCBEAM", "IFCCOLUMN", "IFCPILE",
    "IFCFOOTING", "IFCREINFORCINGBAR", "IFCTENDON", "IFCSPATIALSTRUCTUREELEMENT",
    "IFCSPATIALZONE" };

/// Entities whose products are tessellated with fewer circle segments, as are their subtypes.
const char* const coarseEntities[] = { "IFCDISTRIBUTIONELEMENT", "IFCELECTRICALELEMENT",
    "IFCELEMENTASSEMBLY", "IFCELEMENTCOMPONENT", "IFCEQUIPMENTELEMENT", "IFCFEATUREELEMENT",
    "IFCFURNISHINGELEMENT", "IFCTRANSPORTELEMENT", "IFCVIRTUALELEMENT" };
constexpr std::int64_t coarseSegments = 12;
constexpr std::int64_t simpleRebarSegments = 4;
constexpr std::int64_t rebarSegments = 6;

QString entityName(SdaiEntity entity)
{
    const char16_t* name = nullptr;
    engiGetEntityName(entity, sdaiUNICODE, &name);
    return engineText(name);
}

/// Children of each entity in schema order, for the walk below a product entity.
QHash<SdaiEntity, QVector<SdaiEntity>> subtypesBySupertype(SdaiModel model)
{
    QHash<SdaiEntity, QVector<SdaiEntity>> result;
    const std::int64_t count = engiGetEntityCount(model);
    for (std::int64_t i = 0; i < count; ++i) {
        const SdaiEntity entity = engiGetEntityElement(model, i);
        if (const SdaiEntity parent = engiGetEntityParent(entity))
            result[parent].append(entity);
    }
    return result;
}

void collectProducts(SdaiModel model, SdaiEntity entity, std::int64_t segments, Factory* factory,
    IfcImportContext& context, const QHash<SdaiEntity, QVector<SdaiEntity>>& subtypes)
{
    for (const char* coarse : coarseEntities) {
        if (entity == context.entity(coarse))
            segments = coarseSegments;
    }
    if (entity == context.entity("IFCREINFORCINGELEMENT"))
        segments = factory->options().ifcSimpleRebar ? simpleRebarSegments : rebarSegments;
    const SdaiAggr extent = sdaiGetEntityExtent(model, entity);
    if (extent && sdaiGetMemberCount(extent) > 0)
        collectIfcObjectsOfEntity(model, entityName(entity), segments, factory, context);
    for (SdaiEntity subtype : subtypes.value(entity))
        collectProducts(model, subtype, segments, factory, context, subtypes);
}

/// The object's item below the parent, or the parent when the object is left out.
IfcTreeItem* addIfcTreeItem(
    IfcTreeItem* parent, Factory* factory, IfcImportContext& context, SdaiInstance instance)
{
    IfcObject* object = context.objectByInstance.value(instance);
    if (!object)
        return parent;
    const domainBim::ImportOptions& options = factory->options();
    const bool opening = sdaiIsKindOfBN(instance, "IFCFEATUREELEMENTSUBTRACTION") != 0;
    if ((opening && !options.readOpenings)
        || (!options.importAnnotations && object->entity == context.entity("IFCANNOTATION"))
        || (!options.importAlignments && object->entity == context.entity("IFCALIGNMENT")))
        return parent;
    return parent->append(object, opening);
}

void readAlignment(SdaiInstance instance, IfcObject& object)
{
    const SdaiInstance axis = attributeInstance(instance, "Axis");
    if (!sdaiIsInstanceOfBN(axis, "IFCALIGNMENTCURVE"))
        return;
    if (const SdaiInstance horizontal = attributeInstance(axis, "Horizontal")) {
        sdaiGetAttrBN(horizontal, "StartDistAlong", sdaiREAL, &object.startDistAlong);
        for (SdaiInstance segment : attributeInstances(horizontal, "Segments"))
            object.horizontalSegments.append(readHorizontalSegment(segment));
    }
    if (const SdaiInstance vertical = attributeInstance(axis, "Vertical")) {
        for (SdaiInstance segment : attributeInstances(vertical, "Segments"))
            object.verticalSegments.append(readVerticalSegment(segment));
    }
}

} // namespace

QString processedGuid(const IfcImportContext& context, SdaiInstance instance)
{
    const auto id = context.elementIdByInstance.constFind(instance);
    if (id != context.elementIdByInstance.constEnd())
        return id.value();
    const IfcObject* object = context.objectByInstance.value(instance);
    return object ? object->globalId : QString();
}

void loadIfcEntityHandles(SdaiModel model, IfcImportContext& context)
{
    context.entityHandles.clear();
    for (const char* name : entityNames)
        context.entityHandles.insert(QLatin1String(name), sdaiGetEntity(model, name));
}

void readEntityArguments(SdaiEntity entity, IfcEntityArguments& arguments)
{
    const std::int64_t count = engiGetEntityNoArguments(entity);
    for (std::int64_t i = 0; i < count; ++i) {
        const char16_t* name = nullptr;
        engiGetEntityArgumentName(entity, i, sdaiUNICODE, &name);
        SdaiPrimitiveType type = 0;
        engiGetEntityArgumentType(entity, i, &type);
        arguments.append(qMakePair(engineText(name), static_cast<int>(type)));
    }
}

void collectIfcProducts(SdaiModel model, SdaiEntity entity, std::int64_t segments, Factory* factory,
    IfcImportContext& context)
{
    if (entity)
        collectProducts(model, entity, segments, factory, context, subtypesBySupertype(model));
}

void collectIfcObjectsOfEntity(SdaiModel model, const QString& entityName, std::int64_t segments,
    Factory* factory, IfcImportContext& context)
{
    const SdaiEntity entity
        = sdaiGetEntity(model, reinterpret_cast<const char16_t*>(entityName.utf16()));
    const SdaiAggr extent = entity ? sdaiGetEntityExtent(model, entity) : 0;
    for (SdaiInstance instance : aggregateInstances(extent)) {
        if (instance)
            createIfcObject(model, entity, instance, entityName, segments, factory, context);
    }
}

IfcObject* createIfcObject(SdaiModel model, SdaiEntity entity, SdaiInstance instance,
    const QString& typeName, std::int64_t segments, Factory* factory, IfcImportContext& context)
{
    auto owned = std::make_unique<IfcObject>();
    IfcObject* object = owned.get();
    object->instance = instance;
    object->entity = entity;
    object->typeName = typeName;
    object->segments = segments;
    auto arguments = context.entityArguments.find(entity);
    if (arguments == context.entityArguments.end()) {
        arguments = context.entityArguments.insert(entity, IfcEntityArguments());
        readEntityArguments(entity, arguments.value());
    }
    object->attributes = arguments.value();

    double* m = object->placement.data();
    getInstanceDerivedTransformationMatrix(model, instance, &m[0], &m[1], &m[2], &m[3], &m[4],
        &m[5], &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14], &m[15]);
    object->globalId = attributeText(instance, "GlobalId");
    object->name = attributeText(instance, "Name").trimmed();

    const SdaiInstance shape = attributeInstance(instance, "Representation");
    for (SdaiInstance representation : attributeInstances(shape, "Representations")) {
        for (SdaiInstance item : attributeInstances(representation, "Items")) {
            if (sdaiIsInstanceOfBN(item, "IFCMAPPEDITEM"))
                readMappedTextLiterals(item, object->texts);
            else if (sdaiIsInstanceOfBN(item, "IFCTEXTLITERAL")
                || sdaiIsInstanceOfBN(item, "IFCTEXTLITERALWITHEXTENT"))
                object->texts.append(readTextLiteral(item, IfcPlacementRecord(), 1.0));
            for (SdaiInstance styled : attributeInstances(item, "StyledByItem")) {
                const IfcStyleRecord styles = readStyledItem(styled, factory);
                if (!styles.isEmpty())
                    object->styles = styles;
            }
        }
    }

    if (entity && entity == context.entity("IFCGRID")) {
        for (SdaiInstance axis : attributeInstances(instance, "UAxes"))
            object->gridU.append(readGridAxis(axis));
        for (SdaiInstance axis : attributeInstances(instance, "VAxes"))
            object->gridV.append(readGridAxis(axis));
        for (SdaiInstance axis : attributeInstances(instance, "WAxes"))
            object->gridW.append(readGridAxis(axis));
    }
    if (entity && entity == context.entity("IFCALIGNMENT"))
        readAlignment(instance, *object);

    context.objectByInstance.insert(instance, object);
    context.objects.push_back(std::move(owned));
    return object;
}

IfcTreeItem* traverseIfcObject(SdaiModel model, SdaiInstance instance, IfcTreeItem* parent,
    Factory* factory, IfcImportContext& context, int depth)
{
    if (depth >= maximumTreeDepth) {
        qDebug("<%s> ERROR, DEPTH >= 30!", "traverseIfcObject");
        return nullptr;
    }
    const std::size_t budget = treeVisitsPerObject * (context.objects.size() + 64);
    if (++context.treeVisits > budget) {
        if (context.treeVisits == budget + 1)
            qDebug("<%s> ERROR: the relations reach instances more than %zu times, the tree "
                   "ends here!",
                "traverseIfcObject", budget);
        return nullptr;
    }
    IfcTreeItem* item = addIfcTreeItem(parent, factory, context, instance);

    for (SdaiInstance relation : attributeInstances(instance, "ContainsElements")) {
        for (SdaiInstance element : attributeInstances(relation, "RelatedElements")) {
            if (sdaiIsKindOfBN(element, "IFCSPATIALSTRUCTUREELEMENT")) {
                qDebug().noquote() << QCoreApplication::translate("DataIFC",
                    "WARNING: Spatial structure element #%1 cannot be assigned to spatial "
                    "structure with IfcRelContainedInSpatialStructure!")
                                          .arg(internalGetP21Line(element));
                continue;
            }
            traverseIfcObject(model, element, item, factory, context, depth + 1);
        }
    }
    for (SdaiInstance relation : attributeInstances(instance, "IsDecomposedBy")) {
        for (SdaiInstance object : attributeInstances(relation, "RelatedObjects"))
            traverseIfcObject(model, object, item, factory, context, depth + 1);
    }
    for (SdaiInstance relation : attributeInstances(instance, "HasOpenings")) {
        traverseIfcObject(model, attributeInstance(relation, "RelatedOpeningElement"), item,
            factory, context, depth + 1);
    }
    return item;
}

SdaiInstance firstBooleanOperand(SdaiInstance instance)
{
    // A Boolean result whose operand chain returns to itself ends the walk at the repeat.
    QSet<SdaiInstance> visited;
    while (
        instance && sdaiIsKindOfBN(instance, "IFCBOOLEANRESULT") && !visited.contains(instance)) {
        visited.insert(instance);
        instance = attributeInstance(instance, "FirstOperand");
    }
    return instance && sdaiIsKindOfBN(instance, "IFCBOOLEANRESULT") ? 0 : instance;
}

std::u16string toGlobalIdUnicode(const QString& text)
{
    QString globalId;
    if (basic::isIfcGuidString(text)) {
        globalId = text;
    } else if (basic::isGuidString(text)) {
        globalId = basic::toIfcGuidString(text);
    } else {
        globalId = basic::toIfcGuidString(basic::createUuidString());
        qDebug("<%s> WARNING: Conversion of guid '%s' to IfcGlobalID failed, new id was created!",
            "toGlobalIdUnicode", qPrintable(text));
    }
    return globalId.toStdU16String();
}

} // namespace datamodelIFC
