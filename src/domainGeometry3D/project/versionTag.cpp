// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/versionTag.h"

#include "xqtgl/view/versionTag.h"

namespace domainGeometry3D {

std::uint32_t versionTag(const QString& versionName)
{
    // The view addresses a version's entries by this tag, so both must compute it alike.
    return xqtgl::versionTag(versionName);
}

} // namespace domainGeometry3D
