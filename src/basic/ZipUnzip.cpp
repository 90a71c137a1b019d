// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ZipUnzip.h"

#include "basic/IProgress.h"
#include "basic/files.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace basic {

namespace {

// A QByteArray holds at most this many bytes; the payload and each file must fit in one.
constexpr qint64 maxByteArraySize = std::numeric_limits<int>::max() - 64;

constexpr int packLevel = 5;

} // namespace

ErrorCode ZipUnzip::compressFiles(const QString& outputPath, const QString& referenceFilePath,
    const QStringList& filePaths, bool skipMissing, IProgress* progress)
{
    const QString root = QFileInfo(referenceFilePath).absolutePath();

    // Every listed file is checked before anything is read or written.
    QStringList work;
    bool omitted = false;
    for (const QString& path : filePaths) {
        if (QFileInfo::exists(path)) {
            work.append(path);
            continue;
        }
        if (!skipMissing)
            return ErrorCode(-1, tr("File [%1] does not exist!").arg(path));
        omitted = true;
    }

    QByteArray payload;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_8);
    out << root;
    // The count is patched in once the entries are known.
    const qint64 countPosition = buffer.pos();
    qint32 count = 0;
    out << count;

    for (const QString& path : work) {
        if (progress)
            progress->message(tr("Add file [%1]").arg(path));
        QFile file(path);
        const qint64 size = QFileInfo(path).size();
        if (size == 0)
            continue;
        if (!file.open(QIODevice::ReadOnly))
            return ErrorCode(-1, tr("File [%1] could not be opened for reading.").arg(path));
        const QByteArray content = size < maxByteArraySize ? file.readAll() : QByteArray();
        if (content.isEmpty())
            return ErrorCode(-2,
                tr("File [%1] could not be processed (Reading error or exceeding 2 GB).")
                    .arg(path));
        // Room for the path, the content and their two length fields.
        const qint64 entrySize = 8 + 2 * qint64(path.size()) + content.size();
        if (payload.size() + entrySize > maxByteArraySize)
            return ErrorCode(-3, tr("Error while assembling data, probably exceeded 2 GB limit!"));
        out << path << content;
        if (out.status() != QDataStream::Ok || payload.isEmpty())
            return ErrorCode(-3, tr("Error while assembling data, probably exceeded 2 GB limit!"));
        ++count;
    }
    buffer.seek(countPosition);
    out << count;
    buffer.close();

    if (progress)
        progress->message(tr("Compress file ... "));
    const QByteArray packed = compressBytes(payload, packLevel);
    payload.clear();

    const ErrorCode written = writeFileSafely(outputPath, [&packed](QIODevice& file) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << packed;
        return stream.status() == QDataStream::Ok;
    });
    if (written.code == fileNotOpenedCode)
        return ErrorCode(-4, tr("File [%1] could not be opened for writing.").arg(outputPath));
    if (written.failed())
        return ErrorCode(-5, tr("File [%1] could not be written.").arg(outputPath));

    if (omitted)
        return ErrorCode(2, tr("Some files were omitted because they could not be found."));
    return ErrorCode::success(QStringLiteral("OK"));
}

QByteArray compressBytes(const QByteArray& data, int level) { return qCompress(data, level); }

} // namespace basic
