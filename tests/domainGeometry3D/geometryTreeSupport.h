// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "elementTestSupport.h"

/// A geometry tree below a root container, built member by member with the ID as name, that
/// deletes what was built below the root when it goes. Declare it after the RenderScope.
struct GeometryTree
{
    GeometryTree() = default;
    GeometryTree(const GeometryTree&) = delete;
    GeometryTree& operator=(const GeometryTree&) = delete;
    ~GeometryTree() { root.deleteAllChildren(); }

    domainGeometry3D::GeometricContainer* container(
        model::IContainer* parent, const QString& id, bool composite = false)
    {
        auto* container = new domainGeometry3D::GeometricContainer(parent, id, id);
        container->setComposite(composite);
        return container;
    }
    /// A unit cube at (x, 0, 0).
    domainGeometry3D::Surface* surface(model::IContainer* parent, const QString& id, double x = 0.0)
    {
        auto* surface = new domainGeometry3D::Surface(parent, id, id);
        surface->setBox(boxCorners(geometry3D::Point(x, 0, 0), geometry3D::Point(1, 1, 1)));
        return surface;
    }
    domainGeometry3D::ObjectPoint* point(
        model::IContainer* parent, const QString& id, const geometry3D::Point& position)
    {
        auto* point = new domainGeometry3D::ObjectPoint(parent, id, id);
        point->setPosition(position);
        return point;
    }

    domainGeometry3D::GeometricContainer root { nullptr, QStringLiteral("root"),
        QStringLiteral("root") };
};
