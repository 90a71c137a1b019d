// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/ObjectCheckProject.h"

#include "domainQA/ObjectCheckModel.h"
#include "model/values/domains.h"

namespace domainQA {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainQA");
    texts.domainName = QStringLiteral("Object Check");
    texts.itemName = QStringLiteral("Check");
    texts.itemsName = QStringLiteral("Checks");
    texts.itemsNameDative = QStringLiteral("Checks");
    return texts;
}

} // namespace

ObjectCheckProject::ObjectCheckProject(model::IGlobalProject* globalProject, QObject* parent)
    : model::SimpleProject(model::DomainQa, globalProject, QStringLiteral("Object Check Project"),
        projectTexts(), parent)
{ }

ObjectCheckProject::~ObjectCheckProject() = default;

ObjectCheckModel* ObjectCheckProject::createModel() const { return new ObjectCheckModel(); }

} // namespace domainQA
