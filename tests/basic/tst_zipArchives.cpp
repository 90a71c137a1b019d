// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/zipArchives.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingProgress.h"
#include "testFiles.h"

#include <quacrc32.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

Q_DECLARE_METATYPE(basic::ArchiveLimits)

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

// Every entry below the folder (files with their bytes, folders, links with their targets, and
// the permissions of each), to show that a folder is exactly as it was.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> result;
    result.insert(QStringLiteral("."), QFileInfo::exists(folder) ? "exists" : "missing");
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray state = QByteArray::number(int(info.permissions())) + ' ';
        if (info.isSymLink())
            state += "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            state += "folder";
        else
            state += "file " + testFiles::read(info.filePath());
        result.insert(QDir(folder).relativeFilePath(info.filePath()), state);
    }
    return result;
}

// The fields of a zip entry's headers that the tests change: both the local header and the
// central directory carry them.
enum class HeaderField { Crc, UncompressedSize };

// Sets the field of the named entry in both its headers, or renames the entry to a name of the
// same length; false when the entry was not found twice.
bool patchEntry(QByteArray& zip, const QByteArray& name, HeaderField field, quint32 value,
    const QByteArray& newName = QByteArray())
{
    struct Layout
    {
        QByteArray signature;
        int crc, uncompressedSize, nameLength, name;
    };
    const Layout layouts[2] = { { QByteArray("PK\x03\x04", 4), 14, 22, 26, 30 },
        { QByteArray("PK\x01\x02", 4), 16, 24, 28, 46 } };
    int found = 0;
    for (const Layout& layout : layouts) {
        for (int at = zip.indexOf(layout.signature); at >= 0;
             at = zip.indexOf(layout.signature, at + 4)) {
            uchar* header = reinterpret_cast<uchar*>(zip.data() + at);
            const int length = qFromLittleEndian<quint16>(header + layout.nameLength);
            if (zip.mid(at + layout.name, length) != name)
                continue;
            if (!newName.isEmpty())
                zip.replace(at + layout.name, length, newName);
            else
                qToLittleEndian<quint32>(value,
                    header + (field == HeaderField::Crc ? layout.crc : layout.uncompressedSize));
            ++found;
        }
    }
    return found == 2;
}

QByteArray archiveBytes(const QList<QPair<QString, QByteArray>>& entries)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("a.zip"));
    return writeArchive(path, entries) ? testFiles::read(path) : QByteArray();
}

// The entry names of the central directory with their general-purpose flags, as stored.
QList<QPair<QByteArray, quint16>> centralDirectory(const QByteArray& zip)
{
    QList<QPair<QByteArray, quint16>> result;
    const QByteArray signature("PK\x01\x02", 4);
    for (int at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
        const uchar* header = reinterpret_cast<const uchar*>(zip.constData() + at);
        result.append({ zip.mid(at + 46, qFromLittleEndian<quint16>(header + 28)),
            qFromLittleEndian<quint16>(header + 8) });
    }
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
    void failedExtractionLeavesEverythingAsItWas_data();
    void failedExtractionLeavesEverythingAsItWas();
    void fullDiskLeavesEverythingAsItWas();
    void refusalIsExplainedOnTheProgressSink();
    void extractionReplacesFilesAndLeavesNothingBeside();
    void compressionLeavesLinksOut();
    void namesBeyondAsciiAreMarkedAsUtf8();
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
    QTest::newRow("control character") << "a\x01b.txt";
    QTest::newRow("line feed") << "topic/a\nb.txt";
    QTest::newRow("delete character") << "a\x7f.txt";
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

void TestZipArchives::failedExtractionLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("target");
    QTest::addColumn<basic::ArchiveLimits>("limits");
    QTest::addColumn<int>("code");
    const basic::ArchiveLimits defaults;
    const QString existing = QStringLiteral("target");
    const QString missing = QStringLiteral("target/new/inner");

    // An entry whose checksum does not match its data, after entries that replace a file and
    // make folders.
    QByteArray damaged = archiveBytes(
        { { "keep.txt", "replaced" }, { "p/q/r.txt", "deep" }, { "bad.txt", "some data" } });
    QVERIFY(patchEntry(damaged, "bad.txt", HeaderField::Crc, QuaCrc32().calculate("other data")));
    QTest::newRow("damaged entry after a replaced file") << damaged << existing << defaults << -4;
    QTest::newRow("damaged entry into a new folder") << damaged << missing << defaults << -4;

    // The entry "x" is a file, so the folder of "x/y.txt" cannot be made: this fails while the
    // files are moved in, after keep.txt was replaced.
    const QByteArray clash
        = archiveBytes({ { "keep.txt", "replaced" }, { "x", "file" }, { "x/y.txt", "inside" } });
    QTest::newRow("file where a folder is needed") << clash << existing << defaults << -5;

    QByteArray nul = archiveBytes({ { "keep.txt", "replaced" }, { "aQb", "nul" } });
    QVERIFY(patchEntry(nul, "aQb", HeaderField::Crc, 0, QByteArray("a\0b", 3)));
    QTest::newRow("name with NUL") << nul << existing << defaults << -2;

    // The entry "sub" over the folder of that name.
    QTest::newRow("file over a folder")
        << archiveBytes({ { "new.txt", "n" }, { "sub", "s" } }) << existing << defaults << -2;

    const QByteArray three = archiveBytes({ { "keep.txt", "1" }, { "b", "2" }, { "c", "3" } });
    basic::ArchiveLimits twoEntries;
    twoEntries.maxEntryCount = 2;
    QTest::newRow("too many entries") << three << existing << twoEntries << -3;

    const QByteArray zeros
        = archiveBytes({ { "keep.txt", "x" }, { "zeros", QByteArray(100000, 0) } });
    basic::ArchiveLimits small;
    small.maxTotalSize = 50000;
    QTest::newRow("too many bytes") << zeros << existing << small << -3;
    basic::ArchiveLimits ratio;
    ratio.ratioFreeSize = 1000;
    ratio.maxExpansionRatio = 10;
    QTest::newRow("expands too far") << zeros << existing << ratio << -3;

    // A tiny archive declaring 4 GB, as a zip bomb does: the default limits refuse it.
    QByteArray bomb = archiveBytes({ { "keep.txt", "x" }, { "zeros", QByteArray(1000, 0) } });
    QVERIFY(patchEntry(bomb, "zeros", HeaderField::UncompressedSize, 0xFFFFFFF0u));
    QTest::newRow("declares gigabytes") << bomb << existing << defaults << -3;

    // Data that runs past the size the entry declares is stopped.
    QByteArray longer
        = archiveBytes({ { "keep.txt", "replaced" }, { "long", QByteArray(10000, 'a') } });
    QVERIFY(patchEntry(longer, "long", HeaderField::UncompressedSize, 100));
    QTest::newRow("data past the declared size") << longer << existing << defaults << -4;
}

void TestZipArchives::failedExtractionLeavesEverythingAsItWas()
{
    QFETCH(QByteArray, zip);
    QFETCH(QString, target);
    QFETCH(basic::ArchiveLimits, limits);
    QFETCH(int, code);
    // The folder around the target as well: nothing may be left beside it either.
    const QString work = m_dir->path() + QStringLiteral("/work");
    QVERIFY(testFiles::write(work + QStringLiteral("/target/keep.txt"), "earlier"));
    QVERIFY(testFiles::write(work + QStringLiteral("/target/sub/old.txt"), "old"));
    const QString archive = m_dir->path() + QStringLiteral("/archive.zip");
    QVERIFY(testFiles::write(archive, zip));
    const QMap<QString, QByteArray> before = snapshot(work);

    QStringList written { QStringLiteral("stale") };
    const basic::ErrorCode result = basic::extractZipArchive(
        archive, work + QLatin1Char('/') + target, nullptr, limits, written);
    QCOMPARE(result.code, code);
    QVERIFY(!result.message().isEmpty());
    QVERIFY(written.isEmpty());
    QCOMPARE(snapshot(work), before);
}

void TestZipArchives::fullDiskLeavesEverythingAsItWas()
{
    const QString work = m_dir->path() + QStringLiteral("/work");
    const QString target = work + QStringLiteral("/target");
    QVERIFY(testFiles::write(target + QStringLiteral("/keep.txt"), "earlier"));
    const QString archive = m_dir->path() + QStringLiteral("/archive.zip");
    QVERIFY(writeArchive(
        archive, { { "keep.txt", "replaced" }, { "p/large.bin", QByteArray(64 * 1024, 'x') } }));
    const QMap<QString, QByteArray> before = snapshot(work);

    QStringList written;
    basic::ErrorCode result;
    {
        testSupport::FileSizeLimit limit(16 * 1024);
        QVERIFY(limit.ok());
        result
            = basic::extractZipArchive(archive, target, nullptr, basic::ArchiveLimits(), written);
    }
    QCOMPARE(result.code, -5);
    QVERIFY2(
        result.message().contains(QStringLiteral("p/large.bin")), qPrintable(result.message()));
    QCOMPARE(snapshot(work), before);
}

void TestZipArchives::refusalIsExplainedOnTheProgressSink()
{
    const QString archive = m_dir->path() + QStringLiteral("/bomb.zip");
    QByteArray bomb = archiveBytes({ { "zeros", QByteArray(1000, 0) } });
    QVERIFY(patchEntry(bomb, "zeros", HeaderField::UncompressedSize, 0xFFFFFFF0u));
    QVERIFY(testFiles::write(archive, bomb));
    testSupport::RecordingProgress progress;
    const QString target = m_dir->path() + QStringLiteral("/target");
    QVERIFY(basic::extractZipArchive(archive, target, &progress).isEmpty());
    QCOMPARE(progress.lines.size(), 1);
    QVERIFY2(progress.lines.first().contains(QStringLiteral("4294967280")),
        qPrintable(progress.lines.first()));
    QVERIFY(!QFile::exists(target));
}

void TestZipArchives::extractionReplacesFilesAndLeavesNothingBeside()
{
    const QString work = m_dir->path() + QStringLiteral("/work");
    const QString target = work + QStringLiteral("/target");
    QVERIFY(testFiles::write(target + QStringLiteral("/keep.txt"), "earlier"));
    QVERIFY(testFiles::write(target + QStringLiteral("/other.txt"), "other"));
    const QString archive = m_dir->path() + QStringLiteral("/archive.zip");
    QVERIFY(writeArchive(archive,
        { { "keep.txt", "first" }, { "p/", QByteArray() }, { "p/q.txt", "q" },
            { "keep.txt", "second" } }));

    QCOMPARE(basic::extractZipArchive(archive, target, nullptr),
        (QStringList { target + QStringLiteral("/keep.txt"), target + QStringLiteral("/p/"),
            target + QStringLiteral("/p/q.txt"), target + QStringLiteral("/keep.txt") }));
    // A later entry of the same name wins, as when the files are written one after the other.
    QCOMPARE(testFiles::read(target + QStringLiteral("/keep.txt")), QByteArray("second"));
    QCOMPARE(testFiles::read(target + QStringLiteral("/other.txt")), QByteArray("other"));
    QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "target" });
    QCOMPARE(filesBelow(target), (QStringList { "keep.txt", "other.txt", "p/q.txt" }));
}

void TestZipArchives::compressionLeavesLinksOut()
{
    const QString folder = m_dir->path() + QStringLiteral("/linked");
    const QString secret = m_dir->path() + QStringLiteral("/secret.txt");
    QVERIFY(testFiles::write(secret, "secret content"));
    QVERIFY(testFiles::write(folder + QStringLiteral("/a.txt"), "a"));
    QVERIFY(QFile::link(secret, folder + QStringLiteral("/b.txt")));
    QVERIFY(QFile::link(m_source, folder + QStringLiteral("/issue")));
    const QString archive = m_dir->path() + QStringLiteral("/linked.zip");

    QVERIFY(basic::compressDirectory(folder, archive, nullptr, true));
    QCOMPARE(basic::archiveFileList(archive), QStringList { "a.txt" });
    QVERIFY(!testFiles::read(archive).contains("secret"));
}

void TestZipArchives::namesBeyondAsciiAreMarkedAsUtf8()
{
    const QString folder = m_dir->path() + QStringLiteral("/names");
    const QString umlaut = QStringLiteral("Gr\u00f6\u00dfe \u20ac.txt");
    const QString subFolder = QStringLiteral("Ordner \u00e4");
    QVERIFY(testFiles::write(folder + QLatin1Char('/') + umlaut, "1"));
    QVERIFY(testFiles::write(folder + QStringLiteral("/plain.txt"), "2"));
    QVERIFY(
        testFiles::write(folder + QLatin1Char('/') + subFolder + QStringLiteral("/x.txt"), "3"));
    const QString archive = m_dir->path() + QStringLiteral("/names.zip");
    QVERIFY(basic::compressDirectory(folder, archive, nullptr, true));

    // Bit 11 of the flags says that the name is UTF-8; the names are stored as UTF-8 bytes.
    QMap<QByteArray, bool> utf8;
    for (const auto& entry : centralDirectory(testFiles::read(archive)))
        utf8.insert(entry.first, (entry.second & 0x800) != 0);
    const QMap<QByteArray, bool> expected { { umlaut.toUtf8(), true }, { "plain.txt", true },
        { (subFolder + QLatin1Char('/')).toUtf8(), true },
        { (subFolder + QStringLiteral("/x.txt")).toUtf8(), true } };
    QCOMPARE(utf8, expected);

    // An archive of ASCII names only is written as before, without the flag.
    const QString plain = m_dir->path() + QStringLiteral("/plain.zip");
    QVERIFY(basic::compressDirectory(m_source, plain, nullptr, true));
    for (const auto& entry : centralDirectory(testFiles::read(plain)))
        QCOMPARE(entry.second & 0x800, 0);

    const QString target = m_dir->path() + QStringLiteral("/back");
    QCOMPARE(basic::extractZipArchive(archive, target, nullptr).size(), 4);
    QCOMPARE(testFiles::read(target + QLatin1Char('/') + umlaut), QByteArray("1"));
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
