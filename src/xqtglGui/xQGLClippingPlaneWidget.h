// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;

namespace xqtgl {
class ClippingOptions;
class xQGLWidget;
} // namespace xqtgl

namespace xqtglGui {

/// The clipping panel: a header with "All Off" and "Reset", the progress of the section
/// computation the view reports while cut edges or faces are drawn, and a frame for the planes.
/// It writes into the view's options and follows them; it clips nothing itself.
class xQGLClippingPlaneWidget : public QWidget
{
    Q_OBJECT

public:
    explicit xQGLClippingPlaneWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Binds the panel to the view (not owned) and follows its clipping options and progress.
    void setGlWidget(xqtgl::xQGLWidget* view);

    QLabel* getLabelHeaderTitle() const { return labelHeaderTitle; }
    QToolButton* getToolButtonOptions() const { return toolButtonOptions; }
    QFrame* getLineToolBar3() const { return lineToolBar3; }
    QProgressBar* getProgressBar() const { return progressBar; }

public slots:
    /// Switches the six planes off without moving them; a pending clipping step is abandoned.
    void switchAllOff();
    /// The progress bar shows while cut edges or faces are drawn; nothing before setGlWidget.
    void onClippingOptionsChanged(xqtgl::ClippingOptions* options);
    /// value runs from 0 to 1.
    void onClippingProgressValueChanged(double value);

private:
    QPointer<xqtgl::xQGLWidget> view;
    QLabel* labelHeaderTitle = nullptr;
    QProgressBar* progressBar = nullptr;
    QToolButton* toolButtonAllOff = nullptr;
    QToolButton* toolButtonReset = nullptr;
    QFrame* lineToolBar3 = nullptr;
    QToolButton* toolButtonOptions = nullptr;
};

} // namespace xqtglGui
