// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainGeometry.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/project/IProject.h"
#include "model/repository/Repository.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"

#include <QString>
#include <QVariant>

namespace testSupport {

/// A BIM project whose geometry model "M" holds the container "C"; surfaces are added to the
/// container on request, and values are set and read in the geometry project's repository.
struct BimPropertyFixture
{
    BimPropertyFixture()
        : model(project.geometry()->createGeometryModel("M", true, "M-1", "C"))
        , container(model->rootContainerById("C"))
    { }

    domainGeometry3D::Surface* addSurface(const QString& id, const QString& name = QString())
    {
        auto* surface = new domainGeometry3D::Surface(container, id, name.isEmpty() ? id : name);
        model->repository().addElement(surface);
        return surface;
    }

    model::IProject* geometry() { return project.geometryProject(); }

    /// Stores the value in the geometry project's repository, registering the type first.
    void setValue(const QString& id, const QString& name, int dataType, const QVariant& value)
    {
        model::registerPropertyType(name, dataType, 1, QString(), false);
        geometry()->repository().addPropertyType(model::PropertyTypeKey(name, dataType));
        geometry()->setRepositoryValue(id, name, dataType, value, true);
    }

    /// The element's own value as the geometry project answers it; invalid when none.
    QVariant value(const QString& id, const QString& name, int dataType)
    {
        model::Element* element = geometry()->findElement(id);
        bool inherited = false;
        const model::IProperty* property
            = element ? geometry()->property(element, name, dataType, false, &inherited) : nullptr;
        return property && !inherited ? property->value() : QVariant();
    }

    TestBimProject project;
    domainGeometry3D::Model* model;
    domainGeometry3D::GeometricContainer* container;
};

} // namespace testSupport
