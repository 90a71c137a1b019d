// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainTypes/TypeProject.h"

#include "domainTypes/TypeModel.h"
#include "model/values/domains.h"

namespace domainTypes {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainTypes");
    texts.domainName = QStringLiteral("Types");
    texts.itemName = QStringLiteral("Type");
    texts.itemsName = QStringLiteral("Types");
    texts.itemsNameDative = QStringLiteral("Types");
    return texts;
}

} // namespace

TypeProject::TypeProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(
        model::DomainType, globalProject, QStringLiteral("Types Project"), projectTexts(), parent)
    , m_geometryProject(geometryProject)
{ }

TypeProject::~TypeProject() = default;

TypeModel* TypeProject::createModel() const { return new TypeModel(); }

} // namespace domainTypes
