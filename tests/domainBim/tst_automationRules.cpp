// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/AutomationBase.h"
#include "domainBim/automation/Rule.h"
#include "domainBim/automation/ruleXml.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "../support/RecordingProgress.h"
#include "bimPropertyFixture.h"

#include <QTest>
#include <QUuid>
#include <QXmlStreamReader>

namespace {

/// Walls "a" and "b" and a slab "c" in the geometry domain, with scripts allowed.
struct RulesFixture : testSupport::BimPropertyFixture
{
    RulesFixture()
        : host(&project)
    {
        project.setScriptsAllowed(true);
        for (const QString& id : { "a", "b", "c" })
            addSurface(id);
        setValue("a", "Kind", model::DataTypeString, "Wall");
        setValue("b", "Kind", model::DataTypeString, "Wall");
        setValue("c", "Kind", model::DataTypeString, "Slab");
        host.pushProgress(&hostProgress);
    }

    template <typename RuleType> void filterWalls(RuleType& rule)
    {
        rule.filter
            = model::FilterPattern("Wall", model::PropertyTypeKey("Kind", model::DataTypeString));
        rule.domains = model::DomainGeometry;
    }

    domainBim::AutomationBase host;
    testSupport::RecordingProgress hostProgress;
    testSupport::RecordingProgress progress;
};

} // namespace

class TestAutomationRules : public QObject
{
    Q_OBJECT

private slots:
    void aSetRuleStoresWhatItsScriptAccepts_data();
    void aSetRuleStoresWhatItsScriptAccepts();
    void aSetRuleReportsFailingObjectsToTheHost();
    void aForEachRuleNeedsADomain();
    void aForEachRuleRunsForEveryFilteredObject();
    void aMissingDomainProjectFailsTheRule();
    void aThrowingScriptRuleStillFinishes();
    void aScriptRuleSeesTheListsAndTheMap();
    void rulesRunScriptsOnlyWhenTheProjectAllowsThem();
    void rulesAreReadFromTheirElements_data();
    void rulesAreReadFromTheirElements();
    void aListWithoutNameGetsANewOne();
};

void TestAutomationRules::aSetRuleStoresWhatItsScriptAccepts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("no script: every filtered object") << "" << QStringList { "a", "b" };
    QTest::newRow("blanks count as no script") << " \n " << QStringList { "a", "b" };
    QTest::newRow("the objects the script returns true for")
        << "orvaneThis.ID() == 'b'" << QStringList { "b" };
    QTest::newRow("a number selects nothing") << "1" << QStringList();
    QTest::newRow("a true text selects nothing") << "'true'" << QStringList();
}

void TestAutomationRules::aSetRuleStoresWhatItsScriptAccepts()
{
    QFETCH(QString, script);
    QFETCH(QStringList, ids);
    RulesFixture fixture;
    domainBim::RuleSet rule;
    fixture.filterWalls(rule);
    rule.name = "walls";
    rule.script = script;
    fixture.host.lists()->setList("walls", { fixture.geometry()->findElement("c") });

    int result = 0;
    rule.run(result, fixture.host, fixture.host.lists(), &fixture.progress);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.host.lists()->ids("walls"), ids);
}

void TestAutomationRules::aSetRuleReportsFailingObjectsToTheHost()
{
    RulesFixture fixture;
    domainBim::RuleSet rule;
    fixture.filterWalls(rule);
    rule.name = "walls";
    rule.script = "if (orvaneThis.ID() == 'a') throw 'no'; true";

    int result = 0;
    rule.run(result, fixture.host, fixture.host.lists(), &fixture.progress);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.host.lists()->ids("walls"), QStringList { "b" });
    QCOMPARE(fixture.hostProgress.lines,
        QStringList { "Object [a]\nUncaught exception at line 1\n: no" });
    QVERIFY(fixture.progress.lines.isEmpty());
    QCOMPARE(fixture.hostProgress.fractions, (QList<double> { 0, 1 }));
}

void TestAutomationRules::aForEachRuleNeedsADomain()
{
    RulesFixture fixture;
    domainBim::RuleForEach rule;
    rule.script = "orvaneMap.set('ran', true)";

    int result = 0;
    rule.run(result, fixture.host, nullptr, &fixture.progress);
    QCOMPARE(result, -1);
    QCOMPARE(fixture.progress.lines,
        QStringList({ "Run foreach ... ", "ERROR: Could not get list of domains for [unknown]." }));
    QVERIFY(!fixture.host.mapObject()->contains("ran"));
}

void TestAutomationRules::aForEachRuleRunsForEveryFilteredObject()
{
    RulesFixture fixture;
    domainBim::RuleForEach rule;
    fixture.filterWalls(rule);
    rule.script = "orvaneMap.set(orvaneThis.ID(), orvaneAPI.getPropertyValueAsString("
                  "orvaneThis.ID(), 'Kind', 'xs:string', false));\n"
                  "if (orvaneThis.ID() == 'b') throw 'stop';";

    int result = 0;
    rule.run(result, fixture.host, nullptr, &fixture.progress);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.host.mapObject()->keys(), QStringList({ "a", "b" }));
    QCOMPARE(fixture.host.mapObject()->get("a").toString(), QStringLiteral("Wall"));
    QCOMPARE(fixture.progress.lines,
        QStringList(
            { "Run foreach ... ", "Object [b][b] \nUncaught exception at line 2\n: stop", "OK." }));
    QCOMPARE(fixture.hostProgress.fractions, (QList<double> { 0, 0, 0.5, 1 }));
}

void TestAutomationRules::aMissingDomainProjectFailsTheRule()
{
    RulesFixture fixture;
    domainBim::RuleForEach rule;
    fixture.filterWalls(rule);
    // No quantity take-off without the configuration switching it on.
    rule.domains = model::DomainGeometry | model::DomainQto;
    rule.script = "orvaneMap.set(orvaneThis.ID(), 1)";

    int result = 0;
    rule.run(result, fixture.host, nullptr, &fixture.progress);
    QCOMPARE(result, -1);
    QCOMPARE(fixture.progress.lines.last(), QStringLiteral("ERROR."));
    // The other domains are still processed.
    QCOMPARE(fixture.host.mapObject()->keys(), QStringList({ "a", "b" }));

    domainBim::RuleSet set;
    set.filter = rule.filter;
    set.domains = rule.domains;
    set.name = "walls";
    set.run(result, fixture.host, fixture.host.lists(), nullptr);
    QCOMPARE(result, -1);
    QCOMPARE(fixture.host.lists()->count("walls"), 2);
}

void TestAutomationRules::aThrowingScriptRuleStillFinishes()
{
    RulesFixture fixture;
    domainBim::RuleScript rule;
    rule.script = "var a = 1;\nthrow new Error('broken');";

    int result = 0;
    rule.run(result, fixture.host, fixture.host.lists(), &fixture.progress);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.progress.lines,
        QStringList({ "Run script ... ",
            "Uncaught exception at line 2\nIn script [var a = 1;\nthrow new Error('broken');]\n"
            "Script value: Error: broken" }));
}

void TestAutomationRules::aScriptRuleSeesTheListsAndTheMap()
{
    RulesFixture fixture;
    fixture.host.lists()->setList("walls", { fixture.geometry()->findElement("a") });
    fixture.host.mapObject()->set("factor", 3);
    domainBim::RuleScript rule;
    rule.script = "console.log('counting'); orvaneList.count('walls') * orvaneMap.get('factor')";

    int result = 0;
    rule.run(result, fixture.host, fixture.host.lists(), &fixture.progress);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.progress.lines, QStringList({ "Run script ... ", "Result [3]" }));
    QCOMPARE(fixture.hostProgress.statusLines, QStringList { "counting" });
}

void TestAutomationRules::rulesRunScriptsOnlyWhenTheProjectAllowsThem()
{
    RulesFixture fixture;
    fixture.project.setScriptsAllowed(false);
    domainBim::RuleScript script;
    script.script = "orvaneMap.set('ran', 1)";
    int result = 0;
    script.run(result, fixture.host, fixture.host.lists(), &fixture.progress);
    QCOMPARE(result, -1);
    QVERIFY(!fixture.host.mapObject()->contains("ran"));

    // A set rule without a script runs no code.
    domainBim::RuleSet set;
    fixture.filterWalls(set);
    set.name = "walls";
    set.run(result, fixture.host, fixture.host.lists(), nullptr);
    QCOMPARE(result, 1);
    QCOMPARE(fixture.host.lists()->count("walls"), 2);
}

void TestAutomationRules::rulesAreReadFromTheirElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("checkInh");
    QTest::addColumn<int>("domains");
    QTest::addColumn<QString>("script");

    QTest::newRow("a script, trimmed") << "<src domain='geometry'>\n  var a = 1;\n</src>"
                                       << "script"
                                       << ""
                                       << "" << true << 1 << "var a = 1;";
    QTest::newRow("a list with a filter always counts inherited values")
        << "<list name='walls' pName='Kind' pType='xs:string' pattern='Wall' domain='geometry;qa'"
           " checkInh='0'>orvaneThis.ID() != ''</list>"
        << "set:walls"
        << "Kind:2"
        << "Wall" << true << 17 << "orvaneThis.ID() != ''";
    QTest::newRow("a list without property ignores the pattern")
        << "<list name='all' pattern='x' domain='all'/>"
        << "set:all"
        << ":-1"
        << "" << true << 0xffffff << "";
    QTest::newRow("a foreach keeps checkInh") << "<foreach pName='Kind' pType='xs:nothing'"
                                                 " pattern='W*' checkInh=' FALSE '/>"
                                              << "foreach"
                                              << "Kind:0"
                                              << "W*" << false << 0 << "";
    QTest::newRow("a foreach without checkInh counts inherited values")
        << "<foreach pName='Kind' pType='xs:double'/>"
        << "foreach"
        << "Kind:5"
        << "" << true << 0 << "";
    QTest::newRow("other elements give no rule") << "<rule/>"
                                                 << ""
                                                 << ""
                                                 << "" << true << 0 << "";
}

void TestAutomationRules::rulesAreReadFromTheirElements()
{
    QFETCH(QString, xml);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, pattern);
    QFETCH(bool, checkInh);
    QFETCH(int, domains);
    QFETCH(QString, script);

    QXmlStreamReader reader(xml);
    QVERIFY(reader.readNextStartElement());
    const std::unique_ptr<domainBim::Rule> rule = domainBim::readRule(reader);
    if (kind.isEmpty()) {
        QVERIFY(!rule);
        return;
    }
    QVERIFY(rule);
    QString readKind;
    if (dynamic_cast<domainBim::RuleScript*>(rule.get()))
        readKind = "script";
    else if (auto* set = dynamic_cast<domainBim::RuleSet*>(rule.get()))
        readKind = "set:" + set->name;
    else if (dynamic_cast<domainBim::RuleForEach*>(rule.get()))
        readKind = "foreach";
    QCOMPARE(readKind, kind);
    QCOMPARE(QStringLiteral("%1:%2").arg(rule->filter.key.name()).arg(rule->filter.key.dataType()),
        key.isEmpty() ? QStringLiteral(":-1") : key);
    QCOMPARE(rule->filter.pattern, pattern);
    QCOMPARE(rule->filter.checkInh, checkInh);
    QCOMPARE(rule->domains, domains);
    QCOMPARE(rule->script, script);
    QVERIFY(reader.isEndElement());
}

void TestAutomationRules::aListWithoutNameGetsANewOne()
{
    QXmlStreamReader reader(QStringLiteral("<list name=''/>"));
    QVERIFY(reader.readNextStartElement());
    const std::unique_ptr<domainBim::Rule> rule = domainBim::readRule(reader);
    auto* set = dynamic_cast<domainBim::RuleSet*>(rule.get());
    QVERIFY(set);
    QVERIFY(!QUuid::fromString(set->name).isNull());
}

QTEST_MAIN(TestAutomationRules)
#include "tst_automationRules.moc"
