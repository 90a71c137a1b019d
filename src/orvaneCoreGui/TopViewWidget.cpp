// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/TopViewWidget.h"

#include "basicGui/formHelpers.h"

#include "orvaneCore/NavigatorProject.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvaneCoreGui {

TopViewWidget::TopViewWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("TopViewWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = basicGui::namedFrame("frameHeader", this);
    header->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(new QLabel(tr("Top View"), header));
    layout->addWidget(header);

    auto* toolBar = basicGui::namedFrame("frameToolBar", this);
    auto* toolBarLayout = new QHBoxLayout(toolBar);
    toolBarLayout->setContentsMargins(2, 0, 2, 0);
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonCreateTopView", tr("+"), tr("Create Top View"), toolBar));
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonDeleteTopView", tr("-"), tr("Delete Top View"), toolBar));
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonRenameTopView", tr("..."), tr("Rename Top View"), toolBar));
    toolBarLayout->addWidget(basicGui::separatorLine("lineToolBarSeperator", toolBar));
    auto* step = new QSpinBox(toolBar);
    step->setObjectName(QStringLiteral("spinBoxStep"));
    step->setToolTip(tr("Height step"));
    toolBarLayout->addWidget(step);
    toolBarLayout->addStretch(1);
    layout->addWidget(toolBar);

    auto* plan = basicGui::namedFrame("frameTopView", this);
    layout->addWidget(plan, 1);
}

void TopViewWidget::setProject(orvaneCore::NavigatorProject* project) { m_project = project; }

orvaneCore::NavigatorProject* TopViewWidget::project() const { return m_project; }

} // namespace orvaneCoreGui
