// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace basicGui {
class LanguageSelector;
}

/// The main window's widgets: empty frames for the panels, the header's button groups, the
/// project line, the sidebar with its pages and the footer. setupUi builds them on a window;
/// retranslateUi sets their texts (translation context "orvaneZelta").
struct MainWindowForm
{
    QWidget* centralwidget = nullptr;
    QFrame* frame = nullptr;
    QFrame* frameHeader = nullptr;
    QLabel* labelLogo = nullptr;
    QFrame* frameSelectionOpen = nullptr;
    QToolButton* toolButtonOpen = nullptr;
    QLabel* labelOpen = nullptr;
    QFrame* frameSelectionHome = nullptr;
    QToolButton* toolButtonCollapse = nullptr;
    QToolButton* toolButtonHome = nullptr;
    QToolButton* toolButtonFullscreen = nullptr;
    QToolButton* toolButtonClipBoard = nullptr;
    QLabel* labelView = nullptr;
    QFrame* frameSelectionTools = nullptr;
    QToolButton* toolButtonClipping = nullptr;
    QToolButton* toolButtonShowHideRedLining = nullptr;
    QToolButton* toolButtonTopView = nullptr;
    QLabel* labelTools = nullptr;
    QFrame* frameHeaderNavigation = nullptr;
    QToolButton* toolButtonSelect = nullptr;
    QToolButton* toolButtonOrbit = nullptr;
    QToolButton* toolButtonPan = nullptr;
    QToolButton* toolButtonWalk = nullptr;
    QToolButton* toolButtonLookAround = nullptr;
    QToolButton* toolButtonZoom = nullptr;
    QToolButton* toolButtonMeasure = nullptr;
    QLabel* labelNavigation = nullptr;
    QFrame* frameHeaderHelp = nullptr;
    QToolButton* toolButtonHelp = nullptr;
    QLabel* labelHelp = nullptr;

    QFrame* frameURL = nullptr;
    QLabel* labelProject = nullptr;
    QLineEdit* lineEditProjectFileName = nullptr;
    QFrame* frameButtonReturn = nullptr;
    QToolButton* toolButtonReturn = nullptr;

    QSplitter* splitter = nullptr;
    QFrame* frameLeft = nullptr;
    QFrame* frameToolBar = nullptr;
    QToolButton* toolButtonComments = nullptr;
    QToolButton* toolButtonViewPoints = nullptr;
    QToolButton* toolButtonObjectInfo = nullptr;
    QToolButton* toolButtonProjectStructure = nullptr;
    QToolButton* toolButtonActivities = nullptr;
    QToolButton* toolButtonBillOfQuantities = nullptr;
    QSplitter* splitter_2 = nullptr;
    QFrame* frameLeftTop = nullptr;
    QFrame* frameTopView = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* pageComments = nullptr;
    QFrame* frameComments = nullptr;
    QWidget* pageViewPoints = nullptr;
    QFrame* frameLeftTopViewPoints = nullptr;
    QWidget* pageObjectInfo = nullptr;
    QFrame* frameObjectInfoToolBar = nullptr;
    QLabel* labelShowObjectData = nullptr;
    QToolButton* toolButtonUpdateObjectInfo = nullptr;
    QToolButton* toolButtonHideSelected = nullptr;
    QToolButton* toolButtonShowAll = nullptr;
    QTextBrowser* textBrowserObjectInfo = nullptr;
    QWidget* pageProjectStructure = nullptr;
    QFrame* frameProjectStructure = nullptr;
    QWidget* pageTimeline = nullptr;
    QWidget* pageBoQ = nullptr;
    QFrame* frameLeftBottom_ = nullptr;
    QStackedWidget* stackedWidgetTools = nullptr;
    QWidget* pageRedLining = nullptr;
    QFrame* frameRedLining = nullptr;
    QWidget* pageClipping = nullptr;
    QFrame* frameClipping = nullptr;
    QFrame* frameRight = nullptr;

    QFrame* frameFooter = nullptr;
    QLabel* labelStatusMessage = nullptr;
    basicGui::LanguageSelector* toolButtonLanguage = nullptr;
    QLabel* labelInfoWeb = nullptr;
    QToolButton* toolButtonInfo = nullptr;

    /// Builds the widgets on the window and sets their texts; shows the first page of both
    /// stacked widgets.
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
