// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace domainBim {

class Document;

// One entry of the project's document list as an XML element of the project data file: the
// entry's metadata as attributes, its source, export and project file names, the time of its
// additional properties, and its import options ("importMetaData", with the attributes that
// matter for the entry's kind, its container transformations and its import filters). Stored
// numbers read back unchanged; readers take any precision.

/// Writes the entry as one element of the given name ("document" or "doc").
void writeDocumentEntry(
    QXmlStreamWriter& writer, const Document& entry, const QString& elementName);
/// A new entry (kind 0, no model; the caller owns it) from the element the reader stands on, read
/// up to its end element ("document" or "doc") or the end of the stream.
Document* readDocumentEntry(QXmlStreamReader& reader);

} // namespace domainBim
