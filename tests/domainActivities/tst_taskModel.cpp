// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "model/values/domains.h"

#include <QtTest>

using domainActivities::Task;
using domainActivities::TaskModel;

class TestTaskModel : public QObject
{
    Q_OBJECT

private slots:
    void modelIdIsPrefixedAndRootTakesIdAndDefaultName()
    {
        const TaskModel model(QStringLiteral("A"), QString());
        QCOMPARE(model.id(), QStringLiteral("model-A"));
        QCOMPARE(model.rootTask()->id(), QStringLiteral("A"));
        QCOMPARE(model.name(), QStringLiteral("newTaskModel"));
        QCOMPARE(model.rootTask()->mode(), int(Task::ModeAutomatic));
        QCOMPARE(model.repository().findElement(QStringLiteral("A")), model.rootTask());
        QCOMPARE(model.rootElement(), model.rootTask());
        QCOMPARE(model.providerName(), QStringLiteral("Task Model"));
    }

    void emptyIdGivesRootWithNewUuidAndNoName()
    {
        const TaskModel model(QString(), QStringLiteral("ignored"));
        QCOMPARE(model.id(), QStringLiteral("model-"));
        QVERIFY(basic::isGuidString(model.rootTask()->id()));
        QCOMPARE(model.name(), QString());
    }

    void nameIsTheRootTasksName()
    {
        TaskModel model(QStringLiteral("B"), QStringLiteral("Schedule"));
        QCOMPARE(model.rootTask()->name(), QStringLiteral("Schedule"));
        model.setName(QStringLiteral("Renamed"));
        QCOMPARE(model.rootTask()->name(), QStringLiteral("Renamed"));
    }

    void tasksBelongToTheActivitiesDomainAndStartManual()
    {
        Task task;
        QCOMPARE(task.domainType(), int(model::DomainActivities));
        QCOMPARE(task.mode(), int(Task::ModeManual));
        QVERIFY(basic::isGuidString(task.id()));
    }

    void clearingKeepsTheRootRegistered()
    {
        TaskModel model(QStringLiteral("C"), QString());
        auto* sub = new Task(model.rootTask(), QStringLiteral("sub"), QStringLiteral("Sub"));
        model.repository().addElement(sub);
        model.clearModel();
        QCOMPARE(model.repository().findElement(QStringLiteral("C")), model.rootTask());
        QVERIFY(!model.repository().findElement(QStringLiteral("sub")));
    }

    void setRootContainerTakesOnlyTasks()
    {
        TaskModel model(QStringLiteral("D"), QString());
        Task* oldRoot = model.rootTask();
        model::Container notATask;
        model.setRootContainer(&notATask);
        QCOMPARE(model.rootTask(), oldRoot);
        model.setRootContainer(oldRoot);
        QCOMPARE(model.rootTask(), oldRoot);

        Task holder;
        auto* newRoot = new Task(&holder, QStringLiteral("E"), QStringLiteral("New"));
        model.setRootContainer(newRoot);
        QCOMPARE(model.rootTask(), newRoot);
        QVERIFY(!newRoot->parent());
        QCOMPARE(holder.count(), 0);
        QCOMPARE(newRoot->mode(), int(Task::ModeAutomatic));
        QCOMPARE(model.repository().findElement(QStringLiteral("E")), newRoot);
        QVERIFY(!model.repository().findElement(QStringLiteral("D")));
        QCOMPARE(model.name(), QStringLiteral("New"));
    }
};

QTEST_GUILESS_MAIN(TestTaskModel)
#include "tst_taskModel.moc"
