// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

namespace xqtgl {

xQGLWidgetOverlayHandler::xQGLWidgetOverlayHandler(xQGLWidget* view)
    : xQGLWidgetHandler(view)
{
    if (!view)
        return;
    connect(view, &xQGLWidget::visibilityChangeFinished, this,
        &xQGLWidgetOverlayHandler::onViewChanged);
    connect(view, &xQGLWidget::selectionFinished, this, &xQGLWidgetOverlayHandler::onViewChanged);
    connect(view, &xQGLWidget::boundingBoxChanged, this, &xQGLWidgetOverlayHandler::onViewChanged);
    connect(view->options(), &xQGLWidgetOptions::changed, this,
        &xQGLWidgetOverlayHandler::onViewChanged);
    connect(view->camera(), &xQGLCamera::changed, this, &xQGLWidgetOverlayHandler::onViewChanged);
}

xQGLWidgetOverlayHandler::~xQGLWidgetOverlayHandler() { clearSnapshot(); }

void xQGLWidgetOverlayHandler::paintOverlay() { drawSnapshot(); }

void xQGLWidgetOverlayHandler::reset() { }

QPixmap xQGLWidgetOverlayHandler::snapshot()
{
    m_grabbing = true;
    if (!m_snapshot && view())
        m_snapshot = std::make_unique<QPixmap>(QPixmap::fromImage(view()->grabPicture()));
    m_grabbing = false;
    return m_snapshot ? *m_snapshot : QPixmap();
}

void xQGLWidgetOverlayHandler::clearSnapshot() { m_snapshot.reset(); }

void xQGLWidgetOverlayHandler::drawSnapshot()
{
    if (view())
        view()->blitPixmap(snapshot());
}

void xQGLWidgetOverlayHandler::onViewChanged()
{
    if (!m_grabbing)
        clearSnapshot();
}

} // namespace xqtgl
