// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QXmlStreamReader;
class QXmlStreamWriter;

// The "object3D" element: the vertices ("p") and triangles ("t") of a surface's mesh, in which
// other domains store the geometry of their objects and from which the XML object import builds
// surfaces. The element carries geometry only; names, IDs and materials are the caller's.
namespace domainGeometry3D {

class Surface;

/// Writes the element at the writer's position: every vertex as it is (none merged or dropped)
/// with coordinates that read back exactly, then every triangle by its vertex numbers.
void writeObject3D(QXmlStreamWriter& writer, const Surface& surface);
/// Reads an element's content from the reader's position up to the end tag "object3D" and
/// replaces the surface's mesh with it: vertices within 1e-5 merged, triangles that name a
/// vertex not read before them dropped, then faces built (15 and 0.1 degrees) and edges computed.
/// False, with the surface untouched, when the document ends or breaks off before the end tag.
bool readObject3D(QXmlStreamReader& reader, Surface& surface);

} // namespace domainGeometry3D
