// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructureGL/Painter.h"

namespace domainBuildingStructureGL {

Painter::Painter() { setName(QStringLiteral("Painter")); }

void Painter::render(xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options)
{
    Q_UNUSED(frame)
    Q_UNUSED(options)
}

void Painter::renderFast(xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options)
{
    render(frame, options);
}

} // namespace domainBuildingStructureGL
