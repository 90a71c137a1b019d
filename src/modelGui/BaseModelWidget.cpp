// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelGui/BaseModelWidget.h"

#include "basicGui/formHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace modelGui {

BaseModelWidget::BaseModelWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = basicGui::namedFrame("frameTitle", this);
    m_title->setFixedHeight(48);
    new QHBoxLayout(m_title);
    layout->addWidget(m_title);

    m_toolBar = basicGui::namedFrame("frameToolBar", this);
    auto* tools = new QHBoxLayout(m_toolBar);
    tools->setContentsMargins(2, 0, 2, 0);
    tools->addWidget(basicGui::namedToolButton(
        "toolButtonTools", tr("Tools"), tr("Tools of the table"), m_toolBar));
    tools->addWidget(basicGui::separatorLine("lineHeaderTools", m_toolBar));
    tools->addWidget(basicGui::namedFrame("frameFilter", m_toolBar));
    tools->addWidget(basicGui::namedFrame("frameAddRemove", m_toolBar));
    tools->addWidget(basicGui::namedToolButton(
        "toolButtonShowHideDetails", tr("Details"), tr("Show or hide the details"), m_toolBar));
    tools->addWidget(basicGui::namedToolButton(
        "toolButtonEvaluateFormulas", tr("f(x)"), tr("Evaluate Formulas"), m_toolBar));
    tools->addWidget(basicGui::separatorLine("lineToolBarExpandCollapse", m_toolBar));
    tools->addStretch(1);
    layout->addWidget(m_toolBar);

    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAlternatingRowColors(true);
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeView, &QTreeView::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_contextMenus)
            emit contextMenuRequested(at);
    });
    layout->addWidget(m_treeView, 1);
}

void BaseModelWidget::setContextMenusEnabled(bool enabled) { m_contextMenus = enabled; }

QHBoxLayout* BaseModelWidget::titleLayout() const
{
    return static_cast<QHBoxLayout*>(m_title->layout());
}

QHBoxLayout* BaseModelWidget::toolLayout() const
{
    return static_cast<QHBoxLayout*>(m_toolBar->layout());
}

} // namespace modelGui
