// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/strings.h"

#include "platform/user/currentUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace basic {

bool toBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.toLower() == QLatin1String("true") || trimmed == QLatin1String("1");
}

QString boolToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString yesNoText(bool value)
{
    return value ? QCoreApplication::translate("basic", "yes")
                 : QCoreApplication::translate("basic", "no");
}

bool isYesText(const QString& text)
{
    return text.trimmed().toLower() == QCoreApplication::translate("basic", "yes");
}

QString elideMiddle(const QString& text, int width)
{
    width = qMax(width, 7);
    if (text.size() <= width)
        return text;
    const int left = (width - 5) / 2;
    const int right = width - left - 5;
    return text.left(left) + QStringLiteral(" ... ") + text.right(right);
}

QString unscopedName(const QString& text)
{
    const int at = text.indexOf(QLatin1String("::"));
    return at < 0 ? text : text.mid(at + 2);
}

QString joinScoped(const QString& name, const QString& scope)
{
    return scope.isEmpty() ? name : scope + QStringLiteral("::") + name;
}

void stripLeading(QString& text, QChar character)
{
    int count = 0;
    while (count < text.size() && text.at(count) == character)
        ++count;
    text.remove(0, count);
}

void chopTrailingSpaces(QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
}

QString sanitizeFileName(const QString& text)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isPrint() || forbidden.contains(c))
            continue;
        result.append(c);
    }
    return result;
}

QString uniqueName(const QString& name, const QSet<QString>& taken, QChar separator)
{
    if (!taken.contains(name))
        return name;
    for (int counter = 2;; ++counter) {
        const QString candidate = QStringLiteral("%1%2(%3)").arg(name).arg(separator).arg(counter);
        if (!taken.contains(candidate))
            return candidate;
    }
}

QStringList splitQuoted(const QString& text, QChar separator)
{
    QStringList parts;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            if (!current.isEmpty())
                parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

int utf8ToWide(const char* utf8, char16_t* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return 0;
    const QString text = QString::fromUtf8(utf8 ? utf8 : "");
    const int count = qMin(text.size(), capacity - 1);
    for (int i = 0; i < count; ++i)
        buffer[i] = text.at(i).unicode();
    buffer[count] = 0;
    return count;
}

QString userName()
{
    // The name is read into a buffer of 256 characters on every platform; longer names do not
    // fit and count as unknown.
    const QString name = platform::currentUserName();
    return name.size() < 256 ? name : QString();
}

double roundToDecimals(double value, int decimals)
{
    const double f = decimals >= 0 ? std::pow(10.0, decimals) : 1.0 / std::pow(10.0, -decimals);
    const double scaled = f * value;
    return scaled >= 0 ? std::floor(scaled + 0.5) / f : std::ceil(scaled - 0.5) / f;
}

QString formatStation(double value, int decimals)
{
    const qint64 kilometres = static_cast<qint64>(std::trunc(std::trunc(value) / 1000.0));
    const double rest = value - 1000.0 * static_cast<double>(kilometres);
    const QString pattern = rest >= 0 ? QStringLiteral("%1+%L2") : QStringLiteral("%1-%L2");
    return pattern.arg(kilometres)
        .arg(std::fabs(rest), decimals + 4, 'f', decimals, QLatin1Char('0'));
}

double radToDeg(double x) { return x * 57.29577951308232; }

double degToRad(double x) { return x * 0.017453292519943295; }

double gonToRad(double x) { return x * 0.015707963267948967; }

double angleFromCosSin(double cosine, double sine)
{
    if (cosine > 0)
        return std::asin(sine);
    if (sine > 0)
        return std::acos(cosine);
    return -std::acos(cosine);
}

void swapCornerPairs(CornerPairs& pairs, int a, int b)
{
    if (a == b || a < 0 || b < 0 || a > 2 || b > 2)
        return;
    std::swap(pairs.values[a][0], pairs.values[b][0]);
    std::swap(pairs.values[a][1], pairs.values[b][1]);
}

bool copyRecursively(const QString& source, const QString& target)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return QFile::copy(source, target);

    const QFileInfo targetInfo(target);
    if (!QDir(targetInfo.absolutePath()).mkdir(targetInfo.fileName()))
        return false;
    const QDir sourceDir(source);
    const QStringList entries = sourceDir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!copyRecursively(sourceDir.filePath(entry), QDir(target).filePath(entry)))
            return false;
    }
    return true;
}

bool removeFolderTree(const QString& path, bool includeHidden, bool stopAtFirstFailure)
{
    const QFileInfo info(path);
    // A link to a folder is removed as a link; what it points to is never touched.
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (!info.exists())
        return true;
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (includeHidden)
        filters |= QDir::Hidden | QDir::System;
    QDir dir(path);
    bool allRemoved = true;
    for (const QFileInfo& entry : dir.entryInfoList(filters, QDir::DirsFirst)) {
        const QString entryPath = entry.absoluteFilePath();
        const bool removed = entry.isDir() && !entry.isSymLink()
            ? removeFolderTree(entryPath, includeHidden, stopAtFirstFailure)
            : QFile::remove(entryPath);
        if (!removed) {
            allRemoved = false;
            if (stopAtFirstFailure)
                return false;
        }
    }
    return dir.rmdir(dir.absolutePath()) && allRemoved;
}

void removeDirRecursively(const QString& path) { removeFolderTree(path, false, false); }

} // namespace basic
