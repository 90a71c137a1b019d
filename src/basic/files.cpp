// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace basic {

namespace {

ErrorCode writeFailure(int code, const QString& path, const QString& reason, const QString& text)
{
    if (text.isEmpty())
        return ErrorCode(code, reason);
    // Many callers' texts name only the file; filling in two arguments there makes Qt warn.
    return ErrorCode(
        code, text.contains(QLatin1String("%2")) ? text.arg(path, reason) : text.arg(path));
}

} // namespace

ErrorCode writeFileSafely(const QString& path, const FileContentWriter& writeContent,
    QIODevice::OpenMode mode, const QString& failureText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        return writeFailure(fileNotOpenedCode, path, file.errorString(), failureText);
    // Without a commit the side file is dropped when the object goes, and the target stays.
    // The explicit flush matters: commit closes the file without looking at whether the last
    // buffered bytes reached the disk, and would put a truncated file in the target's place.
    if (writeContent(file) && file.flush() && file.commit())
        return ErrorCode::success();
    // A writer may stop for a reason of its own, which leaves the device without an error.
    const QString reason = file.error() != QFileDevice::NoError
        ? file.errorString()
        : QCoreApplication::translate("basic", "The content could not be written.");
    return writeFailure(fileNotWrittenCode, path, reason, failureText);
}

ErrorCode writeFileSafely(const QString& path, const QByteArray& content)
{
    return writeFileSafely(
        path, [&content](QIODevice& file) { return file.write(content) == content.size(); });
}

ErrorCode writeXmlFileSafely(const QString& path,
    const std::function<void(QXmlStreamWriter& writer)>& writeBody, const QString& failureText)
{
    const auto writeDocument = [&writeBody](QIODevice& file) {
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(2);
        writer.writeStartDocument();
        writeBody(writer);
        writer.writeEndDocument();
        return !writer.hasError();
    };
    return writeFileSafely(path, writeDocument, QIODevice::Text, failureText);
}

} // namespace basic
