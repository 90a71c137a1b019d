// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/CoreAPI.h"

#include "domainBim/project/BimProject.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

namespace domainBim {

CoreAPI::CoreAPI(BimProject* project, QObject* parent)
    : QObject(parent)
    , m_project(project)
{ }

QString CoreAPI::getPropertyValueAsString(
    const QString& objectId, const QString& name, const QString& dataType, bool inherit)
{
    if (!m_project)
        return QString();
    model::IProject* project = nullptr;
    model::Element* element = m_project->findElement(objectId, model::DomainAll, &project);
    if (!element)
        return QString();
    bool inherited = false;
    const model::IProperty* value = project->property(
        element, name, model::dataTypeFromString(dataType), inherit, &inherited);
    return value ? value->text() : QString();
}

} // namespace domainBim
