// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/modelFiles.h"

#include "datamodelVq2/Vq2Writer.h"

#include "basic/ZipUnzip.h"
#include "basic/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <functional>

namespace datamodelVq2 {

namespace {

/// The room reserved for the stream of a file that is compressed afterwards.
constexpr int reservedStreamBytes = 10000;

using StreamWriter = std::function<bool(QDataStream& stream)>;

basic::ErrorCode writeFile(const Vq2Writer& writer, const QString& path, int compressionLevel,
    const StreamWriter& writeStream)
{
    bool written = false;
    const basic::ErrorCode saved = basic::writeFileSafely(path, [&](QIODevice& file) {
        if (compressionLevel == 0) {
            QDataStream stream(&file);
            written = writeStream(stream);
            return written && stream.status() == QDataStream::Ok;
        }
        QByteArray bytes;
        bytes.reserve(reservedStreamBytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        written = writeStream(stream);
        if (!written || stream.status() != QDataStream::Ok)
            return false;
        const QByteArray packed = basic::compressBytes(bytes, compressionLevel);
        return file.write(packed) == packed.size();
    });
    if (saved.failed() && written)
        return saved;
    if (!written) {
        if (writer.errorCode().failed())
            return writer.errorCode();
        return basic::ErrorCode(nothingWrittenCode,
            QCoreApplication::translate("datamodelVq2::Vq2Writer", "Nothing written to [%1].")
                .arg(path));
    }
    return writer.errorCode();
}

} // namespace

basic::ErrorCode writeModelFile(Vq2Writer& writer, domainGeometry3D::Model* model,
    const QString& path, int compressionLevel, basic::IProgress* progress)
{
    return writeFile(writer, path, compressionLevel,
        [&](QDataStream& stream) { return writer.writeModel(model, stream, progress); });
}

basic::ErrorCode writeConsolidatedModelFile(Vq2Writer& writer,
    const QList<domainGeometry3D::Model*>& models, const QString& path, int compressionLevel,
    basic::IProgress* progress)
{
    return writeFile(writer, path, compressionLevel, [&](QDataStream& stream) {
        return writer.writeConsolidatedModel(models, stream, progress);
    });
}

} // namespace datamodelVq2
