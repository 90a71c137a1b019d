// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QIODevice>
#include <QString>

#include <functional>

class QByteArray;
class QXmlStreamWriter;

namespace basic {

/// The code of writeFileSafely when the file cannot be created or opened for writing.
constexpr int fileNotOpenedCode = -1;
/// The code of writeFileSafely when the content could not be written in full, or the written
/// file could not take the place of the earlier one.
constexpr int fileNotWrittenCode = -5;

/// Puts the whole content into the open file; false when some of it could not be written.
using FileContentWriter = std::function<bool(QIODevice& file)>;

/// Writes a whole file through a side file that takes the target's place only once all of the
/// content is in it, so a failed write keeps the earlier file as it was and leaves no partial
/// file behind. The mode is added to write-only (QIODevice::Text gives the platform's line ends).
/// The success code, or one of the two codes above with a message: the failure text with %1
/// replaced by the path and %2 by the system's reason, or the reason alone without a text.
ErrorCode writeFileSafely(const QString& path, const FileContentWriter& writeContent,
    QIODevice::OpenMode mode = QIODevice::NotOpen, const QString& failureText = QString());
/// The same for content that is at hand as bytes, written as they are.
ErrorCode writeFileSafely(const QString& path, const QByteArray& content);
/// The same for an XML document in text mode: UTF-8 with the XML declaration, automatic
/// formatting with an indent of 2, and the elements that the body writes.
ErrorCode writeXmlFileSafely(const QString& path,
    const std::function<void(QXmlStreamWriter& writer)>& writeBody,
    const QString& failureText = QString());

} // namespace basic
