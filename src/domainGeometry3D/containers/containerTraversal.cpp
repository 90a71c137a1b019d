// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/containerTraversal.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/surfaces/Surface.h"

namespace domainGeometry3D {

namespace {

bool hasChildren(const model::IContainer* container) { return !container->children().isEmpty(); }

/// Calls visit for every member below the container, each before its own members.
template <typename Visit>
void walkBelow(model::IContainer* container, int depth, int maxDepth, const Visit& visit)
{
    if (maxDepth > 0 && depth > maxDepth)
        return;
    for (model::IContainerObject* child : container->children()) {
        visit(child);
        if (auto* sub = dynamic_cast<model::IContainer*>(child))
            walkBelow(sub, depth + 1, maxDepth, visit);
    }
}

} // namespace

void collectGeometricElements(
    model::IContainer* container, QList<GeometricElement*>& list, int depth, int maxDepth)
{
    if (!container)
        return;
    walkBelow(container, depth, maxDepth, [&list](model::IContainerObject* member) {
        if (auto* element = dynamic_cast<GeometricElement*>(member))
            list.append(element);
    });
}

void collectBoundedElements(model::IContainer* container, QList<GeometryBoundedElement*>& list)
{
    if (!container)
        return;
    walkBelow(container, 1, 0, [&list](model::IContainerObject* member) {
        if (auto* element = dynamic_cast<GeometryBoundedElement*>(member))
            list.append(element);
    });
}

void collectContainers(GeometricContainer* container, QSet<GeometricContainer*>& visited,
    QSet<GeometricContainer*>* leaves, bool all)
{
    if (!container || visited.contains(container))
        return;
    visited.insert(container);
    bool leaf = true;
    for (model::IContainerObject* child : container->children()) {
        auto* sub = dynamic_cast<GeometricContainer*>(child);
        if (!sub || (!all && sub->isComposite()))
            continue;
        collectContainers(sub, visited, leaves, all);
        if (hasChildren(sub))
            leaf = false;
    }
    if (leaves && leaf)
        leaves->insert(container);
}

void collectContainerSurfaces(GeometricContainer* container, QSet<GeometryBoundedElement*>& set,
    bool compositeAsWhole, bool expandParts)
{
    if (!container)
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* surface = dynamic_cast<Surface*>(child)) {
            QList<Surface*> parts;
            if (expandParts)
                surface->parts(parts);
            if (parts.isEmpty()) {
                set.insert(surface);
            } else {
                for (Surface* part : qAsConst(parts))
                    set.insert(part);
            }
        } else if (auto* sub = dynamic_cast<GeometricContainer*>(child)) {
            if (compositeAsWhole && sub->isComposite())
                set.insert(sub);
            else
                collectContainerSurfaces(sub, set, compositeAsWhole, expandParts);
        }
    }
}

void removeEmptyChildContainers(GeometricContainer* container, QSet<GeometricContainer*>& removed)
{
    if (!container)
        return;
    const QList<model::IContainerObject*> children = container->children();
    for (model::IContainerObject* child : children) {
        auto* sub = dynamic_cast<GeometricContainer*>(child);
        if (!sub)
            continue;
        removeEmptyChildContainers(sub, removed);
        if (!hasChildren(sub)) {
            container->removeChild(sub);
            removed.insert(sub);
        }
    }
}

void collectElementFreeContainers(
    GeometricContainer* container, QSet<GeometricContainer*>& set, bool skipComposite, bool inner)
{
    if (!container)
        return;
    const QList<model::IContainerObject*> children = container->children();
    for (model::IContainerObject* child : children) {
        if (auto* sub = dynamic_cast<GeometricContainer*>(child))
            collectElementFreeContainers(sub, set, skipComposite, true);
    }
    if (!inner)
        return;
    if (!children.isEmpty()) {
        for (model::IContainerObject* child : children) {
            auto* sub = dynamic_cast<GeometricContainer*>(child);
            if (!sub || !set.contains(sub))
                return;
        }
        set.insert(container);
        return;
    }
    if (skipComposite && container->isComposite())
        return;
    set.insert(container);
}

void collectSetElements(SelectionSetsContainer* container, QSet<model::Element*>& set)
{
    if (!container)
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* nested = dynamic_cast<SelectionSetsContainer*>(child)) {
            collectSetElements(nested, set);
        } else if (auto* element = dynamic_cast<model::Element*>(child->object())) {
            set.insert(element);
        }
    }
}

SelectionSetsContainer* findSelectionSetContainer(GeometricContainer* container, const QString& id)
{
    if (!container)
        return nullptr;
    if (container->id() == id)
        return dynamic_cast<SelectionSetsContainer*>(container);
    for (model::IContainerObject* child : container->children()) {
        if (auto* nested = dynamic_cast<SelectionSetsContainer*>(child)) {
            if (SelectionSetsContainer* found = findSelectionSetContainer(nested, id))
                return found;
        }
    }
    return nullptr;
}

GeometricContainer* compositeOwner(model::IContainerObject* object)
{
    auto* container = dynamic_cast<GeometricContainer*>(object);
    if (!container && !dynamic_cast<GeometricElement*>(object)
        && !dynamic_cast<GenericElement*>(object))
        return nullptr;
    GeometricContainer* owner = nullptr;
    for (model::IContainer* parent = object->parent(); parent; parent = parent->parent()) {
        auto* ancestor = dynamic_cast<GeometricContainer*>(parent);
        if (!ancestor)
            break;
        if (ancestor->isComposite())
            owner = ancestor;
    }
    if (!owner && container && container->isComposite())
        return container;
    return owner;
}

void collectSurfaces(model::IContainer* container, QList<Surface*>& list, int level, int limit)
{
    if (!container || (limit > 0 && limit < level))
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* surface = dynamic_cast<Surface*>(child))
            list.append(surface);
        if (auto* sub = dynamic_cast<model::IContainer*>(child))
            collectSurfaces(sub, list, level + 1, limit);
    }
}

Surface* parentSurface(model::IContainerObject* object)
{
    return object ? dynamic_cast<Surface*>(object->parent()) : nullptr;
}

} // namespace domainGeometry3D
