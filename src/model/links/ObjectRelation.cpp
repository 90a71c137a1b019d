// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/ObjectRelation.h"

#include "model/links/LagInfo.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"

namespace model {

ObjectRelation::ObjectRelation(IProject* project)
    : m_project(project)
{ }

ObjectRelation::~ObjectRelation() = default;

Element* ObjectRelation::findRelatedObject(const QString& text, LagInfo& lag) const
{
    if (!m_project)
        return nullptr;
    QString reference = parseLinkText(text, lag);
    if (reference.isEmpty()) {
        reference = text.trimmed();
        lag = LagInfo(LagInfo::LinkFS, 0.0, LagInfo::Minutes);
    }
    return m_project->findElement(reference);
}

} // namespace model
