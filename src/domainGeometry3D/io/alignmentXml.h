// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {
class IdIndexMapper;
}

namespace domainGeometry3D {

class ObjectAlignment;

// The two XML elements that carry alignments in the program's own files: "dataAlignment" with
// an alignment's vertices ("p"), polyline ("pl") and segments ("seg"), embedded by model and
// building-structure files, and "alignment" with the "regionList" of one alignment, one per
// alignment in the project's region side file.

/// Writes one "dataAlignment" element; "refID" is the alignment's ID through the mapper.
/// Coordinates and lengths are written in fixed notation with 6 decimals; a segment point the
/// alignment does not have is written as -1.
void writeXml(
    const ObjectAlignment& alignment, QXmlStreamWriter& writer, const model::IdIndexMapper& ids);
/// Reads a "dataAlignment" element into an alignment without geometry, the reader on its start
/// element, and builds the alignment (setGeometryFromData) with segment stations from its
/// current start station; the reader is left after the end element. Vertices are numbered in
/// the order of their "p" elements. A "pl" is taken when at least two of its entries name a
/// vertex read before it and differ from the entry before them. False, and nothing built, when
/// the document ends or breaks off first.
bool readXml(ObjectAlignment& alignment, QXmlStreamReader& reader);
/// Writes one "alignment" element with the alignment's ID and its regions in order. Numbers are
/// written so that they read back unchanged; a colour as "#rrggbb" with two hex digits of alpha.
/// The height offset is not part of the form. Always true.
bool writeRegionsXml(const ObjectAlignment& alignment, QXmlStreamWriter& writer);
/// Adds the regions of a "regionList" element, the reader on its start element, and draws each.
/// A colour's alpha is read from the one or two characters after "#rrggbb" (a text of just seven
/// characters takes its last two); a width that is no number keeps the default; ranges are
/// sorted and merged as they are added. False when the document ends or breaks off before the
/// element closes; the regions read until then stay.
bool readRegionsXml(ObjectAlignment& alignment, QXmlStreamReader& reader);

} // namespace domainGeometry3D
