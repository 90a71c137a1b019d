// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidgetHandlerRedlining.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/handlers/xQLineEdit.h"
#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningFrame.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/redlining/redliningResources.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace xqtgl {

namespace {

/// Moves up to this squared pixel distance from the press are no drag.
constexpr int clickDistanceSquared = 24;
/// Erasing takes clicks and drags shorter than this squared distance.
constexpr int eraseDistanceSquared = 64;
constexpr int editorWidth = 400;
constexpr int editorHeight = 100;
constexpr int textPointSize = 12;
constexpr int textLineHeight = 24;
/// How far beside a text a click still edits it.
constexpr int textPickMargin = 5;

int squaredDistance(const QPoint& a, const QPoint& b)
{
    const QPoint d = b - a;
    return d.x() * d.x() + d.y() * d.y();
}

geometry2D::Point toPoint(const QPointF& p) { return geometry2D::Point(p.x(), p.y()); }

RedliningFrame frameOf(const xQGLWidget* view, const xQGLView* viewpoint)
{
    return RedliningFrame(
        view->size(), QSize(viewpoint->redliningWidth(), viewpoint->redliningHeight()));
}

} // namespace

xQGLWidgetHandlerRedlining::xQGLWidgetHandlerRedlining(xQGLWidget* view)
    : xQGLWidgetHandler(view)
    , m_editor(new xQLineEdit(view))
{
    m_editor->resize(editorWidth, editorHeight);
    QFont font = m_editor->font();
    font.setPointSize(textPointSize);
    m_editor->setFont(font);
    m_editor->hide();
    connect(m_editor, &xQLineEdit::returnPressed, this, &xQGLWidgetHandlerRedlining::setText);
}

xQGLWidgetHandlerRedlining::~xQGLWidgetHandlerRedlining()
{
    if (!m_editor)
        return;
    disconnect(m_editor, nullptr, this, nullptr);
    if (!m_editor->toPlainText().simplified().isEmpty())
        setText();
    delete m_editor.data();
}

QString xQGLWidgetHandlerRedlining::name() const { return navigationModes::redline; }

QCursor xQGLWidgetHandlerRedlining::cursor() const
{
    initRedliningResources();
    static const QCursor pen(
        QPixmap(QStringLiteral(":/redlining/Resources/redlining/ballpen_32x32.png")), 0, 32);
    return pen;
}

void xQGLWidgetHandlerRedlining::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    m_pressedButton = event->button();
    m_pressedModifiers = int(event->modifiers());
    m_pressPosition = cursorPosition(view());
    m_dragged = false;
    if (event->button() != Qt::LeftButton)
        return;
    m_stroke.clear();
    const QImage frame = view()->grabFrontBuffer();
    m_frozenFrame = std::make_unique<QPixmap>(QPixmap::fromImage(frame));
}

void xQGLWidgetHandlerRedlining::mouse_moved(QMouseEvent*)
{
    if (!view() || m_pressedButton <= 0)
        return;
    const QPoint position = cursorPosition(view());
    if (squaredDistance(m_pressPosition, position) <= clickDistanceSquared) {
        m_dragged = false;
        return;
    }
    m_dragged = true;
    if (m_pressedButton == Qt::LeftButton && m_frozenFrame && !m_frozenFrame->isNull())
        drawRubberBand(position);
}

void xQGLWidgetHandlerRedlining::drawRubberBand(const QPoint& position)
{
    const QPoint offset = position - m_pressPosition;
    QPixmap band(*m_frozenFrame);
    {
        QPainter painter(&band);
        painter.setPen(m_settings.pen);
        painter.setBrush(m_settings.brush);
        switch (m_settings.itemType) {
        case RedliningSettings::RectTool:
            painter.drawRect(m_pressPosition.x(), m_pressPosition.y(), offset.x(), offset.y());
            break;
        case RedliningSettings::OvalTool:
            painter.drawEllipse(m_pressPosition.x(), m_pressPosition.y(), offset.x(), offset.y());
            break;
        case RedliningSettings::LineTool:
            painter.drawLine(m_pressPosition, position);
            break;
        case RedliningSettings::FreehandTool:
            m_stroke.append(position);
            painter.drawPolyline(m_stroke);
            break;
        case RedliningSettings::ArrowTool: {
            RedliningArrow arrow(m_pressPosition.x(), m_pressPosition.y(), position.x(),
                position.y(), RedliningArrow::DartHead);
            arrow.setPen(m_settings.pen);
            arrow.paint(painter);
            break;
        }
        default:
            break;
        }
    }
    view()->blitPixmap(band);
}

void xQGLWidgetHandlerRedlining::mouse_released(QMouseEvent*)
{
    if (!view())
        return;
    m_frozenFrame.reset();
    const QPoint release = cursorPosition(view());

    xQGLView* viewpoint = view()->redliningViewpoint();
    if (!viewpoint) {
        view()->saveViewpointGui(false, tr("RedLining ..."));
        viewpoint = view()->redliningViewpoint();
        if (viewpoint)
            view()->activateViewpoint(viewpoint);
    }

    if (viewpoint && m_pressedButton == Qt::LeftButton) {
        const RedliningFrame frame = frameOf(view(), viewpoint);
        const QPointF p = frame.toFrame(m_pressPosition);
        const QPointF r = frame.toFrame(release);
        if (m_settings.itemType == RedliningSettings::EraseTool) {
            if (!m_dragged || squaredDistance(m_pressPosition, release) < eraseDistanceSquared)
                eraseAt(viewpoint, p);
        } else if (m_settings.itemType == RedliningSettings::TextTool) {
            startText(viewpoint, p);
        } else if (m_dragged) {
            if (m_settings.itemType == RedliningSettings::FreehandTool) {
                QVector<geometry2D::Point> points;
                points.reserve(m_stroke.size());
                for (const QPoint& position : qAsConst(m_stroke))
                    points.append(toPoint(frame.toFrame(position)));
                auto* stroke = new RedliningDraw(points);
                stroke->setPen(m_settings.pen);
                viewpoint->addRedliningItem(stroke);
            } else if (RedliningItem* item = newDraggedItem(p, r)) {
                viewpoint->addRedliningItem(item);
            }
        }
    }

    m_pressedButton = -1;
    m_pressedModifiers = -1;
    m_dragged = false;
    view()->repaint();
    if (viewpoint) {
        view()->captureViewpoint(viewpoint, true);
        if (xQGLViewModel* model = view()->viewpointModel())
            model->resetModel();
    }
}

RedliningItem* xQGLWidgetHandlerRedlining::newDraggedItem(const QPointF& p, const QPointF& r) const
{
    switch (m_settings.itemType) {
    case RedliningSettings::RectTool: {
        auto* rect = new RedliningRect(p.x(), p.y(), r.x(), r.y());
        rect->setPen(m_settings.pen);
        rect->setBrush(m_settings.brush);
        return rect;
    }
    case RedliningSettings::OvalTool: {
        auto* oval = new RedliningOval(p.x(), p.y(), r.x(), r.y());
        oval->setPen(m_settings.pen);
        oval->setBrush(m_settings.brush);
        return oval;
    }
    case RedliningSettings::LineTool: {
        auto* line = new RedliningLine(p.x(), p.y(), r.x(), r.y());
        line->setPen(m_settings.pen);
        return line;
    }
    case RedliningSettings::ArrowTool: {
        auto* arrow = new RedliningArrow(p.x(), p.y(), r.x(), r.y(), RedliningArrow::DartHead);
        arrow->setPen(m_settings.pen);
        return arrow;
    }
    default:
        return nullptr;
    }
}

void xQGLWidgetHandlerRedlining::eraseAt(xQGLView* viewpoint, const QPointF& p)
{
    const QList<RedliningItem*> items = viewpoint->redliningItems();
    for (int i = items.size() - 1; i >= 0; --i) {
        if (items.at(i)->hitTest(int(p.x()), int(p.y()))) {
            viewpoint->removeRedliningItem(items.at(i));
            return;
        }
    }
}

void xQGLWidgetHandlerRedlining::startText(xQGLView* viewpoint, const QPointF& p)
{
    if (!m_editor)
        return;
    m_editedText = nullptr;
    m_editedOriginal.clear();
    m_editor->clear();
    QFont font;
    font.setPointSize(textPointSize);
    const QFontMetrics metrics(font);
    const QPoint at(int(p.x()), int(p.y()));
    const QList<RedliningText*> texts = viewpoint->redliningTexts();
    for (RedliningText* text : texts) {
        const QRect box(
            int(text->position().x), int(text->position().y), editorWidth, textLineHeight);
        const QRect bounds
            = metrics
                  .boundingRect(
                      box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text->text())
                  .adjusted(-textPickMargin, -textPickMargin, textPickMargin, textPickMargin);
        if (bounds.contains(at)) {
            m_editedText = text;
            m_editedOriginal = text->text();
            m_editedPosition = QPointF(text->position().x, text->position().y);
            break;
        }
    }
    if (m_editedText) {
        m_editor->setPlainText(m_editedText->text());
        m_editor->moveCursor(QTextCursor::End);
        const QPointF shown
            = frameOf(view(), viewpoint)
                  .toView(QPointF(m_editedText->position().x, m_editedText->position().y));
        m_editor->move(shown.toPoint());
    } else {
        m_editor->move(m_pressPosition);
    }
    m_editor->resize(editorWidth, m_editor->height());
    m_editor->show();
    m_editor->setFocus();
}

RedliningText* xQGLWidgetHandlerRedlining::liveEditedText(const xQGLView* viewpoint) const
{
    // The item may have been erased, undone or cleared while the editor was open; its memory
    // may even hold a new item by now.
    if (!m_editedText || !viewpoint->containsRedliningItem(m_editedText)
        || m_editedText->itemType() != RedliningItem::TextType
        || m_editedText->text() != m_editedOriginal)
        return nullptr;
    return m_editedText;
}

void xQGLWidgetHandlerRedlining::setText()
{
    if (!view() || !m_editor)
        return;
    xQGLView* viewpoint = view()->redliningViewpoint();
    if (!viewpoint)
        return;
    const QString text = m_editor->toPlainText();
    if (RedliningText* edited = liveEditedText(viewpoint)) {
        edited->setPen(m_settings.pen);
        edited->setText(text);
    } else {
        // A text that went away while it was edited is stored anew where it stood.
        const QPointF at
            = m_editedText ? m_editedPosition : frameOf(view(), viewpoint).toFrame(m_pressPosition);
        auto* item = new RedliningText(at.x(), at.y(), text);
        QPen pen = m_settings.pen;
        pen.setWidth(1);
        item->setPen(pen);
        viewpoint->addRedliningItem(item);
    }
    m_editedText = nullptr;
    m_editedOriginal.clear();
    m_editor->clear();
    m_editor->hide();
}

} // namespace xqtgl
