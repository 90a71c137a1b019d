// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/FactoryBase.h"

#include "datamodelVqi/IObjectProvider.h"

#include "domainBim/imports/geometryFactoryHelpers.h"
#include "domainBim/project/BimProject.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/repository/treeWalks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QtDebug>

namespace datamodelVqi {

using domainGeometry3D::GenericElement;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::GeometricProxy;
using domainGeometry3D::Material;
using domainGeometry3D::Surface;

namespace {

/// Progress of the geometry update is reported every this many objects.
constexpr int progressStep = 50;
/// The type of the building-structure elements that VQI files describe.
constexpr int buildingStructureElementType = 6;
const QString buildingStructureIdPrefix = QStringLiteral("bs::");
const QString linkCreator = QStringLiteral("Vqixml-Import");
/// Tolerance of numeric comparisons in the import rules.
constexpr double ruleTolerance = 1e-4;

QString translated(const char* text) { return QCoreApplication::translate("FactoryBase", text); }

} // namespace

FactoryBase::FactoryBase() = default;

FactoryBase::~FactoryBase() = default;

model::Element* FactoryBase::findObject(const QString& id) const { return m_objects.value(id); }

bool FactoryBase::hasObject(const QString& id) const { return m_objects.contains(id); }

void FactoryBase::registerObject(model::Element* object)
{
    if (object)
        m_objects.insert(object->id(), object);
}

void FactoryBase::forgetObject(const model::Element* object)
{
    if (object && m_objects.value(object->id()) == object)
        m_objects.remove(object->id());
}

void FactoryBase::forgetEverywhere(model::Element* object)
{
    forgetObject(object);
    if (auto* surface = dynamic_cast<Surface*>(object)) {
        m_openings.remove(surface);
        m_cutParts.remove(surface);
    }
    if (auto* proxy = dynamic_cast<GeometricProxy*>(object))
        m_proxies.remove(proxy);
    if (auto* container = dynamic_cast<GeometricContainer*>(object)) {
        for (auto it = m_references.begin(); it != m_references.end();) {
            if (it.value() == container)
                it = m_references.erase(it);
            else
                ++it;
        }
    }
}

void FactoryBase::message(const QString& line) const
{
    if (m_provider)
        m_provider->message(line);
}

void FactoryBase::setProgress(double fraction) const
{
    if (m_provider)
        m_provider->setProgress(fraction);
}

QString FactoryBase::filePrefix() const
{
    const QString file = m_provider ? m_provider->fileName() : QString();
    return QStringLiteral("[%1] ").arg(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1));
}

void FactoryBase::beginModel()
{
    if (!model()) {
        domainGeometry3D::Model* made = createModel();
        if (auto* root = dynamic_cast<model::Element*>(made->rootContainer()))
            root->setName(made->name());
    }
    m_objects.clear();
    m_materials.clear();
    m_openings.clear();
    m_cutParts.clear();
    m_proxies.clear();
    m_references.clear();
}

GeometricContainer* FactoryBase::createContainer(model::IContainer* parent, const QString& id,
    const QString& name, bool composite, const QString& referenceId)
{
    if (!model())
        beginModel();
    if (!parent)
        parent = model()->rootContainer();
    auto* container = new GeometricContainer(parent, id, name);
    container->setComposite(composite);
    if (composite) {
        model::Element* older = model()->repository().findElement(id);
        // An older element that holds the new container stays: deleting it would take the new
        // container and the parents the reader is filling with it.
        if (older && older != container && dynamic_cast<GeometricContainer*>(older->parent())
            && !domainBim::liesBelow(container, older))
            domainBim::discardElements(
                *model(), { older }, [this](model::Element* gone) { forgetEverywhere(gone); });
    }
    model()->repository().addElement(container);
    registerObject(container);
    if (!referenceId.isEmpty())
        m_references.insert(referenceId, container);
    return container;
}

GeometricProxy* FactoryBase::createProxy(
    model::IContainer* parent, const QString& id, const QString& name, const QString& targetId)
{
    if (!model())
        beginModel();
    if (!parent)
        parent = model()->rootContainer();
    auto* proxy = new GeometricProxy(parent, id, name);
    m_proxies.insert(proxy, targetId);
    model()->repository().addElement(proxy);
    registerObject(proxy);
    return proxy;
}

template <typename T>
T* FactoryBase::createElement(
    model::IContainer* parent, const QString& id, const QString& name, bool referenceAllowed)
{
    if (!model())
        beginModel();
    GeometricContainer* referencing = nullptr;
    if (!parent) {
        referencing = referenceAllowed ? m_references.value(id) : nullptr;
        if (!referencing)
            return nullptr;
    }
    auto* element = new T(parent, id, name);
    model()->repository().addElement(element);
    registerObject(element);
    if (referencing) {
        if (auto* geometric
            = dynamic_cast<GeometricElement*>(static_cast<model::Element*>(element)))
            referencing->setRepresentativeElement(geometric);
    }
    return element;
}

Surface* FactoryBase::createObject3D(model::IContainer* parent, const QString& id,
    const QString& name, bool opening, bool cutPart, const QString& referenceId)
{
    if (hasObject(id))
        qDebug(
            "WARNING: Duplicate ID passed to FactoryBase::createObject3D() : %s", qPrintable(id));
    Surface* surface = createElement<Surface>(parent, id, name, true);
    if (!surface)
        return nullptr;
    surface->setOpening(opening);
    if (!referenceId.isEmpty()) {
        if (opening)
            m_openings.insert(surface, referenceId);
        else if (cutPart)
            m_cutParts.insert(surface, referenceId);
    }
    return surface;
}

GenericElement* FactoryBase::createGenericObject(
    model::IContainer* parent, const QString& id, const QString& name)
{
    if (hasObject(id))
        qDebug("WARNING: Duplicate ID passed to FactoryBase::createGenericObject() : %s",
            qPrintable(id));
    return createElement<GenericElement>(parent, id, name, false);
}

domainGeometry3D::ObjectLines* FactoryBase::createObjectLines(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectLines>(parent, id, name, true);
}

domainGeometry3D::ObjectText* FactoryBase::createObjectText(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectText>(parent, id, name, true);
}

domainGeometry3D::ObjectPoint* FactoryBase::createObjectPoint(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectPoint>(parent, id, name, true);
}

domainGeometry3D::ObjectAlignment* FactoryBase::createObjectAlignment(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectAlignment>(parent, id, name, true);
}

domainBuildingStructure::BuildingStructureElement* FactoryBase::createBuildingStructureElement(
    model::IContainer* parent, const QString& id, const QString& name)
{
    if (!model())
        beginModel();
    domainBim::BimProject* project = m_provider ? m_provider->bimProject() : nullptr;
    domainBuildingStructure::BuildingStructureProject* structure
        = project ? project->buildingStructureProject() : nullptr;
    if (!structure)
        return nullptr;
    domainBuildingStructure::BuildingStructureElement* element = structure->createElement(
        buildingStructureElementType,
        dynamic_cast<domainBuildingStructure::BuildingStructureElement*>(parent), id, name);
    registerObject(element);
    return element;
}

Material* FactoryBase::createMaterial(const QString& id, const QString& name)
{
    if (!model())
        beginModel();
    Material* material = m_materials.value(id);
    if (!material) {
        material = new Material(nullptr, id, name);
        m_materials.insert(id, material);
    }
    model()->addMaterial(material);
    return material;
}

Material* FactoryBase::factoryMaterialByName(const QString& key) const
{
    return m_materials.value(key);
}

void FactoryBase::setMaterial(GeometricElement* element, Material* material)
{
    if (!element) {
        qDebug("<%s> OBJECT == NULL, FAIL !", Q_FUNC_INFO);
        return;
    }
    if (!material)
        qDebug("<%s> MATERIAL == NULL, SET DEFAULT !", Q_FUNC_INFO);
    domainBim::setMaterialOrDefault(
        element, material, [this](const QString& id) { return createMaterial(id, id); });
}

void FactoryBase::insertIntoContainer(model::IObject* parent, model::IContainerObject* element)
{
    auto* container = dynamic_cast<GeometricContainer*>(parent);
    if (!container) {
        qDebug("<FactoryBase::insertIntoContainer> parent is not a container.");
        return;
    }
    if (!element) {
        qDebug("<FactoryBase::insertIntoContainer> obj = 0 !");
        return;
    }
    container->addChild(element);
}

template <typename T> T* FactoryBase::replaceSurface(Surface* surface)
{
    model::IContainer* parent = surface->parent();
    if (!parent)
        return nullptr;
    const int position = surface->indexInParent();
    parent->removeChild(surface);
    forgetEverywhere(surface);
    model()->repository().removeElement(surface);
    auto* replacement = new T(nullptr, surface->id(), surface->name());
    parent->insertChildAt(position, replacement);
    model()->repository().addElement(replacement);
    registerObject(replacement);
    return replacement;
}

domainGeometry3D::ObjectLines* FactoryBase::convertToObjectLines(Surface* surface)
{
    if (!surface || !model())
        return nullptr;
    auto* lines = replaceSurface<domainGeometry3D::ObjectLines>(surface);
    if (lines)
        lines->setMaterial(surface->material());
    return lines;
}

GenericElement* FactoryBase::convertToGenericObject(Surface* surface)
{
    if (!surface || !model())
        return nullptr;
    return replaceSurface<GenericElement>(surface);
}

bool FactoryBase::isOpening(Surface* surface) const { return m_openings.contains(surface); }

bool FactoryBase::isCutPart(Surface* surface) const { return m_cutParts.contains(surface); }

void FactoryBase::updateGeometry(model::Element* element)
{
    if (auto* surface = dynamic_cast<Surface*>(element)) {
        if (surface->triangleCount() == 0 && surface->children().isEmpty()) {
            // Nothing to draw: the object keeps its place, ID, name and values as a generic one.
            auto* generic = new GenericElement(nullptr, surface->id(), surface->name());
            if (model::IContainer* parent = surface->parent())
                parent->insertChildAt(surface->indexInParent(), generic);
            for (GeometricContainer* container : qAsConst(m_references)) {
                if (container->representativeElement() == surface)
                    container->setRepresentativeElement(nullptr);
            }
            forgetEverywhere(surface);
            model()->repository().removeElement(surface);
            if (model::IContainer* parent = surface->parent())
                parent->removeChild(surface);
            model()->repository().addElement(generic);
            registerObject(generic);
            delete surface;
            return;
        }
        domainBim::prepareSurface(*surface);
    }
    if (auto* bounded = dynamic_cast<domainGeometry3D::GeometryBoundedElement*>(element)) {
        if (bounded->hasOBB2D())
            bounded->setOBB2D(bounded->obb2D());
    }
}

void FactoryBase::finishModel()
{
    if (!model())
        return;
    if (options().removeEmptyContainers) {
        domainBim::removeEmptyContainers(
            *model(), [this](const QString& line) { message(line); },
            [this](GeometricContainer* container) {
                if (m_provider && m_provider->buildingStructureModel())
                    m_provider->heightReferences().remove(container->id());
                forgetEverywhere(container);
            });
    }
    linkToBuildingStructure();
    const QList<model::Element*> objects = m_objects.values();
    const int total = objects.size();
    message(translated("Updating Geometry (%1 Objects) ...").arg(total));
    for (int i = 0; i < total; ++i) {
        if (i % progressStep == 0)
            setProgress(double(i) / double(total));
        updateGeometry(objects.at(i));
    }
    setProgress(1.0);
}

void FactoryBase::linkToBuildingStructure()
{
    domainBuildingStructure::BuildingStructureModel* structureModel
        = m_provider ? m_provider->buildingStructureModel() : nullptr;
    if (!structureModel)
        return;
    message(translated("Linking Objects to Building Structure ..."));
    domainBim::BimProject* project = m_provider->bimProject();
    domainBuildingStructure::BuildingStructureProject* structure
        = project ? project->buildingStructureProject() : nullptr;
    const QMap<QString, HeightReference>& references = m_provider->heightReferences();
    const QDateTime now = QDateTime::currentDateTime();
    const model::Repository& elements = structureModel->repository();
    for (auto it = references.cbegin(); structure && it != references.cend(); ++it) {
        model::Element* object = findObject(it.key());
        if (!object)
            continue;
        if (model::Element* lower = elements.findElement(buildingStructureIdPrefix + it->lower))
            structure->linkSet()->addLink(lower, object, linkCreator, now);
        if (model::Element* upper = elements.findElement(buildingStructureIdPrefix + it->upper))
            structure->secondLinkSet()->addLink(upper, object, linkCreator, now);
    }
    message(translated("%1 Objects linked.").arg(references.size()));
}

void FactoryBase::resolveOpeningsAndParts()
{
    for (auto it = m_openings.cbegin(); it != m_openings.cend(); ++it) {
        Surface* opening = it.key();
        auto* host = dynamic_cast<Surface*>(findObject(it.value()));
        if (host && it.value() != opening->id() && host != opening) {
            opening->setOpening(true);
            host->addChild(opening);
        }
    }
    for (auto it = m_cutParts.cbegin(); it != m_cutParts.cend(); ++it) {
        Surface* part = it.key();
        auto* host = dynamic_cast<Surface*>(findObject(it.value()));
        if (host && it.value() != part->id() && host != part)
            host->addChild(part);
    }
}

void FactoryBase::resolveProxyReferences()
{
    domainBim::resolveProxyTargets(m_proxies, [this](const QString& id) {
        return m_provider ? m_provider->findObject(id) : nullptr;
    });
}

void FactoryBase::removeFilteredObjects()
{
    const QList<model::FilterBookmark>& rules = options().ignoreFilters;
    if (rules.isEmpty() || !model())
        return;
    message(filePrefix() + translated("Removing filtered Objects ..."));
    domainGeometry3D::Project* project = m_provider ? m_provider->geometryProject() : nullptr;
    if (!project)
        return;
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(model()->rootContainer(), members, 0);
    const QSet<model::IContainerObject*> candidates(members.begin(), members.end());

    // The rules read values through the project, so it lends the model its view for a while.
    model()->switchProject(project);
    project->addPropertyProvider(model(), true);
    QSet<model::IContainerObject*> matched;
    for (const model::FilterBookmark& rule : rules)
        matched.unite(
            model::FilterBookmark::matchingElements(candidates, rule, project, ruleTolerance));
    project->removePropertyProvider(model());
    model()->switchProject(nullptr);

    QList<model::Element*> elements;
    for (model::IContainerObject* member : qAsConst(matched)) {
        if (auto* element = dynamic_cast<model::Element*>(member))
            elements.append(element);
    }
    domainBim::discardElements(
        *model(), elements, [this](model::Element* gone) { forgetEverywhere(gone); });
}

} // namespace datamodelVqi
