// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/painterOptionKeys.h"
#include "domainGeometry3D/scene/painterOptionsMap.h"

#include <QtTest>

#include <cmath>
#include <functional>

using domainGeometry3DGL::PainterOptions;
using Check = std::function<bool(const PainterOptions&)>;

Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(PainterOptions)

/// The painter options as a value and their key/value map, through which scripts read and
/// change them.
class TestPainterOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultMapHoldsEveryOption();
    void mapCarriesTheValues();
    void readingTheMap_data();
    void readingTheMap();
    void emptyMapKeepsTheOptions();
    void roundTripKeepsTheOptions_data();
    void roundTripKeepsTheOptions();
    void equalityComparesEveryField_data();
    void equalityComparesEveryField();
};

void TestPainterOptions::defaultMapHoldsEveryOption()
{
    const QVariantMap map = domainGeometry3DGL::painterOptionsToMap(PainterOptions());
    QCOMPARE(map.size(), 27);
    QCOMPARE(map.value(QStringLiteral("drawEdges")), QVariant(true));
    QCOMPARE(map.value(QStringLiteral("drawWired")), QVariant(true));
    QCOMPARE(map.value(QStringLiteral("pixelThreshold")), QVariant(10));
    QCOMPARE(map.value(QStringLiteral("alignmentsLabelScaleFactor")), QVariant(2.0));
    QCOMPARE(map.value(QStringLiteral("selectVisibleCompPartsOnly")), QVariant(true));
    // The lock colour's channels are the float 0.784, widened.
    const QVariantList lock = map.value(QStringLiteral("lockColor")).toList();
    QCOMPARE(lock.size(), 3);
    for (const QVariant& channel : lock) {
        QCOMPARE(channel.userType(), int(QMetaType::Double));
        QCOMPARE(channel.toDouble(), double(0.784f));
    }
}

void TestPainterOptions::mapCarriesTheValues()
{
    PainterOptions options;
    options.drawWired = false;
    options.edgesWidth = 3;
    options.edgesColor = basic::Color3(0.25f, 0.5f, 0.75f);
    options.scaleFactorNormals = 0.125;
    const QVariantMap map = domainGeometry3DGL::painterOptionsToMap(options);
    QCOMPARE(map.value(QStringLiteral("drawWired")), QVariant(false));
    QCOMPARE(map.value(QStringLiteral("drawEdges")), QVariant(false));
    QCOMPARE(map.value(QStringLiteral("edgesWidth")), QVariant(3));
    QCOMPARE(map.value(QStringLiteral("scaleFactorNormals")), QVariant(0.125));
    QCOMPARE(map.value(QStringLiteral("edgesColor")).toList(), QVariantList({ 0.25, 0.5, 0.75 }));
}

void TestPainterOptions::readingTheMap_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<Check>("check");

    QTest::newRow("drawEdges alone switches the edges off")
        << QVariantMap { { "drawEdges", false } }
        << Check([](const PainterOptions& o) { return !o.drawWired; });
    QTest::newRow("drawEdges wins over drawWired") << QVariantMap { { "drawWired", true },
        { "drawEdges", false } } << Check([](const PainterOptions& o) { return !o.drawWired; });
    QTest::newRow("drawEdges wins the other way too") << QVariantMap { { "drawWired", false },
        { "drawEdges", true } } << Check([](const PainterOptions& o) { return o.drawWired; });
    QTest::newRow("pixelThreshold 25")
        << QVariantMap { { "pixelThreshold", 25 } }
        << Check([](const PainterOptions& o) { return o.pixelThreshold == 25; });
    QTest::newRow("a text converts to a bool")
        << QVariantMap { { "drawOOBB", QStringLiteral("true") } }
        << Check([](const PainterOptions& o) { return o.drawOOBB; });
    QTest::newRow("a number 0 converts to false")
        << QVariantMap { { "drawSolid", 0 } }
        << Check([](const PainterOptions& o) { return !o.drawSolid; });
    QTest::newRow("a number text converts to a double")
        << QVariantMap { { "scaleFactorNormals", QStringLiteral("2.5") } }
        << Check([](const PainterOptions& o) { return o.scaleFactorNormals == 2.5; });
    QTest::newRow("a colour of three items")
        << QVariantMap { { "selectionColor", QVariantList { 0, 1, 0.5 } } }
        << Check([](const PainterOptions& o) {
               return o.selectionColor == basic::Color3(0.0f, 1.0f, 0.5f);
           });
    QTest::newRow("a colour of four items takes the first three")
        << QVariantMap { { "lockColor", QVariantList { 0.1, 0.2, 0.3, 0.4 } } }
        << Check([](const PainterOptions& o) {
               return o.lockColor == basic::Color3(0.1f, 0.2f, 0.3f);
           });
    QTest::newRow("a colour of two items is ignored") << QVariantMap {
        { "edgesColor", QVariantList { 1, 0 } }
    } << Check([](const PainterOptions& o) { return o.edgesColor == PainterOptions().edgesColor; });
    QTest::newRow("an empty colour list is ignored")
        << QVariantMap { { "selectionColor", QVariantList() } }
        << Check([](const PainterOptions& o) {
               return o.selectionColor == PainterOptions().selectionColor;
           });
    QTest::newRow("a colour that is no list is ignored")
        << QVariantMap { { "lockColor", QStringLiteral("red") } }
        << Check([](const PainterOptions& o) { return o.lockColor == PainterOptions().lockColor; });
    QTest::newRow("unknown keys are ignored") << QVariantMap { { "drawEverything", false },
        { "edgesWidth", 4 } } << Check([](const PainterOptions& o) {
        PainterOptions expected;
        expected.edgesWidth = 4;
        return o == expected;
    });
}

void TestPainterOptions::readingTheMap()
{
    QFETCH(QVariantMap, map);
    QFETCH(Check, check);
    PainterOptions options;
    domainGeometry3DGL::painterOptionsFromMap(options, map);
    QVERIFY(check(options));
}

void TestPainterOptions::emptyMapKeepsTheOptions()
{
    PainterOptions options;
    options.drawParts = false;
    options.pixelThreshold = 3;
    options.selectionColor = basic::Color3(0.0f, 1.0f, 0.0f);
    const PainterOptions before = options;
    domainGeometry3DGL::painterOptionsFromMap(options, QVariantMap());
    QCOMPARE(options, before);
}

void TestPainterOptions::roundTripKeepsTheOptions_data()
{
    QTest::addColumn<PainterOptions>("options");
    QTest::newRow("defaults") << PainterOptions();
    PainterOptions changed;
    changed.drawSolid = false;
    changed.drawWired = false;
    changed.edgesWidth = 7;
    changed.edgesColor = basic::Color3(0.1f, 0.2f, 0.3f);
    changed.cullSmallGeometry = false;
    changed.pixelThreshold = 42;
    changed.alignmentsLabelScaleFactor = 0.3;
    changed.lockColor = basic::Color3(0.9f, 0.8f, 0.7f);
    changed.scaleFactorNormals = 1e-3;
    changed.selectCompositeParts = false;
    changed.selectAllCompositeParts = true;
    QTest::newRow("every kind of field changed") << changed;
}

void TestPainterOptions::roundTripKeepsTheOptions()
{
    QFETCH(PainterOptions, options);
    PainterOptions read;
    read.drawTextures = !options.drawTextures;
    domainGeometry3DGL::painterOptionsFromMap(
        read, domainGeometry3DGL::painterOptionsToMap(options));
    QCOMPARE(read, options);
}

void TestPainterOptions::equalityComparesEveryField_data()
{
    QTest::addColumn<PainterOptions>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("a copy") << PainterOptions() << true;
    PainterOptions o;
    o.selectVisibleCompPartsOnly = false;
    QTest::newRow("the last bool") << o << false;
    o = PainterOptions();
    o.edgesColor.blue = 0.5000001f;
    QTest::newRow("one colour channel") << o << false;
    o = PainterOptions();
    o.scaleFactorNormals = std::nan("");
    QTest::newRow("a NaN double") << o << false;
    o = PainterOptions();
    o.alignmentsWidth = 6;
    QTest::newRow("an int") << o << false;
}

void TestPainterOptions::equalityComparesEveryField()
{
    QFETCH(PainterOptions, other);
    QFETCH(bool, equal);
    QCOMPARE(PainterOptions() == other, equal);
    QCOMPARE(other == other, !std::isnan(other.scaleFactorNormals));
}

QTEST_GUILESS_MAIN(TestPainterOptions)
#include "tst_painterOptions.moc"
