// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/statusWalks.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"

namespace model {

bool statusMatches(quint32 status, quint32 mask, bool wanted)
{
    return ((status & mask) == mask) == wanted;
}

void collectElementsByStatus(const IProject* project, IContainer* container, QSet<Element*>& out,
    int depth, quint32 mask, bool wanted, int maxDepth)
{
    if (!container || (maxDepth > 0 && depth > maxDepth))
        return;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (auto* element = dynamic_cast<Element*>(child)) {
            if (statusMatches(project->status(element), mask, wanted))
                out.insert(element);
        }
        if (auto* inner = dynamic_cast<IContainer*>(child))
            collectElementsByStatus(project, inner, out, depth + 1, mask, wanted, maxDepth);
    }
}

namespace {

void sortByVisibility(const IProject* project, IContainer* container, QSet<Element*>& visible,
    QSet<Element*>& hidden, QSet<const IContainer*>& walked)
{
    if (!container || walked.contains(container))
        return;
    walked.insert(container);
    for (int i = 0; i < container->count(); ++i) {
        IObject* object = container->objectAt(i);
        if (auto* element = dynamic_cast<Element*>(object)) {
            if (project->lockState(element) > 0)
                continue;
            if (project->visibility(element) > 0)
                visible.insert(element);
            else
                hidden.insert(element);
        }
        sortByVisibility(project, dynamic_cast<IContainer*>(object), visible, hidden, walked);
    }
}

} // namespace

void sortElementsByVisibility(
    const IProject* project, IContainer* container, QSet<Element*>& visible, QSet<Element*>& hidden)
{
    if (!project)
        return;
    QSet<const IContainer*> walked;
    sortByVisibility(project, container, visible, hidden, walked);
}

bool containsElementWithStatus(
    const IProject* project, IContainer* container, quint32 mask, bool wanted)
{
    if (!container)
        return false;
    for (int i = 0; i < container->count(); ++i) {
        auto* element = dynamic_cast<Element*>(container->childAt(i));
        if (!element)
            continue;
        if (statusMatches(project->status(element), mask, wanted))
            return true;
        auto* inner = dynamic_cast<IContainer*>(element);
        if (inner && containsElementWithStatus(project, inner, mask, wanted))
            return true;
    }
    return false;
}

} // namespace model
