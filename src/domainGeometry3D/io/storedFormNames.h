// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/lines/lineKeys.h"

#include <QString>

namespace domainGeometry3D {

// Keys of the variant-map forms of surfaces and alignments, shared by writers and readers.
/// The vertices, under the key every element's form uses: a flat list of x, y, z (surfaces, as
/// line sets and texts), a list of [x, y, z] lists (alignments).
inline const QString& vertexListKey = linesVertexListKey;
/// Surface triangles, flat: a0, b0, c0, a1, ...
inline const QString triangleListKey = QStringLiteral("triangleList");
/// One list of triangle numbers per surface face.
inline const QString faceListKey = QStringLiteral("faceList");
/// Six texture coordinates per surface triangle, flat.
inline const QString uvKey = QStringLiteral("uv");
/// The upper-case spelling of uvKey that some writers use.
inline const QString uvUpperKey = QStringLiteral("UV");
inline const QString totalLengthKey = QStringLiteral("TotalLength");
inline const QString stationStartKey = QStringLiteral("StationStart");
/// The alignment polyline as vertex indices.
inline const QString polylineListKey = QStringLiteral("polylineList");
/// One map per alignment segment.
inline const QString segmentListKey = QStringLiteral("segmentList");
inline const QString segmentTypeKey = QStringLiteral("Type");
inline const QString segmentStartKey = QStringLiteral("Start");
inline const QString segmentEndKey = QStringLiteral("End");
inline const QString segmentCenterKey = QStringLiteral("Center");
inline const QString segmentIntersectKey = QStringLiteral("Intersect");
inline const QString segmentLengthKey = QStringLiteral("Length");
inline const QString segmentRadiusKey = QStringLiteral("Radius");
inline const QString segmentRadiusEndKey = QStringLiteral("RadiusEnd");

// Element types written under "ElementType".
inline const QString surfaceElementType = QStringLiteral("surface");
inline const QString openingElementType = QStringLiteral("opening");
inline const QString alignmentElementType = QStringLiteral("alignment");

// Segment type texts of the stored alignment forms (read in any letter case).
inline const QString lineSegmentType = QStringLiteral("line");
inline const QString curveSegmentType = QStringLiteral("curve");
inline const QString spiralSegmentType = QStringLiteral("spiral");
/// Written by the XML form for a segment of no known kind.
inline const QString undefinedSegmentType = QStringLiteral("undefined");

namespace alignmentXml {

// The "dataAlignment" element: an alignment's vertices, polyline and segments.
inline const QString dataAlignmentElement = QStringLiteral("dataAlignment");
inline const QString refIdAttribute = QStringLiteral("refID");
inline const QString vertexElement = QStringLiteral("p");
inline const QString vertexNumberAttribute = QStringLiteral("nr");
inline const QString xAttribute = QStringLiteral("x");
inline const QString yAttribute = QStringLiteral("y");
inline const QString zAttribute = QStringLiteral("z");
inline const QString polylineElement = QStringLiteral("pl");
inline const QString countAttribute = QStringLiteral("count");
inline const QString segmentElement = QStringLiteral("seg");
inline const QString typeAttribute = QStringLiteral("type");
inline const QString startAttribute = QStringLiteral("start");
inline const QString endAttribute = QStringLiteral("end");
inline const QString centerAttribute = QStringLiteral("center");
inline const QString intersectAttribute = QStringLiteral("intersect");
inline const QString lengthAttribute = QStringLiteral("len");
inline const QString radiusAttribute = QStringLiteral("rA");
inline const QString radiusEndAttribute = QStringLiteral("rE");

// The "alignment" element of the region side file: one alignment's regions.
inline const QString alignmentElement = QStringLiteral("alignment");
inline const QString idAttribute = QStringLiteral("ID");
inline const QString regionListElement = QStringLiteral("regionList");
inline const QString regionElement = QStringLiteral("region");
inline const QString nameAttribute = QStringLiteral("name");
inline const QString offsetElement = QStringLiteral("offset");
inline const QString widthElement = QStringLiteral("width");
inline const QString colorElement = QStringLiteral("color");
inline const QString valueElement = QStringLiteral("value");
inline const QString rangeListElement = QStringLiteral("rangeList");
inline const QString rangeElement = QStringLiteral("range");
inline const QString lowerBoundAttribute = QStringLiteral("lb");
inline const QString upperBoundAttribute = QStringLiteral("ub");

} // namespace alignmentXml

} // namespace domainGeometry3D
