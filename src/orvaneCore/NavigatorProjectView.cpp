// SPDX-License-Identifier: GPL-3.0-or-later
// The services that tie the project to the 3D view: the tick, printing, overlay painters and
// the north arrow of the default model.
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/viewPrinting.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include <cmath>

namespace orvaneCore {

namespace {

const QString northArrowContainerId = QStringLiteral("RC1");
constexpr int tickMilliseconds = 16;

// The domains in the order they tick.
const int tickOrder[] = { model::DomainGeometry, model::DomainActivities, model::DomainBuilding,
    model::DomainQto, model::DomainBoq, model::DomainDocuments, model::DomainQa, model::DomainType,
    model::DomainPc, model::DomainCd, model::DomainRes };

} // namespace

void NavigatorProject::updateTick()
{
    const double dt = m_tickTimer.restart() / 1000.0;
    if (domainGeometry3D::SceneGraph* sceneGraph = domainGeometry3D::SceneGraph::instance())
        sceneGraph->updateTick(dt);
    for (const int domain : tickOrder) {
        QList<model::IProject*> projects;
        domainProjects(projects, domain);
        for (model::IProject* project : qAsConst(projects))
            project->updateTick(dt);
    }
    if (m_view)
        m_view->updateTick(dt);
    QTimer::singleShot(tickMilliseconds, this, qOverload<>(&NavigatorProject::updateTick));
}

void NavigatorProject::printView(QPrinter* printer)
{
    if (!printer || !m_view)
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QImage image = m_view->grabFrameBuffer(false);
    const QRect target = printTargetRect(page.size(), image.size());
    if (target.isEmpty())
        return;
    QPainter painter(printer);
    painter.drawImage(target, image);
    painter.setPen(QColor(220, 220, 220, 255));
    painter.drawRect(target);
    painter.end();
}

NavigatorProject::OverlaySlot& NavigatorProject::overlaySlot(OverlayPainter kind)
{
    return m_overlays[static_cast<int>(kind)];
}

void NavigatorProject::setOverlayPainterFactory(
    OverlayPainter kind, const OverlayPainterFactory& factory)
{
    overlaySlot(kind).factory = factory;
}

xqtgl::IPainter* NavigatorProject::overlayPainter(OverlayPainter kind) const
{
    return m_overlays[static_cast<int>(kind)].painter.get();
}

bool NavigatorProject::showOverlay(OverlayPainter kind, bool showAABB, bool showOOBB)
{
    OverlaySlot& slot = overlaySlot(kind);
    if (slot.painter || !slot.factory)
        return false;
    slot.painter = slot.factory(showAABB, showOOBB);
    if (!slot.painter)
        return false;
    if (m_view)
        m_view->addPostPainter(slot.painter.get());
    return true;
}

bool NavigatorProject::hideOverlay(OverlayPainter kind)
{
    OverlaySlot& slot = overlaySlot(kind);
    if (!slot.painter)
        return false;
    if (m_view)
        m_view->removePostPainter(slot.painter.get());
    slot.painter.reset();
    return true;
}

void NavigatorProject::setObjectInfoTooltipVisible(bool visible)
{
    if (!visible)
        hideObjectInfoTooltip();
    else if (showOverlay(OverlayPainter::ObjectInfoTooltips))
        emit objectInfoTooltipVisibilityChanged();
}

void NavigatorProject::hideObjectInfoTooltip()
{
    if (hideOverlay(OverlayPainter::ObjectInfoTooltips))
        emit objectInfoTooltipVisibilityChanged();
}

void NavigatorProject::showDimensions(bool showAABB, bool showOOBB)
{
    showOverlay(OverlayPainter::Dimensions, showAABB, showOOBB);
}

void NavigatorProject::hideDimensions() { hideOverlay(OverlayPainter::Dimensions); }

void NavigatorProject::setDocumentTooltipsVisible(bool visible)
{
    if (!visible)
        hideDocumentTooltips();
    else if (showOverlay(OverlayPainter::DocumentLabels))
        emit docTooltipVisibilityChanged();
}

void NavigatorProject::hideDocumentTooltips()
{
    if (hideOverlay(OverlayPainter::DocumentLabels))
        emit docTooltipVisibilityChanged();
}

void NavigatorProject::setResourceTooltipsVisible(bool visible)
{
    if (!visible)
        hideResourceTooltips();
    else if (showOverlay(OverlayPainter::ResourceLabels))
        emit resTooltipVisibilityChanged();
}

void NavigatorProject::hideResourceTooltips()
{
    if (hideOverlay(OverlayPainter::ResourceLabels))
        emit resTooltipVisibilityChanged();
}

domainGeometry3D::GeometricContainer* NavigatorProject::northArrow() const
{
    domainGeometry3D::Model* model = geometryProject()->defaultModel();
    return model ? model->rootContainerById(northArrowContainerId) : nullptr;
}

void NavigatorProject::setNorthArrowVisible(bool visible)
{
    domainGeometry3D::GeometricContainer* arrow = northArrow();
    domainGeometry3D::SceneGraph* sceneGraph = domainGeometry3D::SceneGraph::instance();
    if (!arrow || !sceneGraph)
        return;
    for (model::IContainerObject* child : arrow->children()) {
        auto* element = dynamic_cast<model::Element*>(child);
        if (!element || !sceneGraph->isValidEntry(element->sceneEntry()))
            continue;
        const std::uint32_t entry = element->sceneEntry();
        // Entries of the default model are protected against show and hide; the arrow lifts
        // the protection for its own change only.
        const bool wasFixed = sceneGraph->entryFlags(entry) & domainGeometry3D::SceneGraph::Fixed;
        sceneGraph->clearFixed(entry);
        if (visible)
            sceneGraph->showEntry(entry);
        else
            sceneGraph->hideEntry(entry);
        if (wasFixed)
            sceneGraph->setFixed(entry);
    }
}

void NavigatorProject::moveNorthArrow(const geometry3D::Point& position)
{
    domainGeometry3D::GeometricContainer* arrow = northArrow();
    if (!arrow)
        return;
    domainGeometry3D::Model* model = geometryProject()->defaultModel();
    geometry3D::STR transformation = model->containerTransformation(arrow);
    if (transformation.translation == position)
        return;
    transformation.translation = position;
    model->transformContainer(arrow, transformation);
}

void NavigatorProject::rotateNorthArrow(double radians)
{
    domainGeometry3D::GeometricContainer* arrow = northArrow();
    if (!arrow)
        return;
    domainGeometry3D::Model* model = geometryProject()->defaultModel();
    geometry3D::STR transformation = model->containerTransformation(arrow);
    vmp::aMatrix rotation(3);
    rotation.setIdentity();
    rotation(0, 0) = std::cos(radians);
    rotation(1, 1) = std::cos(radians);
    rotation(0, 1) = std::sin(radians);
    rotation(1, 0) = -std::sin(radians);
    if (transformation.rotation == rotation)
        return;
    transformation.rotation = rotation;
    // The arrow turns about its own position.
    transformation.centre = transformation.translation;
    model->transformContainer(arrow, transformation);
}

void NavigatorProject::onGlWidgetOptionsChanged(xqtgl::xQGLWidgetOptions* options)
{
    if (!options)
        return;
    setNorthArrowVisible(options->drawNorthArrow());
    moveNorthArrow(options->northArrowPos());
}

void NavigatorProject::onLocationChanged()
{
    const double degrees = geometryProject()->locationData().rotation();
    rotateNorthArrow(degrees * M_PI / 180.0);
}

} // namespace orvaneCore
