// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/ObjectToObjectSet.h"
#include "model/project/IProject.h"
#include "model/project/treeGrouping.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"

#include "basic/strings.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::TestGlobalProject;
using testSupport::TestHierarchy;

namespace {

/// A project whose tree knows it and which makes group containers on request.
class GroupingProject : public IProject
{
public:
    explicit GroupingProject(IGlobalProject* global)
        : IProject(DomainGeometry, global, new ObjectToObjectSet)
        , m_root(nullptr, "root")
        , m_hierarchy(this, &m_root, "tree")
    {
        repository().addElement(&m_root);
    }

    IObjectHierarchy* objectHierarchy() const override
    {
        return const_cast<TestHierarchy*>(&m_hierarchy);
    }
    IObjectHierarchy* secondObjectHierarchy() const override { return nullptr; }
    IContainer* createContainer(IObject* object, const QString& name) override
    {
        created.push_back(std::make_unique<Group>(
            dynamic_cast<IContainer*>(object), QString("group%1").arg(created.size())));
        created.back()->setName(name);
        repository().addElement(created.back().get());
        return created.back().get();
    }
    void setDomainTexts() override { }
    void refresh() override { }
    QString providerName() const override { return "GroupingProject"; }

    Container& root() { return m_root; }
    TestHierarchy& hierarchy() { return m_hierarchy; }

    std::vector<std::unique_ptr<Group>> created;

private:
    Container m_root;
    TestHierarchy m_hierarchy;
};

struct Fixture
{
    Fixture()
        : project(&global)
    {
        project.hierarchy().setColumnKeys({ PropertyTypeKey("_OBJECT_NAME_", DataTypeString),
            PropertyTypeKey("Storey", DataTypeString), PropertyTypeKey("Height", DataTypeDouble) });
    }

    Item* item(const QString& id, const QVariant& storey = QVariant())
    {
        items.push_back(std::make_unique<Item>(&project.root(), id));
        project.repository().addElement(items.back().get());
        if (storey.isValid())
            set(items.back().get(), "Storey", DataTypeString, storey);
        return items.back().get();
    }

    void set(Element* element, const QString& name, int dataType, const QVariant& value)
    {
        project.repository().setProperty(element->id(),
            std::unique_ptr<IProperty>(
                createPropertyValue(name, dataType, DomainGeometry, {}, false, value)));
    }

    QStringList membersOf(IContainer* container)
    {
        QStringList names;
        for (int i = 0; i < container->count(); ++i) {
            IObject* object = container->childAt(i)->object();
            names << (object ? object->name() : QString("?"));
        }
        return names;
    }

    TestGlobalProject global;
    GroupingProject project;
    std::vector<std::unique_ptr<Item>> items;
};

} // namespace

/// Grouping tree members by column values, ungrouping, and the orderings of sorted trees.
class TestTreeGrouping : public QObject
{
    Q_OBJECT

private slots:
    void groupsInOrderOfFirstAppearance();
    void hiddenAndForeignMembersStay();
    void columnsWithoutPropertyDoNothing();
    void ungroupingRestoresTheMembers();
    void valueOrderings();
    void nameOrderings();
    void orderingsAreStrictWeak();
};

void TestTreeGrouping::groupsInOrderOfFirstAppearance()
{
    Fixture f;
    f.item("a", "A");
    f.item("b", "B");
    f.item("c", "A");
    f.item("d");
    QSignalSpy resets(&f.project.hierarchy(), &IObjectHierarchy::modelResetFinished);
    groupByColumn(f.project.hierarchy(), &f.project.root(), 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(f.membersOf(&f.project.root()), (QStringList { "A", "B", "(empty)" }));
    QCOMPARE(f.project.created.size(), size_t(3));
    QCOMPARE(f.membersOf(f.project.created[0].get()), (QStringList { "a", "c" }));
    QCOMPARE(f.membersOf(f.project.created[1].get()), (QStringList { "b" }));
    QCOMPARE(f.membersOf(f.project.created[2].get()), (QStringList { "d" }));
    for (const auto& group : f.project.created) {
        const IProperty* marker
            = f.project.repository().findProperty(group->id(), "vqGroupedBy", DataTypeString);
        QVERIFY(marker);
        QCOMPARE(marker->text(), basic::userName());
    }

    // A second run makes new groups next to the old ones.
    f.item("e", "A");
    groupByColumn(f.project.hierarchy(), &f.project.root(), 1);
    QCOMPARE(f.project.created.size(), size_t(4));
    QCOMPARE(f.membersOf(f.project.created[3].get()), QStringList { "e" });
    QCOMPARE(f.membersOf(&f.project.root()), (QStringList { "A", "B", "(empty)", "A" }));
}

void TestTreeGrouping::hiddenAndForeignMembersStay()
{
    Fixture f;
    Item* hidden = f.item("h", "A");
    f.item("v", "A");
    f.project.setElementVisible(hidden, false);
    IContainer plain(&f.project.root()); // a member that is no element
    groupByColumn(f.project.hierarchy(), &f.project.root(), 1);
    QCOMPARE(f.membersOf(&f.project.root()), (QStringList { "h", "?", "A" }));
}

void TestTreeGrouping::columnsWithoutPropertyDoNothing()
{
    Fixture f;
    f.item("a", "A");
    groupByColumn(f.project.hierarchy(), &f.project.root(), 7);
    QCOMPARE(f.membersOf(&f.project.root()), QStringList { "a" });
    // An empty container still registers the marker type.
    Container empty(nullptr, "e", "e");
    groupByColumn(f.project.hierarchy(), &empty, 1);
    QVERIFY(findPropertyType(PropertyTypeKey("vqGroupedBy", DataTypeString)));
}

void TestTreeGrouping::ungroupingRestoresTheMembers()
{
    Fixture f;
    f.item("a", "A");
    f.item("b", "B");
    f.item("c", "A");
    groupByColumn(f.project.hierarchy(), &f.project.root(), 1);
    Container kept(&f.project.root(), "kept", "kept");
    ungroup(f.project.hierarchy(), &f.project.root());
    QCOMPARE(f.membersOf(&f.project.root()), (QStringList { "A", "B", "kept", "a", "c", "b" }));
    QCOMPARE(f.global.received.size(), 2);
    QCOMPARE(f.global.received[0]->name(), QString("A"));
    QCOMPARE(f.global.received[1]->name(), QString("B"));
    QCOMPARE(f.membersOf(f.project.created[0].get()), QStringList());
}

void TestTreeGrouping::valueOrderings()
{
    Fixture f;
    Item* a = f.item("a");
    Item* b = f.item("b");
    Item* none = f.item("none");
    Item* hidden = f.item("hidden");
    f.set(a, "Height", DataTypeDouble, 10.0);
    f.set(b, "Height", DataTypeDouble, 9.0);
    f.set(hidden, "Height", DataTypeDouble, 1.0);
    f.project.setElementVisible(hidden, false);
    IContainer plain(nullptr);

    setTreeSortContext(&f.project, PropertyTypeKey("Height", DataTypeDouble));
    QList<IContainerObject*> members { &plain, hidden, none, a, b };
    std::stable_sort(members.begin(), members.end(), compareByValueAscending);
    QCOMPARE(members, (QList<IContainerObject*> { b, a, none, hidden, &plain }));
    std::stable_sort(members.begin(), members.end(), compareByValueDescending);
    QCOMPARE(members, (QList<IContainerObject*> { a, b, none, hidden, &plain }));

    // Texts compare as texts: "10" before "9".
    f.set(a, "Code", DataTypeString, "10");
    f.set(b, "Code", DataTypeString, "9");
    setTreeSortContext(&f.project, PropertyTypeKey("Code", DataTypeString));
    QVERIFY(compareByValueAscending(a, b));
    QVERIFY(!compareByValueAscending(b, a));
    QVERIFY(!compareByValueAscending(a, a));
    setTreeSortContext(nullptr, PropertyTypeKey());
}

void TestTreeGrouping::nameOrderings()
{
    Fixture f;
    Item* x = f.item("x");
    Item* y = f.item("y");
    setTreeSortContext(&f.project, PropertyTypeKey("_OBJECT_NAME_", DataTypeString));
    QVERIFY(compareByNameAscending(x, y));
    QVERIFY(!compareByNameAscending(y, x));
    QVERIFY(compareByNameDescending(y, x));
    QVERIFY(!compareByNameDescending(x, x));
    f.project.setElementVisible(x, false);
    QVERIFY(compareByNameAscending(y, x));
    QVERIFY(!compareByNameAscending(x, y));
    setTreeSortContext(nullptr, PropertyTypeKey());
}

void TestTreeGrouping::orderingsAreStrictWeak()
{
    Fixture f;
    QList<IContainerObject*> members;
    for (int i = 0; i < 8; ++i) {
        Item* item = f.item(QString("i%1").arg(i));
        if (i % 3 != 0)
            f.set(item, "Height", DataTypeDouble, double(i % 4));
        if (i == 5)
            f.project.setElementVisible(item, false);
        members << item;
    }
    IContainer plain(nullptr);
    members << &plain;
    setTreeSortContext(&f.project, PropertyTypeKey("Height", DataTypeDouble));
    for (auto less : { compareByValueAscending, compareByValueDescending, compareByNameAscending,
             compareByNameDescending }) {
        for (IContainerObject* a : members) {
            QVERIFY(!less(a, a));
            for (IContainerObject* b : members) {
                QVERIFY(!(less(a, b) && less(b, a)));
                for (IContainerObject* c : members) {
                    if (less(a, b) && less(b, c))
                        QVERIFY(less(a, c));
                    const bool equivalentAB = !less(a, b) && !less(b, a);
                    const bool equivalentBC = !less(b, c) && !less(c, b);
                    if (equivalentAB && equivalentBC)
                        QVERIFY(!less(a, c) && !less(c, a));
                }
            }
        }
    }
    setTreeSortContext(nullptr, PropertyTypeKey());
}

QTEST_GUILESS_MAIN(TestTreeGrouping)
#include "tst_treeGrouping.moc"
