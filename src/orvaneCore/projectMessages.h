// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace orvaneCore {

/// The name of a message file: "msg_" + time stamp ("yyyy-MM-dd-hh-mm", with "-" and the counter
/// when the counter is above 0) + "_" + user, then "_" + the expiry date ("yyyy-MM-dd") when the
/// date is valid, and ".html".
QString messageFileName(const QDateTime& savedAt, const QString& user, const QDate& expiry,
    int counter = 0);

/// Writes the message text (HTML, unchanged) into the messages folder under the first name of
/// messageFileName that no file uses yet, so two messages of one minute both stay. The path
/// written, or an empty text with the error set.
QString writeMessageFile(const QString& folder, const QString& html, const QDateTime& savedAt,
    const QString& user, const QDate& expiry, basic::ErrorCode& error);

/// The paths of the message files of the folder (names starting with "msg"), in the folder's
/// listing order, without those whose expiry date lies before today.
QStringList listMessageFiles(const QString& folder, const QDate& today);

} // namespace orvaneCore
