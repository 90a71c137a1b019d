// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcGeometryRecords.h"

#include "datamodelIFC/ifcTexts.h"

#include <QSet>

#include <algorithm>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// The reals of a coordinate aggregate; missing ones stay 0.
IfcCoordinates coordinatesOf(SdaiAggr aggregate)
{
    IfcCoordinates result { 0.0, 0.0, 0.0 };
    if (!aggregate)
        return result;
    const SdaiInteger count = std::min<SdaiInteger>(sdaiGetMemberCount(aggregate), 3);
    for (SdaiInteger i = 0; i < count; ++i)
        engiGetAggrElement(aggregate, i, sdaiREAL, &result[static_cast<std::size_t>(i)]);
    return result;
}

double attributeReal(SdaiInstance instance, const char* name, double fallback)
{
    double value = fallback;
    if (instance)
        sdaiGetAttrBN(instance, name, sdaiREAL, &value);
    return value;
}

bool isTextLiteral(SdaiInstance item)
{
    return sdaiIsInstanceOfBN(item, "IFCTEXTLITERAL")
        || sdaiIsInstanceOfBN(item, "IFCTEXTLITERALWITHEXTENT");
}

/// The items of a mapped item's source representation.
QList<SdaiInstance> mappedRepresentationItems(SdaiInstance mappedItem)
{
    const SdaiInstance source = attributeInstance(mappedItem, "MappingSource");
    const SdaiInstance representation = attributeInstance(source, "MappedRepresentation");
    return attributeInstances(representation, "Items");
}

void reduceCurve(SdaiInstance curve, QList<SdaiInstance>& curves, QSet<SdaiInstance>& visited)
{
    if (!curve || visited.contains(curve))
        return;
    visited.insert(curve);
    if (sdaiIsKindOfBN(curve, "IFCBOUNDEDCURVE")) {
        if (sdaiIsKindOfBN(curve, "IFCCOMPOSITECURVE")) {
            for (SdaiInstance segment : attributeInstances(curve, "Segments"))
                reduceCurve(attributeInstance(segment, "ParentCurve"), curves, visited);
        } else if (sdaiIsKindOfBN(curve, "IFCINDEXEDPOLYCURVE")
            || sdaiIsKindOfBN(curve, "IFCPOLYLINE")) {
            curves.append(curve);
        } else if (sdaiIsKindOfBN(curve, "IFCTRIMMEDCURVE")) {
            reduceCurve(attributeInstance(curve, "BasisCurve"), curves, visited);
        }
        return;
    }
    if (sdaiIsKindOfBN(curve, "IFCCONIC") || sdaiIsKindOfBN(curve, "IFCLINE"))
        curves.append(curve);
    else if (sdaiIsKindOfBN(curve, "IFCOFFSETCURVE2D") || sdaiIsKindOfBN(curve, "IFCOFFSETCURVE3D"))
        reduceCurve(attributeInstance(curve, "BasisCurve"), curves, visited);
}

void expandMappedItem(
    SdaiInstance mappedItem, QList<SdaiInstance>& items, QSet<SdaiInstance>& visited)
{
    if (!mappedItem || visited.contains(mappedItem))
        return;
    visited.insert(mappedItem);
    for (SdaiInstance item : mappedRepresentationItems(mappedItem)) {
        if (sdaiIsInstanceOfBN(item, "IFCMAPPEDITEM"))
            expandMappedItem(item, items, visited);
        else if (item)
            items.append(item);
    }
}

} // namespace

IfcCoordinates readCoordinates(SdaiInstance instance, const char* aggregateName)
{
    return coordinatesOf(attributeAggregate(instance, aggregateName));
}

IfcCoordinates readCartesianPoint(SdaiInstance point)
{
    return readCoordinates(point, "Coordinates");
}

IfcCoordinates readDirection(SdaiInstance direction)
{
    return readCoordinates(direction, "DirectionRatios");
}

IfcPlacementRecord readAxis2Placement(SdaiInstance placement)
{
    IfcPlacementRecord record;
    if (!placement)
        return record;
    record.location = readCartesianPoint(attributeInstance(placement, "Location"));
    if (const SdaiInstance axis = attributeInstance(placement, "Axis"))
        record.axis = readDirection(axis);
    if (const SdaiInstance reference = attributeInstance(placement, "RefDirection"))
        record.refDirection = readDirection(reference);
    return record;
}

IfcTextRecord readTextLiteral(
    SdaiInstance literal, const IfcPlacementRecord& placement, double scale)
{
    IfcTextRecord record;
    record.instance = literal;
    record.entity = literal ? sdaiGetInstanceType(literal) : 0;
    record.placement = placement;
    record.scale = scale;
    if (!isTextLiteral(literal))
        return record;
    record.text = attributeText(literal, "Literal");
    if (const SdaiInstance own = attributeInstance(literal, "Placement"))
        record.placement = readAxis2Placement(own);
    record.height = 1.0;
    if (const SdaiInstance extent = attributeInstance(literal, "Extent")) {
        record.height = std::min(1.0, attributeReal(extent, "SizeInY", 0.0));
        if (!record.text.isEmpty())
            record.height = std::min(
                record.height, attributeReal(extent, "SizeInX", 0.0) / record.text.size());
    }
    return record;
}

void readMappedTextLiterals(SdaiInstance mappedItem, QList<IfcTextRecord>& texts)
{
    IfcPlacementRecord start;
    double scale = 1.0;
    if (const SdaiInstance target = attributeInstance(mappedItem, "MappingTarget")) {
        start.location = readCartesianPoint(attributeInstance(target, "LocalOrigin"));
        const SdaiInstance axis1 = attributeInstance(target, "Axis1");
        const SdaiInstance axis2 = attributeInstance(target, "Axis2");
        const IfcCoordinates x = axis1 ? readDirection(axis1) : IfcCoordinates { 1.0, 0.0, 0.0 };
        const IfcCoordinates y = axis2 ? readDirection(axis2) : IfcCoordinates { 0.0, 1.0, 0.0 };
        start.refDirection = x;
        start.axis
            = { x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0] };
        const double given = attributeReal(target, "Scale", 0.0);
        scale = given > 0.0 ? given : 1.0;
    }
    for (SdaiInstance item : mappedRepresentationItems(mappedItem)) {
        if (isTextLiteral(item))
            texts.append(readTextLiteral(item, start, scale));
    }
}

IfcGridAxisRecord readGridAxis(SdaiInstance axis)
{
    IfcGridAxisRecord record;
    if (!axis)
        return record;
    record.tag = attributeText(axis, "AxisTag");
    if (const SdaiInstance curve = attributeInstance(axis, "AxisCurve")) {
        if (const SdaiAggr points = attributeAggregate(curve, "Points")) {
            for (SdaiInstance point : aggregateInstances(points))
                record.points.append(readCartesianPoint(point));
        } else {
            // An indexed poly curve keeps its points in a point list of coordinate tuples.
            const SdaiAggr list
                = attributeAggregate(attributeInstance(curve, "Points"), "CoordList");
            const SdaiInteger count = list ? sdaiGetMemberCount(list) : 0;
            for (SdaiInteger i = 0; i < count; ++i) {
                SdaiAggr tuple = 0;
                engiGetAggrElement(list, i, sdaiAGGR, &tuple);
                record.points.append(coordinatesOf(tuple));
            }
        }
    }
    bool sameSense = false;
    if (sdaiGetAttrBN(axis, "SameSense", sdaiBOOLEAN, &sameSense))
        record.sameSense = sameSense;
    return record;
}

void collectBasicCurves(SdaiInstance curve, QList<SdaiInstance>& curves)
{
    QSet<SdaiInstance> visited;
    reduceCurve(curve, curves, visited);
}

void collectMappedItems(SdaiInstance mappedItem, QList<SdaiInstance>& items)
{
    QSet<SdaiInstance> visited;
    expandMappedItem(mappedItem, items, visited);
}

bool isNonSpatialEntity(SdaiEntity entity)
{
    if (!entity)
        return true;
    const char16_t* name = nullptr;
    engiGetEntityName(entity, sdaiUNICODE, &name);
    const QString text = engineText(name).toUpper();
    for (const char* spatial :
        { "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCSITE", "IFCSPACE", "IFCSPATIALZONE" }) {
        if (text == QLatin1String(spatial))
            return false;
    }
    return true;
}

} // namespace datamodelIFC
