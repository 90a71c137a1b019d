// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

namespace domainGeometry3D {

class ObjectAlignment;

// The geometry of an alignment as a variant map, for exchange as JSON or XML: "vertexList" (one
// [x, y, z] list per vertex), "polylineList" (the polyline's vertex indices) and "segmentList"
// (one map per line, curve or spiral with "Type", its points as vertex indices, 4294967295 for
// a point it does not have, and "Length", "Radius", "RadiusEnd" as its kind has them). Stations
// are not stored: they follow from the start station and the lengths.

/// The alignment's geometry map; undefined segments are left out.
QVariantMap alignmentGeometryMap(const ObjectAlignment& alignment);
/// Builds the alignment from the map (setGeometryFromData): the last three values of every
/// vertex entry (entries of fewer are skipped), the polyline entries that name a vertex and
/// differ from the entry before them, and the segments, whose stations run from the alignment's
/// current start station. False, and the alignment unchanged, without "vertexList".
bool readAlignmentGeometryMap(ObjectAlignment& alignment, const QVariantMap& map);

} // namespace domainGeometry3D
