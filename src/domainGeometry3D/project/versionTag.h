// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace domainGeometry3D {

/// The scene-graph version tag of a version name, the one the view computes
/// (`xqtgl::versionTag`). The empty name (the ordinary project) gives 0.
std::uint32_t versionTag(const QString& versionName);

} // namespace domainGeometry3D
