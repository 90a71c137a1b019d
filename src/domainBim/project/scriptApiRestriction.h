// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainBim {

/// Whether the script API is restricted for this run (a start option): while set, its queries of
/// the program's folder, file names and language, its file, folder, CSV and database operations,
/// and its operations that open projects, links, file dialogs or programs answer empty and do
/// nothing. Process-wide; set once at start-up, before any script runs.
bool scriptApiRestricted();
void setScriptApiRestricted(bool restricted);

} // namespace domainBim
