// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBimGui/SavingProgressDialog.h"

#include "dialogTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using domainBimGui::SavingProgressDialog;
using testSupport::LogPart;

namespace {

const QString tableStart = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\">");

QString row(int number, const QString& text)
{
    return QStringLiteral("<tr><td align=\"right\">%1. </td><td>%2").arg(number).arg(text);
}

} // namespace

class TestSavingProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void stepsFormANumberedTable()
    {
        SavingProgressDialog dialog;
        dialog.addSavingStep("Project data");
        QCOMPARE(dialog.logHtml(), tableStart + row(1, "Project data"));
        QCOMPARE(dialog.stepCount(), 1);

        // The trailing line break of the step's messages goes, whatever its case.
        dialog.message("written<BR>");
        dialog.addSavingStep("Models");
        QCOMPARE(dialog.logHtml(),
            tableStart + row(1, "Project data") + "written</td></tr>" + row(2, "Models"));
        QCOMPARE(dialog.stepCount(), 2);
        auto* log = dialog.findChild<QTextBrowser*>("textBrowser");
        QVERIFY(log->toPlainText().contains("2. "));
    }

    void aStepAfterTheEndOfTheTableStartsANewOneAtOne()
    {
        SavingProgressDialog dialog;
        dialog.addSavingStep("A");
        dialog.addSavingStep("B");
        dialog.endSavingSteps();
        QCOMPARE(dialog.stepCount(), 0);
        dialog.addSavingStep("C");
        QVERIFY(dialog.logHtml().endsWith("</table>" + tableStart + row(1, "C")));
        QCOMPARE(dialog.stepCount(), 1);
    }

    void theContextPrecedesMessagesButNotErrors()
    {
        SavingProgressDialog dialog;
        dialog.setMessageContext("IFC:");
        dialog.message("done");
        QCOMPARE(dialog.logHtml(), QStringLiteral("IFC:done"));
        dialog.error("failed");
        QCOMPARE(
            dialog.logHtml(), QStringLiteral("IFC:done<font color=\"#ff0000\">failed</font><br>"));
        QCOMPARE(dialog.messageContext(), QStringLiteral("IFC:"));
        // Steps go through message and so carry the context too.
        dialog.addSavingStep("Step");
        QVERIFY(dialog.logHtml().endsWith("IFC:" + tableStart + row(1, "Step")));
    }

    void theStatusLineShowsTheLastStatus()
    {
        SavingProgressDialog dialog;
        auto* status = dialog.findChild<QLabel*>("labelProgress");
        QVERIFY(status->text().isEmpty());
        dialog.statusMessage("Writing models ...");
        QCOMPARE(status->text(), QStringLiteral("Writing models ..."));
        QVERIFY(dialog.logHtml().isEmpty());
        QVERIFY(!dialog.isCanceled());
    }

    void finishWithADelayClosesByItself()
    {
        SavingProgressDialog dialog;
        auto* close = dialog.findChild<QPushButton*>("pushButtonClose");
        QVERIFY(close->isHidden());
        dialog.message("Project saved.");
        const bool stillOpen = testSupport::finishAndCheckLater(
            dialog, [&dialog] { dialog.finish(20); }, 2000);
        QVERIFY(!stillOpen);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!close->isHidden());
        QVERIFY(dialog.findChild<QLabel*>("labelProgress")->isHidden());
    }

    void aClickIntoTheLogKeepsTheWindowOpen_data()
    {
        QTest::addColumn<LogPart>("part");
        QTest::addColumn<bool>("wheel");
        QTest::newRow("press on the viewport") << LogPart::Viewport << false;
        QTest::newRow("wheel on the viewport") << LogPart::Viewport << true;
        QTest::newRow("press on the scroll bar") << LogPart::ScrollBar << false;
        QTest::newRow("wheel on the log view") << LogPart::View << true;
    }
    void aClickIntoTheLogKeepsTheWindowOpen()
    {
        QFETCH(LogPart, part);
        QFETCH(bool, wheel);
        SavingProgressDialog dialog;
        dialog.show();
        testSupport::touchLog(dialog, part, wheel);
        QVERIFY(dialog.isClicked());
        const bool stillOpen = testSupport::finishAndCheckLater(
            dialog, [&dialog] { dialog.finish(20); }, 200);
        QVERIFY(stillOpen);
        QVERIFY(!dialog.isVisible());
    }

    void finishWithoutDelayWaitsForClose()
    {
        SavingProgressDialog dialog;
        const bool stillOpen = testSupport::finishAndCheckLater(
            dialog, [&dialog] { dialog.finish(0); }, 200);
        QVERIFY(stillOpen);
    }
};

QTEST_MAIN(TestSavingProgressDialog)
#include "tst_savingProgressDialog.moc"
