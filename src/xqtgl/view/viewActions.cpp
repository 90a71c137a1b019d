// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/viewActions.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initViewActionResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(viewActions);
        Q_INIT_RESOURCE(navigation);
        return true;
    }();
    Q_UNUSED(done)
}

namespace xqtgl {

namespace {

/// One row of an action table; the texts are translated when the action is made.
struct ActionSpec
{
    const char* text;
    const char* iconText;
    /// Null for an action without a tool tip of its own.
    const char* toolTip;
    const char* icon;
    /// The receiver's slot, as SLOT() spells it.
    const char* slot;
};

QAction* makeAction(const ActionSpec& spec, QObject* parent, QObject* receiver)
{
    auto* action
        = new QAction(QIcon(QString::fromLatin1(spec.icon)), QAction::tr(spec.text), parent);
    action->setIconText(QAction::tr(spec.iconText));
    if (spec.toolTip)
        action->setToolTip(QAction::tr(spec.toolTip));
    if (receiver)
        QObject::connect(action, SIGNAL(triggered()), receiver, spec.slot);
    return action;
}

// The texts are marked for translation here, in the context the actions translate them in.
const ActionSpec visibilitySpecs[] = {
    { QT_TRANSLATE_NOOP("QAction", "Show All"), QT_TRANSLATE_NOOP("QAction", "Show All"), nullptr,
        ":/cubes/Resources/cubesL/cubes_showall_32x32.png", SLOT(showAll()) },
    { QT_TRANSLATE_NOOP("QAction", "Show Selected"), QT_TRANSLATE_NOOP("QAction", "Show Selected"),
        nullptr, ":/cubes/Resources/cubesL/cubes_visible_one_selected_32x32.png",
        SLOT(showSelected()) },
    { QT_TRANSLATE_NOOP("QAction", "Show Selected Only"),
        QT_TRANSLATE_NOOP("QAction", "Show Selected Only"), nullptr,
        ":/cubes/Resources/cubesL/cubes_one_selected_32x32.png", SLOT(showOnlySelected()) },
    { QT_TRANSLATE_NOOP("QAction", "Hide All"), QT_TRANSLATE_NOOP("QAction", "Hide All"),
        QT_TRANSLATE_NOOP("QAction", "Hide All"), ":/cubes/Resources/cubesL/cubes_grey_32x32.png",
        SLOT(hideAll()) },
    { QT_TRANSLATE_NOOP("QAction", "Hide Selected"), QT_TRANSLATE_NOOP("QAction", "Hide Selected"),
        QT_TRANSLATE_NOOP("QAction", "Hide Selected"),
        ":/items/Resources/items/object_cube_delete_yellow_32x32.png", SLOT(hideSelected()) },
    { QT_TRANSLATE_NOOP("QAction", "Invert Visibility"),
        QT_TRANSLATE_NOOP("QAction", "Invert Visibility"), nullptr,
        ":/cubes/Resources/cubesL/cubes_toggle_visibility_32x32.png", SLOT(toggleVisibility()) },
};

const ActionSpec navigationSpecs[] = {
    { QT_TRANSLATE_NOOP("QAction", "Select"), QT_TRANSLATE_NOOP("QAction", "Select"),
        QT_TRANSLATE_NOOP("QAction", "<b>Select</b><br>Select objects in 3D view."),
        ":/navigation/Resources/navigation/hand_point_up_32x32.png", SLOT(set_mode_select()) },
    { QT_TRANSLATE_NOOP("QAction", "Orbit"), QT_TRANSLATE_NOOP("QAction", "Orbit"),
        QT_TRANSLATE_NOOP("QAction", "<b>Orbit</b><br>Rotate 3D view around cursor position."),
        ":/navigation/Resources/navigation/earth2_32x32.png", SLOT(set_mode_orbit()) },
    { QT_TRANSLATE_NOOP("QAction", "Walk"), QT_TRANSLATE_NOOP("QAction", "Walk"),
        QT_TRANSLATE_NOOP(
            "QAction", "<b>Walk</b><br>Walk around by moving mouse with mid button pressed."),
        ":/navigation/Resources/navigation/walk_32x32.png", SLOT(set_mode_walk()) },
    { QT_TRANSLATE_NOOP("QAction", "Pan"), QT_TRANSLATE_NOOP("QAction", "Pan"),
        QT_TRANSLATE_NOOP("QAction", "<b>Pan</b><br>Move 3D view in any direction."),
        ":/navigation/Resources/navigation/arrow_cross_32x32.png", SLOT(set_mode_pan()) },
    { QT_TRANSLATE_NOOP("QAction", "Zoom"), QT_TRANSLATE_NOOP("QAction", "Zoom"),
        QT_TRANSLATE_NOOP("QAction", "<b>Zoom</b><br>Zoom 3D view in and out."),
        ":/navigation/Resources/navigation/magnifying_glass_32x32.png", SLOT(set_mode_zoom()) },
    { QT_TRANSLATE_NOOP("QAction", "Look Around"), QT_TRANSLATE_NOOP("QAction", "Look Around"),
        QT_TRANSLATE_NOOP("QAction", "<b>Look Around</b><br>Rotate 3D view around point of view."),
        ":/navigation/Resources/navigation/binocular_32x32.png", SLOT(set_mode_lookaround()) },
    { QT_TRANSLATE_NOOP("QAction", "Red Lining"), QT_TRANSLATE_NOOP("QAction", "Red Lining"),
        QT_TRANSLATE_NOOP(
            "QAction", "<b>Red Lining</b><br>Draw simple geometric shapes and comments."),
        ":/redlining/Resources/redlining/ballpen_32x32.png", SLOT(setModeRedlining()) },
};

const ActionSpec selectionSpecs[] = {
    { QT_TRANSLATE_NOOP("QAction", "Select All"), QT_TRANSLATE_NOOP("QAction", "Select All"),
        QT_TRANSLATE_NOOP("QAction", "Select All Objects"),
        ":/cubes/Resources/cubesL/cubes_all_selected_32x32.png", SLOT(selectAll()) },
    { QT_TRANSLATE_NOOP("QAction", "Select Visible (Geometric and Generic Objects)"),
        QT_TRANSLATE_NOOP("QAction", "Select Visible"),
        QT_TRANSLATE_NOOP("QAction", "Select All Visible Objects"),
        ":/cubes/Resources/cubesL/cubes_visible_one_selected_32x32.png", SLOT(selectVisible()) },
    { QT_TRANSLATE_NOOP("QAction", "Select Visible (Geometric Objects)"),
        QT_TRANSLATE_NOOP("QAction", "Select Visible Geometric Objects"), nullptr,
        ":/navigation/Resources/navigation/hand_point_up_cube_24x24.png",
        SLOT(selectVisibleGeometric()) },
    { QT_TRANSLATE_NOOP("QAction", "Clear Selection"),
        QT_TRANSLATE_NOOP("QAction", "Clear Selection"),
        QT_TRANSLATE_NOOP("QAction", "Clear Selection of All Objects"),
        ":/navigation/Resources/navigation/hand_point_up_24x24_delete.png", SLOT(unselectAll()) },
    { QT_TRANSLATE_NOOP("QAction", "Invert Selection"),
        QT_TRANSLATE_NOOP("QAction", "Invert Selection"), nullptr,
        ":/cubes/Resources/cubesL/cubes_toggle_selection_32x32.png",
        SLOT(toggleSelectionVisible()) },
    { QT_TRANSLATE_NOOP("QAction", "Invert Selection (including hidden)"),
        QT_TRANSLATE_NOOP("QAction", "Invert Selection All"),
        QT_TRANSLATE_NOOP("QAction", "Invert Selection Of All Objects"),
        ":/cubes/Resources/cubesL/cubes_toggle_selection_32x32.png", SLOT(toggleSelectionAll()) },
};

/// The actions of the table, in its order.
template <std::size_t N>
std::array<QAction*, N> makeActions(
    const ActionSpec (&specs)[N], QObject* parent, QObject* receiver)
{
    initViewActionResources();
    std::array<QAction*, N> actions {};
    for (std::size_t i = 0; i < N; ++i)
        actions[i] = makeAction(specs[i], parent, receiver);
    return actions;
}

} // namespace

VisibilityActions createVisibilityActions(QObject* parent, QObject* receiver)
{
    const auto a = makeActions(visibilitySpecs, parent, receiver);
    return { a[0], a[1], a[2], a[3], a[4], a[5] };
}

NavigationActions createNavigationActions(QObject* parent, QObject* receiver)
{
    const auto a = makeActions(navigationSpecs, parent, receiver);
    return { a[0], a[1], a[2], a[3], a[4], a[5], a[6] };
}

SelectionActions createSelectionActions(QObject* parent, QObject* receiver)
{
    const auto a = makeActions(selectionSpecs, parent, receiver);
    return { a[0], a[1], a[2], a[3], a[4], a[5] };
}

void centerOnScreen(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    const QRect area = screen->geometry();
    const int left = std::max(int((area.width() - widget->width()) * 0.5), 0);
    const int top = std::max(int((area.height() - widget->height()) * 0.5), 0);
    widget->move(left, top);
}

} // namespace xqtgl
