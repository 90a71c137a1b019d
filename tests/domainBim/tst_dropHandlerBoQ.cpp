// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/dragdrop/DropHandlerBoQ.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainWorkScope/QuantityItem.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"
#include "dragTestSupport.h"

#include <QtTest>

using domainBim::DropHandlerBoQ;
using domainWorkScope::QuantityRow;
using domainWorkScope::QuantitySheet;
using domainWorkScope::WorkScopeItem;
using domainWorkScope::WorkScopeModel;
using testSupport::DragMove;
using testSupport::TestBimProject;

namespace {

/// Two bills: "A" with the category "C1" holding the item "I1", which has the sheet "SH1"
/// with the row "R1", and a second sheet "SH2"; "B" with the item "J1". A geometry model with
/// the containers "G1" (holding the container "G2" and the surface "S") and "G3".
struct Bills
{
    explicit Bills(TestBimProject& project)
        : workScope(project.boq()->workScopeProject())
        , a(dynamic_cast<WorkScopeModel*>(project.boq()->createModel("A")))
        , b(dynamic_cast<WorkScopeModel*>(project.boq()->createModel("B")))
        , c1(workScope.createItem(a->rootItem(), domainWorkScope::ElementCategory, "C1", "cat"))
        , i1(workScope.createItem(c1, domainWorkScope::ElementItem, "I1", "Wall"))
        , j1(workScope.createItem(b->rootItem(), domainWorkScope::ElementItem, "J1", "Roof"))
        , sh1(new QuantitySheet(i1, "SH1", "sheet one"))
        , sh2(new QuantitySheet(i1, "SH2", "sheet two"))
        , r1(new QuantityRow(sh1, "R1", "2*3="))
        , geometry(project.geometry()->createGeometryModel("G", true, "G", "G1"))
        , g1(geometry->rootContainerById("G1"))
        , g2(new domainGeometry3D::GeometricContainer(g1, "G2", "storey"))
        , g3(new domainGeometry3D::GeometricContainer(geometry->rootContainer(), "G3", "site"))
        , s(new domainGeometry3D::Surface(g1, "S", "wall"))
    {
        for (model::Element* element : { static_cast<model::Element*>(sh1),
                 static_cast<model::Element*>(sh2), static_cast<model::Element*>(r1) })
            a->repository().addElement(element);
        for (model::Element* element : { static_cast<model::Element*>(g2),
                 static_cast<model::Element*>(g3), static_cast<model::Element*>(s) })
            geometry->repository().addElement(element);
    }

    domainWorkScope::WorkScopeProject& workScope;
    WorkScopeModel* a;
    WorkScopeModel* b;
    WorkScopeItem* c1;
    WorkScopeItem* i1;
    WorkScopeItem* j1;
    QuantitySheet* sh1;
    QuantitySheet* sh2;
    QuantityRow* r1;
    domainGeometry3D::Model* geometry;
    domainGeometry3D::GeometricContainer* g1;
    domainGeometry3D::GeometricContainer* g2;
    domainGeometry3D::GeometricContainer* g3;
    domainGeometry3D::Surface* s;
};

WorkScopeItem* childItem(model::IContainer* container, int i)
{
    return dynamic_cast<WorkScopeItem*>(container->childAt(i));
}

} // namespace

class TestDropHandlerBoQ : public QObject
{
    Q_OBJECT

private slots:
    void whereDraggedBillEntriesMayGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::DropAction>("action");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("item copied with Ctrl") << "<boqItem>I1</boqItem>"
                                               << "J1" << Qt::CopyAction << true << true;
        QTest::newRow("item copied without Ctrl") << "<boqItem>I1</boqItem>"
                                                  << "J1" << Qt::CopyAction << false << false;
        QTest::newRow("item moved to the empty area") << "<boqItem>I1</boqItem>"
                                                      << "" << Qt::MoveAction << false << true;
        QTest::newRow("item onto a sheet") << "<boqItem>I1</boqItem>"
                                           << "SH1" << Qt::MoveAction << false << false;
        QTest::newRow("item onto a row") << "<boqItem>I1</boqItem>"
                                         << "R1" << Qt::MoveAction << false << false;
        QTest::newRow("item linked") << "<boqItem>I1</boqItem>"
                                     << "J1" << Qt::LinkAction << false << false;
        QTest::newRow("bill onto another bill") << "<boqRoot>B</boqRoot>"
                                                << "A" << Qt::MoveAction << false << true;
        QTest::newRow("bill copied to the empty area with Ctrl")
            << "<boqRoot>B</boqRoot>"
            << "" << Qt::CopyAction << true << true;
        QTest::newRow("bill onto an item") << "<boqRoot>B</boqRoot>"
                                           << "J1" << Qt::MoveAction << false << false;
        QTest::newRow("sheet onto an item") << "<qtySheet>SH1</qtySheet>"
                                            << "J1" << Qt::MoveAction << false << true;
        QTest::newRow("sheet copied onto an item") << "<qtySheet>SH1</qtySheet>"
                                                   << "J1" << Qt::CopyAction << false << true;
        QTest::newRow("sheet onto a sheet") << "<qtySheet>SH1</qtySheet>"
                                            << "SH2" << Qt::MoveAction << false << false;
        QTest::newRow("sheet onto a row") << "<qtySheet>SH1</qtySheet>"
                                          << "R1" << Qt::MoveAction << false << false;
        QTest::newRow("sheet onto the empty area") << "<qtySheet>SH1</qtySheet>"
                                                   << "" << Qt::MoveAction << false << false;
        QTest::newRow("row onto a sheet") << "<qtyRow>R1</qtyRow>"
                                          << "SH2" << Qt::MoveAction << false << true;
        QTest::newRow("row onto a row") << "<qtyRow>R1</qtyRow>"
                                        << "R1" << Qt::MoveAction << false << false;
        QTest::newRow("geometry copied to the empty area") << "<c>G1</c>"
                                                           << "" << Qt::CopyAction << false << true;
        QTest::newRow("geometry linked to an item") << "<ge>S</ge>"
                                                    << "J1" << Qt::LinkAction << false << true;
        QTest::newRow("geometry linked to the empty area")
            << "<ge>S</ge>"
            << "" << Qt::LinkAction << false << false;
        QTest::newRow("geometry moved") << "<ge>S</ge>"
                                        << "J1" << Qt::MoveAction << false << false;
        QTest::newRow("link rule onto an item") << "<boq-lr>L</boq-lr>"
                                                << "J1" << Qt::LinkAction << false << true;
        QTest::newRow("link rule moved") << "<boq-lr>L</boq-lr>"
                                         << "J1" << Qt::MoveAction << false << false;
        QTest::newRow("another domain's link rule") << "<geometry-lr>L</geometry-lr>"
                                                    << "J1" << Qt::LinkAction << false << false;
    }
    void whereDraggedBillEntriesMayGo()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(Qt::DropAction, action);
        QFETCH(bool, ctrl);
        TestBimProject project;
        Bills bills(project);
        DropHandlerBoQ handler(&project);
        DragMove drag({ text }, action, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        model::IContainerObject* node = nullptr;
        if (target == "A")
            node = bills.a->rootItem();
        else if (!target.isEmpty())
            node = bills.workScope.findElement(target);
        QVERIFY(target.isEmpty() || node);
        QTEST(handler.canDrop(node, &drag.event), "allowed");
    }

    void aCopiedItemIsNamedAsACopyAndTakesTheContent()
    {
        model::registerPropertyType(
            "boqNote", model::DataTypeString, model::DomainBoq, QString(), true);
        TestBimProject project;
        Bills bills(project);
        std::unique_ptr<model::IProperty> note(
            model::findPropertyTypeByName("boqNote", model::DataTypeString)->createValue("n"));
        bills.a->repository().setProperty("I1", std::move(note));
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<boqItem>I1</boqItem>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::CopyAction, -1, 0, bills.b->rootItem()));

        WorkScopeItem* root = bills.b->rootItem();
        QCOMPARE(root->count(), 2);
        WorkScopeItem* copy = childItem(root, 1);
        QVERIFY(copy);
        QCOMPARE(copy->name(), QStringLiteral("Wall - Copy"));
        QVERIFY(copy->id() != QStringLiteral("I1"));
        QCOMPARE(copy->elementTypeCode(), int(domainWorkScope::ElementItem));
        QCOMPARE(bills.b->repository().findElement(copy->id()), copy);
        // The sheets with their rows and the values come along; the original stays.
        QCOMPARE(copy->count(), 2);
        auto* sheet = dynamic_cast<QuantitySheet*>(copy->childAt(0));
        QVERIFY(sheet);
        QCOMPARE(sheet->name(), QStringLiteral("sheet one"));
        QCOMPARE(sheet->count(), 1);
        QCOMPARE(sheet->childAt(0)->object()->name(), QStringLiteral("2*3="));
        QVERIFY(bills.b->repository().findProperty(copy->id(), "boqNote", model::DataTypeString));
        QCOMPARE(bills.i1->parent(), static_cast<model::IContainer*>(bills.c1));
        QCOMPARE(bills.i1->count(), 2);
    }

    void aMovedItemChangesBill()
    {
        TestBimProject project;
        Bills bills(project);
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<boqItem>I1</boqItem>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, 0, 0, bills.b->rootItem()));
        QCOMPARE(bills.b->rootItem()->childAt(0), static_cast<model::IContainerObject*>(bills.i1));
        QCOMPARE(bills.c1->count(), 0);
        QCOMPARE(bills.workScope.modelOfElement(bills.i1), bills.b);
        QCOMPARE(bills.workScope.modelOfElement(bills.r1), bills.b);
    }

    void copiedGeometryContainersBecomeItems()
    {
        TestBimProject project;
        Bills bills(project);
        DropHandlerBoQ handler(&project);

        // One container fills the receiving item itself.
        auto one = testSupport::dragData({ "<c>G1</c>" });
        QVERIFY(handler.dropMimeData(one.get(), Qt::CopyAction, -1, 0, bills.j1));
        QCOMPARE(bills.j1->count(), 1);
        QCOMPARE(childItem(bills.j1, 0)->name(), QStringLiteral("storey"));
        QSet<model::IObject*> linked;
        bills.workScope.linkSet()->addLinkedObjects(bills.j1, linked);
        QCOMPARE(linked, QSet<model::IObject*> { bills.s });

        // Two containers make one "newBoQ" item each.
        WorkScopeItem* other = bills.workScope.createItem(
            bills.b->rootItem(), domainWorkScope::ElementCategory, "K", "other");
        auto two = testSupport::dragData({ "<c>G1</c>", "<c>G3</c>" });
        QVERIFY(handler.dropMimeData(two.get(), Qt::CopyAction, -1, 0, other));
        QCOMPARE(other->count(), 2);
        QCOMPARE(childItem(other, 0)->name(), QStringLiteral("newBoQ"));
        QCOMPARE(childItem(other, 1)->name(), QStringLiteral("newBoQ"));
        QCOMPARE(childItem(other, 0)->count(), 1);
        QCOMPARE(childItem(other, 1)->count(), 0);
    }

    void geometryCopiedOntoTheEmptyAreaMakesANamedBill()
    {
        TestBimProject project;
        Bills bills(project);
        const int before = bills.workScope.models().size();
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<c>G1</c>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::CopyAction, -1, 0, nullptr));
        QCOMPARE(bills.workScope.models().size(), before + 1);
        auto* bill = dynamic_cast<WorkScopeModel*>(bills.workScope.models().last());
        QCOMPARE(bill->rootItem()->name(), bills.g1->name());
    }

    void aRowDropsOnlyOntoASheet()
    {
        TestBimProject project;
        Bills bills(project);
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<qtyRow>R1</qtyRow>" });
        QVERIFY(!handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, bills.j1));
        QCOMPARE(bills.r1->parent(), static_cast<model::IContainer*>(bills.sh1));
        QCOMPARE(bills.j1->count(), 0);

        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, bills.sh2));
        QCOMPARE(bills.r1->parent(), static_cast<model::IContainer*>(bills.sh2));

        QVERIFY(handler.dropMimeData(data.get(), Qt::CopyAction, -1, 0, bills.sh1));
        QCOMPARE(bills.sh1->count(), 1);
        QVERIFY(bills.sh1->childAt(0) != bills.r1);
        QCOMPARE(bills.sh1->childAt(0)->object()->name(), QStringLiteral("2*3="));
    }

    void aSheetDropsOnlyOntoAnItemThatIsNoRowOrSheet()
    {
        TestBimProject project;
        Bills bills(project);
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<qtySheet>SH1</qtySheet>" });
        QVERIFY(!handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, bills.sh2));
        QVERIFY(!handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, bills.r1));
        QCOMPARE(bills.sh1->parent(), static_cast<model::IContainer*>(bills.i1));

        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, bills.j1));
        QCOMPARE(bills.sh1->parent(), static_cast<model::IContainer*>(bills.j1));
        QCOMPARE(bills.workScope.modelOfElement(bills.sh1), bills.b);
    }

    void aCopiedBillBecomesANewBillAtTheRow()
    {
        TestBimProject project;
        Bills bills(project);
        model::IContainer* top = bills.workScope.hierarchyRoot();
        const int before = top->count();
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData(
            { QStringLiteral("<boqRoot>%1</boqRoot>").arg(bills.b->rootItem()->id()) });
        QVERIFY(handler.dropMimeData(data.get(), Qt::CopyAction, 0, 0, nullptr));
        QCOMPARE(top->count(), before + 1);
        auto* copy = dynamic_cast<WorkScopeItem*>(top->childAt(0));
        QVERIFY(copy);
        QVERIFY(copy != bills.b->rootItem());
        QCOMPARE(copy->name(), bills.b->rootItem()->name());
        QCOMPARE(copy->count(), 1);
        QCOMPARE(childItem(copy, 0)->name(), QStringLiteral("Roof"));

        // Moved, the bill itself goes to the end.
        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, nullptr));
        QCOMPARE(top->childAt(top->count() - 1),
            static_cast<model::IContainerObject*>(bills.b->rootItem()));
    }

    void aLinkRuleIsSetOnAnItemOnlyWhenDroppedOntoIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("applied");
        QTest::newRow("onto the item") << -1 << true;
        QTest::newRow("between items") << 1 << false;
    }
    void aLinkRuleIsSetOnAnItemOnlyWhenDroppedOntoIt()
    {
        QFETCH(int, row);
        QFETCH(bool, applied);
        TestBimProject project;
        Bills bills(project);
        model::LinkRuleModel* rules = bills.workScope.linkRuleModel();
        model::LinkRule* rule = rules->addRule(
            std::make_unique<model::LinkRule>(model::DomainBoq, QStringLiteral("L1")));
        bills.b->metaData().resetChangeState();
        DropHandlerBoQ handler(&project);
        auto data = testSupport::dragData({ "<boq-lr>L1</boq-lr>" });
        QCOMPARE(handler.dropMimeData(data.get(), Qt::LinkAction, row, 0, bills.j1), applied);
        QCOMPARE(rules->ruleOfElement(bills.j1, false, nullptr), applied ? rule : nullptr);
        QCOMPARE(bills.b->metaData().isChanged(), applied);
    }

    void geometryLinkedToAnItem()
    {
        TestBimProject project;
        Bills bills(project);
        bills.g3->setComposite(true);
        DropHandlerBoQ handler(&project);
        // A plain container links what lies below it, a composite one links itself.
        auto data = testSupport::dragData({ "<c>G1</c>", "<comp>G3</comp>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::LinkAction, -1, 0, bills.j1));
        QSet<model::IObject*> linked;
        bills.workScope.linkSet()->addLinkedObjects(bills.j1, linked);
        QCOMPARE(linked, (QSet<model::IObject*> { bills.s, bills.g3 }));
    }
};

QTEST_MAIN(TestDropHandlerBoQ)
#include "tst_dropHandlerBoQ.moc"
