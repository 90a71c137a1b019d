// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One function per IFC entity that the IFC writer emits: each creates one instance in the model,
// sets a fixed list of attributes by name, in order, and returns the instance (what the engine
// returned, 0 included). They check nothing themselves; texts are UTF-16 and zero-terminated,
// optional texts may be null and are then left unset. Arrays belong to the caller and are read
// during the call only. Texts are passed as Unicode, so the engine runs with
// ifcengine::setStringUnicode(1).

#include "platform/ifcengine/engineWrite.h"

#include <QString>

#include <cstdint>

namespace datamodelIFC {

/// The UTF-16 text of a QString for the engine (valid while the string lives unchanged).
inline const char16_t* wideText(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// --- Attribute helpers (each returns the engine's answer) ---

bool putInstance(
    ifcengine::SdaiInstance instance, const char* attribute, ifcengine::SdaiInstance value);
bool putText(ifcengine::SdaiInstance instance, const char* attribute, const char16_t* text);
bool putEnum(ifcengine::SdaiInstance instance, const char* attribute, const char16_t* enumerator);
bool putReal(ifcengine::SdaiInstance instance, const char* attribute, double value);
bool putInteger(ifcengine::SdaiInstance instance, const char* attribute, std::int64_t value);
bool putBoolean(ifcengine::SdaiInstance instance, const char* attribute, bool value);
/// A new list on the attribute holding the instances in order (empty for a count of 0 or less).
ifcengine::SdaiAggr putInstanceList(ifcengine::SdaiInstance instance, const char* attribute,
    const ifcengine::SdaiInstance* items, int count);
/// A new list on the attribute holding the reals in order.
ifcengine::SdaiAggr putRealList(
    ifcengine::SdaiInstance instance, const char* attribute, const double* values, int count);
/// A typed real (an ADB of the defined type, e.g. "IFCPLANEANGLEMEASURE"), not yet put.
ifcengine::SdaiADB createTypedReal(double value, const char* typeName);

// --- Entities ---

ifcengine::SdaiInstance createIfcPersonAndOrganization(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance person, ifcengine::SdaiInstance organization);
ifcengine::SdaiInstance createIfcApplication(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance developer, const char16_t* fullName, const char16_t* version);
/// LastModifiedDate and CreationDate both take the date; the owning user and application are
/// also the last-modifying ones.
ifcengine::SdaiInstance createIfcOwnerHistory(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance owningUser, ifcengine::SdaiInstance owningApplication,
    const char16_t* changeAction, std::int64_t date);
ifcengine::SdaiInstance createIfcMeasureWithUnit(
    ifcengine::SdaiModel model, ifcengine::SdaiInstance unit, ifcengine::SdaiADB value);
ifcengine::SdaiInstance createIfcDimensionalExponents(ifcengine::SdaiModel model,
    std::int64_t length, std::int64_t mass, std::int64_t time, std::int64_t electricCurrent,
    std::int64_t thermodynamicTemperature, std::int64_t amountOfSubstance,
    std::int64_t luminousIntensity);
ifcengine::SdaiInstance createIfcCartesianPoint(
    ifcengine::SdaiModel model, const double* coordinates, int count);
ifcengine::SdaiInstance createIfcDirection(
    ifcengine::SdaiModel model, const double* ratios, int count);
ifcengine::SdaiInstance createIfcAxis2Placement3D(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance refDirection, ifcengine::SdaiInstance axis,
    ifcengine::SdaiInstance location);
/// Three new instances on every call: directions (1, 0, 0) and (0, 0, 1), origin (0, 0, 0).
ifcengine::SdaiInstance createDefaultAxis2Placement3D(ifcengine::SdaiModel model);
/// An identity placement relative to the given one (0 for the top of the placement tree).
ifcengine::SdaiInstance createIfcLocalPlacement(
    ifcengine::SdaiModel model, ifcengine::SdaiInstance relativeTo);
/// CoordList of count / 3 triples; one or two trailing reals are ignored.
ifcengine::SdaiInstance createIfcCartesianPointList3D(
    ifcengine::SdaiModel model, const double* coordinates, int count);
/// CoordIndex of count / 3 triples, written as given (IFC indices count from 1).
ifcengine::SdaiInstance createIfcTriangulatedFaceSet(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance pointList, bool closed, const std::int64_t* indices, int count);
ifcengine::SdaiInstance createIfcGeometricRepresentationContext(ifcengine::SdaiModel model,
    const char16_t* contextType, ifcengine::SdaiInstance trueNorth,
    ifcengine::SdaiInstance worldCoordinateSystem, std::int64_t dimension, double precision);
ifcengine::SdaiInstance createIfcShapeRepresentation(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance context, const char16_t* identifier, const char16_t* type,
    const ifcengine::SdaiInstance* items, int count);
ifcengine::SdaiInstance createIfcProductDefinitionShape(
    ifcengine::SdaiModel model, const ifcengine::SdaiInstance* representations, int count);
ifcengine::SdaiInstance createIfcMaterial(ifcengine::SdaiModel model, const char16_t* name,
    const char16_t* description, const char16_t* category);
ifcengine::SdaiInstance createIfcColourRgb(
    ifcengine::SdaiModel model, double red, double green, double blue);
ifcengine::SdaiInstance createIfcCurveStyle(
    ifcengine::SdaiModel model, const char16_t* name, ifcengine::SdaiInstance colour);
ifcengine::SdaiInstance createIfcPresentationStyleAssignment(
    ifcengine::SdaiModel model, const ifcengine::SdaiInstance* styles, int count);
ifcengine::SdaiInstance createIfcStyledItem(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance item, const ifcengine::SdaiInstance* styles, int count);
ifcengine::SdaiInstance createIfcPolyline(
    ifcengine::SdaiModel model, const ifcengine::SdaiInstance* points, int count);
ifcengine::SdaiInstance createIfcGridAxis(
    ifcengine::SdaiModel model, const char16_t* tag, ifcengine::SdaiInstance curve, bool sameSense);
ifcengine::SdaiInstance createIfcGeometricCurveSet(
    ifcengine::SdaiModel model, const ifcengine::SdaiInstance* curves, int count);
ifcengine::SdaiInstance createIfcAlignment2DHorizontalSegment(
    ifcengine::SdaiModel model, ifcengine::SdaiInstance curveGeometry, bool tangentialContinuity);
ifcengine::SdaiInstance createIfcLineSegment2D(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance startPoint, double startDirection, double segmentLength);
ifcengine::SdaiInstance createIfcCircularArcSegment2D(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance startPoint, double startDirection, double segmentLength, double radius,
    bool counterClockwise);
/// A radius of exactly -1 stands for none and leaves its attribute unset.
ifcengine::SdaiInstance createIfcTransitionCurveSegment2D(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance startPoint, double startDirection, double segmentLength,
    double startRadius, double endRadius, bool startCounterClockwise, bool endCounterClockwise,
    const char16_t* curveType);
ifcengine::SdaiInstance createIfcAlignment2DHorizontal(ifcengine::SdaiModel model,
    double startDistAlong, const ifcengine::SdaiInstance* segments, int count);
ifcengine::SdaiInstance createIfcAlignment2DVerSegLine(ifcengine::SdaiModel model,
    bool tangentialContinuity, double startDistAlong, double horizontalLength, double startHeight,
    double startGradient);
ifcengine::SdaiInstance createIfcAlignment2DVertical(
    ifcengine::SdaiModel model, const ifcengine::SdaiInstance* segments, int count);
ifcengine::SdaiInstance createIfcAlignmentCurve(ifcengine::SdaiModel model,
    ifcengine::SdaiInstance horizontal, ifcengine::SdaiInstance vertical);
ifcengine::SdaiInstance createIfcPropertySingleValue(ifcengine::SdaiModel model,
    const char16_t* name, ifcengine::SdaiADB nominalValue, ifcengine::SdaiInstance unit);

// --- Rooted entities: the GlobalId given, or a new one when null or empty, cut to 22 ---

ifcengine::SdaiInstance createIfcProject(ifcengine::SdaiModel model, const char16_t* globalId,
    ifcengine::SdaiInstance ownerHistory, const char16_t* name, const char16_t* description,
    ifcengine::SdaiInstance unitAssignment);
/// UAxes, VAxes and WAxes are set only when their count is above 0.
ifcengine::SdaiInstance createIfcGrid(ifcengine::SdaiModel model, const char16_t* globalId,
    ifcengine::SdaiInstance ownerHistory, const char16_t* name, const char16_t* description,
    ifcengine::SdaiInstance placement, ifcengine::SdaiInstance representation,
    const ifcengine::SdaiInstance* uAxes, int uCount, const ifcengine::SdaiInstance* vAxes,
    int vCount, const ifcengine::SdaiInstance* wAxes, int wCount);
ifcengine::SdaiInstance createIfcAlignment(ifcengine::SdaiModel model, const char16_t* globalId,
    ifcengine::SdaiInstance ownerHistory, const char16_t* name, const char16_t* description);

} // namespace datamodelIFC
