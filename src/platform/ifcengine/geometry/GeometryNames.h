// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/entityAttributeLists.h"

namespace ifcengine {

class Schema;

/// The geometry code's entities and attributes (E, A) resolved in one schema: entity indices
/// and attribute positions, -1 where the schema lacks them. Built once per schema and shared.
class GeometryNames
{
public:
    static const GeometryNames& of(const Schema& schema);

    const Schema& schema() const { return *m_schema; }
    int entity(E e) const { return m_entities[static_cast<int>(e)]; }
    /// Position of the attribute among the explicit attributes, -1 when the schema lacks it.
    int position(A a) const { return m_positions[static_cast<int>(a)]; }
    /// The entity the attribute belongs to (readers check that an instance is one of it).
    int owner(A a) const { return m_owners[static_cast<int>(a)]; }

private:
    explicit GeometryNames(const Schema& schema);

    const Schema* m_schema;
    int m_entities[static_cast<int>(E::Count)];
    int m_positions[static_cast<int>(A::Count)];
    int m_owners[static_cast<int>(A::Count)];
};

} // namespace ifcengine
