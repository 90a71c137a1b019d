// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainProcessComponents/ProcessComponentProject.h"

#include "domainProcessComponents/ProcessComponentModel.h"
#include "model/values/domains.h"

namespace domainProcessComponents {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainProcessComponents");
    texts.domainName = QStringLiteral("Process Components");
    texts.itemName = QStringLiteral("Process Component");
    texts.itemsName = QStringLiteral("Process Components");
    texts.itemsNameDative = QStringLiteral("Process Components");
    return texts;
}

} // namespace

ProcessComponentProject::ProcessComponentProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(model::DomainPc, globalProject,
        QStringLiteral("Process Components Project"), projectTexts(), parent)
    , m_geometryProject(geometryProject)
{ }

ProcessComponentProject::~ProcessComponentProject() = default;

ProcessComponentModel* ProcessComponentProject::createModel() const
{
    return new ProcessComponentModel();
}

} // namespace domainProcessComponents
