// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The IFC entities and attributes that the geometry code reads, as enumerations. Each schema
// resolves them once to its entity indices and attribute positions (GeometryNames), so that
// tessellation reads arguments by position; names that a schema lacks resolve to -1 and read
// as unset.

#define IFC_GEOMETRY_ENTITIES(X)                                                                   \
    X(IfcProduct)                                                                                  \
    X(IfcElement)                                                                                  \
    X(IfcProject)                                                                                  \
    X(IfcRelVoidsElement)                                                                          \
    X(IfcRelAssociatesMaterial)                                                                    \
    X(IfcRelDefinesByType)                                                                         \
    X(IfcRelSpaceBoundary)                                                                         \
    X(IfcProductRepresentation)                                                                    \
    X(IfcShapeRepresentation)                                                                      \
    X(IfcRepresentation)                                                                           \
    X(IfcRepresentationMap)                                                                        \
    X(IfcStyledItem)                                                                               \
    X(IfcPresentationStyleAssignment)                                                              \
    X(IfcSurfaceStyle)                                                                             \
    X(IfcSurfaceStyleShading)                                                                      \
    X(IfcSurfaceStyleRendering)                                                                    \
    X(IfcCurveStyle)                                                                               \
    X(IfcFillAreaStyle)                                                                            \
    X(IfcColourRgb)                                                                                \
    X(IfcDraughtingPreDefinedColour)                                                               \
    X(IfcMaterial)                                                                                 \
    X(IfcMaterialList)                                                                             \
    X(IfcMaterialLayerSetUsage)                                                                    \
    X(IfcMaterialLayerSet)                                                                         \
    X(IfcMaterialLayer)                                                                            \
    X(IfcMaterialProfileSetUsage)                                                                  \
    X(IfcMaterialProfileSet)                                                                       \
    X(IfcMaterialProfile)                                                                          \
    X(IfcMaterialConstituentSet)                                                                   \
    X(IfcMaterialConstituent)                                                                      \
    X(IfcMaterialDefinitionRepresentation)                                                         \
    X(IfcUnitAssignment)                                                                           \
    X(IfcSIUnit)                                                                                   \
    X(IfcConversionBasedUnit)                                                                      \
    X(IfcMeasureWithUnit)                                                                          \
    X(IfcGrid)                                                                                     \
    X(IfcGridAxis)                                                                                 \
    X(IfcVirtualGridIntersection)                                                                  \
    X(IfcConnectionSurfaceGeometry)                                                                \
    X(IfcConnectionCurveGeometry)                                                                  \
    X(IfcConnectionPointGeometry)                                                                  \
    X(IfcLocalPlacement)                                                                           \
    X(IfcGridPlacement)                                                                            \
    X(IfcLinearPlacement)                                                                          \
    X(IfcAxis2PlacementLinear)                                                                     \
    X(IfcPointByDistanceExpression)                                                                \
    X(IfcDistanceExpression)                                                                       \
    X(IfcOrientationExpression)                                                                    \
    X(IfcAxis2Placement2D)                                                                         \
    X(IfcAxis2Placement3D)                                                                         \
    X(IfcAxis1Placement)                                                                           \
    X(IfcCartesianPoint)                                                                           \
    X(IfcDirection)                                                                                \
    X(IfcVector)                                                                                   \
    X(IfcCartesianTransformationOperator)                                                          \
    X(IfcCartesianTransformationOperator2D)                                                        \
    X(IfcCartesianTransformationOperator2DnonUniform)                                              \
    X(IfcCartesianTransformationOperator3D)                                                        \
    X(IfcCartesianTransformationOperator3DnonUniform)                                              \
    X(IfcCartesianPointList2D)                                                                     \
    X(IfcCartesianPointList3D)                                                                     \
    X(IfcRepresentationItem)                                                                       \
    X(IfcMappedItem)                                                                               \
    X(IfcExtrudedAreaSolid)                                                                        \
    X(IfcExtrudedAreaSolidTapered)                                                                 \
    X(IfcRevolvedAreaSolid)                                                                        \
    X(IfcRevolvedAreaSolidTapered)                                                                 \
    X(IfcSweptDiskSolid)                                                                           \
    X(IfcSweptDiskSolidPolygonal)                                                                  \
    X(IfcSurfaceCurveSweptAreaSolid)                                                               \
    X(IfcFixedReferenceSweptAreaSolid)                                                             \
    X(IfcDirectrixCurveSweptAreaSolid)                                                             \
    X(IfcManifoldSolidBrep)                                                                        \
    X(IfcFacetedBrepWithVoids)                                                                     \
    X(IfcAdvancedBrepWithVoids)                                                                    \
    X(IfcTriangulatedFaceSet)                                                                      \
    X(IfcPolygonalFaceSet)                                                                         \
    X(IfcIndexedPolygonalFace)                                                                     \
    X(IfcIndexedPolygonalFaceWithVoids)                                                            \
    X(IfcShellBasedSurfaceModel)                                                                   \
    X(IfcFaceBasedSurfaceModel)                                                                    \
    X(IfcBooleanResult)                                                                            \
    X(IfcHalfSpaceSolid)                                                                           \
    X(IfcPolygonalBoundedHalfSpace)                                                                \
    X(IfcCsgSolid)                                                                                 \
    X(IfcBlock)                                                                                    \
    X(IfcRectangularPyramid)                                                                       \
    X(IfcRightCircularCone)                                                                        \
    X(IfcRightCircularCylinder)                                                                    \
    X(IfcSphere)                                                                                   \
    X(IfcGeometricSet)                                                                             \
    X(IfcAnnotationFillArea)                                                                       \
    X(IfcAnnotationSurface)                                                                        \
    X(IfcCurve)                                                                                    \
    X(IfcPoint)                                                                                    \
    X(IfcFace)                                                                                     \
    X(IfcFaceSurface)                                                                              \
    X(IfcConnectedFaceSet)                                                                         \
    X(IfcPolyLoop)                                                                                 \
    X(IfcEdgeLoop)                                                                                 \
    X(IfcVertexLoop)                                                                               \
    X(IfcFaceBound)                                                                                \
    X(IfcFaceOuterBound)                                                                           \
    X(IfcOrientedEdge)                                                                             \
    X(IfcEdgeCurve)                                                                                \
    X(IfcEdge)                                                                                     \
    X(IfcVertexPoint)                                                                              \
    X(IfcSurface)                                                                                  \
    X(IfcCurveBoundedPlane)                                                                        \
    X(IfcCurveBoundedSurface)                                                                      \
    X(IfcRectangularTrimmedSurface)                                                                \
    X(IfcPlane)                                                                                    \
    X(IfcSurfaceOfLinearExtrusion)                                                                 \
    X(IfcSurfaceOfRevolution)                                                                      \
    X(IfcCylindricalSurface)                                                                       \
    X(IfcSphericalSurface)                                                                         \
    X(IfcToroidalSurface)                                                                          \
    X(IfcBSplineSurfaceWithKnots)                                                                  \
    X(IfcRationalBSplineSurfaceWithKnots)                                                          \
    X(IfcBoundingBox)                                                                              \
    X(IfcPolyline)                                                                                 \
    X(IfcCompositeCurve)                                                                           \
    X(IfcGradientCurve)                                                                            \
    X(IfcSegmentedReferenceCurve)                                                                  \
    X(IfcCompositeCurveSegment)                                                                    \
    X(IfcCurveSegment)                                                                             \
    X(IfcTrimmedCurve)                                                                             \
    X(IfcCircle)                                                                                   \
    X(IfcEllipse)                                                                                  \
    X(IfcLine)                                                                                     \
    X(IfcIndexedPolyCurve)                                                                         \
    X(IfcBSplineCurveWithKnots)                                                                    \
    X(IfcRationalBSplineCurveWithKnots)                                                            \
    X(IfcOffsetCurve2D)                                                                            \
    X(IfcOffsetCurve3D)                                                                            \
    X(IfcClothoid)                                                                                 \
    X(IfcAlignmentCurve)                                                                           \
    X(IfcAlignment2DHorizontal)                                                                    \
    X(IfcAlignment2DHorizontalSegment)                                                             \
    X(IfcAlignment2DVertical)                                                                      \
    X(IfcAlignment2DVerticalSegment)                                                               \
    X(IfcAlignment2DVerSegLine)                                                                    \
    X(IfcAlignment2DVerSegCircularArc)                                                             \
    X(IfcAlignment2DVerSegParabolicArc)                                                            \
    X(IfcCurveSegment2D)                                                                           \
    X(IfcLineSegment2D)                                                                            \
    X(IfcCircularArcSegment2D)                                                                     \
    X(IfcTransitionCurveSegment2D)                                                                 \
    X(IfcProfileDef)                                                                               \
    X(IfcParameterizedProfileDef)                                                                  \
    X(IfcRectangleProfileDef)                                                                      \
    X(IfcRoundedRectangleProfileDef)                                                               \
    X(IfcRectangleHollowProfileDef)                                                                \
    X(IfcCircleProfileDef)                                                                         \
    X(IfcCircleHollowProfileDef)                                                                   \
    X(IfcEllipseProfileDef)                                                                        \
    X(IfcIShapeProfileDef)                                                                         \
    X(IfcAsymmetricIShapeProfileDef)                                                               \
    X(IfcLShapeProfileDef)                                                                         \
    X(IfcTShapeProfileDef)                                                                         \
    X(IfcUShapeProfileDef)                                                                         \
    X(IfcCShapeProfileDef)                                                                         \
    X(IfcZShapeProfileDef)                                                                         \
    X(IfcTrapeziumProfileDef)                                                                      \
    X(IfcArbitraryClosedProfileDef)                                                                \
    X(IfcArbitraryProfileDefWithVoids)                                                             \
    X(IfcArbitraryOpenProfileDef)                                                                  \
    X(IfcCenterLineProfileDef)                                                                     \
    X(IfcCompositeProfileDef)                                                                      \
    X(IfcDerivedProfileDef)                                                                        \
    X(IfcMirroredProfileDef)

#define IFC_GEOMETRY_ATTRIBUTES(X)                                                                 \
    X(IfcProduct, ObjectPlacement)                                                                 \
    X(IfcProduct, Representation)                                                                  \
    X(IfcProject, UnitsInContext)                                                                  \
    X(IfcUnitAssignment, Units)                                                                    \
    X(IfcSIUnit, UnitType)                                                                         \
    X(IfcSIUnit, Prefix)                                                                           \
    X(IfcSIUnit, Name)                                                                             \
    X(IfcConversionBasedUnit, UnitType)                                                            \
    X(IfcConversionBasedUnit, ConversionFactor)                                                    \
    X(IfcMeasureWithUnit, ValueComponent)                                                          \
    X(IfcMeasureWithUnit, UnitComponent)                                                           \
    X(IfcRelVoidsElement, RelatingBuildingElement)                                                 \
    X(IfcRelVoidsElement, RelatedOpeningElement)                                                   \
    X(IfcRelAssociatesMaterial, RelatedObjects)                                                    \
    X(IfcRelAssociatesMaterial, RelatingMaterial)                                                  \
    X(IfcRelDefinesByType, RelatedObjects)                                                         \
    X(IfcRelDefinesByType, RelatingType)                                                           \
    X(IfcRelSpaceBoundary, RelatingSpace)                                                          \
    X(IfcRelSpaceBoundary, ConnectionGeometry)                                                     \
    X(IfcConnectionSurfaceGeometry, SurfaceOnRelatingElement)                                      \
    X(IfcConnectionCurveGeometry, CurveOnRelatingElement)                                          \
    X(IfcConnectionPointGeometry, PointOnRelatingElement)                                          \
    X(IfcProductRepresentation, Representations)                                                   \
    X(IfcRepresentation, RepresentationIdentifier)                                                 \
    X(IfcRepresentation, RepresentationType)                                                       \
    X(IfcRepresentation, Items)                                                                    \
    X(IfcRepresentationMap, MappingOrigin)                                                         \
    X(IfcRepresentationMap, MappedRepresentation)                                                  \
    X(IfcStyledItem, Item)                                                                         \
    X(IfcStyledItem, Styles)                                                                       \
    X(IfcPresentationStyleAssignment, Styles)                                                      \
    X(IfcSurfaceStyle, Styles)                                                                     \
    X(IfcSurfaceStyleShading, SurfaceColour)                                                       \
    X(IfcSurfaceStyleShading, Transparency)                                                        \
    X(IfcSurfaceStyleRendering, Transparency)                                                      \
    X(IfcCurveStyle, CurveColour)                                                                  \
    X(IfcFillAreaStyle, FillStyles)                                                                \
    X(IfcColourRgb, Red)                                                                           \
    X(IfcColourRgb, Green)                                                                         \
    X(IfcColourRgb, Blue)                                                                          \
    X(IfcDraughtingPreDefinedColour, Name)                                                         \
    X(IfcMaterialList, Materials)                                                                  \
    X(IfcMaterialLayerSetUsage, ForLayerSet)                                                       \
    X(IfcMaterialLayerSet, MaterialLayers)                                                         \
    X(IfcMaterialLayer, Material)                                                                  \
    X(IfcMaterialProfileSetUsage, ForProfileSet)                                                   \
    X(IfcMaterialProfileSet, MaterialProfiles)                                                     \
    X(IfcMaterialProfile, Material)                                                                \
    X(IfcMaterialConstituentSet, MaterialConstituents)                                             \
    X(IfcMaterialConstituent, Material)                                                            \
    X(IfcMaterialDefinitionRepresentation, Representations)                                        \
    X(IfcMaterialDefinitionRepresentation, RepresentedMaterial)                                    \
    X(IfcGrid, UAxes)                                                                              \
    X(IfcGrid, VAxes)                                                                              \
    X(IfcGrid, WAxes)                                                                              \
    X(IfcGridAxis, AxisCurve)                                                                      \
    X(IfcGridAxis, SameSense)                                                                      \
    X(IfcVirtualGridIntersection, IntersectingAxes)                                                \
    X(IfcVirtualGridIntersection, OffsetDistances)                                                 \
    X(IfcLocalPlacement, PlacementRelTo)                                                           \
    X(IfcLocalPlacement, RelativePlacement)                                                        \
    X(IfcGridPlacement, PlacementLocation)                                                         \
    X(IfcGridPlacement, PlacementRefDirection)                                                     \
    X(IfcLinearPlacement, PlacementRelTo)                                                          \
    X(IfcLinearPlacement, RelativePlacement)                                                       \
    X(IfcLinearPlacement, Distance)                                                                \
    X(IfcLinearPlacement, Orientation)                                                             \
    X(IfcLinearPlacement, CartesianPosition)                                                       \
    X(IfcAxis2PlacementLinear, Location)                                                           \
    X(IfcAxis2PlacementLinear, Axis)                                                               \
    X(IfcAxis2PlacementLinear, RefDirection)                                                       \
    X(IfcPointByDistanceExpression, DistanceAlong)                                                 \
    X(IfcPointByDistanceExpression, OffsetLateral)                                                 \
    X(IfcPointByDistanceExpression, OffsetVertical)                                                \
    X(IfcPointByDistanceExpression, OffsetLongitudinal)                                            \
    X(IfcPointByDistanceExpression, BasisCurve)                                                    \
    X(IfcDistanceExpression, DistanceAlong)                                                        \
    X(IfcDistanceExpression, OffsetLateral)                                                        \
    X(IfcDistanceExpression, OffsetVertical)                                                       \
    X(IfcDistanceExpression, OffsetLongitudinal)                                                   \
    X(IfcDistanceExpression, AlongHorizontal)                                                      \
    X(IfcOrientationExpression, LateralAxisDirection)                                              \
    X(IfcOrientationExpression, VerticalAxisDirection)                                             \
    X(IfcAxis2Placement2D, Location)                                                               \
    X(IfcAxis2Placement2D, RefDirection)                                                           \
    X(IfcAxis2Placement3D, Location)                                                               \
    X(IfcAxis2Placement3D, Axis)                                                                   \
    X(IfcAxis2Placement3D, RefDirection)                                                           \
    X(IfcAxis1Placement, Location)                                                                 \
    X(IfcAxis1Placement, Axis)                                                                     \
    X(IfcCartesianPoint, Coordinates)                                                              \
    X(IfcDirection, DirectionRatios)                                                               \
    X(IfcVector, Orientation)                                                                      \
    X(IfcVector, Magnitude)                                                                        \
    X(IfcCartesianTransformationOperator, Axis1)                                                   \
    X(IfcCartesianTransformationOperator, Axis2)                                                   \
    X(IfcCartesianTransformationOperator, LocalOrigin)                                             \
    X(IfcCartesianTransformationOperator, Scale)                                                   \
    X(IfcCartesianTransformationOperator2DnonUniform, Scale2)                                      \
    X(IfcCartesianTransformationOperator3D, Axis3)                                                 \
    X(IfcCartesianTransformationOperator3DnonUniform, Scale2)                                      \
    X(IfcCartesianTransformationOperator3DnonUniform, Scale3)                                      \
    X(IfcCartesianPointList2D, CoordList)                                                          \
    X(IfcCartesianPointList3D, CoordList)                                                          \
    X(IfcMappedItem, MappingSource)                                                                \
    X(IfcMappedItem, MappingTarget)                                                                \
    X(IfcExtrudedAreaSolid, SweptArea)                                                             \
    X(IfcExtrudedAreaSolid, Position)                                                              \
    X(IfcExtrudedAreaSolid, ExtrudedDirection)                                                     \
    X(IfcExtrudedAreaSolid, Depth)                                                                 \
    X(IfcExtrudedAreaSolidTapered, EndSweptArea)                                                   \
    X(IfcRevolvedAreaSolid, SweptArea)                                                             \
    X(IfcRevolvedAreaSolid, Position)                                                              \
    X(IfcRevolvedAreaSolid, Axis)                                                                  \
    X(IfcRevolvedAreaSolid, Angle)                                                                 \
    X(IfcRevolvedAreaSolidTapered, EndSweptArea)                                                   \
    X(IfcSweptDiskSolid, Directrix)                                                                \
    X(IfcSweptDiskSolid, Radius)                                                                   \
    X(IfcSweptDiskSolid, InnerRadius)                                                              \
    X(IfcSweptDiskSolid, StartParam)                                                               \
    X(IfcSweptDiskSolid, EndParam)                                                                 \
    X(IfcSweptDiskSolidPolygonal, FilletRadius)                                                    \
    X(IfcSurfaceCurveSweptAreaSolid, SweptArea)                                                    \
    X(IfcSurfaceCurveSweptAreaSolid, Position)                                                     \
    X(IfcSurfaceCurveSweptAreaSolid, Directrix)                                                    \
    X(IfcSurfaceCurveSweptAreaSolid, StartParam)                                                   \
    X(IfcSurfaceCurveSweptAreaSolid, EndParam)                                                     \
    X(IfcSurfaceCurveSweptAreaSolid, ReferenceSurface)                                             \
    X(IfcFixedReferenceSweptAreaSolid, SweptArea)                                                  \
    X(IfcFixedReferenceSweptAreaSolid, Position)                                                   \
    X(IfcFixedReferenceSweptAreaSolid, Directrix)                                                  \
    X(IfcFixedReferenceSweptAreaSolid, StartParam)                                                 \
    X(IfcFixedReferenceSweptAreaSolid, EndParam)                                                   \
    X(IfcFixedReferenceSweptAreaSolid, FixedReference)                                             \
    X(IfcDirectrixCurveSweptAreaSolid, SweptArea)                                                  \
    X(IfcDirectrixCurveSweptAreaSolid, Position)                                                   \
    X(IfcDirectrixCurveSweptAreaSolid, Directrix)                                                  \
    X(IfcManifoldSolidBrep, Outer)                                                                 \
    X(IfcFacetedBrepWithVoids, Voids)                                                              \
    X(IfcAdvancedBrepWithVoids, Voids)                                                             \
    X(IfcTriangulatedFaceSet, Coordinates)                                                         \
    X(IfcTriangulatedFaceSet, Closed)                                                              \
    X(IfcTriangulatedFaceSet, CoordIndex)                                                          \
    X(IfcTriangulatedFaceSet, PnIndex)                                                             \
    X(IfcPolygonalFaceSet, Coordinates)                                                            \
    X(IfcPolygonalFaceSet, Closed)                                                                 \
    X(IfcPolygonalFaceSet, Faces)                                                                  \
    X(IfcPolygonalFaceSet, PnIndex)                                                                \
    X(IfcIndexedPolygonalFace, CoordIndex)                                                         \
    X(IfcIndexedPolygonalFaceWithVoids, InnerCoordIndices)                                         \
    X(IfcShellBasedSurfaceModel, SbsmBoundary)                                                     \
    X(IfcFaceBasedSurfaceModel, FbsmFaces)                                                         \
    X(IfcConnectedFaceSet, CfsFaces)                                                               \
    X(IfcFace, Bounds)                                                                             \
    X(IfcFaceSurface, FaceSurface)                                                                 \
    X(IfcFaceSurface, SameSense)                                                                   \
    X(IfcFaceBound, Bound)                                                                         \
    X(IfcFaceBound, Orientation)                                                                   \
    X(IfcPolyLoop, Polygon)                                                                        \
    X(IfcEdgeLoop, EdgeList)                                                                       \
    X(IfcVertexLoop, LoopVertex)                                                                   \
    X(IfcOrientedEdge, EdgeElement)                                                                \
    X(IfcOrientedEdge, Orientation)                                                                \
    X(IfcEdge, EdgeStart)                                                                          \
    X(IfcEdge, EdgeEnd)                                                                            \
    X(IfcEdgeCurve, EdgeGeometry)                                                                  \
    X(IfcEdgeCurve, SameSense)                                                                     \
    X(IfcVertexPoint, VertexGeometry)                                                              \
    X(IfcBooleanResult, Operator)                                                                  \
    X(IfcBooleanResult, FirstOperand)                                                              \
    X(IfcBooleanResult, SecondOperand)                                                             \
    X(IfcHalfSpaceSolid, BaseSurface)                                                              \
    X(IfcHalfSpaceSolid, AgreementFlag)                                                            \
    X(IfcPolygonalBoundedHalfSpace, Position)                                                      \
    X(IfcPolygonalBoundedHalfSpace, PolygonalBoundary)                                             \
    X(IfcCsgSolid, TreeRootExpression)                                                             \
    X(IfcBlock, Position)                                                                          \
    X(IfcBlock, XLength)                                                                           \
    X(IfcBlock, YLength)                                                                           \
    X(IfcBlock, ZLength)                                                                           \
    X(IfcRectangularPyramid, Position)                                                             \
    X(IfcRectangularPyramid, XLength)                                                              \
    X(IfcRectangularPyramid, YLength)                                                              \
    X(IfcRectangularPyramid, Height)                                                               \
    X(IfcRightCircularCone, Position)                                                              \
    X(IfcRightCircularCone, Height)                                                                \
    X(IfcRightCircularCone, BottomRadius)                                                          \
    X(IfcRightCircularCylinder, Position)                                                          \
    X(IfcRightCircularCylinder, Height)                                                            \
    X(IfcRightCircularCylinder, Radius)                                                            \
    X(IfcSphere, Position)                                                                         \
    X(IfcSphere, Radius)                                                                           \
    X(IfcGeometricSet, Elements)                                                                   \
    X(IfcAnnotationFillArea, OuterBoundary)                                                        \
    X(IfcAnnotationFillArea, InnerBoundaries)                                                      \
    X(IfcAnnotationSurface, Item)                                                                  \
    X(IfcCurveBoundedPlane, BasisSurface)                                                          \
    X(IfcCurveBoundedPlane, OuterBoundary)                                                         \
    X(IfcCurveBoundedPlane, InnerBoundaries)                                                       \
    X(IfcCurveBoundedSurface, BasisSurface)                                                        \
    X(IfcCurveBoundedSurface, Boundaries)                                                          \
    X(IfcRectangularTrimmedSurface, BasisSurface)                                                  \
    X(IfcRectangularTrimmedSurface, U1)                                                            \
    X(IfcRectangularTrimmedSurface, V1)                                                            \
    X(IfcRectangularTrimmedSurface, U2)                                                            \
    X(IfcRectangularTrimmedSurface, V2)                                                            \
    X(IfcPlane, Position)                                                                          \
    X(IfcSurfaceOfLinearExtrusion, SweptCurve)                                                     \
    X(IfcSurfaceOfLinearExtrusion, Position)                                                       \
    X(IfcSurfaceOfLinearExtrusion, ExtrudedDirection)                                              \
    X(IfcSurfaceOfLinearExtrusion, Depth)                                                          \
    X(IfcSurfaceOfRevolution, SweptCurve)                                                          \
    X(IfcSurfaceOfRevolution, Position)                                                            \
    X(IfcSurfaceOfRevolution, AxisPosition)                                                        \
    X(IfcCylindricalSurface, Position)                                                             \
    X(IfcCylindricalSurface, Radius)                                                               \
    X(IfcSphericalSurface, Position)                                                               \
    X(IfcSphericalSurface, Radius)                                                                 \
    X(IfcToroidalSurface, Position)                                                                \
    X(IfcToroidalSurface, MajorRadius)                                                             \
    X(IfcToroidalSurface, MinorRadius)                                                             \
    X(IfcBSplineSurfaceWithKnots, UDegree)                                                         \
    X(IfcBSplineSurfaceWithKnots, VDegree)                                                         \
    X(IfcBSplineSurfaceWithKnots, ControlPointsList)                                               \
    X(IfcBSplineSurfaceWithKnots, UMultiplicities)                                                 \
    X(IfcBSplineSurfaceWithKnots, VMultiplicities)                                                 \
    X(IfcBSplineSurfaceWithKnots, UKnots)                                                          \
    X(IfcBSplineSurfaceWithKnots, VKnots)                                                          \
    X(IfcRationalBSplineSurfaceWithKnots, WeightsData)                                             \
    X(IfcPolyline, Points)                                                                         \
    X(IfcCompositeCurve, Segments)                                                                 \
    X(IfcGradientCurve, BaseCurve)                                                                 \
    X(IfcSegmentedReferenceCurve, BaseCurve)                                                       \
    X(IfcCompositeCurveSegment, SameSense)                                                         \
    X(IfcCompositeCurveSegment, ParentCurve)                                                       \
    X(IfcCurveSegment, Placement)                                                                  \
    X(IfcCurveSegment, SegmentStart)                                                               \
    X(IfcCurveSegment, SegmentLength)                                                              \
    X(IfcCurveSegment, ParentCurve)                                                                \
    X(IfcTrimmedCurve, BasisCurve)                                                                 \
    X(IfcTrimmedCurve, Trim1)                                                                      \
    X(IfcTrimmedCurve, Trim2)                                                                      \
    X(IfcTrimmedCurve, SenseAgreement)                                                             \
    X(IfcTrimmedCurve, MasterRepresentation)                                                       \
    X(IfcCircle, Position)                                                                         \
    X(IfcCircle, Radius)                                                                           \
    X(IfcEllipse, Position)                                                                        \
    X(IfcEllipse, SemiAxis1)                                                                       \
    X(IfcEllipse, SemiAxis2)                                                                       \
    X(IfcLine, Pnt)                                                                                \
    X(IfcLine, Dir)                                                                                \
    X(IfcIndexedPolyCurve, Points)                                                                 \
    X(IfcIndexedPolyCurve, Segments)                                                               \
    X(IfcBSplineCurveWithKnots, Degree)                                                            \
    X(IfcBSplineCurveWithKnots, ControlPointsList)                                                 \
    X(IfcBSplineCurveWithKnots, KnotMultiplicities)                                                \
    X(IfcBSplineCurveWithKnots, Knots)                                                             \
    X(IfcRationalBSplineCurveWithKnots, WeightsData)                                               \
    X(IfcOffsetCurve2D, BasisCurve)                                                                \
    X(IfcOffsetCurve2D, Distance)                                                                  \
    X(IfcOffsetCurve3D, BasisCurve)                                                                \
    X(IfcOffsetCurve3D, Distance)                                                                  \
    X(IfcOffsetCurve3D, RefDirection)                                                              \
    X(IfcClothoid, Position)                                                                       \
    X(IfcClothoid, ClothoidConstant)                                                               \
    X(IfcAlignmentCurve, Horizontal)                                                               \
    X(IfcAlignmentCurve, Vertical)                                                                 \
    X(IfcAlignment2DHorizontal, StartDistAlong)                                                    \
    X(IfcAlignment2DHorizontal, Segments)                                                          \
    X(IfcAlignment2DHorizontalSegment, CurveGeometry)                                              \
    X(IfcAlignment2DVertical, Segments)                                                            \
    X(IfcAlignment2DVerticalSegment, StartDistAlong)                                               \
    X(IfcAlignment2DVerticalSegment, HorizontalLength)                                             \
    X(IfcAlignment2DVerticalSegment, StartHeight)                                                  \
    X(IfcAlignment2DVerticalSegment, StartGradient)                                                \
    X(IfcAlignment2DVerSegCircularArc, Radius)                                                     \
    X(IfcAlignment2DVerSegCircularArc, IsConvex)                                                   \
    X(IfcAlignment2DVerSegParabolicArc, ParabolaConstant)                                          \
    X(IfcAlignment2DVerSegParabolicArc, IsConvex)                                                  \
    X(IfcCurveSegment2D, StartPoint)                                                               \
    X(IfcCurveSegment2D, StartDirection)                                                           \
    X(IfcCurveSegment2D, SegmentLength)                                                            \
    X(IfcCircularArcSegment2D, Radius)                                                             \
    X(IfcCircularArcSegment2D, IsCCW)                                                              \
    X(IfcTransitionCurveSegment2D, StartRadius)                                                    \
    X(IfcTransitionCurveSegment2D, EndRadius)                                                      \
    X(IfcTransitionCurveSegment2D, IsStartRadiusCCW)                                               \
    X(IfcTransitionCurveSegment2D, IsEndRadiusCCW)                                                 \
    X(IfcProfileDef, ProfileType)                                                                  \
    X(IfcParameterizedProfileDef, Position)                                                        \
    X(IfcRectangleProfileDef, XDim)                                                                \
    X(IfcRectangleProfileDef, YDim)                                                                \
    X(IfcRoundedRectangleProfileDef, RoundingRadius)                                               \
    X(IfcRectangleHollowProfileDef, WallThickness)                                                 \
    X(IfcRectangleHollowProfileDef, InnerFilletRadius)                                             \
    X(IfcRectangleHollowProfileDef, OuterFilletRadius)                                             \
    X(IfcCircleProfileDef, Radius)                                                                 \
    X(IfcCircleHollowProfileDef, WallThickness)                                                    \
    X(IfcEllipseProfileDef, SemiAxis1)                                                             \
    X(IfcEllipseProfileDef, SemiAxis2)                                                             \
    X(IfcIShapeProfileDef, OverallWidth)                                                           \
    X(IfcIShapeProfileDef, OverallDepth)                                                           \
    X(IfcIShapeProfileDef, WebThickness)                                                           \
    X(IfcIShapeProfileDef, FlangeThickness)                                                        \
    X(IfcIShapeProfileDef, FilletRadius)                                                           \
    X(IfcIShapeProfileDef, FlangeEdgeRadius)                                                       \
    X(IfcAsymmetricIShapeProfileDef, BottomFlangeWidth)                                            \
    X(IfcAsymmetricIShapeProfileDef, OverallWidth)                                                 \
    X(IfcAsymmetricIShapeProfileDef, OverallDepth)                                                 \
    X(IfcAsymmetricIShapeProfileDef, WebThickness)                                                 \
    X(IfcAsymmetricIShapeProfileDef, BottomFlangeThickness)                                        \
    X(IfcAsymmetricIShapeProfileDef, FlangeThickness)                                              \
    X(IfcAsymmetricIShapeProfileDef, BottomFlangeFilletRadius)                                     \
    X(IfcAsymmetricIShapeProfileDef, FilletRadius)                                                 \
    X(IfcAsymmetricIShapeProfileDef, TopFlangeWidth)                                               \
    X(IfcAsymmetricIShapeProfileDef, TopFlangeThickness)                                           \
    X(IfcAsymmetricIShapeProfileDef, TopFlangeFilletRadius)                                        \
    X(IfcLShapeProfileDef, Depth)                                                                  \
    X(IfcLShapeProfileDef, Width)                                                                  \
    X(IfcLShapeProfileDef, Thickness)                                                              \
    X(IfcLShapeProfileDef, FilletRadius)                                                           \
    X(IfcLShapeProfileDef, EdgeRadius)                                                             \
    X(IfcTShapeProfileDef, Depth)                                                                  \
    X(IfcTShapeProfileDef, FlangeWidth)                                                            \
    X(IfcTShapeProfileDef, WebThickness)                                                           \
    X(IfcTShapeProfileDef, FlangeThickness)                                                        \
    X(IfcTShapeProfileDef, FilletRadius)                                                           \
    X(IfcUShapeProfileDef, Depth)                                                                  \
    X(IfcUShapeProfileDef, FlangeWidth)                                                            \
    X(IfcUShapeProfileDef, WebThickness)                                                           \
    X(IfcUShapeProfileDef, FlangeThickness)                                                        \
    X(IfcUShapeProfileDef, FilletRadius)                                                           \
    X(IfcCShapeProfileDef, Depth)                                                                  \
    X(IfcCShapeProfileDef, Width)                                                                  \
    X(IfcCShapeProfileDef, WallThickness)                                                          \
    X(IfcCShapeProfileDef, Girth)                                                                  \
    X(IfcCShapeProfileDef, InternalFilletRadius)                                                   \
    X(IfcZShapeProfileDef, Depth)                                                                  \
    X(IfcZShapeProfileDef, FlangeWidth)                                                            \
    X(IfcZShapeProfileDef, WebThickness)                                                           \
    X(IfcZShapeProfileDef, FlangeThickness)                                                        \
    X(IfcZShapeProfileDef, FilletRadius)                                                           \
    X(IfcTrapeziumProfileDef, BottomXDim)                                                          \
    X(IfcTrapeziumProfileDef, TopXDim)                                                             \
    X(IfcTrapeziumProfileDef, YDim)                                                                \
    X(IfcTrapeziumProfileDef, TopXOffset)                                                          \
    X(IfcArbitraryClosedProfileDef, OuterCurve)                                                    \
    X(IfcArbitraryProfileDefWithVoids, InnerCurves)                                                \
    X(IfcArbitraryOpenProfileDef, Curve)                                                           \
    X(IfcCenterLineProfileDef, Thickness)                                                          \
    X(IfcCompositeProfileDef, Profiles)                                                            \
    X(IfcDerivedProfileDef, ParentProfile)                                                         \
    X(IfcDerivedProfileDef, Operator)

namespace ifcengine {

/// The geometry code's IFC entities.
enum class E : int {
#define ZELTA_IFC_ENTITY(name) name,
    IFC_GEOMETRY_ENTITIES(ZELTA_IFC_ENTITY)
#undef ZELTA_IFC_ENTITY
        Count
};

/// The geometry code's IFC attributes, named Entity_Attribute.
enum class A : int {
#define ZELTA_IFC_ATTRIBUTE(entity, name) entity##_##name,
    IFC_GEOMETRY_ATTRIBUTES(ZELTA_IFC_ATTRIBUTE)
#undef ZELTA_IFC_ATTRIBUTE
        Count
};

} // namespace ifcengine
