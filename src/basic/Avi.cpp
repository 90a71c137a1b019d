// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Avi.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <memory>

namespace basic {
namespace Avi {

const QByteArray uncompressedHandler = QByteArrayLiteral("DIB ");
const QByteArray motionJpegHandler = QByteArrayLiteral("MJPG");

namespace {

// Sizes in a RIFF file are 32-bit; many readers take them as signed.
const qint64 largestFile = 0x7FFFFFFF;

const quint32 avihHasIndex = 0x10;
const quint32 indexKeyFrame = 0x10;
const int mainHeaderSize = 56;
const int streamHeaderSize = 56;
const int bitmapHeaderSize = 40;

struct IndexEntry
{
    quint32 offset;
    quint32 size;
};

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void putFourCc(QByteArray& out, const QByteArray& code)
{
    out.append(code.leftJustified(4, ' ', true));
}

quint32 fourCcValue(const QByteArray& code)
{
    quint32 value = 0;
    const QByteArray c = code.leftJustified(4, ' ', true);
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(c.at(i));
    return value;
}

bool isUncompressed(const QByteArray& handler)
{
    return handler.isEmpty() || handler == uncompressedHandler;
}

bool jpegAvailable() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

} // namespace

struct Writer
{
    explicit Writer(const QString& path)
        : file(path)
    { }

    QSaveFile file;
    qint32 periodMs = 0;
    bool hasVideoStream = false; // the frame size is known
    bool hasCompressedStream = false; // the handler is fixed and the headers are in the file
    bool failed = false;
    quint32 frameCount = 0;
    QSize size;
    QByteArray handler = uncompressedHandler;
    int quality = 75;
    qint64 sizeLimit = largestFile;
    qint64 headerLength = 0;
    quint32 largestChunk = 0;
    QVector<IndexEntry> index;

    bool uncompressed() const { return isUncompressed(handler); }
    quint32 imageSize() const
    {
        const quint32 stride = (quint32(size.width()) * 3 + 3) & ~3u;
        return stride * quint32(size.height());
    }
    QByteArray chunkId() const { return uncompressed() ? "00db" : "00dc"; }

    // Everything in front of the frames: RIFF header, header list with the main header and, once
    // the frame size is known, the stream list, then the start of the frame list. Rewritten at
    // close with the final counts and sizes; its length never changes after the first write.
    QByteArray headers(quint32 moviDataLength, quint32 riffLength) const
    {
        QByteArray main;
        put32(main, quint32(periodMs) * 1000u);
        const quint64 bytesPerSecond
            = periodMs > 0 ? quint64(largestChunk) * 1000u / quint64(periodMs) : 0;
        put32(main, quint32(qMin<quint64>(bytesPerSecond, 0xFFFFFFFFu)));
        put32(main, 0); // padding granularity
        put32(main, avihHasIndex);
        put32(main, frameCount);
        put32(main, 0); // initial frames
        put32(main, hasVideoStream ? 1 : 0);
        put32(main, hasVideoStream ? imageSize() : 0);
        put32(main, quint32(size.width()));
        put32(main, quint32(size.height()));
        for (int i = 0; i < 4; ++i)
            put32(main, 0);

        QByteArray streamList;
        if (hasVideoStream) {
            QByteArray stream;
            putFourCc(stream, "vids");
            putFourCc(stream, uncompressed() ? uncompressedHandler : handler);
            put32(stream, 0); // flags
            put16(stream, 0); // priority
            put16(stream, 0); // language
            put32(stream, 0); // initial frames
            put32(stream, quint32(periodMs)); // scale
            put32(stream, 1000); // rate: frames per second = rate / scale
            put32(stream, 0); // start
            put32(stream, frameCount); // length
            put32(stream, imageSize()); // suggested buffer size
            put32(stream, 0); // quality
            put32(stream, 0); // sample size
            put16(stream, 0);
            put16(stream, 0);
            put16(stream, quint16(size.width()));
            put16(stream, quint16(size.height()));

            QByteArray format;
            put32(format, bitmapHeaderSize);
            put32(format, quint32(size.width()));
            put32(format, quint32(size.height())); // positive: rows bottom-up
            put16(format, 1); // planes
            put16(format, 24); // bits per pixel
            put32(format, uncompressed() ? 0 : fourCcValue(handler));
            put32(format, imageSize());
            for (int i = 0; i < 4; ++i)
                put32(format, 0); // resolution and colour table

            streamList += "LIST";
            put32(streamList, 4 + 8 + streamHeaderSize + 8 + bitmapHeaderSize);
            streamList += "strl";
            streamList += "strh";
            put32(streamList, streamHeaderSize);
            streamList += stream;
            streamList += "strf";
            put32(streamList, bitmapHeaderSize);
            streamList += format;
        }

        QByteArray out;
        out += "RIFF";
        put32(out, riffLength);
        out += "AVI ";
        out += "LIST";
        put32(out, quint32(4 + 8 + mainHeaderSize + streamList.size()));
        out += "hdrl";
        out += "avih";
        put32(out, mainHeaderSize);
        out += main;
        out += streamList;
        out += "LIST";
        put32(out, 4 + moviDataLength);
        out += "movi";
        return out;
    }

    bool writeHeaders()
    {
        const QByteArray bytes = headers(0, 0);
        headerLength = bytes.size();
        return file.write(bytes) == bytes.size();
    }

    QByteArray encode(const QImage& frame) const
    {
        if (!uncompressed()) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(quality);
            if (!writer.write(frame.convertToFormat(QImage::Format_RGB888)))
                return QByteArray();
            return jpeg;
        }
        // Device-independent bitmap rows: blue-green-red, bottom row first, each padded to a
        // multiple of four bytes.
        const QImage bgr = frame.convertToFormat(QImage::Format_BGR888);
        const int rowBytes = size.width() * 3;
        const int stride = (rowBytes + 3) & ~3;
        QByteArray bits(stride * size.height(), '\0');
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(bits.data() + qsizetype(size.height() - 1 - y) * stride,
                bgr.constScanLine(y), size_t(rowBytes));
        return bits;
    }
};

QList<Compressor> compressors()
{
    QList<Compressor> list;
    list.append({ uncompressedHandler,
        QCoreApplication::translate("basic", "Uncompressed frames (large files)"), false });
    if (jpegAvailable())
        list.append(
            { motionJpegHandler, QCoreApplication::translate("basic", "Motion JPEG"), true });
    return list;
}

Handle create(const QString& path, int periodMs)
{
    auto writer = std::make_unique<Writer>(path);
    if (periodMs <= 0 || !writer->file.open(QIODevice::WriteOnly))
        return nullptr;
    writer->periodMs = periodMs;
    return writer.release();
}

namespace {

void createVideoStream(Writer& writer, const QImage& frame)
{
    if (writer.hasVideoStream)
        return;
    writer.size = frame.size();
    writer.hasVideoStream = true;
}

Result createCompressedStream(Writer& writer, const CompressionOptions& options)
{
    const QByteArray handler
        = isUncompressed(options.handler) ? uncompressedHandler : options.handler;
    if (handler != uncompressedHandler && !(handler == motionJpegHandler && jpegAvailable())) {
        writer.failed = true;
        return AVIERR_NOCOMPRESSOR;
    }
    writer.handler = handler;
    writer.quality = qBound(0, options.quality, 100);
    if (!writer.writeHeaders()) {
        writer.failed = true;
        return AVIERR_FILEWRITE;
    }
    writer.hasCompressedStream = true;
    return AVIERR_OK;
}

} // namespace

Result compression(Handle handle, const QImage& frame, const CompressionOptions* options,
    ICompressionChooser* chooser)
{
    if (!handle)
        return AVIERR_BADHANDLE;
    Writer& writer = *handle;
    if (writer.failed)
        return AVIERR_ERROR;
    if (writer.hasCompressedStream)
        return AVIERR_COMPRESSOR;
    if (frame.isNull() || frame.width() > 0xFFFF || frame.height() > 0xFFFF)
        return AVIERR_BADPARAM;

    createVideoStream(writer, frame);
    CompressionOptions chosen = options ? *options : CompressionOptions();
    if (chooser && !chooser->chooseCompression(chosen)) {
        writer.failed = true;
        return AVIERR_USERABORT;
    }
    return createCompressedStream(writer, chosen);
}

Result addFrame(Handle handle, const QImage& frame)
{
    if (!handle)
        return AVIERR_BADHANDLE;
    Writer& writer = *handle;
    if (frame.isNull() || frame.width() > 0xFFFF || frame.height() > 0xFFFF)
        return AVIERR_BADPARAM;
    if (writer.failed)
        return AVIERR_ERROR;

    createVideoStream(writer, frame);
    if (!writer.hasCompressedStream) {
        const Result result = createCompressedStream(writer, CompressionOptions());
        if (result != AVIERR_OK)
            return result;
    }
    if (frame.size() != writer.size)
        return AVIERR_BADPARAM;

    const QByteArray data = writer.encode(frame);
    if (data.isEmpty()) {
        writer.failed = true;
        return AVIERR_BADFORMAT;
    }
    const qint64 chunkLength = 8 + data.size() + (data.size() & 1);
    // The frame must still fit with its index entry and the index header.
    const qint64 finalSize
        = writer.file.pos() + chunkLength + 8 + 16 * (qint64(writer.frameCount) + 1);
    if (finalSize > writer.sizeLimit)
        return AVIERR_FILEWRITE;

    QByteArray chunk = writer.chunkId();
    put32(chunk, quint32(data.size()));
    chunk += data;
    if (data.size() & 1)
        chunk.append('\0');
    // Index offsets count from the "movi" code, which ends the headers.
    const quint32 offset = quint32(writer.file.pos() - (writer.headerLength - 4));
    if (writer.file.write(chunk) != chunk.size()) {
        writer.failed = true;
        return AVIERR_FILEWRITE;
    }
    writer.index.append({ offset, quint32(data.size()) });
    writer.largestChunk = qMax(writer.largestChunk, quint32(data.size()));
    ++writer.frameCount;
    return AVIERR_OK;
}

void close(Handle handle)
{
    if (!handle)
        return;
    std::unique_ptr<Writer> writer(handle);
    if (writer->failed) {
        writer->file.cancelWriting();
        return;
    }
    if (!writer->hasCompressedStream && !writer->writeHeaders()) {
        writer->file.cancelWriting();
        return;
    }

    const qint64 moviEnd = writer->file.pos();
    QByteArray index = "idx1";
    put32(index, quint32(16 * writer->index.size()));
    for (const IndexEntry& entry : qAsConst(writer->index)) {
        index += writer->chunkId();
        put32(index, indexKeyFrame);
        put32(index, entry.offset);
        put32(index, entry.size);
    }
    const quint32 moviDataLength = quint32(moviEnd - writer->headerLength);
    const quint32 riffLength = quint32(moviEnd + index.size() - 8);
    const QByteArray headers = writer->headers(moviDataLength, riffLength);
    const bool written = writer->file.write(index) == index.size() && writer->file.seek(0)
        && writer->file.write(headers) == headers.size();
    if (!written || !writer->file.commit())
        writer->file.cancelWriting();
}

void setFileSizeLimit(Handle handle, qint64 bytes)
{
    if (handle)
        handle->sizeLimit = qMin(bytes, largestFile);
}

QByteArray lastErrorText()
{
    const int error = errno;
    if (error == 0)
        return QByteArrayLiteral("error with Win32_LastError");
    return qt_error_string(error).toLocal8Bit();
}

} // namespace Avi
} // namespace basic
