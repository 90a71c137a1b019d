// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/cutting/cuttingLineSurfaces.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/surfaces/Surface.h"

namespace domainGeometry3D {

void collectObjectSurfaces(GeometryBaseElement* object, QList<Surface*>& list)
{
    if (auto* surface = dynamic_cast<Surface*>(object)) {
        list.append(surface);
        return;
    }
    auto* composite = dynamic_cast<GeometricContainer*>(object);
    if (!composite || !composite->isComposite())
        return;
    for (model::IContainerObject* child : composite->children()) {
        if (auto* surface = dynamic_cast<Surface*>(child))
            list.append(surface);
        if (auto* container = dynamic_cast<model::IContainer*>(child))
            collectSurfaces(container, list, 2, 0);
    }
}

void collectCuttingLineSurfaces(const CuttingLine& line, QSet<Surface*>& surfaces)
{
    const QSet<GeometryBaseElement*> objects = line.objects();
    for (GeometryBaseElement* object : objects) {
        QList<Surface*> list;
        collectObjectSurfaces(object, list);
        for (Surface* surface : qAsConst(list))
            surfaces.insert(surface);
    }
}

} // namespace domainGeometry3D
