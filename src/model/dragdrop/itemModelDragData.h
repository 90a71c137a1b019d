// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QMimeData;

// Readers of the drag data that the object trees and tables put on the clipboard: the standard
// item-model format, whose first-user-role value of each row is a small XML text ("<ge>ID</ge>",
// "<boqItem>ID</boqItem>", "<hp domain=...>...") naming what the row is and its object ID. Drop
// handlers decide from the tags what was dragged and take the IDs from the values.

namespace model {

/// The MIME format of Qt's item-model drag data.
inline const QString itemModelDragFormat
    = QStringLiteral("application/x-qabstractitemmodeldatalist");

/// The leading tags of the dragged rows' texts: from a leading "<" up to and including the first
/// ">", attributes included. Texts not starting with "<" add nothing.
QSet<QString> itemModelDragTags(const QMimeData* data);
/// For each element name in the dragged rows' texts, the distinct texts of those elements (empty
/// for an element whose first content is not text), in the order found. Malformed XML ends the
/// walk over that row; what was read stays.
QHash<QString, QStringList> itemModelDragValues(const QMimeData* data);

} // namespace model
