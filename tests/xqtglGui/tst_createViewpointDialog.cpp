// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/CreateViewpointDialog.h"
#include "xqtglGui/ViewpointDialogQuestions.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace xqtglGui;

class TestCreateViewpointDialog : public QObject
{
    Q_OBJECT

private slots:
    void optionsSetTheInitialState_data();
    void optionsSetTheInitialState();
    void buttonsAcceptAndReject();
    void questionsHandBackTheDialogsChoices_data();
    void questionsHandBackTheDialogsChoices();
};

void TestCreateViewpointDialog::optionsSetTheInitialState_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("offer");
    QTest::addColumn<bool>("dimensioning");
    QTest::newRow("defaults of a save") << true << false << false << false;
    QTest::newRow("with measurements") << true << false << true << true;
    QTest::newRow("selection only") << false << true << false << false;
}

void TestCreateViewpointDialog::optionsSetTheInitialState()
{
    QFETCH(bool, visible);
    QFETCH(bool, selected);
    QFETCH(bool, offer);
    QFETCH(bool, dimensioning);
    CreateViewpointDialog::Options options;
    options.saveVisible = visible;
    options.saveSelected = selected;
    options.offerDimensioning = offer;
    options.saveDimensioning = dimensioning;
    CreateViewpointDialog dialog(nullptr, options);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Viewpoint"));
    QCOMPARE(dialog.saveVisible(), visible);
    QCOMPARE(dialog.saveSelected(), selected);
    QCOMPARE(dialog.findChild<QFrame*>("frameSaveDimensions")->isHidden(), !offer);
    QCOMPARE(dialog.saveDimensioning(), dimensioning);
    QVERIFY(dialog.name().isEmpty());
}

void TestCreateViewpointDialog::buttonsAcceptAndReject()
{
    CreateViewpointDialog dialog(nullptr, {});
    dialog.findChild<QLineEdit*>("lineEditName")->setText("North");
    dialog.findChild<QPushButton*>("pushButtonOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QStringLiteral("North"));
    dialog.findChild<QPushButton*>("pushButtonCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCreateViewpointDialog::questionsHandBackTheDialogsChoices_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("created") << true;
    QTest::newRow("cancelled") << false;
}

void TestCreateViewpointDialog::questionsHandBackTheDialogsChoices()
{
    QFETCH(bool, accept);
    // Answers the dialog as soon as it runs modally.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<CreateViewpointDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>("lineEditName")->setText("East");
        dialog->findChild<QCheckBox*>("checkBoxSaveSelected")->setChecked(true);
        dialog->findChild<QPushButton*>(accept ? "pushButtonOK" : "pushButtonCancel")->click();
    });
    ViewpointDialogQuestions questions;
    xqtgl::IViewpointQuestions::NewViewpoint choice;
    choice.name = "proposal";
    QCOMPARE(questions.askNewViewpoint(nullptr, choice), accept);
    QCOMPARE(choice.name, accept ? QStringLiteral("East") : QStringLiteral("proposal"));
    QCOMPARE(choice.saveSelected, accept);
    QVERIFY(choice.saveVisible);
    QVERIFY(!choice.saveDimensioning);
}

QTEST_MAIN(TestCreateViewpointDialog)
#include "tst_createViewpointDialog.moc"
