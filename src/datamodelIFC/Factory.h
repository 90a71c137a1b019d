// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/FactoryGeometry.h"
#include "domainGeometry3D/alignments/AlignmentElementRecord.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/Point.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace basic {
class IProgress;
}
namespace model {
class Element;
class IContainer;
class IProperty;
} // namespace model
namespace domainGeometry3D {
class GenericElement;
class GeometricContainer;
class Material;
class ObjectAlignment;
class ObjectLines;
class ObjectPoint;
class ObjectText;
class Project;
class Surface;
} // namespace domainGeometry3D

namespace datamodelIFC {

/// Builds the one geometry model of an IFC import: the reader hands it IDs, names, parents and
/// flags, and the factory makes the containers, elements and materials, registers them in the
/// model and in its own ID map, and stores their properties. It also owns the closing passes of
/// an import: ignored objects, empty containers and the display preparation of every surface.
/// The caller sets the target project and the options, runs the import and takes the model;
/// deleting the factory leaves the model, its elements and its materials alone.
class Factory : public domainBim::FactoryGeometry
{
public:
    Factory();
    ~Factory() override;

    /// The project that receives the model; the import rules see the model's values through it.
    /// May stay null.
    void setTargetProject(domainGeometry3D::Project* project) { m_targetProject = project; }
    domainGeometry3D::Project* targetProject() const { return m_targetProject; }

    /// Every container and element made by startContainer and the create operations, by ID.
    const QHash<QString, model::Element*>& objects() const { return m_objects; }
    /// The ID, or when an element already has it the ID followed by ":1", ":2", ... whichever
    /// comes first free. Every element of the model's repository counts as taken, also those
    /// that objects() does not list (the project container, stations, alignments).
    QString uniqueElementId(const QString& id) const;
    /// Every material made, by key (a default material's key is its name).
    const QHash<QString, domainGeometry3D::Material*>& materials() const { return m_materials; }
    domainGeometry3D::GeometricContainer* projectContainer() const { return m_projectContainer; }

    /// Creates the model when there is none yet and names its root.
    void ensureModel(const QString& rootName);

    /// The import's top container below the model's root; the model must exist. Not entered
    /// into objects().
    domainGeometry3D::GeometricContainer* createProjectContainer(
        const QString& id, const QString& name);
    /// A container below the parent (the model's root for null). A composite container takes
    /// over the ID of the object whose parts it collects: the element registered under the ID
    /// before is removed and deleted with everything below it.
    domainGeometry3D::GeometricContainer* startContainer(
        model::IContainer* parent, const QString& id, const QString& name, bool composite);
    /// A surface; an opening below a surface becomes that surface's opening. Null without a
    /// model, like the other create operations.
    domainGeometry3D::Surface* createObject3D(
        model::IContainer* parent, const QString& id, const QString& name, bool opening);
    domainGeometry3D::GenericElement* createGenericObject(
        model::IContainer* parent, const QString& id, const QString& name);
    domainGeometry3D::ObjectLines* createObjectLines(
        model::IContainer* parent, const QString& id, const QString& name);
    domainGeometry3D::ObjectText* createObjectText(
        model::IContainer* parent, const QString& id, const QString& name);

    /// The material kept under the key, or a new one with a fresh UUID as ID and the name.
    domainGeometry3D::Material* createMaterial(const QString& key, const QString& name);
    domainGeometry3D::Material* defaultMaterial();
    domainGeometry3D::Material* defaultOpeningMaterial();
    domainGeometry3D::Material* defaultSpaceMaterial();
    domainGeometry3D::Material* defaultSiteMaterial();
    domainGeometry3D::Material* defaultLinesMaterial();
    domainGeometry3D::Material* defaultTextMaterial();
    domainGeometry3D::Material* defaultFillMaterial();
    domainGeometry3D::Material* defaultAlignmentMaterial();
    domainGeometry3D::Material* defaultGradientMaterial();
    domainGeometry3D::Material* defaultSpaceBoundaryMaterial();

    /// Stores a value for the element ID in the model (the element need not exist yet); data
    /// type 0 stores the value's text untyped under the type name. Null when nothing was stored.
    model::IProperty* addProperty(const QString& elementId, const QString& name, int dataType,
        const QVariant& value, const QString& unit, const QString& typeName);

    /// A point named "Station" and the chainage, with the alignment material and the values
    /// "Alignment:Station" and "Alignment:Type"; held by the repository, not by objects().
    domainGeometry3D::ObjectPoint* createStation(model::IContainer* parent, const QString& id,
        const geometry3D::Point& position, double station);
    /// Builds the alignment (a new one, held by the repository, unless one is given) from the
    /// records and stores its "Alignment:" values: stations, length, type and, for a single
    /// curve or spiral, radii and turning sense.
    domainGeometry3D::ObjectAlignment* createObjectAlignment(model::IContainer* parent,
        const QString& id, const QString& name, int version, int type,
        const QVector<domainGeometry3D::AlignmentElementRecord>& records, double startStation,
        domainGeometry3D::ObjectAlignment* existing);
    /// The vertical alignment of a horizontal one over the stations where the profile (station,
    /// height) and the alignment overlap, raised by the profile's heights. Null without
    /// alignment, with fewer than two profile points, or when no piece of the alignment
    /// overlaps the profile; the reason goes to the debug output.
    domainGeometry3D::ObjectAlignment* createGradient(model::IContainer* parent, const QString& id,
        const QString& name, domainGeometry3D::ObjectAlignment* alignment,
        const QList<geometry2D::Point>& profile);

    /// Takes the element out of its container, the repository and objects() without deleting
    /// it; null is ignored.
    void removeObject(model::Element* element);

    /// The "Unreferenced Objects" container below the project container, made on first use.
    domainGeometry3D::GeometricContainer* unreferencedObjectsContainer();
    /// The "Space Boundaries" container below the project container, made on first use.
    domainGeometry3D::GeometricContainer* spaceBoundariesContainer();

    /// Normals, orientation, and faces and edges as far as the size of the mesh allows.
    void updateGeometry(domainGeometry3D::Surface* surface);
    /// Attaches an opening that is not below a surface to the first sibling surface that is no
    /// opening.
    void attachOpening(domainGeometry3D::Surface* surface);
    /// updateGeometry and attachOpening for every surface made, stopping when the user cancels.
    void postProcess(basic::IProgress* progress);
    /// Removes, with everything below them, the objects that an import rule matches.
    void removeIgnoredObjects(basic::IProgress* progress);
    /// Removes the containers left without objects, with their values.
    void removeEmptyContainers(basic::IProgress* progress);

private:
    domainGeometry3D::Material* defaultMaterialNamed(
        const char* name, int red, int green, int blue, float alpha, float transparency);
    /// Registers a made element in the model and in objects().
    template <typename T> T* keep(T* element);
    domainGeometry3D::GeometricContainer* catchAllContainer(
        domainGeometry3D::GeometricContainer*& slot, const QString& name);
    /// Clears the container slot that holds the element about to be deleted.
    void forgetContainer(const model::Element* element);
    /// Takes the elements and everything below them out of the model and objects() and deletes
    /// them with their values; returns how many were deleted.
    int discardElements(const QList<model::Element*>& elements);

    QHash<QString, domainGeometry3D::Material*> m_materials;
    QHash<QString, model::Element*> m_objects;
    domainGeometry3D::GeometricContainer* m_projectContainer = nullptr;
    domainGeometry3D::GeometricContainer* m_unreferencedContainer = nullptr;
    domainGeometry3D::GeometricContainer* m_spaceBoundaryContainer = nullptr;
    domainGeometry3D::Project* m_targetProject = nullptr;
};

} // namespace datamodelIFC
