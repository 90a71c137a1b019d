// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"

#include "projectTestSupport.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A project with a default model holding the material "default" and an imported model "m1"
/// with a box "a" shown in the model's own material.
struct MaterialFixture : ProjectFixture
{
    MaterialFixture()
    {
        defaults = new Model("defaults");
        defaultMaterial = new Material(nullptr, "dm", "default");
        defaults->addMaterial(defaultMaterial);
        project->setDefaultModel(defaults);
        model = modelWithBoxes("m1", { "a" });
        project->addGeometryModel(model);
        a = static_cast<Surface*>(model->repository().findElement("a"));
    }
    MaterialModel& materials() { return project->materialModel(); }
    QModelIndex cell(Material* material, int column)
    {
        return materials().index(materials().materials().indexOf(material), column);
    }

    Model* defaults = nullptr;
    Material* defaultMaterial = nullptr;
    Model* model = nullptr;
    Surface* a = nullptr;
};

void recordMaterial(void* context, Material* material)
{
    static_cast<QList<Material*>*>(context)->append(material);
}

} // namespace

/// The materials the geometry project can show: the table, its editing, sorting and drag data,
/// creating, finding and deleting materials, and the material sets of geometry models.
class TestMaterialModel : public QObject
{
    Q_OBJECT

private slots:
    void listsTheMaterialsOfTheProject();
    void passesTheItemModelTester();
    void displayedData();
    void textColourFollowsTheBlackComponent_data();
    void textColourFollowsTheBlackComponent();
    void editingAColourText_data();
    void editingAColourText();
    void editingAColourAsQColorKeepsAlpha();
    void unchangedValueIsNoEdit();
    void transparencyRange_data();
    void transparencyRange();
    void renamingMarksTheModelUpdated();
    void sortingKeepsEqualNamesInOrder();
    void colourColumnsDoNotSort();
    void dragDataCarriesTheMaterialId();
    void searchText();
    void createMaterialGoesToTheDefaultModel();
    void createMaterialWithoutDefaultModel();
    void findOrCreateKeepsAnExistingMaterial();
    void deletingAnImportedMaterialIsRefused();
    void deletingAnOriginalMaterialIsRefused();
    void deletingAMaterialRestoresItsElements();
    void removingAModelRestoresElementsOfOtherModels();
    void clearDestroysNothing();
    void modelMaterialSets();
};

void TestMaterialModel::listsTheMaterialsOfTheProject()
{
    MaterialFixture f;
    QCOMPARE(f.materials().rowCount(), 2);
    QCOMPARE(f.materials().materials().first(), f.defaultMaterial);
    QCOMPARE(f.materials().findMaterial("default"), f.defaultMaterial);
    QVERIFY(!f.materials().findMaterial("Default"));
    QCOMPARE(f.materials().findMaterialById("m1-material"), f.material(f.model));
    QVERIFY(!f.materials().findMaterialById("none"));
    QCOMPARE(f.materials().columnCount(), 7);
    QCOMPARE(f.materials().headerData(6, Qt::Horizontal).toString(), QStringLiteral("Shininess"));
    QCOMPARE(f.project->modelOfMaterial(f.defaultMaterial, false), nullptr);
    QCOMPARE(f.project->modelOfMaterial(f.defaultMaterial, true), f.defaults);
    QCOMPARE(f.project->modelOfMaterial(f.material(f.model), false), f.model);
}

void TestMaterialModel::passesTheItemModelTester()
{
    MaterialFixture f;
    QAbstractItemModelTester tester(
        &f.materials(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.materials().createMaterial("red");
    f.materials().setData(f.materials().index(1, 0), "zeta");
    f.materials().sort(0, Qt::AscendingOrder);
    f.materials().sort(4, Qt::DescendingOrder);
    f.materials().addMaterials({ new Material(nullptr, "x", "x") });
    f.materials().removeMaterials({ f.materials().materials().last() });
    basic::ErrorCode code;
    QVERIFY(f.materials().deleteMaterial(f.materials().findMaterial("red"), code));
    f.materials().clear();
}

void TestMaterialModel::displayedData()
{
    MaterialFixture f;
    Material* m = f.defaultMaterial;
    m->setAmbient(basic::Color4(0.25f, 0.5f, 1.0f, 1.0f));
    m->setShininess(0.75f);
    MaterialModel& table = f.materials();
    QCOMPARE(table.data(f.cell(m, 0)).toString(), QStringLiteral("default"));
    QCOMPARE(table.data(f.cell(m, 1)).toString(), QStringLiteral("0.250/0.500/1.000        "));
    QCOMPARE(table.data(f.cell(m, 1), Qt::EditRole), table.data(f.cell(m, 1)));
    QCOMPARE(table.data(f.cell(m, 4)).toFloat(), 0.0f);
    QVERIFY(!table.data(f.cell(m, 5)).isValid());
    QCOMPARE(table.data(f.cell(m, 6)).toFloat(), 0.75f);
    QCOMPARE(
        table.data(f.cell(m, 1), Qt::BackgroundRole).value<QColor>(), QColor(63, 127, 255, 255));
    QCOMPARE(table.data(f.cell(m, 5), Qt::SizeHintRole).toSize(), QSize(50, 22));
    QVERIFY(!table.data(f.cell(m, 0), Qt::SizeHintRole).isValid());
    QCOMPARE(table.data(f.cell(m, 3), Qt::UserRole), QVariant(true));
    QCOMPARE(table.data(f.cell(m, 0), Qt::ToolTipRole).toString(),
        QStringLiteral("default\ndm\nModel: objects"));
    QVERIFY(!table.data(f.cell(m, 1), Qt::ToolTipRole).isValid());
    QVERIFY(!table.data(QModelIndex()).isValid());
    QVERIFY(!table.data(f.cell(m, 7)).isValid());
    QCOMPARE(table.flags(f.cell(m, 2)) & (Qt::ItemIsEditable | Qt::ItemIsDragEnabled),
        Qt::ItemIsEditable | Qt::ItemIsDragEnabled);

    QPixmap texture(4, 4);
    texture.fill(Qt::red);
    m->setTexture(texture);
    QCOMPARE(table.data(f.cell(m, 5)).value<QPixmap>().size(), QSize(4, 4));
    QCOMPARE(table.data(f.cell(m, 5), Qt::DecorationRole).value<QPixmap>().size(), QSize(4, 4));
}

void TestMaterialModel::textColourFollowsTheBlackComponent_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<QColor>("text");
    // QColor::black() of a grey is 255 minus its value.
    QTest::newRow("black 161") << 94 << QColor(255, 255, 255, 255);
    QTest::newRow("black 160") << 95 << QColor(0, 0, 0, 255);
}

void TestMaterialModel::textColourFollowsTheBlackComponent()
{
    QFETCH(int, grey);
    QFETCH(QColor, text);
    MaterialFixture f;
    const QModelIndex diffuse = f.cell(f.defaultMaterial, 2);
    QVERIFY(f.materials().setData(diffuse, QColor(grey, grey, grey), Qt::UserRole));
    QCOMPARE(f.materials().data(diffuse, Qt::BackgroundRole).value<QColor>().black(), 255 - grey);
    QCOMPARE(f.materials().data(diffuse, Qt::ForegroundRole).value<QColor>(), text);
}

void TestMaterialModel::editingAColourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::newRow("three parts") << "0.2/0.4/1" << true << 51 / 255.0f << 102 / 255.0f << 1.0f;
    QTest::newRow("not clamped") << "2/0/0.5" << true << 2.0f << 0.0f << 128 / 255.0f;
    QTest::newRow("no number is 0") << "x/0.4/1" << true << 0.0f << 102 / 255.0f << 1.0f;
    QTest::newRow("two parts") << "0.2/0.4" << false << 1.0f << 1.0f << 1.0f;
    QTest::newRow("four parts") << "0.2/0.4/1/0" << false << 1.0f << 1.0f << 1.0f;
    QTest::newRow("empty part") << "0.2//1" << true << 51 / 255.0f << 0.0f << 1.0f;
}

void TestMaterialModel::editingAColourText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    MaterialFixture f;
    QSignalSpy changed(&f.materials(), &MaterialModel::materialChanged);
    QSignalSpy dataChanged(&f.materials(), &QAbstractItemModel::dataChanged);
    QCOMPARE(f.materials().setData(f.cell(f.defaultMaterial, 1), text), accepted);
    const basic::Color4 ambient = f.defaultMaterial->ambient();
    QCOMPARE(ambient.red, red);
    QCOMPARE(ambient.green, green);
    QCOMPARE(ambient.blue, blue);
    QCOMPARE(ambient.alpha, 1.0f);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(dataChanged.count(), accepted ? 1 : 0);
}

void TestMaterialModel::editingAColourAsQColorKeepsAlpha()
{
    MaterialFixture f;
    f.defaultMaterial->setTransparency(0.5f);
    QVERIFY(
        f.materials().setData(f.cell(f.defaultMaterial, 3), QColor(255, 0, 0, 20), Qt::UserRole));
    QCOMPARE(f.defaultMaterial->specular(), basic::Color4(1.0f, 0.0f, 0.0f, 0.5f));
}

void TestMaterialModel::unchangedValueIsNoEdit()
{
    MaterialFixture f;
    QSignalSpy changed(&f.materials(), &MaterialModel::materialChanged);
    QVERIFY(!f.materials().setData(f.cell(f.defaultMaterial, 1), "1/1/1"));
    QVERIFY(!f.materials().setData(f.cell(f.defaultMaterial, 0), "default"));
    QVERIFY(!f.materials().setData(f.cell(f.defaultMaterial, 6), 0.5));
    QVERIFY(!f.materials().setData(f.cell(f.defaultMaterial, 5), QPixmap(2, 2)));
    QVERIFY(!f.materials().setData(f.cell(f.defaultMaterial, 0), "x", Qt::DisplayRole));
    QVERIFY(!f.materials().setData(QModelIndex(), "x"));
    QCOMPARE(changed.count(), 0);
}

void TestMaterialModel::transparencyRange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1.5") << 1.5f << false;
    QTest::newRow("-0.1") << -0.1f << false;
    QTest::newRow("1") << 1.0f << true;
    QTest::newRow("0.25") << 0.25f << true;
}

void TestMaterialModel::transparencyRange()
{
    QFETCH(float, value);
    QFETCH(bool, accepted);
    MaterialFixture f;
    QCOMPARE(f.materials().setData(f.cell(f.defaultMaterial, 4), value), accepted);
    const float alpha = accepted ? 1.0f - value : 1.0f;
    QCOMPARE(f.defaultMaterial->ambient().alpha, alpha);
    QCOMPARE(f.defaultMaterial->diffuse().alpha, alpha);
    QCOMPARE(f.defaultMaterial->specular().alpha, alpha);

    // 0 is accepted too once the transparency is something else.
    if (accepted) {
        QVERIFY(f.materials().setData(f.cell(f.defaultMaterial, 4), 0.0f));
        QCOMPARE(f.defaultMaterial->diffuse().alpha, 1.0f);
    }
}

void TestMaterialModel::renamingMarksTheModelUpdated()
{
    MaterialFixture f;
    Material* own = f.material(f.model);
    f.model->metaData().resetChangeState();
    QVERIFY(f.materials().setData(f.cell(own, 0), "renamed"));
    QCOMPARE(own->name(), QStringLiteral("renamed"));
    QCOMPARE(f.model->metaData().changeState(), 1);
    // The default model is not an imported model.
    f.defaults->metaData().resetChangeState();
    QVERIFY(f.materials().setData(f.cell(f.defaultMaterial, 6), 0.25f));
    QCOMPARE(f.defaults->metaData().changeState(), 0);
}

void TestMaterialModel::sortingKeepsEqualNamesInOrder()
{
    MaterialFixture f;
    MaterialModel& table = f.materials();
    table.clear();
    auto* first = new Material(nullptr, "1", "Wall");
    auto* second = new Material(nullptr, "2", "wall");
    auto* third = new Material(nullptr, "3", "Roof");
    f.defaults->addMaterial(first);
    f.defaults->addMaterial(second);
    f.defaults->addMaterial(third);
    table.addMaterials({ first, second, third });

    QSignalSpy about(&table, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy done(&table, &QAbstractItemModel::layoutChanged);
    table.sort(0, Qt::AscendingOrder);
    QCOMPARE(table.materials(), QList<Material*>({ third, first, second }));
    table.sort(0, Qt::DescendingOrder);
    QCOMPARE(table.materials(), QList<Material*>({ first, second, third }));
    QCOMPARE(about.count(), 2);
    QCOMPARE(done.count(), 2);

    third->setShininess(0.1f);
    first->setShininess(0.9f);
    table.sort(6, Qt::AscendingOrder);
    QCOMPARE(table.materials(), QList<Material*>({ third, second, first }));
}

void TestMaterialModel::colourColumnsDoNotSort()
{
    MaterialFixture f;
    const QList<Material*> before = f.materials().materials();
    QSignalSpy about(&f.materials(), &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy done(&f.materials(), &QAbstractItemModel::layoutChanged);
    for (const int column : { 1, 2, 3, 7 })
        f.materials().sort(column, Qt::DescendingOrder);
    QCOMPARE(about.count(), 0);
    QCOMPARE(done.count(), 0);
    QCOMPARE(f.materials().materials(), before);
}

void TestMaterialModel::dragDataCarriesTheMaterialId()
{
    MaterialFixture f;
    const QMap<int, QVariant> roles = f.materials().itemData(f.cell(f.defaultMaterial, 2));
    QCOMPARE(roles.value(Qt::UserRole).toString(), QStringLiteral("<mat>dm</mat>"));
    QCOMPARE(roles.value(Qt::DisplayRole).toString(), QStringLiteral("1.000/1.000/1.000        "));
    QVERIFY(f.materials().itemData(QModelIndex()).isEmpty());
}

void TestMaterialModel::searchText()
{
    MaterialFixture f;
    f.defaultMaterial->setDiffuse(basic::Color4(0.0f, 0.5f, 0.0f, 1.0f));
    QCOMPARE(f.materials().rowSearchText(0),
        QStringLiteral("default1.000/1.000/1.0000.000/0.500/0.0001.000/1.000/1.000"));
    QCOMPARE(f.materials().findRows("0.500"), QList<int>({ 0 }));
    QVERIFY(f.materials().rowSearchText(9).isEmpty());
}

void TestMaterialModel::createMaterialGoesToTheDefaultModel()
{
    MaterialFixture f;
    QList<Material*> added;
    f.materials().setMaterialAddedObserver(&added, &recordMaterial);
    QSignalSpy reset(&f.materials(), &QAbstractItemModel::modelReset);
    Material* made = f.materials().createMaterial("new");
    QCOMPARE(made->name(), QStringLiteral("new"));
    QVERIFY(!made->id().isEmpty());
    QCOMPARE(added, QList<Material*>({ made }));
    QVERIFY(f.defaults->hasMaterial(made));
    QCOMPARE(f.materials().materials().last(), made);
    QVERIFY(reset.count() >= 1);
    QCOMPARE(made->ambient(), made->diffuse());
    QCOMPARE(made->specular(), basic::Color4(1.0f, 1.0f, 1.0f, 1.0f));
    QCOMPARE(made->ambient().alpha, 1.0f);
    for (const float component :
        { made->ambient().red, made->ambient().green, made->ambient().blue })
        QVERIFY(component >= 0.0f && component < 1.0f);
}

void TestMaterialModel::createMaterialWithoutDefaultModel()
{
    // The material model keeps what it made until there is a default model to own it; it is
    // listed and usable, but only default-model materials can be deleted.
    ProjectFixture f;
    Material* made = f.project->materialModel().createMaterial("loose");
    QCOMPARE(f.project->materialModel().materials(), QList<Material*>({ made }));
    Material* glass = f.project->materialModel().findOrCreateMaterial("glass", Qt::blue, 0.5f);
    QCOMPARE(f.project->materialModel().rowCount(), 2);
    QCOMPARE(glass->transparency(), 0.5f);
    basic::ErrorCode code;
    QVERIFY(!f.project->materialModel().deleteMaterial(made, code));
    QCOMPARE(code.code, -1);
}

void TestMaterialModel::findOrCreateKeepsAnExistingMaterial()
{
    MaterialFixture f;
    QCOMPARE(f.materials().findOrCreateMaterial("default", Qt::red, 0.5f), f.defaultMaterial);
    QCOMPARE(f.defaultMaterial->diffuse(), basic::Color4(1.0f, 1.0f, 1.0f, 1.0f));

    Material* made = f.materials().findOrCreateMaterial("glass", QColor(0, 51, 255), 0.75f);
    QCOMPARE(made->diffuse(), basic::Color4(0.0f, 0.2f, 1.0f, 0.25f));
    QCOMPARE(made->ambient(), made->diffuse());
    QCOMPARE(made->specular().alpha, 0.25f);
    QCOMPARE(made->transparency(), 0.75f);
    QVERIFY(f.defaults->hasMaterial(made));
    QCOMPARE(f.materials().findOrCreateMaterial("glass", Qt::red, 0.0f), made);
}

void TestMaterialModel::deletingAnImportedMaterialIsRefused()
{
    MaterialFixture f;
    basic::ErrorCode code;
    QVERIFY(!f.materials().deleteMaterial(f.material(f.model), code));
    QCOMPARE(code.code, -1);
    QCOMPARE(f.materials().rowCount(), 2);
    QVERIFY(!f.materials().deleteMaterial(nullptr, code));
    QCOMPARE(code.code, -1);
}

void TestMaterialModel::deletingAnOriginalMaterialIsRefused()
{
    MaterialFixture f;
    // An element whose first material was the default one keeps it as its original.
    Surface* b = f.addBox(f.model, f.model->modelRoot(), "b");
    auto* made = new Surface(f.model->modelRoot(), "c", "c");
    made->setBox(boxCorners(geometry3D::Point(5, 0, 0), geometry3D::Point(1, 1, 1)));
    made->setMaterial(f.defaultMaterial);
    f.model->repository().addElement(made);
    Q_UNUSED(b)

    basic::ErrorCode code;
    QVERIFY(!f.materials().deleteMaterial(f.defaultMaterial, code));
    QCOMPARE(code.code, -2);
    QVERIFY(f.materials().materials().contains(f.defaultMaterial));
    QVERIFY(f.defaults->hasMaterial(f.defaultMaterial));

    // Also when the element shows another material now: it would go back to a deleted one.
    made->setMaterial(f.material(f.model));
    QVERIFY(!f.materials().deleteMaterial(f.defaultMaterial, code));
    QCOMPARE(code.code, -2);
    QCOMPARE(made->originalMaterial(), f.defaultMaterial);
}

void TestMaterialModel::deletingAMaterialRestoresItsElements()
{
    MaterialFixture f;
    Material* paint = f.materials().createMaterial("paint");
    f.a->setMaterial(paint);
    auto* scheme = f.project->colorSchemeModel().appendScheme(std::make_unique<ColorScheme>("s"));
    auto mapping = std::make_unique<MaterialMapping>();
    mapping->material = paint;
    mapping->elements = { f.a };
    scheme->addMapping(std::move(mapping));
    QList<Material*> removed;
    f.materials().setMaterialRemovedObserver(&removed, &recordMaterial);

    basic::ErrorCode code;
    QVERIFY(f.materials().deleteMaterial(paint, code));
    QCOMPARE(code.code, 0);
    QCOMPARE(f.a->material(), f.material(f.model));
    QVERIFY(!f.materials().materials().contains(paint));
    QCOMPARE(removed, QList<Material*>({ paint }));
    QCOMPARE(scheme->mappingCount(), 0);
    QCOMPARE(f.materials().rowCount(), 2);
}

void TestMaterialModel::removingAModelRestoresElementsOfOtherModels()
{
    MaterialFixture f;
    Model* second = f.modelWithBoxes("m2", { "b" });
    f.project->addGeometryModel(second);
    auto* b = static_cast<Surface*>(second->repository().findElement("b"));
    Material* borrowed = f.material(f.model);
    b->setMaterial(borrowed);
    QList<Material*> removed;
    f.materials().setMaterialRemovedObserver(&removed, &recordMaterial);

    f.materials().removeMaterials(f.model->materials());
    QCOMPARE(b->material(), f.material(second));
    QVERIFY(!f.materials().materials().contains(borrowed));
    QCOMPARE(removed, QList<Material*>({ borrowed }));
    // The model keeps its material.
    QVERIFY(f.model->hasMaterial(borrowed));
}

void TestMaterialModel::clearDestroysNothing()
{
    MaterialFixture f;
    QList<Material*> removed;
    f.materials().setMaterialRemovedObserver(&removed, &recordMaterial);
    f.materials().clear();
    QCOMPARE(f.materials().rowCount(), 0);
    QVERIFY(removed.isEmpty());
    QCOMPARE(f.defaultMaterial->name(), QStringLiteral("default"));
    QVERIFY(!f.materials().data(f.materials().index(0, 0)).isValid());
}

void TestMaterialModel::modelMaterialSets()
{
    MaterialFixture f;
    Material* own = f.material(f.model);
    QCOMPARE(f.model->materialByNameOrCreate(own->name(), Qt::red, 0.0f), own);
    Material* made = f.model->materialByNameOrCreate("steel", QColor(255, 0, 0), 0.5f);
    QVERIFY(f.model->hasMaterial(made));
    QCOMPARE(f.materials().materials().last(), made);
    QCOMPARE(made->diffuse(), basic::Color4(1.0f, 0.0f, 0.0f, 0.5f));

    Surface* b = f.addBox(f.model, f.model->modelRoot(), "b");
    f.a->setMaterial(made);
    b->setMaterial(made);
    f.model->restoreOriginalMaterials({ b });
    QCOMPARE(f.a->material(), own);
    QCOMPARE(b->material(), made);

    // Only what the project shows counts.
    QSet<Material*> current;
    f.model->collectMaterials(current, true);
    QCOMPARE(current, QSet<Material*>({ own, made }));
    f.project->setElementVisible(b, false);
    current.clear();
    f.model->collectMaterials(current, true);
    QCOMPARE(current, QSet<Material*>({ own }));
    f.project->setElementVisible(b, true);
    QSet<Material*> original;
    f.model->collectMaterials(original, false);
    QCOMPARE(original, QSet<Material*>({ own }));
}

QTEST_MAIN(TestMaterialModel)
#include "tst_materialModel.moc"
