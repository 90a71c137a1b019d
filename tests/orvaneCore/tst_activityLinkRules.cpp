// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/activityLinkRules.h"

#include "support/RecordingProgress.h"

#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/objects/Container.h"
#include "model/project/IProject.h"
#include "model/repository/SimpleModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// Link rules of the activities as older projects kept them in their visualisation file.
class TestActivityLinkRules : public QObject
{
    Q_OBJECT

private slots:
    void rulesAndAssignmentsAreRead();
    void missingFileReadsNothing();
};

void TestActivityLinkRules::rulesAndAssignmentsAreRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tower.vis.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<vis><lr ID=\"stray\"/><lrList>"
               "<lr ID=\"r1\" name=\"By code\" active=\"TRUE\" cadPName=\"Code\" cadPType=\"xs:string\""
               " taskPName=\"Nr\" taskPType=\"xs:int\"/>"
               "<lr ID=\"r2\" name=\"Off\" active=\"no\" cadPName=\"A\" cadPType=\"xs:nothing\"/>"
               "</lrList><lrMap><lrMapItem k=\"T-1\" v=\"r1\"/><lrMapItem k=\"T-9\" v=\"r1\"/>"
               "<lrMapItem k=\"T-1\" v=\"r9\"/></lrMap></vis>");
    file.close();

    orvaneCore::NavigatorProject project;
    model::IProject* activities = project.firstDomainProject(model::DomainActivities);
    QVERIFY(activities && activities->linkRuleModel());
    auto* tasks = new model::SimpleModel(QString(), QStringLiteral("test"));
    activities->addModel(tasks);
    auto* task = new model::Container(tasks->rootContainer(), QStringLiteral("T-1"), "task");
    tasks->repository().addElement(task);

    testSupport::RecordingProgress log;
    QCOMPARE(orvaneCore::readActivityLinkRules(path, activities, &log), 2);
    QCOMPARE(log.lines.size(), 1);
    model::LinkRuleModel& rules = *activities->linkRuleModel();
    model::LinkRule* byCode = rules.ruleById(QStringLiteral("r1"));
    QVERIFY(byCode);
    QVERIFY(byCode->isActive());
    QCOMPARE(byCode->name(), QStringLiteral("By code"));
    QCOMPARE(byCode->propertyRight(), model::PropertyTypeKey("Code", model::DataTypeString));
    QCOMPARE(byCode->propertyLeft(), model::PropertyTypeKey("Nr", model::DataTypeInt));
    model::LinkRule* off = rules.ruleById(QStringLiteral("r2"));
    QVERIFY(!off->isActive());
    QCOMPARE(off->propertyRight().dataType(), 0);
    QCOMPARE(rules.ruleOfElement(task, false, nullptr), byCode);
    QCOMPARE(rules.assignments().size(), 1);
    QVERIFY(!rules.ruleById(QStringLiteral("stray")));
}

void TestActivityLinkRules::missingFileReadsNothing()
{
    orvaneCore::NavigatorProject project;
    model::IProject* activities = project.firstDomainProject(model::DomainActivities);
    QCOMPARE(orvaneCore::readActivityLinkRules("/no/such.vis.xml", activities, nullptr), 0);
    QCOMPARE(activities->linkRuleModel()->rules().size(), 0);
}

QTEST_MAIN(TestActivityLinkRules)
#include "tst_activityLinkRules.moc"
