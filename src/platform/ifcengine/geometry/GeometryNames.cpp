// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/GeometryNames.h"

#include "platform/ifcengine/Schema.h"

#include <memory>
#include <mutex>

namespace ifcengine {

namespace {

const char* const kEntityNames[] = {
#define ZELTA_IFC_ENTITY(name) #name,
    IFC_GEOMETRY_ENTITIES(ZELTA_IFC_ENTITY)
#undef ZELTA_IFC_ENTITY
};

struct AttributeName
{
    E entity;
    const char* name;
};

const AttributeName kAttributeNames[] = {
#define ZELTA_IFC_ATTRIBUTE(entity, name) { E::entity, #name },
    IFC_GEOMETRY_ATTRIBUTES(ZELTA_IFC_ATTRIBUTE)
#undef ZELTA_IFC_ATTRIBUTE
};

static_assert(sizeof(kEntityNames) / sizeof(kEntityNames[0]) == static_cast<int>(E::Count),
    "one name per entity");
static_assert(sizeof(kAttributeNames) / sizeof(kAttributeNames[0]) == static_cast<int>(A::Count),
    "one name per attribute");

} // namespace

GeometryNames::GeometryNames(const Schema& schema)
    : m_schema(&schema)
{
    for (int e = 0; e < static_cast<int>(E::Count); ++e)
        m_entities[e] = schema.findEntity(kEntityNames[e]);
    for (int a = 0; a < static_cast<int>(A::Count); ++a) {
        const int owner = m_entities[static_cast<int>(kAttributeNames[a].entity)];
        Schema::AttributeRef ref;
        m_owners[a] = owner;
        m_positions[a] = owner >= 0 && schema.findAttribute(owner, kAttributeNames[a].name, &ref)
                && !ref.inverse
            ? ref.index
            : -1;
    }
}

const GeometryNames& GeometryNames::of(const Schema& schema)
{
    static std::mutex mutex;
    static std::unique_ptr<GeometryNames> tables[5];
    const int id = static_cast<int>(schema.id());
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<GeometryNames>& slot = tables[id];
    if (!slot)
        slot.reset(new GeometryNames(schema));
    return *slot;
}

} // namespace ifcengine
