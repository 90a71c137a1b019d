// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>

// The surfaces that cutting lines cut, for the cutting of objects and the preview of the
// cutting-plane tool.
namespace domainGeometry3D {

class CuttingLine;
class GeometryBaseElement;
class Surface;

/// The surfaces of one cut object, in order: the object itself when it is a surface; for a
/// composite container each direct child that is a surface, followed by the surfaces at any depth
/// below the child when it is a container; nothing for anything else.
void collectObjectSurfaces(GeometryBaseElement* object, QList<Surface*>& list);
/// Adds the surfaces of every object of the line.
void collectCuttingLineSurfaces(const CuttingLine& line, QSet<Surface*>& surfaces);

} // namespace domainGeometry3D
