// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/redlining/RedliningSettings.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;

namespace Ui {
class RedliningSettingsWidget;
}

namespace xqtgl {
class xQGLView;
class xQGLWidget;
} // namespace xqtgl

namespace xqtglGui {

/// The panel of the redlining tools: the tool (freehand, text, rectangle, ellipse, line, arrow or
/// eraser), pen colour and width and fill colour become one settings value that goes to the
/// view's redlining handler when it is current and is announced. Its header offers undo, redo
/// and clearing of the redlining of the view's redlining viewpoint.
class RedliningSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RedliningSettingsWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~RedliningSettingsWidget() override;

    /// Binds the panel to the view (not owned) and follows the changes of its viewpoints.
    void setView(xqtgl::xQGLWidget* view);
    /// The header row, for a container to hide or move.
    QFrame* headerFrame() const;

    const xqtgl::RedliningSettings& settings() const { return m_settings; }
    const QColor& customPenColor() const { return m_customPenColor; }
    const QColor& customBrushColor() const { return m_customBrushColor; }

    /// Chooses custom colours; the GUI asks with a colour dialog, tests answer directly.
    class ColorQuestion
    {
    public:
        virtual ~ColorQuestion() = default;
        /// The colour chosen, starting from the given one; invalid when cancelled.
        virtual QColor askColor(QWidget* parent, const QColor& start) = 0;
    };
    /// Not owned; null restores the colour dialog.
    void setColorQuestion(ColorQuestion* question) { m_colorQuestion = question; }

signals:
    void settingsChanged(xqtgl::RedliningSettings settings);

public slots:
    /// Reads the controls into the settings, hands them to a current redlining handler with its
    /// cursor (the eraser's while erasing) and announces them; nothing before setView.
    void changeSettings();
    void chooseCustomPenColor();
    void chooseCustomBrushColor();
    void onUndoClicked();
    void onRedoClicked();
    void onClearRedliningClicked();
    /// Follows undo and redo of the redlining viewpoint; other viewpoints are ignored.
    void onViewpointChanged(xqtgl::xQGLView* vp);

private:
    QColor askColor(const QColor& start);
    /// Repaints, captures the redlining viewpoint with its image and resets the model.
    void refreshRedliningViewpoint(xqtgl::xQGLView* viewpoint);

    xqtgl::RedliningSettings m_settings;
    QColor m_customPenColor = Qt::black;
    QColor m_customBrushColor = Qt::white;
    QPointer<xqtgl::xQGLWidget> m_view;
    std::unique_ptr<Ui::RedliningSettingsWidget> m_ui;
    ColorQuestion* m_colorQuestion = nullptr;
};

} // namespace xqtglGui
