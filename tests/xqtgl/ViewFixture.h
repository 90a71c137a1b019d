// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CubeSceneGraph.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QtTest>

#include <memory>

namespace xqtgl {

/// A shown 3D view drawing a cube scene for real, with the process-wide backend, render store and
/// material table installed for as long as the fixture lives.
class ViewFixture
{
public:
    static constexpr int width = 400;
    static constexpr int height = 300;

    ViewFixture()
    {
        RenderBackend::setInstance(&backend);
        RenderStore::setInstance(&store);
        MaterialTable::setInstance(&table);
        store.clear();
        table.resetDefaults();
    }
    ~ViewFixture()
    {
        view.reset();
        RenderBackend::setInstance(nullptr);
    }

    /// Creates and shows the view; false when it has no GL context.
    bool show(bool withScene = true)
    {
        view = std::make_unique<xQGLWidget>();
        view->setFixedSize(width, height);
        if (withScene)
            view->setSceneGraph(&scene);
        view->show();
        return QTest::qWaitForWindowExposed(view.get()) && view->isValid();
    }

    /// Puts the camera at the eye looking at the point and paints, so that the projections use
    /// this camera.
    void lookAt(const geometry3D::Point& eye, const geometry3D::Point& poi)
    {
        xQGLCamera camera;
        camera.setPoi(poi);
        camera.setEye(eye);
        camera.setAspectRatio(double(width) / height);
        view->camera()->assign(camera);
        view->grabPicture();
    }

    RenderBackendGLCompatibility backend;
    RenderStore store;
    MaterialTable table;
    CubeSceneGraph scene;
    std::unique_ptr<xQGLWidget> view;
};

} // namespace xqtgl
