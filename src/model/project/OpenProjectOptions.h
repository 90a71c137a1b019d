// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// The choices of one project opening: which questions and warnings the opening may show and
/// which checks it makes. Passed by value; the defaults are those of an interactive opening.
struct OpenProjectOptions
{
    /// Ask before the open project is closed; keeping it ends the opening.
    bool askBeforeClosing = true;
    /// Look up each model's source file and compare its time with the import time.
    bool checkSourceFiles = true;
    /// Ask before a changed source file is imported again.
    bool askUpdateChangedSources = true;
    /// Ask before a changed object-activity mapping is imported again.
    bool askUpdateMappings = true;
    /// Not used by the opening itself; handed on to those told that a project was opened.
    bool useSessionData = false;
    bool warnOlderVersion = true;
    bool warnNewerVersion = true;
    /// Open a database-backed project from its files only.
    bool filesOnly = false;
    /// Report missing and unreadable model files and let the user abort.
    bool reportModelFileErrors = true;
};

} // namespace model
