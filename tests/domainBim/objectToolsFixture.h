// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bimPropertyFixture.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/Point.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QTest>
#include <QVector>

namespace testSupport {

/// The property fixture with surfaces that have geometry and values stored in the model, as an
/// import leaves them.
struct ObjectToolsFixture : BimPropertyFixture
{
    /// A unit square at height z in the container (the fixture's container by default).
    domainGeometry3D::Surface* addSquare(
        const QString& id, double z, domainGeometry3D::GeometricContainer* parent = nullptr)
    {
        auto* surface = new domainGeometry3D::Surface(parent ? parent : container, id, id);
        surface->setQuad({ { 0, 0, z }, { 1, 0, z }, { 1, 1, z }, { 0, 1, z } });
        model->repository().addElement(surface);
        return surface;
    }

    /// A strip of 2 * cells triangles in the plane y = offset.
    domainGeometry3D::Surface* addStrip(const QString& id, int cells, double offset)
    {
        QVector<geometry3D::Point> points;
        QVector<int> indices;
        for (int i = 0; i <= cells; ++i) {
            points.append({ double(i), offset, 0 });
            points.append({ double(i), offset, 1 });
        }
        for (int i = 0; i < cells; ++i) {
            const int a = 2 * i;
            indices << a << a + 2 << a + 3 << a << a + 3 << a + 1;
        }
        auto* surface = new domainGeometry3D::Surface(container, id, id);
        surface->setMesh(points, indices, {}, {}, {}, 0.0);
        model->repository().addElement(surface);
        return surface;
    }

    domainGeometry3D::GeometricContainer* addContainer(const QString& id,
        domainGeometry3D::GeometricContainer* parent = nullptr, bool composite = false)
    {
        auto* added = new domainGeometry3D::GeometricContainer(parent ? parent : container, id, id);
        added->setComposite(composite);
        model->repository().addElement(added);
        return added;
    }

    /// A value in the model's repository, the type registered for the geometry domain.
    void store(const QString& id, const QString& name, int dataType, const QVariant& value)
    {
        QVERIFY(model->storePropertyValue(
            id, name, dataType, model::DomainGeometry, value, true, false));
    }

    QVariant modelValue(const QString& id, const QString& name, int dataType)
    {
        const model::IProperty* value = model->repository().findProperty(id, name, dataType);
        return value ? value->value() : QVariant();
    }
};

} // namespace testSupport
