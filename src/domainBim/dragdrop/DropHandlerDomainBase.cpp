// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/dragdrop/DropHandlerDomainBase.h"

#include "model/links/LinkRuleModel.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/domains.h"

namespace domainBim {

DropHandlerDomainBase::DropHandlerDomainBase(BimProject* project)
    : m_project(project)
{ }

bool DropHandlerDomainBase::applyLinkRules(
    model::IContainerObject* target, model::IProject* project, const QStringList& ruleIds, int row)
{
    auto* element = dynamic_cast<model::Element*>(target);
    if (!element || !project || row >= 0)
        return false;
    model::LinkRuleModel* rules = project->linkRuleModel();
    for (const QString& id : ruleIds) {
        model::LinkRule* rule = rules ? rules->ruleById(id) : nullptr;
        if (!rule)
            continue;
        rules->setRuleOfElement(element, rule, true);
        model::IModel* model = nullptr;
        if (project->findElement(element->id(), &model) && model)
            model->metaData().markUpdated();
    }
    return true;
}

QString DropHandlerDomainBase::linkRuleKey(const model::IProject& project)
{
    return QStringLiteral("%1-lr").arg(model::domainTypesToString(project.domainType()));
}

} // namespace domainBim
