// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

namespace xqtgl {

/// The in-place editor of redlining texts: Return finishes the text (returnPressed), Alt+Return
/// breaks the line, Escape throws the text away.
class xQLineEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit xQLineEdit(QWidget* parent = nullptr);

signals:
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace xqtgl
