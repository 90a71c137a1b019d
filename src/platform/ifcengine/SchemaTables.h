// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ifcengine {

/// What a named schema type is: a defined type, an enumeration or a select.
enum class TypeCategory : std::uint8_t { Defined, Enumeration, Select };

/// One entity of a schema table: its own explicit and inverse attributes follow those of its
/// supertype (parent, -1 for a root entity). Bit i of derivedMask marks the inherited attribute
/// at position i as redeclared derived here (written as '*').
struct EntityDef
{
    const char* name;
    const char* upperName;
    std::int32_t parent;
    std::uint32_t firstAttribute;
    std::uint32_t attributeCount;
    std::uint32_t firstInverse;
    std::uint32_t inverseCount;
    std::uint64_t derivedMask;
};

/// An explicit attribute: the declared type's upper-case name ("IFCLABEL", empty for a plain
/// REAL or STRING), the value kind it reads as, whether it is optional and how deeply its lists
/// nest.
struct AttributeDef
{
    const char* name;
    const char* typeName;
    std::uint8_t kind;
    bool optional;
    std::uint8_t listDepth;
};

/// An inverse attribute: the entity that refers to this one, the index of the referring
/// attribute in that entity's explicit attributes (inherited ones first), and whether it is a
/// set.
struct InverseDef
{
    const char* name;
    std::int32_t sourceEntity;
    std::uint32_t forAttribute;
    bool aggregate;
};

/// A named type of a schema with the value kind of its values.
struct TypeDef
{
    const char* name;
    const char* upperName;
    TypeCategory category;
    std::uint8_t kind;
};

/// The tables of one schema as generated at build time; entities and types are in EXPRESS
/// (alphabetical) order.
struct SchemaTables
{
    const char* identifier;
    const EntityDef* entities;
    std::uint32_t entityCount;
    const AttributeDef* attributes;
    std::uint32_t attributeCount;
    const InverseDef* inverses;
    std::uint32_t inverseCount;
    const TypeDef* types;
    std::uint32_t typeCount;
};

const SchemaTables& ifc2x3Tables();
const SchemaTables& ifc4Tables();
const SchemaTables& ifc4x3Tables();

} // namespace ifcengine
