// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

// The key/value map of the painter options, through which scripts read and change them (keys
// in painterOptionKeys.h).
namespace domainGeometry3DGL {

class PainterOptions;

/// Every option under its key (27 entries): bools, ints and doubles as such, colours as lists
/// of three doubles; "drawWired" and "drawEdges" both carry drawWired.
QVariantMap painterOptionsToMap(const PainterOptions& options);
/// Takes every key of the map that names an option, converted by QVariant's rules; "drawEdges"
/// is taken after "drawWired", so it wins when both are there. A colour that is not a list of
/// at least three items is ignored, as are unknown keys; options whose key is missing stay.
void painterOptionsFromMap(PainterOptions& options, const QVariantMap& map);

} // namespace domainGeometry3DGL
