// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScopeGui/WorkScopeWidget.h"

#include "basicGui/formHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace domainWorkScopeGui {

WorkScopeWidget::WorkScopeWidget(domainWorkScope::WorkScopeProject* workScope,
    domainGeometry3D::Project* geometry, model::IDataBaseDelegate* dbDelegate, QWidget* parent,
    Qt::WindowFlags flags)
    : modelGui::BaseModelWidget(parent, flags)
    , m_workScope(workScope)
    , m_geometry(geometry)
    , m_dbDelegate(dbDelegate)
{
    setObjectName(QStringLiteral("WorkScopeWidget"));
    titleLayout()->addWidget(new QLabel(tr("Bill of Quantities"), titleFrame()));
    titleLayout()->addStretch(1);
    QHBoxLayout* tools = toolLayout();
    // Before the closing stretch of the strip.
    tools->insertWidget(tools->count() - 1, basicGui::namedFrame("frameImportExport", this));
}

} // namespace domainWorkScopeGui
