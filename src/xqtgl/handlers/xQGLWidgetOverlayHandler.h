// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetHandler.h"

#include <QPixmap>

#include <memory>

namespace xqtgl {

/// Base of the handlers that draw a 2D overlay (measure lines, rubber bands, section marks) on a
/// cached picture of the view instead of re-rendering the scene on every mouse move. The picture
/// is taken at the first snapshot after a change and dropped when the view reports a change of
/// visibility, selection, scene box, options or camera; a change reported while the picture is
/// being taken (its repaint can report one) keeps it.
class xQGLWidgetOverlayHandler : public xQGLWidgetHandler
{
    Q_OBJECT

public:
    explicit xQGLWidgetOverlayHandler(xQGLWidget* view);
    ~xQGLWidgetOverlayHandler() override;

    /// Draws the overlay; the base puts the cached picture back on the view. Subclasses paint
    /// their marks into a copy of the snapshot and have the view draw that.
    virtual void paintOverlay();
    /// Clears the subclass's interaction state; nothing in the base.
    virtual void reset();

    /// A copy of the cached picture, repainting and grabbing the view first when there is none.
    QPixmap snapshot();
    /// Drops the cached picture.
    void clearSnapshot();
    /// Has the view draw the snapshot over its whole area.
    void drawSnapshot();
    bool hasSnapshot() const { return m_snapshot != nullptr; }
    bool isGrabbing() const { return m_grabbing; }

public slots:
    /// Drops the picture unless it is being taken.
    void onViewChanged();

private:
    std::unique_ptr<QPixmap> m_snapshot;
    bool m_grabbing = false;
};

} // namespace xqtgl
