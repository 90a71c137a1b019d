// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/EmptyContainersCollector.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "model/project/IProject.h"

namespace domainGeometry3D {

EmptyContainersCollector::EmptyContainersCollector(
    model::IProject* project, bool onlyVisible, bool compositesAsElements)
    : m_project(project)
    , m_onlyVisible(onlyVisible)
    , m_compositesAsElements(compositesAsElements)
{ }

bool EmptyContainersCollector::isEmpty(GeometricContainer* container)
{
    if (!container || m_empty.contains(container))
        return true;
    if (m_notEmpty.contains(container))
        return false;
    for (model::IContainerObject* child : container->children()) {
        if (!dynamic_cast<GeometryBaseElement*>(child))
            continue;
        auto* sub = dynamic_cast<GeometricContainer*>(child);
        const bool content = !sub || (m_compositesAsElements && container->isComposite())
            ? countsAsContent(child)
            : !isEmpty(sub);
        if (content) {
            m_notEmpty.insert(container);
            return false;
        }
    }
    m_empty.insert(container);
    return true;
}

bool EmptyContainersCollector::countsAsContent(model::IContainerObject* child) const
{
    if (!m_onlyVisible)
        return true;
    auto* element = dynamic_cast<GeometryBaseElement*>(child);
    if (!m_project)
        return element->isVisible();
    return m_project->visibility(element) == 1;
}

} // namespace domainGeometry3D
