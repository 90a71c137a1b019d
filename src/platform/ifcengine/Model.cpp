// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/Model.h"

#include "platform/ifcengine/handles.h"
#include "platform/ifcengine/textRing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace ifcengine {

namespace {

constexpr std::uint64_t kMaxOffset = (1ull << 48) - 1;

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool startsWith(const char* p, const char* end, const char* word)
{
    const std::size_t n = std::strlen(word);
    return static_cast<std::size_t>(end - p) >= n && std::memcmp(p, word, n) == 0;
}

// Position after the ';' that ends the instance starting at p, stepping over strings and
// comments; nullptr when the file ends first.
const char* findInstanceEnd(const char* p, const char* end)
{
    while (p < end) {
        const char c = *p;
        if (c == ';')
            return p + 1;
        if (c == '\'') {
            ++p;
            for (;;) {
                const void* q = std::memchr(p, '\'', static_cast<std::size_t>(end - p));
                if (!q)
                    return nullptr;
                p = static_cast<const char*>(q) + 1;
                if (p < end && *p == '\'') {
                    ++p;
                    continue;
                }
                break;
            }
            continue;
        }
        if (c == '/' && p + 1 < end && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/'))
                ++p;
            if (p + 1 >= end)
                return nullptr;
            p += 2;
            continue;
        }
        ++p;
    }
    return nullptr;
}

std::atomic<std::uint64_t> g_serial { 0 };

// The top-level arguments of the most recently read instance of this thread, so that reading
// the attributes of one instance in turn parses its text once.
struct ArgumentCache
{
    std::uint64_t serial = 0;
    std::uint32_t index = 0xFFFFFFFFu;
    std::vector<Value> arguments;
};

thread_local ArgumentCache t_arguments;

} // namespace

std::unique_ptr<Model> Model::open(const QString& path, const Schema* schema, QString* error)
{
    std::unique_ptr<Model> model(new Model);
    model->m_schema = schema;
    model->m_serial = ++g_serial;
    model->m_file.setFileName(path);
    if (!model->m_file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open '%1': %2").arg(path, model->m_file.errorString());
        return nullptr;
    }
    const qint64 size = model->m_file.size();
    if (size <= 0) {
        *error = QStringLiteral("'%1' is empty.").arg(path);
        return nullptr;
    }
    if (static_cast<std::uint64_t>(size) > kMaxOffset) {
        *error = QStringLiteral("'%1' is too large.").arg(path);
        return nullptr;
    }
    const uchar* mapped = model->m_file.map(0, size);
    if (!mapped) {
        *error = QStringLiteral("Cannot map '%1': %2").arg(path, model->m_file.errorString());
        return nullptr;
    }
    model->m_data = reinterpret_cast<const char*>(mapped);
    model->m_size = static_cast<std::size_t>(size);
    const char* end = model->m_data + model->m_size;
    const char* dataBegin = nullptr;
    if (!model->readHeader(model->m_data, end, &dataBegin, error))
        return nullptr;
    if (schema) {
        if (!dataBegin) {
            *error = QStringLiteral("'%1' has no DATA section.").arg(path);
            return nullptr;
        }
        model->indexData(dataBegin, end);
        model->buildIdLookup();
        model->buildExtents();
        model->m_extentAggregates.assign(static_cast<std::size_t>(schema->entityCount()) * 2, -1);
    }
    return model;
}

std::unique_ptr<Model> Model::create(const Schema* schema)
{
    std::unique_ptr<Model> model(new Model);
    model->m_schema = schema;
    model->m_serial = ++g_serial;
    model->buildIdLookup();
    model->buildExtents();
    model->m_extentAggregates.assign(static_cast<std::size_t>(schema->entityCount()) * 2, -1);
    return model;
}

Model::~Model()
{
    if (m_data)
        m_file.unmap(reinterpret_cast<uchar*>(const_cast<char*>(m_data)));
}

void Model::addWarning(const QString& text)
{
    if (m_warnings.size() < 20)
        m_warnings.append(text);
}

bool Model::readHeader(const char* begin, const char* end, const char** dataBegin, QString* error)
{
    const char* p = skipSpace(begin, end);
    if (!startsWith(p, end, "ISO-10303-21")) {
        *error = QStringLiteral("Not an ISO 10303-21 file (no 'ISO-10303-21;' at its start).");
        return false;
    }
    p = skipSpace(p + 12, end);
    if (p >= end || *p != ';') {
        *error = QStringLiteral("Not an ISO 10303-21 file.");
        return false;
    }
    p = skipSpace(p + 1, end);
    if (!startsWith(p, end, "HEADER")) {
        *error = QStringLiteral("The file has no HEADER section.");
        return false;
    }
    p = skipSpace(p + 6, end);
    if (p < end && *p == ';')
        ++p;
    for (;;) {
        p = skipSpace(p, end);
        if (p >= end) {
            *error = QStringLiteral("The HEADER section has no end.");
            return false;
        }
        if (startsWith(p, end, "ENDSEC")) {
            p = skipSpace(p + 6, end);
            if (p < end && *p == ';')
                ++p;
            break;
        }
        Token entry;
        const char* next = readToken(p, end, &entry, 16);
        if (!next || entry.type != TokenType::Typed) {
            *error = QStringLiteral("The HEADER section is damaged.");
            return false;
        }
        const char* nameEnd = entry.begin;
        while (nameEnd < entry.end && isNameChar(*nameEnd))
            ++nameEnd;
        const std::string_view name(entry.begin, static_cast<std::size_t>(nameEnd - entry.begin));
        // Items of each header entity, in argument order; -1 skips an argument.
        static const int description[] = { 0, 1 };
        static const int fileName[] = { 2, 3, 4, 5, 6, 7, 8 };
        static const int fileSchema[] = { 9 };
        const int* items = nullptr;
        int itemCount = 0;
        if (name == "FILE_DESCRIPTION") {
            items = description;
            itemCount = 2;
        } else if (name == "FILE_NAME") {
            items = fileName;
            itemCount = 7;
        } else if (name == "FILE_SCHEMA") {
            items = fileSchema;
            itemCount = 1;
        }
        const char* a = skipSpace(nameEnd, entry.end);
        ++a; // '('
        for (int i = 0; items && i < itemCount; ++i) {
            Token arg;
            const char* after = readToken(a, entry.end, &arg, 16);
            if (!after)
                break;
            const int item = items[i];
            auto add = [&](const Token& t) {
                if (t.type == TokenType::String) {
                    m_header[item].push_back(decodeStepString(
                        std::string_view(t.begin, static_cast<std::size_t>(t.end - t.begin))));
                    m_headerPresent[item] = true;
                }
            };
            if (arg.type == TokenType::List) {
                const char* m = arg.begin + 1;
                for (;;) {
                    Token member;
                    const char* mAfter = readToken(m, arg.end - 1, &member, 16);
                    if (!mAfter)
                        break;
                    add(member);
                    m = skipSpace(mAfter, arg.end);
                    if (m >= arg.end || *m != ',')
                        break;
                    ++m;
                }
            } else {
                add(arg);
            }
            a = skipSpace(after, entry.end);
            if (a >= entry.end || *a != ',')
                break;
            ++a;
        }
        p = skipSpace(next, end);
        if (p < end && *p == ';')
            ++p;
    }
    p = skipSpace(p, end);
    *dataBegin = nullptr;
    if (startsWith(p, end, "DATA")) {
        p = skipSpace(p + 4, end);
        if (p < end && *p == '(') {
            Token parameters;
            const char* after = readToken(p, end, &parameters, 16);
            p = after ? skipSpace(after, end) : end;
        }
        if (p < end && *p == ';')
            *dataBegin = p + 1;
    }
    return true;
}

void Model::indexData(const char* begin, const char* end)
{
    const char* p = begin;
    const char* lastName = nullptr;
    std::size_t lastNameLength = 0;
    int lastEntity = -1;
    std::size_t unknown = 0, damaged = 0;
    QStringList unknownNames;
    bool ended = false;
    // A first guess of the instance count keeps the index from growing many times.
    m_offsets.reserve(m_size / 48);
    m_entities.reserve(m_size / 48);
    m_ids32.reserve(m_size / 48);
    while (p < end) {
        p = skipSpace(p, end);
        if (p >= end)
            break;
        if (*p != '#') {
            if (startsWith(p, end, "ENDSEC")) {
                ended = true;
                break;
            }
            ++damaged;
            const char* next = findInstanceEnd(p, end);
            if (!next)
                break;
            p = next;
            continue;
        }
        const char* start = p;
        ++p;
        std::uint64_t id = 0;
        bool overflow = false;
        const char* digits = p;
        while (p < end && *p >= '0' && *p <= '9') {
            const std::uint64_t d = static_cast<std::uint64_t>(*p - '0');
            if (id > (UINT64_MAX - d) / 10)
                overflow = true;
            id = id * 10 + d;
            ++p;
        }
        const bool hasDigits = p > digits;
        p = skipSpace(p, end);
        bool ok = hasDigits && !overflow && id > 0 && p < end && *p == '=';
        const char* name = nullptr;
        std::size_t nameLength = 0;
        const char* arguments = nullptr;
        if (ok) {
            p = skipSpace(p + 1, end);
            name = p;
            while (p < end && isNameChar(*p))
                ++p;
            nameLength = static_cast<std::size_t>(p - name);
            p = skipSpace(p, end);
            ok = nameLength > 0 && p < end && *p == '(';
            arguments = p + 1;
        }
        const char* next = findInstanceEnd(p, end);
        if (!next) {
            addWarning(QStringLiteral("The file ends inside the instance starting at byte %1 "
                                      "(a string without its end or a file cut short); the "
                                      "instances before it were read.")
                           .arg(static_cast<qulonglong>(start - m_data)));
            break;
        }
        p = next;
        if (!ok) {
            ++damaged;
            continue;
        }
        int entity = lastEntity;
        if (!(lastName && nameLength == lastNameLength
                && std::memcmp(name, lastName, nameLength) == 0)) {
            entity = m_schema->findEntity(std::string_view(name, nameLength));
            lastName = name;
            lastNameLength = nameLength;
            lastEntity = entity;
        }
        if (entity < 0) {
            ++unknown;
            if (unknownNames.size() < 5) {
                const QString n = QString::fromLatin1(name, static_cast<int>(nameLength));
                if (!unknownNames.contains(n))
                    unknownNames.append(n);
            }
            continue;
        }
        m_offsets.push_back(static_cast<std::uint64_t>(arguments - m_data));
        m_entities.push_back(static_cast<std::uint16_t>(entity));
        if (id <= 0xFFFFFFFFull && m_ids64.empty()) {
            m_ids32.push_back(static_cast<std::uint32_t>(id));
        } else {
            // A number beyond 32 bits: keep all numbers in 64 bits from here on.
            if (m_ids64.empty()) {
                m_ids64.assign(m_ids32.begin(), m_ids32.end());
                std::vector<std::uint32_t>().swap(m_ids32);
            }
            m_ids64.push_back(id);
        }
    }
    if (!ended)
        addWarning(QStringLiteral("The DATA section has no end; the file may be cut short."));
    if (damaged > 0)
        addWarning(QStringLiteral("%1 damaged instance lines were skipped.").arg(damaged));
    if (unknown > 0) {
        addWarning(QStringLiteral("%1 instances of entities that %2 lacks were skipped (%3).")
                       .arg(unknown)
                       .arg(QString::fromLatin1(m_schema->identifier()), unknownNames.join(", ")));
    }
    // Capacity reserved beyond the instances read is never touched, so it costs no memory.
}

namespace {
constexpr int kIdBlockShift = 6;
} // namespace

void Model::buildIdLookup()
{
    // Keep #n numbers in 32 bits when they fit; look them up through a dense table when the
    // numbering is compact, else through a sorted index. A number used twice keeps its first
    // instance.
    const std::size_t n = m_offsets.size();
    std::uint64_t maxId = 0;
    for (std::size_t i = 0; i < n; ++i)
        maxId = std::max(maxId, instanceId(static_cast<std::uint32_t>(i)));
    std::vector<bool> drop;
    bool ascending = true;
    for (std::size_t i = 1; i < n && ascending; ++i)
        ascending = instanceId(static_cast<std::uint32_t>(i - 1))
            < instanceId(static_cast<std::uint32_t>(i));
    if (maxId <= 0xFFFFFFFFull && maxId <= 2 * static_cast<std::uint64_t>(n) + 1024) {
        m_denseLookup.assign(static_cast<std::size_t>(maxId) + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t& slot = m_denseLookup[m_ids32[i]];
            if (slot != 0) {
                drop.resize(n, false);
                drop[i] = true;
            } else {
                slot = static_cast<std::uint32_t>(i + 1);
            }
        }
    } else if (ascending) {
        m_idsAscending = true; // the numbers themselves are the sorted index
        // Blocks only while they stay fewer than the instances (numbers far apart have none).
        if ((maxId >> kIdBlockShift) <= static_cast<std::uint64_t>(n))
            m_idBlocks.assign(static_cast<std::size_t>(maxId >> kIdBlockShift) + 2, 0);
        std::size_t i = 0;
        for (std::size_t b = 0; b + 1 < m_idBlocks.size(); ++b) {
            while (i < n && (instanceId(static_cast<std::uint32_t>(i)) >> kIdBlockShift) < b)
                ++i;
            m_idBlocks[b] = static_cast<std::uint32_t>(i);
        }
        if (!m_idBlocks.empty())
            m_idBlocks.back() = static_cast<std::uint32_t>(n);
    } else {
        std::vector<std::uint32_t> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return instanceId(a) < instanceId(b); });
        for (std::size_t k = 1; k < n; ++k) {
            if (instanceId(order[k]) == instanceId(order[k - 1])) {
                drop.resize(n, false);
                drop[order[k]] = true;
            }
        }
        m_sortedLookup = std::move(order);
    }
    if (drop.empty())
        return;
    // Remove the repeated numbers and renumber the lookups.
    std::size_t kept = 0, dropped = 0;
    std::vector<std::uint32_t> newIndex(n, 0xFFFFFFFFu);
    for (std::size_t i = 0; i < n; ++i) {
        if (drop[i]) {
            ++dropped;
            continue;
        }
        newIndex[i] = static_cast<std::uint32_t>(kept);
        m_offsets[kept] = m_offsets[i];
        m_entities[kept] = m_entities[i];
        if (m_ids64.empty())
            m_ids32[kept] = m_ids32[i];
        else
            m_ids64[kept] = m_ids64[i];
        ++kept;
    }
    m_offsets.resize(kept);
    m_entities.resize(kept);
    if (m_ids64.empty())
        m_ids32.resize(kept);
    else
        m_ids64.resize(kept);
    for (std::uint32_t& slot : m_denseLookup) {
        if (slot != 0)
            slot = newIndex[slot - 1] + 1;
    }
    std::vector<std::uint32_t> sorted;
    for (std::uint32_t i : m_sortedLookup) {
        if (newIndex[i] != 0xFFFFFFFFu)
            sorted.push_back(newIndex[i]);
    }
    m_sortedLookup = std::move(sorted);
    addWarning(QStringLiteral("%1 instances repeat a #n number already used; the first "
                              "instance of each number was kept.")
                   .arg(dropped));
}

void Model::buildExtents()
{
    const std::size_t entityCount = static_cast<std::size_t>(m_schema->entityCount());
    m_extentStart.assign(entityCount + 1, 0);
    for (std::uint16_t e : m_entities)
        ++m_extentStart[e + 1];
    for (std::size_t e = 0; e < entityCount; ++e)
        m_extentStart[e + 1] += m_extentStart[e];
    m_extentItems.resize(m_entities.size());
    std::vector<std::uint32_t> fill(m_extentStart.begin(), m_extentStart.end() - 1);
    for (std::size_t i = 0; i < m_entities.size(); ++i)
        m_extentItems[fill[m_entities[i]]++] = static_cast<std::uint32_t>(i);
}

bool Model::headerItem(int item, int subIndex, const std::u16string** text) const
{
    if (item < 0 || item >= kHeaderItemCount || subIndex < 0)
        return false;
    const auto& texts = m_header[item];
    if (static_cast<std::size_t>(subIndex) >= texts.size())
        return false;
    *text = &texts[static_cast<std::size_t>(subIndex)];
    return true;
}

std::uint64_t Model::instanceId(std::uint32_t index) const
{
    return m_ids64.empty() ? m_ids32[index] : m_ids64[index];
}

bool Model::findInstance(std::uint64_t id, std::uint32_t* index) const
{
    if (m_idsAscending) {
        std::size_t low = 0, high = m_offsets.size();
        if (!m_idBlocks.empty()) {
            // Instances created since come after the last block, with higher numbers.
            const std::size_t last = m_idBlocks.size() - 1;
            const std::uint64_t block = id >> kIdBlockShift;
            if (block < last) {
                low = m_idBlocks[static_cast<std::size_t>(block)];
                if (block + 1 < last)
                    high = m_idBlocks[static_cast<std::size_t>(block) + 1];
            } else {
                low = m_idBlocks[last];
            }
        }
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (instanceId(static_cast<std::uint32_t>(mid)) < id)
                low = mid + 1;
            else
                high = mid;
        }
        if (low >= m_offsets.size() || instanceId(static_cast<std::uint32_t>(low)) != id)
            return false;
        *index = static_cast<std::uint32_t>(low);
        return true;
    }
    if (!m_denseLookup.empty() || m_sortedLookup.empty()) {
        if (id >= m_denseLookup.size() || m_denseLookup[static_cast<std::size_t>(id)] == 0)
            return false;
        *index = m_denseLookup[static_cast<std::size_t>(id)] - 1;
        return true;
    }
    auto it = std::lower_bound(m_sortedLookup.begin(), m_sortedLookup.end(), id,
        [&](std::uint32_t i, std::uint64_t v) { return instanceId(i) < v; });
    if (it == m_sortedLookup.end() || instanceId(*it) != id)
        return false;
    *index = *it;
    return true;
}

const std::uint32_t* Model::exactExtent(int entity, std::size_t* count) const
{
    if (!m_schema || entity < 0 || entity >= m_schema->entityCount()) {
        *count = 0;
        return nullptr;
    }
    const std::size_t e = static_cast<std::size_t>(entity);
    if (!m_writtenExtents.empty() && !m_writtenExtents[e].empty()) {
        *count = m_writtenExtents[e].size();
        return m_writtenExtents[e].data();
    }
    *count = m_extentStart[e + 1] - m_extentStart[e];
    return m_extentItems.data() + m_extentStart[e];
}

std::uint32_t Model::extentAggregate(int entity, bool withSubtypes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t slot = static_cast<std::size_t>(entity) * 2 + (withSubtypes ? 1 : 0);
    if (m_extentAggregates[slot] >= 0)
        return static_cast<std::uint32_t>(m_extentAggregates[slot]);
    m_aggregates.emplace_back();
    Aggregate& a = m_aggregates.back();
    const std::vector<int>& family = m_schema->subtypesOf(entity);
    if (!withSubtypes || family.size() == 1) {
        a.indices = exactExtent(entity, &a.indexCount);
    } else {
        for (int e : family) {
            std::size_t n = 0;
            const std::uint32_t* items = exactExtent(e, &n);
            a.ownIndices.insert(a.ownIndices.end(), items, items + n);
        }
        std::sort(a.ownIndices.begin(), a.ownIndices.end());
        a.indices = a.ownIndices.data();
        a.indexCount = a.ownIndices.size();
    }
    a.elementType = m_schema->entity(entity).upperName;
    if (!a.indices)
        a.indices = a.ownIndices.data();
    const std::uint32_t id = static_cast<std::uint32_t>(m_aggregates.size() - 1);
    m_extentAggregates[slot] = id;
    return id;
}

bool Model::argument(std::uint32_t index, int position, Value* value) const
{
    if (index >= m_offsets.size() || position < 0)
        return false;
    if (m_offsets[index] & kWrittenArguments) {
        const std::size_t count = m_schema->entity(m_entities[index]).attributes.size();
        if (static_cast<std::size_t>(position) >= count)
            return false;
        *value = m_writtenArguments[(m_offsets[index] & ~kWrittenArguments)
            + static_cast<std::size_t>(position)];
        return true;
    }
    ArgumentCache& cache = t_arguments;
    if (cache.serial != m_serial || cache.index != index) {
        cache.serial = m_serial;
        cache.index = index;
        cache.arguments.clear();
        const char* end = m_data + m_size;
        const char* p = m_data + m_offsets[index];
        for (;;) {
            p = skipSpace(p, end);
            if (p >= end || *p == ')')
                break;
            Token token;
            const char* after = readToken(p, end, &token);
            if (!after)
                break;
            cache.arguments.push_back(valueOf(token));
            p = skipSpace(after, end);
            if (p >= end || *p != ',')
                break;
            ++p;
        }
    }
    if (static_cast<std::size_t>(position) >= cache.arguments.size())
        return false;
    *value = cache.arguments[static_cast<std::size_t>(position)];
    return true;
}

Value Model::valueOf(const Token& token) const
{
    Value v;
    v.type = static_cast<std::uint8_t>(token.type);
    v.length
        = static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(token.end - token.begin, 0xFFFFFFFF));
    v.position = static_cast<std::uint64_t>(token.begin - m_data);
    return v;
}

std::string_view Model::text(const Value& value) const
{
    if (value.type >= Value::kInstanceIndex)
        return {};
    if (value.position & Value::kWrittenText)
        return writtenTextOf(value);
    if (value.position > m_size || value.length > m_size - value.position)
        return {};
    return std::string_view(m_data + value.position, value.length);
}

bool Model::resolveReference(std::string_view digits, std::uint32_t* index) const
{
    std::uint64_t id = 0;
    for (char c : digits) {
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        if (id > (UINT64_MAX - d) / 10)
            return false;
        id = id * 10 + d;
    }
    return findInstance(id, index);
}

bool Model::unwrapTyped(const Value& typed, Value* inner, std::string_view* typeName) const
{
    const std::string_view t = text(typed);
    std::size_t n = 0;
    while (n < t.size() && isNameChar(t[n]))
        ++n;
    if (typeName)
        *typeName = t.substr(0, n);
    const char* end = t.data() + t.size();
    const char* p = skipSpace(t.data() + n, end);
    if (p >= end || *p != '(')
        return false;
    Token token;
    const char* after = readToken(p + 1, end, &token);
    if (!after)
        return false;
    *inner = valueOf(token);
    return true;
}

std::uint32_t Model::listAggregate(const Value& list, const char* elementType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_listAggregates.find(list.position);
    if (found != m_listAggregates.end())
        return found->second;
    m_aggregates.emplace_back();
    Aggregate& a = m_aggregates.back();
    a.elementType = elementType ? elementType : "";
    const std::string_view t = text(list);
    const char* end = t.data() + t.size() - 1; // the closing parenthesis
    const char* p = t.data() + 1;
    for (;;) {
        p = skipSpace(p, end);
        if (p >= end)
            break;
        Token token;
        const char* after = readToken(p, end, &token);
        if (!after)
            break;
        a.values.push_back(valueOf(token));
        p = skipSpace(after, end);
        if (p >= end || *p != ',')
            break;
        ++p;
    }
    a.values.shrink_to_fit();
    const std::uint32_t id = static_cast<std::uint32_t>(m_aggregates.size() - 1);
    m_listAggregates.emplace(list.position, id);
    return id;
}

const char* Model::typePathOf(std::string_view typeName)
{
    if (const Schema::NamedType* type = m_schema->findType(typeName))
        return type->upperName;
    const int entity = m_schema->findEntity(typeName);
    if (entity >= 0)
        return m_schema->entity(entity).upperName;
    std::string upper(typeName);
    for (char& c : upper)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    auto& slot = m_typePaths[upper];
    if (!slot)
        slot = std::make_unique<std::string>(upper);
    return slot->c_str();
}

int Model::adbKind(const Value& value, const char* typePath) const
{
    if (value.isInstanceIndex())
        return valueKind::Instance;
    if (value.type == Value::kWrittenList)
        return valueKind::Aggregate;
    if (value.type == Value::kWrittenTyped)
        return valueKind::Adb;
    switch (value.tokenType()) {
    case TokenType::Integer: {
        const Schema::NamedType* type = m_schema->findType(typePath);
        return (type && type->kind == valueKind::Real) ? valueKind::Real : valueKind::Integer;
    }
    case TokenType::Real:
        return valueKind::Real;
    case TokenType::String:
    case TokenType::Binary:
        return valueKind::String;
    case TokenType::Enumeration:
        return valueKind::Enumeration;
    case TokenType::Reference:
        return valueKind::Instance;
    case TokenType::List:
        return valueKind::Aggregate;
    case TokenType::Typed:
        return valueKind::Adb;
    default:
        return 0;
    }
}

std::uint32_t Model::makeAdb(const Value& value, const char* declaredType)
{
    // Values kept by index (instances, written lists) are keyed apart from text positions.
    const std::uint64_t key = value.type >= Value::kInstanceIndex
        ? (static_cast<std::uint64_t>(value.type) << 56) | value.position
        : value.position;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An instance kept by index is met through attributes of different types, each of which
    // gives its record a type path of its own.
    const bool byReference = value.isInstanceIndex();
    const std::pair<std::uint64_t, const char*> reference(
        value.position, declaredType ? declaredType : "");
    if (byReference) {
        auto found = m_adbByReference.find(reference);
        if (found != m_adbByReference.end())
            return found->second;
    } else {
        auto found = m_adbByPosition.find(key);
        if (found != m_adbByPosition.end())
            return found->second;
    }
    Adb adb;
    adb.value = value;
    adb.typePath = declaredType ? declaredType : "";
    if (value.tokenType() == TokenType::Typed) {
        std::string_view name;
        Value inner;
        if (unwrapTyped(value, &inner, &name)) {
            adb.value = inner;
            adb.typePath = typePathOf(name);
        }
    }
    adb.kind = adbKind(adb.value, adb.typePath);
    m_adbs.push_back(adb);
    const std::uint32_t id = static_cast<std::uint32_t>(m_adbs.size() - 1);
    if (byReference)
        m_adbByReference.emplace(reference, id);
    else
        m_adbByPosition.emplace(key, id);
    return id;
}

const Aggregate* Model::aggregate(std::uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return id < m_aggregates.size() ? &m_aggregates[id] : nullptr;
}

const Adb* Model::adb(std::uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return id < m_adbs.size() ? &m_adbs[id] : nullptr;
}

bool Model::writeText(std::u16string text, int kind, bool wideText, void* out) const
{
    if (kind == valueKind::Unicode || wideText)
        *static_cast<const char16_t**>(out) = keepText(std::move(text));
    else
        *static_cast<const char**>(out) = keepText(toUtf8(text));
    return true;
}

bool Model::read(const Value& value, const char* declaredType, int kind, bool wideText, void* out)
{
    if (!out)
        return false;
    if (value.isInstanceIndex()) {
        if (value.position >= m_offsets.size())
            return false;
        switch (kind) {
        case valueKind::Instance:
            *static_cast<std::int64_t*>(out)
                = makeHandle(HandleKind::Instance, m_slot, value.position);
            return true;
        case valueKind::Adb:
            *static_cast<std::int64_t*>(out)
                = makeHandle(HandleKind::Adb, m_slot, makeAdb(value, declaredType));
            return true;
        case valueKind::String:
        case valueKind::Unicode:
            return writeText(
                toUtf16(
                    "#" + std::to_string(instanceId(static_cast<std::uint32_t>(value.position)))),
                kind, wideText, out);
        default:
            return false;
        }
    }
    if (value.type == Value::kWrittenTyped) {
        if (kind == valueKind::Adb) {
            *static_cast<std::int64_t*>(out) = makeHandle(HandleKind::Adb, m_slot, value.position);
            return true;
        }
        const Adb* typed = adb(static_cast<std::uint32_t>(value.position));
        if (!typed || typed->value.type == Value::kWrittenTyped)
            return false;
        const Value inner = typed->value;
        return read(inner, typed->typePath, kind, wideText, out);
    }
    if (value.type == Value::kWrittenList) {
        if (kind == valueKind::Aggregate) {
            if (declaredType && *declaredType) {
                // An inner list made on its own learns its members' type from the outer one.
                std::lock_guard<std::mutex> lock(m_mutex);
                Aggregate& list = m_aggregates[static_cast<std::size_t>(value.position)];
                if (!*list.elementType)
                    list.elementType = declaredType;
            }
            *static_cast<std::int64_t*>(out)
                = makeHandle(HandleKind::Aggregate, m_slot, value.position);
            return true;
        }
        if (kind == valueKind::Adb) {
            *static_cast<std::int64_t*>(out)
                = makeHandle(HandleKind::Adb, m_slot, makeAdb(value, declaredType));
            return true;
        }
        if (kind != valueKind::Instance)
            return false;
        // A set read as one instance gives its first member.
        const Aggregate* list = aggregate(static_cast<std::uint32_t>(value.position));
        if (!list || list->size() == 0 || list->indices)
            return false;
        const Value first = list->values[0];
        if (!first.isInstanceIndex() && first.tokenType() != TokenType::Reference)
            return false;
        return read(first, nullptr, kind, wideText, out);
    }
    const TokenType type = value.tokenType();
    if (type == TokenType::Null || type == TokenType::Derived || type == TokenType::Invalid)
        return false;
    const std::string_view t = text(value);
    if (type == TokenType::Typed && kind != valueKind::Adb) {
        Value inner;
        if (!unwrapTyped(value, &inner, nullptr))
            return false;
        if (kind == valueKind::Aggregate && inner.tokenType() == TokenType::List) {
            *static_cast<std::int64_t*>(out)
                = makeHandle(HandleKind::Aggregate, m_slot, listAggregate(inner, ""));
            return true;
        }
        return read(inner, nullptr, kind, wideText, out);
    }
    switch (kind) {
    case valueKind::Adb:
        *static_cast<std::int64_t*>(out)
            = makeHandle(HandleKind::Adb, m_slot, makeAdb(value, declaredType));
        return true;
    case valueKind::Aggregate:
        if (type != TokenType::List)
            return false;
        *static_cast<std::int64_t*>(out)
            = makeHandle(HandleKind::Aggregate, m_slot, listAggregate(value, declaredType));
        return true;
    case valueKind::Boolean:
        if (type != TokenType::Enumeration || (t != "T" && t != "F"))
            return false;
        *static_cast<bool*>(out) = t == "T";
        return true;
    case valueKind::Logical:
        if (type != TokenType::Enumeration || (t != "T" && t != "F" && t != "U"))
            return false;
        *static_cast<std::int64_t*>(out) = t == "T" ? 1 : (t == "F" ? 0 : 2);
        return true;
    case valueKind::Enumeration:
        if (type != TokenType::Enumeration)
            return false;
        if (wideText)
            *static_cast<const char16_t**>(out) = keepText(toUtf16(t));
        else
            *static_cast<const char**>(out) = keepText(std::string(t));
        return true;
    case valueKind::Instance: {
        std::string_view digits;
        if (type == TokenType::Reference) {
            digits = t;
        } else if (type == TokenType::List) {
            // A set read as one instance gives its first member.
            Token first;
            const char* end = t.data() + t.size() - 1;
            if (!readToken(t.data() + 1, end, &first) || first.type != TokenType::Reference)
                return false;
            digits
                = std::string_view(first.begin, static_cast<std::size_t>(first.end - first.begin));
        } else {
            return false;
        }
        std::uint32_t index = 0;
        if (!resolveReference(digits, &index))
            return false;
        *static_cast<std::int64_t*>(out) = makeHandle(HandleKind::Instance, m_slot, index);
        return true;
    }
    case valueKind::Integer: {
        if (type == TokenType::Integer) {
            std::int64_t v = 0;
            if (!parseInteger(t, &v))
                return false;
            *static_cast<std::int64_t*>(out) = v;
            return true;
        }
        double d = 0;
        if (type != TokenType::Real || !parseReal(t, &d) || !std::isfinite(d)
            || std::fabs(d) >= 9.2e18)
            return false;
        *static_cast<std::int64_t*>(out) = static_cast<std::int64_t>(d);
        return true;
    }
    case valueKind::Real: {
        double d = 0;
        if ((type != TokenType::Real && type != TokenType::Integer) || !parseReal(t, &d))
            return false;
        *static_cast<double*>(out) = d;
        return true;
    }
    case valueKind::String:
    case valueKind::Unicode:
        switch (type) {
        case TokenType::String:
            if (kind == valueKind::String && !wideText) {
                *static_cast<const char**>(out) = keepText(decodeStepStringUtf8(t));
                return true;
            }
            return writeText(decodeStepString(t), kind, wideText, out);
        case TokenType::Enumeration:
            return writeText(toUtf16("." + std::string(t) + "."), kind, wideText, out);
        case TokenType::Reference:
            return writeText(toUtf16("#" + std::string(t)), kind, wideText, out);
        case TokenType::Integer:
        case TokenType::Real:
        case TokenType::Binary:
            return writeText(toUtf16(t), kind, wideText, out);
        default:
            return false;
        }
    default:
        return false;
    }
}

void Model::targetsOf(const Value& v, std::vector<std::uint32_t>* out) const
{
    std::uint32_t target = 0;
    if (v.isInstanceIndex()) {
        out->push_back(static_cast<std::uint32_t>(v.position));
        return;
    }
    if (v.type == Value::kWrittenList) {
        const Aggregate* list = aggregate(static_cast<std::uint32_t>(v.position));
        for (std::size_t m = 0; list && !list->indices && m < list->values.size(); ++m) {
            const Value& member = list->values[m];
            if (member.isInstanceIndex())
                out->push_back(static_cast<std::uint32_t>(member.position));
            else if (member.tokenType() == TokenType::Reference
                && resolveReference(text(member), &target))
                out->push_back(target);
        }
        return;
    }
    const std::string_view t = text(v);
    if (v.tokenType() == TokenType::Reference) {
        if (resolveReference(t, &target))
            out->push_back(target);
    } else if (v.tokenType() == TokenType::List && !t.empty()) {
        const char* listEnd = t.data() + t.size() - 1;
        const char* p = t.data() + 1;
        for (;;) {
            p = skipSpace(p, listEnd);
            Token member;
            const char* after = p < listEnd ? readToken(p, listEnd, &member) : nullptr;
            if (!after)
                break;
            if (member.type == TokenType::Reference
                && resolveReference(std::string_view(member.begin,
                                        static_cast<std::size_t>(member.end - member.begin)),
                    &target))
                out->push_back(target);
            p = skipSpace(after, listEnd);
            if (p >= listEnd || *p != ',')
                break;
            ++p;
        }
    }
}

void Model::inverseSources(std::uint32_t index, int inverse, std::vector<std::uint32_t>* out)
{
    const Schema::Entity& entity = m_schema->entity(m_entities[index]);
    const Schema::Inverse& inv = entity.inverses[static_cast<std::size_t>(inverse)];
    const std::uint64_t key = (static_cast<std::uint64_t>(inv.sourceEntity) << 32)
        | static_cast<std::uint32_t>(inv.forAttribute);
    const std::vector<std::uint64_t>* pairs = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_inverseIndex.find(key);
        if (found != m_inverseIndex.end())
            pairs = &found->second;
    }
    if (!pairs) {
        // Build the index of this (source entity, attribute) pair: every reference the
        // attribute makes, as (target << 32 | source), sorted so that the sources of one
        // target come in file order.
        std::vector<std::uint64_t> built;
        const std::uint32_t extent = extentAggregate(inv.sourceEntity, true);
        const Aggregate* sources = aggregate(extent);
        std::vector<std::uint32_t> targets;
        for (std::size_t k = 0; k < sources->size(); ++k) {
            const std::uint32_t source = sources->indices[k];
            Value v;
            if (!argument(source, inv.forAttribute, &v))
                continue;
            targets.clear();
            targetsOf(v, &targets);
            for (std::uint32_t target : targets)
                built.push_back((static_cast<std::uint64_t>(target) << 32) | source);
        }
        std::sort(built.begin(), built.end());
        built.shrink_to_fit();
        std::lock_guard<std::mutex> lock(m_mutex);
        pairs = &m_inverseIndex.emplace(key, std::move(built)).first->second;
    }
    const std::uint64_t low = static_cast<std::uint64_t>(index) << 32;
    const std::uint64_t high = low | 0xFFFFFFFFull;
    auto it = std::lower_bound(pairs->begin(), pairs->end(), low);
    for (; it != pairs->end() && *it <= high; ++it)
        out->push_back(static_cast<std::uint32_t>(*it & 0xFFFFFFFFull));
}

std::uint32_t Model::inverseAggregate(std::uint32_t index, int inverse)
{
    const std::uint64_t key
        = (static_cast<std::uint64_t>(index) << 16) | static_cast<std::uint64_t>(inverse);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_inverseAggregates.find(key);
        if (found != m_inverseAggregates.end())
            return found->second;
    }
    std::vector<std::uint32_t> sources;
    inverseSources(index, inverse, &sources);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sources.empty() && m_emptyAggregate >= 0)
        return static_cast<std::uint32_t>(m_emptyAggregate);
    m_aggregates.emplace_back();
    Aggregate& a = m_aggregates.back();
    a.ownIndices = std::move(sources);
    a.indices = a.ownIndices.data();
    a.indexCount = a.ownIndices.size();
    const std::uint32_t id = static_cast<std::uint32_t>(m_aggregates.size() - 1);
    if (a.indexCount == 0)
        m_emptyAggregate = id;
    else
        m_inverseAggregates.emplace(key, id);
    return id;
}

bool Model::readInverse(std::uint32_t index, int inverse, int kind, bool wideText, void* out)
{
    if (!out || index >= m_offsets.size())
        return false;
    const Schema::Entity& entity = m_schema->entity(m_entities[index]);
    if (inverse < 0 || static_cast<std::size_t>(inverse) >= entity.inverses.size())
        return false;
    if (kind == valueKind::Aggregate) {
        *static_cast<std::int64_t*>(out)
            = makeHandle(HandleKind::Aggregate, m_slot, inverseAggregate(index, inverse));
        return true;
    }
    if (kind == valueKind::Instance) {
        std::vector<std::uint32_t> sources;
        inverseSources(index, inverse, &sources);
        if (sources.empty())
            return false;
        *static_cast<std::int64_t*>(out) = makeHandle(HandleKind::Instance, m_slot, sources[0]);
        return true;
    }
    return false;
}

std::size_t Model::memoryUsed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t bytes = m_offsets.size() * 8 + m_entities.size() * 2 + m_ids32.size() * 4
        + m_ids64.size() * 8 + m_denseLookup.capacity() * 4 + m_sortedLookup.capacity() * 4
        + m_idBlocks.capacity() * 4 + m_extentStart.capacity() * 4 + m_extentItems.capacity() * 4;
    for (const Aggregate& a : m_aggregates)
        bytes += sizeof(Aggregate) + a.values.capacity() * sizeof(Value)
            + a.ownIndices.capacity() * 4;
    bytes += m_adbs.size() * sizeof(Adb);
    bytes += (m_listAggregates.size() + m_adbByPosition.size() + m_inverseAggregates.size()) * 32
        + m_adbByReference.size() * 48;
    for (const auto& entry : m_inverseIndex)
        bytes += entry.second.capacity() * 8 + 64;
    bytes += m_writtenArguments.capacity() * sizeof(Value);
    for (const std::string& chunk : m_textChunks)
        bytes += chunk.capacity();
    for (const auto& extent : m_writtenExtents)
        bytes += extent.capacity() * 4;
    return bytes;
}

} // namespace ifcengine
