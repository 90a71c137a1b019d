// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/STR.h"
#include "model/repository/IModel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace domainGeometry3D {

class GeometricContainer;
class GeometricElement;
class GeometryBoundedElement;
class Material;
class ModelRootContainer;

/// One building model of the geometry domain: everything read from one source file, or built by
/// a script, below one root. The children of the root are the model's root containers; each can
/// be moved into place by a transformation, which the model records relative to the
/// coordinates the container was read with, so a later transformation replaces an earlier one
/// and a reset brings the container back. The model owns its element tree and its materials,
/// and can take over the whole content of another model (a drawing's block references read as
/// models of their own).
///
/// The model's name is the name of its root. The scene graph learns of moved root containers
/// through the container-transformed callback. GUI thread only; long transformations keep the
/// interface alive only through the progress sink they are given.
class Model : public model::IModel
{
public:
    /// Called as function(context, container, transformation applied) after a root container
    /// was transformed or reset.
    using ContainerTransformedCallback
        = void (*)(void* context, GeometricContainer* container, const geometry3D::STR& applied);

    /// A model with a new UUID as ID.
    Model();
    /// Both constructors create the root, named "objects" with the ID of the model followed by
    /// "-oh", and register it.
    explicit Model(const QString& id);
    /// Deletes the materials, then everything below the root and the root.
    ~Model() override;

    // As an object: the name is the root's.

    const QString& name() const override;
    void setName(const QString& name) override;

    // As a property provider.

    void refresh() override { }
    /// The model's name.
    QString providerName() const override;
    int priority() const override { return model::PriorityModel; }
    void registerPropertyTypes() override { }
    void releaseData() override { }

    // As a model.

    /// Empties the repository (deleting the values) and tells the listeners, then deletes the
    /// materials and everything below the root, forgets the transformations and registers the
    /// root again.
    void clearModel() override;
    /// The root's child list.
    model::IContainer* rootContainer() const override;
    model::Element* rootElement() const override;
    /// Takes a root container of the geometry domain (ignoring anything else and the current
    /// root): it leaves its parent and replaces the current root, which is unregistered and
    /// deleted (members still below it are detached, not deleted).
    void setRootContainer(model::IContainer* root) override;
    /// The base operation, then forgets the transformations of removed containers and updates
    /// the boxes of the containers still registered.
    void takeElements(const QList<model::IObject*>& objects, QSet<model::Element*>& removed,
        QHash<QString, QSet<model::IProperty*>>& taken, basic::IProgress* progress) override;

    ModelRootContainer* modelRoot() const { return m_root; }
    /// The union of the boxes of every registered geometric element (each built when missing).
    geometry3D::BoundingBox boundingBox() const;
    /// Recomputes the box of every registered geometric element.
    void recomputeBoundingBoxes();

    // Root containers.

    /// Whether the object is the object of one of the root's children.
    bool isRootContainer(const model::IObject* object) const;
    /// The children of the root that are geometric containers, in child order.
    QList<GeometricContainer*> rootContainers() const;
    /// The first root container with the ID; null when none has it.
    GeometricContainer* rootContainerById(const QString& id) const;
    /// The first root container with the name; null when none has it.
    GeometricContainer* rootContainerByName(const QString& name) const;
    /// The root container the member lies in, found through its chain of geometric container
    /// parents; null when the chain ends first.
    GeometricContainer* rootContainerOf(const model::IContainerObject* member) const;
    /// The number of geometric elements in the tree, the parts and openings of surfaces
    /// included; containers and proxies are walked through.
    int elementCount() const;

    // Materials (owned).

    /// In no particular order.
    QList<Material*> materials() const { return m_materials.values(); }
    /// The first material with exactly this ID; null when none has it.
    Material* materialById(const QString& id) const;
    /// The first material with exactly this name (case-sensitive); null when none has it.
    Material* materialByName(const QString& name) const;
    bool hasMaterial(Material* material) const { return m_materials.contains(material); }
    /// The model takes the material over; null is ignored.
    void addMaterial(Material* material);
    /// Gives the material back to the caller without deleting it.
    void removeMaterial(Material* material) { m_materials.remove(material); }
    /// The material of the name; when there is none, a new one of the colour and transparency
    /// (makeMaterial), which the model takes over and, in a geometry project, the project's
    /// material model lists.
    Material* materialByNameOrCreate(const QString& name, const QColor& colour, float transparency);
    /// Every geometric element of the tree that is not excluded goes back to its original
    /// material.
    void restoreOriginalMaterials(const QSet<GeometricElement*>& excluded);
    /// Inserts the materials of the geometric elements of the tree that the project shows (all
    /// of them while the model belongs to no project): the current ones with current set, else
    /// the original ones. Null materials are left out.
    void collectMaterials(QSet<Material*>& out, bool current) const;

    // Transformations of root containers.

    /// A transformation is recorded for the root container.
    bool hasContainerTransformation(GeometricContainer* container) const;
    /// The recorded transformation, the identity for a root container without one; meant for
    /// root containers only.
    geometry3D::STR containerTransformation(GeometricContainer* container) const;
    /// Moves everything below the root container by the transformation, undoing a recorded one
    /// first, and records it; nothing for any other container. Progress runs from 0 to 1.
    void transformContainer(GeometricContainer* container, const geometry3D::STR& transformation,
        basic::IProgress* progress = nullptr);
    /// Moves everything below the root container back by the inverse of its recorded
    /// transformation and forgets the record; nothing without one.
    void resetContainerTransformation(
        GeometricContainer* container, basic::IProgress* progress = nullptr);
    /// Takes every container that is empty, or becomes empty without its empty sub-containers,
    /// out of the root containers (which stay) and out of the repository, and records it in
    /// removed; deleting them is the caller's business.
    void removeEmptyContainers(QSet<GeometricContainer*>& removed);
    /// Takes over the whole content of the source: its root's children move below this root
    /// (containers renamed to the source's export file name, "-" and their name), its elements
    /// with their values and its materials follow, and the moved containers are transformed when
    /// the transformation is not the identity. An element whose ID this model already knows gets
    /// a new one (its ID, "-" and a number). The source keeps an empty root.
    void mergeModel(Model* source, const geometry3D::STR& transformation);

    // Objects from XML (see modelObjectFromXml.cpp).

    /// Creates one object below the registered container or proxy parentId from the first
    /// known element of the text ("object3D", "objectLines", "objectText", "objectPoint",
    /// "genericObject", "container", "objectProxy") with the ID, registers it and returns it.
    /// Codes: 1 created; -1 no such parent; -4 a known element gave no object; -5 the text is
    /// not well-formed (nothing created remains); -10 no known element. The message stays empty.
    model::Element* addObjectFromXml(
        basic::ErrorCode& code, const QString& id, const QString& parentId, const QString& xml);

    /// Installed by the geometry project; both null after construction.
    void setContainerTransformedCallback(void* context, ContainerTransformedCallback callback);

private:
    GeometricContainer* firstRootContainer(
        const std::function<bool(const GeometricContainer*)>& matches) const;
    /// Moves the objects from the last to the first, each first by undo (when given), then by
    /// the transformation, reporting progress.
    static void moveObjects(const QList<GeometryBoundedElement*>& objects,
        const geometry3D::STR* undo, const geometry3D::STR& transformation,
        basic::IProgress* progress);
    /// Updates the boxes, reports the end and calls the callback.
    void finishTransformation(
        GeometricContainer* container, const geometry3D::STR& applied, basic::IProgress* progress);
    /// Registers the source's elements and values here under IDs this model does not know yet.
    void takeOverElements(Model& source);
    void deleteMaterials();

    void* m_transformedContext = nullptr;
    ContainerTransformedCallback m_transformed = nullptr;
    ModelRootContainer* m_root = nullptr;
    QSet<Material*> m_materials;
    QHash<GeometricContainer*, geometry3D::STR> m_containerTransformations;
};

} // namespace domainGeometry3D
