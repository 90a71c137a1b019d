// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcGeometryRecords.h"

#include "ifcTestFiles.h"

#include <QtTest>

using datamodelIFC::IfcCoordinates;
using datamodelIFC::testing::OpenedIfcModel;

Q_DECLARE_METATYPE(IfcCoordinates)

namespace {

/// The file lines of the instances, by their #n.
QList<std::int64_t> lineNumbers(const QList<ifcengine::SdaiInstance>& instances)
{
    QList<std::int64_t> numbers;
    for (ifcengine::SdaiInstance instance : instances)
        numbers.append(ifcengine::internalGetP21Line(instance));
    return numbers;
}

} // namespace

class TestIfcGeometryRecords : public QObject
{
    Q_OBJECT

private slots:
    void textHeightFitsTheExtent_data();
    void textHeightFitsTheExtent();
    void mappedTextsTakeTheMappingTarget_data();
    void mappedTextsTakeTheMappingTarget();
    void placementKeepsDefaultsOfMissingDirections();
    void gridAxisPointsOfEitherCurveKind_data();
    void gridAxisPointsOfEitherCurveKind();
    void curvesReduceToTheirGeometry_data();
    void curvesReduceToTheirGeometry();
    void mappedItemsExpandOnce_data();
    void mappedItemsExpandOnce();
    void spatialEntitiesAreNotSplit_data();
    void spatialEntitiesAreNotSplit();
};

void TestIfcGeometryRecords::textHeightFitsTheExtent_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("text");
    QTest::newRow("extent 10 x 0.5, 25 characters")
        << "IFCTEXTLITERALWITHEXTENT('abcdefghijklmnopqrstuvwxy',#2,.LEFT.,#3,'bottom-left');"
        << 0.4 << "abcdefghijklmnopqrstuvwxy";
    QTest::newRow("a short text keeps the extent's height")
        << "IFCTEXTLITERALWITHEXTENT('ab',#2,.LEFT.,#3,'bottom-left');" << 0.5 << "ab";
    QTest::newRow("without extent") << "IFCTEXTLITERAL('ab',#2,.LEFT.);" << 1.0 << "ab";
}

void TestIfcGeometryRecords::textHeightFitsTheExtent()
{
    QFETCH(QString, literal);
    QFETCH(double, height);
    QFETCH(QString, text);
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((4.,5.,6.));"),
            QStringLiteral("#2=IFCAXIS2PLACEMENT3D(#1,$,$);"),
            QStringLiteral("#3=IFCPLANAREXTENT(10.,0.5);"), QStringLiteral("#4=") + literal });
    QVERIFY(file.model);
    const datamodelIFC::IfcTextRecord record
        = datamodelIFC::readTextLiteral(file.line(4), datamodelIFC::IfcPlacementRecord(), 2.0);
    QCOMPARE(record.text, text);
    QCOMPARE(record.height, height);
    QCOMPARE(record.scale, 2.0);
    QCOMPARE(record.placement.location, (IfcCoordinates { 4.0, 5.0, 6.0 }));
    QCOMPARE(record.instance, file.line(4));
}

void TestIfcGeometryRecords::mappedTextsTakeTheMappingTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("scale");
    QTest::addColumn<IfcCoordinates>("refDirection");
    QTest::addColumn<IfcCoordinates>("axis");
    QTest::newRow("scale 0 means 1")
        << "#13=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#10,0.,$);" << 1.0
        << IfcCoordinates { 1.0, 0.0, 0.0 } << IfcCoordinates { 0.0, 0.0, 1.0 };
    QTest::newRow("scale and turned axes")
        << "#13=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#14,#15,#10,2.5,$);" << 2.5
        << IfcCoordinates { 0.0, 1.0, 0.0 } << IfcCoordinates { 0.0, 0.0, -1.0 };
}

void TestIfcGeometryRecords::mappedTextsTakeTheMappingTarget()
{
    QFETCH(QString, target);
    QFETCH(double, scale);
    QFETCH(IfcCoordinates, refDirection);
    QFETCH(IfcCoordinates, axis);
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((1.,1.,1.));"),
            QStringLiteral("#2=IFCAXIS2PLACEMENT3D(#1,$,$);"),
            QStringLiteral("#3=IFCTEXTLITERAL('own',#2,.LEFT.);"),
            QStringLiteral("#4=IFCTEXTLITERAL('placed',$,.LEFT.);"),
            QStringLiteral("#5=IFCPOLYLINE((#1,#10));"),
            QStringLiteral("#6=IFCSHAPEREPRESENTATION($,'Annotation','Annotation2D',(#3,#5,#4));"),
            QStringLiteral("#7=IFCREPRESENTATIONMAP(#2,#6);"),
            QStringLiteral("#10=IFCCARTESIANPOINT((7.,8.,9.));"),
            QStringLiteral("#12=IFCMAPPEDITEM(#7,#13);"), target,
            QStringLiteral("#14=IFCDIRECTION((0.,1.,0.));"),
            QStringLiteral("#15=IFCDIRECTION((1.,0.,0.));") });
    QVERIFY(file.model);
    QList<datamodelIFC::IfcTextRecord> texts;
    datamodelIFC::readMappedTextLiterals(file.line(12), texts);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).text, QStringLiteral("own"));
    QCOMPARE(texts.at(0).placement.location, (IfcCoordinates { 1.0, 1.0, 1.0 }));
    QCOMPARE(texts.at(0).scale, scale);
    QCOMPARE(texts.at(1).text, QStringLiteral("placed"));
    QCOMPARE(texts.at(1).placement.location, (IfcCoordinates { 7.0, 8.0, 9.0 }));
    QCOMPARE(texts.at(1).placement.refDirection, refDirection);
    QCOMPARE(texts.at(1).placement.axis, axis);
    QCOMPARE(texts.at(1).scale, scale);
}

void TestIfcGeometryRecords::placementKeepsDefaultsOfMissingDirections()
{
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((2.,3.));"),
            QStringLiteral("#2=IFCDIRECTION((0.,1.));"),
            QStringLiteral("#3=IFCAXIS2PLACEMENT2D(#1,#2);"),
            QStringLiteral("#4=IFCAXIS2PLACEMENT3D(#1,#2,$);") });
    QVERIFY(file.model);
    const datamodelIFC::IfcPlacementRecord flat = datamodelIFC::readAxis2Placement(file.line(3));
    QCOMPARE(flat.location, (IfcCoordinates { 2.0, 3.0, 0.0 }));
    QCOMPARE(flat.axis, (IfcCoordinates { 0.0, 0.0, 1.0 }));
    QCOMPARE(flat.refDirection, (IfcCoordinates { 0.0, 1.0, 0.0 }));
    const datamodelIFC::IfcPlacementRecord solid = datamodelIFC::readAxis2Placement(file.line(4));
    QCOMPARE(solid.axis, (IfcCoordinates { 0.0, 1.0, 0.0 }));
    QCOMPARE(solid.refDirection, (IfcCoordinates { 1.0, 0.0, 0.0 }));
}

void TestIfcGeometryRecords::gridAxisPointsOfEitherCurveKind_data()
{
    QTest::addColumn<QString>("curve");
    QTest::newRow("polyline") << "#5=IFCPOLYLINE((#3,#4));";
    QTest::newRow("indexed poly curve") << "#5=IFCINDEXEDPOLYCURVE(#6,$,$);";
}

void TestIfcGeometryRecords::gridAxisPointsOfEitherCurveKind()
{
    QFETCH(QString, curve);
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#3=IFCCARTESIANPOINT((0.,0.));"),
            QStringLiteral("#4=IFCCARTESIANPOINT((10.,2.5));"), curve,
            QStringLiteral("#6=IFCCARTESIANPOINTLIST2D(((0.,0.),(10.,2.5)),$);"),
            QStringLiteral("#7=IFCGRIDAXIS('2V',#5,.T.);") });
    QVERIFY(file.model);
    const datamodelIFC::IfcGridAxisRecord axis = datamodelIFC::readGridAxis(file.line(7));
    QCOMPARE(axis.tag, QStringLiteral("2V"));
    QVERIFY(axis.sameSense);
    QCOMPARE(axis.points, (QVector<IfcCoordinates> { { 0.0, 0.0, 0.0 }, { 10.0, 2.5, 0.0 } }));
}

void TestIfcGeometryRecords::curvesReduceToTheirGeometry_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<std::int64_t>>("curves");
    const QStringList common = { QStringLiteral("#1=IFCCARTESIANPOINT((0.,0.));"),
        QStringLiteral("#2=IFCCARTESIANPOINT((5.,0.));"),
        QStringLiteral("#3=IFCPOLYLINE((#1,#2));"), QStringLiteral("#4=IFCAXIS2PLACEMENT2D(#1,$);"),
        QStringLiteral("#5=IFCCIRCLE(#4,5.);"),
        QStringLiteral("#6=IFCTRIMMEDCURVE(#5,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,"
                       ".PARAMETER.);"),
        QStringLiteral("#7=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#3);"),
        QStringLiteral("#8=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#6);") };
    QTest::newRow("polyline and trimmed circle")
        << (common + QStringList { QStringLiteral("#9=IFCCOMPOSITECURVE((#7,#8),.F.);") })
        << QList<std::int64_t> { 3, 5 };
    QTest::newRow("offset of a B-spline adds nothing") << (common
        + QStringList { QStringLiteral("#10=IFCBSPLINECURVEWITHKNOTS(1,(#1,#2),.POLYLINE_FORM.,.F.,"
                                       ".F.,(2,2),(0.,1.),.UNSPECIFIED.);"),
            QStringLiteral("#9=IFCOFFSETCURVE2D(#10,1.,.F.);") })
                                                       << QList<std::int64_t> {};
    // A composite curve that lists itself as a segment's parent is followed once.
    QTest::newRow("composite curve reaching itself") << (common
        + QStringList { QStringLiteral("#11=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#9);"),
            QStringLiteral("#9=IFCCOMPOSITECURVE((#7,#11,#8),.F.);") })
                                                     << QList<std::int64_t> { 3, 5 };
}

void TestIfcGeometryRecords::curvesReduceToTheirGeometry()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<std::int64_t>, curves);
    OpenedIfcModel file(QStringLiteral("IFC4"), lines);
    QVERIFY(file.model);
    QList<ifcengine::SdaiInstance> found;
    datamodelIFC::collectBasicCurves(file.line(9), found);
    QCOMPARE(lineNumbers(found), curves);
    found.clear();
    datamodelIFC::collectBasicCurves(0, found);
    QVERIFY(found.isEmpty());
}

void TestIfcGeometryRecords::mappedItemsExpandOnce_data()
{
    QTest::addColumn<QString>("innerItems");
    QTest::addColumn<QList<std::int64_t>>("items");
    QTest::newRow("nested mapped item") << "(#3,#14)" << QList<std::int64_t> { 4, 3, 5 };
    QTest::newRow("mapped item reaching itself") << "(#3,#22)" << QList<std::int64_t> { 4, 3 };
}

void TestIfcGeometryRecords::mappedItemsExpandOnce()
{
    QFETCH(QString, innerItems);
    QFETCH(QList<std::int64_t>, items);
    // #22 maps #4 and #21; #21 maps the inner items, #14 maps #5.
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((0.,0.,0.));"),
            QStringLiteral("#2=IFCAXIS2PLACEMENT3D(#1,$,$);"),
            QStringLiteral("#3=IFCBLOCK(#2,1.,1.,1.);"), QStringLiteral("#4=IFCSPHERE(#2,1.);"),
            QStringLiteral("#5=IFCRIGHTCIRCULARCONE(#2,1.,1.);"),
            QStringLiteral("#6=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$);"),
            QStringLiteral("#10=IFCSHAPEREPRESENTATION($,'Body','CSG',%1);").arg(innerItems),
            QStringLiteral("#11=IFCREPRESENTATIONMAP(#2,#10);"),
            QStringLiteral("#12=IFCSHAPEREPRESENTATION($,'Body','CSG',(#5));"),
            QStringLiteral("#13=IFCREPRESENTATIONMAP(#2,#12);"),
            QStringLiteral("#14=IFCMAPPEDITEM(#13,#6);"),
            QStringLiteral("#20=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#4,#21));"),
            QStringLiteral("#21=IFCMAPPEDITEM(#11,#6);"),
            QStringLiteral("#22=IFCMAPPEDITEM(#23,#6);"),
            QStringLiteral("#23=IFCREPRESENTATIONMAP(#2,#20);") });
    QVERIFY(file.model);
    QList<ifcengine::SdaiInstance> found;
    datamodelIFC::collectMappedItems(file.line(22), found);
    QCOMPARE(lineNumbers(found), items);
    found.clear();
    datamodelIFC::collectMappedItems(0, found);
    QVERIFY(found.isEmpty());
}

void TestIfcGeometryRecords::spatialEntitiesAreNotSplit_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<bool>("nonSpatial");
    QTest::newRow("wall") << "IFCWALL" << true;
    QTest::newRow("storey") << "IFCBUILDINGSTOREY" << false;
    QTest::newRow("space") << "IFCSPACE" << false;
    QTest::newRow("spatial zone") << "IFCSPATIALZONE" << false;
    QTest::newRow("site") << "IFCSITE" << false;
}

void TestIfcGeometryRecords::spatialEntitiesAreNotSplit()
{
    QFETCH(QString, entity);
    QFETCH(bool, nonSpatial);
    OpenedIfcModel file(
        QStringLiteral("IFC4"), { QStringLiteral("#1=IFCCARTESIANPOINT((0.,0.));") });
    QVERIFY(file.model);
    QCOMPARE(datamodelIFC::isNonSpatialEntity(
                 ifcengine::sdaiGetEntity(file.model, entity.toLatin1().constData())),
        nonSpatial);
}

QTEST_GUILESS_MAIN(TestIfcGeometryRecords)
#include "tst_ifcGeometryRecords.moc"
