// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/zipArchives.h"
#include "support/RecordingProgress.h"
#include "testFiles.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes an archive entry by entry with QuaZip itself, so names the helpers would never write
// can be tried.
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

// Every file below the folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList result;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(QDir(folder).relativeFilePath(it.next()));
    result.sort();
    return result;
}

} // namespace

class TestZipArchives : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recursiveRoundTripKeepsTreeAndContent();
    void nonRecursiveWritesTopFilesOnly();
    void archiveInsideTheFolderLeavesItselfOut();
    void missingFolderGivesNoArchive();
    void unsafeEntryIsRefusedAndNothingIsWritten_data();
    void unsafeEntryIsRefusedAndNothingIsWritten();
    void linkInTargetCannotLeadOutside();
    void unreadableArchivesGiveEmptyLists();
    void singleEntryExtraction();
    void removeFilesStopsAtFirstFailure();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_source;
};

void TestZipArchives::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = m_dir->path() + QStringLiteral("/issue");
    QVERIFY(testFiles::write(m_source + QStringLiteral("/bcf.version"), "<Version/>"));
    QVERIFY(testFiles::write(m_source + QStringLiteral("/.hidden"), "not packed"));
    QVERIFY(testFiles::write(m_source + QStringLiteral("/topic/markup.bcf"), "<Markup/>"));
    QVERIFY(testFiles::write(m_source + QStringLiteral("/topic/empty.png"), QByteArray()));
    QByteArray big;
    for (int i = 0; i < 20000; ++i)
        big.append(char((i * 31) % 251));
    QVERIFY(testFiles::write(m_source + QStringLiteral("/topic/views/snapshot.png"), big));
}

void TestZipArchives::recursiveRoundTripKeepsTreeAndContent()
{
    const QString archive = m_dir->path() + QStringLiteral("/out/issue.bcfzip");
    testSupport::RecordingProgress compressing;
    QVERIFY(basic::compressDirectory(m_source, archive, &compressing, true));

    const QStringList names = basic::archiveFileList(archive);
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(sorted,
        (QStringList { "bcf.version", "topic/", "topic/empty.png", "topic/markup.bcf",
            "topic/views/", "topic/views/snapshot.png" }));
    // A folder's entry comes before its files.
    QVERIFY(names.indexOf("topic/") < names.indexOf("topic/markup.bcf"));
    QVERIFY(names.indexOf("topic/views/") < names.indexOf("topic/views/snapshot.png"));
    QStringList compressed = compressing.lines;
    compressed.sort();
    QCOMPARE(compressed,
        (QStringList { "Compressing file [bcf.version]", "Compressing file [empty.png]",
            "Compressing file [markup.bcf]", "Compressing file [snapshot.png]" }));

    const QString target = m_dir->path() + QStringLiteral("/extracted");
    testSupport::RecordingProgress extracting;
    const QStringList written = basic::extractZipArchive(archive, target, &extracting);
    QCOMPARE(written.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(written.at(i), target + QLatin1Char('/') + names.at(i));
        QCOMPARE(extracting.lines.at(i), QStringLiteral("Extracting file [%1]").arg(names.at(i)));
    }
    QVERIFY(written.contains(target + QStringLiteral("/topic/views/")));
    QCOMPARE(filesBelow(target),
        (QStringList {
            "bcf.version", "topic/empty.png", "topic/markup.bcf", "topic/views/snapshot.png" }));
    for (const QString& file : filesBelow(target))
        QCOMPARE(testFiles::read(target + QLatin1Char('/') + file),
            testFiles::read(m_source + QLatin1Char('/') + file));
}

void TestZipArchives::nonRecursiveWritesTopFilesOnly()
{
    const QString archive = m_dir->path() + QStringLiteral("/flat.zip");
    QVERIFY(basic::compressDirectory(m_source, archive, nullptr, false));
    QCOMPARE(basic::archiveFileList(archive), QStringList { "bcf.version" });
}

void TestZipArchives::archiveInsideTheFolderLeavesItselfOut()
{
    const QString archive = m_source + QStringLiteral("/topic/self.zip");
    QVERIFY(basic::compressDirectory(m_source + QStringLiteral("/topic"), archive, nullptr, false));
    QStringList first = basic::archiveFileList(archive);
    first.sort();
    QCOMPARE(first, (QStringList { "empty.png", "markup.bcf" }));
    // Written again over the earlier archive, which still is not packed into the new one.
    QVERIFY(basic::compressDirectory(m_source + QStringLiteral("/topic"), archive, nullptr, false));
    QStringList second = basic::archiveFileList(archive);
    second.sort();
    QCOMPARE(second, first);
    QCOMPARE(QDir(m_source + QStringLiteral("/topic")).entryList(QDir::Files | QDir::Hidden),
        (QStringList { "empty.png", "markup.bcf", "self.zip" }));
}

void TestZipArchives::missingFolderGivesNoArchive()
{
    const QString archive = m_dir->path() + QStringLiteral("/none.zip");
    QVERIFY(
        !basic::compressDirectory(m_dir->path() + QStringLiteral("/nope"), archive, nullptr, true));
    QVERIFY(!QFile::exists(archive));
}

void TestZipArchives::unsafeEntryIsRefusedAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("parent") << "../evil.txt";
    QTest::newRow("parent inside") << "topic/../../evil.txt";
    QTest::newRow("absolute") << (m_dir->path() + QStringLiteral("/evil.txt"));
    QTest::newRow("drive letter") << "C:/evil.txt";
    QTest::newRow("backslash parent") << "..\\evil.txt";
}

void TestZipArchives::unsafeEntryIsRefusedAndNothingIsWritten()
{
    QFETCH(QString, entry);
    QVERIFY(!basic::isSafeArchiveEntryName(entry));
    const QString archive = m_dir->path() + QStringLiteral("/bad.zip");
    QVERIFY(writeArchive(
        archive, { { "good.txt", "fine" }, { "topic/", QByteArray() }, { entry, "escaped" } }));
    const QString target = m_dir->path() + QStringLiteral("/target/inner");

    QVERIFY(basic::extractZipArchive(archive, target, nullptr).isEmpty());
    QVERIFY(!QFile::exists(target + QStringLiteral("/good.txt")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/topic")));
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/evil.txt")));
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/target/evil.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/evil.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("C:/evil.txt")));
}

void TestZipArchives::linkInTargetCannotLeadOutside()
{
    const QString outside = m_dir->path() + QStringLiteral("/outside");
    const QString target = m_dir->path() + QStringLiteral("/target");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::link(outside, target + QStringLiteral("/models")));
    QVERIFY(
        QFile::link(outside + QStringLiteral("/victim.txt"), target + QStringLiteral("/note.txt")));
    const QString archive = m_dir->path() + QStringLiteral("/linked.zip");

    QVERIFY(writeArchive(archive, { { "first.txt", "1" }, { "models/x.txt", "escaped" } }));
    QVERIFY(basic::extractZipArchive(archive, target, nullptr).isEmpty());
    QVERIFY(!QFile::exists(outside + QStringLiteral("/x.txt")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/first.txt")));

    QVERIFY(writeArchive(archive, { { "note.txt", "escaped" } }));
    QVERIFY(basic::extractZipArchive(archive, target, nullptr).isEmpty());
    QVERIFY(!QFile::exists(outside + QStringLiteral("/victim.txt")));
}

void TestZipArchives::unreadableArchivesGiveEmptyLists()
{
    const QString notZip = m_dir->path() + QStringLiteral("/plain.zip");
    QVERIFY(testFiles::write(notZip, "this is no archive"));
    const QString target = m_dir->path() + QStringLiteral("/target");
    QVERIFY(basic::extractZipArchive(notZip, target, nullptr).isEmpty());
    QVERIFY(basic::extractZipArchive(QString(), target, nullptr).isEmpty());
    QVERIFY(basic::archiveFileList(m_dir->path() + QStringLiteral("/missing.zip")).isEmpty());
    QVERIFY(basic::archiveFileList(notZip).isEmpty());
    QVERIFY(!QFile::exists(target));
}

void TestZipArchives::singleEntryExtraction()
{
    const QString archive = m_dir->path() + QStringLiteral("/issue.zip");
    QVERIFY(basic::compressDirectory(m_source, archive, nullptr, true));
    const QString target = m_dir->path() + QStringLiteral("/one/markup.xml");
    QVERIFY(testFiles::write(target, "earlier"));
    QVERIFY(basic::extractFileFromArchive(archive, "topic/markup.bcf", target));
    QCOMPARE(testFiles::read(target), QByteArray("<Markup/>"));
    const QString other = m_dir->path() + QStringLiteral("/one/other.xml");
    QVERIFY(!basic::extractFileFromArchive(archive, "topic/missing.bcf", other));
    QVERIFY(!QFile::exists(other));
}

void TestZipArchives::removeFilesStopsAtFirstFailure()
{
    const QString a = m_dir->path() + QStringLiteral("/a");
    const QString b = m_dir->path() + QStringLiteral("/b");
    QVERIFY(testFiles::write(a, "a"));
    QVERIFY(testFiles::write(b, "b"));
    QVERIFY(!basic::removeFiles({ a, m_dir->path() + QStringLiteral("/missing"), b }));
    QVERIFY(!QFile::exists(a));
    QVERIFY(QFile::exists(b));
    QVERIFY(basic::removeFiles({ b }));
    QVERIFY(!QFile::exists(b));
}

QTEST_GUILESS_MAIN(TestZipArchives)
#include "tst_zipArchives.moc"
