// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/painters/xQGLPainter.h"

namespace domainBuildingStructure {
class BuildingStructureProject;
}

namespace domainBuildingStructureGL {

/// Draws the building structure's elements (section outlines, alignments, points) in the 3D view.
/// It records nothing until the structure elements carry geometry of their own. The project is not
/// owned.
class Painter : public xqtgl::xQGLPainter
{
    Q_OBJECT

public:
    Painter();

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
