// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/LagInfo.h"
#include "model/links/ObjectRelation.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace model;
using testSupport::Item;
using testSupport::TestProject;

/// Relations between scheduled objects and the objects their relation texts name.
class TestObjectRelation : public QObject
{
    Q_OBJECT

private slots:
    void relationTextsNameObjects_data();
    void relationTextsNameObjects();
    void linksBelongToTheRelation();
};

void TestObjectRelation::relationTextsNameObjects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::newRow("lag and code") << "2dFS12"
                                  << "12" << int(LagInfo::LinkFS) << 2.0 << int(LagInfo::Days);
    QTest::newRow("reference alone") << " 12 "
                                     << "12" << int(LagInfo::LinkFS) << 9.0 << int(LagInfo::Hours);
    QTest::newRow("code alone") << "SS"
                                << "SS" << int(LagInfo::LinkFS) << 0.0 << int(LagInfo::Minutes);
    QTest::newRow("uuid keeps its case")
        << "SSa1b2-ffee"
        << "a1b2-ffee" << int(LagInfo::LinkSS) << 0.0 << int(LagInfo::Days);
    QTest::newRow("unknown") << "FS99"
                             << "" << int(LagInfo::LinkFS) << 0.0 << int(LagInfo::Days);
}

void TestObjectRelation::relationTextsNameObjects()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(int, unit);
    TestProject project(DomainActivities);
    std::vector<std::unique_ptr<Item>> items;
    for (const char* id : { "12", "SS", "a1b2-ffee" }) {
        items.push_back(std::make_unique<Item>(&project.root(), id));
        project.repository().addElement(items.back().get());
    }
    ObjectRelation relation(&project);
    LagInfo lag(LagInfo::LinkFF, 9.0, LagInfo::Hours);
    Element* element = relation.findRelatedObject(text, lag);
    QCOMPARE(element ? element->id() : QString(), found);
    QCOMPARE(lag.type, type);
    QCOMPARE(lag.value, value);
    QCOMPARE(lag.unit, unit);
}

void TestObjectRelation::linksBelongToTheRelation()
{
    TestProject project(DomainActivities);
    ObjectRelation relation(&project);
    Item a(nullptr, "a"), b(nullptr, "b");
    QVERIFY(relation.links().addLink(&a, &b, "U", QDateTime::currentDateTime()));
    QCOMPARE(relation.links().countLinkedObjects(&a), 1);
    QCOMPARE(relation.links().parent(), nullptr);
    QCOMPARE(relation.project(), &project);
    QCOMPARE(project.linkSet()->countLinkedObjects(&a), 0);
    LagInfo lag;
    QCOMPARE(ObjectRelation(nullptr).findRelatedObject("12", lag), nullptr);
}

QTEST_GUILESS_MAIN(TestObjectRelation)
#include "tst_objectRelation.moc"
