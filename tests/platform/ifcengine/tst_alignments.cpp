// SPDX-License-Identifier: GPL-3.0-or-later
// IFC4X3 alignment geometry: a gradient curve runs over its base curve in plan and takes its
// heights from its own segments, so that what is placed along it lands where it belongs; curve
// segments may give their start and length as parameters of their parent curve.

#include "tessellationSupport.h"

#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

namespace {

// The points of a curve product's lines, in order.
std::vector<Point> linePoints(const Geometry& g)
{
    std::vector<Point> points;
    for (const Face& f : g.faces) {
        for (std::int64_t i = f.lineStart; i < f.lineStart + f.lineCount; ++i) {
            const Point& p
                = g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(i)])];
            if (points.empty() || points.back().x != p.x || points.back().y != p.y
                || points.back().z != p.z)
                points.push_back(p);
        }
    }
    return points;
}

double length(const std::vector<Point>& points)
{
    double sum = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
        sum += std::sqrt((points[k].x - points[k - 1].x) * (points[k].x - points[k - 1].x)
            + (points[k].y - points[k - 1].y) * (points[k].y - points[k - 1].y)
            + (points[k].z - points[k - 1].z) * (points[k].z - points[k - 1].z));
    return sum;
}

} // namespace

class TestAlignments : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_gradient = 0;
    SdaiModel m_segments = 0;

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        circleSegments(36, 5);
        m_gradient = open(QStringLiteral(ZELTA_TEST_DATA "/gradient-curve.ifc"), "IFC4x3_RC2.exp");
        m_segments = open(
            QStringLiteral(ZELTA_TEST_DATA "/curve-segment-parameters.ifc"), "IFC4x3_RC2.exp");
        QVERIFY(m_gradient);
        QVERIFY(m_segments);
    }

    void cleanupTestCase()
    {
        sdaiCloseModel(m_gradient);
        sdaiCloseModel(m_segments);
    }

    void gradientCurvesRiseOverTheirBaseCurve()
    {
        // 100 north from (1000, 2000), rising from 50 by 10 over the 100.
        const std::vector<Point> points = linePoints(fetch(m_gradient, instance(m_gradient, 32)));
        QVERIFY(points.size() >= 2);
        for (const Point& p : points) {
            QVERIFY2(std::fabs(p.x - 1000) < 1e-3 && p.y >= 2000 - 1e-3 && p.y <= 2100 + 1e-3
                    && std::fabs(p.z - (50 + 0.1 * (p.y - 2000))) < 1e-3,
                qPrintable(QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z)));
        }
        QVERIFY(std::fabs(points.front().y - 2000) < 1e-3);
        QVERIFY(std::fabs(points.back().y - 2100) < 1e-3);
    }

    void linearPlacementsOnAGradientLandOnIt()
    {
        // A unit block 50 along the gradient curve: at (1000, 2050, 55), its x along the
        // alignment (north), its y to the left (west), its z up.
        const Geometry g = fetch(m_gradient, instance(m_gradient, 46));
        QVERIFY(!g.empty());
        const Point low = g.minimum(), high = g.maximum();
        QVERIFY2(std::fabs(low.x - 999) < 1e-3 && std::fabs(high.x - 1000) < 1e-3
                && std::fabs(low.y - 2050) < 1e-3 && std::fabs(high.y - 2051) < 1e-3
                && std::fabs(low.z - 55) < 1e-3 && std::fabs(high.z - 56) < 1e-3,
            qPrintable(QStringLiteral("from (%1, %2, %3) to (%4, %5, %6)")
                           .arg(low.x)
                           .arg(low.y)
                           .arg(low.z)
                           .arg(high.x)
                           .arg(high.y)
                           .arg(high.z)));
    }

    void curveSegmentsTakeParameterValuesAsParameters_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        // Placed with its start at the origin and its start tangent along x.
        QTest::newRow("line, direction 2 long, parameters 1 to 6") << 15 << 10.0 << 10.0 << 0.0;
        QTest::newRow("circle of radius 10, a quarter turn by angles")
            << 24 << 10 * M_PI / 2 << 10.0 << 10.0;
        QTest::newRow("the same quarter by lengths") << 33 << 10 * M_PI / 2 << 10.0 << 10.0;
    }

    void curveSegmentsTakeParameterValuesAsParameters()
    {
        QFETCH(int, id);
        QFETCH(double, length);
        QFETCH(double, endX);
        QFETCH(double, endY);
        const std::vector<Point> points = linePoints(fetch(m_segments, instance(m_segments, id)));
        QVERIFY(points.size() >= 2);
        // Chords of 10 degrees fall short of the arc by 0.13 %.
        QVERIFY2(std::fabs(::length(points) - length) <= 2e-3 * length,
            qPrintable(QString::number(::length(points))));
        QVERIFY(std::fabs(points.front().x) < 1e-4 && std::fabs(points.front().y) < 1e-4);
        QVERIFY2(
            std::fabs(points.back().x - endX) < 1e-4 && std::fabs(points.back().y - endY) < 1e-4,
            qPrintable(
                QStringLiteral("ends at (%1, %2)").arg(points.back().x).arg(points.back().y)));
    }
};

QTEST_GUILESS_MAIN(TestAlignments)
#include "tst_alignments.moc"
