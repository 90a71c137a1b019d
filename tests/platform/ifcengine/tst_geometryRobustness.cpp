// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and broken geometry: Booleans whose operands do not bound a volume leave the host
// uncut and say so, reference cycles and absurd values end without geometry instead of a
// crash or a hang, bad handles are refused, and closing a model while its tessellation runs
// ahead is safe.

#include "tessellationSupport.h"

#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

namespace {

const QByteArray kBase = "#1=IFCCARTESIANPOINT((0.,0.,0.));\n"
                         "#2=IFCDIRECTION((0.,0.,1.));\n"
                         "#3=IFCDIRECTION((1.,0.,0.));\n"
                         "#4=IFCAXIS2PLACEMENT3D(#1,#2,#3);\n"
                         "#5=IFCLOCALPLACEMENT($,#4);\n"
                         "#6=IFCCARTESIANPOINT((0.,0.));\n"
                         "#7=IFCAXIS2PLACEMENT2D(#6,$);\n";

QByteArray product(const char* item, const char* placement = "#5")
{
    return QByteArray("#100=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(") + item
        + "));\n#101=IFCPRODUCTDEFINITIONSHAPE($,$,(#100));\n"
          "#102=IFCWALL('0000000000000000000102',$,$,$,$,"
        + placement + ",#101,$,$);\n";
}

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// A box 2 x 2 x 2 of triangles from (x, 0, 0), with its top missing when open.
QByteArray faceSetBox(int id, double x, bool open)
{
    const QString points = QStringLiteral(
        "((%1,0.,0.),(%2,0.,0.),(%2,2.,0.),(%1,2.,0.),(%1,0.,2.),(%2,0.,2.),(%2,2.,2.),(%1,2.,2.))")
                               .arg(x, 0, 'f', 1)
                               .arg(x + 2, 0, 'f', 1);
    const QString triangles = open
        ? "((1,3,2),(1,4,3),(1,2,6),(1,6,5),(2,3,7),(2,7,6),(3,4,8),(3,8,7),(4,1,5),(4,5,8))"
        : "((1,3,2),(1,4,3),(5,6,7),(5,7,8),(1,2,6),(1,6,5),(2,3,7),(2,7,6),(3,4,8),(3,8,7),"
          "(4,1,5),(4,5,8))";
    return QStringLiteral(
        "#%1=IFCCARTESIANPOINTLIST3D(%2,$);\n#%3=IFCTRIANGULATEDFACESET(#%1,$,.T.,"
        "%4,$);\n")
        .arg(id)
        .arg(points)
        .arg(id + 1)
        .arg(triangles)
        .toLatin1();
}

} // namespace

class TestGeometryRobustness : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    QtMessageHandler m_previous = nullptr;

    SdaiModel openData(const QByteArray& data)
    {
        const QString path = writeFile(
            m_dir, QStringLiteral("r%1.ifc").arg(++m_files), ifcFile("IFC4", kBase + data));
        return open(path, "IFC4_ADD2_TC1.exp");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setStringUnicode(1);
    }

    void init()
    {
        g_messages.clear();
        m_previous = qInstallMessageHandler(collect);
    }

    void cleanup() { qInstallMessageHandler(m_previous); }

    void operandsThatBoundNoVolumeLeaveTheHostUncut_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("logged");
        // An opening whose face set claims to be closed but lacks its top.
        QTest::newRow("opening of an open face set") << faceSetBox(40, 1, true)
                + "#42=IFCSHAPEREPRESENTATION($,'Body','Tessellation',(#41));\n"
                  "#43=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n"
                  "#44=IFCOPENINGELEMENT('0000000000000000000044',$,$,$,$,#5,#43,$,$);\n"
                  "#45=IFCRELVOIDSELEMENT('0000000000000000000045',$,$,$,#102,#44);\n"
                  "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,4.,4.);\n"
                  "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,4.);\n"
                                                     << "not closed";
        QTest::newRow("opening of a surface model")
            << QByteArray("#30=IFCCARTESIANPOINT((1.,-3.,1.));#31=IFCCARTESIANPOINT((1.,3.,1.));"
                          "#32=IFCCARTESIANPOINT((1.,3.,3.));#33=IFCCARTESIANPOINT((1.,-3.,3.));\n"
                          "#34=IFCPOLYLOOP((#30,#31,#32,#33));#35=IFCFACEOUTERBOUND(#34,.T.);"
                          "#36=IFCFACE((#35));#37=IFCOPENSHELL((#36));\n"
                          "#38=IFCSHELLBASEDSURFACEMODEL((#37));\n"
                          "#42=IFCSHAPEREPRESENTATION($,'Body','SurfaceModel',(#38));\n"
                          "#43=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n"
                          "#44=IFCOPENINGELEMENT('0000000000000000000044',$,$,$,$,#5,#43,$,$);\n"
                          "#45=IFCRELVOIDSELEMENT('0000000000000000000045',$,$,$,#102,#44);\n"
                          "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,4.,4.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,4.);\n")
            << "does not bound a volume";
        QTest::newRow("Boolean with an open second operand") << faceSetBox(40, 1, true)
                + "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,4.,4.);\n"
                  "#11=IFCEXTRUDEDAREASOLID(#10,#4,#2,4.);\n"
                  "#20=IFCBOOLEANRESULT(.DIFFERENCE.,#11,#41);\n"
                                                             << "not closed";
    }

    void operandsThatBoundNoVolumeLeaveTheHostUncut()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, logged);
        const SdaiModel model = openData(lines + product("#20"));
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, 102));
        sdaiCloseModel(model);
        QCOMPARE(g.volume(), 64.0);
        bool found = false;
        for (const QString& m : g_messages)
            found = found || m.contains(logged);
        QVERIFY2(found, qPrintable(g_messages.join('\n')));
    }

    void cyclesAndAbsurdValuesEndWithoutACrash_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("placement");
        QTest::newRow("Boolean that is its own operand")
            << QByteArray("#21=IFCBLOCK(#4,1.,1.,1.);\n"
                          "#20=IFCBOOLEANRESULT(.DIFFERENCE.,#20,#21);\n")
            << QByteArray("#5");
        QTest::newRow("mapped item inside its own map") << QByteArray(
            "#21=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#20));\n"
            "#22=IFCREPRESENTATIONMAP(#4,#21);\n"
            "#23=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,1.,$);\n"
            "#20=IFCMAPPEDITEM(#22,#23);\n") << QByteArray("#5");
        QTest::newRow("placements relative to each other") << QByteArray(
            "#30=IFCLOCALPLACEMENT(#31,#4);\n#31=IFCLOCALPLACEMENT(#30,#4);\n"
            "#20=IFCBLOCK(#4,1.,1.,1.);\n") << QByteArray("#30");
        QTest::newRow("composite curve within itself")
            << QByteArray("#30=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#31);\n"
                          "#31=IFCCOMPOSITECURVE((#30),.F.);\n"
                          "#10=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#31);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n")
            << QByteArray("#5");
        QTest::newRow("derived profile of itself")
            << QByteArray("#10=IFCDERIVEDPROFILEDEF(.AREA.,$,#10,$,$);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n")
            << QByteArray("#5");
        QTest::newRow("depth beyond doubles")
            << QByteArray("#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,1.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.E400);\n")
            << QByteArray("#5");
        QTest::newRow("zero extrusion direction")
            << QByteArray("#11=IFCDIRECTION((0.,0.,0.));"
                          "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#7,1.,1.);\n"
                          "#20=IFCEXTRUDEDAREASOLID(#10,#4,#11,1.);\n")
            << QByteArray("#5");
        QTest::newRow("huge circle") << QByteArray("#10=IFCCIRCLEPROFILEDEF(.AREA.,$,#7,1.E200);\n"
                                                   "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.E200);\n")
                                     << QByteArray("#5");
        QTest::newRow("face set indices out of range") << QByteArray(
            "#10=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(0.,1.,0.)),$);\n"
            "#20=IFCTRIANGULATEDFACESET(#10,$,.F.,((0,1,2),(1,2,99999),(-1,2,3),"
            "(1,2)),(1,2,7));\n") << QByteArray("#5");
        QTest::newRow("spline with knots that do not fit") << QByteArray(
            "#11=IFCCARTESIANPOINT((0.,0.));#12=IFCCARTESIANPOINT((1.,0.));"
            "#13=IFCCARTESIANPOINT((1.,1.));\n"
            "#14=IFCBSPLINECURVEWITHKNOTS(40,(#11,#12,#13,#11),.UNSPECIFIED.,.T.,"
            ".F.,(1000000,1),(0.,1.),.UNSPECIFIED.);\n"
            "#10=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#14);\n"
            "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,1.);\n") << QByteArray("#5");
        QTest::newRow("I-shape with a web wider than it") << QByteArray(
            "#10=IFCISHAPEPROFILEDEF(.AREA.,$,#7,0.2,0.4,0.5,0.02,$,$,$);\n"
            "#20=IFCEXTRUDEDAREASOLID(#10,#4,#2,3.);\n") << QByteArray("#5");
        QTest::newRow("reference to a missing instance")
            << QByteArray("#20=IFCEXTRUDEDAREASOLID(#999,#4,#2,3.);\n") << QByteArray("#5");
        QTest::newRow("wrong entity where a profile belongs")
            << QByteArray("#20=IFCEXTRUDEDAREASOLID(#4,#4,#2,3.);\n") << QByteArray("#5");
    }

    void cyclesAndAbsurdValuesEndWithoutACrash()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, placement);
        const SdaiModel model = openData(lines + product("#20", placement.constData()));
        QVERIFY(model);
        for (int segments : { 36, 0, 1000000000 }) {
            circleSegments(segments, 5);
            const Geometry g = fetch(model, instance(model, 102));
            for (const Point& p : g.vertices)
                QVERIFY(std::isfinite(p.x) || std::isinf(p.x));
        }
        circleSegments(36, 5);
        sdaiCloseModel(model);
    }

    void sharedPartsAreMadeOnceAndBudgetsEndTheRest_data()
    {
        // Graphs that reuse a part twice at each level double their work per level: a union
        // of a block with itself 16 times over, mapped items mapping the map below twice, and
        // composite curves made of the curve below there and back. Made once per product they
        // stay small; what would really be huge ends at the product's budget with a line.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("message");
        const QString booleans = QStringLiteral(ZELTA_TEST_DATA "/shared-booleans.ifc");
        const QString maps = QStringLiteral(ZELTA_TEST_DATA "/shared-maps.ifc");
        const QString curves = QStringLiteral(ZELTA_TEST_DATA "/shared-curves.ifc");
        QTest::newRow("union of a block with itself, 16 levels")
            << booleans << 29 << 1.0 << 0 << QString();
        QTest::newRow("299 unions of 300 blocks: the first 256 are made")
            << booleans << 1228 << 256.0 << 0 << QStringLiteral("Boolean operations");
        QTest::newRow("a block mapped twice per level, 4 levels")
            << maps << 45 << 16.0 << 0 << QString();
        QTest::newRow("a block mapped twice per level, 22 levels")
            << maps << 206 << 0.0 << 0 << QStringLiteral("left without geometry");
        QTest::newRow("a line there and back per level, 5 levels")
            << curves << 30 << 0.0 << 32 << QString();
        QTest::newRow("a line there and back per level, 24 levels")
            << curves << 107 << 0.0 << 0 << QStringLiteral("points");
    }

    void sharedPartsAreMadeOnceAndBudgetsEndTheRest()
    {
        QFETCH(QString, file);
        QFETCH(int, id);
        QFETCH(double, volume);
        QFETCH(int, lines);
        QFETCH(QString, message);
        const SdaiModel model = open(file, "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        const Geometry g = fetch(model, instance(model, id));
        sdaiCloseModel(model);
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-9 * std::max(1.0, volume),
            qPrintable(QString::number(g.volume())));
        std::int64_t lineIndices = 0;
        for (const Face& f : g.faces)
            lineIndices += f.lineCount;
        QCOMPARE(lineIndices, std::int64_t(2 * lines));
        // Workers tessellate the file's other products meanwhile; only this one's lines count.
        const QStringList said = g_messages.filter(QStringLiteral("#%1:").arg(id));
        if (message.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
        } else {
            // (A worker that made it ahead and the caller may both have said it.)
            QVERIFY2(!said.isEmpty(), qPrintable(g_messages.join('\n')));
            for (const QString& line : said)
                QVERIFY2(line.contains(message), qPrintable(line));
        }
    }

    void badHandlesAreRefused()
    {
        const SdaiModel model = openData("#20=IFCBLOCK(#4,1.,1.,1.);\n" + product("#20"));
        QVERIFY(model);
        std::int64_t vertices = -1, indices = -1;
        QCOMPARE(CalculateInstance(0, &vertices, &indices, nullptr), std::int64_t(0));
        QCOMPARE(CalculateInstance(model, &vertices, &indices, nullptr), std::int64_t(0));
        QCOMPARE(
            CalculateInstance(0x7FFFFFFFFFFFFFFFll, &vertices, &indices, nullptr), std::int64_t(0));
        // A placement is no geometry; the product is.
        QCOMPARE(
            CalculateInstance(instance(model, 5), &vertices, &indices, nullptr), std::int64_t(0));
        const SdaiInstance wall = instance(model, 102);
        QVERIFY(CalculateInstance(wall, &vertices, &indices, nullptr) > 0);
        QCOMPARE(GetConceptualFaceMaterial(0), std::int64_t(0));
        QCOMPARE(getConceptualFaceEx(wall, 99, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr),
            std::int64_t(0));
        std::int64_t* objects = nullptr;
        std::int64_t card = 7;
        GetObjectProperty(wall, GetPropertyByName(model, "color"), &objects, &card);
        QCOMPARE(card, std::int64_t(0));
        QCOMPARE(GetPropertyByName(model, "no such property"), std::int64_t(0));
        sdaiCloseModel(model);
        QCOMPARE(CalculateInstance(wall, &vertices, &indices, nullptr), std::int64_t(0));
        float buffer[3];
        QCOMPARE(UpdateInstanceVertexBuffer(wall, buffer), std::int64_t(0));
    }

    void closingWhileTheWorkersRunIsSafe()
    {
        // Enough products to start the workers; the model closes after the first one.
        QByteArray data = "#20=IFCBLOCK(#4,1.,1.,1.);\n"
                          "#100=IFCSHAPEREPRESENTATION($,'Body','CSG',(#20));\n"
                          "#101=IFCPRODUCTDEFINITIONSHAPE($,$,(#100));\n";
        for (int k = 0; k < 3000; ++k)
            data += QStringLiteral("#%1=IFCWALL('%2',$,$,$,$,#5,#101,$,$);\n")
                        .arg(1000 + k)
                        .arg(QString::number(k).rightJustified(22, '0'))
                        .toLatin1();
        const QString path
            = writeFile(m_dir, QStringLiteral("many.ifc"), ifcFile("IFC4", kBase + data));
        for (int round = 0; round < 10; ++round) {
            const SdaiModel model = open(path, "IFC4_ADD2_TC1.exp");
            QVERIFY(model);
            std::int64_t vertices = 0, indices = 0;
            QVERIFY(CalculateInstance(instance(model, 1000), &vertices, &indices, nullptr) > 0);
            sdaiCloseModel(model);
        }
    }
};

QTEST_GUILESS_MAIN(TestGeometryRobustness)
#include "tst_geometryRobustness.moc"
