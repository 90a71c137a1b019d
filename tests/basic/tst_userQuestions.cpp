// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/IUserQuestions.h"

#include <QtTest>

/// Code that asks the current instance never blocks: without a GUI the answers are fixed.
class TestUserQuestions : public QObject
{
    Q_OBJECT

private slots:
    void questionWithoutGuiTakesItsDefault_data();
    void questionWithoutGuiTakesItsDefault();
    void configuredButtonIsTakenOnlyWhenOffered();
    void fileFolderAndTextQuestionsAreCancelledUnlessAnswered();
    void installedInstanceIsAskedUntilRestored();
    void errorsAreRecordedLikeWarnings();
};

void TestUserQuestions::questionWithoutGuiTakesItsDefault_data()
{
    using Q = basic::IUserQuestions;
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::newRow("yes/no, no default") << int(Q::Yes | Q::No) << int(Q::NoButton);
    QTest::newRow("save/discard/cancel, cancel")
        << int(Q::Save | Q::Discard | Q::Cancel) << int(Q::Cancel);
    QTest::newRow("yes/no, yes") << int(Q::Yes | Q::No) << int(Q::Yes);
}

void TestUserQuestions::questionWithoutGuiTakesItsDefault()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QCOMPARE(
        basic::userQuestions().question("Title", "Text", buttons, defaultButton), defaultButton);
    QVERIFY(!basic::userQuestions().askYesNo("Title", "Text"));
}

void TestUserQuestions::configuredButtonIsTakenOnlyWhenOffered()
{
    using Q = basic::IUserQuestions;
    basic::FixedUserQuestions fixed;
    fixed.button = Q::Discard;
    QCOMPARE(fixed.question("Close", "Save?", Q::Save | Q::Discard | Q::Cancel, Q::Save),
        int(Q::Discard));
    QCOMPARE(fixed.question("Lock", "Continue?", Q::Yes | Q::No, Q::No), int(Q::No));
    QCOMPARE(fixed.asked, QStringList({ "Close: Save?", "Lock: Continue?" }));
}

void TestUserQuestions::fileFolderAndTextQuestionsAreCancelledUnlessAnswered()
{
    basic::FixedUserQuestions fixed;
    QVERIFY(fixed.openFileName("Open", "/tmp", "*.pfs").isEmpty());
    QVERIFY(fixed.existingDirectory("Folder", "/tmp").isEmpty());
    QVERIFY(fixed.saveFileName("Save", "/tmp/a.pfs", "*.pfs").isEmpty());
    bool accepted = true;
    QCOMPARE(fixed.textInput("Name", "Label", "given", &accepted), QString("given"));
    QVERIFY(!accepted);

    fixed.fileName = "/tmp/b.pfs";
    fixed.directory = "/tmp/dir";
    fixed.text = "typed";
    QCOMPARE(fixed.openFileName("Open", "/tmp", "*.pfs"), QString("/tmp/b.pfs"));
    QCOMPARE(fixed.existingDirectory("Folder", "/tmp"), QString("/tmp/dir"));
    QCOMPARE(fixed.textInput("Name", "Label", "given", &accepted), QString("typed"));
    QVERIFY(accepted);
}

void TestUserQuestions::installedInstanceIsAskedUntilRestored()
{
    basic::FixedUserQuestions mine;
    mine.yes = true;
    basic::IUserQuestions* previous = basic::setUserQuestions(&mine);
    QVERIFY(basic::userQuestions().askYesNo("Scripts", "Allow?"));
    QCOMPARE(mine.asked, QStringList("Scripts: Allow?"));
    basic::setUserQuestions(previous);
    QVERIFY(&basic::userQuestions() != &mine);
    basic::setUserQuestions(nullptr);
    QVERIFY(!basic::userQuestions().askYesNo("Scripts", "Allow?"));
}

void TestUserQuestions::errorsAreRecordedLikeWarnings()
{
    basic::FixedUserQuestions fixed;
    fixed.critical("Writing config file", "Could not write");
    fixed.information("Info", "Done");
    QCOMPARE(fixed.told, QStringList({ "Writing config file: Could not write", "Info: Done" }));
}

QTEST_GUILESS_MAIN(TestUserQuestions)
#include "tst_userQuestions.moc"
