// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

// Walks of the geometry tree that gather elements and containers into lists and sets, for the
// model, clash detection, smart sets, colour schemes and the project panels. They visit every
// entry of a child list in order, never own what they collect, and take the children as they
// are, not through a proxy's target.
namespace model {
class Element;
class IContainer;
class IContainerObject;
} // namespace model

namespace domainGeometry3D {

class GeometricContainer;
class GeometricElement;
class GeometryBoundedElement;
class SelectionSetsContainer;
class Surface;

/// Appends every geometric element below the container, descending into every child that has a
/// child list (containers, proxies and elements alike). The container's children lie at the
/// given depth, theirs one deeper; members deeper than a positive maxDepth are left out (0: no
/// limit).
void collectGeometricElements(
    model::IContainer* container, QList<GeometricElement*>& list, int depth, int maxDepth);
/// Appends every surface among the container's children, in order, and recurses into each child
/// that is a container (a surface with parts too) one level deeper. The container's children
/// lie at the level; nothing is collected when a positive limit is below it (0: no limit).
void collectSurfaces(model::IContainer* container, QList<Surface*>& list, int level, int limit);
/// The object's parent when that is a surface (the composite of a part); null otherwise.
Surface* parentSurface(model::IContainerObject* object);
/// The same walk, appending every object with bounding volumes (containers included).
void collectBoundedElements(model::IContainer* container, QList<GeometryBoundedElement*>& list);

/// Adds the container and its sub-containers to visited (composite ones and what lies below
/// them only with all); a container already visited is not entered again. When leaves is given,
/// a container none of whose entered sub-containers has children is added to it too.
void collectContainers(GeometricContainer* container, QSet<GeometricContainer*>& visited,
    QSet<GeometricContainer*>* leaves, bool all);
/// Adds the surfaces below the container: with expandParts a surface with parts gives its parts
/// instead; with compositeAsWhole a composite container is added as one entry.
void collectContainerSurfaces(GeometricContainer* container, QSet<GeometryBoundedElement*>& set,
    bool compositeAsWhole, bool expandParts);
/// Takes every sub-container that is empty, or becomes empty once its own empty sub-containers
/// are gone, out of its parent and records it; nothing is deleted.
void removeEmptyChildContainers(GeometricContainer* container, QSet<GeometricContainer*>& removed);
/// Adds the sub-containers (never the container itself when inner is false) that hold no
/// elements: empty ones (except composite ones with skipComposite) and those whose children
/// are all containers already added.
void collectElementFreeContainers(GeometricContainer* container, QSet<GeometricContainer*>& set,
    bool skipComposite, bool inner = false);
/// Adds the elements of the selection set and of the sets nested in it; a member that stands
/// for an element (a hierarchy proxy) adds that element.
void collectSetElements(SelectionSetsContainer* container, QSet<model::Element*>& set);
/// The selection set with the ID: the container itself, else the first match among its nested
/// selection sets, depth first; null when none has it.
SelectionSetsContainer* findSelectionSetContainer(GeometricContainer* container, const QString& id);

/// The outermost composite container among the chain of geometric containers above a geometric
/// element, generic element or container; without one, the object itself when it is a
/// composite container; null otherwise.
GeometricContainer* compositeOwner(model::IContainerObject* object);

} // namespace domainGeometry3D
