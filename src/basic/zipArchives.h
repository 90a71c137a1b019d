// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace basic {

class IProgress;

// Zip archives: whole folders are compressed into a new archive and archives are extracted below
// a folder. Progress lines go to the optional sink; failures are reported by the result only.

/// Writes a new archive holding the folder's files (and, when recursive, its sub-folders with a
/// "name/" entry each) under names relative to the folder. Hidden files are left out, and so is
/// the archive itself when it lies in the folder. On failure an earlier archive stays as it was.
bool compressDirectory(
    const QString& folderPath, const QString& archivePath, IProgress* progress, bool recursive);

/// Extracts every entry below the target folder and returns the absolute paths written, in
/// archive order (folder entries end with "/"). An archive holding an entry with an absolute
/// path, a drive letter or a ".." component is refused as a whole, before anything is written.
/// An empty list means failure (or an empty archive); a failure leaves none of the written files.
QStringList extractZipArchive(
    const QString& archivePath, const QString& targetFolder, IProgress* progress);

/// Extracts the named entry to targetPath.
bool extractFileFromArchive(
    const QString& archivePath, const QString& entryName, const QString& targetPath);

/// The entry names of the archive, or an empty list when it does not exist or cannot be read.
QStringList archiveFileList(const QString& archivePath);

/// Deletes the files in list order; stops at the first one that cannot be deleted and returns
/// false then (the later ones stay).
bool removeFiles(const QStringList& paths);

/// True for an entry name that stays below the folder it is extracted to: relative, without a
/// drive letter and without ".." components ("/" and "\" both count as separators).
bool isSafeArchiveEntryName(const QString& entryName);

} // namespace basic
