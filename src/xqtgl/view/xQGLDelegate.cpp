// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLDelegate.h"

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/xQGLWidget.h"

namespace xqtgl {

xQGLDelegate::xQGLDelegate(xQGLWidget* view, xQGLCamera* camera)
    : m_camera(camera)
    , m_view(view)
{
    if (camera)
        connect(camera, &xQGLCamera::changed, this, &xQGLDelegate::cameraChanged);
}

void xQGLDelegate::repaintWidget()
{
    if (m_view)
        m_view->repaint();
}

void xQGLDelegate::cameraChanged()
{
    if (m_busy || !m_view)
        return;
    m_busy = true;
    m_view->cameraChanged();
    repaintWidget();
    m_busy = false;
}

} // namespace xqtgl
