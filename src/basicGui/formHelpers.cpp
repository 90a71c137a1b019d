// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/formHelpers.h"

#include <QFrame>
#include <QToolButton>

namespace basicGui {

QFrame* namedFrame(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QToolButton* namedToolButton(
    const char* name, const QString& text, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

QFrame* separatorLine(const char* name, QWidget* parent)
{
    QFrame* line = namedFrame(name, parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace basicGui
