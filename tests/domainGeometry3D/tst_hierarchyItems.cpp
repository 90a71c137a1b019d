// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/sets/hierarchyItems.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/RecordingProgress.h"
#include "support/TestProject.h"

#include "RenderScope.h"
#include "setTestSupport.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace domainGeometry3D;
using testSupport::TestProject;

namespace {

/// A selection-set tree model that reads separately stored sets when a view opens them, as the
/// geometry project's tree models do.
class SetTreeModel : public model::IObjectHierarchy
{
public:
    SetTreeModel(model::IProject* project, FakeOwner& owner)
        : model::IObjectHierarchy(project, &owner.root, QStringLiteral("SelSet"))
        , m_owner(owner)
    {
        setColumnKeys({ model::PropertyTypeKey(QStringLiteral("_OBJECT_NAME_"), 2) });
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        auto* set = dynamic_cast<SelectionSetsContainer*>(entryOf(parent));
        if (set && parent.column() == 0 && isUnreadSet(set))
            return setRowCount(*set, m_owner, nullptr);
        return model::IObjectHierarchy::rowCount(parent);
    }
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override
    {
        if (parent.column() == 0 && isUnreadSet(entryOf(parent)))
            return true;
        return model::IObjectHierarchy::hasChildren(parent);
    }
    void markModelUpdated(model::IContainerObject*) override { }

private:
    FakeOwner& m_owner;
};

/// Writes a separately stored set with two references and forgets its content, as a project
/// that was just opened has it.
SelectionSetsContainer* unreadSet(FakeOwner& owner)
{
    auto* set = owner.createSelectionSet(&owner.root, "stored", "Stored");
    set->setOwnFile(1);
    for (const char* id : { "e1", "e2" }) {
        auto* proxy = new model::HierarchyProxy(set);
        proxy->setTarget(owner.element(id));
    }
    basic::ErrorCode result;
    writeSelectionSetFile(owner, result, *set);
    set->deleteAllChildren();
    set->setChangeState(0);
    return set;
}

} // namespace

/// What the geometry tree models show of sets and members.
class TestHierarchyItems : public QObject
{
    Q_OBJECT

private slots:
    void objectColumnTexts_data();
    void objectColumnTexts();
    void valueSpread_data();
    void valueSpread();
    void kindTags();
    void setToolTips();
    void setIcons_data();
    void setIcons();
    void modelTesterPassesWithUnreadSet();
    void expandingUnreadSetReadsItsFile();
    void missingSetFileGivesNoRows();
    void typedValueSpreadsBelowContainer_data();
    void typedValueSpreadsBelowContainer();
    void itemIcons();

private:
    RenderScope m_scope;
};

void TestHierarchyItems::objectColumnTexts_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("text");
    QTest::newRow("bare") << 0 << 0 << true << "Level 2";
    QTest::newRow("children") << 3 << 0 << true << "Level 2 (3)";
    QTest::newRow("children and links")
        << 12 << 3 << true << QString::fromUtf8("Level 2 (12) (» 3)");
    QTest::newRow("links only") << 0 << 2 << true << QString::fromUtf8("Level 2 (» 2)");
    QTest::newRow("edit text") << 12 << 3 << false << "Level 2";
}

void TestHierarchyItems::objectColumnTexts()
{
    QFETCH(int, children);
    QFETCH(int, links);
    QFETCH(bool, display);
    GeometricContainer level(nullptr, "l2", "Level 2");
    for (int i = 0; i < children; ++i)
        new GenericElement(&level, QString::number(i), QString::number(i));
    QTEST(objectColumnText(&level, links, display), "text");
    level.deleteAllChildren();
}

void TestHierarchyItems::valueSpread_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("spread");
    QTest::addColumn<QString>("value");
    QTest::newRow("all below") << ">>> 42" << int(ValueSpread::AllBelow) << "42";
    QTest::newRow("visible below") << ">> 42" << int(ValueSpread::VisibleBelow) << "42";
    QTest::newRow("own") << "42" << int(ValueSpread::Own) << "42";
    QTest::newRow("padded") << "  >>>42 " << int(ValueSpread::AllBelow) << "42";
}

void TestHierarchyItems::valueSpread()
{
    QFETCH(QString, typed);
    QString value;
    QTEST(int(parseValueSpread(typed, value)), "spread");
    QTEST(value, "value");
}

void TestHierarchyItems::kindTags()
{
    GeometricContainer root(nullptr, "r", "R");
    auto* plain = new GeometricContainer(&root, "c1", "C");
    auto* composite = new GeometricContainer(&root, "c2", "Comp");
    composite->setComposite(true);
    auto* surface = new Surface(&root, "s1", "S");
    auto* generic = new GenericElement(&root, "g1", "G");
    auto* proxy = new GeometricProxy(&root, "p1", "P");
    auto* set = new SelectionSetsContainer(&root, "set", "Set");
    auto* smart = new SmartSetContainer(&root, "smart", "Smart");
    auto* reference = new model::HierarchyProxy(set);
    auto* dangling = new model::HierarchyProxy(set);
    reference->setTarget(surface);

    QCOMPARE(itemKindTag(plain, false), QStringLiteral("<c>c1</c>"));
    QCOMPARE(itemKindTag(plain, true), QStringLiteral("<root>c1</root>"));
    QCOMPARE(itemKindTag(composite, true), QStringLiteral("<comp>c2</comp>"));
    QCOMPARE(itemKindTag(surface, false), QStringLiteral("<ge>s1</ge>"));
    QCOMPARE(itemKindTag(generic, false), QStringLiteral("<gen>g1</gen>"));
    QCOMPARE(itemKindTag(proxy, false), QStringLiteral("<gproxy></gproxy>"));
    proxy->setTarget(surface);
    QCOMPARE(itemKindTag(proxy, false), QStringLiteral("<gproxy ID=\"p1\">s1</gproxy>"));
    QCOMPARE(itemKindTag(set, false), QStringLiteral("<sc>set</sc>"));
    QCOMPARE(itemKindTag(smart, false), QStringLiteral("<sm>smart</sm>"));
    QCOMPARE(itemKindTag(dangling, false), QStringLiteral("<hp></hp>"));
    QCOMPARE(itemKindTag(reference, false),
        QStringLiteral("<hp domain=\"%1\">%2</hp>")
            .arg(model::domainTypesToString(1))
            .arg(reinterpret_cast<quintptr>(reference)));
    root.deleteAllChildren();
}

void TestHierarchyItems::setToolTips()
{
    QTemporaryDir dir;
    FakeOwner owner(dir.path() + "/p.set");
    SmartSetContainer smart(nullptr, "sm", "Smart");
    smart.setCreated(QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    smart.setUpdated(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    QCOMPARE(setToolTip(smart, owner),
        QStringLiteral("Smart - sm\nCreated: 2024-05-01T08:00:00\nUpdated: 2024-05-02T09:30:00\n"
                       "Rules: none"));
    auto rule = std::make_unique<RulePropertyList>();
    rule->setProperties({ model::PropertyTypeKey("Storey", 2) });
    smart.appendRule(std::move(rule));
    smart.appendRule(std::make_unique<RuleFilter>());
    QVERIFY(setToolTip(smart, owner)
                .endsWith(QStringLiteral("Rules:\n- Property List: Storey\n- Filter Rule: ")));
    SelectionSetsContainer* stored = unreadSet(owner);
    QCOMPARE(setToolTip(*stored, owner),
        QStringLiteral("Stored - stored\nExternal file name: ") + stored->fileName());
    QFile::remove(setFilePath(owner, *stored));
    QCOMPARE(
        setToolTip(*stored, owner), QStringLiteral("Stored - stored\nExternal file name: N/A"));
}

void TestHierarchyItems::setIcons_data()
{
    QTest::addColumn<bool>("smart");
    QTest::addColumn<int>("ownFile");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::newRow("unread") << false << 1 << 0 << "folder_document_notloaded_16x16.png";
    QTest::newRow("unread smart") << true << 1 << 0
                                  << "folder_document_notloaded_16x16_gearwheel.png";
    QTest::newRow("read") << false << 1 << 1 << "folder_document_16x16.png";
    QTest::newRow("changed file") << false << 1 << 2 << "folder_document_yellow_16x16.png";
    QTest::newRow("inline") << false << 0 << 1 << "folder_open_16x16.png";
    QTest::newRow("inline changed smart")
        << true << 0 << 2 << "folder_open_yellow_16x16_gearwheel.png";
    QTest::newRow("inline new") << false << 0 << 0 << "";
}

void TestHierarchyItems::setIcons()
{
    QFETCH(bool, smart);
    QFETCH(int, ownFile);
    QFETCH(int, state);
    QFETCH(QString, icon);
    std::unique_ptr<SelectionSetsContainer> set(smart
            ? new SmartSetContainer(nullptr, "s", "S")
            : new SelectionSetsContainer(nullptr, "s", "S"));
    set->setOwnFile(ownFile);
    set->setChangeState(state);
    QCOMPARE(setIconPath(*set), icon.isEmpty() ? QString() : ":/sets/Resources/sets/" + icon);
}

void TestHierarchyItems::modelTesterPassesWithUnreadSet()
{
    QTemporaryDir dir;
    FakeOwner owner(dir.path() + "/p.set");
    TestProject project(1);
    auto* plain = owner.createSelectionSet(&owner.root, "plain", "Plain");
    auto* proxy = new model::HierarchyProxy(plain);
    proxy->setTarget(owner.element("e3"));
    unreadSet(owner);
    SetTreeModel model(&project, owner);
    QCOMPARE(model.columnCount(), 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowCount(model.index(1, 0)), 2);
}

void TestHierarchyItems::expandingUnreadSetReadsItsFile()
{
    QTemporaryDir dir;
    FakeOwner owner(dir.path() + "/p.set");
    TestProject project(1);
    SelectionSetsContainer* set = unreadSet(owner);
    SetTreeModel model(&project, owner);
    QTreeView view;
    view.setModel(&model);
    const QModelIndex index = model.index(0, 0);
    QVERIFY(model.hasChildren(index));
    QCOMPARE(set->children().size(), 0);
    view.expand(index);
    QCOMPARE(model.rowCount(index), 2);
    QCOMPARE(set->changeState(), 1);
    QCOMPARE(model.index(1, 0, index).internalPointer() != nullptr, true);
}

void TestHierarchyItems::missingSetFileGivesNoRows()
{
    QTemporaryDir dir;
    FakeOwner owner(dir.path() + "/p.set");
    TestProject project(1);
    SelectionSetsContainer* set = unreadSet(owner);
    QVERIFY(QFile::remove(setFilePath(owner, *set)));
    SetTreeModel model(&project, owner);
    QTreeView view;
    view.setModel(&model);
    view.expand(model.index(0, 0));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void TestHierarchyItems::typedValueSpreadsBelowContainer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("set");
    QTest::newRow("all below") << ">>> 42" << QStringList({ "g1", "s1", "s2" });
    QTest::newRow("visible below") << ">> 42" << QStringList({ "g1", "s1" });
}

void TestHierarchyItems::typedValueSpreadsBelowContainer()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, set);
    TestProject project(1);
    auto* level = new GeometricContainer(&project.root(), "level", "Level");
    auto* room = new GeometricContainer(level, "room", "Room");
    QList<model::Element*> elements { new Surface(level, "s1", "S1"), new Surface(room, "s2", "S2"),
        new GenericElement(room, "g1", "G1") };
    for (model::Element* element : elements) {
        element->setVisible(element->id() != "s2");
        project.repository().addElement(element);
    }
    project.repository().addElement(level);
    project.repository().addElement(room);
    level->setVisible(true);
    room->setVisible(true);
    QString value;
    const ValueSpread spread = parseValueSpread(typed, value);
    testSupport::RecordingProgress progress;
    model::registerPropertyType("Note", model::DataTypeString, 1, QString(), false);
    const model::PropertyTypeKey key("Note", model::DataTypeString);
    const int changed
        = spreadValueBelow(project, *level, key, value, spread, &project.hierarchy(), &progress);
    QCOMPARE(changed, set.size());
    QCOMPARE(progress.statusLines.last(), QStringLiteral("%1 values changed.").arg(set.size()));
    QStringList withValue;
    for (const QString& id : QStringList({ "g1", "level", "room", "s1", "s2" })) {
        const model::IProperty* property
            = project.repository().findProperty(id, "Note", model::DataTypeString);
        if (property && property->text() == "42")
            withValue.append(id);
    }
    QCOMPARE(withValue, set);
    project.root().deleteAllChildren();
}

void TestHierarchyItems::itemIcons()
{
    const QString items = QStringLiteral(":/items/Resources/items/");
    GeometricContainer root(nullptr, "r", "R");
    auto* composite = new GeometricContainer(&root, "c", "C");
    composite->setComposite(true);
    auto* host = new Surface(&root, "h", "H");
    auto* part = new Surface(host, "p", "P");
    auto* opening = new Surface(host, "o", "O");
    opening->setOpening(true);
    auto* proxy = new GeometricProxy(&root, "x", "X");
    ItemIconState state;
    QCOMPARE(itemIconPath(proxy, state), items + "object_cube_blue_error_16x16.png");
    QCOMPARE(itemIconPath(composite, state), items + "cubes_composite_16x16.png");
    QCOMPARE(itemIconPath(host, state), items + "object_cube_blue_16x16.png");
    QCOMPARE(itemIconPath(part, state), items + "object_cube_part_16x16.png");
    QCOMPARE(itemIconPath(opening, state), items + "object_cube_red_16x16.png");
    state.visible = false;
    QCOMPARE(itemIconPath(host, state), items + "object_cube_hidden_16x16.png");
    state.wireMode = true;
    QCOMPARE(itemIconPath(host, state), items + "object_cube_wired_hidden_16x16.png");
    state.locked = true;
    QCOMPARE(itemIconPath(host, state), items + "lock_hidden_16x16.png");
    state.modelRoot = true;
    state.transformed = true;
    QCOMPARE(itemIconPath(composite, state), items + "folder_open_red_16x16_play.png");
    state.topLevel = true;
    QCOMPARE(itemIconPath(composite, state), QStringLiteral(":modelRoot"));
    root.deleteAllChildren();
}

QTEST_MAIN(TestHierarchyItems)
#include "tst_hierarchyItems.moc"
