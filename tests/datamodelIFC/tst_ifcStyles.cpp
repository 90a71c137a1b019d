// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/ifcObjectTree.h"
#include "datamodelIFC/ifcStyles.h"
#include "datamodelIFC/ifcTessellation.h"

#include "basic/Color.h"
#include "basic/IProgressDelegate.h"
#include "domainGeometry3D/materials/Material.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include <QtTest>

#include <algorithm>

using datamodelIFC::IfcImportContext;
using datamodelIFC::IfcObject;
using datamodelIFC::IfcStyleRecord;
using datamodelIFC::testing::OpenedIfcModel;
using datamodelIFC::testing::OwningFactory;
using domainGeometry3D::Material;

namespace {

/// A project in metres with its representation context #5 and the directions #2 (z) and #3 (x).
QStringList projectLines()
{
    return { QStringLiteral("#1=IFCCARTESIANPOINT((0.,0.,0.));"),
        QStringLiteral("#2=IFCDIRECTION((0.,0.,1.));"),
        QStringLiteral("#3=IFCDIRECTION((1.,0.,0.));"),
        QStringLiteral("#4=IFCAXIS2PLACEMENT3D(#1,#2,#3);"),
        QStringLiteral("#5=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#4,$);"),
        QStringLiteral("#6=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"),
        QStringLiteral("#7=IFCUNITASSIGNMENT((#6));"),
        QStringLiteral("#8=IFCPROJECT('2O2Fr$t4X7Zf8NOew3FLOH',$,'P',$,$,$,$,(#5),#7);") };
}

/// A 2 x 1 x 3 box wall numbered from n, its footprint centred at (x, y, 0), its solid #n+4.
QStringList wallLines(int n, double x, double y, const QString& globalId)
{
    const auto line = [n](int offset, const QString& text) {
        return QStringLiteral("#%1=%2").arg(n + offset).arg(text);
    };
    return {
        line(0,
            QStringLiteral("IFCCARTESIANPOINT((%1,%2,0.));").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3)),
        line(1, QStringLiteral("IFCAXIS2PLACEMENT3D(#%1,$,$);").arg(n)),
        line(2, QStringLiteral("IFCLOCALPLACEMENT($,#%1);").arg(n + 1)),
        line(3, QStringLiteral("IFCRECTANGLEPROFILEDEF(.AREA.,$,$,2.,1.);")),
        line(4, QStringLiteral("IFCEXTRUDEDAREASOLID(#%1,$,#2,3.);").arg(n + 3)),
        line(5, QStringLiteral("IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#%1));").arg(n + 4)),
        line(6, QStringLiteral("IFCPRODUCTDEFINITIONSHAPE($,$,(#%1));").arg(n + 5)),
        line(7,
            QStringLiteral("IFCWALL('%1',$,'W',$,$,#%2,#%3,$,$);")
                .arg(globalId)
                .arg(n + 2)
                .arg(n + 6))
    };
}

/// The objects of every product, their styles and tessellation, as an import reads them.
struct Tessellated
{
    explicit Tessellated(const QStringList& lines)
        : file(QStringLiteral("IFC4"), lines)
    {
        datamodelIFC::loadIfcEntityHandles(file.model, context);
        datamodelIFC::indexSurfaceStyles(file.model, context);
        datamodelIFC::collectIfcProducts(
            file.model, ifcengine::sdaiGetEntity(file.model, "IFCPRODUCT"), 36, &factory, context);
        datamodelIFC::assignStyledItems(file.model, &factory, context);
    }

    bool tessellate(basic::IProgress* sink)
    {
        basic::IProgressDelegate progress;
        progress.pushProgress(sink);
        return datamodelIFC::createGeometries(file.model, &factory, context, progress);
    }

    IfcObject* object(std::int64_t line) const
    {
        return context.objectByInstance.value(file.line(line));
    }

    OpenedIfcModel file;
    OwningFactory factory;
    IfcImportContext context;
};

/// Answers "cancelled" from the given number of progress reports on.
class CancelAfter : public testSupport::RecordingProgress
{
public:
    explicit CancelAfter(int reports)
        : m_reports(reports)
    { }
    bool isCanceled() const override { return fractions.size() >= m_reports; }

private:
    int m_reports;
};

} // namespace

class TestIfcStyles : public QObject
{
    Q_OBJECT

private slots:
    void materialKeyNamesColourAndOpacity_data();
    void materialKeyNamesColourAndOpacity();
    void surfaceStylesOfOneColourShareAMaterial();
    void styledItemGivesItsMaterials_data();
    void styledItemGivesItsMaterials();
    void styledItemWithoutStylesLeavesTheObjectAlone();
    void materialTakesItsFirstStyledItemWithStyles();
    void facesAreGroupedByTheirStyleMaterial();
    void farCoordinatesComeBackInFileCoordinates();
    void cancelStopsBeforeTheNextObject();
};

void TestIfcStyles::materialKeyNamesColourAndOpacity_data()
{
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<double>("transparency");
    QTest::addColumn<QString>("key");
    QTest::newRow("opaque red") << 1.0 << 0.0 << 0.0 << 0.0 << "m:ff0000ff";
    QTest::newRow("nine tenths transparent") << 1.0 << 0.0 << 0.0 << 0.9 << "m:ff000019";
    QTest::newRow("fully transparent") << 1.0 << 0.0 << 0.0 << 1.0 << "m:ff00000";
    QTest::newRow("components truncated") << 0.5 << 0.999 << 0.0 << 0.5 << "m:7ffe007f";
}

void TestIfcStyles::materialKeyNamesColourAndOpacity()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(double, transparency);
    QFETCH(QString, key);
    const basic::Color4 colour(float(red), float(green), float(blue), 1.0f);
    QCOMPARE(datamodelIFC::materialKey(colour, transparency), key);
}

void TestIfcStyles::surfaceStylesOfOneColourShareAMaterial()
{
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCOLOURRGB($,1.,0.,0.);"),
            QStringLiteral("#2=IFCSURFACESTYLERENDERING(#1,0.9,$,$,$,$,$,IFCSPECULAREXPONENT(32.),."
                           "NOTDEFINED.);"),
            QStringLiteral("#3=IFCSURFACESTYLERENDERING(#1,0.9,$,$,$,$,$,IFCSPECULAREXPONENT(96.),."
                           "NOTDEFINED.);"),
            QStringLiteral("#4=IFCSURFACESTYLE('A',.BOTH.,(#2));"),
            QStringLiteral("#5=IFCSURFACESTYLE('B',.BOTH.,(#3));"),
            QStringLiteral("#6=IFCSTYLEDITEM($,(#4),$);"),
            QStringLiteral("#7=IFCSTYLEDITEM($,(#5),$);") });
    QVERIFY(file.model);
    OwningFactory factory;
    const IfcStyleRecord first = datamodelIFC::readStyledItem(file.line(6), &factory);
    const IfcStyleRecord second = datamodelIFC::readStyledItem(file.line(7), &factory);
    QVERIFY(first.surfaceMaterial);
    QCOMPARE(second.surfaceMaterial, first.surfaceMaterial);
    QCOMPARE(factory.materials().value(QStringLiteral("m:ff000019")), first.surfaceMaterial);
    QCOMPARE(first.surfaceMaterial->name(), QStringLiteral("m:ff000019"));
    QCOMPARE(first.surfaceMaterial->shininess(), 0.75f);
    QVERIFY(qAbs(first.surfaceMaterial->transparency() - 0.9f) < 1e-6f);
    QVERIFY(qAbs(first.surfaceMaterial->diffuse().alpha - 0.1f) < 1e-6f);
}

void TestIfcStyles::styledItemGivesItsMaterials_data()
{
    QTest::addColumn<QString>("styleLine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("fontSize");
    QTest::newRow("predefined magenta fill")
        << "#2=IFCFILLAREASTYLE('F',(#1),$);#1=IFCDRAUGHTINGPREDEFINEDCOLOUR('magenta');"
        << "fill"
        << "m:ff00ffff"
        << "magenta" << 1.0;
    QTest::newRow("other predefined names are black")
        << "#2=IFCFILLAREASTYLE('F',(#1),$);#1=IFCDRAUGHTINGPREDEFINEDCOLOUR('Magenta');"
        << "fill"
        << "m:000000ff"
        << "Magenta" << 1.0;
    QTest::newRow("unnamed fill colour named by its key")
        << "#2=IFCFILLAREASTYLE('F',(#1),$);#1=IFCCOLOURRGB($,0.,0.,1.);"
        << "fill"
        << "m:0000ffff"
        << "m:0000ffff" << 1.0;
    QTest::newRow("curve colour") << "#2=IFCCURVESTYLE('C',$,$,#1,$);#1=IFCCOLOURRGB($,0.,1.,0.);"
                                  << "curve"
                                  << "m:00ff00ff"
                                  << "m:00ff00ff" << 1.0;
    QTest::newRow("curve without colour is black")
        << "#2=IFCCURVESTYLE('C',$,$,$,$);#1=IFCCOLOURRGB($,0.,1.,0.);"
        << "curve"
        << "m:000000ff"
        << "m:000000ff" << 1.0;
    QTest::newRow("text style font size")
        << "#2=IFCTEXTSTYLE('T',$,$,#1,$);#1=IFCTEXTSTYLEFONTMODEL('F',('Arial'),$,$,$,"
           "IFCLENGTHMEASURE(2.5));"
        << "none"
        << ""
        << "" << 2.5;
}

void TestIfcStyles::styledItemGivesItsMaterials()
{
    QFETCH(QString, styleLine);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(double, fontSize);
    QStringList lines = styleLine.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line += QLatin1Char(';');
    // IFC2X3 wraps the style in an assignment; IFC4 may list it directly.
    lines << QStringLiteral("#3=IFCPRESENTATIONSTYLEASSIGNMENT((#2));")
          << QStringLiteral("#4=IFCSTYLEDITEM($,(#3),$);")
          << QStringLiteral("#5=IFCSTYLEDITEM($,(#2),$);");
    OpenedIfcModel file(QStringLiteral("IFC4"), lines);
    QVERIFY(file.model);
    for (const std::int64_t styledItem : { 4, 5 }) {
        OwningFactory factory;
        const IfcStyleRecord record = datamodelIFC::readStyledItem(file.line(styledItem), &factory);
        Material* material = kind == QLatin1String("fill") ? record.fillMaterial
            : kind == QLatin1String("curve")               ? record.curveMaterial
                                                           : nullptr;
        QCOMPARE(record.fontSize, fontSize);
        QCOMPARE(record.surfaceMaterial, nullptr);
        if (kind == QLatin1String("none")) {
            QVERIFY(!record.fillMaterial && !record.curveMaterial);
            continue;
        }
        QVERIFY(material);
        QCOMPARE(factory.materials().value(key), material);
        QCOMPARE(material->name(), name);
    }
}

void TestIfcStyles::styledItemWithoutStylesLeavesTheObjectAlone()
{
    QStringList lines
        = projectLines() + wallLines(10, 0.0, 0.0, QStringLiteral("3vB2YO$MX4xv5uCqZZG05x"));
    lines << QStringLiteral("#20=IFCCOLOURRGB($,1.,0.,0.);")
          << QStringLiteral("#21=IFCSURFACESTYLERENDERING(#20,0.,$,$,$,$,$,$,.NOTDEFINED.);")
          << QStringLiteral("#22=IFCSURFACESTYLE('Red',.BOTH.,(#21));")
          << QStringLiteral("#23=IFCSTYLEDITEM(#14,(#22),$);")
          << QStringLiteral("#24=IFCSTYLEDITEM(#14,(),$);");
    Tessellated t(lines);
    QVERIFY(t.file.model);
    IfcObject* wall = t.object(17);
    QVERIFY(wall);
    QVERIFY(wall->styles.surfaceMaterial);
    QCOMPARE(wall->styles.surfaceMaterial->name(), QStringLiteral("m:ff0000ff"));
}

void TestIfcStyles::materialTakesItsFirstStyledItemWithStyles()
{
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCOLOURRGB($,0.,1.,0.);"),
            QStringLiteral("#2=IFCSURFACESTYLERENDERING(#1,0.,$,$,$,$,$,$,.NOTDEFINED.);"),
            QStringLiteral("#3=IFCSURFACESTYLE('Green',.BOTH.,(#2));"),
            QStringLiteral("#4=IFCSTYLEDITEM($,(),$);"),
            QStringLiteral("#5=IFCSTYLEDITEM($,(#3),$);"),
            QStringLiteral("#6=IFCSTYLEDREPRESENTATION($,'Style','Material',(#4,#5));"),
            QStringLiteral("#7=IFCMATERIAL('Glass',$,$);"),
            QStringLiteral("#8=IFCMATERIALDEFINITIONREPRESENTATION($,$,(#6),#7);"),
            QStringLiteral("#9=IFCMATERIAL('Bare',$,$);") });
    QVERIFY(file.model);
    OwningFactory factory;
    const IfcStyleRecord glass = datamodelIFC::readMaterialStyles(file.line(7), &factory);
    QVERIFY(glass.surfaceMaterial);
    QCOMPARE(glass.surfaceMaterial->name(), QStringLiteral("m:00ff00ff"));
    QVERIFY(datamodelIFC::readMaterialStyles(file.line(9), &factory).isEmpty());
}

void TestIfcStyles::facesAreGroupedByTheirStyleMaterial()
{
    QStringList lines = projectLines()
        + wallLines(10, 0.0, 0.0, QStringLiteral("3vB2YO$MX4xv5uCqZZG05x"))
        + wallLines(30, 5.0, 0.0, QStringLiteral("1hqIFTRjfV6AWq_bMtnZwI"));
    lines << QStringLiteral("#20=IFCCOLOURRGB($,0.5,0.25,0.);")
          << QStringLiteral("#21=IFCSURFACESTYLERENDERING(#20,0.,$,$,$,$,$,$,.NOTDEFINED.);")
          << QStringLiteral("#22=IFCSURFACESTYLE('Concrete',.BOTH.,(#21));")
          << QStringLiteral("#23=IFCSTYLEDITEM(#14,(#22),$);");
    Tessellated t(lines);
    QVERIFY(t.file.model);
    testSupport::RecordingProgress sink;
    QVERIFY(t.tessellate(&sink));

    IfcObject* styled = t.object(17);
    QVERIFY(styled && styled->hasGeometry());
    QCOMPARE(styled->faces.size(), 1);
    Material* concrete = styled->faces.first().first;
    QVERIFY(concrete);
    QCOMPARE(concrete->name(), QStringLiteral("Concrete"));
    QCOMPARE(t.factory.materials().value(QStringLiteral("Concrete") + QStringLiteral("m:7f3f00ff")),
        concrete);
    QCOMPARE(styled->faces.first().second.triangles.size(), 12 * 3);
    QCOMPARE(styled->vertices.size() % 3, size_t(0));
    for (std::int32_t index : styled->faces.first().second.triangles)
        QVERIFY(index >= 0 && size_t(index) < styled->vertices.size() / 3);

    // Unstyled faces go to the record of no material.
    IfcObject* plain = t.object(37);
    QVERIFY(plain && plain->hasGeometry());
    QCOMPARE(plain->faces.size(), 1);
    QCOMPARE(plain->faces.first().first, nullptr);
    QVERIFY(!plain->hasSeveralFaceRecords(false));
    QCOMPARE(plain->faceRecordCountWithTriangles(), 1);
    const auto [low, high] = std::minmax_element(plain->vertices.begin(), plain->vertices.end());
    QCOMPARE(*low, -0.5);
    QCOMPARE(*high, 6.0);
    QCOMPARE(sink.statusLines, QStringList { QString() });
}

void TestIfcStyles::farCoordinatesComeBackInFileCoordinates()
{
    Tessellated t(projectLines()
        + wallLines(10, 250000.123, 5000000.377, QStringLiteral("3vB2YO$MX4xv5uCqZZG05x"))
        + wallLines(30, 250010.123, 5000000.377, QStringLiteral("1hqIFTRjfV6AWq_bMtnZwI")));
    QVERIFY(t.file.model);
    QVERIFY(t.tessellate(nullptr));
    for (const auto& [line, x] :
        { std::pair<int, double> { 17, 250000.123 }, { 37, 250010.123 } }) {
        IfcObject* wall = t.object(line);
        QVERIFY(wall && !wall->vertices.empty());
        double lowX = 1e300, highX = -1e300, lowY = 1e300, highY = -1e300;
        for (size_t k = 0; k < wall->vertices.size(); k += 3) {
            lowX = std::min(lowX, wall->vertices[k]);
            highX = std::max(highX, wall->vertices[k]);
            lowY = std::min(lowY, wall->vertices[k + 1]);
            highY = std::max(highY, wall->vertices[k + 1]);
        }
        QVERIFY2(qAbs(lowX - (x - 1.0)) < 1e-3 && qAbs(highX - (x + 1.0)) < 1e-3,
            qPrintable(QStringLiteral("x %1 .. %2").arg(lowX, 0, 'f', 4).arg(highX, 0, 'f', 4)));
        QVERIFY(qAbs(lowY - 4999999.877) < 1e-3 && qAbs(highY - 5000000.877) < 1e-3);
    }
}

void TestIfcStyles::cancelStopsBeforeTheNextObject()
{
    Tessellated t(projectLines() + wallLines(10, 0.0, 0.0, QStringLiteral("3vB2YO$MX4xv5uCqZZG05x"))
        + wallLines(30, 5.0, 0.0, QStringLiteral("1hqIFTRjfV6AWq_bMtnZwI")));
    QVERIFY(t.file.model);
    // Reports 0 and 1/2 pass; the report before the second object finds the cancel.
    CancelAfter sink(3);
    QVERIFY(!t.tessellate(&sink));
    QVERIFY(t.object(17)->hasGeometry());
    QVERIFY(!t.object(37)->hasGeometry());
    QVERIFY(t.object(37)->vertices.empty());
    QCOMPARE(sink.fractions, (QList<double> { 0.0, 0.5, 1.0 }));
    QVERIFY(sink.statusLines.isEmpty());
}

QTEST_GUILESS_MAIN(TestIfcStyles)
#include "tst_ifcStyles.moc"
