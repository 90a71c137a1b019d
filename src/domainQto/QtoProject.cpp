// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQto/QtoProject.h"

#include "domainQto/QtoModel.h"
#include "model/values/domains.h"

namespace domainQto {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainQto");
    texts.domainName = QStringLiteral("Quantity Take-Off");
    texts.itemName = QStringLiteral("Construction Element");
    texts.itemsName = QStringLiteral("Construction Elements");
    texts.itemsNameDative = QStringLiteral("Construction Elements");
    return texts;
}

} // namespace

QtoProject::QtoProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(
        model::DomainQto, globalProject, QStringLiteral("QTO Project"), projectTexts(), parent)
    , m_geometryProject(geometryProject)
{ }

QtoProject::~QtoProject() = default;

QtoModel* QtoProject::createModel() const { return new QtoModel(); }

void QtoProject::clearProject()
{
    m_activeModel = nullptr;
    model::SimpleProject::clearProject();
}

void QtoProject::removeModel(model::IModel* model)
{
    if (model == m_activeModel)
        m_activeModel = nullptr;
    model::SimpleProject::removeModel(model);
}

} // namespace domainQto
