// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GlobalIds of written IFC entities: the 22-character IFC base-64 form of a 128-bit GUID, new
// ones from random (version 4) UUIDs, and the choice between a given GlobalId text and a new one.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <string>

namespace datamodelIFC {

/// Writes the number as n - 1 digits of the IFC base-64 alphabet and a terminating zero into
/// out (n characters). False, leaving out unchanged, when n is 6 or more (or below 1) or the
/// number needs more than n - 1 digits.
bool toBase64Digits(std::uint32_t number, char* out, int n);
/// The GUID as 22 IFC base-64 characters and a terminating zero in the buffer (length
/// characters); returns the buffer, or null when the buffer holds fewer than 23 characters.
char* compressGuid(const QUuid& guid, char* buffer, int length);
/// A new GUID compressed into the buffer; null, leaving the buffer unchanged, when the source
/// gives the null GUID or the buffer is too short.
char* newCompressedGuid(char* buffer, int length);
char* newCompressedGuid(char* buffer, int length, const std::function<QUuid()>& source);
/// A new GlobalId. A null GUID from the source is no GlobalId: the source is asked again (a few
/// times; an empty text only when it never gives anything else).
std::u16string newIfcGlobalId();
std::u16string newIfcGlobalId(const std::function<QUuid()>& source);
/// The text when it is neither null nor empty, else a new GlobalId; cut to 22 characters.
std::u16string ifcGlobalIdOrNew(const char16_t* text);
std::u16string ifcGlobalIdOrNew(const QString& text);

} // namespace datamodelIFC
