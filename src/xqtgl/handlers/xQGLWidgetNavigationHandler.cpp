// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QMouseEvent>

#include <algorithm>

namespace xqtgl {

namespace {

constexpr int arrowKeySteps = 6;
constexpr double arrowForwardStep = 0.5;
constexpr double arrowStrafeStep = 0.3;

} // namespace

xQGLWidgetNavigationHandler::xQGLWidgetNavigationHandler(xQGLWidget* view)
    : xQGLWidgetHandler(view)
{ }

void xQGLWidgetNavigationHandler::storePress(QMouseEvent* event)
{
    m_pressedButton = int(event->button());
    m_pressedModifiers = int(event->modifiers());
    m_pressPosition = cursorPosition(view());
    m_pressCamera.assign(*view()->camera());
}

void xQGLWidgetNavigationHandler::clearPress()
{
    m_pressedButton = 0;
    m_pressedModifiers = 0;
}

void xQGLWidgetNavigationHandler::computePanDepth()
{
    m_panDistance = panPivot(view(), m_pressCamera, m_pressPosition).distance(m_pressCamera.eye());
}

void xQGLWidgetNavigationHandler::pressOffset(double& g, double& h) const
{
    const QPoint offset = cursorPosition(view()) - m_pressPosition;
    g = double(offset.x()) / std::max(view()->width(), 1);
    h = double(offset.y()) / std::max(view()->height(), 1);
}

int xQGLWidgetNavigationHandler::squaredPressDistance() const
{
    const QPoint offset = cursorPosition(view()) - m_pressPosition;
    return offset.x() * offset.x() + offset.y() * offset.y();
}

void xQGLWidgetNavigationHandler::assignToView(const xQGLCamera& camera)
{
    view()->camera()->assign(camera);
}

bool xQGLWidgetNavigationHandler::stepArrowKey(int key)
{
    double forward = 0.0;
    double sideways = 0.0;
    switch (key) {
    case Qt::Key_Up:
        forward = arrowForwardStep;
        break;
    case Qt::Key_Down:
        forward = -arrowForwardStep;
        break;
    case Qt::Key_Right:
        sideways = arrowStrafeStep;
        break;
    case Qt::Key_Left:
        sideways = -arrowStrafeStep;
        break;
    default:
        return false;
    }
    xQGLCamera camera(*view()->camera());
    for (int step = 0; step < arrowKeySteps; ++step) {
        if (forward != 0.0)
            camera.moveForward(forward);
        else
            camera.strafe(sideways);
        assignToView(camera);
    }
    return true;
}

} // namespace xqtgl
