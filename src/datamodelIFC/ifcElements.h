// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcAlignments.h"

#include "domainGeometry3D/alignments/AlignmentElementRecord.h"
#include "geometry/geometry2D/Point.h"

#include <QList>

namespace model {
class IContainer;
}

namespace datamodelIFC {

class Factory;
class IfcObject;
struct IfcImportContext;
struct IfcTreeItem;

// The elements of an IFC import: every object record of the spatial tree (and, later, those
// outside it) becomes containers and geometric elements of the factory's model. Spatial
// objects and composites become containers, products surfaces or lines split by material,
// annotations fill areas, lines and texts, grids axis lines with tags and alignments alignment
// elements with stations and a gradient. Coordinates are converted to metres with the import's
// length factor and then moved by the import options' transformation.

/// Creates the item's object with createElement, then, below the container it returned, the
/// opening items and then the child items, each in order. Nothing for an item without object
/// beyond its children.
void createTreeElements(model::IContainer* parent, const IfcTreeItem* item, double lengthFactor,
    Factory* factory, IfcImportContext& context);

/// Creates the elements of one object below the parent and marks the object created. Returns
/// the container under which the object's openings and children belong (a new container, the
/// object's own element or the parent), or null when nothing was made.
model::IContainer* createElement(model::IContainer* parent, const IfcTreeItem* item,
    double lengthFactor, Factory* factory, IfcImportContext& context, IfcObject& object);

/// The element record of one horizontal segment with its points, lengths and radii in metres
/// (the file's values times the length factor). Spirals are sampled at whole file units, or at
/// their two ends when they are shorter than one unit.
domainGeometry3D::AlignmentElementRecord horizontalElementRecord(
    const IfcHorizontalSegmentRecord& segment, const IfcImportContext& context,
    double lengthFactor);

/// The vertical profile of the segments as (distance along, height) points in file units: lines,
/// circular arcs and parabolic arcs sampled in eighths, with a shared point between segments
/// kept once.
QList<geometry2D::Point> profilePoints(
    const QList<IfcVerticalSegmentRecord>& segments, const IfcImportContext& context);

} // namespace datamodelIFC
