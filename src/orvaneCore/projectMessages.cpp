// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/projectMessages.h"

#include "basic/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace orvaneCore {

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString stampFormat = QStringLiteral("yyyy-MM-dd-hh-mm");
const QString messagePrefix = QStringLiteral("msg");
const QString messageSuffix = QStringLiteral(".html");

} // namespace

QString messageFileName(
    const QDateTime& savedAt, const QString& user, const QDate& expiry, int counter)
{
    QString stamp = savedAt.toString(stampFormat);
    if (counter > 0)
        stamp += QLatin1Char('-') + QString::number(counter);
    QString name = messagePrefix + QLatin1Char('_') + stamp + QLatin1Char('_') + user;
    if (expiry.isValid())
        name += QLatin1Char('_') + expiry.toString(dateFormat);
    return name + messageSuffix;
}

QString writeMessageFile(const QString& folder, const QString& html, const QDateTime& savedAt,
    const QString& user, const QDate& expiry, basic::ErrorCode& error)
{
    error.clear();
    const QDir dir(folder);
    QString path;
    for (int counter = 0;; ++counter) {
        path = dir.filePath(messageFileName(savedAt, user, expiry, counter));
        if (!QFileInfo::exists(path))
            break;
    }
    error = basic::writeFileSafely(
        path,
        [&html](QIODevice& file) {
            QTextStream stream(&file);
            stream.setCodec("UTF-8");
            stream << html;
            stream.flush();
            return stream.status() == QTextStream::Ok;
        },
        QIODevice::Text);
    if (error.failed()) {
        error.setMessage(
            QCoreApplication::translate("orvaneCore::NavigatorProject", "Message could not be saved."));
        return QString();
    }
    return path;
}

QStringList listMessageFiles(const QString& folder, const QDate& today)
{
    QStringList files;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return files;
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(messagePrefix))
            continue;
        // The expiry date is the last "_" part of the name; the folder path takes no part, since
        // it may hold "_" itself.
        const QStringList parts = name.split(QLatin1Char('_'));
        if (parts.size() > 3) {
            QString last = parts.last();
            if (last.endsWith(messageSuffix))
                last.chop(messageSuffix.size());
            const QDate expiry = QDate::fromString(last, dateFormat);
            if (expiry.isValid() && expiry < today)
                continue;
        }
        files.append(entry.filePath());
    }
    return files;
}

} // namespace orvaneCore
