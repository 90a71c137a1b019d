// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/text/StrokeGlyph.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace xqtgl;

namespace {

const float largest = std::numeric_limits<float>::max();

/// Counts the warnings logged while it lives.
class WarningCounter
{
public:
    WarningCounter() { s_count = 0, m_previous = qInstallMessageHandler(&WarningCounter::handle); }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

/// A store ready for use, as its creator leaves it.
std::unique_ptr<RenderStore> clearedStore(const RenderStoreLimits& limits = RenderStoreLimits())
{
    auto store = std::make_unique<RenderStore>(limits);
    store->clear();
    return store;
}

/// A line chunk between the two points.
std::uint32_t addLine(RenderStore& store, std::uint32_t entry, const Vector3f& a, const Vector3f& b,
    std::uint32_t flags = 0)
{
    const float positions[6] = { a[0], a[1], a[2], b[0], b[1], b[2] };
    const std::uint32_t indices[2] = { 0, 1 };
    return store.addChunk(
        entry, PrimitiveLines, positions, nullptr, nullptr, 2, indices, 2, 0, 0, flags);
}

std::vector<Vector3f> chunkPositions(const RenderStore& store, std::uint32_t chunk)
{
    std::vector<Vector3f> result;
    const float* p = store.positions(chunk);
    for (std::uint32_t v = 0; v < store.vertexCount(chunk); ++v)
        result.push_back({ p[3 * v], p[3 * v + 1], p[3 * v + 2] });
    return result;
}

bool fuzzyEqual(const Vector3f& a, const Vector3f& b)
{
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-5f)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(xqtgl::Vector3f)

/// The render store: entries and chunks, their numbers and boxes, vertex merging, text, and
/// what happens at its capacities.
class TestRenderStore : public QObject
{
    Q_OBJECT

private slots:
    void clearHandsOutOneAgain();
    void clearFreesEveryChunk();
    void newEntryHasEmptyBoxAndNoChunks();
    void releasedEntriesAreReusedLastFirst();
    void releaseIgnoresReservedAndUnknownEntries();
    void addChunkCopiesTheArrays();
    void addChunkOfNothingStoresNothing_data();
    void addChunkOfNothingStoresNothing();
    void onePointChunkGetsUnitBox();
    void collinearChunkKeepsFlatAxes();
    void entryBoxSkipsAuxiliaryChunks();
    void chunksAreLinkedInOrder();
    void removingTheMiddleChunkKeepsTheOthers();
    void removingTheOnlyChunkEmptiesTheEntry();
    void removingWhileWalkingDeletesOneRole();
    void clearEntryFreesItsChunksForReuse();
    void materialsAreWrittenByNumber();
    void flagBitsAreSetAndClearedByNumber();
    void welding_data();
    void welding();
    void weldingKeepsOptionalArrays();
    void textStoresGlyphSegments();
    void textPlacement_data();
    void textPlacement();
    void textWithoutStrokesStoresNothing_data();
    void textWithoutStrokesStoresNothing();
    void charactersWithoutGlyphAdvance();
    void tablesGrowKeepingTheirContents();
    void fullEntryTableRefusesAndLogsOnce();
    void fullChunkTableRefusesAndLogsOnce();
    void unallocatableDataBlockStoresNothing();
};

void TestRenderStore::clearHandsOutOneAgain()
{
    auto store = clearedStore();
    QCOMPARE(store->entryCount(), 1u);
    QCOMPARE(store->chunkCount(), 1u);
    const std::uint32_t entry = store->allocateEntry();
    QCOMPARE(entry, 1u);
    QVERIFY(addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 }) == 1u);
    store->allocateEntry();
    store->releaseEntry(2);

    store->clear();
    QCOMPARE(store->allocateEntry(), 1u);
    QCOMPARE(store->allocateChunk(), 1u);
}

void TestRenderStore::clearFreesEveryChunk()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    QVERIFY(store->positions(chunk));
    store->clear();
    QVERIFY(!store->positions(chunk));
    QCOMPARE(store->vertexCount(chunk), 0u);
    QCOMPARE(store->indexCount(chunk), 0u);
    QVERIFY(store->isEntryBoxEmpty(0));
    QCOMPARE(store->firstChunk(0), 0u);
}

void TestRenderStore::newEntryHasEmptyBoxAndNoChunks()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    QVERIFY(store->isEntryBoxEmpty(entry));
    QVERIFY(store->entryBoxMin(entry) == (Vector3f { largest, largest, largest }));
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { -largest, -largest, -largest }));
    QCOMPARE(store->firstChunk(entry), 0u);
    QCOMPARE(store->lastChunk(entry), 0u);

    // A reused number starts empty too.
    addLine(*store, entry, { 0, 0, 0 }, { 1, 1, 1 });
    store->releaseEntry(entry);
    QCOMPARE(store->allocateEntry(), entry);
    QVERIFY(store->isEntryBoxEmpty(entry));
    QCOMPARE(store->firstChunk(entry), 0u);
}

void TestRenderStore::releasedEntriesAreReusedLastFirst()
{
    auto store = clearedStore();
    for (std::uint32_t expected = 1; expected <= 10; ++expected)
        QCOMPARE(store->allocateEntry(), expected);
    store->releaseEntry(7);
    store->releaseEntry(9);
    QCOMPARE(store->allocateEntry(), 9u);
    QCOMPARE(store->allocateEntry(), 7u);
    QCOMPARE(store->allocateEntry(), 11u);
}

void TestRenderStore::releaseIgnoresReservedAndUnknownEntries()
{
    auto store = clearedStore();
    store->allocateEntry();
    store->releaseEntry(0);
    store->releaseEntry(2);
    store->releaseEntry(1000);
    QCOMPARE(store->allocateEntry(), 2u);
    store->clearEntry(0);
    store->clearEntry(50);
    QCOMPARE(store->entryCount(), 3u);
}

void TestRenderStore::addChunkCopiesTheArrays()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    std::vector<float> positions = { 0, 0, 0, 1, 0, 0, 0, 2, 0 };
    std::vector<float> normals = { 0, 0, 1, 0, 0, 1, 0, 0, 1 };
    std::vector<float> texCoords = { 0, 0, 1, 0, 0, 1 };
    std::vector<std::uint32_t> indices = { 0, 1, 2 };
    const std::uint32_t chunk = store->addChunk(entry, PrimitiveTriangles, positions.data(),
        normals.data(), texCoords.data(), 3, indices.data(), 3, 12, 5, 0x10);
    QCOMPARE(chunk, 1u);
    // The store keeps copies: the caller's arrays may go.
    positions.assign(9, -1.0f);
    normals.assign(9, -1.0f);
    texCoords.assign(6, -1.0f);
    indices.assign(3, 9);

    QCOMPARE(store->chunkKind(chunk), std::uint32_t(PrimitiveTriangles));
    QCOMPARE(store->chunkRole(chunk), 5u);
    QCOMPARE(store->chunkFlags(chunk), 0x11u);
    QCOMPARE(store->vertexCount(chunk), 3u);
    QCOMPARE(store->indexCount(chunk), 3u);
    QCOMPARE(store->assignedMaterial(chunk), 12u);
    QCOMPARE(store->effectiveMaterial(chunk), 0u);
    QCOMPARE(store->positions(chunk)[7], 2.0f);
    QCOMPARE(store->normals(chunk)[8], 1.0f);
    QCOMPARE(store->texCoords(chunk)[2], 1.0f);
    QCOMPARE(store->indices(chunk)[2], 2u);
    QVERIFY(store->chunkCenter(chunk) == (Vector3f { 0.5f, 1.0f, 0.0f }));
    QVERIFY(store->chunkHalfExtents(chunk) == (Vector3f { 0.5f, 1.0f, 0.0f }));
    QVERIFY(qFuzzyCompare(store->chunkRadius(chunk), std::sqrt(1.25f)));
    QVERIFY(store->entryBoxMin(entry) == (Vector3f { 0, 0, 0 }));
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 1, 2, 0 }));

    // Without the optional arrays their pointers stay null.
    const float point[3] = { 1, 1, 1 };
    const std::uint32_t zero = 0;
    const std::uint32_t bare
        = store->addChunk(entry, PrimitivePoints, point, nullptr, nullptr, 1, &zero, 1, 0, 0, 0);
    QVERIFY(!store->normals(bare));
    QVERIFY(!store->texCoords(bare));
    QCOMPARE(store->indices(bare)[0], 0u);
}

void TestRenderStore::addChunkOfNothingStoresNothing_data()
{
    QTest::addColumn<quint32>("vertexCount");
    QTest::addColumn<quint32>("indexCount");
    QTest::addColumn<bool>("reservedEntry");

    QTest::newRow("no indices") << 2u << 0u << false;
    QTest::newRow("no vertices") << 0u << 2u << false;
    QTest::newRow("reserved entry") << 2u << 2u << true;
}

void TestRenderStore::addChunkOfNothingStoresNothing()
{
    QFETCH(quint32, vertexCount);
    QFETCH(quint32, indexCount);
    QFETCH(bool, reservedEntry);

    auto store = clearedStore();
    const std::uint32_t entry = reservedEntry ? 0 : store->allocateEntry();
    const float positions[6] = { 0, 0, 0, 1, 1, 1 };
    const std::uint32_t indices[2] = { 0, 1 };
    QCOMPARE(store->addChunk(entry, PrimitiveLines, positions, nullptr, nullptr, vertexCount,
                 indices, indexCount, 0, 0, 0),
        0u);
    QCOMPARE(store->chunkCount(), 1u);
    QCOMPARE(store->firstChunk(entry), 0u);
    QVERIFY(store->isEntryBoxEmpty(entry));
    // An entry number never handed out is refused as well.
    QCOMPARE(
        store->addChunk(40, PrimitiveLines, positions, nullptr, nullptr, 2, indices, 2, 0, 0, 0),
        0u);
}

void TestRenderStore::onePointChunkGetsUnitBox()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    // Several vertices, all at one place.
    const float positions[9] = { 2, 3, 4, 2, 3, 4, 2, 3, 4 };
    const std::uint32_t indices[3] = { 0, 1, 2 };
    const std::uint32_t chunk = store->addChunk(
        entry, PrimitivePoints, positions, nullptr, nullptr, 3, indices, 3, 0, 0, 0);
    QVERIFY(store->chunkCenter(chunk) == (Vector3f { 2, 3, 4 }));
    QVERIFY(store->chunkHalfExtents(chunk) == (Vector3f { 0.5f, 0.5f, 0.5f }));
    QVERIFY(std::fabs(store->chunkRadius(chunk) - 0.8660254f) < 1e-6f);
    QVERIFY(store->entryBoxMin(entry) == (Vector3f { 1.5f, 2.5f, 3.5f }));
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 2.5f, 3.5f, 4.5f }));
}

void TestRenderStore::collinearChunkKeepsFlatAxes()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk = addLine(*store, entry, { 0, 5, 7 }, { 2, 5, 7 });
    QVERIFY(store->chunkHalfExtents(chunk) == (Vector3f { 1, 0, 0 }));
    QCOMPARE(store->chunkRadius(chunk), 1.0f);
    QVERIFY(store->entryBoxMin(entry) == (Vector3f { 0, 5, 7 }));
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 2, 5, 7 }));
    QVERIFY(!store->isEntryBoxEmpty(entry));
}

void TestRenderStore::entryBoxSkipsAuxiliaryChunks()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    addLine(*store, entry, { 0, 0, 0 }, { 1, 1, 1 }, RenderStore::ChunkAuxiliary);
    addLine(*store, entry, { -5, 0, 0 }, { 5, 0, 0 }, RenderStore::ChunkAuxiliary);
    QVERIFY(store->isEntryBoxEmpty(entry));
    store->updateEntryBounds(entry);
    QVERIFY(store->isEntryBoxEmpty(entry));

    const std::uint32_t counted = addLine(*store, entry, { 0, 0, 0 }, { 1, 1, 1 });
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 1, 1, 1 }));
    store->removeChunk(entry, counted);
    QVERIFY(store->isEntryBoxEmpty(entry));
}

void TestRenderStore::chunksAreLinkedInOrder()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t a = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    const std::uint32_t b = addLine(*store, entry, { 0, 0, 0 }, { 0, 1, 0 });
    const std::uint32_t c = addLine(*store, entry, { 0, 0, 0 }, { 0, 0, 1 });
    QCOMPARE(store->firstChunk(entry), a);
    QCOMPARE(store->lastChunk(entry), c);
    QCOMPARE(store->nextChunk(a), b);
    QCOMPARE(store->nextChunk(b), c);
    QCOMPARE(store->nextChunk(c), 0u);
    QCOMPARE(store->previousChunk(a), 0u);
    QCOMPARE(store->previousChunk(c), b);
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 1, 1, 1 }));
}

void TestRenderStore::removingTheMiddleChunkKeepsTheOthers()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t a = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    const std::uint32_t b = addLine(*store, entry, { 0, 0, 0 }, { 0, 9, 0 });
    const std::uint32_t c = addLine(*store, entry, { 0, 0, 0 }, { 0, 0, 1 });

    QCOMPARE(store->removeChunk(entry, b), c);
    QCOMPARE(store->firstChunk(entry), a);
    QCOMPARE(store->lastChunk(entry), c);
    QCOMPARE(store->nextChunk(a), c);
    QCOMPARE(store->previousChunk(c), a);
    QVERIFY(!store->positions(b));
    QVERIFY(store->positions(a));
    QVERIFY(store->positions(c));
    // The box shrinks to the remaining chunks.
    QVERIFY(store->entryBoxMax(entry) == (Vector3f { 1, 0, 1 }));
    // The freed number is handed out next.
    QCOMPARE(addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 }), b);
}

void TestRenderStore::removingTheOnlyChunkEmptiesTheEntry()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t only = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    QCOMPARE(store->removeChunk(entry, only), 0u);
    QCOMPARE(store->firstChunk(entry), 0u);
    QCOMPARE(store->lastChunk(entry), 0u);
    QVERIFY(store->isEntryBoxEmpty(entry));
    QCOMPARE(store->removeChunk(0, only), 0u);
    QCOMPARE(store->removeChunk(entry, 0), 0u);
}

void TestRenderStore::removingWhileWalkingDeletesOneRole()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const float positions[6] = { 0, 0, 0, 1, 0, 0 };
    const std::uint32_t indices[2] = { 0, 1 };
    for (std::uint32_t role : { 0u, 8u, 0u, 8u, 8u })
        store->addChunk(
            entry, PrimitiveLines, positions, nullptr, nullptr, 2, indices, 2, 0, role, 0);

    for (std::uint32_t chunk = store->firstChunk(entry); chunk != 0;) {
        if (store->chunkRole(chunk) == 8)
            chunk = store->removeChunk(entry, chunk);
        else
            chunk = store->nextChunk(chunk);
    }
    std::vector<std::uint32_t> left;
    for (std::uint32_t chunk = store->firstChunk(entry); chunk != 0;
         chunk = store->nextChunk(chunk))
        left.push_back(chunk);
    QCOMPARE(left, (std::vector<std::uint32_t> { 1, 3 }));
    QCOMPARE(store->lastChunk(entry), 3u);
}

void TestRenderStore::clearEntryFreesItsChunksForReuse()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t a = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    const std::uint32_t b = addLine(*store, entry, { 0, 0, 0 }, { 0, 1, 0 });
    store->clearEntry(entry);
    QCOMPARE(store->firstChunk(entry), 0u);
    QVERIFY(store->isEntryBoxEmpty(entry));
    QVERIFY(!store->positions(a));
    QVERIFY(!store->positions(b));
    // Freed in list order, so the last one comes back first.
    QCOMPARE(store->allocateChunk(), b);
    QCOMPARE(store->allocateChunk(), a);
    QCOMPARE(store->allocateChunk(), 3u);
}

void TestRenderStore::materialsAreWrittenByNumber()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 });
    store->setAssignedMaterial(chunk, 30);
    store->setEffectiveMaterial(chunk, 4);
    QCOMPARE(store->assignedMaterial(chunk), 30u);
    QCOMPARE(store->effectiveMaterial(chunk), 4u);
    // The reserved chunk and unknown numbers are not written.
    store->setEffectiveMaterial(0, 4);
    store->setEffectiveMaterial(99, 4);
    QCOMPARE(store->effectiveMaterial(0), 0u);
}

void TestRenderStore::flagBitsAreSetAndClearedByNumber()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk
        = addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 }, RenderStore::ChunkAuxiliary);
    store->setChunkFlags(chunk, RenderStore::ChunkInUse, false);
    QCOMPARE(store->chunkFlags(chunk), std::uint32_t(RenderStore::ChunkAuxiliary));
    store->setChunkFlags(chunk, RenderStore::ChunkInUse | 0x10, true);
    QCOMPARE(store->chunkFlags(chunk), 0x13u);
    // The reserved chunk and unknown numbers are not written.
    store->setChunkFlags(0, 0x10, true);
    store->setChunkFlags(99, 0x10, true);
    QCOMPARE(store->chunkFlags(0), 0u);
}

void TestRenderStore::welding_data()
{
    QTest::addColumn<std::vector<float>>("positions");
    QTest::addColumn<std::vector<float>>("normals");
    QTest::addColumn<std::vector<float>>("texCoords");
    QTest::addColumn<std::vector<std::uint32_t>>("indices");

    const std::vector<float> none;
    QTest::newRow("equal vertices")
        << std::vector<float>(15, 2.5f) << none << none << std::vector<std::uint32_t>(5, 0);
    QTest::newRow("differing normals")
        << std::vector<float> { 1, 2, 3, 1, 2, 3 } << std::vector<float> { 0, 0, 1, 0, 1, 0 }
        << none << std::vector<std::uint32_t> { 0, 1 };
    QTest::newRow("differing texture coordinates")
        << std::vector<float> { 1, 2, 3, 1, 2, 3 } << none << std::vector<float> { 0, 0, 0, 1 }
        << std::vector<std::uint32_t> { 0, 1 };
    QTest::newRow("signed zeros are equal") << std::vector<float> { 0, 0, 0, -0.0f, 0, -0.0f }
                                            << none << none << std::vector<std::uint32_t> { 0, 0 };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("not-a-number equals nothing") << std::vector<float> { nan, 0, 0, nan, 0,
        0 } << none << none << std::vector<std::uint32_t> { 0, 1 };
    QTest::newRow("shared corners of two triangles")
        << std::vector<float> { 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0 } << none
        << none << std::vector<std::uint32_t> { 0, 1, 2, 2, 3, 0 };
    QTest::newRow("huge coordinates")
        << std::vector<float> { 3e38f, 3e38f, 3e38f, 1e7f, 2e7f, 3e7f, 3e38f, 3e38f, 3e38f } << none
        << none << std::vector<std::uint32_t> { 0, 1, 0 };
}

void TestRenderStore::welding()
{
    QFETCH(std::vector<float>, positions);
    QFETCH(std::vector<float>, normals);
    QFETCH(std::vector<float>, texCoords);
    QFETCH(std::vector<std::uint32_t>, indices);

    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const auto count = static_cast<std::uint32_t>(positions.size() / 3);
    const std::uint32_t chunk = store->addWeldedChunk(entry, PrimitiveTriangles, positions.data(),
        normals.empty() ? nullptr : normals.data(), texCoords.empty() ? nullptr : texCoords.data(),
        count, 6, 2, 0);
    QVERIFY(chunk != 0);
    QCOMPARE(store->indexCount(chunk), count);
    const std::vector<std::uint32_t> stored(
        store->indices(chunk), store->indices(chunk) + store->indexCount(chunk));
    QCOMPARE(stored, indices);
    QCOMPARE(store->vertexCount(chunk), *std::max_element(indices.begin(), indices.end()) + 1);
    QCOMPARE(store->assignedMaterial(chunk), 6u);
    QCOMPARE(store->chunkRole(chunk), 2u);
    // Every index still points at the vertex it stood for.
    for (std::uint32_t i = 0; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const float original = positions[3 * i + axis];
            const float kept = store->positions(chunk)[3 * stored[i] + axis];
            QVERIFY(kept == original || (std::isnan(kept) && std::isnan(original)));
        }
    }
}

void TestRenderStore::weldingKeepsOptionalArrays()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const float positions[9] = { 0, 0, 0, 1, 0, 0, 0, 0, 0 };
    const float normals[9] = { 0, 0, 1, 0, 0, 1, 0, 0, 1 };
    const float texCoords[6] = { 0.5f, 0.25f, 1, 1, 0.5f, 0.25f };
    const std::uint32_t chunk = store->addWeldedChunk(
        entry, PrimitiveTriangles, positions, normals, texCoords, 3, 0, 0, 0);
    QCOMPARE(store->vertexCount(chunk), 2u);
    QCOMPARE(store->normals(chunk)[5], 1.0f);
    QCOMPARE(store->texCoords(chunk)[0], 0.5f);
    QCOMPARE(store->texCoords(chunk)[3], 1.0f);

    const std::uint32_t bare
        = store->addWeldedChunk(entry, PrimitiveTriangles, positions, nullptr, nullptr, 3, 0, 0, 0);
    QVERIFY(!store->normals(bare));
    QVERIFY(!store->texCoords(bare));
    QCOMPARE(
        store->addWeldedChunk(0, PrimitiveTriangles, positions, nullptr, nullptr, 3, 0, 0, 0), 0u);
    QCOMPARE(
        store->addWeldedChunk(entry, PrimitiveTriangles, positions, nullptr, nullptr, 0, 0, 0, 0),
        0u);
}

void TestRenderStore::textStoresGlyphSegments()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk
        = store->addText(entry, "A", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, 24, 3, 2);
    QVERIFY(chunk != 0);
    QCOMPARE(store->chunkKind(chunk), std::uint32_t(PrimitiveLines));
    QCOMPARE(store->vertexCount(chunk), 5u);
    QCOMPARE(store->indexCount(chunk), 6u);
    QCOMPARE(store->assignedMaterial(chunk), 24u);
    QCOMPARE(store->chunkRole(chunk), 3u);
    QCOMPARE(store->chunkFlags(chunk), 3u);
    const std::vector<Vector3f> points = chunkPositions(*store, chunk);
    const float unit = 1.0f / 114.0f;
    // The apex, shared by the two strokes of the first polyline, is stored once.
    QVERIFY(fuzzyEqual(points[0], { 0, 0, 0 }));
    QVERIFY(fuzzyEqual(points[1], { 50 * unit, 100 * unit, 0 }));
    QVERIFY(fuzzyEqual(points[2], { 100 * unit, 0, 0 }));
    QVERIFY(fuzzyEqual(points[3], { 25 * unit, 50 * unit, 0 }));
    const std::vector<std::uint32_t> indices(store->indices(chunk), store->indices(chunk) + 6);
    QCOMPARE(indices, (std::vector<std::uint32_t> { 0, 1, 1, 2, 3, 4 }));
}

void TestRenderStore::textPlacement_data()
{
    QTest::addColumn<Vector3f>("position");
    QTest::addColumn<Vector3f>("angles");
    QTest::addColumn<Vector3f>("scale");
    QTest::addColumn<Vector3f>("apex");

    const float x = 50.0f / 114.0f, y = 100.0f / 114.0f;
    const float quarter = float(M_PI / 2);
    QTest::newRow("moved") << Vector3f { 10, 20, 30 } << Vector3f {} << Vector3f { 1, 1, 1 }
                           << Vector3f { 10 + x, 20 + y, 30 };
    QTest::newRow("scaled") << Vector3f {} << Vector3f {} << Vector3f { 2, 3, 4 }
                            << Vector3f { 2 * x, 3 * y, 0 };
    QTest::newRow("turned about z") << Vector3f {} << Vector3f { 0, 0, quarter }
                                    << Vector3f { 1, 1, 1 } << Vector3f { -y, x, 0 };
    QTest::newRow("stood up about x") << Vector3f {} << Vector3f { quarter, 0, 0 }
                                      << Vector3f { 1, 1, 1 } << Vector3f { x, 0, y };
    QTest::newRow("turned about y") << Vector3f {} << Vector3f { 0, quarter, 0 }
                                    << Vector3f { 1, 1, 1 } << Vector3f { 0, y, -x };
    // Rotated first, then scaled, then moved.
    QTest::newRow("all three") << Vector3f { 1, 1, 1 } << Vector3f { 0, 0, quarter }
                               << Vector3f { 2, 2, 2 } << Vector3f { 1 - 2 * y, 1 + 2 * x, 1 };
}

void TestRenderStore::textPlacement()
{
    QFETCH(Vector3f, position);
    QFETCH(Vector3f, angles);
    QFETCH(Vector3f, scale);
    QFETCH(Vector3f, apex);

    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    const std::uint32_t chunk = store->addText(entry, "A", position, angles, scale, 0, 0, 0);
    const std::vector<Vector3f> points = chunkPositions(*store, chunk);
    QVERIFY(fuzzyEqual(points[0], position));
    QVERIFY2(fuzzyEqual(points[1], apex),
        qPrintable(QString("%1 %2 %3").arg(points[1][0]).arg(points[1][1]).arg(points[1][2])));
}

void TestRenderStore::textWithoutStrokesStoresNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray("   ");
    QTest::newRow("control characters") << QByteArray("\x01\x7f\n");
}

void TestRenderStore::textWithoutStrokesStoresNothing()
{
    QFETCH(QByteArray, text);

    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    QCOMPARE(store->addText(entry, text, { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, 0, 0, 0), 0u);
    QCOMPARE(store->firstChunk(entry), 0u);
    QCOMPARE(store->chunkCount(), 1u);
}

void TestRenderStore::charactersWithoutGlyphAdvance()
{
    auto store = clearedStore();
    const std::uint32_t entry = store->allocateEntry();
    for (const QByteArray& text : { QByteArray("\x01"
                                               "A"),
             QByteArray(" A") }) {
        const std::uint32_t chunk
            = store->addText(entry, text, { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, 0, 0, 0);
        QVERIFY(fuzzyEqual(chunkPositions(*store, chunk)[0], { strokeGlyphAdvance(), 0, 0 }));
    }
    // Two characters: the second starts one unit further.
    const std::uint32_t chunk
        = store->addText(entry, "AA", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, 0, 0, 0);
    QCOMPARE(store->indexCount(chunk), 12u);
    QCOMPARE(store->vertexCount(chunk), 10u);
    QVERIFY(fuzzyEqual(chunkPositions(*store, chunk)[5], { 1, 0, 0 }));
}

void TestRenderStore::tablesGrowKeepingTheirContents()
{
    auto store = clearedStore();
    const std::uint32_t count = 5000;
    for (std::uint32_t i = 1; i < count; ++i) {
        const std::uint32_t entry = store->allocateEntry();
        QCOMPARE(entry, i);
        const float point[3] = { float(i), 0, 0 };
        const std::uint32_t zero = 0;
        QCOMPARE(
            store->addChunk(entry, PrimitivePoints, point, nullptr, nullptr, 1, &zero, 1, i, 0, 0),
            i);
    }
    for (std::uint32_t i : { 1u, 1023u, 1024u, 2500u, count - 1 }) {
        QCOMPARE(store->entryBoxMin(i)[0], float(i) - 0.5f);
        QCOMPARE(store->chunkCenter(i)[0], float(i));
        QCOMPARE(store->chunkCenters()[3 * i], float(i));
        QCOMPARE(store->assignedMaterial(i), i);
        QCOMPARE(store->firstChunk(i), i);
        QCOMPARE(store->positions(i)[0], float(i));
    }
}

void TestRenderStore::fullEntryTableRefusesAndLogsOnce()
{
    RenderStoreLimits limits;
    limits.entries = 4;
    auto store = clearedStore(limits);
    WarningCounter warnings;
    QCOMPARE(store->allocateEntry(), 1u);
    QCOMPARE(store->allocateEntry(), 2u);
    QCOMPARE(store->allocateEntry(), 3u);
    QCOMPARE(store->allocateEntry(), 0u);
    QCOMPARE(store->allocateEntry(), 0u);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(store->entryCount(), 4u);
    // Released numbers are still handed out.
    store->releaseEntry(2);
    QCOMPARE(store->allocateEntry(), 2u);
    QCOMPARE(warnings.count(), 1);
}

void TestRenderStore::fullChunkTableRefusesAndLogsOnce()
{
    RenderStoreLimits limits;
    limits.chunks = 3;
    auto store = clearedStore(limits);
    const std::uint32_t entry = store->allocateEntry();
    WarningCounter warnings;
    QCOMPARE(addLine(*store, entry, { 0, 0, 0 }, { 1, 0, 0 }), 1u);
    QCOMPARE(addLine(*store, entry, { 0, 0, 0 }, { 0, 1, 0 }), 2u);
    QCOMPARE(warnings.count(), 0);

    QCOMPARE(addLine(*store, entry, { 0, 0, 0 }, { 0, 0, 9 }), 0u);
    QCOMPARE(store->addWeldedChunk(entry, PrimitiveLines, std::vector<float>(6, 1.0f).data(),
                 nullptr, nullptr, 2, 0, 0, 0),
        0u);
    QCOMPARE(store->addText(entry, "A", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, 0, 0, 0), 0u);
    QCOMPARE(store->allocateChunk(), 0u);
    QCOMPARE(warnings.count(), 1);
    // Nothing of the refused chunks reached the entry.
    QCOMPARE(store->lastChunk(entry), 2u);
    QCOMPARE(store->nextChunk(2), 0u);
    QCOMPARE(store->entryBoxMax(entry)[2], 0.0f);

    // After clear the table is usable again and a new refusal is logged again.
    store->clear();
    const std::uint32_t again = store->allocateEntry();
    QCOMPARE(addLine(*store, again, { 0, 0, 0 }, { 1, 0, 0 }), 1u);
    QCOMPARE(addLine(*store, again, { 0, 0, 0 }, { 1, 0, 0 }), 2u);
    QCOMPARE(addLine(*store, again, { 0, 0, 0 }, { 1, 0, 0 }), 0u);
    QCOMPARE(warnings.count(), 2);
}

void TestRenderStore::unallocatableDataBlockStoresNothing()
{
    RenderStoreLimits limits;
    // Room for one line of two vertices and two indices, not for more.
    limits.blockBytes = 2 * 12 + 2 * 4;
    auto store = clearedStore(limits);
    const std::uint32_t entry = store->allocateEntry();
    WarningCounter warnings;
    const float positions[9] = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    const std::uint32_t indices[3] = { 0, 1, 2 };
    QCOMPARE(store->addChunk(
                 entry, PrimitiveTriangles, positions, nullptr, nullptr, 3, indices, 3, 0, 0, 0),
        0u);
    QCOMPARE(store->addChunk(
                 entry, PrimitiveLines, positions, positions, nullptr, 2, indices, 2, 0, 0, 0),
        0u);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(store->firstChunk(entry), 0u);
    QVERIFY(store->isEntryBoxEmpty(entry));
    // No chunk number was used up by the failures.
    QCOMPARE(
        store->addChunk(entry, PrimitiveLines, positions, nullptr, nullptr, 2, indices, 2, 0, 0, 0),
        1u);
}

QTEST_APPLESS_MAIN(TestRenderStore)
#include "tst_renderStore.moc"
