// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/scene/ISceneGraph.h"

namespace xqtgl {

ISceneGraph::~ISceneGraph() = default;

void ISceneGraph::removeCallbacks(const void* receiver)
{
    boundingBoxChangedCallbacks.removeReceiver(receiver);
    visibilityFinishedCallbacks.removeReceiver(receiver);
    selectionFinishedCallbacks.removeReceiver(receiver);
    wireModeChangedCallbacks.removeReceiver(receiver);
    lockChangedCallbacks.removeReceiver(receiver);
    sceneChangedCallbacks.removeReceiver(receiver);
}

} // namespace xqtgl
