// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QObject;
class QWidget;

// The actions through which toolbars, tool buttons and context menus command the 3D view. Each
// factory makes its actions with their icons, texts (translated in the context "QAction"), icon
// texts and tool tips, owned by the parent, and connects each action's triggered() to the slot
// of the same purpose on the receiver: the view, or any object with slots of the same names.
namespace xqtgl {

/// Show All, Show Selected, Show Selected Only, Hide All, Hide Selected, Invert Visibility.
struct VisibilityActions
{
    QAction* showAll = nullptr;
    QAction* showSelected = nullptr;
    QAction* showOnlySelected = nullptr;
    QAction* hideAll = nullptr;
    QAction* hideSelected = nullptr;
    QAction* toggleVisibility = nullptr;
};

/// Select, Orbit, Walk, Pan, Zoom, Look Around, Red Lining.
struct NavigationActions
{
    QAction* select = nullptr;
    QAction* orbit = nullptr;
    QAction* walk = nullptr;
    QAction* pan = nullptr;
    QAction* zoom = nullptr;
    QAction* lookAround = nullptr;
    QAction* redlining = nullptr;
};

/// Select All, Select Visible, Select Visible Geometric, Clear Selection, Invert Selection of
/// the visible objects, Invert Selection of all.
struct SelectionActions
{
    QAction* selectAll = nullptr;
    QAction* selectVisible = nullptr;
    QAction* selectVisibleGeometric = nullptr;
    QAction* unselectAll = nullptr;
    QAction* toggleSelectionVisible = nullptr;
    QAction* toggleSelectionAll = nullptr;
};

/// The receiver needs the slots showAll(), showSelected(), showOnlySelected(), hideAll(),
/// hideSelected() and toggleVisibility().
VisibilityActions createVisibilityActions(QObject* parent, QObject* receiver);
/// The receiver needs the slots set_mode_select(), set_mode_orbit(), set_mode_walk(),
/// set_mode_pan(), set_mode_zoom(), set_mode_lookaround() and setModeRedlining().
NavigationActions createNavigationActions(QObject* parent, QObject* receiver);
/// The receiver needs the slots selectAll(), selectVisible(), selectVisibleGeometric(),
/// unselectAll(), toggleSelectionVisible() and toggleSelectionAll().
SelectionActions createSelectionActions(QObject* parent, QObject* receiver);

/// Moves the widget to the middle of the primary screen, but never past its top left corner:
/// a widget larger than the screen goes to (0, 0).
void centerOnScreen(QWidget* widget);

} // namespace xqtgl
