// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindowForm.h"

#include "basicGui/LanguageSelector.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

const char* const separatorStyle = "QFrame { border: none; border-left: 1px dotted #aaaaaa; "
                                   "background: none; margin-left: 5px; }";
const char* const groupLabelStyle = "QLabel { background: #f3f3f3; padding: 1px; border: none; "
                                    "color: #6b6b6d; font-size: 7pt; }";

template <typename T> T* make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame* makeFrame(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::NoFrame,
    QFrame::Shadow shadow = QFrame::Raised)
{
    auto* frame = make<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

/// The form's layouts have no spacing and no margins unless stated otherwise.
template <typename Layout>
Layout* tightLayout(QWidget* widget, const char* name)
{
    auto* layout = new Layout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QGridLayout* gridOf(QWidget* widget, const char* name)
{
    return tightLayout<QGridLayout>(widget, name);
}

QHBoxLayout* rowOf(QWidget* widget, const char* name)
{
    return tightLayout<QHBoxLayout>(widget, name);
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = makeFrame(parent, name, QFrame::VLine, QFrame::Sunken);
    line->setMinimumWidth(10);
    line->setStyleSheet(QLatin1String(separatorStyle));
    return line;
}

QToolButton* headerButton(QWidget* parent, const char* name, bool checkable = false)
{
    auto* button = make<QToolButton>(parent, name);
    button->setFixedSize(60, 40);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    return button;
}

QLabel* groupLabel(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setFixedHeight(16);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(groupLabelStyle));
    return label;
}

/// A header group: a frame with the buttons in a row above its group label.
QFrame* headerGroup(QWidget* parent, const char* name, const char* gridName, const char* rowFrame,
    const char* rowName, const QList<QWidget*>& buttons, QLabel*& label, const char* labelName)
{
    auto* group = makeFrame(parent, name, QFrame::StyledPanel);
    auto* grid = gridOf(group, gridName);
    auto* row = makeFrame(group, rowFrame);
    auto* rowLayout = rowOf(row, rowName);
    for (QWidget* button : buttons) {
        button->setParent(row);
        rowLayout->addWidget(button);
    }
    grid->addWidget(row, 0, 0);
    label = groupLabel(group, labelName);
    grid->addWidget(label, 1, 0);
    return group;
}

QToolButton* sidebarButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = make<QToolButton>(parent, name);
    button->setMinimumWidth(120);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    if (icon)
        button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

QWidget* page(QStackedWidget* stack, const char* name, const char* gridName, QFrame* frame)
{
    auto* widget = make<QWidget>(stack, name);
    if (gridName) {
        auto* grid = gridOf(widget, gridName);
        frame->setParent(widget);
        grid->addWidget(frame, 0, 0);
    }
    stack->addWidget(widget);
    return widget;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("orvaneZelta"));
    window->resize(1357, 810);
    window->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    window->setMaximumSize(16777215, 16777215);
    centralwidget = make<QWidget>(window, "centralwidget");
    gridOf(centralwidget, "gridLayout_11")
        ->addWidget(frame = makeFrame(centralwidget, "frame"), 0, 0);
    auto* frameGrid = gridOf(frame, "gridLayout");

    // Header.
    frameHeader = makeFrame(frame, "frameHeader");
    frameHeader->setFixedHeight(70);
    auto* headerGrid = gridOf(frameHeader, "gridLayout_2");
    headerGrid->setContentsMargins(10, 4, 6, 4);
    labelLogo = make<QLabel>(frameHeader, "labelLogo");
    labelLogo->setPixmap(
        QPixmap(QStringLiteral(":/tovimark/Resources/tovimark/ORVANE_ZELTA_160x35.png")));
    labelLogo->setScaledContents(true);
    labelLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    headerGrid->addWidget(labelLogo, 1, 0);
    headerGrid->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);

    toolButtonOpen = headerButton(frameHeader, "toolButtonOpen");
    frameSelectionOpen = headerGroup(frameHeader, "frameSelectionOpen", "gridLayout_17",
        "frameOpen", "horizontalLayout_10", { toolButtonOpen }, labelOpen, "labelOpen");
    headerGrid->addWidget(frameSelectionOpen, 1, 2);
    headerGrid->addWidget(separator(frameHeader, "lineHeaderSeparatorSidebar"), 1, 3);

    toolButtonCollapse = headerButton(frameHeader, "toolButtonCollapse");
    toolButtonHome = headerButton(frameHeader, "toolButtonHome");
    toolButtonFullscreen = headerButton(frameHeader, "toolButtonFullscreen", true);
    auto* lineViewSeparator = separator(frameHeader, "lineViewSeparator");
    lineViewSeparator->setMaximumHeight(20);
    toolButtonClipBoard = headerButton(frameHeader, "toolButtonClipBoard");
    frameSelectionHome = headerGroup(frameHeader, "frameSelectionHome", "gridLayout_6", "frameView",
        "horizontalLayout_4",
        { toolButtonCollapse, toolButtonHome, toolButtonFullscreen, lineViewSeparator,
            toolButtonClipBoard },
        labelView, "labelView");
    headerGrid->addWidget(frameSelectionHome, 1, 4);
    headerGrid->addWidget(separator(frameHeader, "lineHeaderSeparatorTools"), 1, 5);

    toolButtonClipping = headerButton(frameHeader, "toolButtonClipping", true);
    toolButtonClipping->setIcon(
        QIcon(QStringLiteral(":/clipping/Resources/clipping/cut_32x32.png")));
    toolButtonShowHideRedLining = headerButton(frameHeader, "toolButtonShowHideRedLining", true);
    toolButtonShowHideRedLining->setIcon(
        QIcon(QStringLiteral(":/redlining/Resources/redlining/ballpen_32x32.png")));
    toolButtonTopView = headerButton(frameHeader, "toolButtonTopView", true);
    toolButtonTopView->setIcon(
        QIcon(QStringLiteral(":/navigation/Resources/navigation/earth2_32x32.png")));
    frameSelectionTools = headerGroup(frameHeader, "frameSelectionTools", "gridLayout_16",
        "frameTools", "horizontalLayout_9",
        { toolButtonClipping, toolButtonShowHideRedLining, toolButtonTopView }, labelTools,
        "labelTools");
    headerGrid->addWidget(frameSelectionTools, 1, 6);
    headerGrid->addWidget(separator(frameHeader, "lineHeaderSeparatorNavigation"), 1, 7);

    toolButtonSelect = headerButton(frameHeader, "toolButtonSelect");
    toolButtonOrbit = headerButton(frameHeader, "toolButtonOrbit");
    toolButtonPan = headerButton(frameHeader, "toolButtonPan");
    toolButtonWalk = headerButton(frameHeader, "toolButtonWalk");
    toolButtonLookAround = headerButton(frameHeader, "toolButtonLookAround");
    toolButtonZoom = headerButton(frameHeader, "toolButtonZoom");
    toolButtonMeasure = headerButton(frameHeader, "toolButtonMeasure", true);
    toolButtonMeasure->setAutoExclusive(true);
    toolButtonMeasure->setPopupMode(QToolButton::MenuButtonPopup);
    toolButtonMeasure->setIcon(
        QIcon(QStringLiteral(":/navigation/Resources/navigation/folding_rule_32x32.png")));
    frameHeaderNavigation = headerGroup(frameHeader, "frameHeaderNavigation", "gridLayout_4",
        "frameNavigation", "horizontalLayout_2",
        { toolButtonSelect, toolButtonOrbit, toolButtonPan, toolButtonWalk, toolButtonLookAround,
            toolButtonZoom, toolButtonMeasure },
        labelNavigation, "labelNavigation");
    headerGrid->addWidget(frameHeaderNavigation, 1, 8);
    headerGrid->addWidget(separator(frameHeader, "lineHeaderSeparatorHelp"), 1, 9);

    toolButtonHelp = headerButton(frameHeader, "toolButtonHelp");
    toolButtonHelp->setMinimumSize(40, 40);
    toolButtonHelp->setMaximumSize(60, 40);
    frameHeaderHelp = headerGroup(frameHeader, "frameHeaderHelp", "gridLayout_10", "frameHelp",
        "horizontalLayout_8", { toolButtonHelp }, labelHelp, "labelHelp");
    labelHelp->setFixedWidth(40);
    headerGrid->addWidget(frameHeaderHelp, 1, 10);
    for (QFrame* group :
        { frameSelectionOpen, frameSelectionTools, frameHeaderNavigation, frameHeaderHelp })
        group->setStyleSheet(QStringLiteral("QFrame { border: none; background: none; }"));
    frameGrid->addWidget(frameHeader, 0, 0);

    // Project line.
    frameURL = makeFrame(frame, "frameURL");
    frameURL->setFixedHeight(48);
    auto* urlRow = rowOf(frameURL, "horizontalLayout_3");
    urlRow->setContentsMargins(4, 0, 4, 0);
    labelProject = make<QLabel>(frameURL, "labelProject");
    labelProject->setMinimumWidth(60);
    QFont bold = labelProject->font();
    bold.setBold(true);
    labelProject->setFont(bold);
    labelProject->setAlignment(Qt::AlignCenter);
    labelProject->setMargin(10);
    labelProject->setStyleSheet(QStringLiteral("QFrame { color: #fff; }"));
    urlRow->addWidget(labelProject);
    lineEditProjectFileName = make<QLineEdit>(frameURL, "lineEditProjectFileName");
    lineEditProjectFileName->setFixedHeight(36);
    lineEditProjectFileName->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #eeeeee; border-right: none; }"));
    urlRow->addWidget(lineEditProjectFileName);
    frameButtonReturn = makeFrame(frameURL, "frameButtonReturn", QFrame::StyledPanel);
    frameButtonReturn->setFixedHeight(36);
    frameButtonReturn->setStyleSheet(QStringLiteral(
        "QFrame { background: white; border: 1px solid #eeeeee; border-left: none; }"));
    toolButtonReturn = make<QToolButton>(frameButtonReturn, "toolButtonReturn");
    toolButtonReturn->setIconSize(QSize(28, 18));
    rowOf(frameButtonReturn, "horizontalLayout_5")->addWidget(toolButtonReturn);
    urlRow->addWidget(frameButtonReturn);
    frameGrid->addWidget(frameURL, 1, 0);

    // Sidebar and view.
    splitter = make<QSplitter>(frame, "splitter");
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(5);
    splitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameLeft = makeFrame(splitter, "frameLeft");
    auto* leftGrid = gridOf(frameLeft, "gridLayout_3");
    frameToolBar = makeFrame(frameLeft, "frameToolBar", QFrame::Box, QFrame::Plain);
    frameToolBar->setFixedHeight(38);
    auto* toolBarRow = rowOf(frameToolBar, "horizontalLayout_6");
    toolButtonComments = sidebarButton(frameToolBar, "toolButtonComments", nullptr);
    toolButtonComments->setChecked(true);
    toolButtonViewPoints = sidebarButton(frameToolBar, "toolButtonViewPoints", nullptr);
    toolButtonViewPoints->setIconSize(QSize(32, 24));
    toolButtonObjectInfo = sidebarButton(frameToolBar, "toolButtonObjectInfo", nullptr);
    toolButtonProjectStructure = sidebarButton(frameToolBar, "toolButtonProjectStructure",
        ":/tovimark/Resources/tovimark/office_building_32x32.png");
    toolButtonActivities = sidebarButton(frameToolBar, "toolButtonActivities",
        ":/activities/Resources/activities/chart_gantt_32x32.png");
    toolButtonBillOfQuantities = sidebarButton(
        frameToolBar, "toolButtonBillOfQuantities", ":/core/Resources/book_bookmark_32x32.png");
    for (QToolButton* button : { toolButtonComments, toolButtonViewPoints, toolButtonObjectInfo,
             toolButtonProjectStructure, toolButtonActivities, toolButtonBillOfQuantities })
        toolBarRow->addWidget(button);
    leftGrid->addWidget(frameToolBar, 0, 0);

    splitter_2 = make<QSplitter>(frameLeft, "splitter_2");
    splitter_2->setOrientation(Qt::Vertical);
    frameLeftTop = makeFrame(splitter_2, "frameLeftTop");
    frameLeftTop->setMinimumSize(200, 100);
    frameLeftTop->setStyleSheet(QStringLiteral("QFrame { border: none; }"));
    frameTopView = makeFrame(splitter_2, "frameTopView", QFrame::NoFrame, QFrame::Plain);
    frameTopView->setMinimumHeight(200);
    stackedWidget = make<QStackedWidget>(frameLeftTop, "stackedWidget");
    stackedWidget->setMinimumWidth(28);
    gridOf(frameLeftTop, "gridLayout_5")->addWidget(stackedWidget, 0, 0);
    frameComments = makeFrame(nullptr, "frameComments");
    pageComments = page(stackedWidget, "pageComments", "gridLayout_8", frameComments);
    frameLeftTopViewPoints = makeFrame(nullptr, "frameLeftTopViewPoints");
    pageViewPoints = page(stackedWidget, "pageViewPoints", "gridLayout_7", frameLeftTopViewPoints);

    pageObjectInfo = make<QWidget>(stackedWidget, "pageObjectInfo");
    auto* infoGrid = gridOf(pageObjectInfo, "gridLayout_9");
    frameObjectInfoToolBar = makeFrame(pageObjectInfo, "frameObjectInfoToolBar");
    frameObjectInfoToolBar->setMinimumHeight(36);
    auto* infoRow = new QHBoxLayout(frameObjectInfoToolBar);
    infoRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    const QMargins defaults = infoRow->contentsMargins();
    infoRow->setContentsMargins(9, 2, defaults.right(), 2);
    labelShowObjectData = make<QLabel>(frameObjectInfoToolBar, "labelShowObjectData");
    infoRow->addWidget(labelShowObjectData);
    toolButtonUpdateObjectInfo
        = make<QToolButton>(frameObjectInfoToolBar, "toolButtonUpdateObjectInfo");
    toolButtonUpdateObjectInfo->setMinimumHeight(24);
    toolButtonUpdateObjectInfo->setIcon(
        QIcon(QStringLiteral(":/common/Resources/common/refresh_16x16.png")));
    toolButtonUpdateObjectInfo->setIconSize(QSize(16, 16));
    toolButtonUpdateObjectInfo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    infoRow->addWidget(toolButtonUpdateObjectInfo);
    infoRow->addItem(new QSpacerItem(153, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonHideSelected = make<QToolButton>(frameObjectInfoToolBar, "toolButtonHideSelected");
    toolButtonShowAll = make<QToolButton>(frameObjectInfoToolBar, "toolButtonShowAll");
    toolButtonHideSelected->setIcon(
        QIcon(QStringLiteral(":/items/Resources/items/object_cube_delete_yellow_32x32.png")));
    toolButtonShowAll->setIcon(
        QIcon(QStringLiteral(":/cubes/Resources/cubesL/cubes_showall_32x32.png")));
    for (QToolButton* button : { toolButtonHideSelected, toolButtonShowAll }) {
        button->setMinimumSize(28, 28);
        button->setIconSize(QSize(16, 16));
        infoRow->addWidget(button);
    }
    infoGrid->addWidget(frameObjectInfoToolBar, 0, 0);
    textBrowserObjectInfo = make<QTextBrowser>(pageObjectInfo, "textBrowserObjectInfo");
    textBrowserObjectInfo->setOpenLinks(false);
    infoGrid->addWidget(textBrowserObjectInfo, 1, 0);
    stackedWidget->addWidget(pageObjectInfo);

    frameProjectStructure = makeFrame(nullptr, "frameProjectStructure", QFrame::StyledPanel);
    pageProjectStructure
        = page(stackedWidget, "pageProjectStructure", "gridLayout_12", frameProjectStructure);
    pageTimeline = page(stackedWidget, "pageTimeline", nullptr, nullptr);
    pageBoQ = page(stackedWidget, "pageBoQ", nullptr, nullptr);
    leftGrid->addWidget(splitter_2, 1, 0);

    frameLeftBottom_ = makeFrame(frameLeft, "frameLeftBottom_");
    frameLeftBottom_->setFixedHeight(210);
    stackedWidgetTools = make<QStackedWidget>(frameLeftBottom_, "stackedWidgetTools");
    gridOf(frameLeftBottom_, "gridLayout_14")->addWidget(stackedWidgetTools, 0, 0);
    frameRedLining = makeFrame(nullptr, "frameRedLining");
    pageRedLining = page(stackedWidgetTools, "pageRedLining", "gridLayout_13", frameRedLining);
    frameClipping = makeFrame(nullptr, "frameClipping");
    pageClipping = page(stackedWidgetTools, "pageClipping", "gridLayout_15", frameClipping);
    leftGrid->addWidget(frameLeftBottom_, 2, 0);

    frameRight = makeFrame(splitter, "frameRight", QFrame::NoFrame, QFrame::Plain);
    frameRight->setMinimumWidth(600);
    frameRight->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameGrid->addWidget(splitter, 2, 0);

    // Footer.
    frameFooter = makeFrame(frame, "frameFooter");
    frameFooter->setFixedHeight(32);
    auto* footerRow = new QHBoxLayout(frameFooter);
    footerRow->setObjectName(QStringLiteral("horizontalLayout"));
    footerRow->setSpacing(2);
    const QMargins footerDefaults = footerRow->contentsMargins();
    footerRow->setContentsMargins(footerDefaults.left(), 0, footerDefaults.right(), 0);
    labelStatusMessage = make<QLabel>(frameFooter, "labelStatusMessage");
    labelStatusMessage->setMinimumWidth(200);
    labelStatusMessage->setMaximumHeight(24);
    labelStatusMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerRow->addWidget(labelStatusMessage);
    auto* lineFooter = separator(frameFooter, "lineFooter");
    lineFooter->setMaximumHeight(24);
    footerRow->addWidget(lineFooter);
    toolButtonLanguage = make<basicGui::LanguageSelector>(frameFooter, "toolButtonLanguage");
    toolButtonLanguage->setFixedSize(24, 24);
    footerRow->addWidget(toolButtonLanguage);
    labelInfoWeb = make<QLabel>(frameFooter, "labelInfoWeb");
    labelInfoWeb->setMaximumWidth(350);
    QFont small = labelInfoWeb->font();
    small.setPointSize(7);
    labelInfoWeb->setFont(small);
    labelInfoWeb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelInfoWeb->setOpenExternalLinks(true);
    footerRow->addWidget(labelInfoWeb);
    toolButtonInfo = make<QToolButton>(frameFooter, "toolButtonInfo");
    toolButtonInfo->setFixedSize(24, 24);
    toolButtonInfo->setIconSize(QSize(16, 16));
    footerRow->addWidget(toolButtonInfo);
    frameGrid->addWidget(frameFooter, 3, 0);

    window->setCentralWidget(centralwidget);
    retranslateUi(window);
    stackedWidget->setCurrentIndex(0);
    stackedWidgetTools->setCurrentIndex(0);

    QWidget::setTabOrder(lineEditProjectFileName, toolButtonReturn);
    const QList<QWidget*> order { toolButtonReturn, toolButtonHelp, toolButtonCollapse,
        toolButtonHome, toolButtonFullscreen, toolButtonClipBoard, toolButtonSelect,
        toolButtonOrbit, toolButtonPan, toolButtonWalk, toolButtonLookAround, textBrowserObjectInfo,
        toolButtonUpdateObjectInfo, toolButtonHideSelected, toolButtonShowAll, toolButtonLanguage,
        toolButtonInfo, toolButtonComments, toolButtonViewPoints, toolButtonObjectInfo,
        toolButtonProjectStructure };
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindowForm::retranslateUi(QMainWindow* window)
{
    Q_UNUSED(window)
    const auto button = [](QToolButton* target, const QString& text, const QString& tip) {
        target->setText(text);
        target->setToolTip(tip);
    };
    labelProject->setText(QApplication::translate("orvaneZelta", "PROJECT"));
    lineEditProjectFileName->setPlaceholderText(QString());
    button(toolButtonReturn, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Open Project from URL"));
    labelLogo->setText(QString());
    labelNavigation->setText(QApplication::translate("orvaneZelta", "Navigation"));
    button(toolButtonSelect, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Select"));
    button(toolButtonOrbit, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Orbit"));
    button(toolButtonPan, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Pan"));
    button(toolButtonWalk, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Walk"));
    button(toolButtonLookAround, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Look Around"));
    button(toolButtonZoom, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Zoom"));
    button(toolButtonMeasure, QApplication::translate("orvaneZelta", "Measure"),
        QApplication::translate("orvaneZelta", "Dimensions"));
    labelHelp->setText(QApplication::translate("orvaneZelta", "Help"));
    button(toolButtonHelp, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Help (PDF File)"));
    labelView->setText(
        QApplication::translate("orvaneZelta", "Sidebar| Home | Fullscreen | Clipboard "));
    button(toolButtonCollapse, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Show/Hide Sidebar"));
    button(toolButtonHome, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Go to 'Home'-Viewpoint"));
    button(toolButtonFullscreen, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Show Fullscreen"));
    button(toolButtonClipBoard, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Copy Picture to Clipboard"));
    labelTools->setText(QApplication::translate("orvaneZelta", "Tools"));
    button(toolButtonClipping, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Cutting"));
    button(toolButtonShowHideRedLining, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Redlining"));
    button(toolButtonTopView, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Show Top View"));
    labelOpen->setText(QApplication::translate("orvaneZelta", "Open"));
    button(toolButtonOpen, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Open Project, View Point, VQI XML or IFC File"));
    labelShowObjectData->setText(QApplication::translate("orvaneZelta", "Show Object Data"));
    button(toolButtonUpdateObjectInfo, QApplication::translate("orvaneZelta", "Show Properties"),
        QApplication::translate("orvaneZelta", "Show Data of Selected Objects"));
    button(toolButtonHideSelected, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Hide Selected Objects"));
    button(toolButtonShowAll, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Show All Objects"));
    button(toolButtonComments, QApplication::translate("orvaneZelta", "Notes"),
        QApplication::translate("orvaneZelta", "Show Notes"));
    button(toolButtonViewPoints, QApplication::translate("orvaneZelta", "View Points"),
        QApplication::translate("orvaneZelta", "Show View Points"));
    button(toolButtonObjectInfo, QApplication::translate("orvaneZelta", "Object Info"),
        QApplication::translate("orvaneZelta", "Show Object Info"));
    button(toolButtonProjectStructure, QApplication::translate("orvaneZelta", "Project Structure"),
        QApplication::translate("orvaneZelta", "Show Project Structure"));
    button(toolButtonActivities, QApplication::translate("orvaneZelta", "Activities"),
        QApplication::translate("orvaneZelta", "Show Activities"));
    button(toolButtonBillOfQuantities,
        QApplication::translate("orvaneZelta", "Bills of Quantities"),
        QApplication::translate("orvaneZelta", "Show Bills Of Quantities"));
    labelStatusMessage->setText(QApplication::translate("orvaneZelta", "..."));
    button(toolButtonLanguage, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate(
            "orvaneZelta", "Changing the language needs a restart of the application."));
    button(toolButtonInfo, QApplication::translate("orvaneZelta", "..."),
        QApplication::translate("orvaneZelta", "Information"));
}
