// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "geometry/geometry3D/PointList.h"

#include "alignmentTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

using domainGeometry3D::AlignmentSegmentData;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;
using geometry3D::Segment;

Q_DECLARE_METATYPE(QVector<std::uint32_t>)

namespace {

const QString vertexListKey = QStringLiteral("vertexList");
const QString polylineListKey = QStringLiteral("polylineList");
const QString segmentListKey = QStringLiteral("segmentList");
const uint noPoint = 4294967295u;

QVariantList vertexEntries(int count)
{
    QVariantList entries;
    for (int i = 0; i < count; ++i)
        entries.append(QVariant(QVariantList { 10.0 * i, 0.0, 0.0 }));
    return entries;
}

} // namespace

class TestAlignmentVariantMap : public QObject
{
    Q_OBJECT

private slots:
    void startStationIsWrittenUnlessZero_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("written");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("-50") << -50.0 << true;
        QTest::newRow("12.5") << 12.5 << true;
    }
    void startStationIsWrittenUnlessZero()
    {
        QFETCH(double, start);
        QFETCH(bool, written);
        ObjectAlignment alignment(nullptr, QStringLiteral("a-1"), QStringLiteral("Axis"));
        alignment.setGeometry(
            1, 1, { lineRecord(Point(0, 0, 0), Point(10, 0, 0), start) }, 0.0, 0.0);
        const QVariantMap map = alignment.write();
        QCOMPARE(map.contains(QStringLiteral("StationStart")), written);
        QCOMPARE(map.value(QStringLiteral("ElementType")).toString(), QStringLiteral("alignment"));
        QCOMPARE(map.value(QStringLiteral("ID")).toString(), QStringLiteral("a-1"));
        QCOMPARE(map.value(QStringLiteral("Name")).toString(), QStringLiteral("Axis"));
        QCOMPARE(map.value(QStringLiteral("TotalLength")).toDouble(), 10.0);

        ObjectAlignment read(nullptr, QStringLiteral("b"), QString());
        QVERIFY(read.read(map));
        QCOMPARE(read.stationStart(), start);
        QCOMPARE(read.totalLength(), 10.0);
    }

    void excludedKeysAreLeftOut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("TotalLength") << QStringLiteral("TotalLength");
        QTest::newRow("ElementType") << QStringLiteral("ElementType");
        QTest::newRow("StationStart") << QStringLiteral("StationStart");
        QTest::newRow("ID") << QStringLiteral("ID");
    }
    void excludedKeysAreLeftOut()
    {
        QFETCH(QString, key);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(10, 0, 0), 5.0) }, 0.0, 0.0);
        const QVariantMap map = alignment.write({ key });
        QVERIFY(!map.contains(key));
        QCOMPARE(map.size(), 4);
    }

    void readTakesWhatIsThere()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        QVERIFY(alignment.read({ { QStringLiteral("StationStart"), 250 } }));
        QCOMPARE(alignment.stationStart(), 250.0);
        QCOMPARE(alignment.totalLength(), 0.0);
        QVERIFY(!alignment.read(QVariantMap()));
        QVERIFY(!alignment.read({ { QStringLiteral("ID"), QStringLiteral("x") } }));
        QCOMPARE(alignment.id(), QStringLiteral("a"));
        QCOMPARE(alignment.stationStart(), 250.0);
    }

    void segmentMapsCarryTheirKindsPoints()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        AlignmentSegmentData curve = segmentData(QStringLiteral("curve"), 1, 2, 15.0);
        curve.center = 7;
        curve.intersect = 6;
        curve.radius = 40.0;
        AlignmentSegmentData spiral = segmentData(QStringLiteral("spiral"), 2, 3, 12.0);
        spiral.radius = 40.0;
        spiral.radiusEnd = 300.0;
        alignment.setGeometryFromData(pointsAlongX(8, 10.0), { 0, 1, 2, 3 },
            { segmentData(QStringLiteral("line"), 0, 1, 10.0), curve, spiral,
                segmentData(QString(), 3, 3, 0.0) });
        QCOMPARE(alignment.segments().size(), 4);

        const QVariantMap map = alignment.writeGeometry();
        const QVariantList segments = map.value(segmentListKey).toList();
        // The undefined segment is not written.
        QCOMPARE(segments.size(), 3);
        const QVariantMap line = segments.at(0).toMap();
        QCOMPARE(line.value(QStringLiteral("Type")).toString(), QStringLiteral("line"));
        QCOMPARE(line.value(QStringLiteral("Start")).toUInt(), 0u);
        QCOMPARE(line.value(QStringLiteral("End")).toUInt(), 1u);
        QCOMPARE(line.value(QStringLiteral("Length")).toDouble(), 10.0);
        QVERIFY(!line.contains(QStringLiteral("Center")));
        QVERIFY(!line.contains(QStringLiteral("Radius")));
        const QVariantMap curveMap = segments.at(1).toMap();
        QCOMPARE(curveMap.value(QStringLiteral("Type")).toString(), QStringLiteral("curve"));
        QCOMPARE(curveMap.value(QStringLiteral("Center")).toUInt(), 7u);
        QCOMPARE(curveMap.value(QStringLiteral("Intersect")).toUInt(), 6u);
        QCOMPARE(curveMap.value(QStringLiteral("Radius")).toDouble(), 40.0);
        QVERIFY(!curveMap.contains(QStringLiteral("RadiusEnd")));
        const QVariantMap spiralMap = segments.at(2).toMap();
        QCOMPARE(spiralMap.value(QStringLiteral("Type")).toString(), QStringLiteral("spiral"));
        QCOMPARE(spiralMap.value(QStringLiteral("Intersect")).userType(), int(QMetaType::UInt));
        QCOMPARE(spiralMap.value(QStringLiteral("Intersect")).toUInt(), noPoint);
        QCOMPARE(spiralMap.value(QStringLiteral("RadiusEnd")).toDouble(), 300.0);
        QVERIFY(!spiralMap.contains(QStringLiteral("Center")));

        const QVariantList vertices = map.value(vertexListKey).toList();
        QCOMPARE(vertices.size(), 8);
        QCOMPARE(vertices.at(7).toList(), (QVariantList { 70.0, 0.0, 0.0 }));
        QCOMPARE(map.value(polylineListKey).toList(), (QVariantList { 0u, 1u, 2u, 3u }));
    }

    void polylineKeepsEntriesThatDifferFromTheirPredecessor()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        QVERIFY(alignment.readGeometry({ { vertexListKey, vertexEntries(3) },
            { polylineListKey, QVariantList { 0, 0, 1, 5, 1 } } }));
        QCOMPARE(alignment.polyline(), (QVector<std::uint32_t> { 0, 1, 1 }));
    }

    void segmentTypesAreReadInAnyCase_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("Curve") << QStringLiteral("Curve") << int(Segment::Curve);
        QTest::newRow("LINE") << QStringLiteral("LINE") << int(Segment::Line);
        QTest::newRow("spiral") << QStringLiteral("spiral") << int(Segment::Spiral);
        QTest::newRow("clothoid") << QStringLiteral("clothoid") << int(Segment::Undefined);
    }
    void segmentTypesAreReadInAnyCase()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        const QVariantMap segmentMap { { QStringLiteral("Type"), type },
            { QStringLiteral("Start"), 0u }, { QStringLiteral("End"), 2u },
            { QStringLiteral("Center"), 1u }, { QStringLiteral("Intersect"), noPoint },
            { QStringLiteral("Length"), 20.0 } };
        QVERIFY(alignment.readGeometry(
            { { vertexListKey, vertexEntries(3) }, { polylineListKey, QVariantList { 0, 1, 2 } },
                { segmentListKey, QVariantList { segmentMap } } }));
        QCOMPARE(alignment.segments().size(), 1);
        QCOMPARE(alignment.segments().at(0).kind, kind);
        QVERIFY(!alignment.segments().at(0).control);
    }

    void vertexEntriesTakeTheirLastThreeValues()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        const QVariantList entries { QVariant(QVariantList { 9.0, 1.0, 2.0, 3.0 }),
            QVariant(QVariantList { 5.0, 5.0 }), QVariant(QVariantList { 4.0, 5.0, 6.0 }) };
        QVERIFY(alignment.readGeometry({ { vertexListKey, entries } }));
        // The entry of two values is skipped.
        QCOMPARE(alignment.pointCount(), 2);
        QCOMPARE(alignment.points()[0], Point(1, 2, 3));
        QCOMPARE(alignment.points()[1], Point(4, 5, 6));
    }

    void mapWithoutVertexListIsRefused()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        buildMixedAlignment(alignment);
        const int segments = alignment.segments().size();
        QVERIFY(!alignment.readGeometry({ { polylineListKey, QVariantList { 0, 1 } } }));
        QCOMPARE(alignment.segments().size(), segments);
    }

    void roundTripKeepsTheGeometry_data()
    {
        QTest::addColumn<bool>("throughJson");
        QTest::newRow("map") << false;
        QTest::newRow("JSON") << true;
    }
    void roundTripKeepsTheGeometry()
    {
        QFETCH(bool, throughJson);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        buildMixedAlignment(alignment);
        QVariantMap scalars = alignment.write();
        QVariantMap geometry = alignment.writeGeometry();
        if (throughJson) {
            scalars = basic::jsonToVariantMap(basic::variantMapToJson(scalars));
            geometry = basic::jsonToVariantMap(basic::variantMapToJson(geometry));
        }

        ObjectAlignment read(nullptr, QStringLiteral("b"), QString());
        QVERIFY(read.read(scalars));
        QVERIFY(read.readGeometry(geometry));
        QCOMPARE(read.stationStart(), 250.0);
        const QString difference = alignmentDifference(read, alignment, 0.0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(read.length(), alignment.length());
    }
};

QTEST_GUILESS_MAIN(TestAlignmentVariantMap)
#include "tst_alignmentVariantMap.moc"
