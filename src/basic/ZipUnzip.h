// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace basic {

class IProgress;

/// Packs a list of files into one compressed file that keeps each file's full path with its
/// content, so that an extractor can recreate the files below another folder. Used for packed
/// projects and exported note archives.
///
/// The file is one QDataStream byte array holding qCompress(payload, 5); the payload is the root
/// folder (QString), the entry count (qint32) and that many pairs of path (QString) and content
/// (QByteArray), all in Qt 4.8 stream format.
class ZipUnzip
{
    Q_DECLARE_TR_FUNCTIONS(ZipUnzip)

public:
    /// Packs the files into outputPath. The root folder written first is the folder of
    /// referenceFilePath. Empty files are left out. A missing file stops the packing before
    /// anything is written, unless skipMissing is set (then the result is code 2). The output
    /// replaces an earlier file only when it was written completely.
    static ErrorCode compressFiles(const QString& outputPath, const QString& referenceFilePath,
        const QStringList& filePaths, bool skipMissing, IProgress* progress = nullptr);
};

/// The data in Qt's compressed-byte-array form (uncompressed length, then a zlib stream).
QByteArray compressBytes(const QByteArray& data, int level);

} // namespace basic
