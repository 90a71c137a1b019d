// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tree/VisibleObjectsCollector.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"

namespace model {

namespace {

/// The first element below the container, at any depth, that the project shows; null when
/// there is none.
Element* shownElementBelow(const IProject& project, IContainer* container)
{
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* member = container->childAt(i);
        auto* element = dynamic_cast<Element*>(member);
        if (element && project.visibilityState(element) > 0)
            return element;
        auto* inner = dynamic_cast<IContainer*>(member);
        if (Element* shown = inner ? shownElementBelow(project, inner) : nullptr)
            return shown;
    }
    return nullptr;
}

} // namespace

VisibleObjectsCollector::VisibleObjectsCollector(IProject* project)
    : m_project(project)
{ }

VisibleObjectsCollector::~VisibleObjectsCollector() = default;

bool VisibleObjectsCollector::isVisible(IObject* object)
{
    if (!object || !m_project)
        return false;
    if (m_visible.contains(object))
        return true;
    if (m_hidden.contains(object))
        return false;
    auto* element = dynamic_cast<Element*>(object);
    if (element && m_project->visibilityState(element) > 0) {
        m_visible.insert(object);
        return true;
    }
    auto* container = dynamic_cast<IContainer*>(object);
    if (Element* shown = container ? shownElementBelow(*m_project, container) : nullptr) {
        m_visible.insert(shown);
        m_visible.insert(object);
        return true;
    }
    m_hidden.insert(object);
    return false;
}

} // namespace model
