// SPDX-License-Identifier: GPL-3.0-or-later
#include "objectTreeFixture.h"

#include "model/dragdrop/IDropHandler.h"
#include "model/tree/VisibleObjectsCollector.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/itemRowHeight.h"

#include "support/RecordingProgress.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using treeFixture::areaKey;
using treeFixture::Fixture;
using treeFixture::heightKey;
using treeFixture::labelKey;
using treeFixture::NameTree;

namespace {

/// Writes down the drops it is handed and answers with accept.
class RecordingDropHandler : public IDropHandler
{
public:
    bool dropMimeData(
        const QMimeData*, Qt::DropAction action, int row, int, IContainerObject* target) override
    {
        drops << QString("%1 %2 %3")
                     .arg(int(action))
                     .arg(row)
                     .arg(target && target->object() ? target->object()->name() : "-");
        return accept;
    }
    bool canDrop(IContainerObject*, const QDropEvent*) const override { return true; }

    QStringList drops;
    bool accept = true;
};

/// An element whose property cells take drops, as document and process elements do.
class DropItem : public testSupport::Item
{
public:
    using testSupport::Item::Item;
    bool acceptsDropOnProperty(const PropertyTypeKey&) const override { return true; }
};

/// Which model icon a decoration shows: the stand-ins of data/treeIcons differ in width only.
QString iconName(const QVariant& decoration)
{
    if (!decoration.canConvert<QPixmap>())
        return QString();
    static const QStringList names
        = { "editable", "editableChanged", "readOnly", "readOnlyChanged", "hidden" };
    const int width = decoration.value<QPixmap>().width();
    return width >= 1 && width <= names.size() ? names.at(width - 1) : QString();
}

QColor colourOf(const QVariant& value) { return value.value<QColor>(); }

} // namespace

/// The object tree item model: structure, headers, flags, drops, colours, fonts, icons, edits,
/// the preview of a column's values and the visibility test of exporters.
class TestObjectTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void modelTesterPassesThroughResetsAndMoves();
    void rowsFollowTheContainers();
    void treeWithoutRootHasOnlyColumns();
    void headersAndTooltips();
    void flags_data();
    void flags();
    void dropsReachTheHandler();
    void hiddenTopLevelRow();
    void selectedHiddenElement();
    void objectColumnTextColours();
    void inheritedValueShowsButDoesNotEdit();
    void formulaColours();
    void textBeginningWithEqualsIsNoFormula();
    void ownColoursOfValues();
    void containerRowsAreBold();
    void rowHeightSizeHint();
    void modelIcons();
    void editsGoThroughTheProject();
    void statusChangesRepaintWithoutReset();
    void clearEmptiesInOneReset();
    void markModelUpdatedMarksTheHoldingModel();
    void filterByPropertyColumn();
    void previewStopsAtTwentyValues();
    void previewOfObjectColumnDoesNothing();
    void previewCanBeCancelled();
    void visibleObjectsCollector();
};

void TestObjectTreeModel::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    Q_INIT_RESOURCE(treeIcons);
}

void TestObjectTreeModel::init()
{
    // For spies on layout changes.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestObjectTreeModel::modelTesterPassesThroughResetsAndMoves()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.showColumns({ heightKey, areaKey });
    QCOMPARE(tree.columnCount(), 3);

    tree.startReset();
    tree.startReset();
    auto extra = std::make_unique<testSupport::Item>(f.inner, "W4");
    f.first.repository().addElement(extra.get());
    tree.finishReset();
    tree.finishReset();
    QCOMPARE(tree.rowCount(tree.indexOf(0, f.inner)), 2);

    // Persistent indexes follow their members through moves of every kind.
    const QPersistentModelIndex w2(tree.indexOf(0, f.w2));
    tree.moveSelectedUp({ f.w2 });
    QCOMPARE(w2.row(), 0);
    QCOMPARE(ContainerModel::entryOf(w2), static_cast<IContainerObject*>(f.w2));
    tree.moveSelectedDown({ f.first.root() });
    tree.indentSelected({ f.w1 });
    tree.outdentSelected({ extra.get() });
    tree.sortContainer(&f.project.root(), 0, true, 0);
    QCOMPARE(w2.parent(), tree.indexOf(0, f.walls));
    QCOMPARE(w2.data().toString(), QString("W2"));
    tree.resetModel();
}

void TestObjectTreeModel::rowsFollowTheContainers()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QCOMPARE(tree.rowCount(), 2);
    const QModelIndex m1 = tree.index(0, 0);
    QCOMPARE(m1.data().toString(), QString("M1"));
    const QModelIndex walls = tree.index(0, 0, m1);
    QCOMPARE(tree.rowCount(walls), 3);
    const QModelIndex inner = tree.index(2, 0, walls);
    QCOMPARE(inner.data().toString(), QString("Inner"));
    QCOMPARE(tree.parent(inner), walls);
    QCOMPARE(tree.parent(m1), QModelIndex());
    QCOMPARE(tree.indexOf(0, f.inner), inner);
    QVERIFY(!tree.index(3, 0, walls).isValid());
    QVERIFY(!tree.index(0, 1, m1).isValid()); // one column only so far
    QCOMPARE(tree.rowCount(tree.index(0, 0, walls)), 0); // W1 is no container
    testSupport::Item loose(nullptr, "loose");
    QVERIFY(!tree.indexOf(0, &loose).isValid());
}

void TestObjectTreeModel::treeWithoutRootHasOnlyColumns()
{
    Fixture f;
    NameTree empty(&f.project, nullptr, "empty");
    empty.setColumnKeys({ PropertyTypeKey(objectNamePropertyName, DataTypeString), heightKey });
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(!empty.index(0, 0).isValid());
    QCOMPARE(empty.columnCount(), 2);
    QCOMPARE(empty.objectName(), QString("empty"));
}

void TestObjectTreeModel::headersAndTooltips()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    QCOMPARE(tree.headerLabels(), (QStringList { "     Name", "     Height [m]" }));
    QCOMPARE(tree.headerData(0, Qt::Horizontal).toString(), QString("     Name"));
    QCOMPARE(tree.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Name"));
    QCOMPARE(tree.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Height"));
    QVERIFY(!tree.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!tree.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Showing a column is a change of the layout, not a reset.
    QSignalSpy layout(&tree, &QAbstractItemModel::layoutChanged);
    f.showColumns({ heightKey, areaKey });
    QVERIFY(layout.count() >= 1);
    QCOMPARE(tree.columnCount(), 3);
}

void TestObjectTreeModel::flags_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("dropTarget");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("expected");
    QTest::newRow("object column") << 0 << true << 6 << 37;
    QTest::newRow("read-only cell") << 1 << false << 2 << 37;
    QTest::newRow("drop cell") << 1 << true << 2 << 45;
    QTest::newRow("editable cell") << 1 << false << 6 << 39;
    QTest::newRow("editable drop cell") << 1 << true << 6 << 47;
    QTest::newRow("past the columns") << 2 << true << 6 << 0;
}

void TestObjectTreeModel::flags()
{
    QFETCH(int, column);
    QFETCH(bool, dropTarget);
    QFETCH(int, right);
    QFETCH(int, expected);
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    f.project.setAccessRight(heightKey, right);
    Element* element = dropTarget ? f.add<DropItem>(f.second, f.second.root(), "Doc") : f.door;
    const QModelIndex index = tree.indexOf(column, element);
    if (expected == 0) {
        QVERIFY(!tree.index(index.row(), column, index.parent()).isValid());
        return;
    }
    QCOMPARE(int(tree.flags(index)), expected);
    QCOMPARE(int(tree.flags(QModelIndex())), int(Qt::ItemIsDropEnabled));
}

void TestObjectTreeModel::dropsReachTheHandler()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QMimeData data;
    QVERIFY(!tree.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
    RecordingDropHandler handler;
    tree.setDropHandler(&handler);
    QCOMPARE(tree.dropHandler(), static_cast<IDropHandler*>(&handler));
    QCOMPARE(
        int(tree.supportedDropActions()), int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction));

    QVERIFY(!tree.dropMimeData(&data, Qt::LinkAction, -1, -1, QModelIndex()));
    QVERIFY(handler.drops.isEmpty());
    QVERIFY(tree.dropMimeData(&data, Qt::CopyAction, 2, 0, QModelIndex()));
    QVERIFY(tree.dropMimeData(&data, Qt::LinkAction, -1, 0, tree.indexOf(0, f.w1)));
    handler.accept = false;
    QVERIFY(!tree.dropMimeData(&data, Qt::MoveAction, -1, 0, tree.indexOf(0, f.walls)));
    QCOMPARE(handler.drops, (QStringList { "1 2 -", "4 -1 W1", "2 -1 Walls" }));
}

void TestObjectTreeModel::hiddenTopLevelRow()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    f.project.setElementVisible(f.first.root(), false);
    for (int column : { 0, 1 }) {
        const QModelIndex index = tree.indexOf(column, f.first.root());
        QCOMPARE(colourOf(index.data(Qt::BackgroundRole)), QColor("#e5f2cc"));
        QCOMPARE(colourOf(index.data(Qt::ForegroundRole)), QColor(150, 150, 150));
    }
    // A top-level row keeps its background when selected too.
    f.project.setElementSelected(f.first.root(), true);
    QCOMPARE(colourOf(tree.indexOf(0, f.first.root()).data(Qt::BackgroundRole)), QColor("#e5f2cc"));
}

void TestObjectTreeModel::selectedHiddenElement()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    QVERIFY(!tree.indexOf(0, f.w2).data(Qt::BackgroundRole).isValid());
    f.project.setElementVisible(f.w2, false);
    f.project.setElementSelected(f.w2, true);
    for (int column : { 0, 1 }) {
        const QModelIndex index = tree.indexOf(column, f.w2);
        QCOMPARE(colourOf(index.data(Qt::BackgroundRole)), QColor(255, 255, 0));
        QCOMPARE(colourOf(index.data(Qt::ForegroundRole)), QColor(150, 150, 150));
    }
}

void TestObjectTreeModel::objectColumnTextColours()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    const QModelIndex w1 = tree.indexOf(0, f.w1);
    QCOMPARE(colourOf(w1.data(Qt::ForegroundRole)), QColor(0, 0, 0));
    f.project.setElementFlag16(f.w1, true);
    QCOMPARE(colourOf(w1.data(Qt::ForegroundRole)), QColor(155, 0, 150));
    f.project.setElementLocked(f.w1, true);
    QCOMPARE(colourOf(w1.data(Qt::ForegroundRole)), QColor(150, 0, 250));
    // A member that is no element gets the view's colours.
    QVERIFY(!tree.indexOf(0, &f.project.root()).data(Qt::ForegroundRole).isValid());
}

void TestObjectTreeModel::inheritedValueShowsButDoesNotEdit()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    const QModelIndex w1 = tree.indexOf(1, f.w1);
    QCOMPARE(w1.data().toString(), QString("3,0000"));
    QVERIFY(!w1.data(Qt::EditRole).isValid());
    QCOMPARE(colourOf(w1.data(Qt::ForegroundRole)), QColor(240, 160, 160));
    // Deeper down too.
    QCOMPARE(colourOf(tree.indexOf(1, f.w3).data(Qt::ForegroundRole)), QColor(240, 160, 160));
    const QModelIndex w2 = tree.indexOf(1, f.w2);
    QCOMPARE(w2.data(Qt::EditRole).toString(), QString("2.5"));
    QVERIFY(!w2.data(Qt::ForegroundRole).isValid());
    QVERIFY(!tree.indexOf(1, f.door).data(Qt::ForegroundRole).isValid());
}

void TestObjectTreeModel::formulaColours()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ areaKey });
    const QModelIndex walls = tree.indexOf(1, f.walls);
    QCOMPARE(walls.data().toString(), QString("=SUM"));
    QCOMPARE(colourOf(walls.data(Qt::ForegroundRole)), QColor(150, 150, 150));
    QSignalSpy repaint(&tree, &QAbstractItemModel::dataChanged);
    tree.setEvaluateFormulas(true, false);
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(walls.data().toString(), QString("10,0000"));
    QCOMPARE(colourOf(walls.data(Qt::ForegroundRole)), QColor(100, 150, 50));
    QCOMPARE(walls.data(Qt::EditRole).toString(), QString("=SUM"));
}

void TestObjectTreeModel::textBeginningWithEqualsIsNoFormula()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ labelKey });
    const QModelIndex w1 = tree.indexOf(1, f.w1);
    QCOMPARE(w1.data().toString(), QString("=A1"));
    QVERIFY(!w1.data(Qt::ForegroundRole).isValid());
    tree.setEvaluateFormulas(true, false);
    QVERIFY(!w1.data(Qt::ForegroundRole).isValid());
}

void TestObjectTreeModel::ownColoursOfValues()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    const PropertyTypeKey state("State", DataTypeString);
    auto value = std::make_unique<PropertyStringColor>(
        "ok", registerPropertyType(state.name(), state.dataType(), DomainGeometry, {}, false));
    value->setForegroundColor(Qt::blue);
    value->setBackgroundColor(Qt::green);
    f.first.repository().setProperty(f.w2->id(), std::move(value));
    f.project.propertyTypeModel().setKeys({ heightKey, areaKey, labelKey, state });
    f.showColumns({ state });
    const QModelIndex w2 = tree.indexOf(1, f.w2);
    QCOMPARE(colourOf(w2.data(Qt::ForegroundRole)), QColor(Qt::blue));
    QCOMPARE(colourOf(w2.data(Qt::BackgroundRole)), QColor(Qt::green));
    QVERIFY(!tree.indexOf(0, f.w2).data(Qt::BackgroundRole).isValid());
}

void TestObjectTreeModel::containerRowsAreBold()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    QVERIFY(tree.indexOf(0, f.first.root()).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(tree.indexOf(0, f.walls).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!tree.indexOf(0, f.w1).data(Qt::FontRole).isValid());
    QVERIFY(!tree.indexOf(1, f.walls).data(Qt::FontRole).isValid());
    // An empty container below the top level is an ordinary row.
    f.w3->moveTo(f.walls);
    QVERIFY(!tree.indexOf(0, f.inner).data(Qt::FontRole).isValid());
}

void TestObjectTreeModel::rowHeightSizeHint()
{
    Fixture f;
    const QModelIndex w1 = f.project.tree().indexOf(0, f.w1);
    QVERIFY(!w1.data(Qt::SizeHintRole).isValid());
    basic::setItemRowHeight(30);
    QCOMPARE(w1.data(Qt::SizeHintRole).toSize(), QSize(100, 30));
    basic::setItemRowHeight(0);
}

void TestObjectTreeModel::modelIcons()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    const QModelIndex m1 = tree.indexOf(0, f.first.root());
    QCOMPARE(iconName(m1.data(Qt::DecorationRole)), QString("editable"));
    f.first.metaData().markUpdated();
    QCOMPARE(iconName(m1.data(Qt::DecorationRole)), QString("editableChanged"));
    const QModelIndex m2 = tree.indexOf(0, f.second.root());
    f.second.setDefaultAccessRight(AccessRightRead);
    QCOMPARE(iconName(m2.data(Qt::DecorationRole)), QString("readOnly"));
    f.second.metaData().markUpdated();
    QCOMPARE(iconName(m2.data(Qt::DecorationRole)), QString("readOnlyChanged"));
    f.project.setElementVisible(f.second.root(), false);
    QCOMPARE(iconName(m2.data(Qt::DecorationRole)), QString("hidden"));
    // Objects of no model have no icon.
    QVERIFY(!tree.objectIcon(&f.project.root()).isValid());
    testSupport::Item stray(nullptr, "stray");
    QVERIFY(!tree.objectIcon(&stray).isValid());
}

void TestObjectTreeModel::editsGoThroughTheProject()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    const QModelIndex w2 = tree.indexOf(1, f.w2);
    QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);
    QVERIFY(tree.setData(w2, 4.5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), w2);
    QCOMPARE(w2.data(Qt::EditRole).toString(), QString("4.5"));

    QVERIFY(!tree.setData(w2, 5.5, Qt::DisplayRole));
    QVERIFY(!tree.setData(tree.indexOf(0, f.w2), "renamed"));
    QVERIFY(!tree.setData(QModelIndex(), 1.0));
    // The project refuses its read-only link counts.
    const PropertyTypeKey count(countObjectsPropertyName, DataTypeInt);
    f.project.registerPropertyTypes();
    f.project.propertyTypeModel().setKeys({ heightKey, count });
    f.showColumns({ count });
    QVERIFY(!tree.setData(tree.indexOf(2, f.w2), 3));
    QCOMPARE(changed.count(), 1);
}

void TestObjectTreeModel::statusChangesRepaintWithoutReset()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QSignalSpy repaint(&tree, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&tree, &QAbstractItemModel::modelReset);
    f.project.setElementSelected(f.w1, true);
    f.project.setElementVisible(f.w2, false);
    f.project.forceUpdate();
    QCOMPARE(repaint.count(), 2);
    QVERIFY(!repaint.first().at(0).toModelIndex().isValid());
    QCOMPARE(reset.count(), 0);
}

void TestObjectTreeModel::clearEmptiesInOneReset()
{
    Fixture f;
    // clear deletes the members, so this tree holds members of its own.
    Container root(nullptr, "own root");
    auto* group = new testSupport::Group(&root, "G");
    new testSupport::Item(group, "A");
    new testSupport::Item(&root, "B");
    NameTree tree(&f.project, &root, "own tree");
    tree.setColumnKeys({ PropertyTypeKey(objectNamePropertyName, DataTypeString) });
    tree.columnsModel()->rebuild();
    tree.columnsModel()->setKeysVisible({ heightKey.toString() }, true, true);
    QCOMPARE(tree.columnCount(), 2);
    tree.setEvaluateFormulas(true, false);
    QSignalSpy begun(&tree, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy finished(&tree, &IObjectHierarchy::modelResetFinished);
    tree.startReset();
    tree.clear();
    QCOMPARE(finished.count(), 0);
    tree.finishReset();
    QCOMPARE(begun.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(root.count(), 0);
    QCOMPARE(tree.rowCount(), 0);
    QCOMPARE(tree.columnCount(), 1);
    QVERIFY(!tree.evaluateFormulas());
}

void TestObjectTreeModel::markModelUpdatedMarksTheHoldingModel()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QVERIFY(!f.first.metaData().isChanged());
    tree.markModelUpdated(f.w3);
    QVERIFY(f.first.metaData().isChanged());
    QVERIFY(!f.second.metaData().isChanged());
    tree.markModelUpdated(&f.project.root());
    tree.markModelUpdated(nullptr);
    QVERIFY(!f.second.metaData().isChanged());
}

void TestObjectTreeModel::filterByPropertyColumn()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ heightKey });
    tree.filterByColumn(0, "W1", false); // the name column is no property column
    QCOMPARE(f.project.filterModel().filterList().size(), 0);
    tree.filterByColumn(1, "2.5", false);
    QCOMPARE(f.project.filterModel().filterList().size(), 1);
    QCOMPARE(f.project.filterModel().filterList().first().pattern, QString("2.5"));
    QVERIFY(f.project.visibility(f.w2) > 0);
    QVERIFY(f.project.visibility(f.w1) < 0);
    QVERIFY(f.project.visibility(f.door) < 0);
}

void TestObjectTreeModel::previewStopsAtTwentyValues()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    const PropertyTypeKey code("Code", DataTypeString);
    for (int i = 0; i < 25; ++i) {
        Element* element
            = f.add<testSupport::Item>(f.second, f.second.root(), QString("L%1").arg(i));
        f.set(f.second, element, code, QString("v%1").arg(24 - i, 2, 10, QChar('0')), false);
    }
    f.project.propertyTypeModel().setKeys({ heightKey, code });
    f.showColumns({ code });
    testSupport::RecordingProgress progress;
    QStringList values;
    bool incomplete = false;
    bool hiddenExist = true;
    tree.distinctColumnValues(1, values, incomplete, hiddenExist, true, &progress);
    QVERIFY(incomplete);
    QVERIFY(!hiddenExist);
    QCOMPARE(values.size(), 20);
    QCOMPARE(values.first(), QString("v05"));
    QCOMPARE(values.last(), QString("v24"));
    QCOMPARE(progress.lines.first(), QString("Get visible objects ..."));
    QVERIFY(progress.lines.contains("Get property values ..."));
    QCOMPARE(progress.lines.last(), QString());

    // Hidden and locked elements are not asked; hidden ones are reported.
    values.clear();
    f.project.setElementVisible(f.w1, false);
    for (int i = 0; i < 25; ++i)
        f.project.setElementLocked(f.project.findElement(QString("L%1").arg(i)), i < 23);
    f.project.setElementVisible(f.project.findElement("L24"), false);
    tree.distinctColumnValues(1, values, incomplete, hiddenExist, true, nullptr);
    QCOMPARE(values, QStringList { "v01" });
    QVERIFY(!incomplete);
    QVERIFY(hiddenExist);
}

void TestObjectTreeModel::previewOfObjectColumnDoesNothing()
{
    Fixture f;
    QStringList values { "kept" };
    bool incomplete = true;
    bool hiddenExist = false;
    f.project.tree().distinctColumnValues(0, values, incomplete, hiddenExist, true, nullptr);
    QCOMPARE(values, QStringList { "kept" });
    QVERIFY(!incomplete);
    f.project.tree().distinctColumnValues(5, values, incomplete, hiddenExist, true, nullptr);
    QCOMPARE(values, QStringList { "kept" });
}

void TestObjectTreeModel::previewCanBeCancelled()
{
    Fixture f;
    f.showColumns({ heightKey });
    testSupport::RecordingProgress progress;
    progress.canceled = true;
    QStringList values;
    bool incomplete = false;
    bool hiddenExist = false;
    f.project.tree().distinctColumnValues(1, values, incomplete, hiddenExist, true, &progress);
    QVERIFY(values.isEmpty());
    QCOMPARE(progress.lines, (QStringList { "Get visible objects ...", "Preview aborted" }));
}

void TestObjectTreeModel::visibleObjectsCollector()
{
    Fixture f;
    f.project.setVisible({ f.walls, f.w1, f.w2, f.inner, f.w3 }, false);
    VisibleObjectsCollector collector(&f.project);
    QVERIFY(!collector.isVisible(f.walls));
    QVERIFY(!collector.isVisible(f.w3));
    QVERIFY(collector.isVisible(f.door));
    QVERIFY(collector.isVisible(f.second.root()));
    QVERIFY(!collector.isVisible(nullptr));

    f.project.setElementVisible(f.w3, true);
    // The collector keeps its answers for its run; a new one sees the element two levels down.
    QVERIFY(!collector.isVisible(f.walls));
    VisibleObjectsCollector later(&f.project);
    QVERIFY(later.isVisible(f.walls));
    QVERIFY(later.isVisible(f.inner));
    QVERIFY(!later.isVisible(f.w1));
}

QTEST_MAIN(TestObjectTreeModel)
#include "tst_objectTreeModel.moc"
