// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view's viewpoint operations: capturing the view into viewpoints, creating and applying
// them, and the viewpoint whose redlining is drawn over the view.
#include "xqtgl/view/xQGLWidget.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "xqtgl/handlers/xQGLWidget_MeasureHandler.h"
#include "xqtgl/view/IViewpointQuestions.h"
#include "xqtgl/view/xQGLDelegate.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPixmap>

namespace xqtgl {

namespace {

constexpr int customThumbnailSize = 400;
const QChar uniqueNameSeparator(QLatin1Char('~'));

/// The measure tool, when it is the current handler and holds measurements.
xQGLWidget_MeasureHandler* measureHandlerWithItems(xQGLWidgetHandler* handler)
{
    auto* measure = dynamic_cast<xQGLWidget_MeasureHandler*>(handler);
    return measure && measure->hasMeasureItems() ? measure : nullptr;
}

/// Sets the delegate's busy flag for its lifetime, so camera changes made meanwhile do not
/// count as moves by hand.
class DelegateBusy
{
public:
    explicit DelegateBusy(xQGLDelegate* delegate)
        : m_delegate(delegate)
        , m_wasBusy(delegate && delegate->isBusy())
    {
        if (m_delegate)
            m_delegate->setBusy(true);
    }
    ~DelegateBusy()
    {
        if (m_delegate)
            m_delegate->setBusy(m_wasBusy);
    }
    DelegateBusy(const DelegateBusy&) = delete;
    DelegateBusy& operator=(const DelegateBusy&) = delete;

private:
    xQGLDelegate* m_delegate;
    bool m_wasBusy;
};

} // namespace

void xQGLWidget::cameraChanged() { removeAsRedliningVp(m_redliningViewpoint); }

void xQGLWidget::captureViewpoint(xQGLView* viewpoint, bool writeImage)
{
    if (!viewpoint)
        return;
    viewpoint->setCamera(m_camera);
    const QPixmap picture = QPixmap::fromImage(grabPicture());
    if (m_viewpointModel && writeImage)
        m_viewpointModel->writeViewpointImage(viewpoint->id(), picture);
    if (picture.isNull()) {
        viewpoint->setThumbnail(QPixmap(), false);
        viewpoint->setCustomThumbnail(QPixmap());
    } else {
        viewpoint->setThumbnail(picture.scaled(xQGLView::thumbnailSize, xQGLView::thumbnailSize,
                                    Qt::KeepAspectRatio, Qt::FastTransformation),
            true);
        viewpoint->setCustomThumbnail(picture.scaled(
            customThumbnailSize, customThumbnailSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    for (int i = 0; i < xQGLView::clippingPlaneCount; ++i) {
        viewpoint->setClippingPlaneEnabled(m_options.isClippingPlaneEnabled(i), i);
        viewpoint->setClippingPlane(m_options.clippingPlane(i), i);
    }
    viewpoint->clippingOptions().assign(m_clippingOptions);
}

void xQGLWidget::updateViewpoint(
    xQGLView* viewpoint, bool writeImage, bool copyRedlining, bool saveMeasureItems)
{
    if (!viewpoint)
        return;
    captureViewpoint(viewpoint, writeImage);
    if (saveMeasureItems) {
        if (xQGLWidget_MeasureHandler* measure = measureHandlerWithItems(m_currentHandler.get()))
            measure->saveMeasureItems(viewpoint);
    }
    if (m_viewpointModel)
        m_viewpointModel->storeViewpointElements(viewpoint);
    if (copyRedlining && viewpoint != m_redliningViewpoint) {
        viewpoint->clearRedliningItems();
        if (m_redliningViewpoint)
            viewpoint->copyRedliningItems(*m_redliningViewpoint);
    }
}

void xQGLWidget::applyViewpoint(xQGLView* viewpoint)
{
    setAsRedliningVp(viewpoint);
    if (!viewpoint)
        return;
    DelegateBusy busy(m_delegate.get());
    m_camera.assign(viewpoint->camera());
    if (height() > 0)
        m_camera.setAspectRatio(double(width()) / height());
    if (m_camera.projection() != 0) {
        geometry3D::Point direction = m_camera.viewDirection();
        const double distance = direction.length();
        if (distance < m_camera.orthoHeight() && distance > 0.0) {
            direction = direction * (1.0 / distance);
            m_camera.setEye(m_camera.poi() - direction * m_camera.orthoHeight());
        }
    }
    m_clippingOptions.assign(viewpoint->clippingOptions());
    xQGLWidgetOptions options(m_options);
    for (int i = 0; i < xQGLView::clippingPlaneCount; ++i) {
        options.setClippingPlane(viewpoint->clippingPlane(i), i);
        options.setClippingPlaneEnabled(viewpoint->isClippingPlaneEnabled(i), i);
    }
    m_options.assign(options);
}

void xQGLWidget::activateViewpoint(xQGLView* viewpoint)
{
    if (!viewpoint)
        return;
    applyViewpoint(viewpoint);
    emit viewpointActivated(viewpoint);
    QCoreApplication::processEvents();
    m_delegate->repaintWidget();
}

xQGLView* xQGLWidget::createViewpoint(
    const QString& name, bool saveVis, bool saveSel, bool copyRedlining, bool saveMeasureItems)
{
    if (!m_viewpointModel)
        return nullptr;
    const QString base = name.isEmpty() ? tr("Viewpoint") : name;
    QString candidate = base;
    for (int counter = 1; m_viewpointModel->viewpointByName(candidate, true); ++counter)
        candidate = base + QStringLiteral("~(%1)").arg(counter);

    auto* viewpoint
        = new xQGLView(basic::newUuidString(), basic::userName(), QDateTime::currentDateTime());
    viewpoint->setRedliningWidth(width());
    viewpoint->setRedliningHeight(height());
    viewpoint->setSaveVis(saveVis);
    viewpoint->setSaveSel(saveSel);
    viewpoint->setName(candidate);
    updateViewpoint(viewpoint, true, copyRedlining, saveMeasureItems);
    m_viewpointModel->addViewpoint(0, viewpoint);
    repaint();
    return viewpoint;
}

xQGLView* xQGLWidget::saveViewpointGui(bool writeImageFile)
{
    return saveViewpointGui(writeImageFile, QString());
}

xQGLView* xQGLWidget::saveViewpointGui(bool writeImageFile, const QString& name)
{
    if (!m_viewpointModel)
        return nullptr;
    IViewpointQuestions::NewViewpoint choice;
    choice.name = name;
    if (name.isEmpty()) {
        choice.offerDimensioning = measureHandlerWithItems(m_currentHandler.get()) != nullptr;
        choice.saveDimensioning = choice.offerDimensioning;
        if (!m_viewpointQuestions) {
            qWarning("3D view: nobody is there to name the new viewpoint; none is saved.");
            return nullptr;
        }
        if (!m_viewpointQuestions->askNewViewpoint(this, choice))
            return nullptr;
        if (xQGLView* existing = m_viewpointModel->viewpointByName(choice.name, true)) {
            const QString text = tr("Viewpoint [%1] already exists.").arg(choice.name)
                + QLatin1Char('\n') + tr("Overwrite existing viewpoint?") + QStringLiteral("\n\n")
                + tr("Otherwise a new Viewpoint with a new name will be created.");
            if (m_viewpointQuestions->askOverwrite(this, tr("Create Viewpoint"), text)) {
                updateViewpoint(existing, writeImageFile, true, choice.saveDimensioning);
                return existing;
            }
            choice.name = basic::uniqueName(
                choice.name, m_viewpointModel->viewpointNames(), uniqueNameSeparator);
        }
    }

    auto* viewpoint
        = new xQGLView(basic::newUuidString(), basic::userName(), QDateTime::currentDateTime());
    viewpoint->setRedliningWidth(width());
    viewpoint->setRedliningHeight(height());
    viewpoint->setSaveVis(choice.saveVisible);
    viewpoint->setSaveSel(choice.saveSelected);
    viewpoint->setName(choice.name.isEmpty() ? basic::uniqueName(
                           tr("Viewpoint"), m_viewpointModel->viewpointNames(), uniqueNameSeparator)
                                             : choice.name);
    updateViewpoint(viewpoint, writeImageFile, true, choice.saveDimensioning);
    m_viewpointModel->addViewpoint(0, viewpoint);
    m_viewpointModel->resetModel();
    applyViewpoint(viewpoint);
    emit viewpointActivated(viewpoint);
    QCoreApplication::processEvents();
    m_delegate->repaintWidget();
    return viewpoint;
}

void xQGLWidget::setAsRedliningVp(xQGLView* viewpoint)
{
    if (viewpoint && viewpoint->name().toLower() == QLatin1String("home")) {
        removeAsRedliningVp(m_redliningViewpoint);
        return;
    }
    if (viewpoint == m_redliningViewpoint)
        return;
    removeAsRedliningVp(m_redliningViewpoint);
    m_redliningViewpoint = viewpoint;
    if (!viewpoint)
        return;
    m_redliningObject = viewpoint;
    m_redliningPainter = viewpoint;
    m_redliningDestroyed
        = connect(viewpoint, &QObject::destroyed, this, &xQGLWidget::removeAsRedliningVp_cast);
    addPostPainter(viewpoint);
}

void xQGLWidget::removeAsRedliningVp(xQGLView* viewpoint)
{
    if (viewpoint && viewpoint == m_redliningViewpoint)
        removeAsRedliningVp_cast(m_redliningObject);
}

void xQGLWidget::removeAsRedliningVp_cast(QObject* object)
{
    if (!object || object != m_redliningObject)
        return;
    removePostPainter(m_redliningPainter);
    disconnect(m_redliningDestroyed);
    m_redliningViewpoint = nullptr;
    m_redliningObject = nullptr;
    m_redliningPainter = nullptr;
}

} // namespace xqtgl
