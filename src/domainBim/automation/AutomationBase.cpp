// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/AutomationBase.h"

#include "domainBim/automation/AutomationAPI.h"
#include "domainBim/project/BimProject.h"
#include "model/objects/IObject.h"

namespace domainBim {

void ObjectLists::setList(const QString& name, const QList<model::IObject*>& objects)
{
    m_lists.insert(name, objects);
}

QStringList ObjectLists::ids(const QString& name) const
{
    QStringList result;
    for (const model::IObject* object : m_lists.value(name))
        result.append(object->id());
    return result;
}

AutomationBase::AutomationBase(BimProject* project)
    : m_project(project)
    , m_scriptApi(std::make_unique<AutomationAPI>(project, true))
    , m_engine(this)
{ }

AutomationBase::~AutomationBase() = default;

model::IGlobalProject* AutomationBase::applicationProject() const { return m_project; }

bool AutomationBase::scriptsAllowed() const { return m_project && m_project->scriptsAllowed(); }

} // namespace domainBim
