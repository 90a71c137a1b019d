// SPDX-License-Identifier: GPL-3.0-or-later
// Tessellation of single representation items and placements: every product is read back
// through the engine interface as the importer reads it, and its volume, area and box are
// compared with the exact figures of the shapes (polygons of the set circle segment count).

#include "tessellationSupport.h"

#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

Q_DECLARE_METATYPE(std::vector<Point>)

namespace {

// Shared head of the test files: the world placement #4 and a 2D origin placement #7.
const QByteArray kBase = "#1=IFCCARTESIANPOINT((0.,0.,0.));\n"
                         "#2=IFCDIRECTION((0.,0.,1.));\n"
                         "#3=IFCDIRECTION((1.,0.,0.));\n"
                         "#4=IFCAXIS2PLACEMENT3D(#1,#2,#3);\n"
                         "#5=IFCLOCALPLACEMENT($,#4);\n"
                         "#6=IFCCARTESIANPOINT((0.,0.));\n"
                         "#7=IFCAXIS2PLACEMENT2D(#6,$);\n"
                         "#8=IFCDIRECTION((0.,1.,0.));\n";

// A proxy #102 at placement #5 whose body is the item.
QByteArray product(const char* item, const char* placement = "#5")
{
    return QByteArray("#100=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(") + item
        + "));\n#101=IFCPRODUCTDEFINITIONSHAPE($,$,(#100));\n"
          "#102=IFCBUILDINGELEMENTPROXY('0000000000000000000102',$,$,$,$,"
        + placement + ",#101,$,$);\n";
}

double polygonArea(int n, double r) { return n / 2.0 * std::sin(2 * M_PI / n) * r * r; }

} // namespace

class TestTessellation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    SdaiModel openData(const QByteArray& data)
    {
        const QString path = writeFile(
            m_dir, QStringLiteral("t%1.ifc").arg(++m_files), ifcFile("IFC4", kBase + data));
        return open(path, "IFC4_ADD2_TC1.exp");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setStringUnicode(1);
    }

    void solidsHaveTheirExactVolumeAndArea_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("segments");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("area");

        QTest::newRow("rectangle extruded")
            << QByteArray("#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,2.,3.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,4.);\n")
            << 36 << 24.0 << 52.0;
        QTest::newRow("placed rectangle, oblique extrusion")
            << QByteArray("#11=IFCCARTESIANPOINT((5.,6.));\n#12=IFCDIRECTION((0.,1.));\n"
                          "#13=IFCAXIS2PLACEMENT2D(#11,#12);\n"
                          "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#13,2.,3.);\n"
                          "#14=IFCDIRECTION((0.,1.,1.));\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#14,5.656854249492381);\n")
            << 36 << 24.0 << -1.0;
        QTest::newRow("L-shaped polyline")
            << QByteArray("#11=IFCCARTESIANPOINT((0.,0.));#12=IFCCARTESIANPOINT((4.,0.));"
                          "#13=IFCCARTESIANPOINT((4.,1.));#14=IFCCARTESIANPOINT((1.,1.));"
                          "#15=IFCCARTESIANPOINT((1.,3.));#16=IFCCARTESIANPOINT((0.,3.));\n"
                          "#17=IFCPOLYLINE((#11,#12,#13,#14,#15,#16,#11));\n"
                          "#10=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#17);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,2.);\n")
            << 36 << 12.0 << 40.0;
        QTest::newRow("profile with a void")
            << QByteArray("#11=IFCCARTESIANPOINT((0.,0.));#12=IFCCARTESIANPOINT((10.,0.));"
                          "#13=IFCCARTESIANPOINT((10.,10.));#14=IFCCARTESIANPOINT((0.,10.));\n"
                          "#15=IFCPOLYLINE((#11,#12,#13,#14,#11));\n"
                          "#21=IFCCARTESIANPOINT((3.,3.));#22=IFCCARTESIANPOINT((3.,7.));"
                          "#23=IFCCARTESIANPOINT((7.,7.));#24=IFCCARTESIANPOINT((7.,3.));\n"
                          "#25=IFCPOLYLINE((#21,#22,#23,#24,#21));\n"
                          "#10=IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#15,(#25));\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n")
            << 36 << 84.0 << 224.0;
        QTest::newRow("I-shape") << QByteArray(
            "#10=IFCISHAPEPROFILEDEF(.AREA.,$,#7,0.2,0.4,0.01,0.02,$,$,$);\n"
            "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,3.);\n")
                                 << 36 << 0.0348 << -1.0;
        QTest::newRow("circle of 12 segments")
            << QByteArray("#10=IFCCIRCLEPROFILEDEF(.AREA.,$,#7,1.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,2.);\n")
            << 12 << 2 * polygonArea(12, 1) << -1.0;
        QTest::newRow("hollow circle")
            << QByteArray("#10=IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#7,2.,1.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n")
            << 12 << polygonArea(12, 2) - polygonArea(12, 1) << -1.0;
        // Revolving a polygon splits each circle into n chords: the volume is the polygon
        // area times (n/2) sin(2 pi/n) twice its centroid distance.
        QTest::newRow("revolved rectangle")
            << QByteArray("#11=IFCCARTESIANPOINT((1.5,0.5));#13=IFCAXIS2PLACEMENT2D(#11,$);\n"
                          "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#13,1.,1.);\n"
                          "#12=IFCAXIS1PLACEMENT(#1,#8);\n"
                          "#20=IFCREVOLVEDAREASOLID(#10,#4,#12,6.283185307179586);\n")
            << 12 << 12 / 2.0 * std::sin(2 * M_PI / 12) * 2 * 1.5 << -1.0;
        QTest::newRow("swept disk")
            << QByteArray("#11=IFCCARTESIANPOINT((0.,0.,10.));#12=IFCPOLYLINE((#1,#11));\n"
                          "#20=IFCSWEPTDISKSOLID(#12,1.,$,$,$);\n")
            << 12 << 10 * polygonArea(12, 1) << -1.0;
        QTest::newRow("hollow swept disk round a bend")
            << QByteArray("#11=IFCCARTESIANPOINT((0.,0.,10.));#13=IFCCARTESIANPOINT((10.,0.,10.));"
                          "#12=IFCPOLYLINE((#1,#11,#13));\n"
                          "#20=IFCSWEPTDISKSOLID(#12,1.,0.5,$,$);\n")
            << 12 << 20 * (polygonArea(12, 1) - polygonArea(12, 0.5)) << -1.0;
        QTest::newRow("block") << QByteArray("#20=IFCBLOCK(#4,1.,2.,3.);\n") << 36 << 6.0 << 22.0;
        QTest::newRow("cylinder") << QByteArray("#20=IFCRIGHTCIRCULARCYLINDER(#4,2.,1.);\n") << 12
                                  << 2 * polygonArea(12, 1) << -1.0;
        QTest::newRow("triangulated box")
            << QByteArray("#10=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(2.,0.,0.),(2.,2.,0.),"
                          "(0.,2.,0.),(0.,0.,1.),(2.,0.,1.),(2.,2.,1.),(0.,2.,1.)),$);\n"
                          "#20=IFCTRIANGULATEDFACESET(#10,$,.T.,((1,3,2),(1,4,3),(5,6,7),(5,7,8),"
                          "(1,2,6),(1,6,5),(2,3,7),(2,7,6),(3,4,8),(3,8,7),(4,1,5),(4,5,8)),$);\n")
            << 36 << 4.0 << 16.0;
        QTest::newRow("polygonal box through PnIndex") << QByteArray(
            "#10=IFCCARTESIANPOINTLIST3D(((9.,9.,9.),(0.,0.,0.),(2.,0.,0.),"
            "(2.,2.,0.),(0.,2.,0.),(0.,0.,1.),(2.,0.,1.),(2.,2.,1.),(0.,2.,1.)),$);\n"
            "#11=IFCINDEXEDPOLYGONALFACE((1,4,3,2));#12=IFCINDEXEDPOLYGONALFACE((5,6,7,8));"
            "#13=IFCINDEXEDPOLYGONALFACE((1,2,6,5));#14=IFCINDEXEDPOLYGONALFACE((2,3,7,6));"
            "#15=IFCINDEXEDPOLYGONALFACE((3,4,8,7));#16=IFCINDEXEDPOLYGONALFACE((4,1,5,8));\n"
            "#20=IFCPOLYGONALFACESET(#10,.T.,(#11,#12,#13,#14,#15,#16),"
            "(2,3,4,5,6,7,8,9));\n") << 36 << 4.0 << 16.0;
        QTest::newRow("faceted brep") << QByteArray(
            "#31=IFCCARTESIANPOINT((1.,0.,0.));#32=IFCCARTESIANPOINT((1.,1.,0.));"
            "#33=IFCCARTESIANPOINT((0.,1.,0.));#34=IFCCARTESIANPOINT((0.,0.,1.));"
            "#35=IFCCARTESIANPOINT((1.,0.,1.));#36=IFCCARTESIANPOINT((1.,1.,1.));"
            "#37=IFCCARTESIANPOINT((0.,1.,1.));\n"
            "#41=IFCPOLYLOOP((#1,#33,#32,#31));#42=IFCPOLYLOOP((#34,#35,#36,#37));"
            "#43=IFCPOLYLOOP((#1,#31,#35,#34));#44=IFCPOLYLOOP((#31,#32,#36,#35));"
            "#45=IFCPOLYLOOP((#32,#33,#37,#36));#46=IFCPOLYLOOP((#33,#1,#34,#37));\n"
            "#51=IFCFACEOUTERBOUND(#41,.T.);#52=IFCFACEOUTERBOUND(#42,.T.);"
            "#53=IFCFACEOUTERBOUND(#43,.T.);#54=IFCFACEOUTERBOUND(#44,.T.);"
            "#55=IFCFACEOUTERBOUND(#45,.T.);#56=IFCFACEOUTERBOUND(#46,.T.);\n"
            "#61=IFCFACE((#51));#62=IFCFACE((#52));#63=IFCFACE((#53));"
            "#64=IFCFACE((#54));#65=IFCFACE((#55));#66=IFCFACE((#56));\n"
            "#70=IFCCLOSEDSHELL((#61,#62,#63,#64,#65,#66));#20=IFCFACETEDBREP(#70);\n")
                                      << 36 << 1.0 << 6.0;
    }

    void moreSolidsHaveTheirExactVolume_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<double>("volume");
        QTest::newRow("tapered extrusion, 2 x 2 to 1 x 1")
            << QByteArray("#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,2.,2.);\n"
                          "#11=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,1.);\n"
                          "#20=IFCEXTRUDEDAREASOLIDTAPERED(#10,#4,#2,3.,#11);\n")
            << 7.0;
        // A half disc: an arc from 0 to pi radians closed by its diameter.
        QTest::newRow("trimmed circle in a composite curve") << QByteArray(
            "#11=IFCCIRCLE(#7,1.);\n"
            "#12=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(0.)),"
            "(IFCPARAMETERVALUE(3.141592653589793)),.T.,.PARAMETER.);\n"
            "#13=IFCCARTESIANPOINT((-1.,0.));#14=IFCCARTESIANPOINT((1.,0.));\n"
            "#15=IFCPOLYLINE((#13,#14));\n"
            "#16=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#12);\n"
            "#17=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#15);\n"
            "#18=IFCCOMPOSITECURVE((#16,#17),.F.);\n"
            "#10=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#18);\n"
            "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n") << polygonArea(12, 1) / 2;
        // Clipped where x < 5 and z > 5: a quarter of the upper half goes.
        QTest::newRow("polygonal bounded half space")
            << QByteArray("#10=IFCBLOCK(#4,10.,10.,10.);\n"
                          "#11=IFCCARTESIANPOINT((0.,0.,5.));#12=IFCAXIS2PLACEMENT3D(#11,$,$);"
                          "#13=IFCPLANE(#12);\n"
                          "#14=IFCCARTESIANPOINT((-1.,-1.));#15=IFCCARTESIANPOINT((5.,-1.));"
                          "#16=IFCCARTESIANPOINT((5.,11.));#17=IFCCARTESIANPOINT((-1.,11.));\n"
                          "#18=IFCPOLYLINE((#14,#15,#16,#17,#14));\n"
                          "#19=IFCPOLYGONALBOUNDEDHALFSPACE(#13,.F.,#4,#18);\n"
                          "#20=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#10,#19);\n")
            << 750.0;
        QTest::newRow("union of overlapping blocks")
            << QByteArray("#10=IFCBLOCK(#4,2.,2.,2.);\n"
                          "#11=IFCCARTESIANPOINT((1.,1.,1.));#12=IFCAXIS2PLACEMENT3D(#11,$,$);"
                          "#13=IFCBLOCK(#12,2.,2.,2.);\n"
                          "#20=IFCBOOLEANRESULT(.UNION.,#10,#13);\n")
            << 15.0;
        QTest::newRow("intersection of overlapping blocks")
            << QByteArray("#10=IFCBLOCK(#4,2.,2.,2.);\n"
                          "#11=IFCCARTESIANPOINT((1.,1.,1.));#12=IFCAXIS2PLACEMENT3D(#11,$,$);"
                          "#13=IFCBLOCK(#12,2.,2.,2.);\n"
                          "#20=IFCBOOLEANRESULT(.INTERSECTION.,#10,#13);\n")
            << 1.0;
        QTest::newRow("difference of blocks that only touch") << QByteArray(
            "#10=IFCBLOCK(#4,2.,2.,2.);\n"
            "#11=IFCCARTESIANPOINT((2.,2.,2.));#12=IFCAXIS2PLACEMENT3D(#11,$,$);"
            "#13=IFCBLOCK(#12,2.,2.,2.);\n"
            "#20=IFCBOOLEANRESULT(.DIFFERENCE.,#10,#13);\n") << 8.0;
    }

    void moreSolidsHaveTheirExactVolume()
    {
        QFETCH(QByteArray, lines);
        QFETCH(double, volume);
        const SdaiModel model = openData(lines + product("#20"));
        QVERIFY(model);
        circleSegments(12, 5);
        const Geometry g = fetch(model, instance(model, 102));
        circleSegments(36, 5);
        QVERIFY(!g.empty());
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-6 * volume,
            qPrintable(QStringLiteral("volume %1, expected %2").arg(g.volume()).arg(volume)));
        sdaiCloseModel(model);
    }

    void profilesHaveTheirArea_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<double>("area");
        const double arcs = polygonArea(36, 0.5); // four quarter circles of 9 segments
        QTest::newRow("rounded rectangle")
            << QByteArray("IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#7,4.,2.,0.5)")
            << 8 - 4 * 0.25 + arcs;
        QTest::newRow("hollow rectangle")
            << QByteArray("IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#7,4.,2.,0.5,$,$)") << 5.0;
        QTest::newRow("ellipse") << QByteArray("IFCELLIPSEPROFILEDEF(.AREA.,$,#7,2.,1.)")
                                 << 2 * polygonArea(36, 1);
        QTest::newRow("L") << QByteArray("IFCLSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.2,$,$,$)")
                           << 0.56;
        QTest::newRow("T") << QByteArray("IFCTSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.2,0.2,$,$,$,$,$)")
                           << 0.56;
        QTest::newRow("U") << QByteArray("IFCUSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.2,0.2,$,$,$)")
                           << 0.72;
        QTest::newRow("C") << QByteArray("IFCCSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.1,0.3,$)")
                           << 0.42;
        QTest::newRow("Z") << QByteArray("IFCZSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.2,0.2,$,$)")
                           << 0.72;
        QTest::newRow("trapezium")
            << QByteArray("IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#7,4.,2.,1.,1.)") << 3.0;
        QTest::newRow("asymmetric I") << QByteArray(
            "IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,#7,0.4,0.6,0.02,0.04,$,0.2,0.03,$,$,$,$,$)")
                                      << 0.0326;
        QTest::newRow("centre line widened")
            << QByteArray("IFCCENTERLINEPROFILEDEF(.AREA.,$,#30,0.1)") << 0.2;
        QTest::newRow("mirrored L")
            << QByteArray("IFCMIRROREDPROFILEDEF(.AREA.,$,#31,*,$)") << 0.56;
        QTest::newRow("derived, scaled twice")
            << QByteArray("IFCDERIVEDPROFILEDEF(.AREA.,$,#32,#33,$)") << 4.0;
        QTest::newRow("composite of two")
            << QByteArray("IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#32,#34),$)") << 2.0;
    }

    void profilesHaveTheirArea()
    {
        QFETCH(QByteArray, profile);
        QFETCH(double, area);
        // Helpers the composed profiles refer to.
        const QByteArray helpers
            = "#35=IFCCARTESIANPOINT((1.,0.));#36=IFCCARTESIANPOINT((1.,1.));"
              "#37=IFCPOLYLINE((#6,#35,#36));\n"
              "#30=IFCPOLYLINE((#6,#35,#36));\n"
              "#31=IFCLSHAPEPROFILEDEF(.AREA.,$,#7,2.,1.,0.2,$,$,$);\n"
              "#32=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,1.);\n"
              "#33=IFCCARTESIANTRANSFORMATIONOPERATOR2D($,$,#6,2.);\n"
              "#38=IFCCARTESIANPOINT((5.,0.));#39=IFCAXIS2PLACEMENT2D(#38,$);\n"
              "#34=IFCRECTANGLEPROFILEDEF(.AREA.,$,#39,1.,1.);\n";
        const SdaiModel model = openData(helpers + "#10=" + profile
            + ";\n#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n" + product("#20"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        sdaiCloseModel(model);
        QVERIFY(!g.empty());
        QVERIFY2(std::fabs(g.volume() - area) <= 1e-6 * area,
            qPrintable(QStringLiteral("area %1, expected %2").arg(g.volume()).arg(area)));
    }

    void sweepsFollowTheirDirectrix_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<double>("volume");
        // A 1 x 2 rectangle along 20 with a bend, mitred: area times the centre line.
        QTest::newRow("fixed reference") << QByteArray(
            "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,2.);\n"
            "#11=IFCCARTESIANPOINT((10.,0.,0.));#12=IFCCARTESIANPOINT((10.,10.,0.));\n"
            "#13=IFCPOLYLINE((#1,#11,#12));\n"
            "#20=IFCFIXEDREFERENCESWEPTAREASOLID(#10,#4,#13,$,$,#2);\n")
                                         << 40.0;
        QTest::newRow("along a curve on a plane") << QByteArray(
            "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,2.);\n"
            "#11=IFCCARTESIANPOINT((10.,0.,0.));#12=IFCCARTESIANPOINT((10.,10.,0.));\n"
            "#13=IFCPOLYLINE((#1,#11,#12));#14=IFCPLANE(#4);\n"
            "#20=IFCSURFACECURVESWEPTAREASOLID(#10,#4,#13,$,$,#14);\n")
                                                  << 40.0;
        // Half a turn of 6 segments: per segment sin(30 degrees) / 2 of twice the first moment.
        QTest::newRow("half revolution with end caps")
            << QByteArray("#11=IFCCARTESIANPOINT((1.5,0.5));#13=IFCAXIS2PLACEMENT2D(#11,$);\n"
                          "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#13,1.,1.);\n"
                          "#12=IFCAXIS1PLACEMENT(#1,#8);\n"
                          "#20=IFCREVOLVEDAREASOLID(#10,#4,#12,3.141592653589793);\n")
            << 6 * 0.5 * 0.5 * 3.0;
    }

    void sweepsFollowTheirDirectrix()
    {
        QFETCH(QByteArray, lines);
        QFETCH(double, volume);
        const SdaiModel model = openData(lines + product("#20"));
        QVERIFY(model);
        circleSegments(12, 5);
        const Geometry g = fetch(model, instance(model, 102));
        circleSegments(36, 5);
        sdaiCloseModel(model);
        QVERIFY(!g.empty());
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-6 * volume,
            qPrintable(QStringLiteral("volume %1, expected %2").arg(g.volume()).arg(volume)));
    }

    void surfaceSweepsPutTheProfileXAxisOnTheSurfaceNormal()
    {
        // A 1 x 2 rectangle along a path in the plane z = 0: its x (1 wide) stands on the
        // plane's normal, its y (2 wide) lies in the plane.
        const SdaiModel model
            = openData("#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,2.);\n"
                       "#11=IFCCARTESIANPOINT((10.,0.,0.));#12=IFCCARTESIANPOINT((10.,10.,0.));\n"
                       "#13=IFCPOLYLINE((#1,#11,#12));#14=IFCPLANE(#4);\n"
                       "#20=IFCSURFACECURVESWEPTAREASOLID(#10,#4,#13,$,$,#14);\n"
                + product("#20"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        sdaiCloseModel(model);
        QVERIFY(!g.empty());
        QCOMPARE(g.minimum().z, -0.5);
        QCOMPARE(g.maximum().z, 0.5);
        QCOMPARE(g.minimum().y, -1.0);
        QCOMPARE(g.maximum().x, 11.0);
    }

    void materialStylesColourUnstyledItems()
    {
        // Two walls of one layered material with a style; the second's item has its own.
        const SdaiModel model = openData(
            "#20=IFCBLOCK(#4,1.,1.,1.);#21=IFCBLOCK(#4,2.,1.,1.);\n"
            "#30=IFCCOLOURRGB($,0.1,0.2,0.3);#31=IFCSURFACESTYLESHADING(#30,0.25);\n"
            "#32=IFCSURFACESTYLE('Brick',.BOTH.,(#31));\n"
            "#33=IFCSTYLEDITEM($,(#32),$);#34=IFCSTYLEDREPRESENTATION($,$,$,(#33));\n"
            "#35=IFCMATERIAL('Brick',$,$);\n"
            "#36=IFCMATERIALDEFINITIONREPRESENTATION($,$,(#34),#35);\n"
            "#37=IFCMATERIALLAYER(#35,0.3,$,$,$,$,$);#38=IFCMATERIALLAYERSET((#37),$,$);\n"
            "#39=IFCMATERIALLAYERSETUSAGE(#38,.AXIS2.,.POSITIVE.,0.,$);\n"
            "#40=IFCCOLOURRGB($,1.,1.,0.);#41=IFCSURFACESTYLERENDERING(#40,0.,$,$,$,$,$,$,.FLAT.);"
            "\n"
            "#42=IFCSURFACESTYLE('Paint',.BOTH.,(#41));#43=IFCSTYLEDITEM(#21,(#42),$);\n"
            "#44=IFCSHAPEREPRESENTATION($,'Body','CSG',(#21));\n"
            "#45=IFCPRODUCTDEFINITIONSHAPE($,$,(#44));\n"
            "#46=IFCWALL('0000000000000000000046',$,$,$,$,#5,#45,$,$);\n"
            "#47=IFCRELASSOCIATESMATERIAL('0000000000000000000047',$,$,$,(#102,#46),#39);\n"
            + product("#20"));
        QVERIFY(model);
        const struct
        {
            int id;
            double red, opacity;
            std::int64_t style;
        } cases[] = { { 102, 0.1, 0.75, 31 }, { 46, 1.0, 1.0, 41 } };
        for (const auto& c : cases) {
            const Geometry g = fetch(model, instance(model, c.id));
            QCOMPARE(static_cast<int>(g.faces.size()), 1);
            std::int64_t* objects = nullptr;
            std::int64_t card = 0;
            void* values = nullptr;
            const std::int64_t material = GetConceptualFaceMaterial(g.faces[0].handle);
            GetObjectProperty(material, GetPropertyByName(model, "color"), &objects, &card);
            QCOMPARE(card, std::int64_t(1));
            const std::int64_t colour = objects[0];
            GetDatatypeProperty(colour, GetPropertyByName(model, "expressID"), &values, &card);
            QCOMPARE(*static_cast<std::int64_t*>(values), c.style);
            GetObjectProperty(colour, GetPropertyByName(model, "diffuse"), &objects, &card);
            const std::int64_t component = objects[0];
            GetDatatypeProperty(component, GetPropertyByName(model, "R"), &values, &card);
            QCOMPARE(*static_cast<double*>(values), c.red);
            GetDatatypeProperty(component, GetPropertyByName(model, "W"), &values, &card);
            QCOMPARE(*static_cast<double*>(values), c.opacity);
        }
        sdaiCloseModel(model);
    }

    void ifc4x3Rc2FilesKeepTheirColours_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("styleElement");
        QTest::newRow("through a presentation style assignment") << 14 << 0.1 << 0.2 << 0.75 << 21;
        QTest::newRow("through the style itself") << 33 << 1.0 << 0.5 << 1.0 << 35;
    }

    void ifc4x3Rc2FilesKeepTheirColours()
    {
        // Releases of IFC4X3 before ADD2 still style items through IfcPresentationStyleAssignment.
        QFETCH(int, id);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, opacity);
        QFETCH(int, styleElement);
        const SdaiModel model = open(ZELTA_TEST_DATA "/styles-ifc4x3-rc2.ifc", "IFC4x3_RC2.exp");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, id));
        QCOMPARE(static_cast<int>(g.faces.size()), 1);
        std::int64_t* objects = nullptr;
        std::int64_t card = 0;
        void* values = nullptr;
        const std::int64_t material = GetConceptualFaceMaterial(g.faces[0].handle);
        QVERIFY(material != 0);
        GetObjectProperty(material, GetPropertyByName(model, "color"), &objects, &card);
        QCOMPARE(card, std::int64_t(1));
        const std::int64_t colour = objects[0];
        GetDatatypeProperty(colour, GetPropertyByName(model, "expressID"), &values, &card);
        QCOMPARE(*static_cast<std::int64_t*>(values), std::int64_t(styleElement));
        GetObjectProperty(colour, GetPropertyByName(model, "diffuse"), &objects, &card);
        const std::int64_t component = objects[0];
        GetDatatypeProperty(component, GetPropertyByName(model, "R"), &values, &card);
        QCOMPARE(*static_cast<double*>(values), red);
        GetDatatypeProperty(component, GetPropertyByName(model, "G"), &values, &card);
        QCOMPARE(*static_cast<double*>(values), green);
        GetDatatypeProperty(component, GetPropertyByName(model, "W"), &values, &card);
        QCOMPARE(*static_cast<double*>(values), opacity);
        sdaiCloseModel(model);
    }

    void arcsStrayLessThanAMillimetreFromTheirCircle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("schema");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("millimetre"); // in the file's unit
        const QString mm = QStringLiteral(ZELTA_TEST_DATA "/arcs-millimetres.ifc");
        QTest::newRow("45 degrees of 5 m radius")
            << mm << QByteArray("IFC4_ADD2_TC1.exp") << 14 << 5000.0 << M_PI / 4 << 1.0;
        QTest::newRow("full circle of 100 mm radius: the caller's count")
            << mm << QByteArray("IFC4_ADD2_TC1.exp") << 23 << 100.0 << 2 * M_PI << 1.0;
        QTest::newRow("45 degrees of 16.4 feet radius")
            << QStringLiteral(ZELTA_TEST_DATA "/arcs-feet.ifc") << QByteArray("IFC2X3_TC1.exp")
            << 14 << 16.4 << M_PI / 4 << 1 / 304.8;
    }

    void arcsStrayLessThanAMillimetreFromTheirCircle()
    {
        // The caller's count per full circle is the least; large arcs get more chords so that
        // none strays a millimetre (in the file's length unit) from the arc.
        QFETCH(QString, file);
        QFETCH(QByteArray, schema);
        QFETCH(int, id);
        QFETCH(double, radius);
        QFETCH(double, angle);
        QFETCH(double, millimetre);
        const SdaiModel model = open(file, schema.constData());
        QVERIFY(model);
        circleSegments(36, 5);
        const Geometry g = fetch(model, instance(model, id));
        sdaiCloseModel(model);
        QCOMPARE(static_cast<int>(g.faces.size()), 1);
        const Face& f = g.faces[0];
        const int chords = static_cast<int>(f.lineCount / 2);
        QVERIFY2(
            chords >= qCeil(36 * angle / (2 * M_PI) - 1e-9), qPrintable(QString::number(chords)));
        // Single-precision vertices: their own rounding is allowed for.
        const double rounding = 1e-6 * radius;
        double worst = 0;
        for (std::int64_t i = f.lineStart; i + 1 < f.lineStart + f.lineCount; i += 2) {
            const Point& a
                = g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(i)])];
            const Point& b
                = g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(i + 1)])];
            QVERIFY(std::fabs(std::hypot(a.x, a.y) - radius) <= rounding);
            worst = std::max(worst, radius - std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2));
        }
        QVERIFY2(worst <= millimetre + rounding,
            qPrintable(QStringLiteral("%1 chords stray %2 from the arc").arg(chords).arg(worst)));
        if (radius * (1 - std::cos(M_PI / 36)) < millimetre)
            QCOMPARE(chords, qRound(36 * angle / (2 * M_PI)));
    }

    void largeDisksLoseLessThanTheirMillimetreBand()
    {
        // A disk of 2 m radius, 100 mm thick: the chords cut off less than the segments of a
        // millimetre's depth all round would (2/3 of the circumference times a millimetre).
        const SdaiModel model = open(ZELTA_TEST_DATA "/arcs-millimetres.ifc", "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        circleSegments(36, 5);
        const Geometry g = fetch(model, instance(model, 34));
        sdaiCloseModel(model);
        const double r = 2000, h = 100;
        const double lost = M_PI * r * r * h - g.volume();
        QVERIFY2(lost >= 0 && lost <= 2.0 / 3 * 2 * M_PI * r * 1.0 * h,
            qPrintable(QStringLiteral("volume lost %1").arg(lost)));
    }

    void advancedBrepFacesFollowTheirSurfaces()
    {
        // A cylinder of radius 1 and height 2: a plane face at each end bounded by a circle,
        // and a cylindrical face bounded by both circles and the seam.
        const SdaiModel model = openData(
            "#31=IFCCARTESIANPOINT((1.,0.,0.));#32=IFCCARTESIANPOINT((1.,0.,2.));\n"
            "#33=IFCVERTEXPOINT(#31);#34=IFCVERTEXPOINT(#32);\n"
            "#35=IFCCARTESIANPOINT((0.,0.,2.));#36=IFCAXIS2PLACEMENT3D(#35,$,$);\n"
            "#37=IFCCIRCLE(#4,1.);#38=IFCCIRCLE(#36,1.);\n"
            "#39=IFCEDGECURVE(#33,#33,#37,.T.);#40=IFCEDGECURVE(#34,#34,#38,.T.);\n"
            "#41=IFCPOLYLINE((#31,#32));#42=IFCEDGECURVE(#33,#34,#41,.T.);\n"
            "#43=IFCPLANE(#4);#45=IFCORIENTEDEDGE(*,*,#39,.F.);#46=IFCEDGELOOP((#45));\n"
            "#47=IFCFACEOUTERBOUND(#46,.T.);#48=IFCADVANCEDFACE((#47),#43,.F.);\n"
            "#52=IFCPLANE(#36);#49=IFCORIENTEDEDGE(*,*,#40,.T.);#50=IFCEDGELOOP((#49));\n"
            "#51=IFCFACEOUTERBOUND(#50,.T.);#53=IFCADVANCEDFACE((#51),#52,.T.);\n"
            "#54=IFCCYLINDRICALSURFACE(#4,1.);\n"
            "#55=IFCORIENTEDEDGE(*,*,#39,.T.);#56=IFCORIENTEDEDGE(*,*,#42,.T.);\n"
            "#57=IFCORIENTEDEDGE(*,*,#40,.F.);#58=IFCORIENTEDEDGE(*,*,#42,.F.);\n"
            "#59=IFCEDGELOOP((#55,#56,#57,#58));#60=IFCFACEOUTERBOUND(#59,.T.);\n"
            "#61=IFCADVANCEDFACE((#60),#54,.T.);\n"
            "#62=IFCCLOSEDSHELL((#48,#53,#61));#20=IFCADVANCEDBREP(#62);\n"
            + product("#20"));
        QVERIFY(model);
        circleSegments(12, 5);
        const Geometry g = fetch(model, instance(model, 102));
        circleSegments(36, 5);
        QVERIFY(!g.empty());
        // Between the 12-gon prism and the true cylinder.
        QVERIFY2(g.volume() >= 2 * polygonArea(12, 1) - 1e-6 && g.volume() <= 2 * M_PI,
            qPrintable(QString::number(g.volume())));
        QVERIFY2(g.area() >= 2 * polygonArea(12, 1) + 12 * 2 * 2 * std::sin(M_PI / 12) - 1e-6
                && g.area() <= 2 * M_PI + 4 * M_PI,
            qPrintable(QString::number(g.area())));
        const Point lo = g.minimum(), hi = g.maximum();
        QVERIFY(std::fabs(lo.z) < 1e-6 && std::fabs(hi.z - 2) < 1e-6);
        QVERIFY(std::fabs(hi.x - 1) < 1e-6 && lo.x >= -1 - 1e-6);
        sdaiCloseModel(model);
    }

    void bsplineSurfaceFacesAllAppear_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("volume");
        QTest::addColumn<std::vector<Point>>("middles");
        // Bilinear sides between a square and the same turned 30 degrees above it; each
        // side's middle is the mean of its corners.
        std::vector<Point> sides;
        const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        const double bottom[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
        for (int i = 0; i < 4; ++i) {
            double x = 0, y = 0;
            for (int k : { i, (i + 1) % 4 }) {
                const double dx = bottom[k][0] - 0.5, dy = bottom[k][1] - 0.5;
                x += bottom[k][0] + 0.5 + c * dx - s * dy;
                y += bottom[k][1] + 0.5 + s * dx + c * dy;
            }
            sides.push_back({ x / 4, y / 4, 0.5 });
        }
        QTest::newRow("twisted cube") << 100 << (2 + std::sqrt(3.0) / 2) / 3 << sides;
        // A biquadratic top dipping to half its height at the middle.
        QTest::newRow("basin") << 218 << 3 - 2.0 / 9 << std::vector<Point> { { 2.5, 0.5, 0.5 } };
    }

    void bsplineSurfaceFacesAllAppear()
    {
        QFETCH(int, id);
        QFETCH(double, volume);
        QFETCH(std::vector<Point>, middles);
        const SdaiModel model = open(ZELTA_TEST_DATA "/bspline-faces.ifc", "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, id));
        sdaiCloseModel(model);
        // Flat triangles between points on the patches stray a little from them.
        QVERIFY2(std::fabs(g.volume() - volume) <= 0.015 * volume,
            qPrintable(QStringLiteral("volume %1, expected %2").arg(g.volume()).arg(volume)));
        // Each curved face's middle point is there.
        for (const Point& m : middles) {
            bool found = false;
            for (const Point& p : g.vertices)
                found = found
                    || (std::fabs(p.x - m.x) < 1e-5 && std::fabs(p.y - m.y) < 1e-5
                        && std::fabs(p.z - m.z) < 1e-5);
            QVERIFY2(found,
                qPrintable(QStringLiteral("no point at (%1, %2, %3)").arg(m.x).arg(m.y).arg(m.z)));
        }
    }

    void facesThatCannotBeLaidOnTheirSurfaceAreMadeFlat()
    {
        // The top's spline has knots that do not fit: the top is its flat outline, and a line
        // says so.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
        const SdaiModel model = open(ZELTA_TEST_DATA "/bspline-faces.ifc", "IFC4_ADD2_TC1.exp");
        const Geometry g = model ? fetch(model, instance(model, 326)) : Geometry();
        sdaiCloseModel(model);
        qInstallMessageHandler(previous);
        QVERIFY(model);
        QVERIFY2(std::fabs(g.volume() - 1) < 1e-9, qPrintable(QString::number(g.volume())));
        QVERIFY2(messages.filter("triangulated flat").size() == 1, qPrintable(messages.join('\n')));
    }

    void gridPlacementsMeetAtTheOffsetAxes()
    {
        // U runs along y at x = 0, V along x at y = 0; the column is 2 to the left of U and 3
        // to the left of V, in a grid placed at (100, 0, 0).
        const SdaiModel model
            = openData("#30=IFCCARTESIANPOINT((100.,0.,0.));#31=IFCAXIS2PLACEMENT3D(#30,$,$);"
                       "#32=IFCLOCALPLACEMENT($,#31);\n"
                       "#33=IFCCARTESIANPOINT((0.,10.));#34=IFCCARTESIANPOINT((10.,0.));\n"
                       "#35=IFCPOLYLINE((#6,#33));#36=IFCPOLYLINE((#6,#34));\n"
                       "#37=IFCGRIDAXIS('A',#35,.T.);#38=IFCGRIDAXIS('1',#36,.T.);\n"
                       "#39=IFCGRID('0000000000000000000039',$,$,$,$,#32,$,(#37),(#38),$,$);\n"
                       "#40=IFCVIRTUALGRIDINTERSECTION((#37,#38),(2.,3.));\n"
                       "#41=IFCGRIDPLACEMENT(#40,$);\n#20=IFCBLOCK(#4,1.,1.,1.);\n"
                + product("#20", "#41"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        QVERIFY(!g.empty());
        QCOMPARE(g.minimum().x, 98.0);
        QCOMPARE(g.minimum().y, 3.0);
        QCOMPARE(g.minimum().z, 0.0);
        sdaiCloseModel(model);
    }

    void linearPlacementsFollowTheAlignment()
    {
        // IFC4X1: 25 along a straight alignment heading along y, 2 to its left, 1 up.
        const QByteArray data = kBase
            + "#30=IFCCARTESIANPOINT((10.,0.));\n"
              "#31=IFCLINESEGMENT2D(#30,1.5707963267948966,100.);\n"
              "#32=IFCALIGNMENT2DHORIZONTALSEGMENT($,$,$,#31);\n"
              "#33=IFCALIGNMENT2DHORIZONTAL(0.,(#32));\n"
              "#34=IFCALIGNMENTCURVE(#33,$,$);\n"
              "#35=IFCDISTANCEEXPRESSION(25.,2.,1.,$,$);\n"
              "#36=IFCLINEARPLACEMENT(#34,#35,$,$);\n#20=IFCBLOCK(#4,1.,1.,1.);\n"
            + product("#20", "#36");
        const QString path = writeFile(m_dir, "linear.ifc", ifcFile("IFC4X1", data));
        const SdaiModel model = open(path, "IFC4x1.exp");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        QVERIFY(!g.empty());
        // The block's x runs along the alignment (world y), its y to the left (world -x).
        QVERIFY(std::fabs(g.minimum().x - 7.0) < 1e-6);
        QVERIFY(std::fabs(g.maximum().x - 8.0) < 1e-6);
        QVERIFY(std::fabs(g.minimum().y - 25.0) < 1e-6);
        QVERIFY(std::fabs(g.minimum().z - 1.0) < 1e-6);
        sdaiCloseModel(model);
    }

    void curvesPointsAndFillAreasOfAnnotations()
    {
        const SdaiModel model
            = openData("#30=IFCCARTESIANPOINT((0.,0.));#31=IFCCARTESIANPOINT((2.,0.));"
                       "#32=IFCCARTESIANPOINT((2.,2.));#33=IFCCARTESIANPOINT((0.,2.));\n"
                       "#34=IFCPOLYLINE((#30,#31,#32,#33,#30));\n"
                       "#35=IFCCARTESIANPOINT((0.5,0.5));#36=IFCCARTESIANPOINT((1.5,0.5));"
                       "#37=IFCCARTESIANPOINT((1.5,1.5));#38=IFCCARTESIANPOINT((0.5,1.5));\n"
                       "#39=IFCPOLYLINE((#35,#36,#37,#38,#35));\n"
                       "#40=IFCANNOTATIONFILLAREA(#34,(#39));\n"
                       "#41=IFCCARTESIANPOINT((5.,5.,5.));\n"
                       "#42=IFCGEOMETRICCURVESET((#34,#41));\n"
                       "#43=IFCCOLOURRGB($,0.,0.,1.);#44=IFCCURVESTYLE('Blue',$,$,#43,$);\n"
                       "#45=IFCSTYLEDITEM(#42,(#44),$);\n"
                       "#50=IFCSHAPEREPRESENTATION($,'Annotation','Annotation2D',(#40,#42));\n"
                       "#51=IFCPRODUCTDEFINITIONSHAPE($,$,(#50));\n"
                       "#52=IFCANNOTATION('0000000000000000000052',$,$,$,$,#5,#51);\n");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 52));
        QVERIFY(!g.empty());
        QCOMPARE(g.area(), 3.0);
        std::int64_t lines = 0, points = 0;
        for (const Face& f : g.faces) {
            lines += f.lineCount;
            points += f.pointCount;
        }
        QCOMPARE(lines, std::int64_t(2 * 4));
        QCOMPARE(points, std::int64_t(1));
        // The curve set carries the curve style's colour and the style's number.
        bool coloured = false;
        for (const Face& f : g.faces) {
            if (f.lineCount == 0)
                continue;
            const std::int64_t material = GetConceptualFaceMaterial(f.handle);
            std::int64_t* colour = nullptr;
            std::int64_t card = 0;
            GetObjectProperty(material, GetPropertyByName(model, "color"), &colour, &card);
            QCOMPARE(card, std::int64_t(1));
            void* values = nullptr;
            GetDatatypeProperty(colour[0], GetPropertyByName(model, "expressID"), &values, &card);
            QCOMPARE(*static_cast<std::int64_t*>(values), std::int64_t(44));
            coloured = true;
        }
        QVERIFY(coloured);
        sdaiCloseModel(model);
    }

    void spaceBoundariesLieInTheirSpace()
    {
        const SdaiModel model = openData(
            "#30=IFCCARTESIANPOINT((10.,0.,0.));#31=IFCAXIS2PLACEMENT3D(#30,$,$);"
            "#32=IFCLOCALPLACEMENT($,#31);\n"
            "#33=IFCSPACE('0000000000000000000033',$,$,$,$,#32,$,$,.ELEMENT.,$,$);\n"
            "#34=IFCCARTESIANPOINT((2.,0.));#35=IFCCARTESIANPOINT((2.,2.));"
            "#36=IFCCARTESIANPOINT((0.,2.));#37=IFCPOLYLINE((#6,#34,#35,#36,#6));\n"
            "#38=IFCPLANE(#4);#39=IFCCURVEBOUNDEDPLANE(#38,#37,());\n"
            "#40=IFCCONNECTIONSURFACEGEOMETRY(#39,$);\n"
            "#41=IFCRELSPACEBOUNDARY('0000000000000000000041',$,$,$,#33,$,#40,.PHYSICAL.,"
            ".INTERNAL.);\n");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 41));
        QVERIFY(!g.empty());
        QCOMPARE(g.area(), 4.0);
        QCOMPARE(g.minimum().x, 10.0);
        QCOMPARE(g.maximum().x, 12.0);
        sdaiCloseModel(model);
    }

    void solidsHaveTheirExactVolumeAndArea()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, segments);
        QFETCH(double, volume);
        QFETCH(double, area);
        const SdaiModel model = openData(lines + product("#20"));
        QVERIFY(model);
        circleSegments(segments, 5);
        const Geometry g = fetch(model, instance(model, 102));
        circleSegments(36, 5);
        QVERIFY(!g.empty());
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-5 * volume,
            qPrintable(QStringLiteral("volume %1, expected %2").arg(g.volume()).arg(volume)));
        if (area > 0)
            QVERIFY2(std::fabs(g.area() - area) <= 1e-5 * area,
                qPrintable(QStringLiteral("area %1, expected %2").arg(g.area()).arg(area)));
        sdaiCloseModel(model);
    }

    void mappedItemsScaleNonUniformlyAndMirror_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("maxX");
        QTest::newRow("scales 2, 3, 4")
            << QByteArray("IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#1,2.,$,3.,4.)")
            << 24.0 << 2.0;
        QTest::newRow("x mirrored")
            << QByteArray("IFCCARTESIANTRANSFORMATIONOPERATOR3D(#30,#8,#1,1.,$)") << 1.0 << 0.0;
    }

    void mappedItemsScaleNonUniformlyAndMirror()
    {
        QFETCH(QByteArray, op);
        QFETCH(double, volume);
        QFETCH(double, maxX);
        const SdaiModel model = openData("#30=IFCDIRECTION((-1.,0.,0.));\n"
                                         "#10=IFCBLOCK(#4,1.,1.,1.);\n"
                                         "#11=IFCSHAPEREPRESENTATION($,'Body','CSG',(#10));\n"
                                         "#12=IFCREPRESENTATIONMAP(#4,#11);\n#13="
            + op + ";\n#20=IFCMAPPEDITEM(#12,#13);\n" + product("#20"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        QVERIFY(!g.empty());
        // A mirrored copy still faces outwards, so its volume stays positive.
        QCOMPARE(qRound(g.volume() * 1e6) / 1e6, volume);
        QCOMPARE(static_cast<double>(g.maximum().x), maxX);
        sdaiCloseModel(model);
    }

    void placementsNestAndGiveTheDerivedMatrix()
    {
        // The parent turns a quarter about z at (10, 0, 0); the child sits 1 along its x.
        const SdaiModel model = openData("#30=IFCCARTESIANPOINT((10.,0.,0.));\n"
                                         "#31=IFCAXIS2PLACEMENT3D(#30,#2,#8);\n"
                                         "#32=IFCLOCALPLACEMENT($,#31);\n"
                                         "#33=IFCCARTESIANPOINT((1.,0.,0.));\n"
                                         "#34=IFCAXIS2PLACEMENT3D(#33,$,$);\n"
                                         "#35=IFCLOCALPLACEMENT(#32,#34);\n"
                                         "#20=IFCBLOCK(#4,1.,1.,1.);\n"
            + product("#20", "#35"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        QVERIFY(!g.empty());
        const Point lo = g.minimum(), hi = g.maximum();
        QCOMPARE(lo.x, 9.0);
        QCOMPARE(hi.x, 10.0);
        QCOMPARE(lo.y, 1.0);
        QCOMPARE(hi.y, 2.0);
        QCOMPARE(lo.z, 0.0);
        QCOMPARE(hi.z, 1.0);
        double m[16];
        getInstanceDerivedTransformationMatrix(model, instance(model, 102), &m[0], &m[1], &m[2],
            &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14],
            &m[15]);
        const double expected[16] = { 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 1, 0, 1 };
        for (int k = 0; k < 16; ++k)
            QVERIFY2(std::fabs(m[k] - expected[k]) < 1e-12, qPrintable(QString::number(k)));
        sdaiCloseModel(model);
    }

    void circleSegmentsFollowTheCaller_data()
    {
        QTest::addColumn<int>("segments");
        for (int n : { 36, 12, 4, 6 })
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void circleSegmentsFollowTheCaller()
    {
        QFETCH(int, segments);
        const SdaiModel model = openData("#10=IFCCIRCLEPROFILEDEF(.AREA.,$,#7,1.);\n"
                                         "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n"
            + product("#20"));
        QVERIFY(model);
        // The same instance asked again with another count is made again.
        for (int n : { 36, segments }) {
            circleSegments(n, 5);
            const Geometry g = fetch(model, instance(model, 102));
            QVERIFY(std::fabs(g.volume() - polygonArea(n, 1)) < 1e-6);
            // n side quads of two triangles, two caps of n - 2.
            QCOMPARE(static_cast<int>(g.triangleCount()), 2 * n + 2 * (n - 2));
        }
        circleSegments(36, 5);
        sdaiCloseModel(model);
    }

    void farCoordinatesKeepTheirPrecisionThroughTheOffset()
    {
        const SdaiModel model = openData("#30=IFCCARTESIANPOINT((250000.,5000000.,0.));\n"
                                         "#31=IFCAXIS2PLACEMENT3D(#30,$,$);\n"
                                         "#32=IFCLOCALPLACEMENT($,#31);\n"
                                         "#20=IFCBLOCK(#4,0.123,0.456,0.789);\n"
            + product("#20", "#32"));
        QVERIFY(model);
        const SdaiInstance product = instance(model, 102);
        std::int64_t vertices = 0, indices = 0;
        QVERIFY(CalculateInstance(product, &vertices, &indices, nullptr) > 0);
        std::int64_t owl = 0;
        owlGetInstance(model, product, &owl);
        double matrix[12], lo[3], hi[3];
        SetBoundingBoxReference(owl, matrix, lo, hi);
        const double centre[3] = { (lo[0] + hi[0]) / 2 + matrix[9],
            (lo[1] + hi[1]) / 2 + matrix[10], (lo[2] + hi[2]) / 2 + matrix[11] };
        QVERIFY(std::fabs(centre[0] - 250000.0615) < 1e-9);
        QVERIFY(std::fabs(centre[1] - 5000000.228) < 1e-9);
        // Without the offset single precision loses the box; with it the box is exact.
        const Geometry raw = fetch(model, product);
        QVERIFY(std::fabs(raw.maximum().y - raw.minimum().y - 0.456) > 1e-3);
        SetVertexBufferOffset(model, -centre[0], -centre[1], -centre[2]);
        const Geometry shifted = fetch(model, product);
        QVERIFY(std::fabs(shifted.maximum().x - shifted.minimum().x - 0.123) < 1e-6);
        QVERIFY(std::fabs(shifted.maximum().y - shifted.minimum().y - 0.456) < 1e-6);
        QVERIFY(std::fabs(shifted.minimum().y + centre[1] - 5000000) < 1e-6);
        SetVertexBufferOffset(model, 0, 0, 0);
        sdaiCloseModel(model);
    }
};

QTEST_GUILESS_MAIN(TestTessellation)
#include "tst_tessellation.moc"
