// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/text/StrokeGlyph.h"

#include <QtTest>

#include <vector>

using namespace xqtgl;

namespace {

/// The glyph's vertices in grid units (cap height 100), rounded.
std::vector<QPoint> gridPoints(const StrokeGlyph& glyph)
{
    std::vector<QPoint> points;
    for (int v = 0; v < glyph.count; ++v)
        points.emplace_back(qRound(glyph.vertices[v][0] * 114), qRound(glyph.vertices[v][1] * 114));
    return points;
}

} // namespace

/// The built-in stroke font that 3D text labels are drawn with.
class TestStrokeFont : public QObject
{
    Q_OBJECT

private slots:
    void letterA();
    void digitZero();
    void strokeKinds_data();
    void strokeKinds();
    void charactersWithoutGlyph_data();
    void charactersWithoutGlyph();
    void tableHoldsPrintableAsciiAndUmlauts();
    void everyGlyphFitsItsBuffer();
    void glyphsStayOnTheGrid();
    void advanceIsOneUnit();
};

void TestStrokeFont::letterA()
{
    const StrokeGlyph glyph('A');
    QCOMPARE(glyph.count, 6);
    QCOMPARE(strokeGlyphVertexCount('A'), 6);
    const std::vector<QPoint> expected
        = { { 0, 0 }, { 50, 100 }, { 50, 100 }, { 100, 0 }, { 25, 50 }, { 75, 50 } };
    QCOMPARE(gridPoints(glyph), expected);
    QCOMPARE(glyph.vertices[1][0], 50.0f / 114.0f);
}

void TestStrokeFont::digitZero()
{
    const StrokeGlyph glyph('0');
    QCOMPARE(glyph.count, 18);
    QCOMPARE(strokeGlyphVertexCount('0'), 18);
    const std::vector<QPoint> points = gridPoints(glyph);
    // The loop closes from the last point back to the first; the slash follows.
    QCOMPARE(points[14], QPoint(0, 83));
    QCOMPARE(points[15], QPoint(25, 100));
    QCOMPARE(points[16], QPoint(87, 91));
    QCOMPARE(points[17], QPoint(12, 8));
}

void TestStrokeFont::strokeKinds_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("vertices");

    // A single polyline of three points, separate segments, a closed loop of four points.
    QTest::newRow("polyline") << int('V') << 4;
    QTest::newRow("segments") << int('X') << 4;
    QTest::newRow("loop") << int('.') << 8;
    QTest::newRow("two loops") << int('8') << 32;
    QTest::newRow("umlaut") << int(0xe4) << 36;
}

void TestStrokeFont::strokeKinds()
{
    QFETCH(int, character);
    QFETCH(int, vertices);

    const StrokeGlyph glyph(static_cast<unsigned char>(character));
    QCOMPARE(glyph.count, vertices);
    QCOMPARE(strokeGlyphVertexCount(static_cast<unsigned char>(character)), vertices);
    if (character == '.') {
        const std::vector<QPoint> points = gridPoints(glyph);
        QCOMPARE(points.front(), QPoint(45, 0));
        QCOMPARE(points.back(), QPoint(45, 0));
    }
}

void TestStrokeFont::charactersWithoutGlyph_data()
{
    QTest::addColumn<int>("character");
    QTest::newRow("nul") << 0;
    QTest::newRow("line feed") << 10;
    QTest::newRow("delete") << 127;
    QTest::newRow("latin-1 e acute") << 0xe9;
    QTest::newRow("last byte") << 255;
    // The blank has a glyph, without strokes.
    QTest::newRow("blank") << int(' ');
}

void TestStrokeFont::charactersWithoutGlyph()
{
    QFETCH(int, character);
    const StrokeGlyph glyph(static_cast<unsigned char>(character));
    QCOMPARE(glyph.count, 0);
    QCOMPARE(strokeGlyphVertexCount(static_cast<unsigned char>(character)), 0);
}

void TestStrokeFont::tableHoldsPrintableAsciiAndUmlauts()
{
    int glyphs = 0;
    for (int c = 0; c < 256; ++c) {
        const std::int32_t* record = strokeFontRecord(static_cast<unsigned char>(c));
        const bool expected = (c >= 32 && c <= 126) || c == 196 || c == 214 || c == 220 || c == 228
            || c == 246 || c == 252;
        QVERIFY2(bool(record) == expected, qPrintable(QString::number(c)));
        if (!record)
            continue;
        ++glyphs;
        QCOMPARE(record[0], std::int32_t(c));
        if (c != ' ')
            QVERIFY2(strokeGlyphVertexCount(static_cast<unsigned char>(c)) > 0,
                qPrintable(QString::number(c)));
    }
    QCOMPARE(glyphs, 101);
}

void TestStrokeFont::everyGlyphFitsItsBuffer()
{
    for (int c = 0; c < 256; ++c) {
        const auto character = static_cast<unsigned char>(c);
        const int count = strokeGlyphVertexCount(character);
        QVERIFY2(count <= StrokeGlyph::maxVertices, qPrintable(QString::number(c)));
        QCOMPARE(StrokeGlyph(character).count, count);
        // Vertices pair up into segments.
        QCOMPARE(count % 2, 0);
    }
}

void TestStrokeFont::glyphsStayOnTheGrid()
{
    for (int c = 0; c < 256; ++c) {
        const StrokeGlyph glyph(static_cast<unsigned char>(c));
        for (const QPoint& point : gridPoints(glyph)) {
            // Descenders reach below the base line.
            QVERIFY2(point.x() >= 0 && point.x() <= 100 && point.y() >= -30 && point.y() <= 100,
                qPrintable(QString("%1: %2, %3").arg(c).arg(point.x()).arg(point.y())));
        }
    }
}

void TestStrokeFont::advanceIsOneUnit() { QCOMPARE(strokeGlyphAdvance(), 1.0f); }

QTEST_APPLESS_MAIN(TestStrokeFont)
#include "tst_strokeFont.moc"
