// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvaneCore {

// The lock file tells other program instances that a project is open: beside the project data
// file, named by its complete base name and ".lock", it holds three lines: the owner's user
// name, the owner's session identity and the time the lock was taken (ISO 8601). A lock is one's
// own when user and session both equal the current ones; any other is foreign. The lock is
// advisory. Every operation first sets the code to 0; an empty project path gives -1.

/// The lock file of the project data file (relative paths are taken from the current folder).
QString projectLockFileName(const QString& projectFile);
/// Creates the lock file unless one exists; an existing file is never overwritten. -3 with two
/// HTML table rows naming the owner and the time in the message when one exists (also when it
/// appears between check and creation), -2 with a message when it cannot be created.
bool createProjectLock(
    const QString& projectFile, const QString& sessionId, int& code, QString& message);
/// True when no lock file exists or one's own was deleted; -5 and the file kept when it is
/// foreign, -4 when one's own cannot be deleted.
bool removeProjectLock(
    const QString& projectFile, const QString& sessionId, int& code, QString& message);
/// Renames the lock file, whoever owns it, to the base name, "~", the time as "yyyyMMdd-hhmm"
/// and ".lock": 1, or -2 when there is none, the target exists or the rename fails.
void moveProjectLockAside(const QString& projectFile, int& code);

} // namespace orvaneCore
