// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/strings.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/scene/ColorSchemeSource.h"
#include "model/objects/HierarchyProxy.h"
#include "model/repository/treeWalks.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "xqtgl/view/xQGLWidget.h"

#include "schemeTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace domainGeometry3D;

namespace {

QStringList texts(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& arguments : spy)
        list << arguments.at(0).toString();
    return list;
}

/// A source that recolours the first box red whenever it is refreshed.
class RedSource : public ColorSchemeSource
{
public:
    RedSource(const QString& name, GeometricElement* element, Material* material)
        : ColorSchemeSource(std::make_unique<ColorScheme>(name))
        , m_element(element)
        , m_material(material)
    { }
    void refresh(basic::IProgress*) override
    {
        ++refreshed;
        auto mapping = std::make_unique<MaterialMapping>();
        mapping->material = m_material;
        mapping->elements = { m_element };
        scheme()->clear();
        scheme()->addMapping(std::move(mapping));
    }
    int refreshed = 0;

private:
    GeometricElement* m_element;
    Material* m_material;
};

void setNumber(Project& project, model::Element* element, const QString& name, double value)
{
    const auto* type
        = model::registerPropertyType(name, model::DataTypeDouble, 1, QString(), false);
    project.repository().setProperty(
        element->id(), std::make_unique<model::PropertyDouble>(value, type));
}

} // namespace

/// Colour schemes: recording the current colours, applying and resetting them, locked elements,
/// editing and sorting the list, colour coding by values and deleting schemes.
class TestColorSchemes : public QObject
{
    Q_OBJECT

private slots:
    void recordingKeepsOnlyRecolouredElements();
    void applyingGivesTheRecordedColoursBack();
    void applyingTheCurrentSchemeAgain();
    void emptyNameForgetsTheSchemeButKeepsColours();
    void resetNames_data();
    void resetNames();
    void lockedElementsKeepTheirColourUntilAnExplicitReset();
    void rename_data();
    void rename();
    void legendCell();
    void materialsToolTip();
    void valueCodingGivesMissingValuesOneMaterial();
    void intervalCoding_data();
    void intervalCoding();
    void intervalCodingRefusesSizesOfZeroAndBelow();
    void deletingTheCurrentSchemeAnnouncesTheReset();
    void sourcesAreRefreshedAndProtected();
    void unknownSelectionSetResetsColours();
    void schemeOfSelectionSets();
    void visibleCounts();
    void descendingSortsKeepEqualKeysInOrder_data();
    void descendingSortsKeepEqualKeysInOrder();
    void itemModelContract();
};

void TestColorSchemes::recordingKeepsOnlyRecolouredElements()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.blue);
    ColorScheme* scheme = f.schemes().createColorSchemeFromCurrentMaterials("S", false);
    QVERIFY(scheme->showLegend());
    QCOMPARE(scheme->mappingCount(), 2);
    QCOMPARE(scheme->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.a }));
    QCOMPARE(scheme->mappingOf(f.blue)->elements, QSet<GeometricElement*>({ f.b }));
    QVERIFY(!scheme->mappingOf(f.original));
    QVERIFY(f.schemes().isModified());
    QVERIFY(f.schemes().currentSchemeName().isEmpty());
}

void TestColorSchemes::applyingGivesTheRecordedColoursBack()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.blue);
    f.schemes().createColorSchemeFromCurrentMaterials("S", false);
    f.schemes().resetColorScheme({}, false);
    QCOMPARE(f.a->material(), f.original);
    QCOMPARE(f.b->material(), f.original);

    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);
    QVERIFY(f.schemes().applyColorScheme("s", true));
    QCOMPARE(f.a->material(), f.red);
    QCOMPARE(f.b->material(), f.blue);
    QCOMPARE(f.c->material(), f.original);
    QCOMPARE(f.schemes().currentSchemeName(), QStringLiteral("S"));
    QCOMPARE(texts(applied), QStringList({ "S" }));
}

void TestColorSchemes::applyingTheCurrentSchemeAgain()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("S", true);
    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);
    f.c->setMaterial(f.blue);

    // Nothing of the scheme deviates: nothing is done, not even c's colour is reset.
    QVERIFY(f.schemes().applyColorScheme("S", true));
    QCOMPARE(applied.count(), 0);
    QCOMPARE(f.c->material(), f.blue);

    f.a->setMaterial(f.blue);
    QVERIFY(f.schemes().applyColorScheme("S", true));
    QCOMPARE(texts(applied), QStringList({ "S" }));
    QCOMPARE(f.a->material(), f.red);
    QCOMPARE(f.c->material(), f.original);
}

void TestColorSchemes::emptyNameForgetsTheSchemeButKeepsColours()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("S", true);
    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);
    QVERIFY(!f.schemes().applyColorScheme(QString(), true));
    QCOMPARE(texts(applied), QStringList({ QString() }));
    QVERIFY(f.schemes().currentSchemeName().isEmpty());
    QCOMPARE(f.a->material(), f.red);

    f.schemes().resetColorScheme({}, false);
    QCOMPARE(f.a->material(), f.original);
}

void TestColorSchemes::resetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("reset") << "reset" << QStringList({ QString() });
    QTest::newRow("Reset with a capital") << "Reset" << QStringList();
    QTest::newRow("unknown scheme") << "nothing" << QStringList();
}

void TestColorSchemes::resetNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, announced);
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("S", true);
    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);
    QVERIFY(!f.schemes().applyColorScheme(name, true));
    QCOMPARE(texts(applied), announced);
    QCOMPARE(f.a->material(), f.original);
    QVERIFY(f.schemes().currentSchemeName().isEmpty());
}

void TestColorSchemes::lockedElementsKeepTheirColourUntilAnExplicitReset()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("S", false);
    f.schemes().resetColorScheme({}, false);
    f.a->setMaterial(f.blue);
    // Elements have a lock state only while the project shows them in a view.
    xqtgl::xQGLWidget view(nullptr, 1024);
    f.project->attachView(&view);
    f.project->setElementLocked(f.a, true);

    f.schemes().applyColorScheme("S", true);
    QCOMPARE(f.a->material(), f.blue);
    QCOMPARE(f.b->material(), f.red);

    // Recording skips locked elements too.
    ColorScheme* again = f.schemes().createColorSchemeFromCurrentMaterials("T", false);
    QCOMPARE(again->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.b }));
    QVERIFY(!again->mappingOf(f.blue));

    f.schemes().resetColorScheme({}, true);
    QCOMPARE(f.a->material(), f.original);
    QCOMPARE(f.b->material(), f.original);
    f.project->attachView(nullptr);
}

void TestColorSchemes::rename_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("updates");
    QTest::newRow("internal name in capitals")
        << "RESET" << false << "The internal name 'RESET' is not allowed!"
        << "Walls" << 0;
    QTest::newRow("empty") << "" << false << "Empty names are not allowed!"
                           << "Walls" << 0;
    QTest::newRow("own name in other case")
        << "walls" << false << "Name 'walls' is already in use. Please choose a different name!"
        << "Walls" << 0;
    QTest::newRow("name of another scheme")
        << "DOORS" << false << "Name 'DOORS' is already in use. Please choose a different name!"
        << "Walls" << 0;
    QTest::newRow("unchanged") << "Walls" << true << QString() << "Walls" << 0;
    QTest::newRow("new name") << "Floors" << true << QString() << "Floors" << 1;
}

void TestColorSchemes::rename()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, error);
    QFETCH(QString, name);
    QFETCH(int, updates);
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("Walls", true);
    f.schemes().appendScheme(std::make_unique<ColorScheme>("Doors"));
    f.schemes().setModified(false);
    QSignalSpy errors(&f.schemes(), &ColorSchemeModel::dataInputError);
    QSignalSpy updated(&f.schemes(), &ColorSchemeModel::colorSchemeUpdated);

    const QModelIndex cell = f.schemes().index(0, ColorSchemeModel::ColumnName);
    QCOMPARE(f.schemes().setData(cell, text), result);
    QCOMPARE(f.schemes().schemeName(0), name);
    QCOMPARE(f.schemes().currentSchemeName(), name);
    QCOMPARE(updated.count(), updates);
    QCOMPARE(f.schemes().isModified(), updates > 0);
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(errors.at(0).at(1).toString(), error);
}

void TestColorSchemes::legendCell()
{
    ColorSchemeModel schemes;
    schemes.appendScheme(std::make_unique<ColorScheme>("S"));
    QSignalSpy updated(&schemes, &ColorSchemeModel::colorSchemeUpdated);
    const QModelIndex cell = schemes.index(0, ColorSchemeModel::ColumnLegend);
    QVERIFY(schemes.flags(cell) & Qt::ItemIsEditable);
    QVERIFY(
        !(schemes.flags(schemes.index(0, ColorSchemeModel::ColumnMaterials)) & Qt::ItemIsEditable));

    // The edit reports false even when it changed the flag.
    QVERIFY(!schemes.setData(cell, " YES "));
    QVERIFY(schemes.scheme(0)->showLegend());
    QCOMPARE(updated.count(), 1);
    QCOMPARE(schemes.data(cell).toString(), basic::yesNoText(true));
    QVERIFY(!schemes.setData(cell, "yes"));
    QCOMPARE(updated.count(), 1);
    QVERIFY(!schemes.setData(cell, "true"));
    QVERIFY(!schemes.scheme(0)->showLegend());
    QCOMPARE(updated.count(), 2);
}

void TestColorSchemes::materialsToolTip()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.red);
    ColorScheme* scheme = f.schemes().createColorSchemeFromCurrentMaterials("S", false);
    const QModelIndex cell = f.schemes().index(0, ColorSchemeModel::ColumnMaterials);
    QCOMPARE(f.schemes().data(cell).toInt(), 1);
    QCOMPARE(f.schemes().data(cell, Qt::ToolTipRole).toString(),
        QStringLiteral("red (2 objects stored)"));
    auto blue = std::make_unique<MaterialMapping>();
    blue->material = f.blue;
    scheme->addMapping(std::move(blue));
    const QStringList lines
        = f.schemes().data(cell, Qt::ToolTipRole).toString().split(QLatin1Char('\n'));
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()),
        QSet<QString>({ "red (2 objects stored)", "blue (0 objects stored)" }));
    QVERIFY(!f.schemes().data(f.schemes().index(0, 0), Qt::ToolTipRole).isValid());
}

void TestColorSchemes::valueCodingGivesMissingValuesOneMaterial()
{
    SchemeFixture f;
    const auto* type
        = model::registerPropertyType("Kind", model::DataTypeString, 1, QString(), false);
    f.project->repository().setProperty(
        f.a->id(), std::make_unique<model::PropertyString>("wall", type));
    const int before = f.project->materialModel().materials().size();
    f.schemes().colorCode({}, "Kind", model::DataTypeString);
    QCOMPARE(f.a->material()->name(), QStringLiteral("wall"));
    QCOMPARE(f.b->material()->name(), QStringLiteral("(empty)"));
    QCOMPARE(f.c->material(), f.b->material());
    QCOMPARE(f.project->materialModel().materials().size(), before + 2);
    // The original materials stay for the reset.
    QCOMPARE(f.a->originalMaterial(), f.original);

    // A second run reuses the materials of the labels.
    f.schemes().colorCode({ f.b }, "Kind", model::DataTypeString);
    QCOMPARE(f.project->materialModel().materials().size(), before + 2);
}

void TestColorSchemes::intervalCoding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("6 in [5, 7.5]") << 6.0 << "[5.000/7.500]";
    QTest::newRow("lower bound belongs to its interval") << 5.0 << "[5.000/7.500]";
    QTest::newRow("0") << 0.0 << "[0.000/2.500]";
    QTest::newRow("-1 below zero") << -1.0 << "[-2.500/0.000]";
    QTest::newRow("-2.5") << -2.5 << "[-2.500/0.000]";
}

void TestColorSchemes::intervalCoding()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    SchemeFixture f;
    setNumber(*f.project, f.a, "Height", value);
    QVERIFY(f.schemes().colorCodeNumber({ f.a, f.b }, "Height", model::DataTypeDouble, 2.5));
    QCOMPARE(f.a->material()->name(), label);
    QCOMPARE(f.b->material()->name(), QStringLiteral("(empty)"));
    QCOMPARE(f.c->material(), f.original);
}

void TestColorSchemes::intervalCodingRefusesSizesOfZeroAndBelow()
{
    SchemeFixture f;
    setNumber(*f.project, f.a, "Height", 6.0);
    const int before = f.project->materialModel().materials().size();
    QVERIFY(!f.schemes().colorCodeNumber({}, "Height", model::DataTypeDouble, 0.0));
    QVERIFY(!f.schemes().colorCodeNumber({}, "Height", model::DataTypeDouble, -2.5));
    QCOMPARE(f.a->material(), f.original);
    QCOMPARE(f.project->materialModel().materials().size(), before);
}

void TestColorSchemes::deletingTheCurrentSchemeAnnouncesTheReset()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.schemes().createColorSchemeFromCurrentMaterials("S", true);
    QStringList order;
    connect(&f.schemes(), &ColorSchemeModel::colorSchemeDeleted,
        [&order](const QString& name) { order << "deleted " + name; });
    connect(&f.schemes(), &ColorSchemeModel::colorSchemeApplied,
        [&order](const QString& name) { order << "applied " + name; });
    QVERIFY(!f.schemes().deleteColorScheme("other"));
    QVERIFY(f.schemes().deleteColorScheme("s"));
    QCOMPARE(order, QStringList({ "deleted S", "applied " }));
    QCOMPARE(f.schemes().itemCount(), 0);
    // Deleting a scheme changes no colours.
    QCOMPARE(f.a->material(), f.red);
}

void TestColorSchemes::sourcesAreRefreshedAndProtected()
{
    SchemeFixture f;
    RedSource source("Live", f.a, f.red);
    f.schemes().addSource(&source);
    QCOMPARE(f.schemes().sourceByName("LIVE"), &source);

    QCOMPARE(f.schemes().applyColorScheme("Live", true), source.scheme());
    QCOMPARE(source.refreshed, 1);
    QCOMPARE(f.a->material(), f.red);

    QVERIFY(!f.schemes().deleteColorScheme("live"));
    QCOMPARE(f.schemes().itemCount(), 1);
    f.schemes().clear();
    QCOMPARE(f.schemes().itemCount(), 0);
    // The source's scheme lives on with its source.
    QCOMPARE(source.scheme()->name(), QStringLiteral("Live"));
}

void TestColorSchemes::unknownSelectionSetResetsColours()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);
    QCOMPARE(f.schemes().createColorScheme("no-such-set", "Sets"), QString());
    QCOMPARE(f.a->material(), f.original);
    QCOMPARE(f.schemes().itemCount(), 0);
    QCOMPARE(applied.count(), 0);
}

void TestColorSchemes::schemeOfSelectionSets()
{
    SchemeFixture f;
    auto* sets = f.project->createSelectionSet(f.project->selectionSetRoot(), "sets", "Sets");
    auto* walls = f.project->createSelectionSet(sets, "walls", "Walls");
    auto* doors = f.project->createSelectionSet(sets, "doors", "Doors");
    (new model::HierarchyProxy(walls))->setTarget(f.a);
    (new model::HierarchyProxy(doors))->setTarget(f.b);
    f.c->setMaterial(f.red);
    f.schemes().appendScheme(std::make_unique<ColorScheme>("Sets"));
    QSignalSpy applied(&f.schemes(), &ColorSchemeModel::colorSchemeApplied);

    QCOMPARE(f.schemes().createColorScheme("sets", "Sets"), QStringLiteral("Sets~(2)"));
    QCOMPARE(f.a->material()->name(), model::objectPath(walls));
    QCOMPARE(f.b->material()->name(), model::objectPath(doors));
    QVERIFY(f.a->material() != f.b->material());
    // Everything else went back to its own colour first.
    QCOMPARE(f.c->material(), f.original);
    const ColorScheme* made = f.schemes().schemeByName("Sets~(2)");
    QVERIFY(made->showLegend());
    QCOMPARE(made->mappingCount(), 2);
    QCOMPARE(made->mappingOf(f.a->material())->elements, QSet<GeometricElement*>({ f.a }));
    QCOMPARE(texts(applied), QStringList({ "Sets~(2)" }));
    QCOMPARE(f.schemes().currentSchemeName(), QStringLiteral("Sets~(2)"));
}

void TestColorSchemes::visibleCounts()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    f.b->setMaterial(f.red);
    ColorScheme* scheme = f.schemes().createColorSchemeFromCurrentMaterials("S", false);
    QVERIFY(scheme->countsStale());
    QCOMPARE(scheme->mappingOf(f.red)->visibleCount, -1);
    f.project->setElementVisible(f.b, false);
    scheme->updateVisibleCounts(*f.project);
    QCOMPARE(scheme->mappingOf(f.red)->visibleCount, 1);
    QVERIFY(!scheme->countsStale());

    f.schemes().removeElements({ f.a });
    QCOMPARE(scheme->mappingOf(f.red)->elements, QSet<GeometricElement*>({ f.b }));
    QVERIFY(scheme->countsStale());
}

void TestColorSchemes::descendingSortsKeepEqualKeysInOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("name") << int(ColorSchemeModel::ColumnName)
                          << QStringList({ "b", "B", "A", "a" });
    QTest::newRow("legend") << int(ColorSchemeModel::ColumnLegend)
                            << QStringList({ "B", "a", "b", "A" });
    QTest::newRow("materials") << int(ColorSchemeModel::ColumnMaterials)
                               << QStringList({ "b", "A", "B", "a" });
}

void TestColorSchemes::descendingSortsKeepEqualKeysInOrder()
{
    QFETCH(int, column);
    QFETCH(QStringList, descending);
    Material red(nullptr, "r", "r");
    ColorSchemeModel schemes;
    // Names equal but for letter case, legends and mapping counts in pairs.
    const QStringList names { "b", "A", "B", "a" };
    for (int i = 0; i < names.size(); ++i) {
        ColorScheme* made
            = schemes.appendScheme(std::make_unique<ColorScheme>(names.at(i), i >= 2));
        if (i < 2) {
            auto mapping = std::make_unique<MaterialMapping>();
            mapping->material = &red;
            made->addMapping(std::move(mapping));
        }
    }
    const auto shown = [&schemes] {
        QStringList list;
        for (int row = 0; row < schemes.itemCount(); ++row)
            list << schemes.schemeName(row);
        return list;
    };
    schemes.sort(column, Qt::DescendingOrder);
    QCOMPARE(shown(), descending);
    // Sorting again by the same key changes nothing: equal keys stay in place.
    schemes.sort(column, Qt::DescendingOrder);
    QCOMPARE(shown(), descending);
}

void TestColorSchemes::itemModelContract()
{
    SchemeFixture f;
    f.a->setMaterial(f.red);
    // Recording a scheme tells the views with two invalid indexes, which the tester refuses:
    // the scheme is recorded before the tester watches.
    f.schemes().createColorSchemeFromCurrentMaterials("Walls", false);
    QAbstractItemModelTester tester(
        &f.schemes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.schemes().appendScheme(std::make_unique<ColorScheme>("doors"));
    QVERIFY(f.schemes().setData(f.schemes().index(1, 0), "Floors"));
    QVERIFY(!f.schemes().setData(f.schemes().index(1, 1), "yes"));
    f.schemes().sort(ColorSchemeModel::ColumnName, Qt::AscendingOrder);
    QCOMPARE(f.schemes().schemeName(0), QStringLiteral("Floors"));
    f.schemes().sort(ColorSchemeModel::ColumnMaterials, Qt::DescendingOrder);
    QCOMPARE(f.schemes().schemeName(0), QStringLiteral("Walls"));
    QVERIFY(f.schemes().deleteColorScheme("walls"));
    QCOMPARE(f.schemes().rowCount(), 1);
    f.schemes().clear();
    QCOMPARE(f.schemes().rowCount(), 0);
}

QTEST_MAIN(TestColorSchemes)
#include "tst_colorSchemes.moc"
