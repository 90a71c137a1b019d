// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/IProjectVersion.h"

namespace domainGeometry3D {

IProjectVersion::~IProjectVersion() = default;

} // namespace domainGeometry3D
