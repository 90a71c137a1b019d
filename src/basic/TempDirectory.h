// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// A folder of its own below the system's temporary folder, created on first use and removed
/// with everything in it when the object is destroyed. Used to extract archives and to prepare
/// folders that are packed afterwards.
class TempDirectory
{
public:
    TempDirectory() = default;
    virtual ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    /// The folder's absolute path with a trailing "/", created on the first call; an empty text
    /// when it could not be created (the next call tries a new name).
    QString path();

private:
    QString m_path;
};

/// Removes the folder with all its contents, hidden entries included; links are removed, never
/// followed. A folder that does not exist counts as removed. Stops at the first entry that
/// cannot be removed and returns false (the rest stays).
bool removeDirectoryRecursively(const QString& folderPath);

} // namespace basic
