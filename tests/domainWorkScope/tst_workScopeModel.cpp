// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "model/objects/Container.h"
#include "model/values/domains.h"

#include <QPointer>
#include <QtTest>

using domainWorkScope::WorkScopeItem;
using domainWorkScope::WorkScopeModel;

class TestWorkScopeModel : public QObject
{
    Q_OBJECT

private slots:
    void defaultModelHasANamedBillOfQuantitiesRoot()
    {
        WorkScopeModel model;
        QVERIFY(basic::isGuidString(model.id()));
        WorkScopeItem* root = model.rootItem();
        QCOMPARE(root->elementTypeCode(), int(domainWorkScope::ElementBoQ));
        QVERIFY(basic::isGuidString(root->id()));
        QCOMPARE(model.name(), QStringLiteral("newBoQModel"));
        QCOMPARE(model.providerName(), QStringLiteral("BoQ Model"));
        QCOMPARE(model.repository().findElement(root->id()), root);
        model.setName(QStringLiteral("Bill"));
        QCOMPARE(root->name(), QStringLiteral("Bill"));
    }

    void modelWithGivenIds()
    {
        const WorkScopeModel model(QStringLiteral("M"), QStringLiteral("BOQ"), QStringLiteral("R"));
        QCOMPARE(model.id(), QStringLiteral("M"));
        QCOMPARE(model.rootItem()->id(), QStringLiteral("R"));
        QCOMPARE(model.name(), QStringLiteral("BOQ"));
        QCOMPARE(model.rootContainer(), static_cast<model::IContainer*>(model.rootItem()));
    }

    void everyElementBelongsToTheBillOfQuantitiesDomain()
    {
        WorkScopeModel model;
        const WorkScopeItem item(model.rootItem(), QStringLiteral("I"), QStringLiteral("Item"),
            domainWorkScope::ElementItem);
        QCOMPARE(model.rootItem()->domainType(), int(model::DomainBoq));
        QCOMPARE(item.domainType(), int(model::DomainBoq));
        QCOMPARE(item.parent(), static_cast<model::IContainer*>(model.rootItem()));
    }

    void clearingKeepsTheRootRegistered()
    {
        WorkScopeModel model;
        model.clearModel();
        QCOMPARE(model.repository().findElement(model.rootItem()->id()), model.rootItem());
    }

    void setRootContainerReplacesTheWholeTree()
    {
        WorkScopeModel model(QStringLiteral("M"), QStringLiteral("BOQ"), QStringLiteral("R"));
        auto* category = new WorkScopeItem(model.rootItem(), QStringLiteral("C"),
            QStringLiteral("Category"), domainWorkScope::ElementCategory);
        model.repository().addElement(category);

        model.setRootContainer(model.rootItem());
        QCOMPARE(model.rootItem()->id(), QStringLiteral("R"));
        model::Container notAnItem;
        model.setRootContainer(&notAnItem);
        QCOMPARE(model.rootItem()->id(), QStringLiteral("R"));

        WorkScopeItem holder(nullptr, QStringLiteral("H"), QString(), domainWorkScope::ElementItem);
        auto* newRoot = new WorkScopeItem(
            &holder, QStringLiteral("N"), QStringLiteral("New"), domainWorkScope::ElementBoQ);
        model.setRootContainer(newRoot);
        QCOMPARE(model.rootItem(), newRoot);
        QVERIFY(!newRoot->parent());
        QCOMPARE(holder.count(), 0);
        QCOMPARE(model.repository().findElement(QStringLiteral("N")), newRoot);
        // The old tree is gone, and no dangling element stays registered.
        QVERIFY(!model.repository().findElement(QStringLiteral("R")));
        QVERIFY(!model.repository().findElement(QStringLiteral("C")));
    }

    void parentObjectOwnsTheModel()
    {
        auto* owner = new QObject;
        QPointer<WorkScopeModel> model(new WorkScopeModel(owner));
        delete owner;
        QVERIFY(model.isNull());
    }
};

QTEST_GUILESS_MAIN(TestWorkScopeModel)
#include "tst_workScopeModel.moc"
