// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/zipArchives.h"

#include "basic/IProgress.h"
#include "basic/files.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <zlib.h>

namespace basic {

namespace {

constexpr qint64 blockSize = 4096;
constexpr int memoryLevel = 8;

QString quaZipText(const char* text) { return QCoreApplication::translate("QuaZip", text); }

bool isWritable(const QuaZip& archive)
{
    const QuaZip::Mode mode = archive.getMode();
    return mode == QuaZip::mdCreate || mode == QuaZip::mdAppend || mode == QuaZip::mdAdd;
}

bool compressFileToArchive(QuaZip& archive, const QString& sourcePath, const QString& entryName)
{
    if (!isWritable(archive))
        return false;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, sourcePath), nullptr, 0,
            Z_DEFLATED, Z_DEFAULT_COMPRESSION, false, -MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY))
        return false;
    char block[blockSize];
    while (!source.atEnd()) {
        const qint64 read = source.read(block, blockSize);
        if (read <= 0 || entry.write(block, read) != read)
            return false;
    }
    if (entry.getZipError() != UNZ_OK)
        return false;
    entry.close();
    return entry.getZipError() == UNZ_OK;
}

// The archive being written is excluded by path: it may lie inside the folder, and so may
// the side file it is assembled in.
bool compressSubDirectory(QuaZip& archive, const QString& folderPath, const QString& rootPath,
    IProgress* progress, bool recursive, const QSet<QString>& excluded)
{
    const QDir folder(folderPath);
    if (!isWritable(archive) || !folder.exists())
        return false;
    const QDir root(rootPath);
    if (folder.absolutePath() != root.absolutePath()) {
        QuaZipFile entry(&archive);
        const QString name = root.relativeFilePath(folder.absolutePath()) + QLatin1Char('/');
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, folder.absolutePath())))
            return false;
        entry.close();
        if (entry.getZipError() != UNZ_OK)
            return false;
    }
    if (recursive) {
        // Linked folders are not followed: a link to a parent would never end.
        const QFileInfoList subFolders = folder.entryInfoList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
        for (const QFileInfo& sub : subFolders) {
            if (!compressSubDirectory(
                    archive, sub.absoluteFilePath(), rootPath, progress, recursive, excluded))
                return false;
        }
    }
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (excluded.contains(path))
            continue;
        if (progress)
            progress->message(quaZipText("Compressing file [%1]").arg(file.fileName()));
        if (!compressFileToArchive(archive, path, root.relativeFilePath(path)))
            return false;
    }
    return true;
}

// Extracts the current entry. Files are written through a side file, so a failed entry never
// leaves a half-written file nor damages one that was there before. With a non-empty
// containingFolder, the destination's real folder (links resolved) must lie inside it.
bool extractCurrentEntry(
    QuaZip& archive, const QString& destination, const QString& containingFolder)
{
    if (archive.getMode() != QuaZip::mdUnzip)
        return false;
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::ReadOnly) || entry.getZipError() != UNZ_OK)
        return false;
    const bool isFolder = destination.endsWith(QLatin1Char('/'));
    const QString folderPath = isFolder ? destination : QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(folderPath))
        return false;
    if (!containingFolder.isEmpty()) {
        const QString inside = QFileInfo(containingFolder).canonicalFilePath();
        const QString real = QFileInfo(folderPath).canonicalFilePath();
        if (inside.isEmpty() || (real != inside && !real.startsWith(inside + QLatin1Char('/'))))
            return false;
    }
    QuaZipFileInfo64 info;
    if (!archive.getCurrentFileInfo(&info))
        return false;
    const QFile::Permissions permissions = info.getPermissions();
    if (isFolder && QFileInfo(destination).isDir()) {
        if (permissions != QFile::Permissions())
            QFile::setPermissions(destination, permissions);
        return true;
    }
    // An existing link would redirect the write elsewhere.
    if (QFileInfo(destination).isSymLink())
        return false;
    const auto copyEntry = [&entry](QIODevice& target) {
        char block[blockSize];
        while (!entry.atEnd()) {
            const qint64 read = entry.read(block, blockSize);
            if (read <= 0 || target.write(block, read) != read || entry.getZipError() != UNZ_OK)
                return false;
        }
        entry.close();
        return entry.getZipError() == UNZ_OK;
    };
    if (!writeFileSafely(destination, copyEntry).succeeded())
        return false;
    if (permissions != QFile::Permissions())
        QFile::setPermissions(destination, permissions);
    return true;
}

// Takes back what an extraction wrote: the files first, then the folders of folder entries
// when they are empty, innermost first.
void removeWritten(const QStringList& written)
{
    QStringList files;
    QStringList folders;
    for (const QString& path : written)
        (path.endsWith(QLatin1Char('/')) ? folders : files).append(path);
    removeFiles(files);
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        QDir().rmdir(*it);
}

} // namespace

bool isSafeArchiveEntryName(const QString& entryName)
{
    if (entryName.isEmpty() || entryName.startsWith(QLatin1Char('/'))
        || entryName.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (driveLetter.match(entryName).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = entryName.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

bool compressDirectory(
    const QString& folderPath, const QString& archivePath, IProgress* progress, bool recursive)
{
    if (!QFileInfo(folderPath).isDir())
        return false;
    const QFileInfo archiveInfo(archivePath);
    if (!QDir().mkpath(archiveInfo.absolutePath()))
        return false;

    // The archive is assembled in a temporary file and copied into place only when complete.
    QTemporaryFile assembly(QDir::tempPath() + QStringLiteral("/zelta_zip_XXXXXX"));
    if (!assembly.open())
        return false;
    const QSet<QString> excluded { archiveInfo.absoluteFilePath(),
        QFileInfo(assembly.fileName()).absoluteFilePath() };
    {
        QuaZip archive(&assembly);
        archive.setAutoClose(false);
        if (!archive.open(QuaZip::mdCreate))
            return false;
        const QString root = QDir(folderPath).absolutePath();
        if (!compressSubDirectory(archive, root, root, progress, recursive, excluded))
            return false;
        archive.close();
        if (archive.getZipError() != UNZ_OK)
            return false;
    }

    if (!assembly.seek(0))
        return false;
    const auto copyAssembly = [&assembly](QIODevice& output) {
        char block[64 * 1024];
        while (!assembly.atEnd()) {
            const qint64 read = assembly.read(block, sizeof block);
            if (read <= 0 || output.write(block, read) != read)
                return false;
        }
        return true;
    };
    return writeFileSafely(archiveInfo.absoluteFilePath(), copyAssembly).succeeded();
}

QStringList extractZipArchive(
    const QString& archivePath, const QString& targetFolder, IProgress* progress)
{
    if (archivePath.isEmpty())
        return {};
    QuaZip archive(archivePath);
    if (!archive.open(QuaZip::mdUnzip) || archive.getEntriesCount() <= 0)
        return {};
    // Every name is checked first, so an archive that aims outside the folder writes nothing.
    const QStringList names = archive.getFileNameList();
    for (const QString& name : names) {
        if (!isSafeArchiveEntryName(name))
            return {};
    }

    const QString target = QDir::cleanPath(QDir(targetFolder).absolutePath());
    QStringList written;
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        const QString name = archive.getCurrentFileName();
        if (progress)
            progress->message(quaZipText("Extracting file [%1]").arg(name));
        QString destination = QDir::cleanPath(target + QLatin1Char('/') + name);
        const bool inside = destination.startsWith(target + QLatin1Char('/'));
        if (name.endsWith(QLatin1Char('/')))
            destination += QLatin1Char('/');
        if (!inside || !extractCurrentEntry(archive, destination, target)) {
            removeWritten(written);
            return {};
        }
        written.append(destination);
    }
    archive.close();
    if (archive.getZipError() != UNZ_OK) {
        removeWritten(written);
        return {};
    }
    return written;
}

bool extractFileFromArchive(
    const QString& archivePath, const QString& entryName, const QString& targetPath)
{
    if (entryName.isEmpty() || targetPath.isEmpty())
        return false;
    QuaZip archive(archivePath);
    if (!archive.open(QuaZip::mdUnzip) || !archive.setCurrentFile(entryName))
        return false;
    return extractCurrentEntry(archive, targetPath, QString());
}

QStringList archiveFileList(const QString& archivePath)
{
    if (!QFileInfo::exists(archivePath))
        return {};
    return JlCompress::getFileList(archivePath);
}

bool removeFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!QFile::remove(path))
            return false;
    }
    return true;
}

} // namespace basic
