// SPDX-License-Identifier: GPL-3.0-or-later
// Chains of Boolean differences (each one's first operand the difference before it): every cut
// is made, with the exact volume, in products turned and placed far from the origin too; a cut
// that cannot be made is left out with a line naming the product; a solid cut by itself or by
// a copy of itself leaves nothing.

#include "tessellationSupport.h"

#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// The product's geometry with its placement's origin taken off the vertices, so that single
// precision keeps the volume of a product placed far away.
Geometry fetchNearOrigin(SdaiModel model, std::int64_t id)
{
    const SdaiInstance product = instance(model, id);
    double m[16];
    getInstanceDerivedTransformationMatrix(model, product, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5],
        &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14], &m[15]);
    SetVertexBufferOffset(model, -m[12], -m[13], -m[14]);
    const Geometry g = fetch(model, product);
    SetVertexBufferOffset(model, 0, 0, 0);
    return g;
}

} // namespace

class TestBooleanChains : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_model = 0;
    QtMessageHandler m_previous = nullptr;

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        m_model = open(ZELTA_TEST_DATA "/boolean-chains.ifc", "IFC4_ADD2_TC1.exp");
        QVERIFY(m_model);
    }

    void cleanupTestCase() { sdaiCloseModel(m_model); }

    void init()
    {
        g_messages.clear();
        m_previous = qInstallMessageHandler(collect);
    }

    void cleanup() { qInstallMessageHandler(m_previous); }

    void everyCutOfAChainIsMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("volume");
        const QString chains = QStringLiteral(ZELTA_TEST_DATA "/boolean-chains.ifc");
        QTest::newRow("three overlapping prisms, box turned at (1000, 2000)")
            << chains << 45 << 300 - 48.5;
        QTest::newRow("a pocket and two bars, box turned at (1000, 5432100)")
            << chains << 75 << 300 - 50.5;
        QTest::newRow("sixty cuts, each inside the next")
            << QStringLiteral(ZELTA_TEST_DATA "/shared-booleans.ifc") << 1474 << 484 - 60 * 0.5;
    }

    void everyCutOfAChainIsMade()
    {
        QFETCH(QString, file);
        QFETCH(int, id);
        QFETCH(double, volume);
        const SdaiModel model = open(file, "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        const Geometry g = fetchNearOrigin(model, id);
        sdaiCloseModel(model);
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-6 * volume,
            qPrintable(
                QStringLiteral("volume %1, expected %2").arg(g.volume(), 0, 'g', 12).arg(volume)));
        // Workers tessellate the file's other products meanwhile; only this one's lines count.
        const QStringList said = g_messages.filter(QStringLiteral("#%1:").arg(id));
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    }

    void openingsGoThroughWallsOfAnyOutline_data()
    {
        // A wall with mitred ends, 8.73 in all, turned and placed far away; its openings are
        // relative to it and pass through both its faces.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("opening");
        QTest::addColumn<double>("kept");
        QTest::addColumn<double>("depth");
        QTest::newRow("a door as deep as the wall") << 23 << 41 << 8.73 << 0.3;
        QTest::newRow("a round window through the wall clipped by a sloping plane")
            << 58 << 66 << 8.73 * 2.5 / 3 << 0.5;
    }

    void openingsGoThroughWallsOfAnyOutline()
    {
        QFETCH(int, id);
        QFETCH(int, opening);
        QFETCH(double, kept);
        QFETCH(double, depth);
        const SdaiModel model = open(ZELTA_TEST_DATA "/punched-walls.ifc", "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        // The hole is the opening's outline (its volume over its depth) times the wall's 0.3.
        const double hole = fetchNearOrigin(model, opening).volume() / depth * 0.3;
        const Geometry g = fetchNearOrigin(model, id);
        sdaiCloseModel(model);
        QVERIFY2(std::fabs(g.volume() - (kept - hole)) <= 1e-6 * kept,
            qPrintable(QStringLiteral("volume %1, expected %2").arg(g.volume()).arg(kept - hole)));
        const QStringList said = g_messages.filter(QStringLiteral("#%1:").arg(id));
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    }

    void aCutThatCannotBeMadeIsLeftOutAndSaid()
    {
        // The middle cut is an open shell: the other two are made, and the line names the
        // product and the shell.
        const Geometry g = fetchNearOrigin(m_model, 86);
        QVERIFY2(std::fabs(g.volume() - (300 - 45)) <= 1e-6 * 300,
            qPrintable(QString::number(g.volume())));
        // (A worker that made it ahead and the caller may both have said it.)
        const QStringList said = g_messages.filter(QStringLiteral("#86:"));
        QVERIFY(!said.isEmpty());
        for (const QString& line : said)
            QVERIFY2(line.contains("#81"), qPrintable(line));
    }

    void aSolidCutByItselfLeavesNothing_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("a turned block cut by itself") << 97;
        QTest::newRow("a box cut by a copy of itself") << 104;
    }

    void aSolidCutByItselfLeavesNothing()
    {
        QFETCH(int, id);
        std::int64_t vertices = -1, indices = -1;
        CalculateInstance(instance(m_model, id), &vertices, &indices, nullptr);
        cleanMemory(m_model, 0);
        QCOMPARE(vertices, std::int64_t(0));
        QCOMPARE(indices, std::int64_t(0));
    }
};

QTEST_GUILESS_MAIN(TestBooleanChains)
#include "tst_booleanChains.moc"
