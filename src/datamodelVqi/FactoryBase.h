// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/FactoryGeometry.h"

#include <QHash>
#include <QString>

namespace model {
class Element;
class IContainer;
class IContainerObject;
class IObject;
} // namespace model

namespace domainGeometry3D {
class GenericElement;
class GeometricContainer;
class GeometricElement;
class GeometricProxy;
class Material;
class ObjectAlignment;
class ObjectLines;
class ObjectPoint;
class ObjectText;
class Surface;
} // namespace domainGeometry3D

namespace domainBuildingStructure {
class BuildingStructureElement;
}

namespace datamodelVqi {

class IObjectProvider;

/// The factory through which the VQI readers build a geometry model. The readers hand it IDs,
/// names, parents and flags; it creates the elements, registers them in the model's repository
/// and under their IDs, and remembers the cross-references that the file may name before their
/// objects (openings and cut parts of host surfaces, proxy targets, the reference elements of
/// containers) until the whole file is read. It then finishes the model and resolves them, and it
/// takes out the objects that the import rules match.
///
/// The model belongs to whoever takes it; the tables hold plain pointers into it and never keep
/// an object that the factory deleted. The provider is not owned. Failures are debug lines only.
/// GUI thread only.
class FactoryBase : public domainBim::FactoryGeometry
{
public:
    FactoryBase();
    ~FactoryBase() override;

    /// The object made under the ID; null when the factory made none.
    virtual model::Element* findObject(const QString& id) const;
    virtual bool hasObject(const QString& id) const;

    /// A container below the parent (the model's root for null). A composite container takes the
    /// place of the element already stored under its ID when that one hangs in a container: it
    /// leaves the model with everything below it and is deleted. A non-empty reference ID names
    /// the element that will carry the container's own geometry.
    virtual domainGeometry3D::GeometricContainer* createContainer(model::IContainer* parent,
        const QString& id, const QString& name, bool composite, const QString& referenceId);
    /// A proxy below the parent (the model's root for null) for the target ID, which
    /// resolveProxyReferences looks up.
    virtual domainGeometry3D::GeometricProxy* createProxy(
        model::IContainer* parent, const QString& id, const QString& name, const QString& targetId);

    // Elements: null for a null parent, unless a container named the ID as its reference: then
    // the element is made without parent and becomes that container's reference element
    // (generic elements have no such exception).

    /// With a reference ID, an opening is attached to the surface of that ID later, else a cut
    /// part becomes one of its parts (resolveOpeningsAndParts).
    virtual domainGeometry3D::Surface* createObject3D(model::IContainer* parent, const QString& id,
        const QString& name, bool opening, bool cutPart, const QString& referenceId);
    virtual domainGeometry3D::GenericElement* createGenericObject(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectLines* createObjectLines(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectText* createObjectText(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectPoint* createObjectPoint(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectAlignment* createObjectAlignment(
        model::IContainer* parent, const QString& id, const QString& name);
    /// An element of type 6 below the parent, made by the building-structure project of the
    /// provider's BIM project; null without such a project or when the parent is no element of
    /// its building structures.
    virtual domainBuildingStructure::BuildingStructureElement* createBuildingStructureElement(
        model::IContainer* parent, const QString& id, const QString& name);

    /// Gives the element the material; for null, the default material of the element's kind,
    /// whose colours are set again on every use.
    virtual void setMaterial(
        domainGeometry3D::GeometricElement* element, domainGeometry3D::Material* material);
    /// Appends the element to the parent's children when the parent is a geometric container.
    virtual void insertIntoContainer(model::IObject* parent, model::IContainerObject* element);
    /// Prepares a surface for display (see domainBim::prepareSurface); a surface without
    /// triangles and without children becomes a generic element of its ID instead. Refreshes the
    /// data derived from a bounded element's 2D oriented box.
    virtual void updateGeometry(model::Element* element);

    /// Creates the model when there is none, names its root after it and empties the tables: the
    /// readers call it at the start of each file.
    void beginModel();
    /// The material made under the ID, else a new one with the ID and name; either way one of the
    /// model's materials.
    domainGeometry3D::Material* createMaterial(const QString& id, const QString& name);
    /// The material made under the key (a VQI material ID); null when there is none.
    domainGeometry3D::Material* factoryMaterialByName(const QString& key) const;

    /// Puts a line element (which takes over the material) or a generic element of the
    /// surface's ID and name in the surface's place, for surface data that hold only lines or
    /// points. The surface leaves its parent, the repository and every table; disposing of it is
    /// the caller's business. Null when the surface has no parent.
    domainGeometry3D::ObjectLines* convertToObjectLines(domainGeometry3D::Surface* surface);
    domainGeometry3D::GenericElement* convertToGenericObject(domainGeometry3D::Surface* surface);

    bool isOpening(domainGeometry3D::Surface* surface) const;
    bool isCutPart(domainGeometry3D::Surface* surface) const;

    /// At the end of the objects: removes empty containers when the options ask for it, links
    /// the objects to the building structure that the provider's topology names, then updates
    /// the geometry of every object made.
    void finishModel();
    /// Attaches each opening to its host surface and makes each cut part a part of its host; a
    /// host that is missing, not a surface or the element itself leaves the entry unattached.
    void resolveOpeningsAndParts();
    /// Gives each proxy the element its target ID names, as the provider finds it; a target
    /// found nowhere stays as the proxy's target ID.
    void resolveProxyReferences();
    /// Takes the objects that the import rules of the options match, with everything below them
    /// and their property values, out of the model and deletes them. Needs the provider's
    /// geometry project to evaluate the rules.
    void removeFilteredObjects();

    /// The provider that drives the import; not owned, may be null.
    IObjectProvider* provider() const { return m_provider; }
    void setProvider(IObjectProvider* provider) { m_provider = provider; }

protected:
    /// Enters the object under its ID, replacing an earlier one of the same ID; null is ignored.
    void registerObject(model::Element* object);
    /// Forgets the entry of the ID when it is this object.
    void forgetObject(const model::Element* object);

private:
    template <typename T>
    T* createElement(
        model::IContainer* parent, const QString& id, const QString& name, bool referenceAllowed);
    template <typename T> T* replaceSurface(domainGeometry3D::Surface* surface);
    /// Drops the object from every table, so that nothing resolved later reaches it.
    void forgetEverywhere(model::Element* object);
    /// Links every object of the provider's height references to its lower element in the
    /// building-structure project's link set and to its upper one in its second link set.
    void linkToBuildingStructure();
    void message(const QString& line) const;
    void setProgress(double fraction) const;
    QString filePrefix() const;

    QHash<QString, model::Element*> m_objects;
    QHash<QString, domainGeometry3D::Material*> m_materials;
    IObjectProvider* m_provider = nullptr;
    QHash<domainGeometry3D::Surface*, QString> m_openings;
    QHash<domainGeometry3D::Surface*, QString> m_cutParts;
    QHash<domainGeometry3D::GeometricProxy*, QString> m_proxies;
    QHash<QString, domainGeometry3D::GeometricContainer*> m_references;
};

} // namespace datamodelVqi
