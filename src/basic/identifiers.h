// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QUuid;

namespace basic {

/// A new random UUID as lower-case text without braces.
QString createUuidString();
/// The same as createUuidString; the name most callers use.
QString newUuidString();
/// The UUID as upper-case text without braces, the form identifiers of the relational store and
/// the project information take; an empty text for the null UUID.
QString uuidToIdString(const QUuid& uuid);
/// The GUID of a text with or without braces, with dashes, or of 32 hexadecimal digits without
/// them; the null GUID when nothing parses.
QUuid uuidFromString(const QString& text);
/// True for a UUID text, braces and dashes optional, any letter case.
bool isGuidString(const QString& text);
/// True for exactly 22 characters of the IFC base-64 alphabet that encode at most 128 bits
/// (the first one 0 to 3).
bool isIfcGuidString(const QString& text);
/// The 22-character IFC form of a UUID text; an IFC GUID text is returned unchanged; anything
/// else (the nil UUID included) gives an empty string.
QString toIfcGuidString(const QString& text);
/// The upper-case UUID text of an IFC GUID, or an empty string.
QString fromIfcGuidString(const QString& text);
/// "ID" + fromIfcGuidString(text): an identifier usable as an XML ID.
QString ifcGuidToId(const QString& text);

} // namespace basic
