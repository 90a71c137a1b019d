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
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace basic {

namespace {

constexpr qint64 blockSize = 4096;
constexpr int memoryLevel = 8;

/// Failure codes of an extraction.
enum ExtractionFailure {
    archiveUnreadable = -1,
    entryRefused = -2,
    limitExceeded = -3,
    entryDamaged = -4,
    targetNotWritten = -5,
};

QString quaZipText(const char* text) { return QCoreApplication::translate("QuaZip", text); }

bool isWritable(const QuaZip& archive)
{
    const QuaZip::Mode mode = archive.getMode();
    return mode == QuaZip::mdCreate || mode == QuaZip::mdAppend || mode == QuaZip::mdAdd;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether a name that compressSubDirectory would write holds characters beyond ASCII.
bool hasNamesBeyondAscii(const QDir& folder, bool recursive)
{
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoSymLinks);
    if (!std::all_of(files.cbegin(), files.cend(),
            [](const QFileInfo& file) { return isAscii(file.fileName()); }))
        return true;
    if (!recursive)
        return false;
    const QFileInfoList subFolders
        = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    return std::any_of(subFolders.cbegin(), subFolders.cend(), [](const QFileInfo& sub) {
        return !isAscii(sub.fileName()) || hasNamesBeyondAscii(QDir(sub.absoluteFilePath()), true);
    });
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
    // Nor are links to files: one could put a file from anywhere into the archive.
    const QFileInfoList files
        = folder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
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

ErrorCode failure(ExtractionFailure code, const QString& message)
{
    return ErrorCode(code, message);
}

/// The path itself when it exists, else its nearest existing ancestor.
QString nearestExisting(const QString& path)
{
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(current)) {
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    return current;
}

/// Whether what an archive declares stays within the limits and the free space below target.
ErrorCode checkLimits(const QString& archivePath, quint64 totalSize, qint64 entryCount,
    const QString& target, const ArchiveLimits& limits)
{
    if (entryCount > limits.maxEntryCount)
        return failure(limitExceeded,
            quaZipText("The archive [%1] holds %2 entries; at most %3 are extracted.")
                .arg(archivePath)
                .arg(entryCount)
                .arg(limits.maxEntryCount));
    if (totalSize > quint64(limits.maxTotalSize))
        return failure(limitExceeded,
            quaZipText("The archive [%1] would write %2 bytes; at most %3 are extracted.")
                .arg(archivePath)
                .arg(totalSize)
                .arg(limits.maxTotalSize));
    const qint64 archiveSize = std::max<qint64>(1, QFileInfo(archivePath).size());
    if (totalSize > quint64(limits.ratioFreeSize)
        && double(totalSize) > limits.maxExpansionRatio * double(archiveSize))
        return failure(limitExceeded,
            quaZipText("The archive [%1] would write %2 bytes, more than %3 times its own size.")
                .arg(archivePath)
                .arg(totalSize)
                .arg(limits.maxExpansionRatio));
    const QStorageInfo storage(nearestExisting(target));
    if (storage.isValid() && storage.bytesAvailable() >= 0
        && totalSize > quint64(storage.bytesAvailable()))
        return failure(limitExceeded,
            quaZipText("The archive [%1] would write %2 bytes; only %3 bytes are free there.")
                .arg(archivePath)
                .arg(totalSize)
                .arg(storage.bytesAvailable()));
    return ErrorCode::success();
}

/// Copies the current entry's data into the device. The data is inflated here rather than in
/// the zip library, which stops at the declared size without a word: data running past the
/// declared size marks a damaged or forged entry and stops it at once. The checksum is checked
/// over exactly the bytes written.
bool copyEntryData(QuaZip& archive, const QuaZipFileInfo64& info, QIODevice& target)
{
    // Encrypted entries (flag bit 0) cannot be read: no password is ever given.
    if ((info.flags & 1u) != 0)
        return false;
    QuaZipFile entry(&archive);
    int method = 0;
    if (!entry.open(QIODevice::ReadOnly, &method, nullptr, true) || entry.getZipError() != UNZ_OK)
        return false;
    quint64 written = 0;
    uLong checksum = crc32(0L, nullptr, 0);
    const auto put = [&](const char* data, qint64 size) {
        if (quint64(size) > info.uncompressedSize - written || target.write(data, size) != size)
            return false;
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(data), uInt(size));
        written += quint64(size);
        return true;
    };
    // Read raw, the entry ends where a read gives no more bytes.
    char input[blockSize];
    bool ok = method == 0 || method == Z_DEFLATED;
    if (ok && method == 0) {
        for (qint64 read = entry.read(input, blockSize); ok && read != 0;
             read = entry.read(input, blockSize))
            ok = read > 0 && put(input, read);
    } else if (ok) {
        z_stream stream {};
        ok = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
        char output[blockSize];
        bool inputEnded = false;
        for (int status = Z_OK; ok && status != Z_STREAM_END;) {
            if (stream.avail_in == 0 && !inputEnded) {
                const qint64 read = entry.read(input, blockSize);
                ok = read >= 0;
                inputEnded = read == 0;
                stream.next_in = reinterpret_cast<Bytef*>(input);
                stream.avail_in = uInt(std::max<qint64>(read, 0));
            }
            stream.next_out = reinterpret_cast<Bytef*>(output);
            stream.avail_out = uInt(blockSize);
            // Z_BUF_ERROR here means the data ended before the deflate stream did.
            status = inflate(&stream, Z_NO_FLUSH);
            ok = ok && (status == Z_OK || status == Z_STREAM_END)
                && put(output, blockSize - qint64(stream.avail_out));
        }
        inflateEnd(&stream);
    }
    entry.close();
    return ok && entry.getZipError() == UNZ_OK && written == info.uncompressedSize
        && checksum == info.crc;
}

/// One entry of the archive: its name, what the archive declares about it and where it goes.
struct PlannedEntry
{
    QString name;
    QString destination; // ends with "/" for a folder entry
    QuaZipFileInfo64 info;
    QString staged; // the extracted data, in the staging folder
    bool isFolder() const { return destination.endsWith(QLatin1Char('/')); }
};

/// The changes made to the target folder, so that a failure can take them back: placed files
/// are removed, replaced files come back from where they were kept, created folders go,
/// everything in reverse order.
class TargetChanges
{
public:
    /// Creates the folder with its missing levels, one by one; false when a level cannot be
    /// made or is no folder.
    bool makeFolders(const QString& folder)
    {
        QStringList missing;
        QString current = QDir::cleanPath(folder);
        while (!QFileInfo::exists(current)) {
            missing.prepend(current);
            const QString parent = QFileInfo(current).absolutePath();
            if (parent == current)
                return false;
            current = parent;
        }
        if (!QFileInfo(current).isDir())
            return false;
        for (const QString& level : qAsConst(missing)) {
            if (!QDir().mkdir(level))
                return false;
            m_changes.append({ CreatedFolder, level, QString() });
        }
        return true;
    }

    /// Moves the staged file to the destination; a file there is first moved to keptPath.
    bool place(const QString& staged, const QString& destination, const QString& keptPath)
    {
        const QFileInfo existing(destination);
        if (existing.exists() || existing.isSymLink()) {
            if (!existing.isFile() || existing.isSymLink() || !QFile::rename(destination, keptPath))
                return false;
            m_changes.append({ ReplacedFile, destination, keptPath });
        }
        if (!QFile::rename(staged, destination))
            return false;
        m_changes.append({ PlacedFile, destination, QString() });
        return true;
    }

    /// False when something could not be taken back; a replaced file then may still lie where
    /// it was kept.
    bool rollBack()
    {
        bool complete = true;
        for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
            switch (it->kind) {
            case PlacedFile:
                complete = QFile::remove(it->path) && complete;
                break;
            case ReplacedFile:
                complete = QFile::rename(it->kept, it->path) && complete;
                break;
            case CreatedFolder:
                complete = QDir().rmdir(it->path) && complete;
                break;
            }
        }
        m_changes.clear();
        return complete;
    }

private:
    enum Kind { CreatedFolder, ReplacedFile, PlacedFile };
    struct Change
    {
        Kind kind;
        QString path;
        QString kept;
    };
    QVector<Change> m_changes;
};

/// Whether the entry's destination stays inside the target once links in the folders that
/// already exist are resolved, and does not land on a link or on something of another kind.
bool isPlaceable(const PlannedEntry& entry, const QString& target)
{
    const QString path = entry.isFolder() ? entry.destination.chopped(1) : entry.destination;
    const QFileInfo existing(path);
    if (existing.isSymLink())
        return false; // an existing link would redirect the write elsewhere
    if (existing.exists() && existing.isDir() != entry.isFolder())
        return false;
    if (!QFileInfo::exists(target))
        return true; // nothing below it exists yet
    const QString inside = QFileInfo(target).canonicalFilePath();
    const QString real
        = QFileInfo(nearestExisting(QFileInfo(path).absolutePath())).canonicalFilePath();
    return !inside.isEmpty() && (real == inside || real.startsWith(inside + QLatin1Char('/')));
}

/// A folder for the extracted data beside the target, on the same file system, so that the
/// files are moved into place by renaming; the system's temporary folder when that fails.
std::unique_ptr<QTemporaryDir> stagingFolder(const QString& target)
{
    auto staging = std::make_unique<QTemporaryDir>(nearestExisting(QFileInfo(target).absolutePath())
        + QStringLiteral("/.zelta-extract-XXXXXX"));
    if (!staging->isValid())
        staging = std::make_unique<QTemporaryDir>();
    if (!staging->isValid())
        return nullptr;
    return staging;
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
    // NUL would cut the name short on the disk; other control characters make names that
    // cannot be typed or shown.
    if (std::any_of(entryName.cbegin(), entryName.cend(),
            [](QChar c) { return c.category() == QChar::Other_Control; }))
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
        // Zip tools read a name as UTF-8 only when its entry says so; the library sets that for
        // every entry of an archive or for none, so archives with ASCII names only stay as
        // older tools expect them.
        archive.setUtf8Enabled(hasNamesBeyondAscii(QDir(folderPath), recursive));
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

ErrorCode extractZipArchive(const QString& archivePath, const QString& targetFolder,
    IProgress* progress, const ArchiveLimits& limits, QStringList& written)
{
    written.clear();
    const auto unreadable = [&archivePath] {
        return failure(
            archiveUnreadable, quaZipText("The archive [%1] cannot be read.").arg(archivePath));
    };
    if (archivePath.isEmpty())
        return unreadable();
    QuaZip archive(archivePath);
    if (!archive.open(QuaZip::mdUnzip))
        return unreadable();
    if (archive.getEntriesCount() <= 0)
        return ErrorCode::success();

    // Every entry is checked before anything is written, so a refused archive writes nothing.
    const QString target = QDir::cleanPath(QDir(targetFolder).absolutePath());
    QVector<PlannedEntry> entries;
    quint64 totalSize = 0;
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        PlannedEntry entry;
        if (!archive.getCurrentFileInfo(&entry.info))
            return unreadable();
        entry.name = entry.info.name;
        entry.destination = QDir::cleanPath(target + QLatin1Char('/') + entry.name);
        const bool inside = entry.destination.startsWith(target + QLatin1Char('/'));
        if (entry.name.endsWith(QLatin1Char('/')))
            entry.destination += QLatin1Char('/');
        if (!isSafeArchiveEntryName(entry.name) || !inside)
            return failure(entryRefused,
                quaZipText("The archive [%1] holds an entry named [%2], which could be written "
                           "outside the target folder.")
                    .arg(archivePath, entry.name));
        if (!isPlaceable(entry, target))
            return failure(entryRefused,
                quaZipText("The entry [%1] would replace a link, or a folder by a file, in [%2].")
                    .arg(entry.name, target));
        totalSize += entry.info.uncompressedSize;
        entries.append(entry);
        if (entries.size() > limits.maxEntryCount)
            break; // enough to refuse it
    }
    if (archive.getZipError() != UNZ_OK)
        return unreadable();
    ErrorCode result = checkLimits(archivePath, totalSize, entries.size(), target, limits);
    if (result.failed())
        return result;

    // The entries are extracted beside the target first; only a complete extraction is moved in.
    const std::unique_ptr<QTemporaryDir> staging = stagingFolder(target);
    if (!staging)
        return failure(targetNotWritten,
            quaZipText("No folder for extracting [%1] could be created.").arg(archivePath));
    int index = 0;
    for (bool more = archive.goToFirstFile(); more && index < entries.size();
         more = archive.goToNextFile(), ++index) {
        PlannedEntry& entry = entries[index];
        if (progress)
            progress->message(quaZipText("Extracting file [%1]").arg(entry.name));
        if (entry.isFolder())
            continue;
        entry.staged = staging->filePath(QString::number(index));
        QFile staged(entry.staged);
        if (!staged.open(QIODevice::WriteOnly))
            return failure(targetNotWritten,
                quaZipText("The entry [%1] could not be written: %2")
                    .arg(entry.name, staged.errorString()));
        const bool copied = copyEntryData(archive, entry.info, staged) && staged.flush();
        if (!copied && staged.error() != QFileDevice::NoError)
            return failure(targetNotWritten,
                quaZipText("The entry [%1] could not be written: %2")
                    .arg(entry.name, staged.errorString()));
        if (!copied)
            return failure(entryDamaged,
                quaZipText("The entry [%1] of the archive [%2] is damaged.")
                    .arg(entry.name, archivePath));
        staged.close();
        const QFile::Permissions permissions = entry.info.getPermissions();
        if (permissions != QFile::Permissions())
            QFile::setPermissions(entry.staged, permissions);
    }
    archive.close();
    if (archive.getZipError() != UNZ_OK)
        return unreadable();

    TargetChanges changes;
    for (int i = 0; i < entries.size(); ++i) {
        const PlannedEntry& entry = entries.at(i);
        const bool placed = entry.isFolder()
            ? changes.makeFolders(entry.destination)
            : changes.makeFolders(QFileInfo(entry.destination).absolutePath())
                && changes.place(entry.staged, entry.destination,
                    staging->filePath(QStringLiteral("kept-%1").arg(i)));
        if (!placed) {
            QString message
                = quaZipText("The entry [%1] could not be placed in [%2].").arg(entry.name, target);
            if (!changes.rollBack()) {
                // Files that could not be put back must not go with the staging folder.
                staging->setAutoRemove(false);
                message += QLatin1Char(' ')
                    + quaZipText("Not every earlier file could be put back; they are kept in [%1].")
                          .arg(staging->path());
            }
            return failure(targetNotWritten, message);
        }
    }
    // Folder permissions last: a folder without write permission would refuse the files above.
    for (const PlannedEntry& entry : qAsConst(entries)) {
        const QFile::Permissions permissions = entry.info.getPermissions();
        if (entry.isFolder() && permissions != QFile::Permissions())
            QFile::setPermissions(entry.destination, permissions);
        written.append(entry.destination);
    }
    return ErrorCode::success();
}

QStringList extractZipArchive(
    const QString& archivePath, const QString& targetFolder, IProgress* progress)
{
    QStringList written;
    const ErrorCode result
        = extractZipArchive(archivePath, targetFolder, progress, ArchiveLimits(), written);
    if (result.failed() && progress)
        progress->error(result.message());
    return written;
}

bool extractFileFromArchive(
    const QString& archivePath, const QString& entryName, const QString& targetPath)
{
    if (entryName.isEmpty() || targetPath.isEmpty())
        return false;
    QuaZip archive(archivePath);
    QuaZipFileInfo64 info;
    if (!archive.open(QuaZip::mdUnzip) || !archive.setCurrentFile(entryName)
        || !archive.getCurrentFileInfo(&info))
        return false;
    if (checkLimits(archivePath, info.uncompressedSize, 1, targetPath, ArchiveLimits()).failed())
        return false;
    // An existing link would redirect the write elsewhere.
    if (QFileInfo(targetPath).isSymLink() || !QDir().mkpath(QFileInfo(targetPath).absolutePath()))
        return false;
    const auto copy = [&](QIODevice& file) { return copyEntryData(archive, info, file); };
    if (!writeFileSafely(targetPath, copy).succeeded())
        return false;
    const QFile::Permissions permissions = info.getPermissions();
    if (permissions != QFile::Permissions())
        QFile::setPermissions(targetPath, permissions);
    return true;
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
