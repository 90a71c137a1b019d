// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/Factory.h"

#include "basic/Color.h"
#include "basic/IProgress.h"
#include "basic/identifiers.h"
#include "domainBim/imports/geometryFactoryHelpers.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/filters/FilterBookmark.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QSet>

namespace datamodelIFC {

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;
using domainGeometry3D::Surface;

namespace {

/// Mesh sizes, in triangles outside faces, up to which faces and edges are worth building.
constexpr int looseTrianglesForAllFaces = 3000;
constexpr int looseTrianglesForEdges = 10000;
/// Face building: neighbours within this angle (degrees) join a face, planar within the other.
constexpr double faceAdjacencyAngle = 15.0;
constexpr double facePlanarityAngle = 0.1;
/// Progress is reported for the first entries and then every this many.
constexpr int progressStep = 25;
constexpr double ruleTolerance = 1e-4;

const char* const ifcTypeProperty = "ifcType";

/// Types of building elements whose large meshes still get faces: every type that begins with
/// one of the first list, and exactly the types of the second.
bool qualifiesForFaces(const QString& type)
{
    static const char* const prefixes[] = { "IfcWall", "IfcColumn", "IfcSlab", "IfcCurtainWall",
        "IfcBeam", "IfcPlate", "IfcRamp", "IfcRoof", "IfcMember" };
    static const char* const exact[] = { "IfcFooting", "IfcCovering", "IfcSpace", "IfcChimney",
        "IfcShadingDevice", "IfcBuildingElementPart" };
    for (const char* prefix : prefixes) {
        if (type.startsWith(QLatin1String(prefix)))
            return true;
    }
    for (const char* name : exact) {
        if (type == QLatin1String(name))
            return true;
    }
    return false;
}

/// Marks the surface as an opening and makes it a child of its host.
void attachAsOpening(Surface* host, Surface* opening)
{
    opening->setOpening(true);
    host->addChild(opening);
}

} // namespace

Factory::Factory() = default;

Factory::~Factory() = default;

void Factory::ensureModel(const QString& rootName)
{
    if (model())
        return;
    createModel();
    model()->setName(rootName);
}

template <typename T> T* Factory::keep(T* element)
{
    model()->repository().addElement(element);
    m_objects.insert(element->id(), element);
    return element;
}

QString Factory::uniqueElementId(const QString& id) const
{
    const auto taken = [this](const QString& candidate) {
        return m_objects.contains(candidate)
            || (model() && model()->repository().findElement(candidate));
    };
    if (!taken(id))
        return id;
    for (int i = 1;; ++i) {
        const QString candidate = id + QLatin1Char(':') + QString::number(i);
        if (!taken(candidate))
            return candidate;
    }
}

GeometricContainer* Factory::createProjectContainer(const QString& id, const QString& name)
{
    if (!model())
        return nullptr;
    m_projectContainer = new GeometricContainer(model()->rootContainer(), id, name);
    model()->repository().addElement(m_projectContainer);
    return m_projectContainer;
}

GeometricContainer* Factory::startContainer(
    model::IContainer* parent, const QString& id, const QString& name, bool composite)
{
    ensureModel(QStringLiteral("startContainer"));
    if (!parent)
        parent = model()->rootContainer();
    auto* container = new GeometricContainer(parent, id, name);
    container->setComposite(composite);
    if (composite) {
        model::Element* old = model()->repository().findElement(id);
        if (old && old != container && !domainBim::liesBelow(container, old)) {
            // The elements below the old one are deleted with it, so none of them may stay
            // listed for the passes that walk objects() later.
            const QList<model::Element*> below = domainBim::elementAndBelow(old).mid(1);
            removeObject(old);
            discardElements(below);
            forgetContainer(old);
            delete old;
        }
    }
    return keep(container);
}

Surface* Factory::createObject3D(
    model::IContainer* parent, const QString& id, const QString& name, bool opening)
{
    if (!model())
        return nullptr;
    auto* surface = keep(new Surface(parent, id, name));
    surface->setOpening(opening);
    if (opening) {
        if (auto* host = dynamic_cast<Surface*>(parent))
            attachAsOpening(host, surface);
    }
    return surface;
}

domainGeometry3D::GenericElement* Factory::createGenericObject(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return model() ? keep(new domainGeometry3D::GenericElement(parent, id, name)) : nullptr;
}

domainGeometry3D::ObjectLines* Factory::createObjectLines(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return model() ? keep(new domainGeometry3D::ObjectLines(parent, id, name)) : nullptr;
}

domainGeometry3D::ObjectText* Factory::createObjectText(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return model() ? keep(new domainGeometry3D::ObjectText(parent, id, name)) : nullptr;
}

Material* Factory::createMaterial(const QString& key, const QString& name)
{
    ensureModel(QStringLiteral("mat"));
    if (Material* known = m_materials.value(key))
        return known;
    auto* material = new Material(nullptr, basic::createUuidString(), name);
    m_materials.insert(key, material);
    model()->addMaterial(material);
    return material;
}

Material* Factory::defaultMaterialNamed(
    const char* name, int red, int green, int blue, float alpha, float transparency)
{
    const QString key = QLatin1String(name);
    if (Material* known = m_materials.value(key))
        return known;
    ensureModel(QStringLiteral("mat"));
    auto* material = new Material(nullptr, key, key);
    const basic::Color4 colour(red, green, blue, alpha);
    material->setAmbient(colour);
    material->setDiffuse(colour);
    material->setShininess(0.5f);
    material->setTransparency(transparency);
    m_materials.insert(key, material);
    model()->addMaterial(material);
    return material;
}

Material* Factory::defaultMaterial()
{
    return defaultMaterialNamed("ifc-default-mat", 255, 255, 255, 1.0f, 0.0f);
}

Material* Factory::defaultOpeningMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-opening", 255, 0, 0, 0.25f, 0.75f);
}

Material* Factory::defaultSpaceMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-space", 0, 145, 201, 0.15f, 0.85f);
}

Material* Factory::defaultSiteMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-site", 107, 141, 82, 1.0f, 0.0f);
}

Material* Factory::defaultLinesMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-lines", 127, 127, 127, 1.0f, 0.0f);
}

Material* Factory::defaultTextMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-text", 32, 32, 32, 1.0f, 0.0f);
}

Material* Factory::defaultFillMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-fill", 211, 211, 211, 1.0f, 0.0f);
}

Material* Factory::defaultAlignmentMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-alignment", 250, 80, 80, 1.0f, 0.0f);
}

Material* Factory::defaultGradientMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-gradient", 255, 153, 51, 1.0f, 0.0f);
}

Material* Factory::defaultSpaceBoundaryMaterial()
{
    return defaultMaterialNamed("ifc-default-mat-spaceboundary", 30, 144, 255, 0.9f, 0.1f);
}

model::IProperty* Factory::addProperty(const QString& elementId, const QString& name, int dataType,
    const QVariant& value, const QString& unit, const QString& typeName)
{
    model::vqiPropertyData record;
    record.name = name;
    record.unit = unit;
    record.value = value;
    record.elementId = elementId;
    record.dataType = dataType;
    record.typeName = typeName;
    return createProperty(record);
}

void Factory::removeObject(model::Element* element)
{
    if (!element)
        return;
    if (model::IContainer* parent = element->parent())
        parent->removeChild(element);
    if (model())
        model()->repository().removeElement(element);
    if (m_objects.value(element->id()) == element)
        m_objects.remove(element->id());
}

GeometricContainer* Factory::catchAllContainer(GeometricContainer*& slot, const QString& name)
{
    if (!slot) {
        model::IContainer* parent = m_projectContainer;
        slot = startContainer(parent, basic::createUuidString(), name, false);
    }
    return slot;
}

GeometricContainer* Factory::unreferencedObjectsContainer()
{
    return catchAllContainer(
        m_unreferencedContainer, QCoreApplication::translate("Factory", "Unreferenced Objects"));
}

GeometricContainer* Factory::spaceBoundariesContainer()
{
    const bool made = !m_spaceBoundaryContainer;
    GeometricContainer* container = catchAllContainer(
        m_spaceBoundaryContainer, QCoreApplication::translate("Factory", "Space Boundaries"));
    if (made) {
        addProperty(container->id(), QLatin1String(ifcTypeProperty), model::DataTypeString,
            QStringLiteral("IfcRelSpaceBoundary"), QString(), QString());
    }
    return container;
}

void Factory::updateGeometry(Surface* surface)
{
    surface->computeTriangleNormals();
    if (domainGeometry3D::computeVolume(*surface) < 0.0)
        surface->flipOrientation();
    const int loose = surface->looseTriangles().size();
    if (loose < looseTrianglesForAllFaces) {
        surface->buildFaces(faceAdjacencyAngle, facePlanarityAngle);
        surface->computeEdges();
        return;
    }
    if (loose >= looseTrianglesForEdges) {
        surface->setEdgesEnabled(false);
        return;
    }
    const model::IProperty* typeValue = model() ? model()->repository().findProperty(surface->id(),
                                            QLatin1String(ifcTypeProperty), model::DataTypeString)
                                                : nullptr;
    const QString type = typeValue ? typeValue->value().toString() : QString();
    if (type.isEmpty())
        return;
    if (qualifiesForFaces(type))
        surface->buildFaces(faceAdjacencyAngle, facePlanarityAngle);
    surface->computeEdges();
}

void Factory::attachOpening(Surface* surface)
{
    if (!surface || !surface->isOpening())
        return;
    model::IContainer* parent = surface->parent();
    if (!parent || dynamic_cast<Surface*>(parent))
        return;
    for (model::IContainerObject* child : parent->children()) {
        auto* host = dynamic_cast<Surface*>(child);
        if (host && host != surface && !host->isOpening()) {
            attachAsOpening(host, surface);
            return;
        }
    }
}

void Factory::postProcess(basic::IProgress* progress)
{
    const QHash<QString, model::Element*> walked = m_objects;
    const int total = walked.size();
    int i = 0;
    for (model::Element* element : walked) {
        ++i;
        if (progress && (i < progressStep || i % progressStep == 0)) {
            if (progress->isCanceled())
                break;
            progress->setProgress(double(i) / total);
            QCoreApplication::processEvents();
        }
        if (auto* surface = dynamic_cast<Surface*>(element)) {
            updateGeometry(surface);
            attachOpening(surface);
        }
    }
    if (progress) {
        progress->setProgress(1.0);
        QCoreApplication::processEvents();
    }
}

void Factory::forgetContainer(const model::Element* element)
{
    for (GeometricContainer** slot :
        { &m_projectContainer, &m_unreferencedContainer, &m_spaceBoundaryContainer }) {
        if (*slot == element)
            *slot = nullptr;
    }
}

int Factory::discardElements(const QList<model::Element*>& elements)
{
    if (elements.isEmpty() || !model())
        return 0;
    return domainBim::discardElements(*model(), elements, [this](model::Element* element) {
        if (m_objects.value(element->id()) == element)
            m_objects.remove(element->id());
        forgetContainer(element);
    });
}

void Factory::removeIgnoredObjects(basic::IProgress* progress)
{
    const QList<model::FilterBookmark>& rules = options().ignoreFilters;
    if (rules.isEmpty() || !model())
        return;
    if (progress)
        progress->message(
            QCoreApplication::translate("FactoryBase", "Removing ignored Objects ..."));
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(model()->rootContainer(), members, 0);
    const QSet<model::IContainerObject*> candidates(members.begin(), members.end());

    QSet<model::IContainerObject*> matched;
    if (m_targetProject) {
        // The rules read values through the project, so it lends the model its view for a while.
        model()->switchProject(m_targetProject);
        m_targetProject->addPropertyProvider(model(), true);
        for (const model::FilterBookmark& rule : rules)
            matched.unite(model::FilterBookmark::matchingElements(
                candidates, rule, m_targetProject, ruleTolerance));
        m_targetProject->removePropertyProvider(model());
        model()->switchProject(nullptr);
    }
    QList<model::Element*> elements;
    for (model::IContainerObject* member : qAsConst(matched)) {
        if (auto* element = dynamic_cast<model::Element*>(member))
            elements.append(element);
    }
    if (elements.isEmpty())
        return;
    const int count = discardElements(elements);
    if (progress)
        progress->message(
            QCoreApplication::translate("FactoryBase", "%1 objects removed.").arg(count));
}

void Factory::removeEmptyContainers(basic::IProgress* progress)
{
    if (!model())
        return;
    domainBim::removeEmptyContainers(
        *model(),
        [progress](const QString& line) {
            if (progress)
                progress->message(line);
        },
        [this](GeometricContainer* container) {
            if (m_objects.value(container->id()) == container)
                m_objects.remove(container->id());
            forgetContainer(container);
        });
}

} // namespace datamodelIFC
