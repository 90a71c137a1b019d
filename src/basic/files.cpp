// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>

namespace basic {

ErrorCode writeFileSafely(
    const QString& path, const FileContentWriter& writeContent, QIODevice::OpenMode mode)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        return ErrorCode(fileNotOpenedCode, file.errorString());
    // Without a commit the side file is dropped when the object goes, and the target stays.
    if (writeContent(file) && file.commit())
        return ErrorCode::success();
    // A writer may stop for a reason of its own, which leaves the device without an error.
    const QString reason = file.error() != QFileDevice::NoError
        ? file.errorString()
        : QCoreApplication::translate("basic", "The content could not be written.");
    return ErrorCode(fileNotWrittenCode, reason);
}

ErrorCode writeFileSafely(const QString& path, const QByteArray& content)
{
    return writeFileSafely(
        path, [&content](QIODevice& file) { return file.write(content) == content.size(); });
}

} // namespace basic
