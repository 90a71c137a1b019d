// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry written as IFC: surfaces as styled triangulated face sets, grid containers as grids
// with U and V axes, and alignments with their horizontal and vertical segments.
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"

#include "datamodelIFC/writer/ifcWriterEntities.h"
#include "domainGeometry3D/alignmentTestSupport.h"
#include "ifcWriterTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace datamodelIFC;
using namespace datamodelIFC::testing;
using namespace ifcengine;
using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;
using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

/// A written model of the schema row with its preamble.
struct WrittenModel
{
    explicit WrittenModel(int schemaIndex = 2)
    {
        IfcHeaderInfo header;
        header.applicationName = QStringLiteral("Zelta");
        created = writer.createModel(context, 0, schemaIndex, header, QStringLiteral("P"),
            QString(), QString(), IfcExportOptions());
    }
    ~WrittenModel()
    {
        if (context.model)
            sdaiCloseModel(context.model);
    }

    IfcEngineWriter writer { nullptr };
    IfcModelContext context;
    bool created = false;
};

QVector<Point> tetrahedron()
{
    return { Point(0, 0, 0), Point(2, 0, 0), Point(0, 3, 0), Point(0, 0, 4) };
}

const QVector<int> tetrahedronIndices = { 0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2 };

std::unique_ptr<Surface> surface(const QVector<Point>& points, const QVector<int>& indices)
{
    auto result = std::make_unique<Surface>(nullptr, QStringLiteral("s"), QString());
    result->setMesh(points, indices, {}, {}, {}, -1.0);
    return result;
}

/// Area and volume of the face set from its written lists (IFC indices count from 1).
void measureFaceSet(SdaiInstance faceSet, double& area, double& volume)
{
    QVector<Point> points;
    for (SdaiAggr triple : innerListsOf(listOf(instanceOf(faceSet, "Coordinates"), "CoordList"))) {
        const QVector<double> xyz = realsOf(triple);
        points.append(Point(xyz.value(0), xyz.value(1), xyz.value(2)));
    }
    area = 0;
    volume = 0;
    for (SdaiAggr triple : innerListsOf(listOf(faceSet, "CoordIndex"))) {
        const QVector<SdaiInteger> corner = integersOf(triple);
        const Point a = points.value(int(corner.value(0)) - 1);
        const Point b = points.value(int(corner.value(1)) - 1);
        const Point c = points.value(int(corner.value(2)) - 1);
        const Point ab(b.x - a.x, b.y - a.y, b.z - a.z);
        const Point ac(c.x - a.x, c.y - a.y, c.z - a.z);
        const Point cross(
            ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x);
        area += std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z) / 2;
        volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x)
                      + a.z * (b.x * c.y - b.y * c.x))
            / 6;
    }
}

QVector<SdaiInstance> faceSetsOf(SdaiInstance shape)
{
    const SdaiInstance representation = instancesOf(listOf(shape, "Representations")).value(0);
    return instancesOf(listOf(representation, "Items"));
}

QString lastWrittenStyleName(SdaiInstance faceSet, SdaiModel model)
{
    for (SdaiInstance styled : extent(model, "IFCSTYLEDITEM")) {
        if (instanceOf(styled, "Item") != faceSet)
            continue;
        const SdaiInstance assignment = instancesOf(listOf(styled, "Styles")).value(0);
        return textOf(instancesOf(listOf(assignment, "Styles")).value(0), "Name");
    }
    return QString();
}

/// The curve geometry of each horizontal segment of the written alignment.
QVector<SdaiInstance> horizontalCurves(SdaiInstance alignment)
{
    const SdaiInstance horizontal = instanceOf(instanceOf(alignment, "Axis"), "Horizontal");
    QVector<SdaiInstance> curves;
    for (SdaiInstance segment : instancesOf(listOf(horizontal, "Segments")))
        curves.append(instanceOf(segment, "CurveGeometry"));
    return curves;
}

} // namespace

class TestIfcWriterGeometry : public QObject
{
    Q_OBJECT

private slots:
    void oneTriangleCountsFromOne()
    {
        WrittenModel written;
        QVERIFY(written.created);
        auto single = surface({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 });
        Surface* surfaces[] = { single.get() };
        const SdaiInstance shape = written.writer.createStyledTessellation(
            written.context, IfcExportOptions(), surfaces, 1);
        QCOMPARE(entityName(shape), QStringLiteral("IFCPRODUCTDEFINITIONSHAPE"));
        const SdaiInstance representation = instancesOf(listOf(shape, "Representations")).value(0);
        QCOMPARE(textOf(representation, "RepresentationIdentifier"), QStringLiteral("Body"));
        QCOMPARE(textOf(representation, "RepresentationType"), QStringLiteral("Tessellation"));
        QCOMPARE(
            instanceOf(representation, "ContextOfItems"), written.context.representationContext);
        const SdaiInstance faceSet = faceSetsOf(shape).value(0);
        QCOMPARE(innerListsOf(listOf(instanceOf(faceSet, "Coordinates"), "CoordList")).size(), 3);
        const QVector<SdaiAggr> triangles = innerListsOf(listOf(faceSet, "CoordIndex"));
        QCOMPARE(triangles.size(), 1);
        QVector<SdaiInteger> corners = integersOf(triangles[0]);
        std::sort(corners.begin(), corners.end());
        QCOMPARE(corners, (QVector<SdaiInteger> { 1, 2, 3 }));
        QCOMPARE(booleanOf(faceSet, "Closed"), 0);
    }

    void surfacesWithoutTrianglesAreLeftOut()
    {
        WrittenModel written;
        auto empty = std::make_unique<Surface>(nullptr, QStringLiteral("e"), QString());
        Surface* onlyEmpty[] = { empty.get() };
        QCOMPARE(written.writer.createStyledTessellation(
                     written.context, IfcExportOptions(), onlyEmpty, 1),
            SdaiInstance(0));
        QVERIFY(extent(written.context.model, "IFCCARTESIANPOINTLIST3D").isEmpty());

        auto solid = surface(tetrahedron(), tetrahedronIndices);
        Surface* mixed[] = { empty.get(), solid.get() };
        const SdaiInstance shape = written.writer.createStyledTessellation(
            written.context, IfcExportOptions(), mixed, 2);
        QCOMPARE(faceSetsOf(shape).size(), 1);
        QCOMPARE(
            written.writer.createStyledTessellation(written.context, IfcExportOptions(), mixed, 0),
            SdaiInstance(0));
    }

    void everySurfaceGetsItsOwnStyle()
    {
        WrittenModel written;
        Material concrete(nullptr, QStringLiteral("m1"), QStringLiteral("Concrete"));
        concrete.setDiffuse(basic::Color4(0.5f, 0.25f, 1.0f, 1.0f));
        concrete.setTransparency(0.25f);
        Material paint(nullptr, QStringLiteral("m2"), QStringLiteral("Paint"));
        auto first = surface(tetrahedron(), tetrahedronIndices);
        auto second = surface(tetrahedron(), tetrahedronIndices);
        first->setMaterial(&concrete);
        second->setMaterial(&concrete);
        // The current material differs from the first one only on the first surface.
        first->setMaterial(&paint);
        Surface* surfaces[] = { first.get(), second.get() };

        const SdaiInstance shape = written.writer.createStyledTessellation(
            written.context, IfcExportOptions(), surfaces, 2);
        const SdaiModel model = written.context.model;
        const QVector<SdaiInstance> styles = extent(model, "IFCSURFACESTYLE");
        QCOMPARE(styles.size(), 2);
        QCOMPARE(textOf(styles[0], "Name"), QStringLiteral("Concrete"));
        QCOMPARE(textOf(styles[1], "Name"), QStringLiteral("Concrete"));
        QCOMPARE(enumOf(styles[0], "Side"), QStringLiteral("BOTH"));
        const SdaiInstance rendering = extent(model, "IFCSURFACESTYLERENDERING").value(0);
        QCOMPARE(realOf(rendering, "Transparency"), 0.25);
        QCOMPARE(enumOf(rendering, "ReflectanceMethod"), QStringLiteral("FLAT"));
        const SdaiInstance colour = instanceOf(rendering, "SurfaceColour");
        QCOMPARE(realOf(colour, "Red"), 0.5);
        QCOMPARE(realOf(colour, "Green"), 0.25);
        QCOMPARE(realOf(colour, "Blue"), 1.0);
        QCOMPARE(
            lastWrittenStyleName(faceSetsOf(shape).value(1), model), QStringLiteral("Concrete"));

        IfcExportOptions current;
        current.currentMaterials = true;
        const SdaiInstance again
            = written.writer.createStyledTessellation(written.context, current, surfaces, 2);
        QCOMPARE(lastWrittenStyleName(faceSetsOf(again).value(0), model), QStringLiteral("Paint"));
        QCOMPARE(
            lastWrittenStyleName(faceSetsOf(again).value(1), model), QStringLiteral("Concrete"));
    }

    void closedFlagAndMeasuresSurviveTheFile_data()
    {
        QTest::addColumn<QVector<Point>>("points");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<bool>("closed");
        QTest::newRow("tetrahedron") << tetrahedron() << tetrahedronIndices << true;
        QTest::newRow("far from origin") << QVector<Point> { Point(5e6, 6e6, 100),
            Point(5e6 + 2, 6e6, 100), Point(5e6, 6e6 + 3, 100), Point(5e6, 6e6, 104) }
                                         << tetrahedronIndices << true;
        QTest::newRow("open pair") << tetrahedron() << QVector<int> { 0, 2, 1, 0, 1, 3 } << false;
    }
    void closedFlagAndMeasuresSurviveTheFile()
    {
        QFETCH(QVector<Point>, points);
        QFETCH(QVector<int>, indices);
        QFETCH(bool, closed);
        auto mesh = surface(points, indices);
        int code = 0;
        QCOMPARE(mesh->checkClosedShell(code), closed);

        WrittenModel written;
        Surface* surfaces[] = { mesh.get() };
        written.writer.createStyledTessellation(written.context, IfcExportOptions(), surfaces, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("body.ifc"));
        QVERIFY(sdaiSaveModelBNUnicode(written.context.model, wideText(path)));
        const SdaiModel model = sdaiOpenModelBNUnicode(0, wideText(path), u"IFC4x1.exp");
        QVERIFY(model);
        const SdaiInstance faceSet = extent(model, "IFCTRIANGULATEDFACESET").value(0);
        QCOMPARE(booleanOf(faceSet, "Closed"), closed ? 1 : 0);
        double area = 0;
        double volume = 0;
        measureFaceSet(faceSet, area, volume);
        QVERIFY(std::abs(area - mesh->area()) <= 1e-6 * mesh->area());
        if (closed) {
            const double expected = domainGeometry3D::computeVolume(*mesh);
            QVERIFY2(std::abs(volume - expected) <= 1e-6 * std::abs(expected),
                qPrintable(QStringLiteral("%1 vs %2").arg(volume).arg(expected)));
        }
        sdaiCloseModel(model);
    }

    void gridAxesByDirection_data()
    {
        QTest::addColumn<QVector<double>>("angles");
        QTest::addColumn<QStringList>("uTags");
        QTest::addColumn<QStringList>("vTags");
        QTest::newRow("0 90 0 45") << QVector<double> { 0, 90, 0, 45 }
                                   << QStringList { "A0", "A2", "A3" } << QStringList { "A1" };
        QTest::newRow("46 is V") << QVector<double> { 0, 90, 0, 46 } << QStringList { "A0", "A2" }
                                 << QStringList { "A1", "A3" };
        QTest::newRow("opposite is U")
            << QVector<double> { 90, 270 } << QStringList { "A0", "A1" } << QStringList();
    }
    void gridAxesByDirection()
    {
        QFETCH(QVector<double>, angles);
        QFETCH(QStringList, uTags);
        QFETCH(QStringList, vTags);
        WrittenModel written;
        GeometricContainer grid(nullptr, QStringLiteral("g"), QStringLiteral("Grid"));
        auto* lines = new domainGeometry3D::ObjectLines(&grid, QStringLiteral("l"), QString());
        auto* tags = new domainGeometry3D::ObjectText(&grid, QStringLiteral("t"), QString());
        Material material(nullptr, QStringLiteral("m"), QStringLiteral("Axes"));
        lines->setMaterial(&material);
        QVector<Point> points;
        QVector<int> indices;
        QVector<Point> tagPoints;
        for (int i = 0; i < angles.size(); ++i) {
            const double a = angles[i] * M_PI / 180.0;
            const Point start(i * 100.0, 0, 0);
            points << start << Point(start.x + 10 * std::cos(a), 10 * std::sin(a), 0);
            indices << 2 * i << 2 * i + 1;
            tagPoints << start << start;
        }
        lines->setLines(points, indices, -1.0);
        tags->setVertices(tagPoints);
        for (int i = 0; i < 2 * angles.size(); ++i) {
            domainGeometry3D::TextItem item;
            item.setText(i % 2 ? QStringLiteral("end") : QStringLiteral("A%1").arg(i / 2));
            item.setVertexIndex(i);
            QCOMPARE(tags->addTextItem(item), i);
        }

        const SdaiInstance placement = createIfcLocalPlacementForTest(written.context.model);
        const IfcEntityAndPlacement result = written.writer.writeGrid(written.context,
            IfcExportOptions(), &grid, QString(), QStringLiteral("Grid"), QString(), placement);
        QCOMPARE(entityName(result.entity), QStringLiteral("IFCGRID"));
        QCOMPARE(instanceOf(result.placement, "PlacementRelTo"), placement);
        const auto tagsOf = [&](const char* attribute) {
            QStringList list;
            for (SdaiInstance axis : instancesOf(listOf(result.entity, attribute)))
                list << textOf(axis, "AxisTag");
            return list;
        };
        QCOMPARE(tagsOf("UAxes"), uTags);
        QCOMPARE(tagsOf("VAxes"), vTags);
        QVERIFY(!isSet(result.entity, "WAxes"));
        QVERIFY(!isSet(result.entity, "Description"));

        const SdaiInstance shape = instanceOf(result.entity, "Representation");
        const SdaiInstance representation = instancesOf(listOf(shape, "Representations")).value(0);
        QCOMPARE(textOf(representation, "RepresentationIdentifier"), QStringLiteral("FootPrint"));
        const SdaiInstance curveSet = instancesOf(listOf(representation, "Items")).value(0);
        QCOMPARE(instancesOf(listOf(curveSet, "Elements")).size(), angles.size());
        QCOMPARE(textOf(extent(written.context.model, "IFCCURVESTYLE").value(0), "Name"),
            QStringLiteral("Axes"));
    }

    void gridWithoutLinesIsNotWritten()
    {
        WrittenModel written;
        GeometricContainer grid(nullptr, QStringLiteral("g"), QStringLiteral("Grid"));
        new domainGeometry3D::ObjectText(&grid, QStringLiteral("t"), QString());
        const IfcEntityAndPlacement result = written.writer.writeGrid(
            written.context, IfcExportOptions(), &grid, QString(), QString(), QString(), 0);
        QCOMPARE(result.entity, SdaiInstance(0));
        QVERIFY(extent(written.context.model, "IFCGRID").isEmpty());
    }

    void horizontalSegments()
    {
        WrittenModel written;
        GeometricContainer parent(nullptr, QStringLiteral("c"), QStringLiteral("Road"));
        auto* alignment = new ObjectAlignment(&parent, QStringLiteral("a"), QStringLiteral("Axis"));
        const double infinity = std::numeric_limits<double>::infinity();
        alignment->setGeometry(2, 1,
            { lineRecord(Point(-10, 0, 0), Point(0, 0, 0)),
                curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 8, false),
                spiralRecord(Point(10, 10, 0), Point(10, 20, 0), Point(20, 30, 0), infinity, 200.0),
                spiralRecord(Point(20, 30, 0), Point(25, 40, 0), Point(30, 50, 0), infinity, 0.0) },
            100.0, 0.0);
        IfcExportOptions options;
        options.ifc4x1 = true;
        const IfcEntityAndPlacement result = written.writer.writeAlignment(
            written.context, options, alignment, QString(), QStringLiteral("Axis"), QString());
        QCOMPARE(entityName(result.entity), QStringLiteral("IFCALIGNMENT"));
        QCOMPARE(result.placement, SdaiInstance(0));
        const SdaiInstance horizontal = instanceOf(instanceOf(result.entity, "Axis"), "Horizontal");
        QCOMPARE(realOf(horizontal, "StartDistAlong"), 100.0);
        QVERIFY(!isSet(instanceOf(result.entity, "Axis"), "Vertical"));

        const QVector<SdaiInstance> curves = horizontalCurves(result.entity);
        QCOMPARE(curves.size(), 4);
        QCOMPARE(entityName(curves[0]), QStringLiteral("IFCLINESEGMENT2D"));
        QCOMPARE(realOf(curves[0], "StartDirection"), 0.0);
        QCOMPARE(realOf(curves[0], "SegmentLength"), 10.0);

        QCOMPARE(entityName(curves[1]), QStringLiteral("IFCCIRCULARARCSEGMENT2D"));
        QCOMPARE(booleanOf(curves[1], "IsCCW"), 1);
        QVERIFY(std::abs(realOf(curves[1], "StartDirection")) < 1e-12);
        QCOMPARE(realOf(curves[1], "Radius"), 10.0);
        QCOMPARE(realsOf(listOf(instanceOf(curves[1], "StartPoint"), "Coordinates")),
            (QVector<double> { 0, 0, 0 }));

        QCOMPARE(entityName(curves[2]), QStringLiteral("IFCTRANSITIONCURVESEGMENT2D"));
        QVERIFY(!isSet(curves[2], "StartRadius"));
        QCOMPARE(realOf(curves[2], "EndRadius"), 200.0);
        QCOMPARE(realOf(curves[2], "StartDirection"), M_PI / 2);
        QCOMPARE(booleanOf(curves[2], "IsStartRadiusCCW"), 0);
        QCOMPARE(enumOf(curves[2], "TransitionCurveType"), QStringLiteral("CLOTHOIDCURVE"));

        // No usable radius: a straight piece with the same start, direction and length.
        QCOMPARE(entityName(curves[3]), QStringLiteral("IFCLINESEGMENT2D"));
        QCOMPARE(realOf(curves[3], "StartDirection"), std::atan2(10.0, 5.0));
        QVERIFY(qFuzzyCompare(realOf(curves[3], "SegmentLength"), std::hypot(10.0, 20.0)));
    }

    void clockwiseArc()
    {
        WrittenModel written;
        GeometricContainer parent(nullptr, QStringLiteral("c"), QStringLiteral("Road"));
        auto* alignment = new ObjectAlignment(&parent, QStringLiteral("a"), QStringLiteral("Axis"));
        // From (0, 0) to (10, -10) about (0, -10): heading east, turning right.
        alignment->setGeometry(
            2, 1, { curveRecord(Point(0, -10, 0), 10.0, M_PI / 2, 0.0, 8, false) }, 0.0, 0.0);
        IfcExportOptions options;
        options.ifc4x1 = true;
        const IfcEntityAndPlacement result = written.writer.writeAlignment(
            written.context, options, alignment, QString(), QString(), QString());
        const SdaiInstance arc = horizontalCurves(result.entity).value(0);
        QCOMPARE(booleanOf(arc, "IsCCW"), 0);
        const double direction = realOf(arc, "StartDirection");
        QVERIFY(std::abs(direction) < 1e-12 || std::abs(direction - 2 * M_PI) < 1e-12);
    }

    void alignmentOnlyWithIfc4x1_data()
    {
        QTest::addColumn<int>("schemaIndex");
        QTest::addColumn<bool>("ifc4x1");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("expected");
        QTest::newRow("IFC4X1 horizontal") << 2 << true << 1 << true;
        QTest::newRow("option off") << 2 << false << 1 << false;
        QTest::newRow("IFC4 schema") << 1 << true << 1 << false;
        QTest::newRow("vertical") << 2 << true << 2 << false;
    }
    void alignmentOnlyWithIfc4x1()
    {
        QFETCH(int, schemaIndex);
        QFETCH(bool, ifc4x1);
        QFETCH(int, type);
        QFETCH(bool, expected);
        WrittenModel written(schemaIndex);
        GeometricContainer parent(nullptr, QStringLiteral("c"), QStringLiteral("Road"));
        auto* alignment = new ObjectAlignment(&parent, QStringLiteral("a"), QString());
        alignment->setGeometry(2, type, { lineRecord(Point(0, 0, 0), Point(10, 0, 0)) }, 0.0, 0.0);
        auto* below = new ObjectAlignment(alignment, QStringLiteral("a:L1"), QString());
        below->setGeometry(2, 1, { lineRecord(Point(0, 0, 0), Point(10, 0, 0)) }, 0.0, 0.0);
        IfcExportOptions options;
        options.ifc4x1 = ifc4x1;
        QCOMPARE(written.writer
                     .writeAlignment(
                         written.context, options, alignment, QString(), QString(), QString())
                     .entity
                != 0,
            expected);
        QCOMPARE(
            written.writer
                .writeAlignment(written.context, options, below, QString(), QString(), QString())
                .entity,
            SdaiInstance(0));
    }

    void verticalAlignmentFoundById()
    {
        WrittenModel written;
        GeometricContainer root(nullptr, QStringLiteral("root"), QStringLiteral("Model"));
        GeometricContainer* road
            = new GeometricContainer(&root, QStringLiteral("c"), QStringLiteral("Road"));
        GeometricContainer* other
            = new GeometricContainer(&root, QStringLiteral("o"), QStringLiteral("Other"));
        auto* alignment = new ObjectAlignment(road, QStringLiteral("a"), QString());
        alignment->setGeometry(2, 1, { lineRecord(Point(0, 0, 0), Point(30, 0, 0)) }, 50.0, 0.0);
        // The gradient lies elsewhere in the model; one step of it is straight up.
        auto* gradient = new ObjectAlignment(other, QStringLiteral("a:G"), QString());
        gradient->setGeometry(2, 2,
            { lineRecord(Point(0, 0, 1), Point(10, 0, 2)),
                lineRecord(Point(10, 0, 2), Point(10, 0, 5)),
                lineRecord(Point(10, 0, 5), Point(30, 0, 5)) },
            50.0, 0.0);
        QVERIFY(gradient->polyline().size() >= 4);
        IfcExportOptions options;
        options.ifc4x1 = true;
        const IfcEntityAndPlacement result = written.writer.writeAlignment(
            written.context, options, alignment, QString(), QString(), QString());
        const SdaiInstance vertical = instanceOf(instanceOf(result.entity, "Axis"), "Vertical");
        QCOMPARE(entityName(vertical), QStringLiteral("IFCALIGNMENT2DVERTICAL"));
        const QVector<SdaiInstance> segments = instancesOf(listOf(vertical, "Segments"));
        QCOMPARE(segments.size(), 2);
        QCOMPARE(realOf(segments[0], "StartDistAlong"), 50.0);
        QCOMPARE(realOf(segments[0], "HorizontalLength"), 10.0);
        QCOMPARE(realOf(segments[0], "StartHeight"), 1.0);
        QCOMPARE(realOf(segments[0], "StartGradient"), 0.1);
        QCOMPARE(realOf(segments[1], "StartDistAlong"), 60.0);
        QCOMPARE(realOf(segments[1], "StartHeight"), 5.0);
        QCOMPARE(realOf(segments[1], "StartGradient"), 0.0);
        QCOMPARE(booleanOf(segments[1], "TangentialContinuity"), 1);
    }

    void verticalAlignmentBesideIt()
    {
        WrittenModel written;
        GeometricContainer road(nullptr, QStringLiteral("c"), QStringLiteral("Road"));
        auto* profiles
            = new GeometricContainer(&road, QStringLiteral("p"), QStringLiteral("Profiles"));
        auto* gradient = new ObjectAlignment(profiles, QStringLiteral("gradient"), QString());
        gradient->setGeometry(2, 2, { lineRecord(Point(0, 0, 1), Point(10, 0, 2)) }, 0.0, 0.0);
        auto* alignment = new ObjectAlignment(&road, QStringLiteral("a"), QString());
        alignment->setGeometry(2, 1, { lineRecord(Point(0, 0, 0), Point(10, 0, 0)) }, 0.0, 0.0);
        IfcExportOptions options;
        options.ifc4x1 = true;
        const IfcEntityAndPlacement result = written.writer.writeAlignment(
            written.context, options, alignment, QString(), QString(), QString());
        const SdaiInstance vertical = instanceOf(instanceOf(result.entity, "Axis"), "Vertical");
        QCOMPARE(instancesOf(listOf(vertical, "Segments")).size(), 1);
    }

private:
    static SdaiInstance createIfcLocalPlacementForTest(SdaiModel model)
    {
        return sdaiCreateInstanceBN(model, "IFCLOCALPLACEMENT");
    }
};

QTEST_GUILESS_MAIN(TestIfcWriterGeometry)
#include "tst_ifcWriterGeometry.moc"
