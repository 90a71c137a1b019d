// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/dragdrop/DropHandlerProjectStructure.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/values/domains.h"

#include "bimTestProject.h"
#include "dragTestSupport.h"

#include <QtTest>

using domainBim::DropHandlerProjectStructure;
using testSupport::DragMove;
using testSupport::TestBimProject;

namespace {

/// Two geometry models: "A" with the containers "A1" (holding the surfaces "S1" and "S2") and
/// "A2", and "B" with the container "B1" holding the surface "T1".
struct Models
{
    explicit Models(TestBimProject& project)
        : a(project.geometry()->createGeometryModel("A", true, "A", "A1"))
        , b(project.geometry()->createGeometryModel("B", true, "B", "B1"))
        , a1(a->rootContainerById("A1"))
        , a2(new domainGeometry3D::GeometricContainer(a->rootContainer(), "A2", "second"))
        , b1(b->rootContainerById("B1"))
        , s1(new domainGeometry3D::Surface(a1, "S1", "wall"))
        , s2(new domainGeometry3D::Surface(a1, "S2", "slab"))
        , t1(new domainGeometry3D::Surface(b1, "T1", "roof"))
    {
        for (model::Element* element : { static_cast<model::Element*>(a2),
                 static_cast<model::Element*>(s1), static_cast<model::Element*>(s2) })
            a->repository().addElement(element);
        b->repository().addElement(t1);
        a->metaData().resetChangeState();
        b->metaData().resetChangeState();
    }

    domainGeometry3D::Model* a;
    domainGeometry3D::Model* b;
    domainGeometry3D::GeometricContainer* a1;
    domainGeometry3D::GeometricContainer* a2;
    domainGeometry3D::GeometricContainer* b1;
    domainGeometry3D::Surface* s1;
    domainGeometry3D::Surface* s2;
    domainGeometry3D::Surface* t1;
};

const int readOnly = 2;

} // namespace

class TestDropHandlerProjectStructure : public QObject
{
    Q_OBJECT

private slots:
    void aModelRootMayOnlyBeCopiedWithCtrl_data()
    {
        QTest::addColumn<Qt::DropAction>("action");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("copy with Ctrl") << Qt::CopyAction << true << true;
        QTest::newRow("copy without Ctrl") << Qt::CopyAction << false << false;
        QTest::newRow("move") << Qt::MoveAction << false << false;
        QTest::newRow("move with Ctrl") << Qt::MoveAction << true << false;
        QTest::newRow("link") << Qt::LinkAction << true << false;
    }
    void aModelRootMayOnlyBeCopiedWithCtrl()
    {
        QFETCH(Qt::DropAction, action);
        QFETCH(bool, ctrl);
        TestBimProject project;
        Models models(project);
        DropHandlerProjectStructure handler(&project);
        DragMove drag({ "<root>A1</root>" }, action, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        // On the empty area and on a model root alike; never onto anything else.
        QTEST(handler.canDrop(nullptr, &drag.event), "allowed");
        QTEST(handler.canDrop(models.a->rootContainer(), &drag.event), "allowed");
        QVERIFY(!handler.canDrop(models.a2, &drag.event));
    }

    void elementsMayBeMovedWithinTheirWritableModel_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::DropAction>("action");
        QTest::addColumn<bool>("readOnlyModel");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("other container of the model") << "A2" << Qt::MoveAction << false << true;
        QTest::newRow("own parent") << "A1" << Qt::MoveAction << false << false;
        QTest::newRow("container of another model") << "B1" << Qt::MoveAction << false << false;
        QTest::newRow("read-only model") << "A2" << Qt::MoveAction << true << false;
        QTest::newRow("copy onto a container") << "A2" << Qt::CopyAction << false << false;
        QTest::newRow("onto an element") << "S2" << Qt::MoveAction << false << false;
        QTest::newRow("move onto the empty area") << QString() << Qt::MoveAction << false << true;
        QTest::newRow("link onto the empty area") << QString() << Qt::LinkAction << false << true;
        QTest::newRow("copy onto the empty area") << QString() << Qt::CopyAction << false << false;
    }
    void elementsMayBeMovedWithinTheirWritableModel()
    {
        QFETCH(QString, target);
        QFETCH(Qt::DropAction, action);
        QFETCH(bool, readOnlyModel);
        TestBimProject project;
        Models models(project);
        if (readOnlyModel)
            models.a->setDefaultAccessRight(readOnly);
        DropHandlerProjectStructure handler(&project);
        DragMove drag({ "<ge>S1</ge>" }, action, Qt::NoModifier);
        model::IContainerObject* node
            = target.isEmpty() ? nullptr : project.geometryProject()->findElement(target);
        QTEST(handler.canDrop(node, &drag.event), "allowed");
    }

    void droppedElementsMoveUnderTheContainer()
    {
        TestBimProject project;
        Models models(project);
        DropHandlerProjectStructure handler(&project);
        auto data = testSupport::dragData({ "<ge>S1</ge>", "<ge>S2</ge>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, models.a2));
        QCOMPARE(models.s1->parent(), static_cast<model::IContainer*>(models.a2));
        QCOMPARE(models.s2->parent(), static_cast<model::IContainer*>(models.a2));
        QCOMPARE(models.a1->count(), 0);
        QVERIFY(models.a->metaData().isChanged());
        QVERIFY(!project.geometryProject()->signalsBlocked());
    }

    void aReadOnlyElementStopsTheDropBeforeAnythingMoves()
    {
        TestBimProject project;
        Models models(project);
        models.b->setDefaultAccessRight(readOnly);
        DropHandlerProjectStructure handler(&project);
        // The writable element comes first: it must not be moved either.
        auto data = testSupport::dragData({ "<ge>S1</ge>", "<ge>T1</ge>" });
        QVERIFY(!handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, models.a2));
        QCOMPARE(models.s1->parent(), static_cast<model::IContainer*>(models.a1));
        QCOMPARE(models.t1->parent(), static_cast<model::IContainer*>(models.b1));
        QCOMPARE(models.a2->count(), 0);
        QVERIFY(!models.a->metaData().isChanged());
        QVERIFY(!project.geometryProject()->signalsBlocked());
    }

    void anElementFromAnotherModelTakesItsRegistrationAlong()
    {
        TestBimProject project;
        Models models(project);
        DropHandlerProjectStructure handler(&project);
        auto data = testSupport::dragData({ "<ge>T1</ge>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, models.a2));
        QCOMPARE(models.t1->parent(), static_cast<model::IContainer*>(models.a2));
        QCOMPARE(models.a->repository().findElement("T1"), models.t1);
        QCOMPARE(models.b->repository().findElement("T1"), nullptr);
        QVERIFY(models.a->metaData().isChanged());
        QVERIFY(models.b->metaData().isChanged());
    }

    void elementsDroppedOnTheEmptyAreaAreReferencedFromANewModel()
    {
        TestBimProject project;
        Models models(project);
        DropHandlerProjectStructure handler(&project);
        const int modelsBefore = project.geometryProject()->models().size();
        auto data = testSupport::dragData({ "<ge>S1</ge>", "<ge>T1</ge>" });
        QVERIFY(handler.dropMimeData(data.get(), Qt::MoveAction, -1, 0, nullptr));

        const QList<model::IModel*> all = project.geometryProject()->models();
        QCOMPARE(all.size(), modelsBefore + 1);
        auto* created = dynamic_cast<domainGeometry3D::Model*>(all.last());
        QVERIFY(created);
        QCOMPARE(created->name(), QStringLiteral("newModel"));
        domainGeometry3D::GeometricContainer* root = created->rootContainerByName("newRoot");
        QVERIFY(root);
        QCOMPARE(created->repository().findElement(root->id()), root);
        QCOMPARE(root->count(), 2);
        QSet<model::IObject*> targets;
        for (int i = 0; i < root->count(); ++i) {
            auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(root->childAt(i));
            QVERIFY(proxy);
            QCOMPARE(proxy->name(), QStringLiteral("proxy"));
            QCOMPARE(created->repository().findElement(proxy->id()), proxy);
            targets.insert(proxy->target());
        }
        QCOMPARE(targets, (QSet<model::IObject*> { models.s1, models.t1 }));
        // The elements themselves stay where they were.
        QCOMPARE(models.s1->parent(), static_cast<model::IContainer*>(models.a1));
        QCOMPARE(models.t1->parent(), static_cast<model::IContainer*>(models.b1));
    }

    void aLinkRuleIsAppliedOnlyWhenDroppedOntoANode_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("applied");
        QTest::newRow("onto the node") << -1 << true;
        QTest::newRow("between nodes") << 0 << false;
        QTest::newRow("after a node") << 3 << false;
    }
    void aLinkRuleIsAppliedOnlyWhenDroppedOntoANode()
    {
        QFETCH(int, row);
        QFETCH(bool, applied);
        TestBimProject project;
        Models models(project);
        model::LinkRuleModel* rules = project.geometryProject()->linkRuleModel();
        model::LinkRule* rule = rules->addRule(
            std::make_unique<model::LinkRule>(model::DomainGeometry, QStringLiteral("R1")));
        QSignalSpy assigned(rules, &model::LinkRuleModel::linkruleSetToElement);
        DropHandlerProjectStructure handler(&project);
        auto data = testSupport::dragData({ "<geometry-lr>R1</geometry-lr>" });
        QCOMPARE(handler.dropMimeData(data.get(), Qt::LinkAction, row, 0, models.a2), applied);
        QCOMPARE(rules->ruleOfElement(models.a2, false, nullptr), applied ? rule : nullptr);
        QCOMPARE(assigned.count(), applied ? 1 : 0);
    }
};

QTEST_MAIN(TestDropHandlerProjectStructure)
#include "tst_dropHandlerProjectStructure.moc"
