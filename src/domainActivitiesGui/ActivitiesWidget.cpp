// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivitiesGui/ActivitiesWidget.h"

#include "basicGui/formHelpers.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace domainActivitiesGui {

ActivitiesWidget::ActivitiesWidget(domainActivities::ActivityProject* activities,
    domainGeometry3D::Project* geometry, model::IDataBaseDelegate* dbDelegate,
    xqtgl::xQGLWidget* view, QWidget* parent, Qt::WindowFlags flags)
    : modelGui::BaseModelWidget(parent, flags)
    , m_activities(activities)
    , m_geometry(geometry)
    , m_dbDelegate(dbDelegate)
    , m_view(view)
{
    setObjectName(QStringLiteral("ActivitiesWidget"));
    QHBoxLayout* title = titleLayout();
    title->addWidget(new QLabel(tr("Activities"), titleFrame()));
    title->addWidget(basicGui::separatorLine("lineHeader", titleFrame()));
    title->addWidget(basicGui::namedToolButton(
        "toolButtonConfig", tr("..."), tr("Configure the 4D view"), titleFrame()));
    auto* legend = new QCheckBox(tr("Legend"), titleFrame());
    legend->setObjectName(QStringLiteral("checkBoxDrawLegend"));
    title->addWidget(legend);
    title->addStretch(1);

    QHBoxLayout* tools = toolLayout();
    // Before the closing stretch of the strip.
    const int end = tools->count() - 1;
    tools->insertWidget(end, basicGui::namedFrame("frameAnimation", this));
    tools->insertWidget(end + 1, basicGui::namedFrame("framePlayExport", this));
    tools->insertWidget(end + 2,
        basicGui::namedToolButton(
            "toolButtonBlockColumns", tr("..."), tr("Block the columns"), this));

    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("ActivitiesDetailsWidget"));
    auto* detailsLayout = new QHBoxLayout(m_details);
    detailsLayout->setContentsMargins(2, 0, 2, 0);
    detailsLayout->addWidget(basicGui::namedToolButton(
        "toolButtonModelExport", tr("Export"), tr("Export the schedule as a model"), m_details));
    detailsLayout->addStretch(1);
    layout()->addWidget(m_details);
}

xqtgl::xQGLWidget* ActivitiesWidget::view() const { return m_view; }

} // namespace domainActivitiesGui
