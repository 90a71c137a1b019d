// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/projectLock.h"

#include "basic/strings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace orvaneCore {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("orvaneCore::NavigatorProject", text);
}

/// The three lines of a lock file; missing or unreadable lines are empty.
QStringList readLockLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        for (int i = 0; i < 3 && !stream.atEnd(); ++i)
            lines.append(stream.readLine());
    }
    while (lines.size() < 3)
        lines.append(QString());
    return lines;
}

QString lockRows(const QStringList& lines)
{
    const QDateTime opened = QDateTime::fromString(lines.at(2), Qt::ISODate);
    return QStringLiteral("<tr><td>") + tr("Project already opened by")
        + QStringLiteral("</td><td><b>%1</b></td></tr>").arg(lines.at(0).toHtmlEscaped())
        + QStringLiteral("<tr><td>") + tr("Project was opened on")
        + QStringLiteral("</td><td><tt>%1</tt></td></tr>")
              .arg(opened.isValid() ? opened.toString(QStringLiteral("dd.MM.yyyy, hh:mm"))
                                    : QString());
}

/// Clears the code, or sets -1 for an empty project path; false then.
bool hasProjectFile(const QString& projectFile, int& code)
{
    code = projectFile.isEmpty() ? -1 : 0;
    return code == 0;
}

} // namespace

QString projectLockFileName(const QString& projectFile)
{
    const QFileInfo info(projectFile);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
        + QStringLiteral(".lock");
}

bool createProjectLock(
    const QString& projectFile, const QString& sessionId, int& code, QString& message)
{
    if (!hasProjectFile(projectFile, code))
        return false;
    const QString path = projectLockFileName(projectFile);
    QFile file(path);
    // Created only when it does not exist, in one step, so two instances cannot both take it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
        if (QFile::exists(path)) {
            code = -3;
            message = lockRows(readLockLines(path));
        } else {
            code = -2;
            message = tr("Could not open [%1] for writing.").arg(path);
        }
        return false;
    }
    QTextStream stream(&file);
    stream << basic::userName() << '\n'
           << sessionId << '\n'
           << QDateTime::currentDateTime().toString(Qt::ISODate);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        file.remove();
        code = -2;
        message = tr("Could not open [%1] for writing.").arg(path);
        return false;
    }
    return true;
}

bool removeProjectLock(
    const QString& projectFile, const QString& sessionId, int& code, QString& message)
{
    if (!hasProjectFile(projectFile, code))
        return false;
    const QString path = projectLockFileName(projectFile);
    if (!QFile::exists(path))
        return true;
    const QStringList lines = readLockLines(path);
    if (lines.at(0) != basic::userName() || lines.at(1) != sessionId) {
        code = -5;
        message = tr("Locked by a different user or session.");
        return false;
    }
    if (!QFile::remove(path)) {
        code = -4;
        message = tr("Lockfile [%1] could not be removed.").arg(path);
        return false;
    }
    return true;
}

void moveProjectLockAside(const QString& projectFile, int& code)
{
    if (!hasProjectFile(projectFile, code))
        return;
    const QFileInfo info(projectFile);
    const QString aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
        + QLatin1Char('~') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmm"))
        + QStringLiteral(".lock");
    code = QFile::rename(projectLockFileName(projectFile), aside) ? 1 : -2;
}

} // namespace orvaneCore
