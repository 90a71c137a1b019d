// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/alignmentBody.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"

#include "RenderScope.h"
#include "alignmentTestSupport.h"
#include "bodyTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <functional>
#include <limits>

using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::ObjectLines;
using geometry3D::Point;
using geometry3D::Segment;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

using BodyWriter = std::function<void(QDataStream&)>;
using Line = ObjectLines::Line;

const QVector<Point> square { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };
const QVector<Point> threePoints { Point(0, 0, 0), Point(50, 50, 0), Point(100, 0, 0) };

void writePoints(QDataStream& stream, const QVector<Point>& points)
{
    stream << qint32(points.size());
    for (const Point& p : points)
        stream << p.x << p.y << p.z;
}

bool readLines(ObjectLines& lines, const QByteArray& bytes)
{
    return readBody(bytes, [&](QDataStream& stream) { return readLinesBinary(lines, stream); });
}

bool readAlignment(ObjectAlignment& alignment, const QByteArray& bytes)
{
    return readBody(
        bytes, [&](QDataStream& stream) { return readAlignmentBinary(alignment, stream); });
}

QByteArray writtenAlignment(const ObjectAlignment& alignment, const Point& offset = Point())
{
    return bodyBytes(
        [&](QDataStream& stream) { QVERIFY(writeAlignmentBinary(alignment, stream, offset)); });
}

/// An alignment body over three vertices with the polyline 0 1 2 and the given segment section
/// (after its marker and count).
QByteArray alignmentBody(qint32 segmentCount, const BodyWriter& segments)
{
    return bodyBytes([&](QDataStream& s) {
        s << qint32(501);
        writePoints(s, threePoints);
        s << qint32(507) << qint32(3) << qint32(0) << qint32(1) << qint32(2);
        s << qint32(508) << segmentCount;
        segments(s);
    });
}

/// A new alignment that starts at the station, as the file's object record leaves it.
void setStationStart(ObjectAlignment& alignment, double station)
{
    alignment.read({ { QStringLiteral("StationStart"), station } });
}

} // namespace

class TestLineAndAlignmentBodies : public QObject
{
    Q_OBJECT

private slots:
    // --- Lines ---

    void linesBodyHoldsVerticesWithOffsetThenLines()
    {
        ObjectLines lines(nullptr, "l", QString());
        lines.setLines(square, { 0, 1, 1, 2, 2, 3 }, 1e-5);
        const QByteArray expected = bodyBytes([&](QDataStream& s) {
            s << qint32(4);
            for (const Point& p : lines.points())
                s << p.x + 10 << p.y << p.z - 1;
            s << qint32(3);
            for (const Line& line : lines.lines())
                s << qint32(line.first) << qint32(line.second);
        });
        QCOMPARE(expected.size(), 4 + 4 * 24 + 4 + 3 * 8);
        QCOMPARE(bodyBytes([&](QDataStream& s) {
            QVERIFY(writeLinesBinary(lines, s, Point(10, 0, -1)));
        }),
            expected);
    }

    void linesRoundTripAsStored()
    {
        RenderScope scope;
        ObjectLines lines(nullptr, "l", QString());
        lines.setLines(square, { 0, 1, 1, 2, 2, 3 }, 1e-5);
        ObjectLines read(nullptr, "r", QString());
        QVERIFY(readLines(read,
            bodyBytes([&](QDataStream& s) { QVERIFY(writeLinesBinary(lines, s, Point())); })));
        QCOMPARE(read.points(), lines.points());
        QCOMPARE(read.lines(), lines.lines());
        QVERIFY(read.renderChunk() != 0);
        QCOMPARE(read.boundingBox()->maxX, 1.0);
    }

    void linesThatNameNoVertexAreSkipped_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("end beyond the vertices") << 2 << 4;
        QTest::newRow("negative end") << -1 << 2;
        QTest::newRow("both ends one vertex") << 1 << 1;
    }
    void linesThatNameNoVertexAreSkipped()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        const QByteArray body = bodyBytes([&](QDataStream& s) {
            writePoints(s, square);
            s << qint32(2) << qint32(a) << qint32(b) << qint32(0) << qint32(3);
        });
        ObjectLines read(nullptr, "r", QString());
        QVERIFY(readLines(read, body));
        QCOMPARE(read.pointCount(), 4);
        QCOMPARE(read.lines(), (QVector<Line> { Line(0, 3) }));
    }

    void everyTruncatedLinesBodyFails()
    {
        ObjectLines lines(nullptr, "l", QString());
        lines.setLines(square, { 0, 1, 1, 2, 2, 3 }, 1e-5);
        const QByteArray bytes
            = bodyBytes([&](QDataStream& s) { writeLinesBinary(lines, s, Point()); });
        for (int n = 0; n < bytes.size(); ++n) {
            ObjectLines read(nullptr, "r", QString());
            if (readLines(read, bytes.left(n)))
                QFAIL(qPrintable(QStringLiteral("a body cut to %1 bytes was read").arg(n)));
            QVERIFY(read.lines().isEmpty());
        }
    }

    void hugeLineCountsFailWithoutAllocating_data()
    {
        QTest::addColumn<QByteArray>("body");
        const qint32 huge = std::numeric_limits<qint32>::max();
        QTest::newRow("vertices") << bodyBytes([&](QDataStream& s) { s << huge; });
        QTest::newRow("lines") << bodyBytes([&](QDataStream& s) {
            writePoints(s, square);
            s << huge;
        });
        QTest::newRow("negative vertices") << bodyBytes([&](QDataStream& s) { s << qint32(-4); });
    }
    void hugeLineCountsFailWithoutAllocating()
    {
        QFETCH(QByteArray, body);
        ObjectLines read(nullptr, "r", QString());
        bool answer = true;
        QVERIFY2(readsWithinMemory([&] { return readLines(read, body); }, answer),
            "the reader allocated for a count the stream cannot hold");
        QVERIFY(!answer);
    }

    // --- Alignments ---

    void lineAlignmentGivesTheLayout()
    {
        ObjectAlignment alignment(nullptr, "a", QString());
        alignment.setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(150, 0, 0)) }, 0.0, 0.0);
        QCOMPARE(alignment.pointCount(), 2);
        const QByteArray expected = bodyBytes([&](QDataStream& s) {
            s << qint32(501) << qint32(2);
            for (const Point& p : alignment.points())
                s << p.x + 100 << p.y + 200 << p.z;
            s << qint32(507) << qint32(2) << qint32(alignment.polyline().at(0))
              << qint32(alignment.polyline().at(1));
            s << qint32(508) << qint32(1) << qint32(1)
              << qint32(alignment.vertexIndex(alignment.segments().at(0).start))
              << qint32(alignment.vertexIndex(alignment.segments().at(0).end)) << 150.0;
        });
        QCOMPARE(writtenAlignment(alignment, Point(100, 200, 0)), expected);
    }

    void everyKindOfSegmentRoundTrips()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, "a", QString());
        buildMixedAlignment(alignment);
        QCOMPARE(alignment.segments().size(), 3);
        QVERIFY(alignment.segments().at(1).control);
        QVERIFY(alignment.segments().at(2).control);

        ObjectAlignment read(nullptr, "r", QString());
        setStationStart(read, alignment.stationStart());
        QVERIFY(readAlignment(read, writtenAlignment(alignment)));
        QCOMPARE(read.points(), alignment.points());
        QCOMPARE(read.polyline(), alignment.polyline());
        const QString difference = alignmentDifference(read, alignment, 0.0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(read.length(), alignment.length());
        QCOMPARE(read.segmentEnds(), alignment.segmentEnds());
        QVERIFY(read.polylineChunk() != 0);
        QCOMPARE(read.stationOfVertex(read.polyline().last(), true),
            alignment.stationOfVertex(alignment.polyline().last(), true));
    }

    void offsetMovesTheVertices()
    {
        ObjectAlignment alignment(nullptr, "a", QString());
        alignment.setGeometry(1, 1, { lineRecord(Point(1, 2, 3), Point(5, 2, 3)) }, 0.0, 0.0);
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(readAlignment(read, writtenAlignment(alignment, Point(100, 200, 0))));
        QCOMPARE(read.points().front(), Point(101, 202, 3));
    }

    void curveWithoutIntersectHasNone()
    {
        ObjectAlignment read(nullptr, "r", QString());
        setStationStart(read, 100.0);
        QVERIFY(readAlignment(read, alignmentBody(2, [](QDataStream& s) {
            s << qint32(2) << qint32(0) << qint32(2) << qint32(1) << qint32(-1) << 120.0 << 60.0;
            s << qint32(1) << qint32(2) << qint32(0) << 30.0;
        })));
        QCOMPARE(read.segments().size(), 2);
        const Segment& curve = read.segments().at(0);
        QCOMPARE(curve.kind, int(Segment::Curve));
        QVERIFY(!curve.control);
        QCOMPARE(read.vertexIndex(curve.centre), 1);
        QCOMPARE(curve.radius1, 60.0);
        QCOMPARE(curve.radius2, 60.0);
        QCOMPARE(curve.startStation, 100.0);
        QCOMPARE(read.segments().at(1).startStation, 220.0);
        QCOMPARE(read.length(), 150.0);
    }

    void undefinedSegmentStaysDefault()
    {
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(readAlignment(read, alignmentBody(2, [](QDataStream& s) {
            s << qint32(0);
            s << qint32(1) << qint32(0) << qint32(2) << 30.0;
        })));
        QCOMPARE(read.segments().size(), 2);
        const Segment& undefined = read.segments().at(0);
        QCOMPARE(undefined.kind, int(Segment::Undefined));
        QVERIFY(!undefined.start);
        QVERIFY(!undefined.end);
        QCOMPARE(undefined.length, 0.0);
        QCOMPARE(read.segments().at(1).startStation, 0.0);
    }

    void unknownKindFailsAfterTheSegmentsBeforeIt()
    {
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(!readAlignment(read, alignmentBody(3, [](QDataStream& s) {
            s << qint32(1) << qint32(0) << qint32(1) << 70.0;
            s << qint32(7) << qint32(1) << qint32(2) << 70.0;
            s << qint32(1) << qint32(1) << qint32(2) << 70.0;
        })));
        QCOMPARE(read.segments().size(), 1);
        QCOMPARE(read.polyline().size(), 3);
        QCOMPARE(read.length(), 70.0);
    }

    void segmentPointOutsideTheVerticesFails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("line end") << alignmentBody(
            1, [](QDataStream& s) { s << qint32(1) << qint32(0) << qint32(3) << 10.0; });
        QTest::newRow("curve centre") << alignmentBody(1, [](QDataStream& s) {
            s << qint32(2) << qint32(0) << qint32(2) << qint32(9) << qint32(-1) << 10.0 << 5.0;
        });
        QTest::newRow("spiral intersect") << alignmentBody(1, [](QDataStream& s) {
            s << qint32(3) << qint32(0) << qint32(2) << qint32(5) << 10.0 << 5.0 << 50.0;
        });
    }
    void segmentPointOutsideTheVerticesFails()
    {
        QFETCH(QByteArray, body);
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(!readAlignment(read, body));
        QVERIFY(read.segments().isEmpty());
    }

    void polylineEntriesThatNameNoVertexAreSkipped()
    {
        const QByteArray body = bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, threePoints);
            s << qint32(507) << qint32(4) << qint32(0) << qint32(5) << qint32(-1) << qint32(2);
            s << qint32(508) << qint32(0);
        });
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(readAlignment(read, body));
        QCOMPARE(read.polyline(), (QVector<std::uint32_t> { 0, 2 }));
    }

    void wrongMarkerFails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("vertices") << bodyBytes([](QDataStream& s) {
            s << qint32(500);
            writePoints(s, threePoints);
        });
        QTest::newRow("polyline") << bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, threePoints);
            s << qint32(508) << qint32(0);
        });
    }
    void wrongMarkerFails()
    {
        QFETCH(QByteArray, body);
        ObjectAlignment read(nullptr, "r", QString());
        QVERIFY(!readAlignment(read, body));
        QVERIFY(read.polyline().isEmpty());
    }

    void everyTruncatedAlignmentBodyFails()
    {
        ObjectAlignment alignment(nullptr, "a", QString());
        buildMixedAlignment(alignment);
        const QByteArray bytes = writtenAlignment(alignment);
        for (int n = 0; n < bytes.size(); ++n) {
            ObjectAlignment read(nullptr, "r", QString());
            if (readAlignment(read, bytes.left(n)))
                QFAIL(qPrintable(QStringLiteral("a body cut to %1 bytes was read").arg(n)));
        }
    }

    void hugeAlignmentCountsFailWithoutAllocating_data()
    {
        QTest::addColumn<QByteArray>("body");
        const qint32 huge = std::numeric_limits<qint32>::max();
        QTest::newRow("vertices") << bodyBytes([&](QDataStream& s) { s << qint32(501) << huge; });
        QTest::newRow("polyline") << bodyBytes([&](QDataStream& s) {
            s << qint32(501);
            writePoints(s, threePoints);
            s << qint32(507) << huge;
        });
        QTest::newRow("segments") << alignmentBody(
            huge, [](QDataStream& s) { s << qint32(1) << qint32(0) << qint32(2) << 10.0; });
    }
    void hugeAlignmentCountsFailWithoutAllocating()
    {
        QFETCH(QByteArray, body);
        ObjectAlignment read(nullptr, "r", QString());
        bool answer = true;
        QVERIFY2(readsWithinMemory([&] { return readAlignment(read, body); }, answer),
            "the reader allocated for a count the stream cannot hold");
        QVERIFY(!answer);
        QVERIFY(read.segments().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLineAndAlignmentBodies)
#include "tst_lineAndAlignmentBodies.moc"
