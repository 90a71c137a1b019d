// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace model {
class Element;
class IContainerObject;
} // namespace model

namespace domainGeometry3D {
class GeometricContainer;
class GeometricProxy;
class GeometricElement;
class Material;
class Model;
class Surface;
} // namespace domainGeometry3D

namespace domainBim {

// What the import factories of the geometry formats share: taking objects out of the model they
// build without leaving pointers behind in their own tables, the default materials of element
// kinds and the display preparation of surfaces. GUI thread only.

/// The element followed by every element below it, at any depth (a surface's parts and
/// openings too), each once.
QList<model::Element*> elementAndBelow(model::Element* element);
/// Whether the ancestor is met walking up from the object's parent.
bool liesBelow(const model::IContainerObject* object, const model::Element* ancestor);

/// Takes the elements and everything below them out of the model (with their property values,
/// which are deleted) and out of their containers, and deletes them. forget is called for each
/// of them first, so that the caller's tables drop them before the memory goes. Returns how
/// many were deleted.
int discardElements(domainGeometry3D::Model& model, const QList<model::Element*>& elements,
    const std::function<void(model::Element*)>& forget);

/// Takes every empty container out of the model (its root containers stay) with its property
/// values, and deletes it. log receives "Removing empty Containers ..." and, when some were
/// removed, "%1 empty %2 removed."; forget is called for each removed container before it is
/// deleted. Returns how many were removed.
int removeEmptyContainers(domainGeometry3D::Model& model,
    const std::function<void(const QString&)>& log,
    const std::function<void(domainGeometry3D::GeometricContainer*)>& forget);

/// Gives the element the material. For null, the default material of the element's kind
/// (surfaces, lines, texts, points, alignments), which createMaterial makes or finds under its ID
/// and whose colours are set again on every use; other kinds get no material.
void setMaterialOrDefault(domainGeometry3D::GeometricElement* element,
    domainGeometry3D::Material* material,
    const std::function<domainGeometry3D::Material*(const QString& id)>& createMaterial);

/// Prepares a surface for display and measuring: triangle normals, faces for fewer than 5000
/// triangles (the cost grows too fast beyond), then the display edges.
void prepareSurface(domainGeometry3D::Surface& surface);

/// Points each proxy at the geometry element that find gives for its target ID; a proxy whose
/// target is not found keeps the ID, to be resolved later, and a debug line says so.
void resolveProxyTargets(const QHash<domainGeometry3D::GeometricProxy*, QString>& targets,
    const std::function<model::Element*(const QString& id)>& find);

} // namespace domainBim
