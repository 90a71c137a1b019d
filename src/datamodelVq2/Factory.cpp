// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/Factory.h"

#include "datamodelVqi/IObjectProvider.h"

#include "domainBim/imports/geometryFactoryHelpers.h"

#include "basic/Color.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "geometry/geometry3D/STR.h"

#include <QCoreApplication>
#include <QSet>
#include <QtDebug>

namespace datamodelVq2 {

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::GeometricProxy;
using domainGeometry3D::Material;
using domainGeometry3D::Surface;

namespace {

/// Progress of the geometry update is reported every this many elements.
constexpr int progressStep = 50;

QString translated(const char* text) { return QCoreApplication::translate("Factory", text); }

} // namespace

Factory::Factory() = default;

Factory::~Factory() = default;

void Factory::ensureModel()
{
    if (!model()) {
        // The model's name is its root's, so the root carries the name given by the options.
        createModel();
    }
    m_materials.clear();
    m_proxyTargets.clear();
    m_containerReferences.clear();
}

void Factory::message(const QString& line) const
{
    if (m_provider)
        m_provider->message(line);
}

void Factory::setProgress(double fraction) const
{
    if (m_provider)
        m_provider->setProgress(fraction);
}

GeometricContainer* Factory::createContainer(model::IContainer* parent, const QString& id,
    const QString& name, bool composite, const QString& representativeId)
{
    if (!model())
        ensureModel();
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
            discardElement(older);
    }
    model()->repository().addElement(container);
    if (!representativeId.isEmpty())
        m_containerReferences.insert(container, representativeId);
    return container;
}

void Factory::discardElement(model::Element* element)
{
    const QList<model::Element*> subtree = domainBim::elementAndBelow(element);
    // Nothing may keep pointing at what is deleted here: the resolution after the read would
    // use freed memory.
    for (model::Element* gone : subtree) {
        if (auto* proxy = dynamic_cast<GeometricProxy*>(gone))
            m_proxyTargets.remove(proxy);
        if (auto* container = dynamic_cast<GeometricContainer*>(gone))
            m_containerReferences.remove(container);
        model()->repository().removeElement(gone);
    }
    if (model::IContainer* parent = element->parent())
        parent->removeChild(element);
    qDeleteAll(subtree);
}

GeometricProxy* Factory::createProxy(
    model::IContainer* parent, const QString& id, const QString& name, const QString& targetId)
{
    if (!model())
        ensureModel();
    if (!parent)
        parent = model()->rootContainer();
    auto* proxy = new GeometricProxy(parent, id, name);
    m_proxyTargets.insert(proxy, targetId);
    model()->repository().addElement(proxy);
    return proxy;
}

template <typename T>
T* Factory::createElement(
    model::IContainer* parent, const QString& id, const QString& name, const char* function)
{
    if (!model())
        ensureModel();
    if (!parent) {
        qDebug("<%s> NO PARENT, OBJECT ID = %s !", function, qPrintable(id));
        return nullptr;
    }
    auto* element = new T(parent, id, name);
    model()->repository().addElement(element);
    return element;
}

Surface* Factory::createObject3D(
    model::IContainer* parent, const QString& id, const QString& name, bool opening)
{
    Surface* surface = createElement<Surface>(parent, id, name, Q_FUNC_INFO);
    if (surface)
        surface->setOpening(opening);
    return surface;
}

domainGeometry3D::ObjectLines* Factory::createObjectLines(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectLines>(parent, id, name, Q_FUNC_INFO);
}

domainGeometry3D::ObjectText* Factory::createObjectText(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectText>(parent, id, name, Q_FUNC_INFO);
}

domainGeometry3D::ObjectPoint* Factory::createObjectPoint(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectPoint>(parent, id, name, Q_FUNC_INFO);
}

domainGeometry3D::ObjectAlignment* Factory::createObjectAlignment(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::ObjectAlignment>(parent, id, name, Q_FUNC_INFO);
}

domainGeometry3D::GenericElement* Factory::createGenericObject(
    model::IContainer* parent, const QString& id, const QString& name)
{
    return createElement<domainGeometry3D::GenericElement>(parent, id, name, Q_FUNC_INFO);
}

Material* Factory::createMaterial(const QString& id, const QString& name)
{
    if (!model())
        ensureModel();
    Material* material = m_materials.value(id);
    if (!material) {
        material = new Material(nullptr, id, name);
        m_materials.insert(material->id(), material);
    }
    model()->addMaterial(material);
    return material;
}

Material* Factory::findMaterial(const QString& id) const { return m_materials.value(id); }

void Factory::setMaterial(GeometricElement* element, Material* material)
{
    if (!element) {
        qDebug("<%s> OBJECT == NULL, FAIL !", Q_FUNC_INFO);
        return;
    }
    domainBim::setMaterialOrDefault(
        element, material, [this](const QString& id) { return createMaterial(id, id); });
}

void Factory::insertIntoContainer(model::IObject* parent, model::IContainerObject* object)
{
    auto* container = dynamic_cast<GeometricContainer*>(parent);
    if (!container) {
        qDebug("<Factory::insertIntoContainer> parent is not a container.");
        return;
    }
    if (!object) {
        qDebug("<Factory::insertIntoContainer> obj = 0 !");
        return;
    }
    container->addChild(object);
}

void Factory::finishSurface(model::Element* element)
{
    if (auto* surface = dynamic_cast<Surface*>(element))
        domainBim::prepareSurface(*surface);
}

void Factory::finishImport()
{
    if (!model())
        return;
    if (options().removeEmptyContainers) {
        domainBim::removeEmptyContainers(
            *model(), [this](const QString& line) { message(line); },
            [this](GeometricContainer* container) {
                // The resolution after the read must not meet the deleted containers.
                m_containerReferences.remove(container);
            });
    }

    const QList<model::Element*> elements = model()->repository().elements();
    const int count = elements.size();
    message(translated("Updating Geometry (%1 Objects)...").arg(count));
    const geometry3D::STR transformation = options().importTransformation();
    for (int i = 0; i < count; ++i) {
        if (i % progressStep == 0)
            setProgress(double(i) / double(count));
        // The elements were moved while they were read; the containers' boxes follow here.
        if (auto* container = dynamic_cast<GeometricContainer*>(elements.at(i)))
            container->transform(transformation);
    }
    setProgress(1.0);
}

void Factory::resolveProxyReferences()
{
    domainBim::resolveProxyTargets(m_proxyTargets, [this](const QString& id) {
        return m_provider ? m_provider->findObject(id) : nullptr;
    });
}

void Factory::resolveContainerReferences()
{
    if (!model())
        return;
    for (auto it = m_containerReferences.cbegin(); it != m_containerReferences.cend(); ++it) {
        GeometricContainer* container = it.key();
        auto* element
            = dynamic_cast<GeometricElement*>(model()->repository().findElement(it.value()));
        if (!element) {
            qDebug("No GeometricElement with id %s available for container %s / %s!",
                qPrintable(it.value()), qPrintable(container->name()), qPrintable(container->id()));
            continue;
        }
        // The element carries the container's own geometry from now on, outside the tree.
        element->moveTo(nullptr);
        container->setRepresentativeElement(element);
    }
}

} // namespace datamodelVq2
