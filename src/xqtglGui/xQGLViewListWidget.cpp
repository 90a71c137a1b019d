// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/xQGLViewListWidget.h"

#include "basicGui/formHelpers.h"
#include "xqtgl/view/xQGLViewModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace xqtglGui {

xQGLViewListWidget::xQGLViewListWidget(
    model::IGlobalProject* project, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , project(project)
{
    setObjectName(QStringLiteral("xQGLViewListWidget"));
    setWindowTitle(tr("Viewpoints"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    frameHeader = basicGui::namedFrame("frameHeader", this);
    frameHeader->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(frameHeader);
    auto* title = new QLabel(tr("Viewpoints"), frameHeader);
    title->setObjectName(QStringLiteral("labelHeader"));
    headerLayout->addWidget(title);
    layout->addWidget(frameHeader);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setAlternatingRowColors(true);
    tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(tableView, &QTableView::doubleClicked, this, &xQGLViewListWidget::showViewpoint);
    layout->addWidget(tableView, 1);

    auto* toolBar = basicGui::namedFrame("frameToolBar", this);
    toolBar->setFixedHeight(36);
    auto* toolBarLayout = new QHBoxLayout(toolBar);
    toolBarLayout->setContentsMargins(2, 0, 2, 0);
    QToolButton* collapse = basicGui::namedToolButton(
        "toolButtonCollapse", tr("Comments"), tr("Add Comments to Current Viewpoint"), toolBar);
    connect(collapse, &QToolButton::clicked, this, &xQGLViewListWidget::showHideViewpointFrame);
    toolBarLayout->addWidget(collapse);
    frameBCFButton = basicGui::namedFrame("frameBCFButton", toolBar);
    auto* bcfLayout = new QHBoxLayout(frameBCFButton);
    bcfLayout->setContentsMargins(0, 0, 0, 0);
    QToolButton* bcf = basicGui::namedToolButton(
        "toolButtonBcf", tr("BCF Sync"), tr("BCF Synchronisation"), frameBCFButton);
    // Synchronisation is not offered; the frame stays for hosts that hide or restyle it.
    bcf->hide();
    bcfLayout->addWidget(bcf);
    toolBarLayout->addWidget(frameBCFButton);
    toolBarLayout->addStretch(1);
    layout->addWidget(toolBar);

    frameViewpoint = basicGui::namedFrame("frameViewpoint", this);
    frameViewpoint->hide();
    layout->addWidget(frameViewpoint, 1);
}

void xQGLViewListWidget::setGlWidget(xqtgl::xQGLWidget* newView)
{
    if (view)
        disconnect(view, nullptr, this, nullptr);
    view = newView;
    if (view && view->viewpointModel())
        tableView->setModel(view->viewpointModel());
}

xqtgl::xQGLViewModel* xQGLViewListWidget::viewpointModel() const
{
    return view ? view->viewpointModel() : nullptr;
}

QItemSelectionModel* xQGLViewListWidget::selectionModel() const
{
    return tableView->selectionModel();
}

xqtgl::xQGLView* xQGLViewListWidget::currentViewpoint() const
{
    xqtgl::xQGLViewModel* model = viewpointModel();
    if (!model || tableView->model() != model)
        return nullptr;
    const QModelIndexList rows = tableView->selectionModel()->selectedRows();
    return rows.size() == 1 ? model->viewpoints().value(rows.first().row()) : nullptr;
}

void xQGLViewListWidget::showViewpoint(const QModelIndex& index)
{
    xqtgl::xQGLViewModel* model = viewpointModel();
    if (!model || !index.isValid() || tableView->model() != model)
        return;
    if (xqtgl::xQGLView* viewpoint = model->viewpoints().value(index.row()))
        view->activateViewpoint(viewpoint);
}

void xQGLViewListWidget::showHideViewpointFrame()
{
    frameViewpoint->setVisible(frameViewpoint->isHidden());
}

} // namespace xqtglGui
