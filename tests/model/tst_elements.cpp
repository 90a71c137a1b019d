// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"
#include "model/objects/Container.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/HierarchyProxyContainer.h"
#include "model/objects/IdReplacementMap.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"

#include <QtTest>

using namespace model;

namespace {

class Wall : public Element
{
public:
    using Element::Element;
    int domainType() const override { return 1; }
};

} // namespace

/// Elements, their status word and variant-map form, and what each kind of tree member answers.
class TestElements : public QObject
{
    Q_OBJECT

private slots:
    void newElementIsVisibleAndUnselected();
    void statusSettersChangeOnlyTheirBit();
    void newElementGetsAFreshId();
    void writeLeavesOutExcludedKeys();
    void readReadsNothing();
    void containerIsAnElementOfNoDomain();
    void acceptsKeyByKind_data();
    void acceptsKeyByKind();
    void objectOfEachKind();
    void idReplacement();
};

void TestElements::newElementIsVisibleAndUnselected()
{
    Wall wall;
    QCOMPARE(wall.status(), quint32(4));
    QVERIFY(wall.isVisible());
    QVERIFY(!wall.isSelected());
    QVERIFY(!wall.isLocked());
    QVERIFY(!wall.isFlag16());
}

void TestElements::statusSettersChangeOnlyTheirBit()
{
    Wall wall;
    wall.setVisible(false);
    QCOMPARE(wall.status(), quint32(0));
    wall.setLocked(true);
    QCOMPARE(wall.status(), quint32(8));
    wall.setSelected(true);
    wall.setFlag16(true);
    QCOMPARE(wall.status(), quint32(8 | 2 | 16));
    wall.setLocked(false);
    wall.setLocked(false);
    QCOMPARE(wall.status(), quint32(2 | 16));
    QVERIFY(wall.isSelected() && wall.isFlag16() && !wall.isVisible());
}

void TestElements::newElementGetsAFreshId()
{
    Wall a;
    Wall b;
    QCOMPARE(a.id().size(), 36);
    QVERIFY(basic::isGuidString(a.id()));
    QVERIFY(!a.id().startsWith('{'));
    QVERIFY(a.id() != b.id());
    QVERIFY(a.name().isEmpty());

    Wall named(nullptr, "W-1", "Wall 1");
    QCOMPARE(named.id(), QString("W-1"));
    QCOMPARE(named.name(), QString("Wall 1"));
    named.setName("Wall 2");
    QCOMPARE(named.name(), QString("Wall 2"));
}

void TestElements::writeLeavesOutExcludedKeys()
{
    Wall wall(nullptr, "W-1", "Wall 1");
    const QVariantMap all = wall.write();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.value("ID").toString(), QString("W-1"));
    QCOMPARE(all.value("Name").toString(), QString("Wall 1"));
    QCOMPARE(all.value("ElementType").toString(), QString("unknown"));

    const QVariantMap withoutName = wall.write({ "Name" });
    QCOMPARE(withoutName.keys(), (QStringList { "ElementType", "ID" }));
    QVERIFY(wall.write({ "ID", "Name", "ElementType" }).isEmpty());
}

void TestElements::readReadsNothing()
{
    Wall wall(nullptr, "W-1", "Wall 1");
    QVERIFY(!wall.read({ { "ID", "X" }, { "Name", "Other" } }));
    QCOMPARE(wall.id(), QString("W-1"));
    QCOMPARE(wall.name(), QString("Wall 1"));
}

void TestElements::containerIsAnElementOfNoDomain()
{
    Container group(nullptr, "G-1", "Group");
    QCOMPARE(group.domainType(), 0);
    QVERIFY(!group.read({ { "Name", "x" } }));
    QCOMPARE(group.write().keys(), (QStringList { "ElementType", "ID", "Name" }));
    QCOMPARE(group.object(), static_cast<IObject*>(&group));
    QVERIFY(group.isVisible());
}

void TestElements::acceptsKeyByKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks") << "  \t " << true;
    QTest::newRow("name") << "Height" << false;
    QTest::newRow("padded name") << " Height " << false;
}

void TestElements::acceptsKeyByKind()
{
    QFETCH(QString, name);
    QFETCH(bool, blank);
    const PropertyTypeKey key(name, DataTypeString);

    Wall wall;
    Container container;
    HierarchyProxy proxy;
    HierarchyProxyContainer proxyContainer;
    QVERIFY(!wall.acceptsKey(key));
    QCOMPARE(container.acceptsKey(key), blank);
    QCOMPARE(proxy.acceptsKey(key), blank);
    QCOMPARE(proxyContainer.acceptsKey(key), blank);
    // Seen through the membership interface, the same answers.
    QCOMPARE(static_cast<IContainerObject&>(container).acceptsKey(key), blank);
    QCOMPARE(static_cast<IContainer&>(proxyContainer).acceptsKey(key), blank);

    for (const IContainerObject* member : std::initializer_list<const IContainerObject*> {
             &wall, &container, &proxy, &proxyContainer })
        QVERIFY(!member->acceptsDropOnProperty(key));
}

void TestElements::objectOfEachKind()
{
    Wall wall;
    HierarchyProxy proxy;
    QVERIFY(!proxy.object());
    proxy.setTarget(&wall);
    QCOMPARE(proxy.object(), static_cast<IObject*>(&wall));

    HierarchyProxyContainer proxyContainer;
    QVERIFY(!proxyContainer.object());
    Container mirrored;
    proxyContainer.setTarget(&mirrored);
    QCOMPARE(static_cast<IContainer&>(proxyContainer).object(), static_cast<IObject*>(&mirrored));

    QCOMPARE(wall.object(), static_cast<IObject*>(&wall));
}

void TestElements::idReplacement()
{
    IdReplacementMap map;
    QVERIFY(!map.flag);
    QCOMPARE(mappedIdOrSelf(map, "7"), QString("7"));
    map.insert("7", "A");
    map.insert("7", "B");
    QCOMPARE(mappedIdOrSelf(map, "7"), QString("B"));
    map.replace("7", "C");
    QCOMPARE(map.ids.size(), 1);
    QCOMPARE(mappedIdOrSelf(map, "7"), QString("C"));
}

QTEST_GUILESS_MAIN(TestElements)
#include "tst_elements.moc"
