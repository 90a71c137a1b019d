// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace xqtgl {

class xQGLCamera;
class xQGLWidget;

/// Relays every change of a 3D view's camera to the view: the view hears of it through its
/// cameraChanged slot and repaints at once. A change signalled while the relay is still handling
/// one (or while the view has set it busy around a change of its own) is dropped, so nothing
/// recurses or repaints twice. Holds neither view nor camera. GUI thread only.
class xQGLDelegate : public QObject
{
    Q_OBJECT

public:
    /// Connects to the camera's changed signal.
    xQGLDelegate(xQGLWidget* view, xQGLCamera* camera);

    bool isBusy() const { return m_busy; }
    /// The view sets the flag around camera changes it makes itself.
    void setBusy(bool busy) { m_busy = busy; }
    /// Repaints the view at once.
    void repaintWidget();

public slots:
    void cameraChanged();

private:
    xQGLCamera* m_camera;
    xQGLWidget* m_view;
    bool m_busy = false;
};

} // namespace xqtgl
