// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace xqtgl {

/// The name of an item kind (RedliningItem::ItemType) in the viewpoint forms: "arrow", "draw",
/// "line", "oval", "rect" or "text"; empty for any other number.
QString redliningTypeName(int itemType);
/// The item kind of a name; 0 unless it matches exactly.
int redliningTypeFromName(const QString& name);
/// The item kind of an older list name ("arrowlist" ... "textlist"); 0 unless it matches exactly.
int redliningTypeFromListName(const QString& name);

} // namespace xqtgl
