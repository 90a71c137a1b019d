// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/projectLock.h"

#include "basic/strings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The lock file that tells other program instances that a project is open.
class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void lockHoldsUserSessionAndTime();
    void secondCreateReportsTheExistingLock();
    void sameUserInAnotherSessionIsForeign();
    void ownLockIsRemoved();
    void missingLockCountsAsRemoved();
    void emptyProjectPathDoesNothing();
    void settingAsideTwiceInOneMinuteFails();
    void unreadableDateGivesEmptyValue();
    void relativePathUsesCurrentFolder();
    void unwritableFolderGivesMinusTwo();

private:
    QString projectFile() const { return m_dir->filePath(QStringLiteral("site.old.pfs")); }
    QString lockFile() const { return m_dir->filePath(QStringLiteral("site.old.lock")); }
    void writeLock(const QByteArray& content) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProjectLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProjectLock::writeLock(const QByteArray& content) const
{
    QFile file(lockFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestProjectLock::lockHoldsUserSessionAndTime()
{
    orvaneCore::NavigatorProject project;
    int code = 99;
    QString message;
    QVERIFY(project.createProjectLock(projectFile(), code, message));
    QCOMPARE(code, 0);

    QFile file(lockFile());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), basic::userName());
    QCOMPARE(lines.at(1), project.sessionId());
    QVERIFY(QDateTime::fromString(lines.at(2), Qt::ISODate).isValid());
}

void TestProjectLock::secondCreateReportsTheExistingLock()
{
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(project.createProjectLock(projectFile(), code, message));
    QFile file(lockFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();

    QVERIFY(!project.createProjectLock(projectFile(), code, message));
    QCOMPARE(code, -3);
    QCOMPARE(message.count(QStringLiteral("<tr>")), 2);
    QVERIFY(message.contains(QStringLiteral("Project already opened by</td><td><b>%1</b>")
                                 .arg(basic::userName().toHtmlEscaped())));
    QVERIFY(message.contains(QStringLiteral("Project was opened on</td><td><tt>")));
    QVERIFY(message.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    file.seek(0);
    QCOMPARE(file.readAll(), before);
}

void TestProjectLock::sameUserInAnotherSessionIsForeign()
{
    orvaneCore::NavigatorProject first;
    orvaneCore::NavigatorProject second;
    int code = 0;
    QString message;
    QVERIFY(first.createProjectLock(projectFile(), code, message));

    QVERIFY(!second.removeProjectLock(projectFile(), code, message));
    QCOMPARE(code, -5);
    QCOMPARE(message, QStringLiteral("Locked by a different user or session."));
    QVERIFY(QFile::exists(lockFile()));

    QVERIFY(!second.createProjectLock(projectFile(), code, message));
    QCOMPARE(code, -3);
    QVERIFY(message.contains(basic::userName().toHtmlEscaped()));
}

void TestProjectLock::ownLockIsRemoved()
{
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(project.createProjectLock(projectFile(), code, message));
    QVERIFY(project.removeProjectLock(projectFile(), code, message));
    QCOMPARE(code, 0);
    QVERIFY(!QFile::exists(lockFile()));
}

void TestProjectLock::missingLockCountsAsRemoved()
{
    orvaneCore::NavigatorProject project;
    int code = 5;
    QString message;
    QVERIFY(project.removeProjectLock(projectFile(), code, message));
    QCOMPARE(code, 0);
}

void TestProjectLock::emptyProjectPathDoesNothing()
{
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(!project.createProjectLock(QString(), code, message));
    QCOMPARE(code, -1);
    QVERIFY(!project.removeProjectLock(QString(), code, message));
    QCOMPARE(code, -1);
    project.moveProjectLockAside(QString(), code);
    QCOMPARE(code, -1);
}

void TestProjectLock::settingAsideTwiceInOneMinuteFails()
{
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(project.createProjectLock(projectFile(), code, message));
    project.moveProjectLockAside(projectFile(), code);
    QCOMPARE(code, 1);
    QVERIFY(!QFile::exists(lockFile()));
    const QStringList aside = QDir(m_dir->path()).entryList({ "site.old~*.lock" });
    QCOMPARE(aside.size(), 1);
    QVERIFY(
        QRegularExpression("^site\\.old~\\d{8}-\\d{4}\\.lock$").match(aside.first()).hasMatch());

    project.moveProjectLockAside(projectFile(), code);
    QCOMPARE(code, -2); // no lock file

    // A second lock set aside in the same minute meets the first one's name. The names of this
    // and the next minute are both taken, so the outcome does not depend on the clock.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& time : { now, now.addSecs(60) }) {
        QFile taken(m_dir->filePath(
            "site.old~" + time.toString(QStringLiteral("yyyyMMdd-hhmm")) + ".lock"));
        QVERIFY(taken.exists() || taken.open(QIODevice::WriteOnly));
    }
    QVERIFY(project.createProjectLock(projectFile(), code, message));
    project.moveProjectLockAside(projectFile(), code);
    QCOMPARE(code, -2);
    QVERIFY(QFile::exists(lockFile()));
}

void TestProjectLock::unreadableDateGivesEmptyValue()
{
    writeLock("someone <b>\r\nsession\r\nyesterday");
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(!project.createProjectLock(projectFile(), code, message));
    QCOMPARE(code, -3);
    QVERIFY(message.contains(QStringLiteral("<b>someone &lt;b&gt;</b>")));
    QVERIFY(message.endsWith(QStringLiteral("<td><tt></tt></td></tr>")));

    // A lock with missing lines is foreign and stays.
    writeLock("");
    QVERIFY(!project.removeProjectLock(projectFile(), code, message));
    QCOMPARE(code, -5);
}

void TestProjectLock::relativePathUsesCurrentFolder()
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    const QString lock = orvaneCore::projectLockFileName(QStringLiteral("site.pfs"));
    QDir::setCurrent(before);
    QCOMPARE(lock, QDir(m_dir->path()).absolutePath() + QStringLiteral("/site.lock"));
}

void TestProjectLock::unwritableFolderGivesMinusTwo()
{
    const QString missing = m_dir->filePath(QStringLiteral("missing/site.pfs"));
    orvaneCore::NavigatorProject project;
    int code = 0;
    QString message;
    QVERIFY(!project.createProjectLock(missing, code, message));
    QCOMPARE(code, -2);
    QVERIFY(message.startsWith(QStringLiteral("Could not open [")));
    QVERIFY(message.endsWith(QStringLiteral("missing/site.lock] for writing.")));
}

QTEST_MAIN(TestProjectLock)
#include "tst_projectLock.moc"
