// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The IFC engine interface as the IFC exchange code calls it: the engine's operation names and
// argument order over this project's own reader (Model, Schema). Handles are 64-bit, 0 means
// none. Reads write to the caller's output only when the value is set, so callers preset their
// outputs. Texts are handed out as pointers: UTF-16 (char16_t) for the Unicode kind and, after
// setStringUnicode(1), for every text; UTF-8 otherwise. A text pointer stays valid while the
// model is open for header items, and until the calling thread has read 4096 further texts for
// attribute values and names; callers copy texts at once.

#include <cstdint>

namespace ifcengine {

using SdaiModel = std::int64_t;
using SdaiEntity = std::int64_t;
using SdaiInstance = std::int64_t;
using SdaiAggr = std::int64_t;
using SdaiADB = std::int64_t;
using SdaiPrimitiveType = std::int64_t;
using SdaiInteger = std::int64_t;

/// Value kinds. A boolean is read into a bool, a logical into an SdaiInteger (0 false, 1 true,
/// 2 unknown), integers into an SdaiInteger, reals into a double, instances, aggregates and
/// ADBs into their handles, enumerations and strings into a text pointer. An enumeration read
/// as enumeration has no dots ("NOTDEFINED"), read as a string it keeps them (".ELEMENT.");
/// a number read as a string gives its text in the file; a set read as an instance gives its
/// first member.
constexpr SdaiPrimitiveType sdaiADB = 1;
constexpr SdaiPrimitiveType sdaiAGGR = 2;
constexpr SdaiPrimitiveType sdaiBOOLEAN = 4;
constexpr SdaiPrimitiveType sdaiENUM = 5;
constexpr SdaiPrimitiveType sdaiINSTANCE = 6;
constexpr SdaiPrimitiveType sdaiINTEGER = 7;
constexpr SdaiPrimitiveType sdaiLOGICAL = 8;
constexpr SdaiPrimitiveType sdaiREAL = 9;
constexpr SdaiPrimitiveType sdaiSTRING = 10;
constexpr SdaiPrimitiveType sdaiUNICODE = 11;

// Settings
/// 1: every text the engine hands out or takes by the string kind is UTF-16; 0: UTF-8.
/// Process-wide, like the engine's own setting.
void setStringUnicode(std::int64_t unicode);
/// Releases the tessellations held for the caller since the last call (geometry/engineGeometry.h).
void cleanMemory(SdaiModel model, std::int64_t mode);

// Models
/// Opens an IFC file. schemaName is the path of an EXPRESS schema file whose base name picks
/// the built-in tables ("IFC2X3_TC1.exp", "IFC4_ADD2_TC1.exp", "IFC4x1.exp", "IFC4x2.exp",
/// "IFC4x3_RC2.exp"); null or empty reads the header only. Returns 0 when the file cannot be
/// read or the schema file name is unknown; a file damaged in its data section opens with the
/// instances before the damage.
SdaiModel sdaiOpenModelBNUnicode(
    std::int64_t repository, const char16_t* fileName, const char16_t* schemaName);
void sdaiCloseModel(SdaiModel model);

// Header
/// Header item (0 description, 1 implementation level, 2 name, 3 time stamp, 4 author,
/// 5 organization, 6 preprocessor version, 7 originating system, 8 authorization, 9 schema
/// identifiers) and its sub-index for list items; writes a text pointer of the kind asked
/// (sdaiSTRING or sdaiUNICODE). Returns 0 when the item exists.
std::int64_t GetSPFFHeaderItem(SdaiModel model, std::int64_t itemIndex, std::int64_t itemSubIndex,
    SdaiPrimitiveType valueType, void* value);
/// The current time in seconds since 1970-01-01T00:00:00 UTC.
std::int64_t getTimeStamp(SdaiModel model);

// Schema
/// Entity by name in any letter case; 0 when the model's schema has none.
SdaiEntity sdaiGetEntity(SdaiModel model, const char* entityName);
SdaiEntity sdaiGetEntity(SdaiModel model, const char16_t* entityName);
/// Writes the entity's name in schema spelling ("IfcWall") as a text pointer of the kind asked.
void engiGetEntityName(SdaiEntity entity, SdaiPrimitiveType valueType, void* entityName);
std::int64_t engiGetEntityCount(SdaiModel model);
/// Entity by its index in EXPRESS order.
SdaiEntity engiGetEntityElement(SdaiModel model, std::int64_t index);
/// The direct supertype, 0 for a root entity.
SdaiEntity engiGetEntityParent(SdaiEntity entity);
/// Number of explicit attributes, inherited ones included.
std::int64_t engiGetEntityNoArguments(SdaiEntity entity);
void engiGetEntityArgumentName(
    SdaiEntity entity, std::int64_t index, SdaiPrimitiveType valueType, void* argumentName);
/// The value kind the attribute reads as.
void engiGetEntityArgumentType(
    SdaiEntity entity, std::int64_t index, SdaiPrimitiveType* argumentType);

// Instances
/// Instances of exactly that entity, in file order.
SdaiAggr sdaiGetEntityExtent(SdaiModel model, SdaiEntity entity);
SdaiAggr sdaiGetEntityExtentBN(SdaiModel model, const char* entityName);
SdaiAggr sdaiGetEntityExtentBN(SdaiModel model, const char16_t* entityName);
/// Instances of the entity and of its subtypes, in file order.
SdaiAggr xxxxGetEntityAndSubTypesExtentBN(SdaiModel model, const char* entityName);
SdaiAggr xxxxGetEntityAndSubTypesExtentBN(SdaiModel model, const char16_t* entityName);
SdaiInteger sdaiGetMemberCount(SdaiAggr aggregate);
/// Reads member index (from 0) as the kind asked; returns value when written, else null.
void* engiGetAggrElement(
    SdaiAggr aggregate, SdaiInteger index, SdaiPrimitiveType valueType, void* value);
void* sdaiGetAggrByIndex(
    SdaiAggr aggregate, SdaiInteger index, SdaiPrimitiveType valueType, void* value);
SdaiEntity sdaiGetInstanceType(SdaiInstance instance);
std::int64_t sdaiIsInstanceOf(SdaiInstance instance, SdaiEntity entity);
std::int64_t sdaiIsInstanceOfBN(SdaiInstance instance, const char* entityName);
std::int64_t sdaiIsInstanceOfBN(SdaiInstance instance, const char16_t* entityName);
std::int64_t sdaiIsKindOf(SdaiInstance instance, SdaiEntity entity);
std::int64_t sdaiIsKindOfBN(SdaiInstance instance, const char* entityName);
std::int64_t sdaiIsKindOfBN(SdaiInstance instance, const char16_t* entityName);
/// The instance's number in the file (#n), 0 for no instance.
std::int64_t internalGetP21Line(SdaiInstance instance);
SdaiInstance internalGetInstanceFromP21Line(SdaiModel model, std::int64_t p21Line);

// Attributes
/// Reads an explicit or inverse attribute by name (any letter case) as the kind asked;
/// returns value when written, else null (unset attribute, unknown name, kind that does not
/// fit the value).
void* sdaiGetAttrBN(
    SdaiInstance instance, const char* attributeName, SdaiPrimitiveType valueType, void* value);
void* sdaiGetAttrBN(
    SdaiInstance instance, const char16_t* attributeName, SdaiPrimitiveType valueType, void* value);
/// The value kind of a typed value.
SdaiPrimitiveType sdaiGetADBType(SdaiADB adb);
/// The typed value's defined type in capitals ("IFCLABEL"); the same text for any number.
const char* sdaiGetADBTypePath(SdaiADB adb, std::int64_t typeNameNumber);
void* sdaiGetADBValue(SdaiADB adb, SdaiPrimitiveType valueType, void* value);

} // namespace ifcengine
