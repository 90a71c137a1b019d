// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// The choices of an object table export or report (see ObjectTableExport).
struct ExportOptions
{
    virtual ~ExportOptions() = default;

    /// The deepest level a report writes; the start objects are level 0.
    int hierarchyDepth = 0;
    /// Whether the HTML and CSV tables begin with a column of hierarchical numbers ("OZ").
    bool ordinalNumbers = true;
};

} // namespace model
