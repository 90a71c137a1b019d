// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableColumnsItem.h"
#include "model/filters/TableColumnsModel.h"
#include "model/filters/TableColumnsVisibleModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "modelTestSupport.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::iconName;
using testSupport::TestProject;

namespace {

/// A registered type of the geometry domain named by one letter, with a unit.
PropertyTypeKey column(
    const QString& name, const QString& unit = QString(), bool inheritable = false)
{
    registerPropertyType(name, DataTypeDouble, DomainGeometry, unit, inheritable);
    return PropertyTypeKey(name, DataTypeDouble);
}

QString text(const QString& name) { return PropertyTypeKey(name, DataTypeDouble).toString(); }

QStringList texts(const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        result << text(name);
    return result;
}

/// Takes the type's record out of the registry, as when the last domain that had it drops it.
void retire(const PropertyTypeKey& key)
{
    findPropertyType(key)->removeDomains(DomainAll);
    removePropertyTypesWithoutDomain();
    QCOMPARE(findPropertyType(key), nullptr);
}

QStringList namesOf(const QList<PropertyTypeKey>& keys)
{
    QStringList names;
    for (const PropertyTypeKey& key : keys)
        names << key.name();
    return names;
}

} // namespace

/// Which property columns an object tree shows, and in which order.
class TestTableColumns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hiddenInactiveColumnsStayHidden_data();
    void hiddenInactiveColumnsStayHidden();
    void shownInactiveColumnsCanBeHidden_data();
    void shownInactiveColumnsCanBeHidden();
    void rebuildRestoresShownColumns();
    void nestedVisibilityUpdatesAnnounceOnce();
    void markUpdatesAnnounceOnce();
    void moveSelected_data();
    void moveSelected();
    void hideSelectedAnnouncesOnce();
    void sortingKeepsInactiveTypesLast_data();
    void sortingKeepsInactiveTypesLast();
    void otherColumnsDoNotSort();
    void sortingFollowsSelections();
    void sortingShownColumns();
    void displayNameEditing();
    void markedTextsInRowOrder();
    void headerTexts();
    void columnKeys();
    void cells();
    void unregisteredTypeCells();
    void marksOfTheTypeModel();
    void searchTexts();
    void withoutProject();
    void outlivesItsProject();
    void modelTesterPasses();

private:
    QModelIndex rowOf(const QString& name) const;
    QModelIndexList rowsOf(const QStringList& names) const;
    QStringList shown() const { return namesOf(m_columns->visibleColumns().propertyTypeKeys()); }
    QStringList rowNames() const { return namesOf(m_columns->allKeys()); }

    std::unique_ptr<TestProject> m_project;
    std::unique_ptr<TableColumnsModel> m_columns;
    PropertyTypeModel* m_types = nullptr;
};

void TestTableColumns::initTestCase()
{
    // For spies on layout changes.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestTableColumns::init()
{
    m_project = std::make_unique<TestProject>(DomainGeometry);
    m_types = &m_project->propertyTypeModel();
    m_columns = std::make_unique<TableColumnsModel>(m_project.get());
    // The project's own tree registered its column model first.
    QCOMPARE(m_types->columnModels(),
        (QList<TableColumnsModel*> {
            m_project->hierarchy().columnsModel(), m_columns.get() }));
    m_types->setKeys(
        { column("A", "m"), column("B", "cm", true), column("C"), column("D", "kg"), column("E") });
    QCOMPARE(m_columns->rowCount(), 5);
}

void TestTableColumns::cleanup()
{
    m_columns.reset();
    m_project.reset();
}

QModelIndex TestTableColumns::rowOf(const QString& name) const
{
    return m_columns->index(rowNames().indexOf(name), 0);
}

QModelIndexList TestTableColumns::rowsOf(const QStringList& names) const
{
    QModelIndexList indexes;
    for (const QString& name : names)
        indexes << rowOf(name);
    return indexes;
}

void TestTableColumns::hiddenInactiveColumnsStayHidden_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("toggleVisibility") << "toggleVisibility";
    QTest::newRow("showSelected") << "showSelected";
    QTest::newRow("showColumn") << "showColumn";
    QTest::newRow("setKeysVisible") << "setKeysVisible";
    QTest::newRow("setMarked") << "setMarked";
    QTest::newRow("markAll") << "markAll";
    QTest::newRow("showAllActive") << "showAllActive";
}

void TestTableColumns::hiddenInactiveColumnsStayHidden()
{
    QFETCH(QString, command);
    m_types->setActive(text("C"), false);
    const QStringList both = { "A", "C" };
    if (command == "toggleVisibility")
        m_columns->toggleVisibility(rowsOf(both));
    else if (command == "showSelected")
        m_columns->showSelected(rowsOf(both));
    else if (command == "showColumn") {
        for (const QString& name : both)
            m_columns->showColumn(PropertyTypeKey(name, DataTypeDouble));
    } else if (command == "setKeysVisible")
        m_columns->setKeysVisible(texts(both), true, true);
    else if (command == "setMarked")
        m_columns->setMarked(texts(both), true);
    else if (command == "markAll")
        m_columns->markAll();
    else
        m_columns->showAllActive();
    QVERIFY(shown().contains("A"));
    QVERIFY(!shown().contains("C"));
    QVERIFY(!m_columns->findItem(text("C"))->visible);
}

void TestTableColumns::shownInactiveColumnsCanBeHidden_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("toggleVisibility") << "toggleVisibility";
    QTest::newRow("hideColumn") << "hideColumn";
    QTest::newRow("hideSelected") << "hideSelected";
}

void TestTableColumns::shownInactiveColumnsCanBeHidden()
{
    QFETCH(QString, command);
    m_columns->markAll();
    // Inside an open update the type is inactive while its column is still shown.
    m_types->beginActiveUpdate();
    m_types->setActive(text("C"), false);
    QVERIFY(shown().contains("C"));
    if (command == "toggleVisibility")
        m_columns->toggleVisibility({ rowOf("C") });
    else if (command == "hideColumn")
        m_columns->hideColumn(PropertyTypeKey("C", DataTypeDouble));
    else
        m_columns->visibleColumns().hideSelected(
            { m_columns->visibleColumns().index(shown().indexOf("C"), 0) });
    QCOMPARE(shown(), QStringList({ "A", "B", "D", "E" }));
    QVERIFY(!m_columns->findItem(text("C"))->visible);
    m_types->endActiveUpdate();
    QCOMPARE(shown(), QStringList({ "A", "B", "D", "E" }));
}

void TestTableColumns::rebuildRestoresShownColumns()
{
    m_columns->setKeysVisible(texts({ "D", "B", "A", "E" }), true, true);
    QCOMPARE(shown(), QStringList({ "D", "B", "A", "E" }));
    QSignalSpy updated(m_columns.get(), &TableColumnsModel::tableUpdated);

    // B leaves the domain, F comes.
    m_types->setKeys({ column("F"), column("A"), column("C"), column("D"), column("E") });
    QCOMPARE(updated.size(), 1);
    QCOMPARE(rowNames(), QStringList({ "F", "A", "C", "D", "E" }));
    QCOMPARE(shown(), QStringList({ "D", "A", "E" }));
    QVERIFY(!m_columns->findItem(text("F"))->visible);
    QVERIFY(m_columns->findItem(text("D"))->visible);
    QCOMPARE(m_columns->findItem(text("B")), nullptr);

    // A type that is inactive at the rebuild does not come back.
    m_columns->setKeysVisible(texts({ "C" }), true, true);
    m_types->beginActiveUpdate();
    m_types->setActive(text("C"), false);
    m_types->setKeys({ column("A"), column("C"), column("D") });
    QCOMPARE(shown(), QStringList({ "D", "A" }));
    m_types->endActiveUpdate();
}

void TestTableColumns::nestedVisibilityUpdatesAnnounceOnce()
{
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    QSignalSpy changed(&visible, &TableColumnsVisibleModel::visibilityChanged);
    visible.endVisibilityUpdate();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(visible.visibilityHold(), 0);

    visible.beginVisibilityUpdate();
    visible.beginVisibilityUpdate();
    m_columns->showColumn(PropertyTypeKey("A", DataTypeDouble));
    m_columns->showColumn(PropertyTypeKey("B", DataTypeDouble));
    visible.endVisibilityUpdate();
    QCOMPARE(changed.size(), 0);
    visible.endVisibilityUpdate();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shown(), QStringList({ "A", "B" }));
    visible.endVisibilityUpdate();
    QCOMPARE(changed.size(), 1);
}

void TestTableColumns::markUpdatesAnnounceOnce()
{
    IPropertyListModel& list = *m_columns;
    QSignalSpy changed(&m_columns->visibleColumns(), &TableColumnsVisibleModel::visibilityChanged);
    list.beginMarkUpdate();
    list.setMarked(texts({ "B" }), true);
    list.markAll();
    list.setMarked(texts({ "C" }), false);
    QCOMPARE(changed.size(), 0);
    list.endMarkUpdate();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shown(), QStringList({ "B", "A", "D", "E" }));
    list.unmarkAll();
    QCOMPARE(changed.size(), 2);
    QVERIFY(list.markedKeyTexts().isEmpty());
}

void TestTableColumns::moveSelected_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("up 0 and 2: the first stays first")
        << true << QList<int> { 0, 2 } << QStringList { "A", "C", "B", "D" };
    QTest::newRow("up 1 and 2: both move")
        << true << QList<int> { 1, 2 } << QStringList { "B", "C", "A", "D" };
    QTest::newRow("up 0 and 1: the first stays first")
        << true << QList<int> { 0, 1 } << QStringList { "A", "B", "C", "D" };
    QTest::newRow("down 1 and 3: the last stays last")
        << false << QList<int> { 1, 3 } << QStringList { "A", "C", "B", "D" };
    QTest::newRow("down 1 and 2: both move")
        << false << QList<int> { 1, 2 } << QStringList { "A", "D", "B", "C" };
    QTest::newRow("rows outside pass")
        << true << QList<int> { 7 } << QStringList { "A", "B", "C", "D" };
}

void TestTableColumns::moveSelected()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, rows);
    m_columns->setKeysVisible(texts({ "A", "B", "C", "D" }), true, true);
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    QModelIndexList indexes;
    for (int row : rows)
        indexes << visible.index(row, 0);
    // Cells of other columns of a selected row do not move it twice.
    indexes << visible.index(rows.first(), 1);
    QSignalSpy order(&visible, &TableColumnsVisibleModel::orderChanged);
    QSignalSpy visibility(&visible, &TableColumnsVisibleModel::visibilityChanged);
    if (up)
        visible.moveSelectedUp(indexes);
    else
        visible.moveSelectedDown(indexes);
    QTEST(shown(), "order");
    QCOMPARE(order.size(), 1);
    QCOMPARE(visibility.size(), 0);
}

void TestTableColumns::hideSelectedAnnouncesOnce()
{
    m_columns->markAll();
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    QSignalSpy changed(&visible, &TableColumnsVisibleModel::visibilityChanged);
    visible.hideSelected(
        { visible.index(3, 0), visible.index(1, 0), visible.index(3, 0), visible.index(9, 0) });
    QCOMPARE(changed.size(), 1);
    QCOMPARE(shown(), QStringList({ "A", "C", "E" }));
    QVERIFY(!m_columns->findItem(text("B"))->visible);
    QVERIFY(!m_columns->findItem(text("D"))->visible);
    QCOMPARE(m_columns->markedKeyTexts(), texts({ "A", "C", "E" }));
}

void TestTableColumns::sortingKeepsInactiveTypesLast_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    for (int column = 0; column < 8; ++column) {
        QTest::addRow("column %d ascending", column) << column << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", column) << column << int(Qt::DescendingOrder);
    }
}

void TestTableColumns::sortingKeepsInactiveTypesLast()
{
    QFETCH(int, column);
    QFETCH(int, order);
    m_columns->setKeysVisible(texts({ "B", "E" }), true, true);
    m_types->setEqualCheck(text("D"), true);
    m_types->setKeysActive(
        { PropertyTypeKey("D", DataTypeDouble), PropertyTypeKey("A", DataTypeDouble) }, false);
    m_columns->sort(column, Qt::SortOrder(order));
    const QStringList rows = rowNames();
    QCOMPARE(rows.mid(3), QStringList({ "A", "D" }));
    QCOMPARE(QSet<QString>(rows.cbegin(), rows.cbegin() + 3), QSet<QString>({ "B", "C", "E" }));
}

void TestTableColumns::otherColumnsDoNotSort()
{
    QSignalSpy layout(m_columns.get(), &QAbstractItemModel::layoutChanged);
    m_columns->sort(8, Qt::AscendingOrder);
    m_columns->sort(-1, Qt::DescendingOrder);
    QCOMPARE(layout.size(), 0);
    QCOMPARE(rowNames(), QStringList({ "A", "B", "C", "D", "E" }));
}

void TestTableColumns::sortingFollowsSelections()
{
    // By unit: "" (C, E), "cm" (B), "kg" (D), "m" (A).
    const QPersistentModelIndex b = rowOf("B");
    m_columns->sort(TableColumnsModel::ColumnUnit, Qt::AscendingOrder);
    QCOMPARE(rowNames(), QStringList({ "C", "E", "B", "D", "A" }));
    QCOMPARE(b.row(), 2);
    m_columns->sort(TableColumnsModel::ColumnUnit, Qt::DescendingOrder);
    QCOMPARE(rowNames(), QStringList({ "A", "D", "B", "C", "E" }));
    m_columns->sort(TableColumnsModel::ColumnInheritable, Qt::DescendingOrder);
    QCOMPARE(rowNames().first(), QString("B"));
    m_columns->setKeysVisible(texts({ "C" }), true, true);
    m_columns->sort(TableColumnsModel::ColumnVisible, Qt::AscendingOrder);
    QCOMPARE(rowNames().first(), QString("C"));
}

void TestTableColumns::sortingShownColumns()
{
    m_columns->setKeysVisible(texts({ "C", "A", "D", "B" }), true, true);
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    QSignalSpy order(&visible, &TableColumnsVisibleModel::orderChanged);
    visible.sort(TableColumnsVisibleModel::ColumnName, Qt::AscendingOrder);
    QCOMPARE(shown(), QStringList({ "A", "B", "C", "D" }));
    visible.sort(TableColumnsVisibleModel::ColumnUnit, Qt::DescendingOrder);
    QCOMPARE(shown(), QStringList({ "A", "D", "B", "C" }));
    visible.sort(5, Qt::AscendingOrder);
    QCOMPARE(order.size(), 2);
}

void TestTableColumns::displayNameEditing()
{
    const QModelIndex name = m_columns->index(rowNames().indexOf("A"), 2);
    QVERIFY(m_columns->flags(name) & Qt::ItemIsEditable);
    QVERIFY(!(m_columns->flags(m_columns->index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!m_columns->data(name, Qt::EditRole).isValid());

    QSignalSpy changed(m_columns.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy updated(m_columns.get(), &TableColumnsModel::tableUpdated);
    QVERIFY(m_columns->setData(name, "A"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(updated.size(), 0);
    QVERIFY(m_columns->setData(name, "Area"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(
        findPropertyType(PropertyTypeKey("A", DataTypeDouble))->displayName(), QString("Area"));
    QCOMPARE(m_columns->data(name, Qt::EditRole).toString(), QString("Area"));
    QVERIFY(!m_columns->setData(m_columns->index(0, 1), "x"));
    QVERIFY(!m_columns->setData(name, "x", Qt::DisplayRole));
    findPropertyType(PropertyTypeKey("A", DataTypeDouble))->setDisplayName(QString());
}

void TestTableColumns::markedTextsInRowOrder()
{
    m_columns->setKeysVisible(texts({ "D", "A" }), true, true);
    QCOMPARE(m_columns->markedKeyTexts(), texts({ "A", "D" }));
    QCOMPARE(m_columns->visibleColumns().visibleKeyTexts(), texts({ "D", "A" }));
}

void TestTableColumns::headerTexts()
{
    PropertyType* a = findPropertyType(PropertyTypeKey("A", DataTypeDouble));
    a->setDisplayName("Area");
    registerPropertyType("Label", DataTypeString, DomainAll, QString(), false);
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    visible.setLeadingKeys(
        { PropertyTypeKey("Label", DataTypeString), PropertyTypeKey("Nothing", DataTypeString) });
    m_types->setKeys({ column("A", "m"), column("C"), column("Lost") });
    m_columns->setKeysVisible(texts({ "C", "Lost", "A" }), true, true);
    retire(PropertyTypeKey("Lost", DataTypeDouble));
    QCOMPARE(visible.itemCount(), 3);
    QCOMPARE(visible.headerTexts(true),
        QStringList({ "     Label", "     Nothing", "     C", "     Area [m]" }));
    QCOMPARE(visible.headerTexts(false),
        QStringList({ "     Label", "     Nothing", "     C", "     A" }));
    visible.setHeaderPrefix(QString());
    QCOMPARE(visible.headerTexts(true).last(), QString("Area [m]"));
    a->setDisplayName(QString());
}

void TestTableColumns::columnKeys()
{
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    const PropertyTypeKey label("Label", DataTypeString);
    visible.setLeadingKeys({ label });
    m_columns->setKeysVisible(texts({ "E", "B" }), true, true);
    QCOMPARE(visible.columnKey(0), label);
    QCOMPARE(visible.columnKey(1).name(), QString("E"));
    QCOMPARE(visible.columnKey(2).name(), QString("B"));
    QCOMPARE(visible.columnKey(3), PropertyTypeKey());
    QCOMPARE(visible.columnKey(-1), PropertyTypeKey());
    QCOMPARE(visible.columnOfKeyText(text("B"), true), 2);
    QCOMPARE(visible.columnOfKeyText(text("B"), false), 1);
    QCOMPARE(visible.columnOfKeyText(label.toString(), true), 0);
    QCOMPARE(visible.columnOfKeyText(label.toString(), false), -1);
    QCOMPARE(visible.itemAt(1)->key.name(), QString("B"));
    QCOMPARE(visible.itemAt(2), nullptr);
    QCOMPARE(visible.itemAt(-1), nullptr);
    QCOMPARE(visible.data(visible.index(1, 0)).toString(), QString("B"));
    QCOMPARE(visible.data(visible.index(1, 1)).toString(), QString("xs:double"));
    QCOMPARE(m_columns->keyTextAt(rowOf("C")), text("C"));
    QVERIFY(m_columns->keyTextAt(m_columns->index(7, 0)).isEmpty());
    QVERIFY(m_columns->keyTextAt(QModelIndex()).isEmpty());
}

void TestTableColumns::cells()
{
    m_columns->setKeysVisible(texts({ "B" }), true, true);
    m_types->setActive(text("C"), false);
    m_types->setEqualCheck(text("B"), true);
    auto cell = [this](const QString& name, int column, int role = Qt::DisplayRole) {
        return m_columns->data(m_columns->index(rowNames().indexOf(name), column), role);
    };
    QCOMPARE(m_columns->columnCount(), 8);
    QCOMPARE(m_columns->headerData(0, Qt::Horizontal).toString(), QString("Visible"));
    QCOMPARE(cell("B", TableColumnsModel::ColumnName).toString(), QString("B"));
    QCOMPARE(cell("B", TableColumnsModel::ColumnDisplayName).toString(), QString("B"));
    QCOMPARE(cell("B", TableColumnsModel::ColumnDataType).toString(), QString("xs:double"));
    QCOMPARE(cell("B", TableColumnsModel::ColumnUnit).toString(), QString("cm"));
    QVERIFY(!cell("B", TableColumnsModel::ColumnVisible).isValid());
    QCOMPARE(iconName(cell("B", TableColumnsModel::ColumnVisible, Qt::DecorationRole)),
        QString("checked"));
    QCOMPARE(iconName(cell("A", TableColumnsModel::ColumnVisible, Qt::DecorationRole)),
        QString("unchecked"));
    QCOMPARE(iconName(cell("B", TableColumnsModel::ColumnInheritable, Qt::DecorationRole)),
        QString("checked"));
    QCOMPARE(iconName(cell("A", TableColumnsModel::ColumnInheritable, Qt::DecorationRole)),
        QString("unchecked"));
    QCOMPARE(iconName(cell("C", TableColumnsModel::ColumnActive, Qt::DecorationRole)),
        QString("unchecked"));
    QCOMPARE(iconName(cell("A", TableColumnsModel::ColumnActive, Qt::DecorationRole)),
        QString("checked"));
    QCOMPARE(iconName(cell("B", TableColumnsModel::ColumnEqualCheck, Qt::DecorationRole)),
        QString("equal"));
    QCOMPARE(iconName(cell("A", TableColumnsModel::ColumnEqualCheck, Qt::DecorationRole)),
        QString("empty"));
    QCOMPARE(cell("A", TableColumnsModel::ColumnDisplayName, Qt::ToolTipRole).toString(),
        QString("not explicitly set"));
    QCOMPARE(cell("C", TableColumnsModel::ColumnName, Qt::BackgroundRole).value<QColor>(),
        QColor(200, 200, 200));
    QCOMPARE(cell("C", TableColumnsModel::ColumnName, Qt::ForegroundRole).value<QColor>(),
        QColor(230, 230, 230));
    QVERIFY(!cell("A", TableColumnsModel::ColumnName, Qt::BackgroundRole).isValid());
}

void TestTableColumns::unregisteredTypeCells()
{
    PropertyType("Odd", DomainGeometry, QString(), false, "xs:decimal");
    m_types->setKeys({ PropertyTypeKey("Odd", 0), column("Gone") });
    QCOMPARE(m_columns->data(m_columns->index(0, TableColumnsModel::ColumnDataType)).toString(),
        QString("./. [xs:decimal]"));

    // A type that lost its record after the rows were made.
    retire(PropertyTypeKey("Gone", DataTypeDouble));
    auto cell = [this](int column, int role = Qt::DisplayRole) {
        return m_columns->data(m_columns->index(1, column), role);
    };
    for (int column : { 2, 3, 4 })
        QCOMPARE(cell(column).toString(), QString("<Empty PropertyType>"));
    QCOMPARE(cell(TableColumnsModel::ColumnName).toString(), QString("Gone"));
    QCOMPARE(iconName(cell(TableColumnsModel::ColumnInheritable, Qt::DecorationRole)),
        QString("forbidden"));
    QVERIFY(!cell(TableColumnsModel::ColumnUnit, Qt::ToolTipRole).isValid());
    QVERIFY(!m_columns->setData(m_columns->index(1, TableColumnsModel::ColumnDisplayName), "x"));
    m_columns->toggleInheritable(m_columns->index(1, 0));
    QCOMPARE(findPropertyType(PropertyTypeKey("Gone", DataTypeDouble)), nullptr);
}

void TestTableColumns::marksOfTheTypeModel()
{
    m_columns->markAll();
    QSignalSpy activeChanged(m_types, &PropertyTypeModel::setActiveChanged);
    m_columns->toggleActive(rowsOf({ "A", "C", "A" }));
    QCOMPARE(activeChanged.size(), 1);
    QVERIFY(!m_types->isActive(text("A")));
    QVERIFY(!m_types->isActive(text("C")));
    QCOMPARE(shown(), QStringList({ "B", "D", "E" }));

    QSignalSpy updated(m_columns.get(), &TableColumnsModel::tableUpdated);
    m_columns->toggleEqualCheck(rowOf("E"));
    QVERIFY(m_types->isEqualCheck(text("E")));
    QCOMPARE(updated.size(), 1);

    const bool before = findPropertyType(PropertyTypeKey("D", DataTypeDouble))->isInheritable();
    m_columns->toggleInheritable(rowOf("D"));
    QCOMPARE(findPropertyType(PropertyTypeKey("D", DataTypeDouble))->isInheritable(), !before);
    QCOMPARE(updated.size(), 2);
    m_columns->toggleInheritable(rowOf("D"));
    QCOMPARE(findPropertyType(PropertyTypeKey("D", DataTypeDouble))->isInheritable(), before);
}

void TestTableColumns::searchTexts()
{
    PropertyType* d = findPropertyType(PropertyTypeKey("D", DataTypeDouble));
    d->setDisplayName("Mass");
    m_types->setEqualCheck(text("D"), true);
    QCOMPARE(m_columns->rowSearchText(3), QString("D xs:double kg Mass="));
    QCOMPARE(m_columns->rowSearchText(2), QString("C xs:double  C"));
    QVERIFY(m_columns->rowSearchText(5).isEmpty());
    QCOMPARE(m_columns->findRows("mass"), QList<int> { 3 });
    d->setDisplayName(QString());
}

void TestTableColumns::withoutProject()
{
    TableColumnsModel columns(nullptr);
    QCOMPARE(columns.propertyTypeModel(), nullptr);
    columns.rebuild();
    QCOMPARE(columns.rowCount(), 0);
    columns.markAll();
    columns.sort(TableColumnsModel::ColumnActive, Qt::AscendingOrder);
    QVERIFY(columns.markedKeyTexts().isEmpty());
}

void TestTableColumns::outlivesItsProject()
{
    auto columns = std::make_unique<TableColumnsModel>(m_project.get());
    m_project.reset();
    QCOMPARE(columns->propertyTypeModel(), nullptr);
    columns.reset();
}

void TestTableColumns::modelTesterPasses()
{
    using Mode = QAbstractItemModelTester::FailureReportingMode;
    QAbstractItemModelTester table(m_columns.get(), Mode::QtTest);
    QAbstractItemModelTester shownTable(&m_columns->visibleColumns(), Mode::QtTest);
    m_columns->markAll();
    m_types->setActive(text("B"), false);
    for (int column = 0; column < m_columns->columnCount(); ++column) {
        m_columns->sort(column, Qt::AscendingOrder);
        m_columns->sort(column, Qt::DescendingOrder);
    }
    TableColumnsVisibleModel& visible = m_columns->visibleColumns();
    visible.moveSelectedUp({ visible.index(2, 0), visible.index(0, 0) });
    visible.moveSelectedDown({ visible.index(1, 0) });
    visible.sort(TableColumnsVisibleModel::ColumnName, Qt::DescendingOrder);
    visible.hideSelected({ visible.index(0, 0) });
    m_columns->toggleVisibility(rowsOf({ "A", "E" }));
    m_types->setKeys({ column("E"), column("A"), column("F") });
    m_columns->showAllActive();
    m_columns->unmarkAll();
    m_columns->clear(false);
    QCOMPARE(m_columns->rowCount(), 0);
    QCOMPARE(visible.rowCount(), 0);
}

QTEST_MAIN(TestTableColumns)
#include "tst_tableColumns.moc"
