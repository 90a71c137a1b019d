// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/writer/ifcWriterEntities.h"

#include "datamodelIFC/writer/ifcGlobalId.h"

#include <string>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

SdaiInstance create(SdaiModel model, const char* entity)
{
    return sdaiCreateInstanceBN(model, entity);
}

void putRootAttributes(SdaiInstance instance, const char16_t* globalId, SdaiInstance ownerHistory,
    const char16_t* name, const char16_t* description)
{
    const std::u16string id = ifcGlobalIdOrNew(globalId);
    putText(instance, "GlobalId", id.c_str());
    putInstance(instance, "OwnerHistory", ownerHistory);
    putText(instance, "Name", name);
    if (description)
        putText(instance, "Description", description);
}

} // namespace

// --- Attribute helpers ---

bool putInstance(SdaiInstance instance, const char* attribute, SdaiInstance value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiINSTANCE, reinterpret_cast<const void*>(value));
}

bool putText(SdaiInstance instance, const char* attribute, const char16_t* text)
{
    return sdaiPutAttrBN(instance, attribute, sdaiUNICODE, text);
}

bool putEnum(SdaiInstance instance, const char* attribute, const char16_t* enumerator)
{
    return sdaiPutAttrBN(instance, attribute, sdaiENUM, enumerator);
}

bool putReal(SdaiInstance instance, const char* attribute, double value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiREAL, &value);
}

bool putInteger(SdaiInstance instance, const char* attribute, std::int64_t value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiINTEGER, &value);
}

bool putBoolean(SdaiInstance instance, const char* attribute, bool value)
{
    const unsigned char byte = value ? 1 : 0;
    return sdaiPutAttrBN(instance, attribute, sdaiBOOLEAN, &byte);
}

SdaiAggr putInstanceList(
    SdaiInstance instance, const char* attribute, const SdaiInstance* items, int count)
{
    const SdaiAggr list = sdaiCreateAggrBN(instance, attribute);
    for (int i = 0; i < count; ++i)
        sdaiAppend(list, sdaiINSTANCE, reinterpret_cast<const void*>(items[i]));
    return list;
}

SdaiAggr putRealList(SdaiInstance instance, const char* attribute, const double* values, int count)
{
    const SdaiAggr list = sdaiCreateAggrBN(instance, attribute);
    for (int i = 0; i < count; ++i)
        sdaiAppend(list, sdaiREAL, &values[i]);
    return list;
}

SdaiADB createTypedReal(double value, const char* typeName)
{
    const SdaiADB adb = sdaiCreateADB(sdaiREAL, &value);
    if (adb)
        sdaiPutADBTypePath(adb, 1, typeName);
    return adb;
}

// --- Entities ---

SdaiInstance createIfcPersonAndOrganization(
    SdaiModel model, SdaiInstance person, SdaiInstance organization)
{
    const SdaiInstance instance = create(model, "IFCPERSONANDORGANIZATION");
    putInstance(instance, "ThePerson", person);
    putInstance(instance, "TheOrganization", organization);
    return instance;
}

SdaiInstance createIfcApplication(
    SdaiModel model, SdaiInstance developer, const char16_t* fullName, const char16_t* version)
{
    const SdaiInstance instance = create(model, "IFCAPPLICATION");
    putInstance(instance, "ApplicationDeveloper", developer);
    putText(instance, "ApplicationFullName", fullName);
    putText(instance, "Version", version);
    return instance;
}

SdaiInstance createIfcOwnerHistory(SdaiModel model, SdaiInstance owningUser,
    SdaiInstance owningApplication, const char16_t* changeAction, std::int64_t date)
{
    const SdaiInstance instance = create(model, "IFCOWNERHISTORY");
    putInstance(instance, "OwningUser", owningUser);
    putInstance(instance, "OwningApplication", owningApplication);
    putEnum(instance, "ChangeAction", changeAction);
    putInteger(instance, "LastModifiedDate", date);
    putInstance(instance, "LastModifyingUser", owningUser);
    putInstance(instance, "LastModifyingApplication", owningApplication);
    putInteger(instance, "CreationDate", date);
    return instance;
}

SdaiInstance createIfcMeasureWithUnit(SdaiModel model, SdaiInstance unit, SdaiADB value)
{
    const SdaiInstance instance = create(model, "IFCMEASUREWITHUNIT");
    sdaiPutAttrBN(instance, "ValueComponent", sdaiADB, reinterpret_cast<const void*>(value));
    putInstance(instance, "UnitComponent", unit);
    return instance;
}

SdaiInstance createIfcDimensionalExponents(SdaiModel model, std::int64_t length, std::int64_t mass,
    std::int64_t time, std::int64_t electricCurrent, std::int64_t thermodynamicTemperature,
    std::int64_t amountOfSubstance, std::int64_t luminousIntensity)
{
    const SdaiInstance instance = create(model, "IFCDIMENSIONALEXPONENTS");
    putInteger(instance, "LengthExponent", length);
    putInteger(instance, "MassExponent", mass);
    putInteger(instance, "TimeExponent", time);
    putInteger(instance, "ElectricCurrentExponent", electricCurrent);
    putInteger(instance, "ThermodynamicTemperatureExponent", thermodynamicTemperature);
    putInteger(instance, "AmountOfSubstanceExponent", amountOfSubstance);
    putInteger(instance, "LuminousIntensityExponent", luminousIntensity);
    return instance;
}

SdaiInstance createIfcCartesianPoint(SdaiModel model, const double* coordinates, int count)
{
    const SdaiInstance instance = create(model, "IFCCARTESIANPOINT");
    putRealList(instance, "Coordinates", coordinates, count);
    return instance;
}

SdaiInstance createIfcDirection(SdaiModel model, const double* ratios, int count)
{
    const SdaiInstance instance = create(model, "IFCDIRECTION");
    putRealList(instance, "DirectionRatios", ratios, count);
    return instance;
}

SdaiInstance createIfcAxis2Placement3D(
    SdaiModel model, SdaiInstance refDirection, SdaiInstance axis, SdaiInstance location)
{
    const SdaiInstance instance = create(model, "IFCAXIS2PLACEMENT3D");
    putInstance(instance, "RefDirection", refDirection);
    putInstance(instance, "Axis", axis);
    putInstance(instance, "Location", location);
    return instance;
}

SdaiInstance createDefaultAxis2Placement3D(SdaiModel model)
{
    const double xAxis[3] = { 1.0, 0.0, 0.0 };
    const double zAxis[3] = { 0.0, 0.0, 1.0 };
    const double origin[3] = { 0.0, 0.0, 0.0 };
    const SdaiInstance refDirection = createIfcDirection(model, xAxis, 3);
    const SdaiInstance axis = createIfcDirection(model, zAxis, 3);
    const SdaiInstance location = createIfcCartesianPoint(model, origin, 3);
    return createIfcAxis2Placement3D(model, refDirection, axis, location);
}

SdaiInstance createIfcLocalPlacement(SdaiModel model, SdaiInstance relativeTo)
{
    const SdaiInstance relative = createDefaultAxis2Placement3D(model);
    const SdaiInstance instance = create(model, "IFCLOCALPLACEMENT");
    putInstance(instance, "PlacementRelTo", relativeTo);
    putInstance(instance, "RelativePlacement", relative);
    return instance;
}

SdaiInstance createIfcCartesianPointList3D(SdaiModel model, const double* coordinates, int count)
{
    const SdaiInstance instance = create(model, "IFCCARTESIANPOINTLIST3D");
    const SdaiAggr outer = sdaiCreateAggrBN(instance, "CoordList");
    for (int i = 0; i + 2 < count; i += 3) {
        // A name the entity does not define gives a free list for the inner triple.
        const SdaiAggr inner = sdaiCreateAggrBN(instance, "Coordinates");
        for (int k = 0; k < 3; ++k)
            sdaiAppend(inner, sdaiREAL, &coordinates[i + k]);
        sdaiAppend(outer, sdaiAGGR, reinterpret_cast<const void*>(inner));
    }
    return instance;
}

SdaiInstance createIfcTriangulatedFaceSet(
    SdaiModel model, SdaiInstance pointList, bool closed, const std::int64_t* indices, int count)
{
    const SdaiInstance instance = create(model, "IFCTRIANGULATEDFACESET");
    putInstance(instance, "Coordinates", pointList);
    putBoolean(instance, "Closed", closed);
    const SdaiAggr outer = sdaiCreateAggrBN(instance, "CoordIndex");
    for (int i = 0; i + 2 < count; i += 3) {
        const SdaiAggr inner = sdaiCreateAggrBN(instance, "Indices");
        for (int k = 0; k < 3; ++k)
            sdaiAppend(inner, sdaiINTEGER, &indices[i + k]);
        sdaiAppend(outer, sdaiAGGR, reinterpret_cast<const void*>(inner));
    }
    return instance;
}

SdaiInstance createIfcGeometricRepresentationContext(SdaiModel model, const char16_t* contextType,
    SdaiInstance trueNorth, SdaiInstance worldCoordinateSystem, std::int64_t dimension,
    double precision)
{
    const SdaiInstance instance = create(model, "IFCGEOMETRICREPRESENTATIONCONTEXT");
    putText(instance, "ContextType", contextType);
    putInstance(instance, "TrueNorth", trueNorth);
    putInstance(instance, "WorldCoordinateSystem", worldCoordinateSystem);
    putInteger(instance, "CoordinateSpaceDimension", dimension);
    putReal(instance, "Precision", precision);
    return instance;
}

SdaiInstance createIfcShapeRepresentation(SdaiModel model, SdaiInstance context,
    const char16_t* identifier, const char16_t* type, const SdaiInstance* items, int count)
{
    const SdaiInstance instance = create(model, "IFCSHAPEREPRESENTATION");
    putInstance(instance, "ContextOfItems", context);
    putText(instance, "RepresentationIdentifier", identifier);
    putText(instance, "RepresentationType", type);
    putInstanceList(instance, "Items", items, count);
    return instance;
}

SdaiInstance createIfcProductDefinitionShape(
    SdaiModel model, const SdaiInstance* representations, int count)
{
    const SdaiInstance instance = create(model, "IFCPRODUCTDEFINITIONSHAPE");
    putInstanceList(instance, "Representations", representations, count);
    return instance;
}

SdaiInstance createIfcMaterial(
    SdaiModel model, const char16_t* name, const char16_t* description, const char16_t* category)
{
    const SdaiInstance instance = create(model, "IFCMATERIAL");
    putText(instance, "Name", name);
    if (description)
        putText(instance, "Description", description);
    if (category)
        putText(instance, "Category", category);
    return instance;
}

SdaiInstance createIfcColourRgb(SdaiModel model, double red, double green, double blue)
{
    const SdaiInstance instance = create(model, "IFCCOLOURRGB");
    putReal(instance, "Red", red);
    putReal(instance, "Green", green);
    putReal(instance, "Blue", blue);
    return instance;
}

SdaiInstance createIfcCurveStyle(SdaiModel model, const char16_t* name, SdaiInstance colour)
{
    const SdaiInstance instance = create(model, "IFCCURVESTYLE");
    putText(instance, "Name", name);
    putInstance(instance, "CurveColour", colour);
    return instance;
}

SdaiInstance createIfcPresentationStyleAssignment(
    SdaiModel model, const SdaiInstance* styles, int count)
{
    const SdaiInstance instance = create(model, "IFCPRESENTATIONSTYLEASSIGNMENT");
    putInstanceList(instance, "Styles", styles, count);
    return instance;
}

SdaiInstance createIfcStyledItem(
    SdaiModel model, SdaiInstance item, const SdaiInstance* styles, int count)
{
    const SdaiInstance instance = create(model, "IFCSTYLEDITEM");
    putInstance(instance, "Item", item);
    putInstanceList(instance, "Styles", styles, count);
    return instance;
}

SdaiInstance createIfcPolyline(SdaiModel model, const SdaiInstance* points, int count)
{
    const SdaiInstance instance = create(model, "IFCPOLYLINE");
    putInstanceList(instance, "Points", points, count);
    return instance;
}

SdaiInstance createIfcGridAxis(
    SdaiModel model, const char16_t* tag, SdaiInstance curve, bool sameSense)
{
    const SdaiInstance instance = create(model, "IFCGRIDAXIS");
    putText(instance, "AxisTag", tag);
    putInstance(instance, "AxisCurve", curve);
    putBoolean(instance, "SameSense", sameSense);
    return instance;
}

SdaiInstance createIfcGeometricCurveSet(SdaiModel model, const SdaiInstance* curves, int count)
{
    const SdaiInstance instance = create(model, "IFCGEOMETRICCURVESET");
    putInstanceList(instance, "Elements", curves, count);
    return instance;
}

SdaiInstance createIfcAlignment2DHorizontalSegment(
    SdaiModel model, SdaiInstance curveGeometry, bool tangentialContinuity)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENT2DHORIZONTALSEGMENT");
    putInstance(instance, "CurveGeometry", curveGeometry);
    putBoolean(instance, "TangentialContinuity", tangentialContinuity);
    return instance;
}

SdaiInstance createIfcLineSegment2D(
    SdaiModel model, SdaiInstance startPoint, double startDirection, double segmentLength)
{
    const SdaiInstance instance = create(model, "IFCLINESEGMENT2D");
    putInstance(instance, "StartPoint", startPoint);
    putReal(instance, "StartDirection", startDirection);
    putReal(instance, "SegmentLength", segmentLength);
    return instance;
}

SdaiInstance createIfcCircularArcSegment2D(SdaiModel model, SdaiInstance startPoint,
    double startDirection, double segmentLength, double radius, bool counterClockwise)
{
    const SdaiInstance instance = create(model, "IFCCIRCULARARCSEGMENT2D");
    putInstance(instance, "StartPoint", startPoint);
    putReal(instance, "StartDirection", startDirection);
    putReal(instance, "SegmentLength", segmentLength);
    putReal(instance, "Radius", radius);
    putBoolean(instance, "IsCCW", counterClockwise);
    return instance;
}

SdaiInstance createIfcTransitionCurveSegment2D(SdaiModel model, SdaiInstance startPoint,
    double startDirection, double segmentLength, double startRadius, double endRadius,
    bool startCounterClockwise, bool endCounterClockwise, const char16_t* curveType)
{
    const SdaiInstance instance = create(model, "IFCTRANSITIONCURVESEGMENT2D");
    putInstance(instance, "StartPoint", startPoint);
    putReal(instance, "StartDirection", startDirection);
    putReal(instance, "SegmentLength", segmentLength);
    if (startRadius != -1.0)
        putReal(instance, "StartRadius", startRadius);
    putBoolean(instance, "IsStartRadiusCCW", startCounterClockwise);
    if (endRadius != -1.0)
        putReal(instance, "EndRadius", endRadius);
    putBoolean(instance, "IsEndRadiusCCW", endCounterClockwise);
    putEnum(instance, "TransitionCurveType", curveType);
    return instance;
}

SdaiInstance createIfcAlignment2DHorizontal(
    SdaiModel model, double startDistAlong, const SdaiInstance* segments, int count)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENT2DHORIZONTAL");
    putReal(instance, "StartDistAlong", startDistAlong);
    putInstanceList(instance, "Segments", segments, count);
    return instance;
}

SdaiInstance createIfcAlignment2DVerSegLine(SdaiModel model, bool tangentialContinuity,
    double startDistAlong, double horizontalLength, double startHeight, double startGradient)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENT2DVERSEGLINE");
    putBoolean(instance, "TangentialContinuity", tangentialContinuity);
    putReal(instance, "StartDistAlong", startDistAlong);
    putReal(instance, "HorizontalLength", horizontalLength);
    putReal(instance, "StartHeight", startHeight);
    putReal(instance, "StartGradient", startGradient);
    return instance;
}

SdaiInstance createIfcAlignment2DVertical(SdaiModel model, const SdaiInstance* segments, int count)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENT2DVERTICAL");
    putInstanceList(instance, "Segments", segments, count);
    return instance;
}

SdaiInstance createIfcAlignmentCurve(
    SdaiModel model, SdaiInstance horizontal, SdaiInstance vertical)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENTCURVE");
    putInstance(instance, "Horizontal", horizontal);
    putInstance(instance, "Vertical", vertical);
    return instance;
}

SdaiInstance createIfcPropertySingleValue(
    SdaiModel model, const char16_t* name, SdaiADB nominalValue, SdaiInstance unit)
{
    const SdaiInstance instance = create(model, "IFCPROPERTYSINGLEVALUE");
    putText(instance, "Name", name);
    sdaiPutAttrBN(instance, "NominalValue", sdaiADB, reinterpret_cast<const void*>(nominalValue));
    putInstance(instance, "Unit", unit);
    return instance;
}

// --- Rooted entities ---

SdaiInstance createIfcProject(SdaiModel model, const char16_t* globalId, SdaiInstance ownerHistory,
    const char16_t* name, const char16_t* description, SdaiInstance unitAssignment)
{
    const SdaiInstance instance = create(model, "IFCPROJECT");
    putRootAttributes(instance, globalId, ownerHistory, name, description);
    putInstance(instance, "UnitsInContext", unitAssignment);
    return instance;
}

SdaiInstance createIfcGrid(SdaiModel model, const char16_t* globalId, SdaiInstance ownerHistory,
    const char16_t* name, const char16_t* description, SdaiInstance placement,
    SdaiInstance representation, const SdaiInstance* uAxes, int uCount, const SdaiInstance* vAxes,
    int vCount, const SdaiInstance* wAxes, int wCount)
{
    const SdaiInstance instance = create(model, "IFCGRID");
    putRootAttributes(instance, globalId, ownerHistory, name, description);
    putInstance(instance, "ObjectPlacement", placement);
    putInstance(instance, "Representation", representation);
    if (uCount > 0)
        putInstanceList(instance, "UAxes", uAxes, uCount);
    if (vCount > 0)
        putInstanceList(instance, "VAxes", vAxes, vCount);
    if (wCount > 0)
        putInstanceList(instance, "WAxes", wAxes, wCount);
    return instance;
}

SdaiInstance createIfcAlignment(SdaiModel model, const char16_t* globalId,
    SdaiInstance ownerHistory, const char16_t* name, const char16_t* description)
{
    const SdaiInstance instance = create(model, "IFCALIGNMENT");
    putRootAttributes(instance, globalId, ownerHistory, name, description);
    return instance;
}

} // namespace datamodelIFC
