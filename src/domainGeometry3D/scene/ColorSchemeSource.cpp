// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/ColorSchemeSource.h"

#include "domainGeometry3D/scene/ColorScheme.h"

namespace domainGeometry3D {

ColorSchemeSource::ColorSchemeSource(std::unique_ptr<ColorScheme> scheme)
    : m_scheme(std::move(scheme))
{ }

ColorSchemeSource::~ColorSchemeSource() = default;

} // namespace domainGeometry3D
