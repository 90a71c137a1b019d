// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ExportOptions.h"

#include <QString>

namespace domainBuildingStructure {
class BuildingStructureModel;
}

namespace datamodelVqi {

/// The options of a VQI export: the shared export options and what only the VQI writers read.
/// A plain value that the project fills and copies into the writer before it writes; a copy
/// refers to the same providers and topology model, which it does not own.
struct ExportOptions : domainBim::ExportOptions
{
    virtual ~ExportOptions() = default;

    /// Proxies are written as such (only without visibleOnly).
    bool writeProxies = true;
    /// The oriented boxes of the objects are written.
    bool writeOrientedBoxes = true;
    /// Of a model's root containers only the first is written, mapped and given properties.
    bool firstRootContainerOnly = false;
    /// A project export puts all models below one generated root container.
    bool commonRootContainer = false;
    /// How a surface with parts is written: 0 the surface followed by its parts, 1 as a
    /// composite container when it has parts that are no openings, 2 without such parts.
    int subPartMode = 0;
    /// When set, its height references are written as the file's topology. Not owned.
    domainBuildingStructure::BuildingStructureModel* topologyModel = nullptr;
    /// "1.7" writes the property section as value table and gives a document export that
    /// version; any other text gives the self-describing property section.
    QString version = QStringLiteral("1.3");
};

} // namespace datamodelVqi
