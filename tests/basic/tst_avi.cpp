// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Avi.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace Avi = basic::Avi;

namespace {

// A small reader of the RIFF structure, independent of the writer: it walks the chunks and lists,
// checks that every size stays inside its parent and collects what the tests look at.
struct ParsedAvi
{
    QString error;
    quint32 microSecondsPerFrame = 0;
    quint32 totalFrames = 0;
    quint32 streams = 0;
    QByteArray streamType;
    QByteArray streamHandler;
    quint32 scale = 0;
    quint32 rate = 0;
    quint32 length = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitCount = 0;
    quint32 compression = 0;
    quint32 moviPosition = 0; // of the "movi" code
    struct Chunk
    {
        QByteArray id;
        quint32 position; // of the chunk id
        QByteArray data;
    };
    QList<Chunk> frames;
    struct IndexEntry
    {
        QByteArray id;
        quint32 flags, offset, size;
    };
    QList<IndexEntry> index;
};

quint32 le32(const QByteArray& d, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}

quint16 le16(const QByteArray& d, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint16(p[0] | (p[1] << 8));
}

void parseList(const QByteArray& d, int begin, int end, const QByteArray& listType, ParsedAvi& avi)
{
    int at = begin;
    while (at < end && avi.error.isEmpty()) {
        if (at + 8 > end) {
            avi.error = QStringLiteral("chunk header past its list at %1").arg(at);
            return;
        }
        const QByteArray id = d.mid(at, 4);
        const quint32 size = le32(d, at + 4);
        const int dataStart = at + 8;
        if (qint64(dataStart) + size > end) {
            avi.error = QStringLiteral("chunk %1 past its list").arg(QString::fromLatin1(id));
            return;
        }
        const QByteArray data = d.mid(dataStart, int(size));
        if (id == "LIST") {
            const QByteArray type = d.mid(dataStart, 4);
            if (type == "movi")
                avi.moviPosition = quint32(dataStart);
            parseList(d, dataStart + 4, dataStart + int(size), type, avi);
        } else if (id == "avih" && size >= 56) {
            avi.microSecondsPerFrame = le32(data, 0);
            avi.totalFrames = le32(data, 16);
            avi.streams = le32(data, 24);
        } else if (id == "strh" && size >= 56) {
            avi.streamType = data.mid(0, 4);
            avi.streamHandler = data.mid(4, 4);
            avi.scale = le32(data, 20);
            avi.rate = le32(data, 24);
            avi.length = le32(data, 32);
        } else if (id == "strf" && size >= 40) {
            avi.width = qint32(le32(data, 4));
            avi.height = qint32(le32(data, 8));
            avi.bitCount = le16(data, 14);
            avi.compression = le32(data, 16);
        } else if (listType == "movi") {
            avi.frames.append({ id, quint32(at), data });
        } else if (id == "idx1") {
            for (int i = 0; i + 16 <= data.size(); i += 16)
                avi.index.append(
                    { data.mid(i, 4), le32(data, i + 4), le32(data, i + 8), le32(data, i + 12) });
        }
        at = dataStart + int(size) + int(size & 1);
    }
}

ParsedAvi parseAvi(const QString& path)
{
    ParsedAvi avi;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        avi.error = QStringLiteral("cannot open");
        return avi;
    }
    const QByteArray d = file.readAll();
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "AVI ") {
        avi.error = QStringLiteral("no RIFF AVI header");
        return avi;
    }
    if (le32(d, 4) != quint32(d.size() - 8)) {
        avi.error
            = QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(le32(d, 4)).arg(d.size());
        return avi;
    }
    parseList(d, 12, d.size(), "AVI ", avi);
    return avi;
}

QImage testFrame(int n, QSize size = QSize(33, 20))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + n * 40) & 255, (y * 11) & 255, n * 50 & 255));
    return image;
}

// A chooser that answers like a user would, without a window.
class FixedChooser : public Avi::ICompressionChooser
{
public:
    FixedChooser(bool accept, const QByteArray& handler)
        : accept(accept)
        , handler(handler)
    { }
    bool chooseCompression(Avi::CompressionOptions& options) override
    {
        presetHandler = options.handler;
        options.handler = handler;
        return accept;
    }
    bool accept;
    QByteArray handler;
    QByteArray presetHandler;
};

QString ffprobe(const QString& path, QString& output)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program,
        { "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
            "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of",
            "default=noprint_wrappers=1", path });
    if (!process.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode() == 0 && errors.trimmed().isEmpty()
        ? QStringLiteral("ok")
        : QStringLiteral("ffprobe: ") + errors;
}

} // namespace

class TestAvi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writesValidRiffWithCountAndRate_data();
    void writesValidRiffWithCountAndRate();
    void uncompressedFramesHoldThePixelsBottomUp();
    void unwritablePathGivesNullHandle();
    void compressionIsFixedOnce();
    void cancelledChoiceFailsForGoodAndKeepsEarlierFile();
    void unsupportedCompressorFails();
    void badFramesAreRefusedWithoutFailingTheWriter();
    void fileLimitEndsWithACompleteFile();
    void fileAppearsOnlyOnClose();

private:
    QTemporaryDir m_dir;
};

void TestAvi::writesValidRiffWithCountAndRate_data()
{
    QTest::addColumn<QByteArray>("handler"); // empty: no compression call
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("frameRate");
    QTest::newRow("default uncompressed") << QByteArray() << 40 << 7 << "rawvideo"
                                          << "25/1";
    QTest::newRow("chosen uncompressed") << QByteArray("DIB ") << 100 << 3 << "rawvideo"
                                         << "10/1";
    QTest::newRow("motion jpeg") << QByteArray("MJPG") << 40 << 5 << "mjpeg"
                                 << "25/1";
}

void TestAvi::writesValidRiffWithCountAndRate()
{
    QFETCH(QByteArray, handler);
    QFETCH(int, periodMs);
    QFETCH(int, frames);
    QFETCH(QString, codec);
    QFETCH(QString, frameRate);
    const QString path = m_dir.filePath(QStringLiteral("video.avi"));

    Avi::Handle avi = Avi::create(path, periodMs);
    QVERIFY(avi);
    if (!handler.isEmpty()) {
        Avi::CompressionOptions options;
        options.handler = handler;
        QCOMPARE(Avi::compression(avi, testFrame(0), &options, nullptr), Avi::AVIERR_OK);
    }
    for (int n = 0; n < frames; ++n)
        QCOMPARE(Avi::addFrame(avi, testFrame(n)), Avi::AVIERR_OK);
    Avi::close(avi);

    const ParsedAvi parsed = parseAvi(path);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.streams, 1u);
    QCOMPARE(parsed.microSecondsPerFrame, quint32(periodMs * 1000));
    QCOMPARE(parsed.totalFrames, quint32(frames));
    QCOMPARE(parsed.streamType, QByteArray("vids"));
    QCOMPARE(parsed.streamHandler, handler.isEmpty() ? QByteArray("DIB ") : handler);
    QCOMPARE(parsed.scale, quint32(periodMs));
    QCOMPARE(parsed.rate, 1000u);
    QCOMPARE(parsed.length, quint32(frames));
    QCOMPARE(parsed.width, 33);
    QCOMPARE(parsed.height, 20);
    QCOMPARE(parsed.bitCount, quint16(24));
    const bool jpeg = handler == "MJPG";
    QCOMPARE(parsed.compression, jpeg ? quint32('M' | 'J' << 8 | 'P' << 16 | 'G' << 24) : 0u);

    // Frame n is chunk n, indexed as a key frame at its position from the "movi" code.
    QCOMPARE(parsed.frames.size(), frames);
    QCOMPARE(parsed.index.size(), frames);
    for (int n = 0; n < frames; ++n) {
        const ParsedAvi::Chunk& chunk = parsed.frames.at(n);
        QCOMPARE(chunk.id, QByteArray(jpeg ? "00dc" : "00db"));
        if (jpeg)
            QVERIFY(chunk.data.startsWith("\xFF\xD8"));
        else
            QCOMPARE(chunk.data.size(), 100 * 20);
        const ParsedAvi::IndexEntry& entry = parsed.index.at(n);
        QCOMPARE(entry.id, chunk.id);
        QCOMPARE(entry.flags, 0x10u);
        QCOMPARE(entry.offset, chunk.position - parsed.moviPosition);
        QCOMPARE(entry.size, quint32(chunk.data.size()));
    }

    QString output;
    const QString probe = ffprobe(path, output);
    if (probe.isEmpty())
        QSKIP("ffprobe is not installed; the structure was checked by the test's own reader.");
    QVERIFY2(probe == QLatin1String("ok"), qPrintable(probe));
    QVERIFY2(output.contains("codec_name=" + codec), qPrintable(output));
    QVERIFY2(output.contains("width=33") && output.contains("height=20"), qPrintable(output));
    QVERIFY2(output.contains("r_frame_rate=" + frameRate), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("nb_read_frames=%1").arg(frames)), qPrintable(output));
}

void TestAvi::uncompressedFramesHoldThePixelsBottomUp()
{
    const QString path = m_dir.filePath(QStringLiteral("pixels.avi"));
    Avi::Handle avi = Avi::create(path, 40);
    QVERIFY(avi);
    const QImage first = testFrame(1);
    QCOMPARE(Avi::addFrame(avi, first), Avi::AVIERR_OK);
    Avi::close(avi);

    const ParsedAvi parsed = parseAvi(path);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.frames.size(), 1);
    const QByteArray bits = parsed.frames.first().data;
    // 33 pixels of 3 bytes are 99 bytes, padded to rows of 100.
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const int at = (first.height() - 1 - y) * 100 + x * 3;
            const QRgb pixel = first.pixel(x, y);
            QCOMPARE(quint8(bits.at(at)), quint8(qBlue(pixel)));
            QCOMPARE(quint8(bits.at(at + 1)), quint8(qGreen(pixel)));
            QCOMPARE(quint8(bits.at(at + 2)), quint8(qRed(pixel)));
        }
    }
}

void TestAvi::unwritablePathGivesNullHandle()
{
    const Avi::Handle avi
        = Avi::create(m_dir.filePath(QStringLiteral("missing/dir/video.avi")), 40);
    QVERIFY(!avi);
    QCOMPARE(Avi::compression(avi, testFrame(0), nullptr, nullptr), Avi::AVIERR_BADHANDLE);
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_BADHANDLE);
    Avi::close(avi);
    QVERIFY(!Avi::lastErrorText().isEmpty());
}

void TestAvi::compressionIsFixedOnce()
{
    Avi::Handle avi = Avi::create(m_dir.filePath(QStringLiteral("once.avi")), 40);
    QVERIFY(avi);
    FixedChooser chooser(true, Avi::uncompressedHandler);
    Avi::CompressionOptions preset;
    preset.handler = Avi::motionJpegHandler;
    QCOMPARE(Avi::compression(avi, testFrame(0), &preset, &chooser), Avi::AVIERR_OK);
    QCOMPARE(chooser.presetHandler, Avi::motionJpegHandler);
    QCOMPARE(Avi::compression(avi, testFrame(0), nullptr, nullptr), Avi::AVIERR_COMPRESSOR);
    // The rejected second call does not fail the writer.
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_OK);
    Avi::close(avi);
    QCOMPARE(
        parseAvi(m_dir.filePath(QStringLiteral("once.avi"))).streamHandler, QByteArray("DIB "));
}

void TestAvi::cancelledChoiceFailsForGoodAndKeepsEarlierFile()
{
    const QString path = m_dir.filePath(QStringLiteral("cancelled.avi"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier video");
    }
    Avi::Handle avi = Avi::create(path, 40);
    QVERIFY(avi);
    FixedChooser chooser(false, Avi::motionJpegHandler);
    QCOMPARE(Avi::compression(avi, testFrame(0), nullptr, &chooser), Avi::AVIERR_USERABORT);
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_ERROR);
    QCOMPARE(Avi::addFrame(avi, testFrame(1)), Avi::AVIERR_ERROR);
    QCOMPARE(Avi::compression(avi, testFrame(0), nullptr, nullptr), Avi::AVIERR_ERROR);
    Avi::close(avi);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier video"));
}

void TestAvi::unsupportedCompressorFails()
{
    Avi::Handle avi = Avi::create(m_dir.filePath(QStringLiteral("xvid.avi")), 40);
    Avi::CompressionOptions options;
    options.handler = "XVID";
    QCOMPARE(Avi::compression(avi, testFrame(0), &options, nullptr), Avi::AVIERR_NOCOMPRESSOR);
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_ERROR);
    Avi::close(avi);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("xvid.avi"))));

    const QList<Avi::Compressor> offered = Avi::compressors();
    QVERIFY(!offered.isEmpty());
    QCOMPARE(offered.first().handler, Avi::uncompressedHandler);
    for (const Avi::Compressor& compressor : offered)
        QVERIFY(compressor.handler == Avi::uncompressedHandler
            || compressor.handler == Avi::motionJpegHandler);
}

void TestAvi::badFramesAreRefusedWithoutFailingTheWriter()
{
    const QString path = m_dir.filePath(QStringLiteral("sizes.avi"));
    Avi::Handle avi = Avi::create(path, 40);
    QCOMPARE(Avi::addFrame(avi, QImage()), Avi::AVIERR_BADPARAM);
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_OK);
    QCOMPARE(Avi::addFrame(avi, testFrame(1, QSize(20, 20))), Avi::AVIERR_BADPARAM);
    QCOMPARE(Avi::addFrame(avi, testFrame(2)), Avi::AVIERR_OK);
    Avi::close(avi);
    const ParsedAvi parsed = parseAvi(path);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.totalFrames, 2u);
}

void TestAvi::fileLimitEndsWithACompleteFile()
{
    const QString path = m_dir.filePath(QStringLiteral("limit.avi"));
    Avi::Handle avi = Avi::create(path, 40);
    // Headers (224 bytes), then 2008 bytes per frame and 16 per index entry, 8 for the index.
    Avi::setFileSizeLimit(avi, 224 + 8 + 3 * (2008 + 16));
    Avi::Result result = Avi::AVIERR_OK;
    int written = 0;
    for (int n = 0; n < 10 && result == Avi::AVIERR_OK; ++n) {
        result = Avi::addFrame(avi, testFrame(n));
        if (result == Avi::AVIERR_OK)
            ++written;
    }
    QCOMPARE(result, Avi::AVIERR_FILEWRITE);
    QCOMPARE(written, 3);
    Avi::close(avi);
    const ParsedAvi parsed = parseAvi(path);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.totalFrames, 3u);
    QCOMPARE(QFileInfo(path).size(), qint64(224 + 8 + 3 * (2008 + 16)));
}

void TestAvi::fileAppearsOnlyOnClose()
{
    const QString path = m_dir.filePath(QStringLiteral("late.avi"));
    Avi::Handle avi = Avi::create(path, 40);
    QCOMPARE(Avi::addFrame(avi, testFrame(0)), Avi::AVIERR_OK);
    QVERIFY(!QFile::exists(path));
    Avi::close(avi);
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestAvi)
#include "tst_avi.moc"
