// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One function per IFC entity that the IFC writer emits: each creates one instance in the model,
// sets a fixed list of attributes by name, in order, and returns the instance (what the engine
// returned, 0 included). They check nothing themselves; texts are UTF-16 and zero-terminated,
// optional texts may be null and are then left unset. Arrays belong to the caller and are read
// during the call only. Texts are passed as Unicode, so the engine runs with
// setStringUnicode(1).

#include "platform/ifcengine/engineWrite.h"

#include <QString>

#include <cstdint>

namespace datamodelIFC {

using ifcengine::SdaiADB;
using ifcengine::SdaiAggr;
using ifcengine::SdaiInstance;
using ifcengine::SdaiModel;

/// The UTF-16 text of a QString for the engine (valid while the string lives unchanged).
inline const char16_t* wideText(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// --- Attribute helpers (each returns the engine's answer) ---

bool putInstance(SdaiInstance instance, const char* attribute, SdaiInstance value);
bool putText(SdaiInstance instance, const char* attribute, const char16_t* text);
bool putEnum(SdaiInstance instance, const char* attribute, const char16_t* enumerator);
bool putReal(SdaiInstance instance, const char* attribute, double value);
bool putInteger(SdaiInstance instance, const char* attribute, std::int64_t value);
bool putBoolean(SdaiInstance instance, const char* attribute, bool value);
/// A new list on the attribute holding the instances in order (empty for a count of 0 or less).
SdaiAggr putInstanceList(
    SdaiInstance instance, const char* attribute, const SdaiInstance* items, int count);
/// A new list on the attribute holding the reals in order.
SdaiAggr putRealList(SdaiInstance instance, const char* attribute, const double* values, int count);
/// A typed real (an ADB of the defined type, e.g. "IFCPLANEANGLEMEASURE"), not yet put.
SdaiADB createTypedReal(double value, const char* typeName);

// --- Entities ---

SdaiInstance createIfcPersonAndOrganization(
    SdaiModel model, SdaiInstance person, SdaiInstance organization);
SdaiInstance createIfcApplication(SdaiModel model, SdaiInstance developer,
    const char16_t* fullName, const char16_t* version);
/// LastModifiedDate and CreationDate both take the date; the owning user and application are
/// also the last-modifying ones.
SdaiInstance createIfcOwnerHistory(SdaiModel model, SdaiInstance owningUser,
    SdaiInstance owningApplication, const char16_t* changeAction, std::int64_t date);
SdaiInstance createIfcMeasureWithUnit(SdaiModel model, SdaiInstance unit, SdaiADB value);
SdaiInstance createIfcDimensionalExponents(SdaiModel model, std::int64_t length,
    std::int64_t mass, std::int64_t time, std::int64_t electricCurrent,
    std::int64_t thermodynamicTemperature, std::int64_t amountOfSubstance,
    std::int64_t luminousIntensity);
SdaiInstance createIfcCartesianPoint(SdaiModel model, const double* coordinates, int count);
SdaiInstance createIfcDirection(SdaiModel model, const double* ratios, int count);
SdaiInstance createIfcAxis2Placement3D(
    SdaiModel model, SdaiInstance refDirection, SdaiInstance axis, SdaiInstance location);
/// Three new instances on every call: directions (1, 0, 0) and (0, 0, 1), origin (0, 0, 0).
SdaiInstance createDefaultAxis2Placement3D(SdaiModel model);
/// An identity placement relative to the given one (0 for the top of the placement tree).
SdaiInstance createIfcLocalPlacement(SdaiModel model, SdaiInstance relativeTo);
/// CoordList of count / 3 triples; one or two trailing reals are ignored.
SdaiInstance createIfcCartesianPointList3D(SdaiModel model, const double* coordinates, int count);
/// CoordIndex of count / 3 triples, written as given (IFC indices count from 1).
SdaiInstance createIfcTriangulatedFaceSet(SdaiModel model, SdaiInstance pointList, bool closed,
    const std::int64_t* indices, int count);
SdaiInstance createIfcGeometricRepresentationContext(SdaiModel model, const char16_t* contextType,
    SdaiInstance trueNorth, SdaiInstance worldCoordinateSystem, std::int64_t dimension,
    double precision);
SdaiInstance createIfcShapeRepresentation(SdaiModel model, SdaiInstance context,
    const char16_t* identifier, const char16_t* type, const SdaiInstance* items, int count);
SdaiInstance createIfcProductDefinitionShape(
    SdaiModel model, const SdaiInstance* representations, int count);
SdaiInstance createIfcMaterial(
    SdaiModel model, const char16_t* name, const char16_t* description, const char16_t* category);
SdaiInstance createIfcColourRgb(SdaiModel model, double red, double green, double blue);
SdaiInstance createIfcCurveStyle(SdaiModel model, const char16_t* name, SdaiInstance colour);
SdaiInstance createIfcPresentationStyleAssignment(
    SdaiModel model, const SdaiInstance* styles, int count);
SdaiInstance createIfcStyledItem(
    SdaiModel model, SdaiInstance item, const SdaiInstance* styles, int count);
SdaiInstance createIfcPolyline(SdaiModel model, const SdaiInstance* points, int count);
SdaiInstance createIfcGridAxis(
    SdaiModel model, const char16_t* tag, SdaiInstance curve, bool sameSense);
SdaiInstance createIfcGeometricCurveSet(SdaiModel model, const SdaiInstance* curves, int count);
SdaiInstance createIfcAlignment2DHorizontalSegment(
    SdaiModel model, SdaiInstance curveGeometry, bool tangentialContinuity);
SdaiInstance createIfcLineSegment2D(SdaiModel model, SdaiInstance startPoint,
    double startDirection, double segmentLength);
SdaiInstance createIfcCircularArcSegment2D(SdaiModel model, SdaiInstance startPoint,
    double startDirection, double segmentLength, double radius, bool counterClockwise);
/// A radius of exactly -1 stands for none and leaves its attribute unset.
SdaiInstance createIfcTransitionCurveSegment2D(SdaiModel model, SdaiInstance startPoint,
    double startDirection, double segmentLength, double startRadius, double endRadius,
    bool startCounterClockwise, bool endCounterClockwise, const char16_t* curveType);
SdaiInstance createIfcAlignment2DHorizontal(
    SdaiModel model, double startDistAlong, const SdaiInstance* segments, int count);
SdaiInstance createIfcAlignment2DVerSegLine(SdaiModel model, bool tangentialContinuity,
    double startDistAlong, double horizontalLength, double startHeight, double startGradient);
SdaiInstance createIfcAlignment2DVertical(SdaiModel model, const SdaiInstance* segments, int count);
SdaiInstance createIfcAlignmentCurve(SdaiModel model, SdaiInstance horizontal, SdaiInstance vertical);
SdaiInstance createIfcPropertySingleValue(
    SdaiModel model, const char16_t* name, SdaiADB nominalValue, SdaiInstance unit);

// --- Rooted entities: the GlobalId given, or a new one when null or empty, cut to 22 ---

SdaiInstance createIfcProject(SdaiModel model, const char16_t* globalId, SdaiInstance ownerHistory,
    const char16_t* name, const char16_t* description, SdaiInstance unitAssignment);
/// UAxes, VAxes and WAxes are set only when their count is above 0.
SdaiInstance createIfcGrid(SdaiModel model, const char16_t* globalId, SdaiInstance ownerHistory,
    const char16_t* name, const char16_t* description, SdaiInstance placement,
    SdaiInstance representation, const SdaiInstance* uAxes, int uCount,
    const SdaiInstance* vAxes, int vCount, const SdaiInstance* wAxes, int wCount);
SdaiInstance createIfcAlignment(SdaiModel model, const char16_t* globalId,
    SdaiInstance ownerHistory, const char16_t* name, const char16_t* description);

} // namespace datamodelIFC
