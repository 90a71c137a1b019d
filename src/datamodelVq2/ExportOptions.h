// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ExportOptions.h"

namespace datamodelVq2 {

/// The options of a VQ2 export: the shared export options, of which the writer reads the
/// property providers, the visible-only, current-materials, inactive-types, containers-by-content
/// and global-translation switches and the name of the property-type bookmark to leave out. A
/// plain value that the project's export operations take by value and hand to the writer.
struct ExportOptions : domainBim::ExportOptions
{
};

} // namespace datamodelVq2
