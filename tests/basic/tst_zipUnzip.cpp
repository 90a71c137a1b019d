// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ZipUnzip.h"
#include "support/RecordingProgress.h"
#include "testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Reads a packed file byte by byte, without QDataStream: big-endian lengths, UTF-16BE strings.
struct PackedFile
{
    QString error;
    quint32 uncompressedSize = 0;
    QByteArray zlibHeader;
    QString root;
    qint32 count = -1;
    QList<QPair<QString, QByteArray>> entries;

    static PackedFile read(const QString& path)
    {
        PackedFile result;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = QStringLiteral("cannot open");
            return result;
        }
        const QByteArray bytes = file.readAll();
        int pos = 0;
        quint32 outer = 0;
        if (!takeU32(bytes, pos, outer) || pos + qint64(outer) != bytes.size()) {
            result.error = QStringLiteral("outer length does not match the file");
            return result;
        }
        const QByteArray compressed = bytes.mid(pos);
        if (compressed.size() < 6) {
            result.error = QStringLiteral("compressed block too short");
            return result;
        }
        int cpos = 0;
        takeU32(compressed, cpos, result.uncompressedSize);
        result.zlibHeader = compressed.mid(4, 2);
        const QByteArray payload = qUncompress(compressed);
        if (payload.size() != int(result.uncompressedSize)) {
            result.error = QStringLiteral("payload size differs from its header");
            return result;
        }
        pos = 0;
        if (!takeString(payload, pos, result.root)) {
            result.error = QStringLiteral("bad root");
            return result;
        }
        quint32 count = 0;
        if (!takeU32(payload, pos, count)) {
            result.error = QStringLiteral("bad count");
            return result;
        }
        result.count = qint32(count);
        while (pos < payload.size()) {
            QString entryPath;
            quint32 size = 0;
            if (!takeString(payload, pos, entryPath) || !takeU32(payload, pos, size)
                || pos + qint64(size) > payload.size()) {
                result.error = QStringLiteral("bad entry");
                return result;
            }
            result.entries.append({ entryPath, payload.mid(pos, int(size)) });
            pos += int(size);
        }
        return result;
    }

    static bool takeU32(const QByteArray& bytes, int& pos, quint32& value)
    {
        if (pos + 4 > bytes.size())
            return false;
        value = qFromBigEndian<quint32>(bytes.constData() + pos);
        pos += 4;
        return true;
    }

    static bool takeString(const QByteArray& bytes, int& pos, QString& text)
    {
        quint32 size = 0;
        if (!takeU32(bytes, pos, size))
            return false;
        if (size == 0xFFFFFFFF) {
            text = QString();
            return true;
        }
        if (size % 2 != 0 || pos + qint64(size) > bytes.size())
            return false;
        text.clear();
        for (quint32 i = 0; i < size; i += 2)
            text.append(QChar(qFromBigEndian<quint16>(bytes.constData() + pos + i)));
        pos += int(size);
        return true;
    }
};

} // namespace

class TestZipUnzip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void packedFileHoldsRootCountAndEntries();
    void emptyListPacksRootAndZero();
    void missingFileStopsBeforeWriting();
    void missingFilesAreSkippedOnRequest();
    void failedPackingKeepsTheEarlierFile();
    void unwritableTargetIsReported();
    void compressBytesUsesQtCompressedForm();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_project;
};

void TestZipUnzip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = m_dir->path() + QStringLiteral("/project");
    QVERIFY(testFiles::write(m_project + QStringLiteral("/site.pfs"), "<project/>"));
    QVERIFY(testFiles::write(m_project + QStringLiteral("/site.global/config.xml"), "<config/>"));
    QVERIFY(testFiles::write(m_project + QStringLiteral("/site.global/empty.txt"), QByteArray()));
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char(i * 7 % 256));
    QVERIFY(testFiles::write(m_project + QStringLiteral("/Modelle/h\u00e4user.bin"), binary));
}

void TestZipUnzip::packedFileHoldsRootCountAndEntries()
{
    const QString reference = m_project + QStringLiteral("/site.pfs");
    const QStringList files { reference, m_project + QStringLiteral("/site.global/empty.txt"),
        m_project + QStringLiteral("/Modelle/h\u00e4user.bin"),
        m_project + QStringLiteral("/site.global/config.xml") };
    const QString output = m_dir->path() + QStringLiteral("/site.vqa");
    testSupport::RecordingProgress sink;

    const basic::ErrorCode result
        = basic::ZipUnzip::compressFiles(output, reference, files, false, &sink);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.message(), QStringLiteral("OK"));

    const PackedFile packed = PackedFile::read(output);
    QVERIFY2(packed.error.isEmpty(), qPrintable(packed.error));
    // zlib stream written at level 5: compression-level bits 1 in the header.
    QCOMPARE(packed.zlibHeader, QByteArray("\x78\x5e"));
    QCOMPARE(packed.root, QDir(m_project).absolutePath());
    QVERIFY(!packed.root.endsWith(QLatin1Char('/')));
    // The empty file has no entry and is not counted.
    QCOMPARE(packed.count, 3);
    QCOMPARE(packed.entries.size(), 3);
    const QStringList expectedOrder { files.at(0), files.at(2), files.at(3) };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(packed.entries.at(i).first, expectedOrder.at(i));
        QVERIFY(packed.entries.at(i).first.startsWith(packed.root + QLatin1Char('/')));
        QCOMPARE(packed.entries.at(i).second, testFiles::read(expectedOrder.at(i)));
    }

    QStringList expectedLines;
    for (const QString& path : files)
        expectedLines.append(QStringLiteral("Add file [%1]").arg(path));
    expectedLines.append(QStringLiteral("Compress file ... "));
    QCOMPARE(sink.lines, expectedLines);
}

void TestZipUnzip::emptyListPacksRootAndZero()
{
    const QString output = m_dir->path() + QStringLiteral("/empty.vqa");
    const basic::ErrorCode result = basic::ZipUnzip::compressFiles(
        output, m_project + QStringLiteral("/site.pfs"), {}, false);
    QCOMPARE(result.code, 1);
    const PackedFile packed = PackedFile::read(output);
    QVERIFY2(packed.error.isEmpty(), qPrintable(packed.error));
    QCOMPARE(packed.root, QDir(m_project).absolutePath());
    QCOMPARE(packed.count, 0);
    QVERIFY(packed.entries.isEmpty());
}

void TestZipUnzip::missingFileStopsBeforeWriting()
{
    const QString missing = m_project + QStringLiteral("/gone.xml");
    const QString output = m_dir->path() + QStringLiteral("/site.vqa");
    testSupport::RecordingProgress sink;
    const basic::ErrorCode result
        = basic::ZipUnzip::compressFiles(output, m_project + QStringLiteral("/site.pfs"),
            { m_project + QStringLiteral("/site.pfs"), missing }, false, &sink);
    QCOMPARE(result.code, -1);
    QCOMPARE(result.message(), QStringLiteral("File [%1] does not exist!").arg(missing));
    QVERIFY(!QFile::exists(output));
    QVERIFY(sink.lines.isEmpty());
}

void TestZipUnzip::missingFilesAreSkippedOnRequest()
{
    const QString output = m_dir->path() + QStringLiteral("/site.vqa");
    const QString kept = m_project + QStringLiteral("/site.global/config.xml");
    const basic::ErrorCode result
        = basic::ZipUnzip::compressFiles(output, m_project + QStringLiteral("/site.pfs"),
            { m_project + QStringLiteral("/gone.xml"), kept, m_project + QStringLiteral("/gone2") },
            true);
    QCOMPARE(result.code, 2);
    QCOMPARE(result.message(),
        QStringLiteral("Some files were omitted because they could not be found."));
    const PackedFile packed = PackedFile::read(output);
    QVERIFY2(packed.error.isEmpty(), qPrintable(packed.error));
    QCOMPARE(packed.count, 1);
    QCOMPARE(packed.entries.size(), 1);
    QCOMPARE(packed.entries.at(0).first, kept);
    QCOMPARE(packed.entries.at(0).second, QByteArray("<config/>"));
}

void TestZipUnzip::failedPackingKeepsTheEarlierFile()
{
    // A folder listed as a file exists but cannot be read: the packing fails after it started,
    // and the packed file of an earlier run must come through untouched.
    const QString output = m_dir->path() + QStringLiteral("/site.vqa");
    QVERIFY(testFiles::write(output, "earlier packed project"));
    const QString folder = m_project + QStringLiteral("/site.global");
    const basic::ErrorCode result
        = basic::ZipUnzip::compressFiles(output, m_project + QStringLiteral("/site.pfs"),
            { m_project + QStringLiteral("/site.pfs"), folder }, false);
    QCOMPARE(result.code, -1);
    QCOMPARE(
        result.message(), QStringLiteral("File [%1] could not be opened for reading.").arg(folder));
    QCOMPARE(testFiles::read(output), QByteArray("earlier packed project"));
}

void TestZipUnzip::unwritableTargetIsReported()
{
    const QString output = m_dir->path() + QStringLiteral("/no/such/folder/site.vqa");
    const basic::ErrorCode result
        = basic::ZipUnzip::compressFiles(output, m_project + QStringLiteral("/site.pfs"),
            { m_project + QStringLiteral("/site.pfs") }, false);
    QCOMPARE(result.code, -4);
    QCOMPARE(
        result.message(), QStringLiteral("File [%1] could not be opened for writing.").arg(output));
    QVERIFY(!QFile::exists(output));
}

void TestZipUnzip::compressBytesUsesQtCompressedForm()
{
    const QByteArray data = QByteArray("quantity take-off ").repeated(100);
    const QByteArray packed = basic::compressBytes(data, 9);
    QCOMPARE(qFromBigEndian<quint32>(packed.constData()), quint32(data.size()));
    QVERIFY(packed.size() < data.size());
    QCOMPARE(qUncompress(packed), data);
}

QTEST_GUILESS_MAIN(TestZipUnzip)
#include "tst_zipUnzip.moc"
