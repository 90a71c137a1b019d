// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include "model/modelTestSupport.h"
#include "support/RecordingProgress.h"

#include "RenderScope.h"
#include "elementTestSupport.h"

#include <memory>
#include <vector>

// Helpers of the geometry project tests: the application project as far as the geometry project
// needs it, played by the test.

/// The application project reduced to what the geometry project relies on: removing a model
/// from the whole project takes it out of the domain projects.
class ApplicationProject : public testSupport::TestGlobalProject
{
public:
    void removeModel(model::IModel* model, bool flag) override
    {
        testSupport::TestGlobalProject::removeModel(model, flag);
        for (model::IProject* project : projects)
            project->removeModel(model);
    }
};

/// The process-wide render objects and scene graph, and a geometry project bound to them as the
/// application project binds it: the empty version name, the change lists, the painter options
/// in the scene graph, and view options without a view. The models a test makes are owned by
/// the fixture and outlive the project, as they outlive it in the application.
struct ProjectFixture : RenderScope
{
    ProjectFixture()
    {
        domainGeometry3D::SceneGraph::setInstance(&scene);
        project = std::make_unique<domainGeometry3D::Project>(&global);
        global.projects << project.get();
        global.pushProgress(&log);
        scene.attachPainterOptions(project->painterOptionsPointer());
        project->setSceneGraphKey(QString());
        project->registerSceneGraphCallbacks();
        project->setViewOptions(&viewOptions);
    }
    ~ProjectFixture() { project.reset(); }
    ProjectFixture(const ProjectFixture&) = delete;
    ProjectFixture& operator=(const ProjectFixture&) = delete;

    /// A geometry model owned by the fixture whose root holds a box surface for every name,
    /// each registered in the model and shown with the fixture's material.
    domainGeometry3D::Model* modelWithBoxes(const QString& id, const QStringList& names)
    {
        models.push_back(std::make_unique<domainGeometry3D::Model>(id));
        domainGeometry3D::Model* model = models.back().get();
        double x = 0.0;
        for (const QString& name : names) {
            addBox(model, model->modelRoot(), name, x);
            x += 2.0;
        }
        return model;
    }
    /// A box surface below the parent, registered in the model.
    domainGeometry3D::Surface* addBox(domainGeometry3D::Model* model, model::IContainer* parent,
        const QString& name, double x = 0.0)
    {
        auto* surface = new domainGeometry3D::Surface(parent, name, name);
        surface->setBox(boxCorners(geometry3D::Point(x, 0, 0), geometry3D::Point(1, 1, 1)));
        surface->setMaterial(material(model));
        model->repository().addElement(surface);
        return surface;
    }
    /// The model's own material, made on first use.
    domainGeometry3D::Material* material(domainGeometry3D::Model* model)
    {
        const QString name = model->id() + QStringLiteral("-material");
        if (domainGeometry3D::Material* found = model->materialByName(name))
            return found;
        auto* made = new domainGeometry3D::Material(nullptr, name, name);
        model->addMaterial(made);
        return made;
    }

    /// The tick of the application: the scene graph's, then the project's.
    void tick()
    {
        scene.updateTick(0.016);
        project->updateTick(0.016);
    }

    domainGeometry3D::SceneGraph scene;
    testSupport::RecordingProgress log;
    ApplicationProject global;
    xqtgl::xQGLWidgetOptions viewOptions;
    std::vector<std::unique_ptr<domainGeometry3D::Model>> models;
    std::unique_ptr<domainGeometry3D::Project> project;
};
