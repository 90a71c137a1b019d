// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/schemaDeltas.h"

namespace ifcengine {

namespace {
constexpr std::uint8_t kAdb = 1;
constexpr std::uint8_t kAggregate = 2;
constexpr std::uint8_t kBoolean = 4;
constexpr std::uint8_t kEnumeration = 5;
constexpr std::uint8_t kInstance = 6;
constexpr std::uint8_t kReal = 9;
constexpr std::uint8_t kString = 10;
} // namespace

// IFC4X1 adds the alignment entities (horizontal and vertical 2D alignment, its curve segments
// with the clothoidal arc that files of its drafts use, linear placement and referents) and puts
// IfcGrid under the new IfcPositioningElement.
const SchemaDelta& ifc4x1Delta()
{
    static const SchemaDelta delta {
        {
            { "IfcPositioningElement", "IfcProduct", {},
                { { "ContainedInStructure", "IfcRelContainedInSpatialStructure", "RelatedElements",
                    true } } },
            { "IfcLinearPositioningElement", "IfcPositioningElement",
                { { "Axis", "IFCCURVE", kInstance, false, 0 } }, {} },
            { "IfcAlignment", "IfcLinearPositioningElement",
                { { "PredefinedType", "IFCALIGNMENTTYPEENUM", kEnumeration, true, 0 } }, {} },
            { "IfcReferent", "IfcPositioningElement",
                { { "PredefinedType", "IFCREFERENTTYPEENUM", kEnumeration, true, 0 },
                    { "RestartDistance", "IFCLENGTHMEASURE", kReal, true, 0 } },
                {} },
            { "IfcAlignmentCurve", "IfcBoundedCurve",
                { { "Horizontal", "IFCALIGNMENT2DHORIZONTAL", kInstance, false, 0 },
                    { "Vertical", "IFCALIGNMENT2DVERTICAL", kInstance, true, 0 },
                    { "Tag", "IFCLABEL", kString, true, 0 } },
                {} },
            { "IfcAlignment2DHorizontal", "IfcGeometricRepresentationItem",
                { { "StartDistAlong", "IFCLENGTHMEASURE", kReal, true, 0 },
                    { "Segments", "IFCALIGNMENT2DHORIZONTALSEGMENT", kAggregate, false, 1 } },
                { { "ToAlignmentCurve", "IfcAlignmentCurve", "Horizontal", true } } },
            { "IfcAlignment2DSegment", "IfcGeometricRepresentationItem",
                { { "TangentialContinuity", "IFCBOOLEAN", kBoolean, true, 0 },
                    { "StartTag", "IFCLABEL", kString, true, 0 },
                    { "EndTag", "IFCLABEL", kString, true, 0 } },
                {} },
            { "IfcAlignment2DHorizontalSegment", "IfcAlignment2DSegment",
                { { "CurveGeometry", "IFCCURVESEGMENT2D", kInstance, false, 0 } },
                { { "ToHorizontal", "IfcAlignment2DHorizontal", "Segments", true } } },
            { "IfcAlignment2DVertical", "IfcGeometricRepresentationItem",
                { { "Segments", "IFCALIGNMENT2DVERTICALSEGMENT", kAggregate, false, 1 } },
                { { "ToAlignmentCurve", "IfcAlignmentCurve", "Vertical", true } } },
            { "IfcAlignment2DVerticalSegment", "IfcAlignment2DSegment",
                { { "StartDistAlong", "IFCLENGTHMEASURE", kReal, false, 0 },
                    { "HorizontalLength", "IFCPOSITIVELENGTHMEASURE", kReal, false, 0 },
                    { "StartHeight", "IFCLENGTHMEASURE", kReal, false, 0 },
                    { "StartGradient", "IFCRATIOMEASURE", kReal, false, 0 } },
                { { "ToVertical", "IfcAlignment2DVertical", "Segments", true } } },
            { "IfcAlignment2DVerSegCircularArc", "IfcAlignment2DVerticalSegment",
                { { "Radius", "IFCPOSITIVELENGTHMEASURE", kReal, false, 0 },
                    { "IsConvex", "IFCBOOLEAN", kBoolean, false, 0 } },
                {} },
            { "IfcAlignment2DVerSegLine", "IfcAlignment2DVerticalSegment", {}, {} },
            { "IfcAlignment2DVerSegParabolicArc", "IfcAlignment2DVerticalSegment",
                { { "ParabolaConstant", "IFCPOSITIVELENGTHMEASURE", kReal, false, 0 },
                    { "IsConvex", "IFCBOOLEAN", kBoolean, false, 0 } },
                {} },
            { "IfcCurveSegment2D", "IfcBoundedCurve",
                { { "StartPoint", "IFCCARTESIANPOINT", kInstance, false, 0 },
                    { "StartDirection", "IFCPLANEANGLEMEASURE", kReal, false, 0 },
                    { "SegmentLength", "IFCPOSITIVELENGTHMEASURE", kReal, false, 0 } },
                {} },
            { "IfcCircularArcSegment2D", "IfcCurveSegment2D",
                { { "Radius", "IFCPOSITIVELENGTHMEASURE", kReal, false, 0 },
                    { "IsCCW", "IFCBOOLEAN", kBoolean, false, 0 } },
                {} },
            { "IfcClothoidalArcSegment2D", "IfcCurveSegment2D",
                { { "StartRadius", "IFCPOSITIVELENGTHMEASURE", kReal, true, 0 },
                    { "IsCCW", "IFCBOOLEAN", kBoolean, false, 0 },
                    { "IsEntry", "IFCBOOLEAN", kBoolean, false, 0 },
                    { "ClothoidConstant", "IFCREAL", kReal, false, 0 } },
                {} },
            { "IfcLineSegment2D", "IfcCurveSegment2D", {}, {} },
            { "IfcTransitionCurveSegment2D", "IfcCurveSegment2D",
                { { "StartRadius", "IFCPOSITIVELENGTHMEASURE", kReal, true, 0 },
                    { "EndRadius", "IFCPOSITIVELENGTHMEASURE", kReal, true, 0 },
                    { "IsStartRadiusCCW", "IFCBOOLEAN", kBoolean, false, 0 },
                    { "IsEndRadiusCCW", "IFCBOOLEAN", kBoolean, false, 0 },
                    { "TransitionCurveType", "IFCTRANSITIONCURVETYPE", kEnumeration, false, 0 } },
                {} },
            { "IfcDistanceExpression", "IfcGeometricRepresentationItem",
                { { "DistanceAlong", "IFCLENGTHMEASURE", kReal, false, 0 },
                    { "OffsetLateral", "IFCLENGTHMEASURE", kReal, true, 0 },
                    { "OffsetVertical", "IFCLENGTHMEASURE", kReal, true, 0 },
                    { "OffsetLongitudinal", "IFCLENGTHMEASURE", kReal, true, 0 },
                    { "AlongHorizontal", "IFCBOOLEAN", kBoolean, true, 0 } },
                {} },
            { "IfcOrientationExpression", "IfcGeometricRepresentationItem",
                { { "LateralAxisDirection", "IFCDIRECTION", kInstance, false, 0 },
                    { "VerticalAxisDirection", "IFCDIRECTION", kInstance, false, 0 } },
                {} },
            { "IfcLinearPlacement", "IfcObjectPlacement",
                { { "PlacementRelTo", "IFCCURVE", kInstance, false, 0 },
                    { "Distance", "IFCDISTANCEEXPRESSION", kInstance, false, 0 },
                    { "Orientation", "IFCORIENTATIONEXPRESSION", kInstance, true, 0 },
                    { "CartesianPosition", "IFCAXIS2PLACEMENT3D", kInstance, true, 0 } },
                {} },
        },
        { { "IfcGrid", "IfcPositioningElement" } },
        { { "IfcAlignmentTypeEnum", kEnumeration }, { "IfcReferentTypeEnum", kEnumeration },
            { "IfcTransitionCurveType", kEnumeration } },
    };
    return delta;
}

// IFC4X2 adds the bridge as a facility with its parts.
const SchemaDelta& ifc4x2Delta()
{
    static const SchemaDelta delta {
        {
            { "IfcFacility", "IfcSpatialStructureElement", {}, {} },
            { "IfcFacilityPart", "IfcSpatialStructureElement",
                { { "UsageType", "IFCFACILITYUSAGEENUM", kEnumeration, false, 0 } }, {} },
            { "IfcBridge", "IfcFacility",
                { { "PredefinedType", "IFCBRIDGETYPEENUM", kEnumeration, true, 0 } }, {} },
            { "IfcBridgePart", "IfcFacilityPart",
                { { "PredefinedType", "IFCBRIDGEPARTTYPEENUM", kEnumeration, true, 0 } }, {} },
        },
        {},
        { { "IfcBridgeTypeEnum", kEnumeration }, { "IfcBridgePartTypeEnum", kEnumeration },
            { "IfcFacilityUsageEnum", kEnumeration } },
    };
    return delta;
}

// The IFC4X3 tables are those of ADD2 and serve every IFC4X3 release. The earlier ones (RC2 and
// its successors up to ADD1) still style items through IfcPresentationStyleAssignment, which
// ADD2 dropped; without it, files of those releases would lose every colour.
const SchemaDelta& ifc4x3Delta()
{
    static const SchemaDelta delta {
        {
            { "IfcPresentationStyleAssignment", "",
                { { "Styles", "IFCPRESENTATIONSTYLESELECT", kAggregate, false, 1 } }, {} },
        },
        {},
        { { "IfcPresentationStyleSelect", kAdb } },
    };
    return delta;
}

} // namespace ifcengine
