// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/IModel.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"
#include "model/repository/RepositoryDelegate.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/identifiers.h"

namespace model {

IModel::IModel()
    : IModel(basic::createUuidString())
{ }

IModel::IModel(const QString& id)
    : m_id(id)
    , m_repositoryDelegate(std::make_unique<RepositoryDelegate>(&m_repository, this))
{
    m_metaData.markUpdated();
}

IModel::~IModel()
{
    m_repositoryDelegate.reset();
    m_repository.clear(true);
    m_listeners.clear();
    m_project = nullptr;
    m_previousProject = nullptr;
}

int IModel::domainType() const { return m_project ? m_project->domainType() : 0; }

IProperty* IModel::property(
    IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
{
    const IObject* target = object ? object->object() : nullptr;
    if (!target || target->domainType() != domainType())
        return nullptr;
    return m_repository.property(object, name, dataType, inherit, inherited);
}

int IModel::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (name != objectNamePropertyName && name != legacyNamePropertyName)
        return 0;
    Element* element = m_repository.findElement(objectId);
    if (!element)
        return 0;
    const QString text = value.toString();
    if (text != element->name()) {
        element->setName(text);
        m_metaData.markUpdated();
    }
    return 1;
}

void IModel::collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    if (hasCommonDomain(domainMask, domainType()))
        m_repository.collectPropertyTypeKeys(out);
}

qint8 IModel::removePropertyType(const PropertyTypeKey& key, int domainMask, int* removedCount)
{
    const qint8 result = m_repository.removePropertyType(key, removedCount, this);
    if (result == 1)
        m_metaData.markUpdated();
    return result;
}

void IModel::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    collectPropertyTypes(domainMask, out);
}

void IModel::resetChanges() { m_repository.resetChanges(); }

void IModel::notifyObservers() { m_repository.notifyObservers(); }

void IModel::clearModel()
{
    m_repository.clear(true);
    const QList<IModelListener*> listeners = m_listeners;
    for (IModelListener* listener : listeners)
        listener->modelCleared(this);
}

void IModel::takeElements(const QList<IObject*>& objects, QSet<Element*>& removed,
    QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress)
{
    m_repository.takeElements(objects, removed, taken, progress);
    for (Element* element : qAsConst(removed)) {
        if (IContainer* parent = element->parent())
            parent->removeChild(element);
    }
    if (!removed.isEmpty())
        m_metaData.markUpdated();
    if (!taken.isEmpty())
        m_metaData.markUpdated();
}

void IModel::markValuesChanged()
{
    m_metaData.markUpdated();
    if (m_project)
        m_project->notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
}

bool IModel::storePropertyValue(const QString& elementId, const QString& name, int dataType,
    int domainMask, const QVariant& value, bool mayRegister, bool inheritable)
{
    const PropertyTypeKey key(name, dataType);
    if (value.toString().isEmpty()) {
        if (!m_repository.deleteProperty(elementId, key))
            return false;
        markValuesChanged();
        return true;
    }
    const PropertyType* type = findPropertyType(key);
    if (!type) {
        if (!mayRegister)
            return false;
        type = registerPropertyType(name, dataType, domainMask, QString(), inheritable);
    }
    if (!flagsContainedIn(domainMask, type->domains()))
        return false;
    std::unique_ptr<IProperty> stored(type->createValue(value));
    if (!stored)
        return false;
    m_repository.setProperty(elementId, std::move(stored));
    markValuesChanged();
    return true;
}

void IModel::setProject(IProject* project)
{
    if (project)
        m_project = project;
}

void IModel::switchProject(IProject* project)
{
    if (project) {
        m_previousProject = m_project;
        m_project = project;
    } else {
        m_project = m_previousProject;
        m_previousProject = nullptr;
    }
}

void IModel::addListener(IModelListener* listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void IModel::removeListener(IModelListener* listener) { m_listeners.removeAll(listener); }

} // namespace model
