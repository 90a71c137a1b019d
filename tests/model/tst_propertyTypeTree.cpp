// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/filters/TableColumnsModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/itemRowHeight.h"
#include "basic/units.h"

#include "modelTestSupport.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QSize>
#include <QtTest>

using namespace model;
using testSupport::iconName;
using testSupport::TestProject;

namespace {

const PropertyTypeKey apple("apple", DataTypeDouble);
const PropertyTypeKey banana("Banana", DataTypeString);
const PropertyTypeKey cherry("cherry", DataTypeInt);
/// Never registered.
const PropertyTypeKey ghost("Ghost", DataTypeDouble);
const PropertyTypeKey start("Start", DataTypeDateTime);

} // namespace

/// The property types of every domain in one tree: the domain rows with their type rows, what
/// the cells show, editing display names and units, sorting, and how the tree follows the
/// domains' models and the column tables.
class TestPropertyTypeTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeRowsBelowTheDomainRows();
    void activeBoxOfADomainRow_data();
    void activeBoxOfADomainRow();
    void typeRowCells();
    void unregisteredTypeRows();
    void changedAndUpdatedMarks();
    void sizeHintsFollowTheRowHeight();
    void deactivatingInAColumnModelRepaintsTheTree();
    void editingADisplayNameRepaintsTheColumnTables();
    void editingUnits();
    void sortingADomainModelRebuildsItsRows();
    void sortingTheTreeIgnoresCase();
    void sortOrders_data();
    void sortOrders();
    void sortKeepsPersistentIndexes();
    void domainRowWhoseModelWent();
    void itemModelTesterPasses();

private:
    QModelIndex typeIndex(int domain, const QString& name, int column) const;
    QStringList namesOf(int domain) const;

    std::unique_ptr<TestProject> m_project;
    std::unique_ptr<TableColumnsModel> m_columns;
    std::unique_ptr<PropertyTypeModel> m_tasks;
    std::unique_ptr<PropertyTypeModel_Model> m_tree;
    PropertyTypeModel* m_geometry = nullptr;
};

void TestPropertyTypeTree::initTestCase()
{
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestPropertyTypeTree::init()
{
    registerPropertyType(apple.name(), apple.dataType(), DomainGeometry, "m", false);
    registerPropertyType(
        banana.name(), banana.dataType(), DomainGeometry | DomainActivities, QString(), false);
    registerPropertyType(cherry.name(), cherry.dataType(), DomainGeometry, "kg", true);
    registerPropertyType(start.name(), start.dataType(), DomainActivities, QString(), false);
    for (const PropertyTypeKey& key : { apple, banana, cherry, start })
        findPropertyType(key)->setDisplayName(QString());
    clearAllChanged();
    clearAllUpdated();
    basic::setItemRowHeight(0);

    m_project = std::make_unique<TestProject>(DomainGeometry);
    m_geometry = &m_project->propertyTypeModel();
    m_geometry->setName("GEOMETRY");
    m_columns = std::make_unique<TableColumnsModel>(m_project.get());
    m_geometry->setKeys({ banana, apple, cherry, ghost });
    m_tasks = std::make_unique<PropertyTypeModel>(DomainActivities);
    m_tasks->setName("TASKS");
    m_tasks->setKeys({ start, banana });
    m_tree = std::make_unique<PropertyTypeModel_Model>();
    m_tree->addPropertyTypeModel(m_geometry);
    m_tree->addPropertyTypeModel(m_tasks.get());
}

void TestPropertyTypeTree::cleanup()
{
    m_tree.reset();
    m_tasks.reset();
    m_columns.reset();
    m_project.reset();
    basic::setItemRowHeight(0);
}

QModelIndex TestPropertyTypeTree::typeIndex(int domain, const QString& name, int column) const
{
    const QModelIndex parent = m_tree->index(domain, 0);
    return m_tree->index(namesOf(domain).indexOf(name), column, parent);
}

QStringList TestPropertyTypeTree::namesOf(int domain) const
{
    const QModelIndex parent = m_tree->index(domain, 0);
    QStringList names;
    for (int row = 0; row < m_tree->rowCount(parent); ++row)
        names << m_tree->index(row, PropertyTypeModel_Model::ColumnName, parent).data().toString();
    return names;
}

void TestPropertyTypeTree::typeRowsBelowTheDomainRows()
{
    QCOMPARE(m_tree->rowCount(), 2);
    QCOMPARE(namesOf(0), QStringList({ "Banana", "apple", "cherry", "Ghost" }));
    QCOMPARE(namesOf(1), QStringList({ "Start", "Banana" }));
    const QModelIndex domain = m_tree->index(1, 0);
    QCOMPARE(m_tree->index(1, 1).data().toString(), QString("TASKS"));
    QCOMPARE(m_tree->index(1, 0).data().toString(), QString());
    QVERIFY(m_tree->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(iconName(m_tree->index(1, 1).data(Qt::DecorationRole)), QString("domain"));

    // The type rows count from 1 and know their domain row.
    const QModelIndex second = m_tree->index(1, 0, domain);
    QCOMPARE(second.data().toString(), QString("2"));
    QCOMPARE(m_tree->parent(second), domain);
    QCOMPARE(m_tree->rowCount(second), 0);
    QVERIFY(!m_tree->index(2, 0, domain).isValid());
    QVERIFY(!m_tree->index(0, 9, domain).isValid());
    QVERIFY(!second.data(Qt::FontRole).isValid());

    // Only display names and units of type rows are editable.
    QVERIFY(!(m_tree->flags(domain) & Qt::ItemIsEditable));
    QVERIFY(m_tree->flags(second.siblingAtColumn(2)) & Qt::ItemIsEditable);
    QVERIFY(m_tree->flags(second.siblingAtColumn(5)) & Qt::ItemIsEditable);
    QCOMPARE(int(m_tree->flags(second.siblingAtColumn(1))), 33);
    QCOMPARE(m_tree->flags(QModelIndex()), Qt::NoItemFlags);

    QCOMPARE(
        m_tree->propertyTypeModels(), QList<PropertyTypeModel*>({ m_geometry, m_tasks.get() }));
    QCOMPARE(m_tree->indexOfItem(nullptr), QModelIndex());
}

void TestPropertyTypeTree::activeBoxOfADomainRow_data()
{
    QTest::addColumn<QStringList>("inactive");
    QTest::addColumn<QString>("box");
    QTest::newRow("every type active") << QStringList() << "checked";
    QTest::newRow("some inactive") << QStringList({ "apple##xs:double" }) << "undefined";
    QTest::newRow("none active") << QStringList(
        { "Banana##xs:string", "apple##xs:double", "cherry##xs:int", "Ghost##xs:double" })
                                 << "unchecked";
}

void TestPropertyTypeTree::activeBoxOfADomainRow()
{
    QFETCH(QStringList, inactive);
    QFETCH(QString, box);
    for (const QString& keyText : inactive)
        m_geometry->setActive(keyText, false);
    QCOMPARE(
        iconName(m_tree->index(0, PropertyTypeModel_Model::ColumnActive).data(Qt::DecorationRole)),
        box);
    // Each type row shows its own mark.
    for (const QString& name : namesOf(0)) {
        const bool active = std::none_of(inactive.cbegin(), inactive.cend(),
            [&](const QString& text) { return text.startsWith(name + "##"); });
        QCOMPARE(
            iconName(
                typeIndex(0, name, PropertyTypeModel_Model::ColumnActive).data(Qt::DecorationRole)),
            QString(active ? "checked" : "unchecked"));
    }
}

void TestPropertyTypeTree::typeRowCells()
{
    findPropertyType(apple)->setDisplayName("Apple width");
    clearAllChanged();
    m_geometry->setEqualCheck(cherry.toString(), true);

    QCOMPARE(typeIndex(0, "apple", 2).data().toString(), QString("Apple width"));
    QCOMPARE(typeIndex(0, "apple", 2).data(Qt::EditRole).toString(), QString("Apple width"));
    QVERIFY(!typeIndex(0, "apple", 2).data(Qt::ToolTipRole).isValid());
    QCOMPARE(typeIndex(0, "apple", 4).data().toString(), QString("xs:double"));
    QCOMPARE(typeIndex(0, "apple", 5).data().toString(), QString("m"));
    QCOMPARE(typeIndex(0, "apple", 5).data(Qt::EditRole).toString(), QString("m"));
    QCOMPARE(typeIndex(0, "apple", 5).data(Qt::ToolTipRole).toString(), basic::unitName("m"));
    QCOMPARE(typeIndex(0, "apple", 7).data().toString(), domainTypesToString(DomainGeometry));
    QCOMPARE(iconName(typeIndex(0, "apple", 6).data(Qt::DecorationRole)), QString("unchecked"));
    QCOMPARE(iconName(typeIndex(0, "apple", 8).data(Qt::DecorationRole)), QString("empty"));
    QVERIFY(!typeIndex(0, "apple", 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!typeIndex(0, "apple", 3).data().isValid());

    // Without an own display name the name shows, and nothing is offered for editing.
    QCOMPARE(typeIndex(0, "cherry", 2).data().toString(), QString("cherry"));
    QVERIFY(!typeIndex(0, "cherry", 2).data(Qt::EditRole).isValid());
    QCOMPARE(typeIndex(0, "cherry", 2).data(Qt::ToolTipRole).toString(),
        QString("Display name not explicitly set"));
    QCOMPARE(iconName(typeIndex(0, "cherry", 6).data(Qt::DecorationRole)), QString("checked"));
    QCOMPARE(iconName(typeIndex(0, "cherry", 8).data(Qt::DecorationRole)), QString("equal"));
    QCOMPARE(typeIndex(0, "Banana", 7).data().toString(),
        domainTypesToString(DomainGeometry | DomainActivities));
    QCOMPARE(m_tree->index(0, 2).data(Qt::ToolTipRole).toString(), QString());
}

void TestPropertyTypeTree::unregisteredTypeRows()
{
    for (int column : { 2, 4, 5, 7 })
        QCOMPARE(typeIndex(0, "Ghost", column).data().toString(), QString("<Empty PropertyType>"));
    for (int column : { 1, 6 })
        QCOMPARE(
            iconName(typeIndex(0, "Ghost", column).data(Qt::DecorationRole)), QString("forbidden"));
    for (int column : { 0, 1, 2, 5, 8 })
        QCOMPARE(typeIndex(0, "Ghost", column).data(Qt::ToolTipRole).toString(),
            QString("Property type not found!"));
    QVERIFY(!typeIndex(0, "Ghost", 5).data(Qt::EditRole).isValid());
    QVERIFY(!m_tree->setData(typeIndex(0, "Ghost", 2), "Phantom"));
    QVERIFY(!m_tree->setData(typeIndex(0, "Ghost", 5), "cm"));
    QVERIFY(!findPropertyType(ghost));
}

void TestPropertyTypeTree::changedAndUpdatedMarks()
{
    findPropertyType(cherry)->markUpdated();
    QCOMPARE(iconName(typeIndex(0, "cherry", 1).data(Qt::DecorationRole)), QString("updated"));
    QCOMPARE(typeIndex(0, "cherry", 1).data(Qt::ToolTipRole).toString(),
        QString("Property type was updated"));

    // An edit marks the type changed, which shows before the updated mark.
    QVERIFY(m_tree->setData(typeIndex(0, "cherry", 2), "Cherry count"));
    QCOMPARE(iconName(typeIndex(0, "cherry", 1).data(Qt::DecorationRole)), QString("changed"));
    QCOMPARE(typeIndex(0, "cherry", 1).data(Qt::ToolTipRole).toString(),
        QString("Property type was changed"));
    QVERIFY(!typeIndex(0, "apple", 1).data(Qt::ToolTipRole).isValid());
}

void TestPropertyTypeTree::sizeHintsFollowTheRowHeight()
{
    const QModelIndex domain = m_tree->index(0, 0);
    const QModelIndex type = m_tree->index(0, 0, domain);
    QCOMPARE(domain.data(Qt::SizeHintRole).toSize(), QSize(25, 28));
    QCOMPARE(type.data(Qt::SizeHintRole).toSize(), QSize(25, 24));
    QCOMPARE(type.siblingAtColumn(1).data(Qt::SizeHintRole).toSize(), QSize(250, 24));
    QCOMPARE(type.siblingAtColumn(7).data(Qt::SizeHintRole).toSize(), QSize(100, 24));
    basic::setItemRowHeight(30);
    QCOMPARE(domain.siblingAtColumn(2).data(Qt::SizeHintRole).toSize(), QSize(100, 34));
    QCOMPARE(type.data(Qt::SizeHintRole).toSize(), QSize(25, 30));
}

void TestPropertyTypeTree::deactivatingInAColumnModelRepaintsTheTree()
{
    QSignalSpy repaints(m_tree.get(), &QAbstractItemModel::dataChanged);
    const int row = m_columns->allKeys().indexOf(apple);
    QVERIFY(row >= 0);
    m_columns->toggleActive({ m_columns->index(row, 0) });
    QVERIFY(!m_geometry->isActive(apple.toString()));
    QVERIFY(!repaints.isEmpty());
    QVERIFY(!repaints.last().at(0).toModelIndex().isValid());
    QCOMPARE(iconName(typeIndex(0, "apple", 3).data(Qt::DecorationRole)), QString("unchecked"));
    QCOMPARE(iconName(m_tree->index(0, 3).data(Qt::DecorationRole)), QString("undefined"));

    // Changes over all domains repaint once.
    repaints.clear();
    m_tree->setAllPropertyTypesActive(true);
    QCOMPARE(repaints.count(), 1);
    // The column tables report their updates, and so do the equal checks.
    m_columns->refresh();
    QCOMPARE(repaints.count(), 2);
    m_geometry->toggleEqualCheck({ apple });
    QCOMPARE(repaints.count(), 3);
}

void TestPropertyTypeTree::editingADisplayNameRepaintsTheColumnTables()
{
    QSignalSpy treeChanges(m_tree.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy tableChanges(m_columns.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex cell = typeIndex(0, "apple", 2);
    QVERIFY(m_tree->setData(cell, "Apple width"));
    QCOMPARE(findPropertyType(apple)->displayText(), QString("Apple width"));
    QCOMPARE(treeChanges.count(), 2);
    QCOMPARE(treeChanges.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(treeChanges.at(1).at(0).toModelIndex(), cell.siblingAtColumn(1));
    QCOMPARE(tableChanges.count(), 2);

    // The same text again changes nothing; other roles and columns are refused.
    QVERIFY(!m_tree->setData(cell, "Apple width"));
    QVERIFY(!m_tree->setData(cell, "Other", Qt::DisplayRole));
    QVERIFY(!m_tree->setData(cell.siblingAtColumn(1), "Other"));
    QVERIFY(!m_tree->setData(m_tree->index(0, 2), "Other"));
    QCOMPARE(treeChanges.count(), 2);
}

void TestPropertyTypeTree::editingUnits()
{
    QSignalSpy changes(m_tree.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex cell = typeIndex(0, "apple", 5);
    QVERIFY(!m_tree->setData(cell, "m"));
    QCOMPARE(changes.count(), 0);

    const QString code = "zz_tree_unit";
    QVERIFY(!basic::isUnitRegistered(code));
    QVERIFY(m_tree->setData(cell, code));
    QVERIFY(basic::isUnitRegistered(code));
    QCOMPARE(findPropertyType(apple)->unit(), code);
    QCOMPARE(changes.count(), 2);

    QVERIFY(m_tree->setData(cell, "kg"));
    QCOMPARE(findPropertyType(apple)->unit(), QString("kg"));
}

void TestPropertyTypeTree::sortingADomainModelRebuildsItsRows()
{
    QSignalSpy begins(m_tree.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy ends(m_tree.get(), &QAbstractItemModel::modelReset);
    m_geometry->sort(PropertyTypeModel::ColumnName, Qt::AscendingOrder);
    // The table sorts by code units: capitals first.
    QCOMPARE(namesOf(0), QStringList({ "Banana", "Ghost", "apple", "cherry" }));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(namesOf(1), QStringList({ "Start", "Banana" }));

    // A new list of types is shown as well.
    m_tasks->setKeys({ start });
    QCOMPARE(namesOf(1), QStringList({ "Start" }));
    QCOMPARE(ends.count(), 2);
}

void TestPropertyTypeTree::sortingTheTreeIgnoresCase()
{
    QSignalSpy layouts(m_tree.get(), &QAbstractItemModel::layoutChanged);
    m_tree->sort(PropertyTypeModel_Model::ColumnName, Qt::AscendingOrder);
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(namesOf(0), QStringList({ "apple", "Banana", "cherry", "Ghost" }));
    QCOMPARE(namesOf(1), QStringList({ "Banana", "Start" }));
    QCOMPARE(typeIndex(0, "Banana", 0).data().toString(), QString("2"));
    // The domains' models keep their order, and so do the domain rows.
    QCOMPARE(m_geometry->keys(), QList<PropertyTypeKey>({ banana, apple, cherry, ghost }));
    QCOMPARE(m_tree->index(0, 1).data().toString(), QString("GEOMETRY"));

    // Column 0 changes nothing.
    m_tree->sort(PropertyTypeModel_Model::ColumnNumber, Qt::DescendingOrder);
    QCOMPARE(namesOf(0), QStringList({ "apple", "Banana", "cherry", "Ghost" }));
}

void TestPropertyTypeTree::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");

    const int up = Qt::AscendingOrder;
    const int down = Qt::DescendingOrder;
    QTest::newRow("name descending")
        << 1 << down << QStringList({ "Ghost", "cherry", "Banana", "apple" });
    // A type that is not registered has no display name, unit, inheritance or domains: it goes
    // last in either direction.
    QTest::newRow("display name") << 2 << up
                                  << QStringList({ "apple", "Banana", "cherry", "Ghost" });
    QTest::newRow("display name descending")
        << 2 << down << QStringList({ "cherry", "Banana", "apple", "Ghost" });
    QTest::newRow("unit") << 5 << up << QStringList({ "Banana", "cherry", "apple", "Ghost" });
    QTest::newRow("unit descending")
        << 5 << down << QStringList({ "apple", "cherry", "Banana", "Ghost" });
    QTest::newRow("inheritance, stable")
        << 6 << up << QStringList({ "Banana", "apple", "cherry", "Ghost" });
    QTest::newRow("inheritance descending")
        << 6 << down << QStringList({ "cherry", "Banana", "apple", "Ghost" });
    QTest::newRow("data type") << 4 << up << QStringList({ "apple", "Ghost", "cherry", "Banana" });
    QTest::newRow("active: inactive first")
        << 3 << up << QStringList({ "cherry", "Banana", "apple", "Ghost" });
    QTest::newRow("equal check descending")
        << 8 << down << QStringList({ "apple", "Banana", "cherry", "Ghost" });
}

void TestPropertyTypeTree::sortOrders()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    m_geometry->setActive(cherry.toString(), false);
    m_geometry->setEqualCheck(apple.toString(), true);
    m_tree->sort(column, Qt::SortOrder(order));
    QCOMPARE(namesOf(0), names);
}

void TestPropertyTypeTree::sortKeepsPersistentIndexes()
{
    const QPersistentModelIndex kept(typeIndex(0, "cherry", 2));
    const QPersistentModelIndex domain(m_tree->index(1, 0));
    m_tree->sort(PropertyTypeModel_Model::ColumnName, Qt::DescendingOrder);
    QCOMPARE(kept.row(), 1);
    QCOMPARE(kept.column(), 2);
    QCOMPARE(kept.sibling(kept.row(), 1).data().toString(), QString("cherry"));
    QCOMPARE(domain.row(), 1);
}

void TestPropertyTypeTree::domainRowWhoseModelWent()
{
    auto temporary = std::make_unique<PropertyTypeModel>(DomainQa);
    temporary->setKeys({ banana });
    m_tree->addPropertyTypeModel(temporary.get());
    QCOMPARE(m_tree->propertyTypeModels().size(), 3);
    temporary.reset();
    QCOMPARE(m_tree->propertyTypeModels().size(), 2);
    QCOMPARE(m_tree->index(2, 1).data().toString(), QString("<No PropertyTypeModel>"));
    QCOMPARE(m_tree->rowCount(m_tree->index(2, 0)), 1);
    QVERIFY(!m_tree->index(2, 3).data(Qt::DecorationRole).isValid());
    QCOMPARE(
        iconName(
            m_tree->index(0, 0, m_tree->index(2, 0)).siblingAtColumn(3).data(Qt::DecorationRole)),
        QString("unchecked"));
}

void TestPropertyTypeTree::itemModelTesterPasses()
{
    // Structural changes only: the repaints name no cells (the views redraw everything), which
    // the tester does not accept.
    QAbstractItemModelTester tester(
        m_tree.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_tree->sort(PropertyTypeModel_Model::ColumnName, Qt::AscendingOrder);
    m_geometry->sort(PropertyTypeModel::ColumnDataType, Qt::DescendingOrder);
    m_tasks->sort(PropertyTypeModel::ColumnName, Qt::DescendingOrder);
    PropertyTypeModel late(DomainQa);
    late.setKeys({ cherry });
    m_tree->addPropertyTypeModel(&late);
    m_tree->sort(PropertyTypeModel_Model::ColumnUnit, Qt::DescendingOrder);
    QVERIFY(m_tree->setData(typeIndex(0, "apple", 2), "Apple width"));
    QCOMPARE(m_tree->rowCount(), 3);
}

QTEST_MAIN(TestPropertyTypeTree)
#include "tst_propertyTypeTree.moc"
