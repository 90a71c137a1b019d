// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/SceneGraph.h"

#include <QtTest>

#include <cstdint>
#include <vector>

using domainGeometry3D::SceneGraph;

namespace {

std::vector<std::uint32_t> allFlags(const SceneGraph& scene)
{
    std::vector<std::uint32_t> flags;
    for (std::uint32_t n = 1; n <= scene.entryCount(); ++n)
        flags.push_back(scene.entryFlags(n));
    return flags;
}

} // namespace

/// The scene graph's entry table: which entry numbers are valid, and the Fixed flag.
class TestSceneGraphEntries : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreNumberedFromOne();
    void validEntries_data();
    void validEntries();
    void fixedFlagChangesNothingElse();
    void invalidEntriesKeepEveryFlag_data();
    void invalidEntriesKeepEveryFlag();
    void fullTableRefusesEntries();
};

void TestSceneGraphEntries::entriesAreNumberedFromOne()
{
    SceneGraph scene;
    QCOMPARE(scene.entryCount(), 0u);
    QCOMPARE(scene.appendEntry(SceneGraph::Shown), 1u);
    QCOMPARE(scene.appendEntry(SceneGraph::Shown | SceneGraph::HasGeometry), 2u);
    QCOMPARE(scene.entryCount(), 2u);
    QCOMPARE(scene.entryFlags(2), std::uint32_t(SceneGraph::Shown | SceneGraph::HasGeometry));
}

void TestSceneGraphEntries::validEntries_data()
{
    QTest::addColumn<std::uint32_t>("entry");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0 means no entry") << 0u << false;
    QTest::newRow("first") << 1u << true;
    QTest::newRow("the count") << 3u << true;
    QTest::newRow("one more than the count") << 4u << false;
    QTest::newRow("far beyond") << 0xffffffffu << false;
}

void TestSceneGraphEntries::validEntries()
{
    QFETCH(std::uint32_t, entry);
    QFETCH(bool, valid);
    SceneGraph scene;
    for (int i = 0; i < 3; ++i)
        scene.appendEntry(SceneGraph::Shown);
    QCOMPARE(scene.isValidEntry(entry), valid);
}

void TestSceneGraphEntries::fixedFlagChangesNothingElse()
{
    SceneGraph scene;
    const std::uint32_t others = SceneGraph::Shown | SceneGraph::Selected | SceneGraph::Locked;
    scene.appendEntry(others);
    scene.appendEntry(SceneGraph::Shown);
    scene.setFixed(1);
    QCOMPARE(scene.entryFlags(1), others | SceneGraph::Fixed);
    scene.setFixed(1);
    QCOMPARE(scene.entryFlags(1), others | SceneGraph::Fixed);
    QCOMPARE(scene.entryFlags(2), std::uint32_t(SceneGraph::Shown));
    scene.clearFixed(1);
    QCOMPARE(scene.entryFlags(1), others);
    scene.clearFixed(2);
    QCOMPARE(scene.entryFlags(2), std::uint32_t(SceneGraph::Shown));
}

void TestSceneGraphEntries::invalidEntriesKeepEveryFlag_data()
{
    QTest::addColumn<std::uint32_t>("entry");
    QTest::newRow("0") << 0u;
    QTest::newRow("one more than the count") << 3u;
}

void TestSceneGraphEntries::invalidEntriesKeepEveryFlag()
{
    QFETCH(std::uint32_t, entry);
    SceneGraph scene;
    scene.appendEntry(SceneGraph::Shown);
    scene.appendEntry(SceneGraph::Shown | SceneGraph::Fixed);
    const std::vector<std::uint32_t> before = allFlags(scene);
    scene.setFixed(entry);
    QCOMPARE(allFlags(scene), before);
    scene.clearFixed(entry);
    QCOMPARE(allFlags(scene), before);
    QCOMPARE(scene.entryCount(), 2u);
    QCOMPARE(scene.entryFlags(entry), 0u);
}

void TestSceneGraphEntries::fullTableRefusesEntries()
{
    QCOMPARE(SceneGraph::entryCapacity, 1u << 21);
    QCOMPARE(SceneGraph().entryLimit(), SceneGraph::entryCapacity);
    // A lower limit refuses the same way as the full capacity, without filling 2^21 entries.
    const std::uint32_t limit = 5;
    SceneGraph scene(limit);
    for (std::uint32_t n = 1; n < limit; ++n)
        scene.appendEntry(0);
    QCOMPARE(scene.appendEntry(SceneGraph::Shown), limit);
    QCOMPARE(scene.appendEntry(SceneGraph::Shown), 0u);
    QCOMPARE(scene.entryCount(), limit);
    QVERIFY(scene.isValidEntry(limit));
}

QTEST_GUILESS_MAIN(TestSceneGraphEntries)
#include "tst_sceneGraphEntries.moc"
