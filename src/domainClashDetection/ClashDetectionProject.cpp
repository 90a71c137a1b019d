// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainClashDetection/ClashDetectionProject.h"

#include "domainClashDetection/ClashDetectionModel.h"
#include "model/values/domains.h"

namespace domainClashDetection {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainClashDetection");
    texts.domainName = QStringLiteral("Clash Detection");
    texts.itemName = QStringLiteral("Clash");
    texts.itemsName = QStringLiteral("Clashes");
    texts.itemsNameDative = QStringLiteral("Clashes");
    return texts;
}

} // namespace

ClashDetectionProject::ClashDetectionProject(model::IGlobalProject* globalProject,
    domainGeometry3D::IDomainGeometry* geometryDomain, QObject* parent)
    : model::SimpleProject(model::DomainCd, globalProject,
        QStringLiteral("Clash Detection Project"), projectTexts(), parent)
    , m_geometryDomain(geometryDomain)
{ }

ClashDetectionProject::~ClashDetectionProject() = default;

ClashDetectionModel* ClashDetectionProject::createModel() const
{
    return new ClashDetectionModel();
}

} // namespace domainClashDetection
