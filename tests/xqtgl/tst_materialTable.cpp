// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/MaterialTable.h"

#include <QtTest>

using namespace xqtgl;

Q_DECLARE_METATYPE(xqtgl::Rgba)

/// The table of drawing materials: defaults, transparency, in-place changes and reuse of
/// released indices.
class TestMaterialTable : public QObject
{
    Q_OBJECT

private slots:
    void resetCreatesReservedRecordAndDefaults();
    void defaultEntries_data();
    void defaultEntries();
    void defaultFieldsNumberTheEntriesInOrder();
    void resetForgetsAddedAndReleasedEntries();
    void transparencyThreshold_data();
    void transparencyThreshold();
    void litRecordFollowsDiffuseAlphaOnly();
    void addStoresTheKindsFields();
    void setColorChangesOnlyColorWidthRecords_data();
    void setColorChangesOnlyColorWidthRecords();
    void setLitChangesOnlyLitRecords();
    void releasedIndicesAreReusedLastFirst();
    void reusedRecordStartsCleared();
    void releaseIgnoresMissingIndices();
    void noMaterialIsNeverHandedOut();
};

void TestMaterialTable::resetCreatesReservedRecordAndDefaults()
{
    MaterialTable table;
    QCOMPARE(table.size(), 0u);
    table.resetDefaults();
    QCOMPARE(table.size(), 26u);
    QVERIFY(!table.get(0));
    QVERIFY(table.get(1));
    QVERIFY(table.get(25));
    QVERIFY(!table.get(26));
}

void TestMaterialTable::defaultEntries_data()
{
    QTest::addColumn<quint32>("index");
    QTest::addColumn<quint32>("kind");
    QTest::addColumn<Rgba>("color");
    QTest::addColumn<float>("width");

    const float g = 0.784f;
    QTest::newRow("selected surface") << 1u << 1u << Rgba { 1, 1, 0, 1 } << 0.0f;
    QTest::newRow("second selection surface") << 2u << 1u << Rgba { 0, 1, 0, 1 } << 0.0f;
    QTest::newRow("flagged surface") << 3u << 1u << Rgba { g, g, g, 1 } << 0.0f;
    QTest::newRow("selected line") << 4u << 2u << Rgba { 1, 1, 0, 1 } << 2.0f;
    QTest::newRow("highlighted edge") << 7u << 2u << Rgba { 0, 1, 0, 1 } << 6.0f;
    QTest::newRow("hairline") << 12u << 2u << Rgba { 0, 0, 0, 1 } << 0.2f;
    QTest::newRow("blue axis") << 15u << 2u << Rgba { 0, 0, 1, 1 } << 4.0f;
    QTest::newRow("selected point") << 18u << 2u << Rgba { 1, 1, 0, 1 } << 8.0f;
    QTest::newRow("flagged scan point") << 22u << 2u << Rgba { g, g, g, 1 } << 4.0f;
    QTest::newRow("light grey line") << 23u << 2u << Rgba { 0.6f, 0.6f, 0.6f, 1 } << 1.0f;
    QTest::newRow("light text") << 25u << 2u << Rgba { 1, 1, 1, 1 } << 2.0f;
}

void TestMaterialTable::defaultEntries()
{
    QFETCH(quint32, index);
    QFETCH(quint32, kind);
    QFETCH(Rgba, color);
    QFETCH(float, width);

    MaterialTable table;
    table.resetDefaults();
    const MaterialRecord* record = table.get(index);
    QVERIFY(record);
    QCOMPARE(record->kind, kind);
    QVERIFY(record->color == color);
    QCOMPARE(record->width, width);
    QVERIFY(!record->isTransparent());
    QCOMPARE(record->texture, 0u);
}

void TestMaterialTable::defaultFieldsNumberTheEntriesInOrder()
{
    MaterialTable table;
    table.resetDefaults();
    const MaterialDefaults& d = table.defaults();
    const std::uint32_t fields[] = { d.selectedSurface, d.selectedSurfaceAlt, d.flaggedSurface,
        d.selectedLine, d.flaggedLine, d.selectedEdge, d.highlightEdge, d.edgeBlack, d.triangleEdge,
        d.normalLine, d.edgeGrey, d.hairline, d.dimmedLine, d.greenLine4, d.blueLine4, d.redLine4,
        d.greyLine2, d.selectedPoint, d.flaggedPoint, d.dimmedPoint, d.selectedScanPoint,
        d.flaggedScanPoint, d.lightGreyLine, d.textDark, d.textLight };
    for (std::uint32_t i = 0; i < MaterialTable::defaultEntryCount; ++i)
        QCOMPARE(fields[i], i + 1);
    for (std::uint32_t index = 1; index <= MaterialTable::defaultEntryCount; ++index)
        QVERIFY(!table.get(index)->isTransparent());
}

void TestMaterialTable::resetForgetsAddedAndReleasedEntries()
{
    MaterialTable table;
    table.resetDefaults();
    const std::uint32_t added = table.addFlat({ 1, 0, 0, 1 });
    QCOMPARE(added, 26u);
    table.addFlat({ 0, 1, 0, 1 });
    table.release(5);
    table.resetDefaults();
    QCOMPARE(table.size(), 26u);
    // Neither the released default nor the added entries come back.
    QCOMPARE(table.addFlat({ 0, 0, 1, 1 }), 26u);
    QCOMPARE(table.get(5)->kind, std::uint32_t(MaterialColorWidth));
}

void TestMaterialTable::transparencyThreshold_data()
{
    QTest::addColumn<float>("alpha");
    QTest::addColumn<bool>("transparent");

    QTest::newRow("opaque") << 1.0f << false;
    QTest::newRow("rounded from one") << 0.9999995f << false;
    QTest::newRow("just below the limit") << 0.999998f << true;
    QTest::newRow("half") << 0.5f << true;
    QTest::newRow("invisible") << 0.0f << true;
}

void TestMaterialTable::transparencyThreshold()
{
    QFETCH(float, alpha);
    QFETCH(bool, transparent);

    MaterialTable table;
    table.resetDefaults();
    QCOMPARE(table.get(table.addFlat({ 1, 0, 0, alpha }))->isTransparent(), transparent);
    QCOMPARE(table.get(table.addColor({ 1, 0, 0, alpha }, 3))->isTransparent(), transparent);
    const std::uint32_t lit
        = table.addLit({ 1, 1, 1, 1 }, { 1, 0, 0, alpha }, { 1, 1, 1, 1 }, 64, 0);
    QCOMPARE(table.get(lit)->isTransparent(), transparent);

    // Changing the colour recomputes the flag both ways.
    const std::uint32_t color = table.addColor({ 1, 0, 0, 1 }, 1);
    table.setColor(color, { 0, 1, 0, alpha }, 1);
    QCOMPARE(table.get(color)->isTransparent(), transparent);
    table.setColor(color, { 0, 1, 0, 1 }, 1);
    QVERIFY(!table.get(color)->isTransparent());
}

void TestMaterialTable::litRecordFollowsDiffuseAlphaOnly()
{
    MaterialTable table;
    table.resetDefaults();
    const std::uint32_t index
        = table.addLit({ 1, 1, 1, 0.2f }, { 1, 0, 0, 1 }, { 1, 1, 1, 0.3f }, 64, 0);
    QVERIFY(!table.get(index)->isTransparent());
    table.setLit(index, { 1, 1, 1, 1 }, { 1, 0, 0, 0.4f }, { 1, 1, 1, 1 }, 64, 0);
    QVERIFY(table.get(index)->isTransparent());

    // A lit record's colour field is not what counts.
    MaterialRecord* record = table.get(index);
    record->color = { 1, 1, 1, 1 };
    table.registerEntry(index);
    QVERIFY(record->isTransparent());
}

void TestMaterialTable::addStoresTheKindsFields()
{
    MaterialTable table;
    table.resetDefaults();
    const std::uint32_t lit
        = table.addLit({ 0.1f, 0.2f, 0.3f, 1 }, { 0.4f, 0.5f, 0.6f, 1 }, { 1, 1, 1, 1 }, 64, 17);
    const MaterialRecord* record = table.get(lit);
    QCOMPARE(record->kind, std::uint32_t(MaterialLit));
    QVERIFY(record->ambient == (Rgba { 0.1f, 0.2f, 0.3f, 1 }));
    QVERIFY(record->diffuse == (Rgba { 0.4f, 0.5f, 0.6f, 1 }));
    QVERIFY(record->specular == (Rgba { 1, 1, 1, 1 }));
    QCOMPARE(record->shininess, 64.0f);
    QCOMPARE(record->texture, 17u);

    const std::uint32_t flat = table.addFlat({ 0, 0, 1, 1 });
    QCOMPARE(table.get(flat)->kind, std::uint32_t(MaterialFlat));
    QVERIFY(table.get(flat)->color == (Rgba { 0, 0, 1, 1 }));
    const std::uint32_t color = table.addColor({ 0, 1, 1, 1 }, 5);
    QCOMPARE(table.get(color)->kind, std::uint32_t(MaterialColorWidth));
    QCOMPARE(table.get(color)->width, 5.0f);
    QCOMPARE(color, flat + 1);
}

void TestMaterialTable::setColorChangesOnlyColorWidthRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");

    QTest::newRow("lit") << int(MaterialLit) << false;
    QTest::newRow("flat") << int(MaterialFlat) << false;
    QTest::newRow("colour with width") << int(MaterialColorWidth) << true;
}

void TestMaterialTable::setColorChangesOnlyColorWidthRecords()
{
    QFETCH(int, kind);
    QFETCH(bool, changed);

    MaterialTable table;
    table.resetDefaults();
    const Rgba before { 1, 0, 0, 1 };
    std::uint32_t index = 0;
    switch (kind) {
    case MaterialLit:
        index = table.addLit(before, before, before, 10, 0);
        break;
    case MaterialFlat:
        index = table.addFlat(before);
        break;
    default:
        index = table.addColor(before, 1);
        break;
    }
    const MaterialRecord copy = *table.get(index);
    table.setColor(index, { 0, 0, 1, 0.5f }, 7);
    const MaterialRecord* record = table.get(index);
    QCOMPARE(record->color == (Rgba { 0, 0, 1, 0.5f }), changed);
    QCOMPARE(record->width == 7.0f, changed);
    QCOMPARE(record->isTransparent(), changed);
    if (!changed) {
        QVERIFY(record->color == copy.color);
        QCOMPARE(record->kind, copy.kind);
    }
}

void TestMaterialTable::setLitChangesOnlyLitRecords()
{
    MaterialTable table;
    table.resetDefaults();
    const std::uint32_t color = table.addColor({ 1, 0, 0, 1 }, 1);
    table.setLit(color, { 0, 0, 0, 1 }, { 0, 0, 0, 0.5f }, { 0, 0, 0, 1 }, 5, 3);
    QVERIFY(!table.get(color)->isTransparent());
    QCOMPARE(table.get(color)->texture, 0u);
    QVERIFY(table.get(color)->diffuse == (Rgba {}));

    // Unknown indices are ignored, not grown into.
    table.setLit(1000, { 0, 0, 0, 1 }, { 0, 0, 0, 1 }, { 0, 0, 0, 1 }, 5, 3);
    table.setColor(1000, { 0, 0, 0, 1 }, 1);
    table.setColor(0, { 0, 0, 0, 1 }, 1);
    QCOMPARE(table.size(), 27u);
}

void TestMaterialTable::releasedIndicesAreReusedLastFirst()
{
    MaterialTable table;
    table.resetDefaults();
    for (int i = 26; i <= 31; ++i)
        table.addFlat({ 1, 1, 1, 1 });
    table.release(30);
    table.release(31);
    QCOMPARE(table.addColor({ 1, 0, 0, 1 }, 1), 31u);
    QCOMPARE(table.addColor({ 1, 0, 0, 1 }, 1), 30u);
    QCOMPARE(table.addColor({ 1, 0, 0, 1 }, 1), 32u);
}

void TestMaterialTable::reusedRecordStartsCleared()
{
    MaterialTable table;
    table.resetDefaults();
    const std::uint32_t lit
        = table.addLit({ 1, 1, 1, 1 }, { 1, 1, 1, 0.5f }, { 1, 1, 1, 1 }, 64, 9);
    table.release(lit);
    // The released record keeps its contents until handed out again.
    QCOMPARE(table.get(lit)->texture, 9u);
    QCOMPARE(table.allocate(), lit);
    const MaterialRecord* record = table.get(lit);
    QCOMPARE(record->kind, 0u);
    QCOMPARE(record->flags, 0u);
    QCOMPARE(record->texture, 0u);
    QCOMPARE(record->shininess, 0.0f);
    QVERIFY(record->diffuse == (Rgba {}));
}

void TestMaterialTable::releaseIgnoresMissingIndices()
{
    MaterialTable table;
    table.resetDefaults();
    table.release(0);
    table.release(26);
    table.release(1000);
    QCOMPARE(table.addFlat({ 1, 1, 1, 1 }), 26u);
    QCOMPARE(table.addFlat({ 1, 1, 1, 1 }), 27u);
}

void TestMaterialTable::noMaterialIsNeverHandedOut()
{
    MaterialTable table;
    QCOMPARE(table.addFlat({ 1, 0, 0, 1 }), 1u);
    QVERIFY(!table.get(0));
    QCOMPARE(table.size(), 2u);
}

QTEST_APPLESS_MAIN(TestMaterialTable)
#include "tst_materialTable.moc"
