// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "domainBim/automation/PostProcessCD.h"
#include "domainBim/automation/PostProcessQA.h"
#include "domainClashDetection/ClashDetectionResultItem.h"
#include "domainQA/ObjectCheckResult.h"

#include "../support/RecordingProgress.h"
#include "bimPropertyFixture.h"

#include <QTest>

/// The scripts that clash and check runs attach to their results.
class TestResultScripts : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyClashScriptRunsNothing();
    void missingClashObjectsStandAsZeroOrAnEmptyWrapper();
    void aThrowReportsItsLine();
    void theLastValueIsLogged_data();
    void theLastValueIsLogged();
    void globalsSurviveToTheNextRun();
    void ruleFailuresMarkTheResultUntilTheNextSuccess();
    void aRuleWithoutResultItemFails();
    void checkScriptsSeeTheResultAndTheCheckedObject();
    void scriptsRunOnlyWhenTheProjectAllowsThem();
    void aRunawayScriptIsStopped();

private:
    static void run(domainBim::ResultScriptHost& host, basic::ErrorCode& result,
        const QString& script, basic::IProgress* progress);
};

namespace {

/// A clash between the fixture's surfaces "a" and "b" (either may be missing).
struct ClashFixture : testSupport::BimPropertyFixture
{
    ClashFixture()
        : clash(nullptr, "clash-1", "Clash 1")
    {
        project.setScriptsAllowed(true);
        clash.setLeftObject(addSurface("a", "Wall A"));
        clash.setRightObject(addSurface("b", "Wall B"));
    }

    domainClashDetection::ClashDetectionResultItem clash;
};

} // namespace

void TestResultScripts::run(domainBim::ResultScriptHost& host, basic::ErrorCode& result,
    const QString& script, basic::IProgress* progress)
{
    domainQA::ObjectCheckResult item(nullptr, "result-1", "Result 1");
    if (auto* cd = dynamic_cast<domainBim::PostProcessCD*>(&host)) {
        domainClashDetection::ClashDetectionResultItem clash(nullptr, "clash-1", "Clash 1");
        cd->run(result, &clash, script, progress);
    } else if (auto* qa = dynamic_cast<domainQA::IPostProcess*>(&host)) {
        qa->run(result, &item, script, progress);
    }
}

void TestResultScripts::anEmptyClashScriptRunsNothing()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessCD processor(&fixture.project);
    basic::ErrorCode result(-5, "earlier");
    processor.run(result, &fixture.clash, "  \n", &progress);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.message(), QStringLiteral("earlier"));
    QVERIFY(progress.lines.isEmpty());
}

void TestResultScripts::missingClashObjectsStandAsZeroOrAnEmptyWrapper()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessCD processor(&fixture.project);
    basic::ErrorCode result;

    processor.run(result, &fixture.clash,
        "orvaneThis.ID() + '|' + orvaneLeft.name() + '|' + orvaneRight.ID()", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [clash-1|Wall A|b]"));

    domainClashDetection::ClashDetectionResultItem orphan(nullptr, "clash-2", "Clash 2");
    processor.run(result, &orphan,
        "[typeof orvaneLeft, orvaneLeft ? 'true' : 'false', orvaneLeft == null,"
        " '[' + orvaneRight.ID() + ']', '[' + orvaneRight.name() + ']'].join(' ')",
        &progress);
    QCOMPARE(result.code, 1);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [number false false [] []]"));
}

void TestResultScripts::aThrowReportsItsLine()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessCD processor(&fixture.project);
    basic::ErrorCode result;
    processor.run(result, &fixture.clash, "var a = 1;\nvar b = 2;\nthrow 'boom';", &progress);
    QCOMPARE(result.code, -1);
    QVERIFY(result.message().isEmpty());
    QCOMPARE(progress.lines.last(),
        QStringLiteral("Object [clash-1]\nUncaught exception at line 3\n: boom"));
    QCOMPARE(
        progress.lines.last().split('\n').at(1), QStringLiteral("Uncaught exception at line 3"));
}

void TestResultScripts::theLastValueIsLogged_data()
{
    QTest::addColumn<bool>("clash");
    QTest::newRow("clash post-processing") << true;
    QTest::newRow("check post-processing") << false;
}

void TestResultScripts::theLastValueIsLogged()
{
    QFETCH(bool, clash);
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    basic::ErrorCode result;
    std::unique_ptr<domainBim::ResultScriptHost> host;
    if (clash)
        host = std::make_unique<domainBim::PostProcessCD>(&fixture.project);
    else
        host = std::make_unique<domainBim::PostProcessQA>(&fixture.project);
    run(*host, result, "var x = 3;\nx + 4", &progress);
    QCOMPARE(result.code, 1);
    QCOMPARE(progress.statusLines, QStringList { "Result [7]" });
    run(*host, result, "var y;", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [undefined]"));
}

void TestResultScripts::globalsSurviveToTheNextRun()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessCD processor(&fixture.project);
    basic::ErrorCode result;
    processor.run(
        result, &fixture.clash, "var seen = 40; function twice(v) { return 2 * v; }", &progress);
    processor.run(result, &fixture.clash, "twice(seen + 1)", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [82]"));
    // Another owner has an engine of its own.
    domainBim::PostProcessCD other(&fixture.project);
    other.run(result, &fixture.clash, "typeof seen", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [undefined]"));
}

void TestResultScripts::ruleFailuresMarkTheResultUntilTheNextSuccess()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::RuleEvaluatorQA evaluator(&fixture.project);
    domainQA::ObjectCheckResult item(nullptr, "result-1", "Result 1");
    basic::ErrorCode result;

    evaluator.run(result, &item, "orvaneResult.addMessage('checked');\nthrow 'bad'", &progress);
    QCOMPARE(result.code, -1);
    QCOMPARE(
        result.message(), QStringLiteral("Object [result-1]\nUncaught exception at line 2\n: bad"));
    QVERIFY(item.scriptFailed());
    QCOMPARE(progress.lines, QStringList { result.message() });

    evaluator.run(result, &item, "orvaneResult.setCheckState(3); orvaneResult.getLastMessageText()",
        &progress);
    QCOMPARE(result.code, 1);
    QVERIFY(result.message().isEmpty());
    QVERIFY(!item.scriptFailed());
    QCOMPARE(item.checkState(), 3);
    // A successful rule logs nothing.
    QCOMPARE(progress.lines.size(), 1);
}

void TestResultScripts::aRuleWithoutResultItemFails()
{
    ClashFixture fixture;
    domainBim::RuleEvaluatorQA evaluator(&fixture.project);
    basic::ErrorCode result(1, "old");
    evaluator.run(result, nullptr, "1", nullptr);
    QCOMPARE(result.code, -1);
    QCOMPARE(result.message(), QStringLiteral("No result item to be evaluated."));
}

void TestResultScripts::checkScriptsSeeTheResultAndTheCheckedObject()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessQA processor(&fixture.project);
    domainBim::RuleEvaluatorQA evaluator(&fixture.project);
    domainQA::ObjectCheckResult item(nullptr, "result-1", "Result 1");
    item.setCheckedElement(fixture.geometry()->findElement("a"));
    basic::ErrorCode result;

    processor.run(result, &item,
        "orvaneThis.ID() + '>' + orvaneThis.refID() + '=' + orvaneChecked.name()", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [result-1>a=Wall A]"));
    evaluator.run(result, &item, "console.log(orvaneThis.ID())", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("a"));

    domainQA::ObjectCheckResult unchecked(nullptr, "result-2", "Result 2");
    processor.run(result, &unchecked, "orvaneChecked === 0", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [true]"));
    evaluator.run(result, &unchecked, "if (orvaneThis !== 0) throw 'wrapped'", &progress);
    QCOMPARE(result.code, 1);
}

void TestResultScripts::scriptsRunOnlyWhenTheProjectAllowsThem()
{
    ClashFixture fixture;
    fixture.project.setScriptsAllowed(false);
    testSupport::RecordingProgress progress;
    domainBim::RuleEvaluatorQA evaluator(&fixture.project);
    domainQA::ObjectCheckResult item(nullptr, "result-1", "Result 1");
    basic::ErrorCode result;
    evaluator.run(result, &item, "orvaneResult.setCheckState(9)", &progress);
    QCOMPARE(result.code, -1);
    QCOMPARE(item.checkState(), 0);
    QCOMPARE(progress.lines.size(), 1);

    domainBim::PostProcessCD processor(&fixture.project);
    processor.run(result, &fixture.clash, "1", &progress);
    QCOMPARE(result.code, -1);
    QVERIFY(progress.statusLines.isEmpty());
}

void TestResultScripts::aRunawayScriptIsStopped()
{
    ClashFixture fixture;
    testSupport::RecordingProgress progress;
    domainBim::PostProcessQA processor(&fixture.project);
    processor.setScriptTimeLimit(50);
    domainQA::ObjectCheckResult item(nullptr, "result-1", "Result 1");
    basic::ErrorCode result;
    processor.run(result, &item, "while (true) {}", &progress);
    QCOMPARE(result.code, -1);
    QVERIFY(result.message().contains("Script stopped after 50 ms"));
    // The engine is usable afterwards.
    processor.run(result, &item, "1 + 1", &progress);
    QCOMPARE(progress.statusLines.last(), QStringLiteral("Result [2]"));
}

QTEST_MAIN(TestResultScripts)
#include "tst_resultScripts.moc"
