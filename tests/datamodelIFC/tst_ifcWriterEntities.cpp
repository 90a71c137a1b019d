// SPDX-License-Identifier: GPL-3.0-or-later
// The entity functions of the IFC writer: which attributes each one sets, lists and lists of
// lists, and the values it leaves unset.
#include "datamodelIFC/writer/ifcWriterEntities.h"

#include "ifcWriterTestSupport.h"

#include <QtTest>

using namespace datamodelIFC;
using namespace datamodelIFC::testing;
using namespace ifcengine;

class TestIfcWriterEntities : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_model = 0;

private slots:
    void init()
    {
        m_model = newWriterModel();
        QVERIFY(m_model);
    }
    void cleanup() { sdaiCloseModel(m_model); }

    void cartesianPointTakesAllReals_data()
    {
        QTest::addColumn<QVector<double>>("reals");
        QTest::newRow("2D") << QVector<double> { 1.5, -2.0 };
        QTest::newRow("3D") << QVector<double> { 1.0, 2.0, 3.0 };
        QTest::newRow("none") << QVector<double>();
    }
    void cartesianPointTakesAllReals()
    {
        QFETCH(QVector<double>, reals);
        const SdaiInstance point
            = createIfcCartesianPoint(m_model, reals.constData(), reals.size());
        QCOMPARE(entityName(point), QStringLiteral("IFCCARTESIANPOINT"));
        const SdaiAggr coordinates = listOf(point, "Coordinates");
        QVERIFY(coordinates);
        QCOMPARE(realsOf(coordinates), reals);
    }

    void pointListTakesWholeTriples_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("triples");
        QTest::newRow("7 reals") << 7 << 2;
        QTest::newRow("2 reals") << 2 << 0;
        QTest::newRow("9 reals") << 9 << 3;
    }
    void pointListTakesWholeTriples()
    {
        QFETCH(int, count);
        QFETCH(int, triples);
        QVector<double> reals;
        for (int i = 0; i < count; ++i)
            reals.append(i + 0.5);
        const SdaiInstance list = createIfcCartesianPointList3D(m_model, reals.constData(), count);
        const QVector<SdaiAggr> inner = innerListsOf(listOf(list, "CoordList"));
        QCOMPARE(inner.size(), triples);
        for (int t = 0; t < triples; ++t)
            QCOMPARE(realsOf(inner[t]), reals.mid(3 * t, 3));
    }

    void faceSetKeepsIndicesAndClosedFlag_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("open") << false;
        QTest::newRow("closed") << true;
    }
    void faceSetKeepsIndicesAndClosedFlag()
    {
        QFETCH(bool, closed);
        const double reals[9] = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
        const SdaiInstance points = createIfcCartesianPointList3D(m_model, reals, 9);
        const std::int64_t indices[6] = { 1, 2, 3, 3, 2, 1 };
        const SdaiInstance faceSet
            = createIfcTriangulatedFaceSet(m_model, points, closed, indices, 6);
        QCOMPARE(instanceOf(faceSet, "Coordinates"), points);
        QCOMPARE(booleanOf(faceSet, "Closed"), closed ? 1 : 0);
        const QVector<SdaiAggr> inner = innerListsOf(listOf(faceSet, "CoordIndex"));
        QCOMPARE(inner.size(), 2);
        QCOMPARE(integersOf(inner[0]), (QVector<SdaiInteger> { 1, 2, 3 }));
        QCOMPARE(integersOf(inner[1]), (QVector<SdaiInteger> { 3, 2, 1 }));
    }

    void materialWritesOnlyGivenTexts()
    {
        const SdaiInstance nameOnly = createIfcMaterial(m_model, u"Concrete", nullptr, nullptr);
        QCOMPARE(textOf(nameOnly, "Name"), QStringLiteral("Concrete"));
        QVERIFY(!isSet(nameOnly, "Description"));
        QVERIFY(!isSet(nameOnly, "Category"));
        const SdaiInstance full = createIfcMaterial(m_model, u"Steel", u"S235", u"Metal");
        QCOMPARE(textOf(full, "Description"), QStringLiteral("S235"));
        QCOMPARE(textOf(full, "Category"), QStringLiteral("Metal"));
    }

    void transitionLeavesMissingRadiusUnset_data()
    {
        QTest::addColumn<double>("startRadius");
        QTest::addColumn<double>("endRadius");
        QTest::newRow("start missing") << -1.0 << 50.0;
        QTest::newRow("end missing") << 200.0 << -1.0;
        QTest::newRow("both") << 100.0 << 50.0;
    }
    void transitionLeavesMissingRadiusUnset()
    {
        QFETCH(double, startRadius);
        QFETCH(double, endRadius);
        const double origin[2] = { 0, 0 };
        const SdaiInstance start = createIfcCartesianPoint(m_model, origin, 2);
        const SdaiInstance segment = createIfcTransitionCurveSegment2D(
            m_model, start, 0.5, 30.0, startRadius, endRadius, true, false, u"CLOTHOIDCURVE");
        QCOMPARE(isSet(segment, "StartRadius"), startRadius != -1.0);
        QCOMPARE(isSet(segment, "EndRadius"), endRadius != -1.0);
        if (endRadius != -1.0)
            QCOMPARE(realOf(segment, "EndRadius"), endRadius);
        QCOMPARE(booleanOf(segment, "IsStartRadiusCCW"), 1);
        QCOMPARE(booleanOf(segment, "IsEndRadiusCCW"), 0);
        QCOMPARE(realOf(segment, "SegmentLength"), 30.0);
        QCOMPARE(enumOf(segment, "TransitionCurveType"), QStringLiteral("CLOTHOIDCURVE"));
    }

    void ownerHistoryRepeatsUserApplicationAndDate()
    {
        const SdaiInstance user = sdaiCreateInstanceBN(m_model, "IFCPERSONANDORGANIZATION");
        const SdaiInstance application = sdaiCreateInstanceBN(m_model, "IFCAPPLICATION");
        const SdaiInstance history
            = createIfcOwnerHistory(m_model, user, application, u"ADDED", 1700000000);
        QCOMPARE(enumOf(history, "ChangeAction"), QStringLiteral("ADDED"));
        QCOMPARE(integerOf(history, "CreationDate"), SdaiInteger(1700000000));
        QCOMPARE(integerOf(history, "LastModifiedDate"), SdaiInteger(1700000000));
        QCOMPARE(instanceOf(history, "OwningUser"), user);
        QCOMPARE(instanceOf(history, "LastModifyingUser"), user);
        QCOMPARE(instanceOf(history, "OwningApplication"), application);
        QCOMPARE(instanceOf(history, "LastModifyingApplication"), application);
    }

    void localPlacementIsFreshIdentity()
    {
        const SdaiInstance top = createIfcLocalPlacement(m_model, 0);
        QVERIFY(!isSet(top, "PlacementRelTo"));
        const SdaiInstance below = createIfcLocalPlacement(m_model, top);
        QCOMPARE(instanceOf(below, "PlacementRelTo"), top);
        const SdaiInstance axes = instanceOf(below, "RelativePlacement");
        QVERIFY(axes != instanceOf(top, "RelativePlacement"));
        QCOMPARE(realsOf(listOf(instanceOf(axes, "Location"), "Coordinates")),
            (QVector<double> { 0, 0, 0 }));
        QCOMPARE(realsOf(listOf(instanceOf(axes, "Axis"), "DirectionRatios")),
            (QVector<double> { 0, 0, 1 }));
        QCOMPARE(realsOf(listOf(instanceOf(axes, "RefDirection"), "DirectionRatios")),
            (QVector<double> { 1, 0, 0 }));
    }

    void gridSetsOnlyAxesItHas()
    {
        const SdaiInstance axis = createIfcGridAxis(m_model, u"A", 0, true);
        const SdaiInstance grid = createIfcGrid(
            m_model, nullptr, 0, u"Grid", nullptr, 0, 0, &axis, 1, &axis, 1, nullptr, 0);
        QCOMPARE(instancesOf(listOf(grid, "UAxes")), (QVector<SdaiInstance> { axis }));
        QVERIFY(!isSet(grid, "WAxes"));
        QVERIFY(!isSet(grid, "Description"));
        QCOMPARE(textOf(grid, "GlobalId").size(), 22);
    }
};

QTEST_APPLESS_MAIN(TestIfcWriterEntities)
#include "tst_ifcWriterEntities.moc"
