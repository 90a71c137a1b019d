// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"

#include "projectTestSupport.h"

// The geometry project with one model of three boxes and two spare materials, for the tests of
// colour schemes, wire-mode schemas and cutting lines.

struct SchemeFixture : ProjectFixture
{
    SchemeFixture()
    {
        model = modelWithBoxes("m1", { "a", "b", "c" });
        red = new domainGeometry3D::Material(nullptr, "red-id", "red");
        blue = new domainGeometry3D::Material(nullptr, "blue-id", "blue");
        model->addMaterial(red);
        model->addMaterial(blue);
        project->addGeometryModel(model);
        a = surface("a");
        b = surface("b");
        c = surface("c");
        original = a->material();
    }

    domainGeometry3D::Surface* surface(const QString& id) const
    {
        return static_cast<domainGeometry3D::Surface*>(model->repository().findElement(id));
    }
    domainGeometry3D::ColorSchemeModel& schemes() const { return project->colorSchemeModel(); }

    domainGeometry3D::Model* model = nullptr;
    domainGeometry3D::Material* red = nullptr;
    domainGeometry3D::Material* blue = nullptr;
    domainGeometry3D::Material* original = nullptr;
    domainGeometry3D::Surface* a = nullptr;
    domainGeometry3D::Surface* b = nullptr;
    domainGeometry3D::Surface* c = nullptr;
};
