// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace xqtgl {

/// The scene-graph version tag of a version name, by which the view's commands address the
/// entries of one project version: from 0, tag = tag * 101 + each Latin-1 byte taken as a signed
/// 8-bit value, modulo 2^32, up to the first zero byte. The empty name gives 0, the tag of
/// ordinary entries.
std::uint32_t versionTag(const QString& versionName);

} // namespace xqtgl
