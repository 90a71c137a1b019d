// SPDX-License-Identifier: GPL-3.0-or-later
// The writing side of Model: created instances, attribute writes, lists made for writing and
// typed values, on the same store that the reads use.

#include "platform/ifcengine/Model.h"

#include <algorithm>

namespace ifcengine {

namespace {

// Written texts go into chunks of this size (a longer text gets a chunk of its own), so that a
// text never moves once written.
constexpr std::size_t kTextChunkSize = 1u << 20;
// Lists nest at most this deep, as in files read.
constexpr int kMaxListDepth = 256;

} // namespace

void Model::setHeaderItem(int item, std::vector<std::u16string> texts)
{
    if (item < 0 || item >= kHeaderItemCount)
        return;
    m_header[item] = std::move(texts);
    m_headerPresent[item] = true;
}

std::vector<std::uint32_t>& Model::writtenExtent(int entity)
{
    if (m_writtenExtents.empty())
        m_writtenExtents.resize(static_cast<std::size_t>(m_schema->entityCount()));
    std::vector<std::uint32_t>& items = m_writtenExtents[static_cast<std::size_t>(entity)];
    if (items.empty()) {
        // The entity's first created instance: its file instances come first.
        const std::size_t e = static_cast<std::size_t>(entity);
        items.assign(
            m_extentItems.begin() + m_extentStart[e], m_extentItems.begin() + m_extentStart[e + 1]);
    }
    return items;
}

void Model::extentGrown(int entity)
{
    // Extents handed out stay live: bring the records of the entity's exact extent and of the
    // extents with subtypes of it and its supertypes up to date.
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<std::uint32_t>& items = m_writtenExtents[static_cast<std::size_t>(entity)];
    const std::uint32_t index = items.back();
    const std::int64_t exact = m_extentAggregates[static_cast<std::size_t>(entity) * 2];
    if (exact >= 0) {
        Aggregate& a = m_aggregates[static_cast<std::size_t>(exact)];
        a.indices = items.data();
        a.indexCount = items.size();
    }
    int steps = 0;
    for (int s = entity; s >= 0 && steps++ <= m_schema->entityCount();
         s = m_schema->entity(s).parent) {
        const std::int64_t id = m_extentAggregates[static_cast<std::size_t>(s) * 2 + 1];
        if (id < 0)
            continue;
        Aggregate& a = m_aggregates[static_cast<std::size_t>(id)];
        if (m_schema->subtypesOf(s).size() == 1) {
            a.indices = items.data();
            a.indexCount = items.size();
        } else {
            a.ownIndices.push_back(index);
            a.indices = a.ownIndices.data();
            a.indexCount = a.ownIndices.size();
        }
    }
}

std::uint32_t Model::createInstance(int entity)
{
    if (m_nextId == 0) {
        std::uint64_t maxId = 0;
        for (std::size_t i = 0; i < m_offsets.size(); ++i)
            maxId = std::max(maxId, instanceId(static_cast<std::uint32_t>(i)));
        m_nextId = maxId + 1;
    }
    const std::uint64_t id = m_nextId++;
    const std::uint32_t index = static_cast<std::uint32_t>(m_offsets.size());
    const std::size_t start = m_writtenArguments.size();
    for (const Schema::Attribute& attribute : m_schema->entity(entity).attributes) {
        Value unset;
        unset.type
            = static_cast<std::uint8_t>(attribute.derived ? TokenType::Derived : TokenType::Null);
        m_writtenArguments.push_back(unset);
    }
    m_offsets.push_back(kWrittenArguments | start);
    m_entities.push_back(static_cast<std::uint16_t>(entity));
    if (m_ids64.empty() && id <= 0xFFFFFFFFull) {
        m_ids32.push_back(static_cast<std::uint32_t>(id));
    } else {
        if (m_ids64.empty()) {
            m_ids64.assign(m_ids32.begin(), m_ids32.end());
            std::vector<std::uint32_t>().swap(m_ids32);
        }
        m_ids64.push_back(id);
    }
    // The new number is the highest, so an ascending or sorted lookup stays in order.
    if (m_idsAscending) {
    } else if (!m_denseLookup.empty() || m_sortedLookup.empty()) {
        if (m_denseLookup.size() <= id)
            m_denseLookup.resize(static_cast<std::size_t>(id) + 1, 0);
        m_denseLookup[static_cast<std::size_t>(id)] = index + 1;
    } else {
        m_sortedLookup.push_back(index);
    }
    writtenExtent(entity).push_back(index);
    extentGrown(entity);
    return index;
}

Value Model::writtenText(TokenType type, std::string_view text)
{
    if (m_textChunks.empty()
        || m_textChunks.back().size() + text.size() + 1 > m_textChunks.back().capacity()) {
        m_textChunks.emplace_back();
        m_textChunks.back().reserve(std::max(kTextChunkSize, text.size() + 1));
    }
    std::string& chunk = m_textChunks.back();
    Value value;
    value.type = static_cast<std::uint8_t>(type);
    value.length = static_cast<std::uint32_t>(text.size());
    value.position = Value::kWrittenText
        | (static_cast<std::uint64_t>(m_textChunks.size() - 1) << 32) | chunk.size();
    chunk.append(text);
    // Every value gets a place of its own, also an empty text: typed-value records are found
    // again by where their value lies.
    if (text.empty())
        chunk.push_back('\0');
    return value;
}

std::string_view Model::writtenTextOf(const Value& value) const
{
    const std::uint64_t p = value.position & ~Value::kWrittenText;
    const std::size_t chunk = static_cast<std::size_t>(p >> 32);
    const std::size_t offset = static_cast<std::size_t>(p & 0xFFFFFFFFull);
    if (chunk >= m_textChunks.size() || offset + value.length > m_textChunks[chunk].size())
        return {};
    return std::string_view(m_textChunks[chunk].data() + offset, value.length);
}

bool Model::feedsInverses(std::uint32_t index, int position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int entity = m_entities[index];
    for (const auto& entry : m_inverseIndex) {
        if (static_cast<int>(entry.first & 0xFFFFFFFFull) == position
            && m_schema->isKindOf(entity, static_cast<int>(entry.first >> 32)))
            return true;
    }
    return false;
}

void Model::updateInverses(std::uint32_t source, int position,
    const std::vector<std::uint32_t>& removed, const std::vector<std::uint32_t>& added)
{
    // Keep the index of every (source entity, attribute) pair that this attribute feeds in
    // step: one (target, source) entry per reference, sorted. Inverse sets handed out before
    // keep what they held.
    if (removed.empty() && added.empty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int entity = m_entities[source];
    bool changed = false;
    for (auto& entry : m_inverseIndex) {
        if (static_cast<int>(entry.first & 0xFFFFFFFFull) != position
            || !m_schema->isKindOf(entity, static_cast<int>(entry.first >> 32)))
            continue;
        std::vector<std::uint64_t>& pairs = entry.second;
        for (std::uint32_t target : removed) {
            const std::uint64_t pair = (static_cast<std::uint64_t>(target) << 32) | source;
            auto it = std::lower_bound(pairs.begin(), pairs.end(), pair);
            if (it != pairs.end() && *it == pair)
                pairs.erase(it);
        }
        for (std::uint32_t target : added) {
            const std::uint64_t pair = (static_cast<std::uint64_t>(target) << 32) | source;
            pairs.insert(std::upper_bound(pairs.begin(), pairs.end(), pair), pair);
        }
        changed = true;
    }
    if (changed)
        m_inverseAggregates.clear();
}

bool Model::putArgument(std::uint32_t index, int position, const Value& value)
{
    if (index >= m_offsets.size() || position < 0)
        return false;
    const Schema::Entity& entity = m_schema->entity(m_entities[index]);
    if (static_cast<std::size_t>(position) >= entity.attributes.size()
        || entity.attributes[static_cast<std::size_t>(position)].derived)
        return false;
    if (!(m_offsets[index] & kWrittenArguments)) {
        // The first write to an instance read from the file: its arguments move to the written
        // store, still pointing at their text in the file.
        const std::size_t start = m_writtenArguments.size();
        for (std::size_t a = 0; a < entity.attributes.size(); ++a) {
            Value v;
            if (!argument(index, static_cast<int>(a), &v))
                v.type = static_cast<std::uint8_t>(
                    entity.attributes[a].derived ? TokenType::Derived : TokenType::Null);
            m_writtenArguments.push_back(v);
        }
        m_offsets[index] = kWrittenArguments | start;
    }
    Value& slot = m_writtenArguments[(m_offsets[index] & ~kWrittenArguments)
        + static_cast<std::size_t>(position)];
    Value stored = value;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A list this attribute held no longer feeds it.
        if (slot.type == Value::kWrittenList && slot.position < m_aggregates.size()) {
            Aggregate& old = m_aggregates[static_cast<std::size_t>(slot.position)];
            if (old.owner == index && old.ownerAttribute == position)
                old.owner = Aggregate::kNoOwner;
        }
    }
    if (value.type == Value::kWrittenList) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (value.position >= m_aggregates.size())
            return false;
        Aggregate* list = &m_aggregates[static_cast<std::size_t>(value.position)];
        if (!list->writable) {
            // A list read from the file is held as it is; it takes no appends.
        } else if (list->owner != Aggregate::kNoOwner
            && (list->owner != index || list->ownerAttribute != position)) {
            // Another attribute holds that list: this one gets a copy of its own.
            m_aggregates.push_back(*list);
            list = &m_aggregates.back();
            list->indices = nullptr;
            list->indexCount = 0;
            list->ownIndices.clear();
            list->writable = true;
            stored.position = m_aggregates.size() - 1;
        }
        if (list->writable) {
            list->owner = index;
            list->ownerAttribute = position;
            list->elementType = entity.attributes[static_cast<std::size_t>(position)].typeName;
        }
    }
    std::vector<std::uint32_t> removed, added;
    if (feedsInverses(index, position)) {
        targetsOf(slot, &removed);
        targetsOf(stored, &added);
    }
    slot = stored;
    updateInverses(index, position, removed, added);
    return true;
}

std::uint32_t Model::createList()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aggregates.emplace_back();
    m_aggregates.back().writable = true;
    return static_cast<std::uint32_t>(m_aggregates.size() - 1);
}

bool Model::listHolds(std::uint32_t list, std::uint32_t inner, int depth) const
{
    if (list == inner || depth > kMaxListDepth)
        return true;
    if (list >= m_aggregates.size())
        return false;
    for (const Value& v : m_aggregates[list].values) {
        if (v.type == Value::kWrittenList
            && listHolds(static_cast<std::uint32_t>(v.position), inner, depth + 1))
            return true;
    }
    return false;
}

bool Model::appendToList(std::uint32_t list, const Value& value)
{
    std::uint32_t owner = Aggregate::kNoOwner;
    int ownerAttribute = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (list >= m_aggregates.size() || !m_aggregates[list].writable)
            return false;
        // A list that would hold itself, or nest deeper than files may, is refused.
        if (value.type == Value::kWrittenList
            && listHolds(static_cast<std::uint32_t>(value.position), list, 1))
            return false;
        Aggregate& a = m_aggregates[list];
        a.values.push_back(value);
        owner = a.owner;
        ownerAttribute = a.ownerAttribute;
    }
    if (owner != Aggregate::kNoOwner && value.type != Value::kWrittenList
        && feedsInverses(owner, ownerAttribute)) {
        std::vector<std::uint32_t> added;
        targetsOf(value, &added);
        updateInverses(owner, ownerAttribute, {}, added);
    }
    return true;
}

std::uint32_t Model::createAdb(const Value& value, std::string_view typePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Adb adb;
    adb.value = value;
    adb.typePath = typePath.empty() ? "" : typePathOf(typePath);
    adb.kind = adbKind(adb.value, adb.typePath);
    m_adbs.push_back(adb);
    return static_cast<std::uint32_t>(m_adbs.size() - 1);
}

void Model::setAdbTypePath(std::uint32_t adb, std::string_view typePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (adb >= m_adbs.size())
        return;
    Adb& a = m_adbs[adb];
    a.typePath = typePath.empty() ? "" : typePathOf(typePath);
    a.kind = adbKind(a.value, a.typePath);
}

} // namespace ifcengine
