// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/SceneGraph.h"

namespace domainGeometry3D {

double SceneGraph::currentNormalsLength()
{
    const SceneGraph* scene = instance();
    return scene ? scene->normalsLength() : defaultNormalsLength;
}

double SceneGraph::currentStationLabelSize()
{
    const SceneGraph* scene = instance();
    return scene ? scene->stationLabelSize() : defaultStationLabelSize;
}

} // namespace domainGeometry3D
