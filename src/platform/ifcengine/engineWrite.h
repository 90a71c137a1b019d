// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The writing operations of the IFC engine interface: creating a model, its header, instances,
// attribute values, lists and typed values, and saving it as an ISO 10303-21 file. A model being
// written is read through the operations of engine.h like any other; its inverse attributes,
// extents and kind-of tests follow every write at once.
//
// Values are passed as (value kind, pointer): sdaiADB, sdaiAGGR and sdaiINSTANCE pass the
// handle itself in the pointer (an instance handle 0 leaves the attribute unset); sdaiBOOLEAN
// points to one byte (0 or 1); sdaiLOGICAL to an SdaiInteger (0 false, 1 true, 2 unknown);
// sdaiINTEGER to an SdaiInteger; sdaiREAL to a double; sdaiUNICODE to UTF-16 text; sdaiSTRING to
// 8-bit text (UTF-8, or ISO 8859-1 where it is not UTF-8); sdaiENUM to the enumerator without
// dots, as UTF-16 text after setStringUnicode(1) and 8-bit text otherwise. Names of entities and
// attributes are matched in any letter case. Writes run on one thread at a time.

#include "platform/ifcengine/engine.h"

#include <cstdint>

namespace ifcengine {

// Models
/// An empty model of the schema whose EXPRESS file base name is given (as for
/// sdaiOpenModelBNUnicode); repository and fileName are not used. 0 for an unknown schema.
SdaiModel sdaiCreateModelBNUnicode(
    std::int64_t repository, const char16_t* fileName, const char16_t* schemaName);
/// Writes the model to the file: through a temporary file renamed into place, so that a failed
/// write leaves an existing file as it was. Returns false (and logs why) when the file could
/// not be written.
bool sdaiSaveModelBNUnicode(SdaiModel model, const char16_t* fileName);

// Header
/// Sets the header items from UTF-8 texts; a null text leaves that item as it was. Items never
/// set are written as empty texts, the time stamp as the time of saving, the implementation
/// level as "2;1" and the schema as the model's.
void SetSPFFHeader(SdaiModel model, const char* description, const char* implementationLevel,
    const char* name, const char* timeStamp, const char* author, const char* organization,
    const char* preprocessorVersion, const char* originatingSystem, const char* authorization,
    const char* fileSchema);

// Instances and attributes
/// A new instance of the entity with every attribute unset, numbered #n after the highest
/// number in the model. 0 when the model's schema has no entity of that name.
SdaiInstance sdaiCreateInstanceBN(SdaiModel model, const char* entityName);
SdaiInstance sdaiCreateInstanceBN(SdaiModel model, const char16_t* entityName);
/// Sets an explicit attribute. Returns false and leaves the attribute as it was when the entity
/// has no such explicit attribute or derives it, when the value does not fit the attribute's
/// type, when a handle belongs to another model, when a real is not finite or when an
/// enumerator or text is malformed. An integer put into a real attribute is written as a real.
bool sdaiPutAttrBN(SdaiInstance instance, const char* attributeName, SdaiPrimitiveType valueType,
    const void* value);
bool sdaiPutAttrBN(SdaiInstance instance, const char16_t* attributeName,
    SdaiPrimitiveType valueType, const void* value);

// Lists
/// A new empty list put into the named list attribute of the instance, replacing its value. A
/// name the entity does not define gives a free list of the instance's model, to be filled and
/// appended to another list (lists of lists). 0 for a non-list, derived or inverse attribute.
SdaiAggr sdaiCreateAggrBN(SdaiInstance instance, const char* attributeName);
SdaiAggr sdaiCreateAggrBN(SdaiInstance instance, const char16_t* attributeName);
/// Appends a value to a list made for writing, or to a list attribute of a written instance
/// read back with sdaiGetAttrBN. Returns false for lists read from a file, for values that do
/// not fit (as for sdaiPutAttrBN) and for a list that would come to hold itself.
bool sdaiAppend(SdaiAggr aggregate, SdaiPrimitiveType valueType, const void* value);

// Typed values
/// A typed value (ADB) of the given kind, not yet in any model; it takes its type with
/// sdaiPutADBTypePath and is put with sdaiPutAttrBN or sdaiAppend as sdaiADB, which copy it
/// into the model. It stays valid until 65536 further typed values have been made; callers put
/// it at once. 0 for a value that does not fit.
SdaiADB sdaiCreateADB(SdaiPrimitiveType valueType, const void* value);
/// Sets the defined type of a typed value ("IFCLABEL", any letter case); pathCount is 1.
/// Returns false for a name that is no valid type name.
bool sdaiPutADBTypePath(SdaiADB adb, std::int64_t pathCount, const char* path);

} // namespace ifcengine
