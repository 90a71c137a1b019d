// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQLineEdit.h"

#include <QKeyEvent>

namespace xqtgl {

xQLineEdit::xQLineEdit(QWidget* parent)
    : QTextEdit(parent)
{ }

void xQLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        clear();
        hide();
    } else if (isReturn && event->modifiers().testFlag(Qt::AltModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    } else if (isReturn) {
        emit returnPressed();
        hide();
        // The text was taken: the editor's own Return would leave an empty line behind.
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace xqtgl
