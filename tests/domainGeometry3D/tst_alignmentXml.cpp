// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/alignmentXml.h"
#include "geometry/geometry3D/PointList.h"
#include "model/objects/IdIndexMapper.h"

#include "RenderScope.h"
#include "alignmentTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <functional>

using basic::RangeD;
using domainGeometry3D::AlignmentRegion;
using domainGeometry3D::AlignmentSegmentData;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;
using geometry3D::Segment;

Q_DECLARE_METATYPE(QVector<std::uint32_t>)
Q_DECLARE_METATYPE(QVector<basic::RangeD>)

namespace {

QString writtenXml(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    return text;
}

/// The reader on the first start element of the given name.
bool moveTo(QXmlStreamReader& reader, const QString& name)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name)
            return true;
    }
    return false;
}

bool readAlignmentXml(ObjectAlignment& alignment, const QString& text)
{
    QXmlStreamReader reader(text);
    return moveTo(reader, QStringLiteral("dataAlignment")) && readXml(alignment, reader);
}

bool readRegions(ObjectAlignment& alignment, const QString& text)
{
    QXmlStreamReader reader(text);
    return moveTo(reader, QStringLiteral("regionList")) && readRegionsXml(alignment, reader);
}

QString regionXml(const QString& body)
{
    return QStringLiteral("<alignment ID=\"a\"><regionList><region ID=\"r\" name=\"R\">%1</region>"
                          "</regionList></alignment>")
        .arg(body);
}

/// An alignment along x from station 0 to 1e7 for region tests.
void buildLong(ObjectAlignment& alignment)
{
    alignment.setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(1e7, 0, 0), 0.0) }, 0.0, 0.0);
}

} // namespace

class TestAlignmentXml : public QObject
{
    Q_OBJECT

private slots:
    // --- dataAlignment ---

    void threeVertexLineIsWrittenInFull()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("axis-id"), QString());
        alignment.setGeometryFromData(pointsAlongX(3, 75.0), { 0, 1, 2 },
            { segmentData(QStringLiteral("line"), 0, 2, 150.0) });
        model::IdIndexMapper ids;
        ids.indexOf(QStringLiteral("other"));
        ids.indexOf(QStringLiteral("axis-id"));
        const QString text = writtenXml([&](QXmlStreamWriter& w) { writeXml(alignment, w, ids); });
        QCOMPARE(text,
            QStringLiteral("<dataAlignment refID=\"2\">"
                           "<p nr=\"0\" x=\"0.000000\" y=\"0.000000\" z=\"0.000000\"/>"
                           "<p nr=\"1\" x=\"75.000000\" y=\"0.000000\" z=\"0.000000\"/>"
                           "<p nr=\"2\" x=\"150.000000\" y=\"0.000000\" z=\"0.000000\"/>"
                           "<pl count=\"3\">0 1 2</pl>"
                           "<seg type=\"line\" start=\"0\" end=\"2\" len=\"150.000000\"/>"
                           "</dataAlignment>"));
    }

    void unknownIdIsWrittenAsItIs()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("axis-id"), QString());
        const QString text = writtenXml(
            [&](QXmlStreamWriter& w) { writeXml(alignment, w, model::IdIndexMapper()); });
        QVERIFY(text.contains(QStringLiteral("<dataAlignment refID=\"axis-id\">")));
    }

    void curveAndSpiralWriteTheirPointsInOrder()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        AlignmentSegmentData curve = segmentData(QStringLiteral("curve"), 0, 2, 20.0);
        curve.center = 5;
        curve.intersect = 4;
        curve.radius = 30.5;
        AlignmentSegmentData spiral = segmentData(QStringLiteral("spiral"), 2, 3, 10.0);
        spiral.radius = 30.5;
        spiral.radiusEnd = 100.0;
        alignment.setGeometryFromData(pointsAlongX(6, 10.0), { 0, 1, 2, 3 },
            { curve, spiral, segmentData(QStringLiteral("what"), 3, 3, 0.0) });
        const QString text = writtenXml(
            [&](QXmlStreamWriter& w) { writeXml(alignment, w, model::IdIndexMapper()); });
        QVERIFY(text.contains(
            QStringLiteral("<seg type=\"curve\" start=\"0\" center=\"5\" end=\"2\" intersect=\"4\" "
                           "len=\"20.000000\" rA=\"30.500000\"/>")));
        QVERIFY(text.contains(
            QStringLiteral("<seg type=\"spiral\" start=\"2\" end=\"3\" intersect=\"-1\" "
                           "len=\"10.000000\" rA=\"30.500000\" rE=\"100.000000\"/>")));
        QVERIFY(text.contains(QStringLiteral("<seg type=\"undefined\"/>")));

        ObjectAlignment read(nullptr, QStringLiteral("b"), QString());
        QVERIFY(readAlignmentXml(read, text));
        QCOMPARE(read.segments().size(), 3);
        QCOMPARE(read.segments().at(2).kind, int(Segment::Undefined));
        QCOMPARE(*read.segments().at(0).centre, Point(50, 0, 0));
        QVERIFY(!read.segments().at(1).control);
    }

    void polylineText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<std::uint32_t>>("polyline");
        QTest::newRow("repeated entry")
            << QStringLiteral("0 1 1 2") << QVector<std::uint32_t> { 0, 1, 2 };
        QTest::newRow("single index") << QStringLiteral("0") << QVector<std::uint32_t> {};
        QTest::newRow("entry naming no vertex")
            << QStringLiteral("0 7 2") << QVector<std::uint32_t> { 0, 2 };
        QTest::newRow("only one entry names a vertex")
            << QStringLiteral("1 9") << QVector<std::uint32_t> {};
        QTest::newRow("line breaks and tabs")
            << QStringLiteral("0\n\t1\n2") << QVector<std::uint32_t> { 0, 1, 2 };
    }
    void polylineText()
    {
        QFETCH(QString, text);
        QFETCH(QVector<std::uint32_t>, polyline);
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readAlignmentXml(read,
            QStringLiteral("<dataAlignment refID=\"1\"><p x=\"0\" y=\"0\"/><p x=\"10\" y=\"0\"/>"
                           "<p x=\"20\" y=\"0\"/><pl count=\"9\">%1</pl></dataAlignment>")
                .arg(text)));
        QCOMPARE(read.polyline(), polyline);
    }

    void polylineBeforeItsVerticesIsNotTaken()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readAlignmentXml(read,
            QStringLiteral("<dataAlignment><pl>0 1</pl><p x=\"0\"/><p x=\"1\"/></dataAlignment>")));
        QCOMPARE(read.pointCount(), 2);
        QVERIFY(read.polyline().isEmpty());
    }

    void missingCoordinatesAreZero()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readAlignmentXml(read,
            QStringLiteral("<dataAlignment><p nr=\"0\" x=\"1.5\" y=\"2.5\"/></dataAlignment>")));
        QCOMPARE(read.pointCount(), 1);
        QCOMPARE(read.points()[0], Point(1.5, 2.5, 0));
    }

    void readerStopsAfterTheElement()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QXmlStreamReader reader(QStringLiteral(
            "<model><dataAlignment><p x=\"1\"/><other><p x=\"9\"/></other></dataAlignment>"
            "<next/></model>"));
        QVERIFY(moveTo(reader, QStringLiteral("dataAlignment")));
        QVERIFY(readXml(read, reader));
        // A "p" inside an unknown element is read as well: elements are found at any depth.
        QCOMPARE(read.pointCount(), 2);
        QVERIFY(reader.isStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("next"));
    }

    void documentEndingEarlyBuildsNothing()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(!readAlignmentXml(
            read, QStringLiteral("<dataAlignment><p x=\"0\"/><p x=\"1\"/><pl>0 1</pl>")));
        QCOMPARE(read.pointCount(), 0);
        QVERIFY(read.polyline().isEmpty());
    }

    void roundTripKeepsTheGeometry()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        buildMixedAlignment(alignment);
        const QString text = writtenXml(
            [&](QXmlStreamWriter& w) { writeXml(alignment, w, model::IdIndexMapper()); });
        ObjectAlignment read(nullptr, QStringLiteral("b"), QString());
        read.read({ { QStringLiteral("StationStart"), alignment.stationStart() } });
        QVERIFY(readAlignmentXml(read, text));
        // Coordinates and lengths keep 6 decimals.
        const QString difference = alignmentDifference(read, alignment, 1e-6);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // --- Regions ---

    void regionIsWrittenWithItsValues()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a-1"), QString());
        AlignmentRegion& region
            = alignment.addRegion(QStringLiteral("r-1"), QStringLiteral("Lane"));
        region.setOffset(-3.25);
        region.setWidth(3.5);
        region.setColor(QColor(0x33, 0x66, 0xcc, 5));
        region.setValue(7);
        region.addRange(1234567, 1234567.5);
        const QString text
            = writtenXml([&](QXmlStreamWriter& w) { QVERIFY(writeRegionsXml(alignment, w)); });
        QCOMPARE(text,
            QStringLiteral("<alignment ID=\"a-1\"><regionList>"
                           "<region ID=\"r-1\" name=\"Lane\"><offset>-3.25</offset>"
                           "<width>3.5</width><color>#3366cc05</color><value>7</value>"
                           "<rangeList><range lb=\"1234567\" ub=\"1234567.5\"/></rangeList>"
                           "</region></regionList></alignment>"));
    }

    void colourAlphaRoundTrips_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("text");
        QTest::newRow("255") << 255 << QStringLiteral("#ff0000ff");
        QTest::newRow("128") << 128 << QStringLiteral("#ff000080");
        QTest::newRow("5") << 5 << QStringLiteral("#ff000005");
    }
    void colourAlphaRoundTrips()
    {
        QFETCH(int, alpha);
        QFETCH(QString, text);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        alignment.addRegion(QStringLiteral("r"), QString()).setColor(QColor(255, 0, 0, alpha));
        const QString xml = writtenXml([&](QXmlStreamWriter& w) { writeRegionsXml(alignment, w); });
        QVERIFY(xml.contains(QStringLiteral("<color>%1</color>").arg(text)));
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readRegions(read, xml));
        QCOMPARE(read.regions().size(), 1);
        QCOMPARE(read.regions().at(0)->color(), QColor(255, 0, 0, alpha));
    }

    void colourTextsOfEveryVersionAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("one alpha digit")
            << QStringLiteral("#3366cc5") << QColor(0x33, 0x66, 0xcc, 5);
        QTest::newRow("two alpha digits")
            << QStringLiteral("#3366cc80") << QColor(0x33, 0x66, 0xcc, 128);
        QTest::newRow("upper case") << QStringLiteral("#3366CCFF") << QColor(0x33, 0x66, 0xcc, 255);
        QTest::newRow("no alpha: its last two characters")
            << QStringLiteral("#00ff00") << QColor(0, 255, 0, 0);
        QTest::newRow("alpha that is no number")
            << QStringLiteral("#00ff00zz") << QColor(0, 255, 0, 255);
    }
    void colourTextsOfEveryVersionAreRead()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readRegions(read, regionXml(QStringLiteral("<color>%1</color>").arg(text))));
        QCOMPARE(read.regions().at(0)->color(), color);
    }

    void numbersRoundTrip_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("station beyond a million") << 1234567.0;
        QTest::newRow("station with decimals") << 12345.678;
        QTest::newRow("small") << 1e-7;
        QTest::newRow("negative") << -0.1;
    }
    void numbersRoundTrip()
    {
        QFETCH(double, number);
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        AlignmentRegion& region = alignment.addRegion(QStringLiteral("r"), QString());
        region.setOffset(number);
        region.setWidth(number);
        region.setValue(number);
        region.setOffsetZ(2.5);
        region.addRange(number, number + 1000.0);
        const QString xml = writtenXml([&](QXmlStreamWriter& w) { writeRegionsXml(alignment, w); });

        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readRegions(read, xml));
        const AlignmentRegion& back = *read.regions().at(0);
        QCOMPARE(back.offset(), number);
        QCOMPARE(back.width(), number);
        QCOMPARE(back.value(), number);
        QCOMPARE(back.ranges(), region.ranges());
        // The height offset is not part of the form.
        QCOMPARE(back.offsetZ(), 0.0);
    }

    void valuesThatAreNoNumbers()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(readRegions(read,
            regionXml(
                QStringLiteral("<offset>left</offset><width>wide</width><value>much</value>"))));
        const AlignmentRegion& region = *read.regions().at(0);
        QCOMPARE(region.width(), 1.0);
        QCOMPARE(region.offset(), 0.0);
        QCOMPARE(region.value(), 0.0);
    }

    void rangesAreSortedAndMerged_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QVector<RangeD>>("expected");
        QTest::newRow("bounds in either order")
            << QStringLiteral("<range lb=\"30\" ub=\"10\"/>") << QVector<RangeD> { RangeD(10, 30) };
        QTest::newRow("overlapping ranges")
            << QStringLiteral("<range lb=\"0\" ub=\"10\"/><range lb=\"5\" ub=\"20\"/>")
            << QVector<RangeD> { RangeD(0, 20) };
        QTest::newRow("NaN bound")
            << QStringLiteral("<range lb=\"nan\" ub=\"10\"/>") << QVector<RangeD> {};
    }
    void rangesAreSortedAndMerged()
    {
        QFETCH(QString, ranges);
        QFETCH(QVector<RangeD>, expected);
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(
            readRegions(read, regionXml(QStringLiteral("<rangeList>%1</rangeList>").arg(ranges))));
        const QVector<RangeD> ranges_ = read.regions().at(0)->ranges();
        QCOMPARE(ranges_.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(ranges_.at(i).minimum, expected.at(i).minimum);
            QCOMPARE(ranges_.at(i).maximum, expected.at(i).maximum);
        }
    }

    void regionsReadAreDrawn()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QString());
        buildLong(alignment);
        QVERIFY(readRegions(alignment,
            regionXml(QStringLiteral("<color>#ff0000ff</color><rangeList>"
                                     "<range lb=\"10\" ub=\"20\"/></rangeList>"))));
        QVERIFY(alignment.regions().at(0)->bandChunk() != 0);
    }

    void documentEndingEarlyKeepsTheRegionsRead()
    {
        ObjectAlignment read(nullptr, QStringLiteral("a"), QString());
        QVERIFY(!readRegions(read,
            QStringLiteral("<alignment><regionList><region ID=\"r1\" name=\"one\"/>"
                           "<region ID=\"r2\" name=\"two\"><width>2</width>")));
        QCOMPARE(read.regions().size(), 2);
        QCOMPARE(read.regions().at(0)->name(), QStringLiteral("one"));
        QCOMPARE(read.regions().at(1)->width(), 2.0);
    }
};

QTEST_GUILESS_MAIN(TestAlignmentXml)
#include "tst_alignmentXml.moc"
