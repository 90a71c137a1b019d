// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructureGL/PainterUnderlay.h"

namespace domainBuildingStructureGL {

PainterUnderlay::PainterUnderlay() { setName(QStringLiteral("PainterUnderlay")); }

void PainterUnderlay::render(xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options)
{
    Q_UNUSED(frame)
    Q_UNUSED(options)
}

void PainterUnderlay::renderFast(
    xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options)
{
    render(frame, options);
}

} // namespace domainBuildingStructureGL
