// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBimGui/ExportingDialog.h"

#include "dialogTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using domainBimGui::ExportingDialog;

class TestExportingDialog : public QObject
{
    Q_OBJECT

private slots:
    void abortIsRequestedWithoutClosing()
    {
        ExportingDialog dialog(nullptr, Qt::FramelessWindowHint);
        dialog.setAbortable(true);
        dialog.show();
        auto* button = dialog.findChild<QPushButton*>("pushButtonClose");
        QCOMPARE(button->text(), QStringLiteral("Abort"));
        QVERIFY(!dialog.isCanceled());
        button->click();
        QVERIFY(dialog.isCanceled());
        QVERIFY(dialog.isVisible());
        auto* log = dialog.findChild<QTextBrowser*>("textBrowser");
        QCOMPARE(log->toPlainText(), QStringLiteral("Abort request by user, please wait ..."));
        QVERIFY(log->toHtml().contains("#ff0000"));

        // Once finished, the same button closes the window.
        QString textAtClose;
        QTimer::singleShot(0, &dialog, [&] {
            textAtClose = button->text();
            button->click();
        });
        dialog.finish(0);
        QCOMPARE(textAtClose, QStringLiteral("Close"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void withoutAbortTheButtonWaitsForTheEnd()
    {
        ExportingDialog dialog;
        dialog.setAbortable(false);
        auto* button = dialog.findChild<QPushButton*>("pushButtonClose");
        QVERIFY(button->isHidden());
        bool shownAsClose = false;
        QTimer::singleShot(0, &dialog, [&] {
            shownAsClose = !button->isHidden() && button->text() == QStringLiteral("Close");
            button->click();
        });
        dialog.finish(0);
        QVERIFY(shownAsClose);
        QVERIFY(!dialog.isCanceled());
    }

    void progressIsShownInWholePercentCutOff_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("shown");
        QTest::newRow("0.999") << 0.999 << 99;
        QTest::newRow("half") << 0.5 << 50;
        QTest::newRow("done") << 1.0 << 100;
        QTest::newRow("start") << 0.0 << 0;
    }
    void progressIsShownInWholePercentCutOff()
    {
        QFETCH(double, fraction);
        ExportingDialog dialog;
        dialog.setProgress(fraction);
        QTEST(dialog.findChild<QProgressBar*>("progressBar")->value(), "shown");
    }

    void messagesIgnoreTheContext()
    {
        ExportingDialog dialog;
        dialog.setMessageContext("IFC: ");
        dialog.message("Writing walls");
        dialog.error("No geometry");
        QCOMPARE(dialog.messageContext(), QStringLiteral("IFC: "));
        auto* log = dialog.findChild<QTextBrowser*>("textBrowser");
        QCOMPARE(log->toPlainText(), QStringLiteral("Writing walls\nNo geometry"));
        dialog.statusMessage("Preparing Caches ...");
        QCOMPARE(dialog.findChild<QLabel*>("labelProgress")->text(),
            QStringLiteral("Preparing Caches ..."));
    }

    void finishWithADelayClosesUnlessTheLogWasTouched_data()
    {
        QTest::addColumn<bool>("touched");
        QTest::newRow("untouched") << false;
        QTest::newRow("clicked into the log") << true;
    }
    void finishWithADelayClosesUnlessTheLogWasTouched()
    {
        QFETCH(bool, touched);
        ExportingDialog dialog;
        dialog.setAbortable(true);
        dialog.show();
        if (touched)
            testSupport::touchLog(dialog, testSupport::LogPart::Viewport, false);
        const bool stillOpen = testSupport::finishAndCheckLater(
            dialog, [&dialog] { dialog.finish(20); }, touched ? 200 : 2000);
        QCOMPARE(stillOpen, touched);
        QVERIFY(!dialog.isCanceled());
    }
};

QTEST_MAIN(TestExportingDialog)
#include "tst_exportingDialog.moc"
