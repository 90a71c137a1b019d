// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace layers {

/// Checks that no source file includes a header of a library its target does not link, directly or
/// through the libraries it links. The map lists each target's folder, sources and linked targets
/// (written by CMake at configure time; relative paths are taken from the map's folder). Headers
/// are looked up under `includeRoot`; a header belongs to the library that lists it, or else to the
/// library whose folder holds it most closely. Only files under `checkedRoot` are checked.
///
/// Returns one line per wrong-way include, "file:line: ..." naming the header's library and the
/// target; an empty list when every include goes the right way. `error` is set when the map cannot
/// be read.
QStringList wrongWayIncludes(const QString& mapFile, const QString& includeRoot,
    const QString& checkedRoot, QString* error = nullptr);

} // namespace layers
