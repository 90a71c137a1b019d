// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {
class Element;
}

namespace orvaneCore {

class NavigatorProject;
class TopView;

// Two side files of the project: the top views (".tv.xml": "tvlist" of "tv" elements named by
// "name", each with "l" lines of "x1", "y1", "x2", "y2") and the locked objects (".lck.xml":
// "objectList" with "colorLocked" and "saved", one "obj" with the element ID "v" per locked
// element). Coordinates are written so that they read back unchanged.

inline const QString topViewsFileSuffix = QStringLiteral(".tv.xml");
inline const QString lockedObjectsFileSuffix = QStringLiteral(".lck.xml");

/// Writes one "tv" element into an open "tvlist".
void writeTopView(const TopView& topView, QXmlStreamWriter& writer);
/// Writes the whole top-views file; a failed write leaves an earlier file as it was.
basic::ErrorCode writeTopViewFile(
    const QString& path, const std::vector<std::unique_ptr<TopView>>& topViews);
/// Reads up to the end of "tvlist" (or of the document) from the reader on "tvlist" or before
/// its first child, appending each "tv" to the project's top views. A file cut off inside a "tv"
/// keeps that top view with the lines read before the break.
void readTopViewList(QXmlStreamReader& reader, NavigatorProject& project);
/// Reads the "tv" element the reader is on into a new top view of the project.
void readTopView(QXmlStreamReader& reader, NavigatorProject& project);
/// Reads the file's "tvlist"; nothing when it does not exist. The top views read count as
/// unchanged. False when the file exists but cannot be opened.
bool readTopViewFile(const QString& path, NavigatorProject& project);

/// Writes the locked-objects file with the flag of the lock colour; a failed write leaves an
/// earlier file as it was.
basic::ErrorCode writeLockedObjects(
    const QString& path, const QList<model::Element*>& lockedElements, bool colorLocked);
/// Locks the listed elements of the geometry project in one call and sets the project's lock
/// colour flag from "colorLocked"; nothing when the file does not exist. IDs that match no
/// element are passed over; a malformed file locks what was read before the fault.
void readLockedObjects(const QString& path, NavigatorProject& project);

} // namespace orvaneCore
