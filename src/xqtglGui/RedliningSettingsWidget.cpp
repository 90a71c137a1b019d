// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/RedliningSettingsWidget.h"

#include "ui_RedliningSettingsWidget.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/handlers/xQGLWidgetHandler.h"
#include "xqtgl/handlers/xQGLWidgetHandlerRedlining.h"
#include "xqtgl/redlining/redliningResources.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QColorDialog>

namespace xqtglGui {

namespace {

const char* const eraserCursorPath = ":/redlining/Resources/redlining/eraser_cursor_32x32.png";

} // namespace

RedliningSettingsWidget::RedliningSettingsWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_ui(std::make_unique<Ui::RedliningSettingsWidget>())
{
    xqtgl::initRedliningResources();
    m_ui->setupUi(this);
    Ui::RedliningSettingsWidget& ui = *m_ui;
    connect(ui.comboBoxLineSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &RedliningSettingsWidget::changeSettings);
    for (QToolButton* button : { ui.toolButtonDraw, ui.toolButtonText, ui.toolButtonRect,
             ui.toolButtonEllipse, ui.toolButtonLine, ui.toolButtonArrow, ui.toolButtonErase,
             ui.toolButtonPenRed, ui.toolButtonPenGreen, ui.toolButtonPenBlue,
             ui.toolButtonPenCustom, ui.toolButtonBrushNone, ui.toolButtonBrushRed,
             ui.toolButtonBrushGreen, ui.toolButtonBrushBlue, ui.toolButtonBrushCustom })
        connect(button, &QToolButton::clicked, this, &RedliningSettingsWidget::changeSettings);
    connect(ui.toolButtonChoosePenCustom, &QToolButton::clicked, this,
        &RedliningSettingsWidget::chooseCustomPenColor);
    connect(ui.toolButtonChooseBrushCustom, &QToolButton::clicked, this,
        &RedliningSettingsWidget::chooseCustomBrushColor);
    connect(
        ui.toolButtonUndo, &QToolButton::clicked, this, &RedliningSettingsWidget::onUndoClicked);
    connect(
        ui.toolButtonRedo, &QToolButton::clicked, this, &RedliningSettingsWidget::onRedoClicked);
    connect(ui.toolButtonClearAll, &QToolButton::clicked, this,
        &RedliningSettingsWidget::onClearRedliningClicked);
    // Before a view is bound, so it announces nothing.
    ui.comboBoxLineSize->setCurrentIndex(1);
}

RedliningSettingsWidget::~RedliningSettingsWidget() = default;

void RedliningSettingsWidget::setView(xqtgl::xQGLWidget* view)
{
    m_view = view;
    if (view && view->viewpointModel())
        connect(view->viewpointModel(), &xqtgl::xQGLViewModel::viewpointChanged, this,
            &RedliningSettingsWidget::onViewpointChanged, Qt::UniqueConnection);
}

QFrame* RedliningSettingsWidget::headerFrame() const { return m_ui->frameHeader; }

void RedliningSettingsWidget::changeSettings()
{
    if (!m_view)
        return;
    const Ui::RedliningSettingsWidget& ui = *m_ui;

    QColor penColor = m_customPenColor;
    if (ui.toolButtonPenRed->isChecked())
        penColor = Qt::red;
    else if (ui.toolButtonPenGreen->isChecked())
        penColor = Qt::green;
    else if (ui.toolButtonPenBlue->isChecked())
        penColor = Qt::blue;
    QPen pen(penColor);
    static const int widths[] = { 1, 5, 10 };
    const int widthIndex = ui.comboBoxLineSize->currentIndex();
    if (widthIndex >= 0 && widthIndex < 3)
        pen.setWidth(widths[widthIndex]);
    m_settings.pen = pen;

    using Tool = xqtgl::RedliningSettings::Tool;
    const std::pair<QToolButton*, int> tools[] = { { ui.toolButtonRect, Tool::RectTool },
        { ui.toolButtonEllipse, Tool::OvalTool }, { ui.toolButtonLine, Tool::LineTool },
        { ui.toolButtonText, Tool::TextTool }, { ui.toolButtonDraw, Tool::FreehandTool },
        { ui.toolButtonArrow, Tool::ArrowTool }, { ui.toolButtonErase, Tool::EraseTool } };
    for (const auto& tool : tools) {
        if (tool.first->isChecked()) {
            m_settings.itemType = tool.second;
            break;
        }
    }

    if (ui.toolButtonBrushNone->isChecked())
        m_settings.brush = QBrush();
    const std::pair<QToolButton*, QColor> fills[] = { { ui.toolButtonBrushRed, Qt::red },
        { ui.toolButtonBrushGreen, Qt::green }, { ui.toolButtonBrushBlue, Qt::blue },
        { ui.toolButtonBrushCustom, m_customBrushColor } };
    for (const auto& fill : fills) {
        if (fill.first->isChecked()) {
            m_settings.brush = QBrush(fill.second, Qt::SolidPattern);
            break;
        }
    }

    xqtgl::xQGLWidgetHandler* handler = m_view->currentHandler();
    if (handler && handler->name() == xqtgl::navigationModes::redline) {
        if (auto* redlining = qobject_cast<xqtgl::xQGLWidgetHandlerRedlining*>(handler))
            redlining->setSettings(m_settings);
        if (ui.toolButtonErase->isChecked())
            m_view->setCursor(QCursor(QPixmap(QString::fromLatin1(eraserCursorPath)), 0, 0));
        else
            m_view->setCursor(handler->cursor());
    }
    emit settingsChanged(m_settings);
}

QColor RedliningSettingsWidget::askColor(const QColor& start)
{
    if (m_colorQuestion)
        return m_colorQuestion->askColor(this, start);
    return QColorDialog::getColor(start, this);
}

void RedliningSettingsWidget::chooseCustomPenColor()
{
    const QColor color = askColor(m_customPenColor);
    if (!color.isValid())
        return;
    Ui::RedliningSettingsWidget& ui = *m_ui;
    QPalette palette = ui.toolButtonPenCustom->palette();
    palette.setColor(QPalette::Button, color);
    ui.toolButtonPenCustom->setPalette(palette);
    m_customPenColor = color;
    // The buttons are exclusive: switching exclusivity off lets them be cleared.
    for (QToolButton* button :
        { ui.toolButtonPenRed, ui.toolButtonPenGreen, ui.toolButtonPenBlue }) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    ui.toolButtonPenCustom->setChecked(true);
    changeSettings();
}

void RedliningSettingsWidget::chooseCustomBrushColor()
{
    const QColor color = askColor(m_customBrushColor);
    if (!color.isValid())
        return;
    Ui::RedliningSettingsWidget& ui = *m_ui;
    QPalette palette = ui.toolButtonBrushCustom->palette();
    palette.setColor(QPalette::Button, color);
    ui.toolButtonBrushCustom->setPalette(palette);
    m_customBrushColor = color;
    for (QToolButton* button : { ui.toolButtonBrushNone, ui.toolButtonBrushRed,
             ui.toolButtonBrushGreen, ui.toolButtonBrushBlue }) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    ui.toolButtonBrushCustom->setChecked(true);
    changeSettings();
}

void RedliningSettingsWidget::refreshRedliningViewpoint(xqtgl::xQGLView* viewpoint)
{
    m_view->repaint();
    m_view->captureViewpoint(viewpoint, true);
    if (xqtgl::xQGLViewModel* model = m_view->viewpointModel())
        model->resetModel();
}

void RedliningSettingsWidget::onUndoClicked()
{
    xqtgl::xQGLView* viewpoint = m_view ? m_view->redliningViewpoint() : nullptr;
    if (!viewpoint)
        return;
    viewpoint->undoRedlining();
    refreshRedliningViewpoint(viewpoint);
}

void RedliningSettingsWidget::onRedoClicked()
{
    xqtgl::xQGLView* viewpoint = m_view ? m_view->redliningViewpoint() : nullptr;
    if (!viewpoint)
        return;
    viewpoint->redoRedlining();
    refreshRedliningViewpoint(viewpoint);
}

void RedliningSettingsWidget::onClearRedliningClicked()
{
    xqtgl::xQGLView* viewpoint = m_view ? m_view->redliningViewpoint() : nullptr;
    if (!viewpoint)
        return;
    viewpoint->clearRedliningItems();
    refreshRedliningViewpoint(viewpoint);
    m_ui->toolButtonUndo->setEnabled(false);
    m_ui->toolButtonRedo->setEnabled(false);
}

void RedliningSettingsWidget::onViewpointChanged(xqtgl::xQGLView* vp)
{
    if (!vp || !m_view || vp != m_view->redliningViewpoint())
        return;
    m_ui->toolButtonUndo->setEnabled(vp->hasUndoItem());
    m_ui->toolButtonRedo->setEnabled(vp->hasRedoItem());
}

} // namespace xqtglGui
