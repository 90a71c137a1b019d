// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFrame;
class QToolButton;
class QWidget;

namespace basicGui {

/// Small builders for the panels' hand-written forms; the object names are the ones the hosts
/// look the widgets up by.
QFrame* namedFrame(const char* name, QWidget* parent);
/// An auto-raised tool button with text and tool tip.
QToolButton* namedToolButton(
    const char* name, const QString& text, const QString& toolTip, QWidget* parent);
/// A thin vertical separator line between tool buttons.
QFrame* separatorLine(const char* name, QWidget* parent);

} // namespace basicGui
