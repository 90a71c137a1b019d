// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetHandler.h"
#include "xqtgl/handlers/xQLineEdit.h"
#include "xqtgl/redlining/RedliningSettings.h"

#include <QPointer>
#include <QPolygon>

#include <memory>

class QPixmap;

namespace xqtgl {

class RedliningItem;
class RedliningText;
class xQGLView;

/// The handler of redline mode: the left button draws rectangles, ovals, lines, arrows and
/// freehand strokes over a frozen picture of the view, places or edits texts in an in-place
/// editor, or erases the topmost item under a click, as the settings' tool says. Items are
/// stored in the pixel frame of the view's redlining viewpoint; the first release without one
/// creates one. Every release captures the viewpoint again. GUI thread only.
class xQGLWidgetHandlerRedlining : public xQGLWidgetHandler
{
    Q_OBJECT

public:
    explicit xQGLWidgetHandlerRedlining(xQGLWidget* view);
    /// Stores a text still being typed, then removes the editor.
    ~xQGLWidgetHandlerRedlining() override;

    QString name() const override;
    /// The ball pen, its tip at the lower left.
    QCursor cursor() const override;

    const RedliningSettings& settings() const { return m_settings; }
    void setSettings(const RedliningSettings& settings) { m_settings = settings; }

    /// The text editor, a child of the view; hidden until a text is placed.
    xQLineEdit* editor() const { return m_editor; }
    /// Whether the last move went beyond the drag threshold.
    bool isDragged() const { return m_dragged; }

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    /// Stores the editor's text into the text being edited, or as a new text at the press
    /// position, then empties and hides the editor.
    void setText();

private:
    /// The rubber band of the current tool over a copy of the frozen picture.
    void drawRubberBand(const QPoint& position);
    /// The item the drag from p to r makes with the current tool; null for other tools.
    RedliningItem* newDraggedItem(const QPointF& p, const QPointF& r) const;
    void eraseAt(xQGLView* viewpoint, const QPointF& p);
    /// Opens the editor on the text at p, or for a new text at the press position.
    void startText(xQGLView* viewpoint, const QPointF& p);
    /// The text being edited when it is still one of the viewpoint's items, else null.
    RedliningText* liveEditedText(const xQGLView* viewpoint) const;

    bool m_dragged = false;
    std::unique_ptr<QPixmap> m_frozenFrame;
    RedliningSettings m_settings;
    QPolygon m_stroke;
    // A child of the view, so the view may delete it first.
    QPointer<xQLineEdit> m_editor;
    // Not owned: only trusted while the viewpoint still lists it with the text it had.
    RedliningText* m_editedText = nullptr;
    QString m_editedOriginal;
    /// Where the edited text stood, in case it is gone when the editor closes.
    QPointF m_editedPosition;
};

} // namespace xqtgl
