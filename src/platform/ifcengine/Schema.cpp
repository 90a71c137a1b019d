// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/Schema.h"

#include "platform/ifcengine/SchemaTables.h"
#include "platform/ifcengine/schemaDeltas.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace ifcengine {

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// An entity while the schema is being put together, before indices are final.
struct ProtoInverse
{
    const char* name;
    std::string source;
    int forIndex; // -1: resolve forName
    const char* forName;
    bool aggregate;
};

struct ProtoEntity
{
    const char* name;
    const char* upperName;
    std::string parent;
    std::vector<Schema::Attribute> attributes; // own
    std::vector<ProtoInverse> inverses; // own
    std::uint64_t derivedMask = 0; // inherited positions redeclared as derived
};

} // namespace

std::uint64_t upperNameHash(std::string_view name)
{
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(upperAscii(c));
        h *= 1099511628211ull;
    }
    return h;
}

bool equalsUpper(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i]))
            return false;
    }
    return true;
}

// Open-addressing tables for the three name look-ups; the key is a hash, and every hit is
// confirmed by comparing the names.
struct Schema::Lookup
{
    struct Slot
    {
        std::uint64_t key = 0;
        int value = -1;
    };
    std::vector<Slot> entities;
    std::vector<Slot> types;
    std::vector<Slot> attributes; // value: index, inverse ones offset by 1 << 24
    std::deque<std::string> ownedStrings;
    std::unordered_map<std::string, std::u16string> wideNames;

    static std::size_t tableSize(std::size_t count)
    {
        std::size_t n = 16;
        while (n < count * 2)
            n <<= 1;
        return n;
    }

    static void insert(std::vector<Slot>& table, std::uint64_t key, int value)
    {
        std::size_t mask = table.size() - 1;
        std::size_t i = static_cast<std::size_t>(key) & mask;
        while (table[i].value >= 0)
            i = (i + 1) & mask;
        table[i] = { key, value };
    }

    template <typename Match>
    static int find(const std::vector<Slot>& table, std::uint64_t key, Match match)
    {
        std::size_t mask = table.size() - 1;
        std::size_t i = static_cast<std::size_t>(key) & mask;
        while (table[i].value >= 0) {
            if (table[i].key == key && match(table[i].value))
                return table[i].value;
            i = (i + 1) & mask;
        }
        return -1;
    }

    const char16_t* wide(const char* name)
    {
        std::u16string& w = wideNames[name];
        if (w.empty()) {
            for (const char* c = name; *c; ++c)
                w.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
        }
        return w.c_str();
    }

    const char* own(std::string s)
    {
        ownedStrings.push_back(std::move(s));
        return ownedStrings.back().c_str();
    }
};

namespace {

std::uint64_t attributeKey(int entity, std::string_view name)
{
    return upperNameHash(name) ^ (static_cast<std::uint64_t>(entity + 1) * 0x9E3779B97F4A7C15ull);
}

std::string upperString(const char* s)
{
    std::string r(s);
    for (char& c : r)
        c = upperAscii(c);
    return r;
}

} // namespace

Schema::Schema(Id id)
    : m_id(id)
    , m_lookup(std::make_unique<Lookup>())
{
    const SchemaTables* tables = nullptr;
    std::vector<const SchemaDelta*> deltas;
    switch (id) {
    case Id::Ifc2x3:
        tables = &ifc2x3Tables();
        m_identifier = "IFC2X3";
        break;
    case Id::Ifc4:
        tables = &ifc4Tables();
        m_identifier = "IFC4";
        break;
    case Id::Ifc4x1:
        tables = &ifc4Tables();
        deltas = { &ifc4x1Delta() };
        m_identifier = "IFC4X1";
        break;
    case Id::Ifc4x2:
        tables = &ifc4Tables();
        deltas = { &ifc4x1Delta(), &ifc4x2Delta() };
        m_identifier = "IFC4X2";
        break;
    case Id::Ifc4x3:
        tables = &ifc4x3Tables();
        deltas = { &ifc4x3Delta() };
        m_identifier = "IFC4X3";
        break;
    }

    // Gather own attributes and inverses by entity name, then add the deltas.
    std::vector<ProtoEntity> protos;
    protos.reserve(tables->entityCount + 64);
    for (std::uint32_t e = 0; e < tables->entityCount; ++e) {
        const EntityDef& def = tables->entities[e];
        ProtoEntity p { def.name, def.upperName,
            def.parent >= 0 ? tables->entities[def.parent].name : "", {}, {}, def.derivedMask };
        for (std::uint32_t a = 0; a < def.attributeCount; ++a) {
            const AttributeDef& ad = tables->attributes[def.firstAttribute + a];
            p.attributes.push_back({ ad.name, m_lookup->wide(ad.name), ad.typeName, ad.kind,
                ad.optional, ad.listDepth });
        }
        for (std::uint32_t i = 0; i < def.inverseCount; ++i) {
            const InverseDef& id = tables->inverses[def.firstInverse + i];
            p.inverses.push_back({ id.name, tables->entities[id.sourceEntity].name,
                static_cast<int>(id.forAttribute), nullptr, id.aggregate });
        }
        protos.push_back(std::move(p));
    }
    for (std::uint32_t t = 0; t < tables->typeCount; ++t) {
        const TypeDef& td = tables->types[t];
        m_types.push_back({ td.name, td.upperName, td.kind });
    }
    for (const SchemaDelta* delta : deltas) {
        for (const DeltaEntity& de : delta->entities) {
            ProtoEntity p { de.name, m_lookup->own(upperString(de.name)), de.parent, {}, {} };
            for (const DeltaAttribute& a : de.attributes)
                p.attributes.push_back({ a.name, m_lookup->wide(a.name), a.typeName, a.kind,
                    a.optional, a.listDepth });
            for (const DeltaInverse& i : de.inverses)
                p.inverses.push_back({ i.name, i.sourceEntity, -1, i.forAttribute, i.aggregate });
            protos.push_back(std::move(p));
        }
        for (const DeltaReparent& r : delta->reparents) {
            for (ProtoEntity& p : protos) {
                if (equalsUpper(p.name, r.entity))
                    p.parent = r.parent;
            }
        }
        for (const DeltaType& t : delta->types)
            m_types.push_back({ t.name, m_lookup->own(upperString(t.name)), t.kind });
    }
    std::sort(protos.begin(), protos.end(), [](const ProtoEntity& a, const ProtoEntity& b) {
        return std::string_view(a.upperName) < std::string_view(b.upperName);
    });
    std::sort(m_types.begin(), m_types.end(), [](const NamedType& a, const NamedType& b) {
        return std::string_view(a.upperName) < std::string_view(b.upperName);
    });

    Lookup& lookup = *m_lookup;
    lookup.entities.resize(Lookup::tableSize(protos.size()));
    for (std::size_t e = 0; e < protos.size(); ++e)
        Lookup::insert(lookup.entities, upperNameHash(protos[e].upperName), static_cast<int>(e));
    lookup.types.resize(Lookup::tableSize(m_types.size()));
    for (std::size_t t = 0; t < m_types.size(); ++t)
        Lookup::insert(lookup.types, upperNameHash(m_types[t].upperName), static_cast<int>(t));

    m_entities.resize(protos.size());
    for (std::size_t e = 0; e < protos.size(); ++e) {
        m_entities[e].name = protos[e].name;
        m_entities[e].wideName = m_lookup->wide(protos[e].name);
        m_entities[e].upperName = protos[e].upperName;
    }
    for (std::size_t e = 0; e < protos.size(); ++e)
        m_entities[e].parent = protos[e].parent.empty() ? -1 : findEntity(protos[e].parent);
    // Flatten attributes along the supertype chain, supertypes first (parents may sort after
    // their subtypes, so walk the chain for each entity).
    for (std::size_t e = 0; e < protos.size(); ++e) {
        std::vector<int> chain;
        for (int c = static_cast<int>(e); c >= 0 && chain.size() < protos.size();
             c = m_entities[static_cast<std::size_t>(c)].parent)
            chain.push_back(c);
        Entity& entity = m_entities[e];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const ProtoEntity& p = protos[static_cast<std::size_t>(*it)];
            for (std::size_t a = 0; a < entity.attributes.size() && a < 64; ++a) {
                if ((p.derivedMask >> a) & 1u)
                    entity.attributes[a].derived = true;
            }
            entity.attributes.insert(
                entity.attributes.end(), p.attributes.begin(), p.attributes.end());
        }
    }
    for (std::size_t e = 0; e < protos.size(); ++e) {
        std::vector<int> chain;
        for (int c = static_cast<int>(e); c >= 0 && chain.size() < protos.size();
             c = m_entities[static_cast<std::size_t>(c)].parent)
            chain.push_back(c);
        Entity& entity = m_entities[e];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            for (const ProtoInverse& pi : protos[static_cast<std::size_t>(*it)].inverses) {
                const bool taken = std::any_of(entity.inverses.begin(), entity.inverses.end(),
                    [&](const Inverse& x) { return equalsUpper(x.name, pi.name); });
                const int source = findEntity(pi.source);
                if (taken || source < 0)
                    continue;
                int forIndex = pi.forIndex;
                if (forIndex < 0) {
                    const auto& attrs = m_entities[static_cast<std::size_t>(source)].attributes;
                    for (std::size_t a = 0; a < attrs.size(); ++a) {
                        if (equalsUpper(attrs[a].name, pi.forName))
                            forIndex = static_cast<int>(a);
                    }
                }
                if (forIndex >= 0)
                    entity.inverses.push_back({ pi.name, source, forIndex, pi.aggregate });
            }
        }
    }

    std::size_t attributeSlots = 0;
    for (const Entity& entity : m_entities)
        attributeSlots += entity.attributes.size() + entity.inverses.size();
    lookup.attributes.resize(Lookup::tableSize(attributeSlots));
    for (std::size_t e = 0; e < m_entities.size(); ++e) {
        const Entity& entity = m_entities[e];
        const int ei = static_cast<int>(e);
        for (std::size_t a = 0; a < entity.attributes.size(); ++a) {
            Lookup::insert(lookup.attributes, attributeKey(ei, entity.attributes[a].name),
                static_cast<int>(a));
        }
        for (std::size_t i = 0; i < entity.inverses.size(); ++i) {
            Lookup::insert(lookup.attributes, attributeKey(ei, entity.inverses[i].name),
                static_cast<int>(i) | (1 << 24));
        }
    }

    // Kind-of bits and subtype lists.
    m_kindOfWords = (m_entities.size() + 63) / 64;
    m_kindOfBits.assign(m_entities.size() * m_kindOfWords, 0);
    m_subtypes.resize(m_entities.size());
    for (std::size_t e = 0; e < m_entities.size(); ++e) {
        std::size_t steps = 0;
        for (int c = static_cast<int>(e); c >= 0 && steps++ <= m_entities.size();
             c = m_entities[static_cast<std::size_t>(c)].parent) {
            m_kindOfBits[e * m_kindOfWords + static_cast<std::size_t>(c) / 64] |= 1ull
                << (static_cast<std::size_t>(c) % 64);
            m_subtypes[static_cast<std::size_t>(c)].push_back(static_cast<int>(e));
        }
    }
}

Schema::~Schema() = default;

const Schema& Schema::get(Id id)
{
    static std::mutex mutex;
    static std::unique_ptr<Schema> schemas[5];
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = schemas[static_cast<int>(id)];
    if (!slot)
        slot.reset(new Schema(id));
    return *slot;
}

bool Schema::idFromSchemaFile(std::string_view path, Id* id)
{
    const std::size_t cut = path.find_last_of("/\\");
    const std::string_view base = cut == std::string_view::npos ? path : path.substr(cut + 1);
    static const struct
    {
        const char* file;
        Id id;
    } files[] = {
        { "IFC2X3_TC1.exp", Id::Ifc2x3 },
        { "IFC4_ADD2_TC1.exp", Id::Ifc4 },
        { "IFC4x1.exp", Id::Ifc4x1 },
        { "IFC4x2.exp", Id::Ifc4x2 },
        { "IFC4x3_RC2.exp", Id::Ifc4x3 },
    };
    for (const auto& f : files) {
        if (equalsUpper(base, f.file)) {
            *id = f.id;
            return true;
        }
    }
    return false;
}

int Schema::findEntity(std::string_view name) const
{
    return Lookup::find(m_lookup->entities, upperNameHash(name), [&](int e) {
        return equalsUpper(m_entities[static_cast<std::size_t>(e)].upperName, name);
    });
}

bool Schema::isKindOf(int entity, int super) const
{
    if (entity < 0 || super < 0 || entity >= entityCount() || super >= entityCount())
        return false;
    const std::size_t s = static_cast<std::size_t>(super);
    return (m_kindOfBits[static_cast<std::size_t>(entity) * m_kindOfWords + s / 64] >> (s % 64))
        & 1u;
}

const std::vector<int>& Schema::subtypesOf(int entity) const
{
    return m_subtypes[static_cast<std::size_t>(entity)];
}

bool Schema::findAttribute(int entity, std::string_view name, AttributeRef* ref) const
{
    if (entity < 0 || entity >= entityCount())
        return false;
    const Entity& e = m_entities[static_cast<std::size_t>(entity)];
    const int value = Lookup::find(m_lookup->attributes, attributeKey(entity, name), [&](int v) {
        const bool inverse = (v >> 24) != 0;
        const std::size_t i = static_cast<std::size_t>(v & 0xFFFFFF);
        if (inverse)
            return i < e.inverses.size() && equalsUpper(e.inverses[i].name, name);
        return i < e.attributes.size() && equalsUpper(e.attributes[i].name, name);
    });
    if (value < 0)
        return false;
    ref->inverse = (value >> 24) != 0;
    ref->index = value & 0xFFFFFF;
    return true;
}

const Schema::NamedType* Schema::findType(std::string_view name) const
{
    const int t = Lookup::find(m_lookup->types, upperNameHash(name),
        [&](int v) { return equalsUpper(m_types[static_cast<std::size_t>(v)].upperName, name); });
    return t < 0 ? nullptr : &m_types[static_cast<std::size_t>(t)];
}

} // namespace ifcengine
