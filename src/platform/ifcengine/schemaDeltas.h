// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace ifcengine {

/// An explicit attribute added by a schema delta (same fields as the generated tables).
struct DeltaAttribute
{
    const char* name;
    const char* typeName;
    std::uint8_t kind;
    bool optional;
    std::uint8_t listDepth;
};

/// An inverse attribute added by a schema delta, naming its source entity and attribute.
struct DeltaInverse
{
    const char* name;
    const char* sourceEntity;
    const char* forAttribute;
    bool aggregate;
};

/// An entity that a schema adds to the one it extends.
struct DeltaEntity
{
    const char* name;
    const char* parent;
    std::vector<DeltaAttribute> attributes;
    std::vector<DeltaInverse> inverses;
};

/// An existing entity that gets a new direct supertype with no attributes of its own.
struct DeltaReparent
{
    const char* entity;
    const char* parent;
};

/// A named type that a schema adds.
struct DeltaType
{
    const char* name;
    std::uint8_t kind;
};

/// What one schema adds to the schema it is built on.
struct SchemaDelta
{
    std::vector<DeltaEntity> entities;
    std::vector<DeltaReparent> reparents;
    std::vector<DeltaType> types;
};

/// The alignment entities of IFC4X1 on top of IFC4 (ADD2 TC1).
const SchemaDelta& ifc4x1Delta();
/// The bridge entities of IFC4X2 on top of IFC4X1.
const SchemaDelta& ifc4x2Delta();
/// What IFC4X3 releases before ADD2 still use, on top of the IFC4X3 ADD2 tables.
const SchemaDelta& ifc4x3Delta();

} // namespace ifcengine
