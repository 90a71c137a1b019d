// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

// BCF version texts, their numbers and file suffixes, and the "bcf.version" file of a BCF
// archive.

/// "1.0" gives 10, "2.0" gives 20, "2.1" gives 21, any other text 0.
int bcfVersionNumber(const QString& versionText);
/// "bcf" for 21, "bcfzip" for every other number.
QString bcfFileSuffix(int versionNumber);
/// Writes the version document of BCF 2.0 or 2.1 to the file, replacing it. Version 10 has no
/// such file: nothing is written and the result is true. Other numbers, or a resource or file
/// that cannot be opened or written, give false and leave an earlier file as it was.
bool writeBcfVersionFile(const QString& filePath, int versionNumber);

} // namespace basic
