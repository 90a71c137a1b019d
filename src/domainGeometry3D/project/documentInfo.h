// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {
class MetaData;
}

namespace domainGeometry3D {

/// The HTML table that the project-structure tree shows as a model root's tooltip: the source
/// model, data-format version, project file, file, creation time (ISO 8601) and creator of the
/// model's metadata. Every value is HTML-escaped, as it comes from an imported file; the
/// creation time and creator pass through Latin-1 (other characters become "?").
QString documentInfoHtml(const model::MetaData& metaData);

} // namespace domainGeometry3D
