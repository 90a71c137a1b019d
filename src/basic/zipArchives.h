// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>
#include <QStringList>

namespace basic {

class IProgress;

// Zip archives: whole folders are compressed into a new archive and archives are extracted below
// a folder. Progress lines go to the optional sink; failures are reported by the result only.

/// Writes a new archive holding the folder's files (and, when recursive, its sub-folders with a
/// "name/" entry each) under names relative to the folder; names beyond ASCII are marked as
/// UTF-8. Hidden files and links are left out, and so is the archive itself when it lies in the
/// folder. On failure an earlier archive stays as it was.
bool compressDirectory(
    const QString& folderPath, const QString& archivePath, IProgress* progress, bool recursive);

/// Bounds of what extracting an archive may write, against archives made to fill the disk. The
/// defaults are generous for real archives (models, BCF files, web forms).
struct ArchiveLimits
{
    /// The sum of the sizes the entries declare; the free space of the target's file system
    /// bounds it as well.
    qint64 maxTotalSize = qint64(16) << 30;
    int maxEntryCount = 100000;
    /// The sum of the entries' sizes over the archive's size, checked once that sum passes
    /// ratioFreeSize.
    double maxExpansionRatio = 200.0;
    qint64 ratioFreeSize = qint64(64) << 20;
};

/// Extracts every entry below the target folder and puts the absolute paths written, in archive
/// order (folder entries end with "/"), into written. The whole archive is checked before
/// anything is written: an entry named with an absolute path, a drive letter, a ".." component
/// or a control character, an entry that would replace a link, and an archive beyond the limits
/// are refused. The entries are extracted beside the target and moved in only when all of them
/// were read intact (an entry's data may not run past its declared size). On failure (a negative
/// code with a message saying why) the target folder is as it was before the call: replaced
/// files are back and the folders the call made are gone.
ErrorCode extractZipArchive(const QString& archivePath, const QString& targetFolder,
    IProgress* progress, const ArchiveLimits& limits, QStringList& written);

/// The same with the default limits, returning the paths written; an empty list means failure
/// (or an empty archive), whose message goes to the progress sink's error line.
QStringList extractZipArchive(
    const QString& archivePath, const QString& targetFolder, IProgress* progress);

/// Extracts the named entry to targetPath (replacing a file there only once the entry was read
/// intact), within the default limits.
bool extractFileFromArchive(
    const QString& archivePath, const QString& entryName, const QString& targetPath);

/// The entry names of the archive, or an empty list when it does not exist or cannot be read.
QStringList archiveFileList(const QString& archivePath);

/// Deletes the files in list order; stops at the first one that cannot be deleted and returns
/// false then (the later ones stay).
bool removeFiles(const QStringList& paths);

/// True for an entry name that stays below the folder it is extracted to and can be written as
/// it is: relative, without a drive letter, without ".." components ("/" and "\" both count as
/// separators) and without control characters.
bool isSafeArchiveEntryName(const QString& entryName);

} // namespace basic
