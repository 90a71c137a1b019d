// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ifcengine {

/// One IFC schema as the engine uses it: entities in EXPRESS order with their supertypes,
/// explicit attributes (inherited ones first, in file argument order) and inverse attributes,
/// and the named types. Built once per schema from the generated tables (IFC4X1 and IFC4X2 from
/// the IFC4 tables and hand-written additions) and shared by every model of that schema.
class Schema
{
public:
    enum class Id { Ifc2x3, Ifc4, Ifc4x1, Ifc4x2, Ifc4x3 };

    struct Attribute
    {
        const char* name;
        const char16_t* wideName;
        const char* typeName; ///< declared type, upper case; empty for plain REAL, STRING, ...
        std::uint8_t kind; ///< the value kind the attribute reads as
        bool optional;
        std::uint8_t listDepth;
        bool derived = false; ///< redeclared as derived by this entity or a supertype ('*')
    };

    struct Inverse
    {
        const char* name;
        int sourceEntity; ///< the entity whose attribute refers to this one
        int forAttribute; ///< index of that attribute in the source entity's attributes
        bool aggregate; ///< a set (true) or a single reference
    };

    struct Entity
    {
        const char* name; ///< schema spelling ("IfcWall")
        const char16_t* wideName;
        const char* upperName;
        int parent; ///< direct supertype, -1 for none
        std::vector<Attribute> attributes; ///< explicit, inherited first
        std::vector<Inverse> inverses; ///< inverse, inherited first
    };

    struct NamedType
    {
        const char* name;
        const char* upperName;
        std::uint8_t kind;
    };

    /// Where an attribute name led: an explicit attribute (index into attributes) or an
    /// inverse one (index into inverses).
    struct AttributeRef
    {
        int index = -1;
        bool inverse = false;
    };

    static const Schema& get(Id id);
    /// Maps the base name of an EXPRESS schema file ("IFC2X3_TC1.exp", "IFC4x3_RC2.exp", ...,
    /// any folder in front, either separator, any letter case) to a built-in schema.
    static bool idFromSchemaFile(std::string_view path, Id* id);

    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
    ~Schema();

    Id id() const { return m_id; }
    const char* identifier() const { return m_identifier; }
    int entityCount() const { return static_cast<int>(m_entities.size()); }
    const Entity& entity(int index) const { return m_entities[static_cast<std::size_t>(index)]; }
    /// The entity of that name in any letter case, -1 when the schema has none.
    int findEntity(std::string_view name) const;
    /// Whether entity is super or one of its subtypes.
    bool isKindOf(int entity, int super) const;
    /// Every entity that is a kind of entity, itself included, in EXPRESS order.
    const std::vector<int>& subtypesOf(int entity) const;
    /// The explicit or inverse attribute of that name (any letter case) of the entity.
    bool findAttribute(int entity, std::string_view name, AttributeRef* ref) const;
    /// The named type (defined type, enumeration or select) of that name in any letter case.
    const NamedType* findType(std::string_view name) const;

private:
    struct Lookup;
    explicit Schema(Id id);

    Id m_id;
    const char* m_identifier = "";
    std::vector<Entity> m_entities;
    std::vector<NamedType> m_types;
    std::vector<std::uint64_t> m_kindOfBits;
    std::size_t m_kindOfWords = 0;
    std::vector<std::vector<int>> m_subtypes;
    std::unique_ptr<Lookup> m_lookup;
};

/// Hash of a name as the engine compares names: ASCII letters in upper case.
std::uint64_t upperNameHash(std::string_view name);
/// Whether two names are equal when ASCII letters are compared in upper case.
bool equalsUpper(std::string_view a, std::string_view b);

} // namespace ifcengine
