// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tessellation side of the IFC engine interface: output format and circle segmentation,
// the vertices and indices of an instance in world coordinates (file units, placements applied,
// openings cut), its conceptual faces with their materials (colour, opacity and the #n of the
// style element they came from), its placement matrix and bounding box, and the offset that
// keeps far-away coordinates precise in single precision.
//
// Products are tessellated by worker threads ahead of the caller; CalculateInstance hands out
// the finished result, so that the caller's thread only copies buffers. A tessellation is held
// for the caller from CalculateInstance until cleanMemory (at most 64 instances are held).
// Conceptual faces, materials, colours and properties are handles of their own kinds; the
// value arrays of GetObjectProperty and GetDatatypeProperty stay valid until the calling
// thread's next such call.

#include "platform/ifcengine/engine.h"

#include <cstdint>

namespace ifcengine {

/// Format bits: vertices are always three floats (x, y, z) and indices 32-bit, whatever bits
/// 2 and 3 ask; bits 8, 9 and 10 put the triangles, lines and points in the index buffer (all
/// three when SetFormat was never called). Returns the bytes per vertex (12).
std::int64_t SetFormat(SdaiModel model, std::uint64_t setting, std::uint64_t mask);
/// Kept for the caller; every representation is tessellated whatever the filter.
void setFilter(SdaiModel model, std::int64_t setting, std::int64_t mask);
/// Segments of a full circle (3 to 1024) for the tessellations that follow; arcs get their
/// share at least, and more chords where one would stray more than a millimetre from its arc
/// (in files that state their length unit). The second count is accepted and not used.
/// Process-wide.
void circleSegments(std::int64_t circles, std::int64_t smallCircles);
/// Kept for the caller; B-reps are read as the file gives them.
void setBRepProperties(SdaiModel model, std::int64_t consistencyCheck, double fraction,
    double epsilon, std::int64_t maxVerticesForRoundedCorners);

/// Tessellates an instance (a product with its openings cut, a space boundary in its space's
/// placement, or a representation item) and writes its vertex and index counts; returns the
/// vertex count (0 without geometry). The transformation buffer size is always 0.
std::int64_t CalculateInstance(SdaiInstance instance, std::int64_t* vertexBufferSize,
    std::int64_t* indexBufferSize, std::int64_t* transformationBufferSize);
/// Copies the vertices (x, y, z floats, world coordinates plus the vertex buffer offset) of
/// the instance calculated last; returns the vertex count.
std::int64_t UpdateInstanceVertexBuffer(SdaiInstance instance, float* vertexBuffer);
/// Copies the indices: each face's triangles, then each face's lines, then each face's points.
std::int64_t UpdateInstanceIndexBuffer(SdaiInstance instance, std::int32_t* indexBuffer);
/// Forgets the copied buffers; the tessellation itself is kept until cleanMemory.
void ClearedInstanceExternalBuffers(SdaiInstance instance);

/// Conceptual faces: one per representation item and style.
std::int64_t getConceptualFaceCnt(SdaiInstance instance);
/// The face's ranges in the index buffer (start and count of its triangle, line and point
/// indices; face polygons are not made, their counts are 0); returns the face's handle, 0 for
/// an index out of range. Any output may be null.
std::int64_t getConceptualFaceEx(SdaiInstance instance, std::int64_t index,
    std::int64_t* startIndexTriangles, std::int64_t* noIndicesTriangles,
    std::int64_t* startIndexLines, std::int64_t* noIndicesLines, std::int64_t* startIndexPoints,
    std::int64_t* noIndicesPoints, std::int64_t* startIndexFacePolygons,
    std::int64_t* noIndicesFacePolygons, std::int64_t* startIndexConceptualFacePolygons,
    std::int64_t* noIndicesConceptualFacePolygons);
/// The face's material, 0 when its item has no style.
std::int64_t GetConceptualFaceMaterial(std::int64_t conceptualFace);

/// Properties of materials and colours: "color" (a material's colour object), "ambient",
/// "diffuse" (a colour's components), "R", "G", "B", "W" (a component's red, green, blue and
/// opacity, doubles) and "expressID" (a colour's style element #n, a 64-bit integer).
std::int64_t GetPropertyByName(std::int64_t model, const char* name);
std::int64_t GetPropertyByName(std::int64_t model, const char16_t* name);
void GetObjectProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, std::int64_t** values, std::int64_t* card);
void GetDatatypeProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, void** values, std::int64_t* card);
void GetDataTypeProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, void** values, std::int64_t* card);
/// The model and instance handles of the tessellation side (the same handles).
std::int64_t owlGetModel(SdaiModel model, std::int64_t* owlModel);
std::int64_t owlGetInstance(SdaiModel model, SdaiInstance instance, std::int64_t* owlInstance);

/// The instance's box: transformationMatrix (12 values: x, y and z axes, then origin) is the
/// identity turned placement origin, start and end the box corners relative to that origin, so
/// that their mean plus the origin is the box's centre in world coordinates.
void SetBoundingBoxReference(
    std::int64_t owlInstance, double* transformationMatrix, double* startVector, double* endVector);
/// Added to every vertex when the vertex buffer is filled (in double precision, before the
/// conversion to floats).
void SetVertexBufferOffset(SdaiModel model, double x, double y, double z);
/// The world matrix of the instance's object placement as rows: _11 _12 _13 the x axis, _21 ..
/// the y axis, _31 .. the z axis, _41 _42 _43 the origin, _14 _24 _34 zero and _44 one.
void getInstanceDerivedTransformationMatrix(SdaiModel model, SdaiInstance instance, double* _11,
    double* _12, double* _13, double* _14, double* _21, double* _22, double* _23, double* _24,
    double* _31, double* _32, double* _33, double* _34, double* _41, double* _42, double* _43,
    double* _44);

} // namespace ifcengine
