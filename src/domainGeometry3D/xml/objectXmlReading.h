// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QLatin1String>

class QXmlStreamReader;

// Reading steps shared by the readers of the geometry objects' XML forms. Numbers are read
// locale-independently; a missing or unreadable number reads as 0.
namespace domainGeometry3D::xml {

/// Reads the next token; false at the end of the document or when the document breaks off.
bool advance(QXmlStreamReader& reader);
/// The point of the attributes "x", "y" and "z" of the current start element.
geometry3D::Point pointAttributes(const QXmlStreamReader& reader);
/// The attribute of the current start element as an unsigned decimal number.
unsigned indexAttribute(const QXmlStreamReader& reader, QLatin1String name);

} // namespace domainGeometry3D::xml
