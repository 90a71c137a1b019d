// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "platform/ifcengine/engine.h"

#include <QList>
#include <QString>

namespace datamodelIFC {

// Where an IFC file's site lies and which schema it is written in, read before an import so
// that the project can take over the file's global coordinates.

/// The locations of the outermost placements of the project's top spatial elements (the
/// project's decomposition, else the first site, else every building). The first location,
/// in metres, becomes the origin; without a project or placement the list is empty and the
/// origin stays as it is.
QList<ifcengine::SdaiInstance> readIfcProjectPlacement(
    ifcengine::SdaiModel model, geometry3D::Point& origin);
/// Reads the file's schema (the first identifier, upper-cased) and its site origin in metres;
/// true when at least one location was found. An unreadable file or unsupported schema gives
/// false.
bool detectIfcSchema(const QString& fileName, geometry3D::Point& origin, QString& schema);

} // namespace datamodelIFC
