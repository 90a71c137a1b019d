// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/files.h"

#include "support/FileSizeLimit.h"
#include "testFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

enum class Failure { WriterGivesUp, DiskFull, DiskFullAtLastFlush };

// The names in the folder, so a side file left behind shows.
QStringList filesIn(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files); }

} // namespace

Q_DECLARE_METATYPE(Failure)

/// Whole files written so that a failure never costs the earlier file.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void writtenFileReplacesTheEarlierOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        QVERIFY(testFiles::write(path, "old and longer"));
        const basic::ErrorCode result = basic::writeFileSafely(path, QByteArray("new"));
        QCOMPARE(result.code, basic::ErrorCode::successCode);
        QVERIFY(result.succeeded());
        QCOMPARE(testFiles::read(path), QByteArray("new"));
        QCOMPARE(filesIn(dir), QStringList { "a.txt" });
    }

    void writerGetsTheOpenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("b.txt");
        const basic::ErrorCode result = basic::writeFileSafely(
            path,
            [](QIODevice& file) {
                return file.isWritable() && file.write("one ") == 4 && file.write("two") == 3;
            },
            QIODevice::Text);
        QVERIFY(result.succeeded());
        QCOMPARE(testFiles::read(path), QByteArray("one two"));
    }

    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("the writer gives up") << Failure::WriterGivesUp << true;
        QTest::newRow("the disk is full") << Failure::DiskFull << true;
        QTest::newRow("the writer gives up, no earlier file") << Failure::WriterGivesUp << false;
        QTest::newRow("the disk is full, no earlier file") << Failure::DiskFull << false;
        // Small writes stay in the file's buffer; only the flush before the commit meets the
        // full disk.
        QTest::newRow("the disk fills at the last flush")
            << Failure::DiskFullAtLastFlush << true;
    }

    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(Failure, failure);
        QFETCH(bool, earlierFile);
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        if (earlierFile)
            QVERIFY(testFiles::write(path, "earlier"));

        basic::ErrorCode result;
        if (failure == Failure::WriterGivesUp) {
            result = basic::writeFileSafely(path, [](QIODevice& file) {
                file.write("half of it");
                return false;
            });
        } else if (failure == Failure::DiskFull) {
            testSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            result = basic::writeFileSafely(path, QByteArray(64 * 1024, 'x'));
        } else {
            testSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            result = basic::writeFileSafely(path, [](QIODevice& file) {
                for (int i = 0; i < 80; ++i) {
                    if (file.write(QByteArray(100, 'x')) != 100)
                        return false;
                }
                return true;
            });
        }

        QCOMPARE(result.code, basic::fileNotWrittenCode);
        QVERIFY(!result.message().isEmpty());
        QCOMPARE(QFile::exists(path), earlierFile);
        if (earlierFile)
            QCOMPARE(testFiles::read(path), QByteArray("earlier"));
        QCOMPARE(filesIn(dir), earlierFile ? QStringList { "c.txt" } : QStringList());
    }

    void unopenableFileIsAnOpenFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no/such/folder/d.txt";
        QTest::newRow("a folder in its place") << "folder";
    }

    void unopenableFileIsAnOpenFailure()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        bool called = false;
        const basic::ErrorCode result
            = basic::writeFileSafely(dir.filePath(name), [&called](QIODevice&) {
                  called = true;
                  return true;
              });
        QCOMPARE(result.code, basic::fileNotOpenedCode);
        QVERIFY(!result.message().isEmpty());
        QVERIFY(!called);
        QVERIFY(filesIn(dir).isEmpty());
    }

    void failureTextNamesThePathAndTheReason()
    {
        QTemporaryDir dir;
        // A path with a place marker of its own stays as it is.
        const QString path = dir.filePath("no/such/%2 folder/e.txt");
        const basic::ErrorCode result = basic::writeFileSafely(
            path, [](QIODevice&) { return true; }, QIODevice::NotOpen, "Cannot save %1: %2");
        QCOMPARE(result.code, basic::fileNotOpenedCode);
        const QString prefix = "Cannot save " + path + ": ";
        QVERIFY2(result.message().startsWith(prefix), qPrintable(result.message()));
        QVERIFY(result.message().size() > prefix.size());
    }

    void xmlDocumentIsIndentedByTwo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.xml");
        const basic::ErrorCode result = basic::writeXmlFileSafely(path, [](QXmlStreamWriter& w) {
            w.writeStartElement("a");
            w.writeEmptyElement("b");
            w.writeEndElement();
        });
        QVERIFY(result.succeeded());
        QCOMPARE(testFiles::read(path),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b/>\n</a>\n"));

        // A document the disk cannot take keeps the earlier one.
        basic::ErrorCode full;
        {
            testSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            full = basic::writeXmlFileSafely(path, [](QXmlStreamWriter& w) {
                w.writeStartElement("a");
                w.writeCharacters(QString(64 * 1024, 'x'));
                w.writeEndElement();
            });
        }
        QCOMPARE(full.code, basic::fileNotWrittenCode);
        QVERIFY(testFiles::read(path).endsWith("</a>\n"));
        QVERIFY(testFiles::read(path).size() < 100);
    }

    void namedSuccess()
    {
        const basic::ErrorCode plain = basic::ErrorCode::success();
        QCOMPARE(plain.code, 1);
        QVERIFY(plain.message().isEmpty());
        const basic::ErrorCode ok = basic::ErrorCode::success("OK");
        QVERIFY(ok.succeeded());
        QCOMPARE(ok.message(), QString("OK"));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
