// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/strings.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "domainGeometry3D/scene/WireModeSchemaModel.h"
#include "domainGeometry3D/scene/schemeOrdering.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using domainGeometry3D::ColorScheme;
using domainGeometry3D::ColorSchemeModel;
using domainGeometry3D::Material;
using domainGeometry3D::MaterialMapping;
using domainGeometry3D::WireModeSchema;
using domainGeometry3D::WireModeSchemaModel;

namespace {

std::unique_ptr<ColorScheme> scheme(const QString& name, bool legend = false)
{
    return std::make_unique<ColorScheme>(name, legend);
}

std::unique_ptr<MaterialMapping> mapping(Material* material)
{
    auto result = std::make_unique<MaterialMapping>();
    result->material = material;
    return result;
}

std::unique_ptr<WireModeSchema> schema(const QString& name, const QString& comment = QString())
{
    auto result = std::make_unique<WireModeSchema>();
    result->id = name + "-id";
    result->name = name;
    result->comment = comment;
    return result;
}

/// The names in the order the comparison sorts them, stably.
template <typename Less> QStringList sortedNames(const QStringList& names, Less less)
{
    std::vector<std::unique_ptr<ColorScheme>> schemes;
    for (const QString& name : names)
        schemes.push_back(scheme(name));
    std::stable_sort(schemes.begin(), schemes.end(),
        [less](const auto& a, const auto& b) { return less(*a, *b); });
    QStringList result;
    for (const auto& s : schemes)
        result << s->name();
    return result;
}

} // namespace

/// The colour-scheme and wire-mode schema lists: their rows, lookups, sort orders and the
/// removal of deleted materials.
class TestSchemeLists : public QObject
{
    Q_OBJECT

private slots:
    void orderByName_data();
    void orderByName();
    void orderByFlag_data();
    void orderByFlag();
    void descendingSortKeepsEquivalentNamesInPlace();
    void wireModeSchemasOrderByNameToo();
    void colourSchemeRows();
    void schemeNameOfRows();
    void schemeByNameIgnoresLetterCase();
    void removeUnknownMaterialKeepsModifiedFlag();
    void removeMaterialFromEverySchemeSetsModifiedFlag();
    void wireModeSchemaRows();
    void deletedElementsLeaveEveryScheme();
    void clearingDestroysTheSchemes();
};

void TestSchemeLists::orderByName_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    QTest::newRow("lower case before capitals") << "abc"
                                                << "ABD" << true << false;
    QTest::newRow("reversed") << "ABD"
                              << "abc" << false << true;
    QTest::newRow("differ in case only") << "Walls"
                                         << "walls" << false << false;
    QTest::newRow("differ in case only, reversed") << "walls"
                                                   << "Walls" << false << false;
    QTest::newRow("same name") << "Walls"
                               << "Walls" << false << false;
    QTest::newRow("prefix first") << "Wall"
                                  << "walls" << true << false;
    QTest::newRow("empty first") << ""
                                 << "a" << true << false;
}

void TestSchemeLists::orderByName()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const ColorScheme first(a);
    const ColorScheme second(b);
    QCOMPARE(domainGeometry3D::lessByName(first, second), less);
    QCOMPARE(domainGeometry3D::greaterByName(first, second), greater);
}

void TestSchemeLists::orderByFlag_data()
{
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    QTest::newRow("without legend first") << false << true << true << false;
    QTest::newRow("with legend last") << true << false << false << true;
    QTest::newRow("both without") << false << false << false << false;
    QTest::newRow("both with") << true << true << false << false;
}

void TestSchemeLists::orderByFlag()
{
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const ColorScheme first("a", a);
    const ColorScheme second("b", b);
    QCOMPARE(domainGeometry3D::lessByFlag(first, second), less);
    QCOMPARE(domainGeometry3D::greaterByFlag(first, second), greater);
}

void TestSchemeLists::descendingSortKeepsEquivalentNamesInPlace()
{
    const QStringList names { "beta", "Alpha", "BETA", "gamma", "alpha" };
    QCOMPARE(sortedNames(names,
                 [](const ColorScheme& a, const ColorScheme& b) {
                     return domainGeometry3D::lessByName(a, b);
                 }),
        QStringList({ "Alpha", "alpha", "beta", "BETA", "gamma" }));
    QCOMPARE(sortedNames(names,
                 [](const ColorScheme& a, const ColorScheme& b) {
                     return domainGeometry3D::greaterByName(a, b);
                 }),
        QStringList({ "gamma", "beta", "BETA", "Alpha", "alpha" }));
}

void TestSchemeLists::wireModeSchemasOrderByNameToo()
{
    const WireModeSchema a { "1", "abc", QString(), {} };
    const WireModeSchema b { "2", "ABD", QString(), {} };
    const WireModeSchema c { "3", "Abc", QString(), {} };
    QVERIFY(domainGeometry3D::lessByName(a, b));
    QVERIFY(!domainGeometry3D::greaterByName(a, b));
    QVERIFY(domainGeometry3D::greaterByName(b, a));
    QVERIFY(!domainGeometry3D::lessByName(a, c) && !domainGeometry3D::lessByName(c, a));
    QVERIFY(!domainGeometry3D::greaterByName(a, c) && !domainGeometry3D::greaterByName(c, a));
}

void TestSchemeLists::colourSchemeRows()
{
    ColorSchemeModel model;
    QCOMPARE(model.headerLabels(), QStringList({ "Name", "Legend", "# Materials" }));
    QCOMPARE(model.columnCount(), 3);
    QVERIFY(!model.isModified());
    Material material;
    model.appendScheme(scheme("Phases", true))->addMapping(mapping(&material));
    model.appendScheme(scheme("Trades"));
    QCOMPARE(model.itemCount(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Phases"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), basic::yesNoText(true));
    QCOMPARE(model.data(model.index(0, 2)).toInt(), 1);
    QCOMPARE(model.data(model.index(1, 1)).toString(), basic::yesNoText(false));
    QCOMPARE(model.rowSearchText(1), QStringLiteral("Trades"));
    model.swapRows(0, 1);
    QCOMPARE(model.rowSearchText(0), QStringLiteral("Trades"));
    QCOMPARE(model.scheme(1)->name(), QStringLiteral("Phases"));
}

void TestSchemeLists::schemeNameOfRows()
{
    ColorSchemeModel model;
    model.appendScheme(scheme("Phases"));
    QString name = model.schemeName(0);
    QCOMPARE(name, QStringLiteral("Phases"));
    // A copy: changing it leaves the scheme's name alone.
    name.append("!");
    QCOMPARE(model.scheme(0)->name(), QStringLiteral("Phases"));
    QCOMPARE(model.schemeName(1), QString());
    QCOMPARE(model.schemeName(-1), QString());
}

void TestSchemeLists::schemeByNameIgnoresLetterCase()
{
    ColorSchemeModel model;
    ColorScheme* walls = model.appendScheme(scheme("Walls"));
    model.appendScheme(scheme("walls"));
    QCOMPARE(model.schemeByName("WALLS"), walls);
    QCOMPARE(model.schemeByName("walls"), walls);
    QCOMPARE(model.schemeByName("wall"), nullptr);
}

void TestSchemeLists::removeUnknownMaterialKeepsModifiedFlag()
{
    ColorSchemeModel model;
    Material kept;
    Material unknown;
    model.appendScheme(scheme("Phases"))->addMapping(mapping(&kept));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.removeMaterials({ &unknown });
    QVERIFY(!model.isModified());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.first().at(0).toModelIndex().isValid());
    QVERIFY(!changed.first().at(1).toModelIndex().isValid());
    QCOMPARE(model.scheme(0)->mappingCount(), 1);
}

void TestSchemeLists::removeMaterialFromEverySchemeSetsModifiedFlag()
{
    ColorSchemeModel model;
    Material red;
    Material blue;
    ColorScheme* first = model.appendScheme(scheme("A"));
    first->addMapping(mapping(&red));
    first->addMapping(mapping(&blue));
    ColorScheme* second = model.appendScheme(scheme("B"));
    second->addMapping(mapping(&red));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.removeMaterials({ &red });
    QVERIFY(model.isModified());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(first->materials(), QList<Material*> { &blue });
    QCOMPARE(second->mappingCount(), 0);
    QCOMPARE(first->mappingOf(&red), nullptr);
}

void TestSchemeLists::wireModeSchemaRows()
{
    WireModeSchemaModel model;
    QCOMPARE(model.headerLabels(), QStringList({ " ", "Name", "Comment", "#Elements" }));
    model.addSchema(schema("Walls", "outer walls"));
    WireModeSchema* slabs = model.addSchema(schema("Slabs"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Walls"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("outer walls"));
    QCOMPARE(model.data(model.index(0, 3)).toInt(), 0);
    QCOMPARE(model.rowSearchText(0), QString());
    QCOMPARE(model.findSchema("Slabs"), slabs);
    QCOMPARE(model.findSchema("slabs"), nullptr);
    model.swapRows(0, 1);
    QCOMPARE(model.schema(0), slabs);
}

void TestSchemeLists::deletedElementsLeaveEveryScheme()
{
    domainGeometry3D::Surface kept(nullptr, "k", "k");
    domainGeometry3D::Surface gone(nullptr, "g", "g");
    Material red;
    ColorSchemeModel colours;
    auto redMapping = mapping(&red);
    redMapping->elements = { &kept, &gone };
    MaterialMapping* mapped = redMapping.get();
    colours.appendScheme(scheme("A"))->addMapping(std::move(redMapping));
    QSignalSpy changed(&colours, &QAbstractItemModel::dataChanged);
    colours.removeElements({ &gone, &red });
    QCOMPARE(mapped->elements, QSet<domainGeometry3D::GeometricElement*>({ &kept }));
    QVERIFY(colours.isModified());
    QCOMPARE(changed.count(), 1);

    WireModeSchemaModel wires;
    WireModeSchema* walls = wires.addSchema(schema("Walls"));
    walls->elements = { &kept, &gone };
    wires.removeElements({ &gone });
    QCOMPARE(walls->elements, QSet<domainGeometry3D::GeometricElement*>({ &kept }));
}

void TestSchemeLists::clearingDestroysTheSchemes()
{
    ColorSchemeModel colours;
    colours.appendScheme(scheme("A"));
    colours.setModified(true);
    QSignalSpy reset(&colours, &QAbstractItemModel::modelReset);
    colours.clear();
    QCOMPARE(colours.rowCount(), 0);
    QVERIFY(!colours.isModified());
    QVERIFY(colours.currentSchemeName().isEmpty());
    QCOMPARE(reset.count(), 1);

    WireModeSchemaModel wires;
    wires.addSchema(schema("Walls"));
    wires.clear();
    QCOMPARE(wires.rowCount(), 0);
    QVERIFY(!wires.findSchema("Walls"));
}

QTEST_GUILESS_MAIN(TestSchemeLists)
#include "tst_schemeLists.moc"
