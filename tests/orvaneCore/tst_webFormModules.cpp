// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "basic/IUserQuestions.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

/// Web-form module archives unpacked into the project's module folder.
class TestWebFormModules : public QObject
{
    Q_OBJECT

private slots:
    void modulesAreUnpackedBesideTheProject();
    void unsafeEntryWritesNothing();
    void projectWithoutFileAsksNothing();
    void secondDialogStartsInFolderOfFirstArchive();
};

namespace {

bool writeArchive(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// Records the start folders of the file questions and answers with the given archive.
class ArchiveQuestions : public basic::FixedUserQuestions
{
public:
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        startFolders.append(folder);
        return basic::FixedUserQuestions::openFileName(title, folder, filter);
    }
    QStringList startFolders;
};

} // namespace

void TestWebFormModules::modulesAreUnpackedBesideTheProject()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("forms.zip"));
    QVERIFY(writeArchive(archive, { { "survey/index.html", "<html/>" } }));
    orvaneCore::NavigatorProject project;
    project.projectInfo().setFileName(dir.filePath(QStringLiteral("p/Tower.pfs")));
    const QStringList written = project.importWebFormModuleArchive(archive);
    QCOMPARE(written.size(), 1);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("p/orvane.modules/survey/index.html"))));
}

void TestWebFormModules::unsafeEntryWritesNothing()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("forms.zip"));
    QVERIFY(writeArchive(archive, { { "good.html", "a" }, { "../x", "evil" } }));
    orvaneCore::NavigatorProject project;
    project.projectInfo().setFileName(dir.filePath(QStringLiteral("p/Tower.pfs")));
    QVERIFY(project.importWebFormModuleArchive(archive).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("p/x"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("p/orvane.modules/good.html"))));
}

void TestWebFormModules::projectWithoutFileAsksNothing()
{
    ArchiveQuestions questions;
    basic::IUserQuestions* before = basic::setUserQuestions(&questions);
    orvaneCore::NavigatorProject project;
    project.importWebFormModule();
    basic::setUserQuestions(before);
    QVERIFY(questions.startFolders.isEmpty());
}

void TestWebFormModules::secondDialogStartsInFolderOfFirstArchive()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("archives")));
    const QString archive = dir.filePath(QStringLiteral("archives/forms.zip"));
    QVERIFY(writeArchive(archive, { { "a.html", "a" } }));
    ArchiveQuestions questions;
    questions.fileName = archive;
    basic::IUserQuestions* before = basic::setUserQuestions(&questions);
    orvaneCore::NavigatorProject project;
    project.projectInfo().setFileName(dir.filePath(QStringLiteral("Tower.pfs")));
    project.importWebFormModule();
    project.importWebFormModule();
    basic::setUserQuestions(before);
    QCOMPARE(questions.startFolders.size(), 2);
    QCOMPARE(questions.startFolders.last(), QFileInfo(archive).absolutePath());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("orvane.modules/a.html"))));
}

QTEST_MAIN(TestWebFormModules)
#include "tst_webFormModules.moc"
