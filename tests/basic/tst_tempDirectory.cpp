// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/TempDirectory.h"
#include "testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestTempDirectory : public QObject
{
    Q_OBJECT

private slots:
    void folderIsCreatedOnceAndRemovedWithItsContents();
    void twoObjectsGetDifferentFolders();
    void removalLeavesLinkTargetsAlone();
    void missingFolderCountsAsRemoved();
};

void TestTempDirectory::folderIsCreatedOnceAndRemovedWithItsContents()
{
    QString path;
    {
        basic::TempDirectory temp;
        path = temp.path();
        QVERIFY(path.startsWith(QDir::tempPath() + QStringLiteral("/vq_")));
        QVERIFY(path.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(temp.path(), path);
        QVERIFY(testFiles::write(path + QStringLiteral("a.txt"), "a"));
        QVERIFY(testFiles::write(path + QStringLiteral(".hidden"), "h"));
        QVERIFY(testFiles::write(path + QStringLiteral("sub/deeper/.hidden/b.txt"), "b"));
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestTempDirectory::twoObjectsGetDifferentFolders()
{
    basic::TempDirectory first;
    basic::TempDirectory second;
    QVERIFY(!first.path().isEmpty());
    QVERIFY(first.path() != second.path());
    QVERIFY(QFileInfo(second.path()).isDir());
}

void TestTempDirectory::removalLeavesLinkTargetsAlone()
{
    QTemporaryDir outside;
    QVERIFY(testFiles::write(outside.path() + QStringLiteral("/keep.txt"), "keep"));
    QTemporaryDir holder;
    const QString folder = holder.path() + QStringLiteral("/doomed");
    QVERIFY(testFiles::write(folder + QStringLiteral("/x.txt"), "x"));
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("/linkedFolder")));
    QVERIFY(QFile::link(
        outside.path() + QStringLiteral("/keep.txt"), folder + QStringLiteral("/linkedFile")));

    QVERIFY(basic::removeDirectoryRecursively(folder));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList { "keep.txt" });

    // A link given as the folder itself is removed as a link.
    const QString link = holder.path() + QStringLiteral("/link");
    QVERIFY(QFile::link(outside.path(), link));
    QVERIFY(basic::removeDirectoryRecursively(link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));
}

void TestTempDirectory::missingFolderCountsAsRemoved()
{
    QTemporaryDir holder;
    QVERIFY(basic::removeDirectoryRecursively(holder.path() + QStringLiteral("/never")));
}

QTEST_GUILESS_MAIN(TestTempDirectory)
#include "tst_tempDirectory.moc"
