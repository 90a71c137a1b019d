// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/AlignmentRegion.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "model/values/domains.h"

#include "alignmentTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

using basic::RangeD;
using domainGeometry3D::AlignmentRegion;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;

Q_DECLARE_METATYPE(QVector<basic::RangeD>)

namespace QTest {
template <> inline char* toString(const QVector<basic::RangeD>& ranges)
{
    QStringList parts;
    for (const basic::RangeD& r : ranges)
        parts.append(QStringLiteral("[%1, %2]").arg(r.minimum).arg(r.maximum));
    return qstrdup(parts.join(QStringLiteral(", ")).toUtf8().constData());
}
} // namespace QTest

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

AlignmentRegion regionWith(const QVector<RangeD>& ranges)
{
    AlignmentRegion region(QStringLiteral("r"));
    for (const RangeD& r : ranges)
        region.addRange(r.minimum, r.maximum);
    return region;
}

/// Straight along +x from station 100 over a length of 900.
void buildStraight(ObjectAlignment& alignment)
{
    alignment.setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(900, 0, 0), 100.0) }, 0.0, 0.0);
}

} // namespace

class TestAlignmentRegions : public QObject
{
    Q_OBJECT

private slots:
    void newRegionHasDefaults()
    {
        const AlignmentRegion region(QStringLiteral("id-1"));
        QCOMPARE(region.id(), QStringLiteral("id-1"));
        QCOMPARE(region.name(), QString());
        QCOMPARE(region.width(), 1.0);
        QCOMPARE(region.color(), QColor(Qt::lightGray));
        QCOMPARE(region.offset(), 0.0);
        QCOMPARE(region.offsetZ(), 0.0);
        QCOMPARE(region.value(), 0.0);
        QVERIFY(region.ranges().isEmpty());
        QCOMPARE(region.bandChunk(), 0u);
        QCOMPARE(region.domainType(), int(model::DomainGeometry));
    }

    void addRange_data()
    {
        QTest::addColumn<QVector<RangeD>>("stored");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QVector<RangeD>>("expected");
        QTest::newRow("reversed bounds on an empty region")
            << QVector<RangeD>() << 10.0 << 0.0 << QVector<RangeD> { RangeD(0, 10) };
        QTest::newRow("overlapping the end merges") << QVector<RangeD> { RangeD(0, 10) } << 5.0
                                                    << 15.0 << QVector<RangeD> { RangeD(0, 15) };
        QTest::newRow("touching stays apart") << QVector<RangeD> { RangeD(0, 10) } << 10.0 << 20.0
                                              << QVector<RangeD> { RangeD(0, 10), RangeD(10, 20) };
        QTest::newRow("bridging two ranges merges all three") << QVector<RangeD> { RangeD(0, 10),
            RangeD(20, 30) } << 5.0 << 25.0 << QVector<RangeD> { RangeD(0, 30) };
        QTest::newRow("inside a stored range changes nothing")
            << QVector<RangeD> { RangeD(0, 10) } << 2.0 << 5.0 << QVector<RangeD> { RangeD(0, 10) };
        QTest::newRow("before the stored ones sorts first")
            << QVector<RangeD> { RangeD(20, 30) } << -5.0 << 0.0
            << QVector<RangeD> { RangeD(-5, 0), RangeD(20, 30) };
        QTest::newRow("covering a stored range replaces it") << QVector<RangeD> { RangeD(2, 3),
            RangeD(20, 30) } << 0.0 << 10.0 << QVector<RangeD> { RangeD(0, 10), RangeD(20, 30) };
        QTest::newRow("a single point") << QVector<RangeD> { RangeD(0, 10) } << 12.0 << 12.0
                                        << QVector<RangeD> { RangeD(0, 10), RangeD(12, 12) };
        QTest::newRow("NaN bound is ignored") << QVector<RangeD> { RangeD(0, 10) } << notANumber
                                              << 20.0 << QVector<RangeD> { RangeD(0, 10) };
    }

    void addRange()
    {
        QFETCH(QVector<RangeD>, stored);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QVector<RangeD>, expected);
        AlignmentRegion region = regionWith(stored);
        region.addRange(a, b);
        QCOMPARE(region.ranges(), expected);
    }

    void removeRange_data()
    {
        QTest::addColumn<QVector<RangeD>>("stored");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QVector<RangeD>>("expected");
        QTest::newRow("inside splits") << QVector<RangeD> { RangeD(0, 10) } << 3.0 << 4.0
                                       << QVector<RangeD> { RangeD(0, 3), RangeD(4, 10) };
        QTest::newRow("over the end shortens")
            << QVector<RangeD> { RangeD(0, 10) } << 5.0 << 15.0 << QVector<RangeD> { RangeD(0, 5) };
        QTest::newRow("from the start leaves a zero-length part")
            << QVector<RangeD> { RangeD(0, 10) } << 0.0 << 5.0
            << QVector<RangeD> { RangeD(0, 0), RangeD(5, 10) };
        QTest::newRow("over the start shortens") << QVector<RangeD> { RangeD(0, 10) } << -5.0 << 5.0
                                                 << QVector<RangeD> { RangeD(5, 10) };
        QTest::newRow("covering all removes all") << QVector<RangeD> { RangeD(0, 10),
            RangeD(20, 30) } << -5.0 << 100.0 << QVector<RangeD>();
        QTest::newRow("touching changes nothing") << QVector<RangeD> { RangeD(0, 10) } << 10.0
                                                  << 20.0 << QVector<RangeD> { RangeD(0, 10) };
        QTest::newRow("reversed bounds") << QVector<RangeD> { RangeD(0, 10) } << 4.0 << 3.0
                                         << QVector<RangeD> { RangeD(0, 3), RangeD(4, 10) };
        QTest::newRow("across two ranges") << QVector<RangeD> { RangeD(0, 10),
            RangeD(20, 30) } << 5.0 << 25.0 << QVector<RangeD> { RangeD(0, 5), RangeD(25, 30) };
        QTest::newRow("NaN bound is ignored") << QVector<RangeD> { RangeD(0, 10) } << 3.0
                                              << notANumber << QVector<RangeD> { RangeD(0, 10) };
    }

    void removeRange()
    {
        QFETCH(QVector<RangeD>, stored);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QVector<RangeD>, expected);
        AlignmentRegion region = regionWith(stored);
        region.removeRange(a, b);
        QCOMPARE(region.ranges(), expected);
    }

    void copyTakesEveryValue()
    {
        AlignmentRegion region(QStringLiteral("id-2"));
        region.setName(QStringLiteral("verge"));
        region.setColor(QColor(10, 20, 30, 40));
        region.setOffset(2.5);
        region.setOffsetZ(-1.0);
        region.setWidth(3.0);
        region.setValue(42.0);
        region.addRange(0, 10);
        region.addRange(20, 30);
        region.setBandChunk(7);
        region.setLabelChunks({ 8, 9 });

        AlignmentRegion copy(region);
        QCOMPARE(copy.id(), region.id());
        QCOMPARE(copy.name(), region.name());
        QCOMPARE(copy.color(), region.color());
        QCOMPARE(copy.offset(), 2.5);
        QCOMPARE(copy.offsetZ(), -1.0);
        QCOMPARE(copy.width(), 3.0);
        QCOMPARE(copy.value(), 42.0);
        QCOMPARE(copy.ranges(), region.ranges());
        QCOMPARE(copy.bandChunk(), 7u);
        QVERIFY(copy.labelChunks().isEmpty());
        copy.addRange(5, 25);
        QCOMPARE(region.ranges().size(), 2);
    }

    void addedRegionIsFoundByItsId()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        QVERIFY(!alignment.hasRegion(QStringLiteral("r1")));
        AlignmentRegion& first = alignment.addRegion(QStringLiteral("r1"), QStringLiteral("one"));
        alignment.addRegion(QStringLiteral("r2"), QStringLiteral("two"));
        alignment.addRegion(QStringLiteral("r1"), QStringLiteral("again"));
        QCOMPARE(first.name(), QStringLiteral("one"));
        QVERIFY(first.ranges().isEmpty());
        QCOMPARE(first.width(), 1.0);
        QCOMPARE(alignment.region(QStringLiteral("r1")), &first);
        QVERIFY(alignment.hasRegion(QStringLiteral("r2")));
        QVERIFY(!alignment.region(QStringLiteral("r3")));
        const QVector<AlignmentRegion*> regions = alignment.regions();
        QCOMPARE(regions.size(), 3);
        QCOMPARE(regions.at(0)->name(), QStringLiteral("one"));
        QCOMPARE(regions.at(1)->name(), QStringLiteral("two"));
        QCOMPARE(regions.at(2)->name(), QStringLiteral("again"));
    }

    void createdRegionIsClampedToTheAlignment()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        const QString id = alignment.createRegion(
            QStringLiteral("works"), QColor(255, 0, 0), -50.0, 5000.0, 1.5, 0.25, 4.0, 7.0);
        QCOMPARE(id.size(), 36);
        QVERIFY(!id.contains(QLatin1Char('{')));
        const AlignmentRegion* region = alignment.region(id);
        QVERIFY(region);
        QCOMPARE(region->name(), QStringLiteral("works"));
        QCOMPARE(region->ranges(), QVector<RangeD> { RangeD(100, 1000) });
        QCOMPARE(region->color(), QColor(255, 0, 0));
        QCOMPARE(region->offset(), 1.5);
        QCOMPARE(region->offsetZ(), 0.25);
        QCOMPARE(region->width(), 4.0);
        QCOMPARE(region->value(), 7.0);
        QVERIFY(alignment.createRegion(QStringLiteral("works"), Qt::blue, 0, 1, 0, 0, 1, 0) != id);
    }

    void rangesOfRegionsByIdAreNotClamped()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.addRegion(QStringLiteral("r"), QStringLiteral("R"));
        alignment.addRangeToRegion(QStringLiteral("r"), 3000.0, 2000.0);
        alignment.addRangeToRegion(QStringLiteral("r"), 0.0, 50.0);
        alignment.addRangeToRegion(QStringLiteral("unknown"), 0.0, 5000.0);
        QCOMPARE(alignment.region(QStringLiteral("r"))->ranges(),
            (QVector<RangeD> { RangeD(0, 50), RangeD(2000, 3000) }));
        alignment.removeRangeFromRegion(QStringLiteral("r"), 2500.0, 4000.0);
        alignment.removeRangeFromRegion(QStringLiteral("unknown"), 0.0, 5000.0);
        QCOMPARE(alignment.region(QStringLiteral("r"))->ranges(),
            (QVector<RangeD> { RangeD(0, 50), RangeD(2000, 2500) }));
    }

    void removingAllRangesCountsThem()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.addRegion(QStringLiteral("r"), QStringLiteral("R"));
        for (double start : { 100.0, 300.0, 500.0 })
            alignment.addRangeToRegion(QStringLiteral("r"), start, start + 50.0);
        QCOMPARE(alignment.removeAllRangesFromRegion(QStringLiteral("r")), 3);
        QVERIFY(alignment.region(QStringLiteral("r"))->ranges().isEmpty());
        QCOMPARE(alignment.removeAllRangesFromRegion(QStringLiteral("r")), 0);
        QCOMPARE(alignment.removeAllRangesFromRegion(QStringLiteral("unknown")), 0);
    }

    void removeAllRegionsEmptiesTheList()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 100, 200, 0, 0, 1, 0);
        alignment.addRegion(QStringLiteral("s"), QStringLiteral("S"));
        alignment.removeAllRegions();
        QVERIFY(alignment.regions().isEmpty());
        QVERIFY(!alignment.hasRegion(QStringLiteral("s")));
    }
};

QTEST_GUILESS_MAIN(TestAlignmentRegions)
#include "tst_alignmentRegions.moc"
