// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/xQGLClippingPlaneWidget.h"

#include "basicGui/formHelpers.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/handlers/xQGLWidgetHandler.h"
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace xqtglGui {

xQGLClippingPlaneWidget::xQGLClippingPlaneWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("xQGLClippingPlaneWidget"));
    setWindowTitle(tr("Clipping plane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("frameHeader"));
    header->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(header);
    labelHeaderTitle = new QLabel(tr("Clipping Planes"), header);
    labelHeaderTitle->setObjectName(QStringLiteral("labelHeaderTitle"));
    QFont bold = labelHeaderTitle->font();
    bold.setBold(true);
    labelHeaderTitle->setFont(bold);
    headerLayout->addWidget(labelHeaderTitle);
    headerLayout->addWidget(basicGui::separatorLine("lineToolBar_2", header));
    progressBar = new QProgressBar(header);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMaximumSize(80, 12);
    progressBar->setToolTip(tr("Calculation Progress"));
    progressBar->hide();
    headerLayout->addWidget(progressBar);
    headerLayout->addStretch(1);
    toolButtonAllOff = basicGui::namedToolButton(
        "toolButtonAllOff", tr("All Off"), tr("Switch all Clipping Planes off (no reset)"), header);
    headerLayout->addWidget(toolButtonAllOff);
    headerLayout->addWidget(basicGui::separatorLine("lineToolBar_1", header));
    toolButtonReset = basicGui::namedToolButton("toolButtonReset", tr("Reset"),
        tr("Reset Clipping Planes, set limits to Bounding Box"), header);
    // Resetting needs the axis sliders, which this panel does not have yet.
    toolButtonReset->setEnabled(false);
    headerLayout->addWidget(toolButtonReset);
    lineToolBar3 = basicGui::separatorLine("lineToolBar_3", header);
    headerLayout->addWidget(lineToolBar3);
    toolButtonOptions = basicGui::namedToolButton(
        "toolButtonOptions", tr("Options"), tr("Show Clipping Options Widget"), header);
    toolButtonOptions->setEnabled(false);
    headerLayout->addWidget(toolButtonOptions);
    layout->addWidget(header);

    auto* planes = new QFrame(this);
    planes->setObjectName(QStringLiteral("frameCut"));
    layout->addWidget(planes);
    layout->addStretch(1);

    connect(toolButtonAllOff, &QToolButton::clicked, this, &xQGLClippingPlaneWidget::switchAllOff);
}

void xQGLClippingPlaneWidget::setGlWidget(xqtgl::xQGLWidget* newView)
{
    view = newView;
    if (!view)
        return;
    connect(view->clippingOptions(), &xqtgl::ClippingOptions::changed, this,
        &xQGLClippingPlaneWidget::onClippingOptionsChanged);
    connect(view, &xqtgl::xQGLWidget::clippingProgressValue, this,
        &xQGLClippingPlaneWidget::onClippingProgressValueChanged);
    onClippingOptionsChanged(view->clippingOptions());
}

void xQGLClippingPlaneWidget::switchAllOff()
{
    if (!view)
        return;
    xqtgl::xQGLWidgetHandler* handler = view->currentHandler();
    if (handler && handler->name() == xqtgl::navigationModes::clipping) {
        if (auto* overlay = dynamic_cast<xqtgl::xQGLWidgetOverlayHandler*>(handler))
            overlay->reset();
    }
    view->options()->disableAllClippingPlanes();
    view->update();
}

void xQGLClippingPlaneWidget::onClippingOptionsChanged(xqtgl::ClippingOptions* options)
{
    if (!view || !options)
        return;
    const bool drawing = options->drawEdges() || options->drawFaces();
    progressBar->setVisible(drawing);
    if (drawing)
        progressBar->setValue(0);
}

void xQGLClippingPlaneWidget::onClippingProgressValueChanged(double value)
{
    progressBar->setValue(static_cast<int>(value * 100));
}

} // namespace xqtglGui
