// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcAlignments.h"

#include "datamodelIFC/ifcTexts.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"

#include <limits>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();

double real(SdaiInstance instance, const char* name, double fallback)
{
    double value = fallback;
    sdaiGetAttrBN(instance, name, sdaiREAL, &value);
    return value;
}

bool boolean(SdaiInstance instance, const char* name, bool fallback)
{
    bool value = fallback;
    sdaiGetAttrBN(instance, name, sdaiBOOLEAN, &value);
    return value;
}

} // namespace

IfcHorizontalSegmentRecord readHorizontalSegment(SdaiInstance segment)
{
    IfcHorizontalSegmentRecord record;
    if (!segment)
        return record;
    record.startTag = attributeText(segment, "StartTag");
    record.endTag = attributeText(segment, "EndTag");
    const SdaiInstance curve = attributeInstance(segment, "CurveGeometry");
    if (!curve)
        return record;
    record.curveEntity = sdaiGetInstanceType(curve);
    record.startPoint = readCartesianPoint(attributeInstance(curve, "StartPoint"));
    record.startDirection = real(curve, "StartDirection", 0.0);
    record.length = real(curve, "SegmentLength", 0.0);
    if (sdaiIsInstanceOfBN(curve, "IFCCIRCULARARCSEGMENT2D")) {
        record.startRadius = record.endRadius = real(curve, "Radius", 0.0);
        record.startCounterClockwise = record.endCounterClockwise = boolean(curve, "IsCCW", false);
    } else if (sdaiIsInstanceOfBN(curve, "IFCCLOTHOIDALARCSEGMENT2D")) {
        record.startCounterClockwise = record.endCounterClockwise = boolean(curve, "IsCCW", false);
        record.clothoidConstant = real(curve, "ClothoidConstant", 0.0);
        const double finite = record.length > 0.0
            ? record.clothoidConstant * record.clothoidConstant / record.length
            : infinite;
        const bool entry = boolean(curve, "IsEntry", false);
        record.startRadius = entry ? infinite : finite;
        record.endRadius = entry ? finite : infinite;
    } else if (sdaiIsInstanceOfBN(curve, "IFCTRANSITIONCURVESEGMENT2D")) {
        record.startRadius = real(curve, "StartRadius", infinite);
        record.endRadius = real(curve, "EndRadius", infinite);
        record.startCounterClockwise = boolean(curve, "IsStartRadiusCCW", false);
        record.endCounterClockwise = boolean(curve, "IsEndRadiusCCW", false);
    }
    return record;
}

IfcVerticalSegmentRecord readVerticalSegment(SdaiInstance segment)
{
    IfcVerticalSegmentRecord record;
    if (!segment)
        return record;
    record.entity = sdaiGetInstanceType(segment);
    record.startDistAlong = real(segment, "StartDistAlong", 0.0);
    record.horizontalLength = real(segment, "HorizontalLength", 0.0);
    record.startHeight = real(segment, "StartHeight", 0.0);
    record.startGradient = real(segment, "StartGradient", 0.0);
    record.radius = real(segment, "Radius", 0.0);
    record.parabolaConstant = real(segment, "ParabolaConstant", 0.0);
    record.isConvex = boolean(segment, "IsConvex", true);
    return record;
}

const geometry3D::Segment* segmentAt(const domainGeometry3D::ObjectAlignment& alignment, int index)
{
    const auto& segments = alignment.segments();
    return index >= 0 && index < segments.size() ? &segments.at(index) : nullptr;
}

} // namespace datamodelIFC
