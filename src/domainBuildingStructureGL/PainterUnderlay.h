// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/painters/xQGLPainter.h"

namespace domainBuildingStructure {
class BuildingStructureProject;
}

namespace domainBuildingStructureGL {

/// Draws the plan underlays of the building structure's elements below the model in the 3D view. It
/// records nothing until the structure elements carry geometry of their own. The project is not
/// owned.
class PainterUnderlay : public xqtgl::xQGLPainter
{
    Q_OBJECT

public:
    PainterUnderlay();

    void setProject(domainBuildingStructure::BuildingStructureProject* project)
    {
        m_project = project;
    }
    domainBuildingStructure::BuildingStructureProject* project() const { return m_project; }

    void render(xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options) override;
    void renderFast(xqtgl::RenderCommands& frame, const xqtgl::xQGLWidgetOptions& options) override;

private:
    domainBuildingStructure::BuildingStructureProject* m_project = nullptr;
};

} // namespace domainBuildingStructureGL
