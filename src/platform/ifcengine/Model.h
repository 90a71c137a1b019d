// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/stepText.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace ifcengine {

/// Value kinds of the engine interface (what a read asks for and what an attribute holds).
namespace valueKind {
constexpr int Adb = 1;
constexpr int Aggregate = 2;
constexpr int Boolean = 4;
constexpr int Enumeration = 5;
constexpr int Instance = 6;
constexpr int Integer = 7;
constexpr int Logical = 8;
constexpr int Real = 9;
constexpr int String = 10;
constexpr int Unicode = 11;
} // namespace valueKind

/// One argument value as stored: the token type and where its text lies in the file; members
/// of extents and inverse sets are instances given by their index instead. Values written
/// through the model keep their text in the model's own text store (position with
/// kWrittenText set), refer to instances by index, and to lists and typed values by record.
struct Value
{
    static constexpr std::uint8_t kInstanceIndex = 0x80;
    static constexpr std::uint8_t kWrittenList = 0x85; ///< position: the aggregate record
    static constexpr std::uint8_t kWrittenTyped = 0x86; ///< position: the ADB record
    static constexpr std::uint64_t kWrittenText = 1ull << 62;

    std::uint8_t type = static_cast<std::uint8_t>(TokenType::Invalid);
    std::uint32_t length = 0;
    std::uint64_t position = 0; ///< file offset of the text, or the instance index

    TokenType tokenType() const { return static_cast<TokenType>(type); }
    bool isInstanceIndex() const { return type == kInstanceIndex; }
};

/// A list of values: a list in the file (parsed one level deep), a list made for writing, an
/// extent or an inverse set.
struct Aggregate
{
    std::vector<Value> values; ///< list members
    const std::uint32_t* indices = nullptr; ///< instance members (extents, inverse sets)
    std::size_t indexCount = 0;
    std::vector<std::uint32_t> ownIndices;
    const char* elementType = ""; ///< declared type of the members, for typed-value paths
    /// Lists made for writing take appends; owner and ownerAttribute name the attribute that
    /// holds the list (none for an inner list), whose inverse attributes an append changes.
    static constexpr std::uint32_t kNoOwner = 0xFFFFFFFFu;
    bool writable = false;
    std::int32_t ownerAttribute = -1;
    std::uint32_t owner = kNoOwner;

    std::size_t size() const { return indices ? indexCount : values.size(); }
};

/// A typed value (ADB): the value, its kind and its type path ("IFCLABEL").
struct Adb
{
    Value value;
    int kind = 0;
    const char* typePath = "";
};

/// An IFC file opened for reading: the memory-mapped text, its header, an index of its
/// instances ({#n, entity, where its arguments start}) with extents per entity, and the typed
/// reads of single arguments. Arguments are parsed when they are read; lists, typed values and
/// inverse sets get stable records on first use. Files are untrusted: malformed text ends the
/// read of that instance or argument, never the program. A model is also written to, whether
/// opened from a file or created empty: created instances and written values live beside the
/// file's, and every read, extent and inverse attribute sees the writes at once.
class Model
{
public:
    /// Header items in the engine's numbering: 0 description, 1 implementation level, 2 name,
    /// 3 time stamp, 4 author, 5 organization, 6 preprocessor version, 7 originating system,
    /// 8 authorization, 9 schema identifiers.
    static constexpr int kHeaderItemCount = 10;

    /// Opens the file; without a schema only the header is read. Returns null with a message
    /// when the file cannot be read. A file cut short or damaged inside the data section opens
    /// with the instances read before the damage, and a warning says what was lost.
    static std::unique_ptr<Model> open(const QString& path, const Schema* schema, QString* error);

    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const Schema* schema() const { return m_schema; }
    const QStringList& warnings() const { return m_warnings; }
    /// The texts of a header item; false when the file has no such item or sub-item.
    bool headerItem(int item, int subIndex, const std::u16string** text) const;

    std::size_t instanceCount() const { return m_offsets.size(); }
    std::uint64_t instanceId(std::uint32_t index) const;
    int instanceEntity(std::uint32_t index) const { return m_entities[index]; }
    /// The instance of a file line number (#n); false when the file has none.
    bool findInstance(std::uint64_t id, std::uint32_t* index) const;

    /// Instances of exactly that entity, in file order.
    const std::uint32_t* exactExtent(int entity, std::size_t* count) const;
    /// The aggregate of an exact extent, or of the entity and its subtypes in file order.
    std::uint32_t extentAggregate(int entity, bool withSubtypes);

    /// The argument at that position of the instance's explicit attributes.
    bool argument(std::uint32_t index, int position, Value* value) const;
    /// The text of a value (for spans).
    std::string_view text(const Value& value) const;

    /// Reads a value as the given kind into out (the engine's output conventions); false leaves
    /// out untouched. declaredType names the attribute's type for typed-value paths. Instance,
    /// aggregate and ADB results are handles of this model.
    bool read(const Value& value, const char* declaredType, int kind, bool wideText, void* out);
    /// Reads an inverse attribute (index into the entity's inverses) of an instance.
    bool readInverse(std::uint32_t index, int inverse, int kind, bool wideText, void* out);

    const Aggregate* aggregate(std::uint32_t id) const;
    const Adb* adb(std::uint32_t id) const;

    /// Slot of this model in the handle table (set by the facade).
    void setSlot(std::uint32_t slot) { m_slot = slot; }
    std::uint32_t slot() const { return m_slot; }
    std::uint64_t serial() const { return m_serial; }

    /// Bytes held by the index and the read caches (the mapped file not counted).
    std::size_t memoryUsed() const;

    // Writing (ModelWrite.cpp). Writes run on one thread, with no reads on other threads at the
    // same time; reads on the writing thread see every write at once.

    /// An empty model of the schema, to be filled through the writes.
    static std::unique_ptr<Model> create(const Schema* schema);
    /// Sets a header item's texts (numbering of headerItem).
    void setHeaderItem(int item, std::vector<std::u16string> texts);
    /// Adds an instance of the entity with every attribute unset (derived ones '*'), numbered
    /// after the highest #n so far; returns its index.
    std::uint32_t createInstance(int entity);
    /// A value of that token type whose text (a number, an enumerator without dots, or a string
    /// body already in ISO 10303-21 encoding) is copied into the model.
    Value writtenText(TokenType type, std::string_view text);
    /// Sets an explicit attribute; false for a position the entity lacks or derives. A written
    /// list put there becomes that attribute's list (a copy when another attribute holds it).
    bool putArgument(std::uint32_t index, int position, const Value& value);
    /// A new empty list for writing, held by no attribute until it is put into one.
    std::uint32_t createList();
    /// Appends to a list made for writing; false for a list read from the file and for a list
    /// that would come to hold itself.
    bool appendToList(std::uint32_t list, const Value& value);
    /// A typed value record for writing; typePath is upper case ("IFCLABEL") or empty.
    std::uint32_t createAdb(const Value& value, std::string_view typePath);
    /// Sets the type path of a typed value record.
    void setAdbTypePath(std::uint32_t adb, std::string_view typePath);

private:
    Model() = default;
    bool readHeader(const char* begin, const char* end, const char** dataBegin, QString* error);
    void indexData(const char* begin, const char* end);
    void buildIdLookup();
    void buildExtents();
    bool resolveReference(std::string_view digits, std::uint32_t* index) const;
    bool unwrapTyped(const Value& typed, Value* inner, std::string_view* typeName) const;
    Value valueOf(const Token& token) const;
    std::uint32_t listAggregate(const Value& list, const char* elementType);
    std::uint32_t makeAdb(const Value& value, const char* declaredType);
    const char* typePathOf(std::string_view typeName);
    std::uint32_t inverseAggregate(std::uint32_t index, int inverse);
    void inverseSources(std::uint32_t index, int inverse, std::vector<std::uint32_t>* out);
    bool writeText(std::u16string text, int kind, bool wideText, void* out) const;
    void addWarning(const QString& text);
    int adbKind(const Value& value, const char* typePath) const;
    std::string_view writtenTextOf(const Value& value) const;
    std::vector<std::uint32_t>& writtenExtent(int entity);
    void extentGrown(int entity);
    void targetsOf(const Value& value, std::vector<std::uint32_t>* out) const;
    void updateInverses(std::uint32_t source, int position,
        const std::vector<std::uint32_t>& removed, const std::vector<std::uint32_t>& added);
    bool feedsInverses(std::uint32_t index, int position) const;
    bool listHolds(std::uint32_t list, std::uint32_t inner, int depth) const;

    QFile m_file;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    const Schema* m_schema = nullptr;
    std::uint32_t m_slot = 0;
    std::uint64_t m_serial = 0;
    QStringList m_warnings;
    std::vector<std::u16string> m_header[kHeaderItemCount];
    bool m_headerPresent[kHeaderItemCount] = {};

    // The instance index: argument start (after the opening parenthesis), entity, #n.
    std::vector<std::uint64_t> m_offsets;
    std::vector<std::uint16_t> m_entities;
    std::vector<std::uint32_t> m_ids32;
    std::vector<std::uint64_t> m_ids64; // used instead when a #n does not fit 32 bits
    std::vector<std::uint32_t> m_denseLookup; // #n -> index + 1, for compact numbering
    std::vector<std::uint32_t> m_sortedLookup; // indices sorted by #n, otherwise
    bool m_idsAscending = false; // or binary search on the numbers when they come in order,
    // starting from the first index of the block of 64 numbers the one sought lies in (the
    // last entry: the instance count when the blocks were made)
    std::vector<std::uint32_t> m_idBlocks;
    std::vector<std::uint32_t> m_extentStart;
    std::vector<std::uint32_t> m_extentItems;

    // Records made on first use; guarded by m_mutex, stable once made.
    mutable std::mutex m_mutex;
    std::deque<Aggregate> m_aggregates;
    std::deque<Adb> m_adbs;
    std::unordered_map<std::uint64_t, std::uint32_t> m_listAggregates;
    std::unordered_map<std::uint64_t, std::uint32_t> m_adbByPosition;
    std::map<std::pair<std::uint64_t, const char*>, std::uint32_t> m_adbByReference;
    std::vector<std::int64_t> m_extentAggregates;
    std::unordered_map<std::uint64_t, std::uint32_t> m_inverseAggregates;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> m_inverseIndex;
    std::unordered_map<std::string, std::unique_ptr<std::string>> m_typePaths;
    std::int64_t m_emptyAggregate = -1;

    // Written data: the arguments of created instances and of file instances written to (an
    // instance's m_offsets entry then has kWrittenArguments set and gives the start here), the
    // texts of written values in fixed-size chunks, and the extents of entities that have
    // created instances (their file instances first).
    static constexpr std::uint64_t kWrittenArguments = 1ull << 63;
    std::vector<Value> m_writtenArguments;
    std::vector<std::string> m_textChunks;
    std::vector<std::vector<std::uint32_t>> m_writtenExtents;
    std::uint64_t m_nextId = 0; // 0 until the first instance is created
};

} // namespace ifcengine
