// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/ObjectCheckResult.h"
#include "model/objects/Container.h"
#include "model/values/domains.h"

#include <QtTest>

using domainQA::ObjectCheckResult;

class TestObjectCheckResult : public QObject
{
    Q_OBJECT

private slots:
    void newResultChecksNothing()
    {
        model::Container folder;
        const ObjectCheckResult result(&folder, QStringLiteral("R"), QStringLiteral("Result"));
        QCOMPARE(result.domainType(), int(model::DomainQa));
        QCOMPARE(result.parent(), static_cast<model::IContainer*>(&folder));
        QVERIFY(!result.checkedElement());
        QCOMPARE(result.checkedElementId(), QString());
    }

    void checkedElementKeepsItsId()
    {
        ObjectCheckResult result;
        model::Container checked(nullptr, QStringLiteral("wall"), QStringLiteral("Wall"));
        result.setCheckedElement(&checked);
        QCOMPARE(result.checkedElement(), static_cast<model::IObject*>(&checked));
        QCOMPARE(result.checkedElementId(), QStringLiteral("wall"));
        result.setCheckedElement(nullptr);
        QVERIFY(!result.checkedElement());
        QCOMPARE(result.checkedElementId(), QString());
    }
};

QTEST_GUILESS_MAIN(TestObjectCheckResult)
#include "tst_objectCheckResult.moc"
