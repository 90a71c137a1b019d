// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace domainGeometry3D {

/// The scene-graph version tag of a version name: from 0, tag * 101 plus each Latin-1 byte
/// taken as a signed byte, wrapping at 32 bits. The empty name (the ordinary project) gives 0.
std::uint32_t versionTag(const QString& versionName);

} // namespace domainGeometry3D
