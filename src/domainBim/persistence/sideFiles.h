// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>

namespace model {
class IProject;
}

namespace xqtgl {
class OverlayPainterOptions;
}

namespace domainBim {

class CalculationConfig;
class DataProviderBase;

// The side files that a saved project leaves beside its project file: per-user session data,
// project-wide ("global") configuration and one property programs file per domain. Every file is
// written whole into place or not at all, so a failed save keeps the earlier file.

inline const QString geometryTooltipFileName = QStringLiteral("cfgGEO.xml");
inline const QString resourcesTooltipFileName = QStringLiteral("cfgRES.xml");
inline const QString documentsTooltipFileName = QStringLiteral("cfgDOC.xml");
inline const QString geometryTooltipRoot = QStringLiteral("domainGeometry");
inline const QString resourcesTooltipRoot = QStringLiteral("domainResources");
inline const QString documentsTooltipRoot = QStringLiteral("domainDocuments");
inline const QString duvur4UConfigFileName = QStringLiteral("cfgDuvur4U.xml");
/// Follows the project name beside the project file.
inline const QString propertyTypesFileSuffix = QStringLiteral(".ptype.xml");

/// "<folder>/<project>.session.<user>": one user's session data. Path separators and ".." in
/// the user name are replaced, so the folder stays inside the project's folder.
QString sessionFolder(const QString& folder, const QString& projectName, const QString& user);
/// "<folder>/<project>.global": configuration shared by all users of the project.
QString globalFolder(const QString& folder, const QString& projectName);
/// "<folder>/<project>.prgs": the property programs of every domain.
QString propertyProgramsFolder(const QString& folder, const QString& projectName);
/// "prg<word>.prg.xml" for a single domain bit ("prgPS.prg.xml" for geometry); empty for any
/// other value.
QString propertyProgramsFileName(int domain);

/// Writes the domain project's saved filters of the session kind into the file of that name in
/// the session folder of the project's global project, creating the folder when missing. The
/// filter writer's code, or -1 when the folder cannot be made.
basic::ErrorCode writeSessionFilters(
    model::IProject& project, const QString& folder, const QString& fileName);
/// The same for the saved filters of the global kind in the global folder.
basic::ErrorCode writeGlobalFilters(
    model::IProject& project, const QString& folder, const QString& fileName);
/// Writes the provider's script property types into its domain's file in the property programs
/// folder of its project (made when missing). Code 0 and nothing written without a provider;
/// else the code of the provider's export (1 written), or -1 when the folder cannot be made.
basic::ErrorCode writePropertyProgramsFile(DataProviderBase* provider, const QString& folder);

/// Writes the 4D tools configuration: "cfg" with "user" and "date", then the IDs of the
/// process-component root, the building-structure root and the calendar. result takes the
/// failure code (-1 not opened, basic::fileNotWrittenCode not written whole); it is left as it
/// was on success.
void writeDuvur4UConfig(int& result, const CalculationConfig& config, const QString& path);
/// Writes one domain's tooltip options under the root element of that name; result as above.
void writeTooltipOptions(int& result, const QString& rootElement,
    const xqtgl::OverlayPainterOptions& options, const QString& path);
/// Writes every registered property type that is changed or updated (display name, unit and
/// inheritance, by key text) and then clears the changed marks; the updated marks stay, so those
/// types are written again by every later save. result becomes 1, or the failure code (and no
/// mark is cleared).
void writePropertyTypes(int& result, const QString& path);

} // namespace domainBim
