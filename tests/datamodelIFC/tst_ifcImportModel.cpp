// SPDX-License-Identifier: GPL-3.0-or-later
// Whole IFC files imported end to end: the spatial tree with its elements, the volumes of the
// walls and slabs in metres, materials as properties, a cancel while the geometry is read, and
// a second import that starts afresh.
#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"

#include "basic/ErrorCode.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include <QFileInfo>
#include <QtTest>

#include <cmath>

using datamodelIFC::DataIFCEngine;
using domainGeometry3D::Surface;

namespace {

const QString fzkHaus = QStringLiteral("/usr/share/assimp/models/IFC/AC14-FZK-Haus.ifc");

QString fixture(const char* name) { return QStringLiteral(ZELTA_TEST_DATA "/") + name; }

struct Import
{
    datamodelIFC::testing::OwningFactory factory;
    testSupport::RecordingProgress log;
    basic::ErrorCode result;

    void run(const QString& fileName, basic::IProgress* sink = nullptr)
    {
        DataIFCEngine engine;
        engine.importFile(result, &factory, fileName, sink ? sink : &log);
    }

    const model::Repository& repository() const { return factory.model()->repository(); }

    QString text(const QString& id, const char* name, int dataType = model::DataTypeString) const
    {
        const model::IProperty* p = repository().findProperty(id, QLatin1String(name), dataType);
        return p ? p->value().toString() : QString();
    }

    /// The elements whose "ifcType" is one of the types.
    QList<model::Element*> ofType(const QStringList& types) const
    {
        QList<model::Element*> found;
        for (model::Element* element : factory.objects()) {
            if (types.contains(text(element->id(), "ifcType")))
                found.append(element);
        }
        return found;
    }

    /// The volume of the element's own mesh and of every surface below it that is no opening.
    static double volume(model::Element* element)
    {
        double sum = 0.0;
        auto* surface = dynamic_cast<Surface*>(element);
        if (surface && surface->isOpening())
            return 0.0;
        if (surface)
            sum += domainGeometry3D::computeVolume(*surface);
        if (auto* container = dynamic_cast<model::IContainer*>(element)) {
            for (model::IContainerObject* child : container->children()) {
                if (auto* e = dynamic_cast<model::Element*>(child))
                    sum += volume(e);
            }
        }
        return sum;
    }

    double volumeOfType(const QStringList& types) const
    {
        double sum = 0.0;
        for (model::Element* element : ofType(types))
            sum += volume(element);
        return sum;
    }
};

/// Cancels once the geometry phase has reported a few objects.
class CancelInGeometry : public testSupport::RecordingProgress
{
public:
    void message(const QString& line) override
    {
        RecordingProgress::message(line);
        if (line == QLatin1String("Parsing geometry ..."))
            fractionsBeforeGeometry = fractions.size();
    }
    bool isCanceled() const override
    {
        return fractionsBeforeGeometry >= 0 && fractions.size() > fractionsBeforeGeometry + 2;
    }
    int fractionsBeforeGeometry = -1;
};

} // namespace

class TestIfcImportModel : public QObject
{
    Q_OBJECT

private slots:
    void houseBecomesTreeOfElementsInMetres();
    void everyGeneratedProductHasItsVolume_data();
    void everyGeneratedProductHasItsVolume();
    void halfTransparentStyleReachesTheMaterial();
    void cancelWhileReadingGeometryKeepsTheRoot();
    void secondImportStartsAfresh();
    void looseOpeningNeedsTheOption_data();
    void looseOpeningNeedsTheOption();
};

void TestIfcImportModel::houseBecomesTreeOfElementsInMetres()
{
    if (!QFileInfo::exists(fzkHaus))
        QSKIP("AC14-FZK-Haus.ifc (Debian package assimp-testmodels) is not installed");
    Import import;
    import.factory.options().readOpenings = true;
    import.run(fzkHaus);
    QCOMPARE(import.result.code, 1);

    const auto types
        = [&import](const char* type) { return import.ofType({ QLatin1String(type) }); };
    QCOMPARE(types("IfcSite").size(), 1);
    QCOMPARE(types("IfcBuilding").size(), 1);
    QVERIFY(types("IfcBuildingStorey").size() >= 2);
    QVERIFY(!types("IfcWallStandardCase").isEmpty());
    QVERIFY(!types("IfcSlab").isEmpty());
    QVERIFY(!types("IfcWindow").isEmpty());
    QVERIFY(!types("IfcDoor").isEmpty());
    QVERIFY(!types("IfcSpace").isEmpty());
    // Storeys hang below the building, the building below the site, the site below the root.
    model::Element* site = types("IfcSite").first();
    QCOMPARE(site->parent(), static_cast<model::IContainer*>(import.factory.projectContainer()));

    for (model::Element* element : types("IfcWallStandardCase") + types("IfcDoor")) {
        QVERIFY(
            !import.text(element->id(), "ifcGlobalIdUncompressed", model::DataTypeID).isEmpty());
    }
    // Openings are parts of the walls they cut.
    const QList<model::Element*> openings = types("IfcOpeningElement");
    QVERIFY(!openings.isEmpty());
    for (model::Element* opening : openings) {
        auto* surface = dynamic_cast<Surface*>(opening);
        QVERIFY(surface && surface->isOpening());
        QVERIFY(dynamic_cast<Surface*>(surface->parent()));
    }

    const double walls = import.volumeOfType({ "IfcWall", "IfcWallStandardCase" });
    const double slabs = import.volumeOfType({ "IfcSlab" });
    QVERIFY2(std::abs(walls - 54.53) <= 54.53 * 1e-3, qPrintable(QString::number(walls)));
    QVERIFY2(std::abs(slabs - 76.99) <= 76.99 * 1e-3, qPrintable(QString::number(slabs)));
    for (model::Element* wall : types("IfcWallStandardCase"))
        QVERIFY(!import.text(wall->id(), "ifcMaterial").isEmpty());
}

void TestIfcImportModel::everyGeneratedProductHasItsVolume_data()
{
    QTest::addColumn<QString>("globalId");
    QTest::addColumn<double>("volume");
    QTest::newRow("wall with door opening") << "3vB2YO$MX4xv5uCq000008" << 2.6;
    QTest::newRow("polyline wall with window opening") << "3vB2YO$MX4xv5uCq00000D" << 2.712;
    QTest::newRow("clipped wall") << "3vB2YO$MX4xv5uCq00000G" << 2.5;
    QTest::newRow("triangulated slab") << "3vB2YO$MX4xv5uCq00000H" << 5.0;
    QTest::newRow("mapped column 1") << "3vB2YO$MX4xv5uCq00000I" << 0.27;
    QTest::newRow("mapped column 2") << "3vB2YO$MX4xv5uCq00000J" << 0.27;
    QTest::newRow("polygonal door") << "3vB2YO$MX4xv5uCq00000B" << 0.1;
}

void TestIfcImportModel::everyGeneratedProductHasItsVolume()
{
    QFETCH(QString, globalId);
    QFETCH(double, volume);
    Import import;
    import.run(fixture("walls-openings.ifc"));
    QCOMPARE(import.result.code, 1);
    model::Element* element = import.repository().findElement(globalId);
    QVERIFY(element);
    const double measured = Import::volume(element);
    QVERIFY2(std::abs(measured - volume) <= 1e-5 * volume,
        qPrintable(QStringLiteral("%1 m3").arg(measured, 0, 'g', 12)));
}

void TestIfcImportModel::halfTransparentStyleReachesTheMaterial()
{
    Import import;
    import.run(fixture("walls-openings.ifc"));
    auto* slab = dynamic_cast<Surface*>(import.repository().findElement("3vB2YO$MX4xv5uCq00000H"));
    QVERIFY(slab && slab->material());
    QCOMPARE(slab->material()->transparency(), 0.5f);
}

void TestIfcImportModel::cancelWhileReadingGeometryKeepsTheRoot()
{
    Import import;
    CancelInGeometry sink;
    import.run(fixture("walls-openings.ifc"), &sink);
    QCOMPARE(import.result.code, 0);
    QCOMPARE(import.result.message(), QStringLiteral("Aborted"));
    QVERIFY(import.factory.model());
    QVERIFY(import.factory.projectContainer());
    QVERIFY(!sink.lines.contains(QStringLiteral("Parsing hierarchy ...")));
    QVERIFY(!sink.lines.contains(QStringLiteral("Creating elements ...")));
    QVERIFY(import.factory.objects().isEmpty());
}

void TestIfcImportModel::secondImportStartsAfresh()
{
    Import first;
    first.run(fixture("walls-openings.ifc"));
    Import second;
    second.run(fixture("walls-openings.ifc"));
    QCOMPARE(second.result.code, 1);
    // Nothing of the first import's tables leaks into the second: the same IDs come out, none
    // of them with a suffix of a repeated ID.
    QCOMPARE(second.factory.objects().size(), first.factory.objects().size());
    for (const QString& id : second.factory.objects().keys())
        QVERIFY2(first.factory.objects().contains(id), qPrintable(id));
}

void TestIfcImportModel::looseOpeningNeedsTheOption_data()
{
    QTest::addColumn<bool>("readOpenings");
    QTest::newRow("openings read") << true;
    QTest::newRow("openings left out") << false;
}

void TestIfcImportModel::looseOpeningNeedsTheOption()
{
    QFETCH(bool, readOpenings);
    QTemporaryDir dir;
    const QString path = writeIfcFile(dir, QStringLiteral("o.ifc"),
        ifcFileText(QStringLiteral("'IFC4'"),
            projectWithUnits(
                { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);") }, QStringLiteral("#1"))
                << "#4=IFCCARTESIANPOINT((0.,0.,0.));"
                << "#5=IFCAXIS2PLACEMENT3D(#4,$,$);"
                << "#6=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#5,$);"
                << "#7=IFCCARTESIANPOINT((0.,0.));"
                << "#8=IFCAXIS2PLACEMENT2D(#7,$);"
                << "#9=IFCRECTANGLEPROFILEDEF(.AREA.,$,#8,1.,2.);"
                << "#10=IFCDIRECTION((0.,0.,1.));"
                << "#11=IFCEXTRUDEDAREASOLID(#9,#5,#10,3.);"
                << "#12=IFCSHAPEREPRESENTATION(#6,'Body','SweptSolid',(#11));"
                << "#13=IFCPRODUCTDEFINITIONSHAPE($,$,(#12));"
                << "#14=IFCLOCALPLACEMENT($,#5);"
                << "#15=IFCOPENINGELEMENT('0OPEN00000000000000000',$,'Hole',$,$,#14,#13,$,$);"));
    Import import;
    import.factory.options().readOpenings = readOpenings;
    import.run(path);
    QCOMPARE(import.result.code, 1);
    auto* hole = dynamic_cast<Surface*>(import.repository().findElement("0OPEN00000000000000000"));
    QCOMPARE(hole != nullptr, readOpenings);
    if (!hole)
        return;
    QVERIFY(hole->isOpening());
    auto* parent = dynamic_cast<model::Element*>(hole->parent());
    QVERIFY(parent);
    QCOMPARE(parent->name(), QStringLiteral("Unreferenced Objects"));
    QVERIFY(std::abs(domainGeometry3D::computeVolume(*hole) - 6.0) < 1e-9);
}

QTEST_GUILESS_MAIN(TestIfcImportModel)
#include "tst_ifcImportModel.moc"
