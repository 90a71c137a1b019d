// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>

namespace datamodelIFC {

// Small readers that turn IFC geometry resources into plain records: points, directions and
// axis placements, text literals (directly or inside mapped items), grid axes, the curves that
// carry a curve's geometry and the items behind mapped items. Missing attributes leave the
// defaults; a null instance gives the default record or adds nothing.

using IfcCoordinates = std::array<double, 3>;

/// An axis placement: origin, local z direction and local x direction.
struct IfcPlacementRecord
{
    IfcCoordinates location { 0.0, 0.0, 0.0 };
    IfcCoordinates axis { 0.0, 0.0, 1.0 };
    IfcCoordinates refDirection { 1.0, 0.0, 0.0 };
};

/// One text literal with its placement, height and the scale of the mapping that placed it.
struct IfcTextRecord
{
    ifcengine::SdaiInstance instance = 0;
    ifcengine::SdaiEntity entity = 0;
    QString text;
    double height = 0.0;
    IfcPlacementRecord placement;
    double scale = 1.0;
};

/// One axis of a grid: its tag and the points of its curve.
struct IfcGridAxisRecord
{
    QString tag;
    QVector<IfcCoordinates> points;
    bool sameSense = false;
};

/// The first three elements of the aggregate attribute as reals; missing ones stay 0.
IfcCoordinates readCoordinates(ifcengine::SdaiInstance instance, const char* aggregateName);
/// "Coordinates" of a cartesian point (a 2D point has z 0).
IfcCoordinates readCartesianPoint(ifcengine::SdaiInstance point);
/// "DirectionRatios" of a direction.
IfcCoordinates readDirection(ifcengine::SdaiInstance direction);
/// A 2D or 3D axis placement; a given axis or reference direction replaces the whole default.
IfcPlacementRecord readAxis2Placement(ifcengine::SdaiInstance placement);
/// A text literal placed by its own placement when it has one, else by the given one; its
/// height is 1.0, or less when its extent leaves less room per character.
IfcTextRecord readTextLiteral(
    ifcengine::SdaiInstance literal, const IfcPlacementRecord& placement, double scale);
/// Appends the text literals among the mapped representation's items, placed and scaled by the
/// mapping target.
void readMappedTextLiterals(ifcengine::SdaiInstance mappedItem, QList<IfcTextRecord>& texts);
/// The tag, points and sense of a grid axis; the points of a polyline or of an indexed poly
/// curve's point list.
IfcGridAxisRecord readGridAxis(ifcengine::SdaiInstance axis);
/// Appends the polylines, indexed poly curves, conics and lines that carry the curve's
/// geometry, going through composite, trimmed and offset curves. A curve that reaches itself
/// is followed once.
void collectBasicCurves(ifcengine::SdaiInstance curve, QList<ifcengine::SdaiInstance>& curves);
/// Appends the items of the mapped representation, expanding nested mapped items; a mapped
/// item that reaches itself is expanded once.
void collectMappedItems(ifcengine::SdaiInstance mappedItem, QList<ifcengine::SdaiInstance>& items);
/// False for the spatial entities (building, storey, site, space, spatial zone), true for
/// every other entity; objects of such entities are split by material.
bool isNonSpatialEntity(ifcengine::SdaiEntity entity);

} // namespace datamodelIFC
