// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/model/Model.h"

#include "basic/IProgress.h"
#include "basic/identifiers.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/materials/materialCreation.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/values/IProperty.h"

#include <algorithm>

namespace domainGeometry3D {

namespace {

/// Transformations closer than this to the identity in every entry are not applied.
constexpr double identityTolerance = 1e-6;
/// Once a transformation moves this many objects, progress is reported every this many.
constexpr int progressStep = 50;

const QString rootIdSuffix = QStringLiteral("-oh");
const QString rootName = QStringLiteral("objects");

void reportProgress(basic::IProgress* progress, double fraction)
{
    if (progress)
        progress->setProgress(fraction);
}

geometry3D::STR identity()
{
    geometry3D::STR t;
    t.reset();
    return t;
}

/// Geometric elements below the container, the parts and openings of surfaces counted too.
int countElements(const model::IContainer* container)
{
    int count = 0;
    for (model::IContainerObject* child : container->children()) {
        if (dynamic_cast<GeometricElement*>(child)) {
            ++count;
            if (auto* surface = dynamic_cast<Surface*>(child))
                count += countElements(surface);
        } else if (auto* sub = dynamic_cast<model::IContainer*>(child)) {
            count += countElements(sub);
        }
    }
    return count;
}

} // namespace

Model::Model()
    : Model(basic::newUuidString())
{ }

Model::Model(const QString& id)
    : model::IModel(id)
    , m_root(new ModelRootContainer(nullptr, id + rootIdSuffix, rootName))
{
    repository().addElement(m_root);
}

Model::~Model()
{
    deleteMaterials();
    m_containerTransformations.clear();
    repository().removeElementById(m_root->id());
    m_root->deleteAllChildren();
    delete m_root;
}

const QString& Model::name() const { return m_root->name(); }

void Model::setName(const QString& name) { m_root->setName(name); }

QString Model::providerName() const { return name(); }

void Model::clearModel()
{
    model::IModel::clearModel();
    deleteMaterials();
    m_containerTransformations.clear();
    m_root->deleteAllChildren();
    repository().addElement(m_root);
}

model::IContainer* Model::rootContainer() const { return m_root; }

model::Element* Model::rootElement() const { return m_root; }

void Model::setRootContainer(model::IContainer* root)
{
    auto* newRoot = dynamic_cast<ModelRootContainer*>(root);
    if (!newRoot || newRoot == m_root)
        return;
    if (model::IContainer* parent = newRoot->parent())
        parent->removeChild(newRoot);
    repository().removeElement(m_root);
    delete m_root;
    m_root = newRoot;
    repository().addElement(m_root);
}

void Model::takeElements(const QList<model::IObject*>& objects, QSet<model::Element*>& removed,
    QHash<QString, QSet<model::IProperty*>>& taken, basic::IProgress* progress)
{
    model::IModel::takeElements(objects, removed, taken, progress);
    for (model::Element* element : qAsConst(removed)) {
        if (auto* container = dynamic_cast<GeometricContainer*>(element))
            m_containerTransformations.remove(container);
    }
    const QList<model::Element*> registered = repository().elements();
    for (model::Element* element : registered) {
        if (auto* container = dynamic_cast<GeometricContainer*>(element))
            container->computeBoundingBox();
    }
}

geometry3D::BoundingBox Model::boundingBox() const
{
    geometry3D::BoundingBox box;
    const QList<model::Element*> registered = repository().elements();
    for (model::Element* element : registered) {
        if (auto* geometric = dynamic_cast<GeometricElement*>(element))
            box.extend(*geometric->boundingBox());
    }
    return box;
}

void Model::recomputeBoundingBoxes()
{
    const QList<model::Element*> registered = repository().elements();
    for (model::Element* element : registered) {
        if (auto* geometric = dynamic_cast<GeometricElement*>(element))
            geometric->computeBoundingBox();
    }
}

bool Model::isRootContainer(const model::IObject* object) const
{
    if (!object)
        return false;
    for (model::IContainerObject* child : m_root->children()) {
        if (child->object() == object)
            return true;
    }
    return false;
}

QList<GeometricContainer*> Model::rootContainers() const
{
    QList<GeometricContainer*> result;
    for (model::IContainerObject* child : m_root->children()) {
        if (auto* container = dynamic_cast<GeometricContainer*>(child))
            result.append(container);
    }
    return result;
}

GeometricContainer* Model::rootContainerById(const QString& id) const
{
    return firstRootContainer([&id](const GeometricContainer* c) { return c->id() == id; });
}

GeometricContainer* Model::rootContainerByName(const QString& name) const
{
    return firstRootContainer([&name](const GeometricContainer* c) { return c->name() == name; });
}

GeometricContainer* Model::firstRootContainer(
    const std::function<bool(const GeometricContainer*)>& matches) const
{
    const QList<GeometricContainer*> containers = rootContainers();
    for (GeometricContainer* container : containers) {
        if (matches(container))
            return container;
    }
    return nullptr;
}

GeometricContainer* Model::rootContainerOf(const model::IContainerObject* member) const
{
    if (!member)
        return nullptr;
    for (model::IContainer* parent = member->parent(); parent; parent = parent->parent()) {
        auto* container = dynamic_cast<GeometricContainer*>(parent);
        if (!container)
            return nullptr;
        if (isRootContainer(container))
            return container;
    }
    return nullptr;
}

int Model::elementCount() const { return countElements(m_root); }

Material* Model::materialById(const QString& id) const
{
    for (Material* material : m_materials) {
        if (material->id() == id)
            return material;
    }
    return nullptr;
}

Material* Model::materialByName(const QString& name) const
{
    for (Material* material : m_materials) {
        if (material->name() == name)
            return material;
    }
    return nullptr;
}

void Model::addMaterial(Material* material)
{
    if (material)
        m_materials.insert(material);
}

Material* Model::materialByNameOrCreate(
    const QString& name, const QColor& colour, float transparency)
{
    if (Material* found = materialByName(name))
        return found;
    Material* material = makeMaterial(name, colour, transparency).release();
    addMaterial(material);
    if (auto* geometryProject = dynamic_cast<Project*>(project())) {
        geometryProject->materialModel().addMaterial(material);
        geometryProject->materialModel().resetModel();
    }
    return material;
}

void Model::restoreOriginalMaterials(const QSet<GeometricElement*>& excluded)
{
    QList<GeometricElement*> elements;
    collectGeometricElements(m_root, elements, 2, 0);
    for (GeometricElement* element : qAsConst(elements)) {
        if (!excluded.contains(element))
            element->restoreOriginalMaterial();
    }
}

void Model::collectMaterials(QSet<Material*>& out, bool current) const
{
    QList<GeometricElement*> elements;
    collectGeometricElements(m_root, elements, 2, 0);
    const model::IProject* shownBy = project();
    for (GeometricElement* element : qAsConst(elements)) {
        if (shownBy && shownBy->visibility(element) != 1)
            continue;
        if (Material* material = current ? element->material() : element->originalMaterial())
            out.insert(material);
    }
}

bool Model::hasContainerTransformation(GeometricContainer* container) const
{
    return isRootContainer(container) && m_containerTransformations.contains(container);
}

geometry3D::STR Model::containerTransformation(GeometricContainer* container) const
{
    return m_containerTransformations.value(container, identity());
}

void Model::transformContainer(GeometricContainer* container, const geometry3D::STR& transformation,
    basic::IProgress* progress)
{
    if (!isRootContainer(container))
        return;
    reportProgress(progress, 0.0);
    const auto recorded = m_containerTransformations.constFind(container);
    const geometry3D::STR undo
        = recorded != m_containerTransformations.constEnd() ? recorded->inverse() : identity();
    const bool undoFirst = !undo.isIdentity(identityTolerance);
    m_containerTransformations.insert(container, transformation);

    QList<GeometryBoundedElement*> objects;
    collectBoundedElements(container, objects);
    moveObjects(objects, undoFirst ? &undo : nullptr, transformation, progress);
    finishTransformation(container, transformation, progress);
}

void Model::resetContainerTransformation(GeometricContainer* container, basic::IProgress* progress)
{
    if (!hasContainerTransformation(container))
        return;
    reportProgress(progress, 0.0);
    const geometry3D::STR inverse = m_containerTransformations.take(container).inverse();
    QList<GeometryBoundedElement*> objects;
    collectBoundedElements(container, objects);
    moveObjects(objects, nullptr, inverse, progress);
    finishTransformation(container, inverse, progress);
}

void Model::moveObjects(const QList<GeometryBoundedElement*>& objects, const geometry3D::STR* undo,
    const geometry3D::STR& transformation, basic::IProgress* progress)
{
    // Last to first: the members of a container come after it, so a container's box is
    // recomputed from members that have already moved.
    const int count = objects.size();
    for (int n = count - 1; n >= 0; --n) {
        if (count < progressStep || n % progressStep == 0)
            reportProgress(progress, 1.0 - double(n + 1) / count);
        GeometryBoundedElement* object = objects.at(n);
        if (undo)
            object->transform(*undo);
        object->transform(transformation);
    }
}

void Model::finishTransformation(
    GeometricContainer* container, const geometry3D::STR& applied, basic::IProgress* progress)
{
    if (container->hasBoundingBox())
        container->computeBoundingBox();
    m_root->computeBoundingBox();
    reportProgress(progress, 1.0);
    if (m_transformed)
        m_transformed(m_transformedContext, container, applied);
}

void Model::removeEmptyContainers(QSet<GeometricContainer*>& removed)
{
    const QList<GeometricContainer*> containers = rootContainers();
    for (GeometricContainer* container : containers)
        removeEmptyChildContainers(container, removed);
    for (GeometricContainer* container : qAsConst(removed))
        repository().removeElementById(container->id());
}

void Model::mergeModel(Model* source, const geometry3D::STR& transformation)
{
    if (!source || source == this)
        return;
    // Every member of the source's root moves, not only its containers: elements left behind
    // would be deleted with the source while this repository still holds them.
    const QString prefix = source->metaData().exportFileNameOnly() + QLatin1Char('-');
    const QList<model::IContainerObject*> members = source->m_root->children();
    QList<GeometricContainer*> moved;
    for (model::IContainerObject* member : members) {
        if (auto* container = dynamic_cast<GeometricContainer*>(member)) {
            container->setName(prefix + container->name());
            source->m_containerTransformations.remove(container);
            moved.append(container);
        }
        m_root->addChild(member);
    }
    takeOverElements(*source);
    for (Material* material : qAsConst(source->m_materials))
        m_materials.insert(material);
    source->m_materials.clear();
    if (!transformation.isIdentity(identityTolerance)) {
        for (GeometricContainer* container : qAsConst(moved))
            transformContainer(container, transformation, nullptr);
    }
}

void Model::takeOverElements(Model& source)
{
    model::Repository& from = source.repository();
    model::Repository& to = repository();
    const model::Repository& known = to;
    const QString sourceRootId = source.m_root->id();

    QHash<QString, QVector<model::IProperty*>> values;
    from.collectPropertyValues(values);
    QHash<QString, model::Element*> elements;
    const QList<model::Element*> registered = from.elements();
    for (model::Element* element : registered)
        elements.insert(element->id(), element);

    // The source's root stays with the source, with its own values.
    QSet<model::IProperty*> rootValues;
    from.takeElementProperties(sourceRootId, rootValues);
    elements.remove(sourceRootId);
    values.remove(sourceRootId);

    QSet<QString> incomingIds;
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it)
        incomingIds.insert(it.key());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        incomingIds.insert(it.key());
    QStringList ids = incomingIds.values();
    std::sort(ids.begin(), ids.end());

    for (const QString& id : qAsConst(ids)) {
        QString newId = id;
        // A reference attached twice brings the same IDs again: registering them unchanged
        // would replace the elements already here and mix their values.
        for (int suffix = 1;
             known.elementNumber(newId) >= 0 || (newId != id && incomingIds.contains(newId));
             ++suffix)
            newId = QStringLiteral("%1-%2").arg(id).arg(suffix);
        if (model::Element* element = elements.value(id)) {
            element->setId(newId);
            to.addElement(element);
        }
        const QVector<model::IProperty*> elementValues = values.value(id);
        for (model::IProperty* value : elementValues)
            to.setProperty(newId, std::unique_ptr<model::IProperty>(value));
        // The new ID is known from here on, so no later ID takes it.
        to.elementNumber(newId, true);
    }

    from.clear(false);
    from.addElement(source.m_root);
    for (model::IProperty* value : qAsConst(rootValues))
        from.setProperty(sourceRootId, std::unique_ptr<model::IProperty>(value));
}

void Model::setContainerTransformedCallback(void* context, ContainerTransformedCallback callback)
{
    m_transformedContext = context;
    m_transformed = callback;
}

void Model::deleteMaterials()
{
    qDeleteAll(m_materials);
    m_materials.clear();
}

} // namespace domainGeometry3D
