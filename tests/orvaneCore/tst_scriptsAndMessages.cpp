// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/ScriptingModel.h"
#include "orvaneCore/projectMessages.h"

#include "basic/strings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

/// The project's scripts folder and its messages folder.
class TestScriptsAndMessages : public QObject
{
    Q_OBJECT

private slots:
    void sameNamedScriptsGetNumberedFiles();
    void nameCharactersFilesCannotHoldAreDropped();
    void deletedScriptsDoNotComeBack();
    void unwritableScriptFailsTheWrite();
    void listedNamesLeadingOutsideAreNotRead();
    void messageFileNameCarriesStampUserAndExpiry();
    void twoMessagesInOneMinuteBothStay();
    void expiredMessagesAreNotListed();
    void projectSavesAndListsMessages();
};

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

void TestScriptsAndMessages::sameNamedScriptsGetNumberedFiles()
{
    QTemporaryDir dir;
    orvaneCore::ScriptingModel model;
    for (const char* code : { "a();", "b();", "c();" })
        model.addScript({ QStringLiteral("Check"), QString::fromLatin1(code) });
    const QString folder = dir.filePath(QStringLiteral("p.scripts"));
    QVERIFY(model.writeScripts(folder));
    QCOMPARE(orvaneCore::ScriptingModel::readScriptFileList(folder),
        QStringList({ "Check.js", "Check~(1).js", "Check~(2).js" }));
    QCOMPARE(readText(folder + "/Check~(2).js"), QStringLiteral("c();"));

    orvaneCore::ScriptingModel readBack;
    readBack.readScripts(folder);
    QCOMPARE(readBack.rowCount(), 3);
    QCOMPARE(readBack.scripts().at(1).name, QStringLiteral("Check~(1)"));
    QCOMPARE(readBack.scripts().at(1).code, QStringLiteral("b();"));
}

void TestScriptsAndMessages::nameCharactersFilesCannotHoldAreDropped()
{
    QTemporaryDir dir;
    orvaneCore::ScriptingModel model;
    model.addScript({ QStringLiteral("a/b:c"), QStringLiteral("x = 1;\ny = 2;") });
    model.addScript({ QStringLiteral("<>?\"|\\*"), QStringLiteral("z();") });
    QVERIFY(model.writeScripts(dir.path()));
    orvaneCore::ScriptingModel readBack;
    readBack.readScripts(dir.path());
    QCOMPARE(readBack.rowCount(), 2);
    QCOMPARE(readBack.scripts().at(0).name, QStringLiteral("abc"));
    QCOMPARE(readBack.scripts().at(0).code, QStringLiteral("x = 1;\ny = 2;"));
    QCOMPARE(readBack.scripts().at(1).name, QString());
}

void TestScriptsAndMessages::deletedScriptsDoNotComeBack()
{
    QTemporaryDir dir;
    orvaneCore::ScriptingModel model;
    model.addScript({ QStringLiteral("Check"), QStringLiteral("a();") });
    QVERIFY(model.writeScripts(dir.path()));
    model.removeScript(0);
    QVERIFY(model.writeScripts(dir.path()));
    orvaneCore::ScriptingModel readBack;
    readBack.addScript({ QStringLiteral("stale"), QString() });
    readBack.readScripts(dir.path());
    QCOMPARE(readBack.rowCount(), 0);
}

void TestScriptsAndMessages::unwritableScriptFailsTheWrite()
{
    QTemporaryDir dir;
    // A folder in the way of the script file keeps it from being written.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Check.js")));
    orvaneCore::ScriptingModel model;
    model.addScript({ QStringLiteral("Check"), QStringLiteral("a();") });
    model.addScript({ QStringLiteral("Other"), QStringLiteral("b();") });
    QVERIFY(!model.writeScripts(dir.path()));
    QCOMPARE(orvaneCore::ScriptingModel::readScriptFileList(dir.path()),
        QStringList({ "Other.js" }));
}

void TestScriptsAndMessages::listedNamesLeadingOutsideAreNotRead()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("s"));
    QVERIFY(QDir().mkpath(folder));
    QFile outside(dir.filePath(QStringLiteral("secret.js")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("secret");
    outside.close();
    QFile list(folder + "/scriptFiles.xml");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("<scriptFiles><file>../secret.js</file><file>missing.js</file></scriptFiles>");
    list.close();
    orvaneCore::ScriptingModel model;
    model.readScripts(folder);
    QCOMPARE(model.rowCount(), 0);
}

void TestScriptsAndMessages::messageFileNameCarriesStampUserAndExpiry()
{
    const QDateTime at(QDate(2021, 3, 3), QTime(14, 5, 31));
    QCOMPARE(orvaneCore::messageFileName(at, QStringLiteral("mk"), QDate(2021, 3, 10)),
        QStringLiteral("msg_2021-03-03-14-05_mk_2021-03-10.html"));
    QCOMPARE(orvaneCore::messageFileName(at, QStringLiteral("mk"), QDate()),
        QStringLiteral("msg_2021-03-03-14-05_mk.html"));
}

void TestScriptsAndMessages::twoMessagesInOneMinuteBothStay()
{
    QTemporaryDir dir;
    const QDateTime at(QDate(2021, 3, 3), QTime(14, 5));
    basic::ErrorCode error;
    const QString first = orvaneCore::writeMessageFile(
        dir.path(), QStringLiteral("<p>one</p>"), at, QStringLiteral("mk"), QDate(), error);
    QVERIFY(error.succeeded());
    const QString second = orvaneCore::writeMessageFile(
        dir.path(), QStringLiteral("<p>two</p>"), at.addSecs(20), QStringLiteral("mk"), QDate(), error);
    QVERIFY(error.succeeded());
    QVERIFY(first != second);
    QCOMPARE(readText(first), QStringLiteral("<p>one</p>"));
    QCOMPARE(readText(second), QStringLiteral("<p>two</p>"));
    QCOMPARE(orvaneCore::listMessageFiles(dir.path(), at.date()).size(), 2);
}

void TestScriptsAndMessages::expiredMessagesAreNotListed()
{
    QTemporaryDir dir;
    const QStringList names { "msg_2021-03-01-10-00_mk_2021-03-02.html",
        "msg_2021-03-01-10-00_mk_2021-03-03.html", "msg_2021-03-01-10-00_mk.html",
        "msg_2021-03-01-10-00_m_k_not-a-date.html", "other_2021-03-01-10-00_mk.html" };
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    for (const QString& path : orvaneCore::listMessageFiles(dir.path(), QDate(2021, 3, 3)))
        listed.append(QFileInfo(path).fileName());
    QCOMPARE(listed,
        QStringList({ "msg_2021-03-01-10-00_m_k_not-a-date.html",
            "msg_2021-03-01-10-00_mk.html", "msg_2021-03-01-10-00_mk_2021-03-03.html" }));
}

void TestScriptsAndMessages::projectSavesAndListsMessages()
{
    QTemporaryDir dir;
    orvaneCore::NavigatorProject project;
    project.projectInfo().setFileName(dir.filePath(QStringLiteral("Tower.pfs")));
    project.setClock([] { return QDateTime(QDate(2021, 3, 3), QTime(14, 5)); });
    QSignalSpy changed(&project, &orvaneCore::NavigatorProject::projectLogMessagesChanged);
    QCOMPARE(project.saveMessage(QString(), QDate()), 0);
    QCOMPARE(project.saveMessage(QStringLiteral("<b>kept</b>"), QDate(2021, 3, 10)), 1);
    QCOMPARE(project.saveMessage(QStringLiteral("<b>gone</b>"), QDate(2021, 3, 2)), 1);
    project.reloadProjectMessages();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(project.messageFiles(),
        QStringList({ dir.filePath("Tower.messages/msg_2021-03-03-14-05_" + basic::userName()
            + "_2021-03-10.html") }));
}

QTEST_MAIN(TestScriptsAndMessages)
#include "tst_scriptsAndMessages.moc"
