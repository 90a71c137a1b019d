// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/Repository.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/repository/IRepositoryObserver.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/IProgress.h"

#include <QCoreApplication>

#include <utility>

namespace model {

namespace {

const char* const messageContext = "Model";

QString objectId(const IContainerObject* member)
{
    const IObject* object = member ? member->object() : nullptr;
    return object ? object->id() : QString();
}

} // namespace

Repository::Repository() = default;

Repository::~Repository()
{
    for (const Values& values : qAsConst(m_values))
        qDeleteAll(values);
}

// Elements.

void Repository::tellAdded(Element* element)
{
    tell(element, &IRepositoryObserver::elementAdded, m_pendingAdded);
}

void Repository::tellRemoved(Element* element)
{
    tell(element, &IRepositoryObserver::elementRemoved, m_pendingRemoved);
}

void Repository::tell(Element* element, void (IRepositoryObserver::*notice)(Repository*, Element*),
    QSet<Element*>& pending)
{
    if (holdCount() >= 1) {
        pending.insert(element);
        return;
    }
    // Observers may unregister while others are told; those are skipped.
    const QList<IRepositoryObserver*> observers = m_observers;
    for (IRepositoryObserver* observer : observers) {
        if (m_observers.contains(observer))
            (observer->*notice)(this, element);
    }
}

void Repository::addElement(Element* element)
{
    if (!element)
        return;
    const quint32 number = quint32(elementNumber(element->id(), true));
    m_elements.insert(number, element);
    tellAdded(element);
    if (m_added)
        m_added(element);
}

void Repository::dropElementEntry(quint32 number, Element* element)
{
    m_elements.remove(number);
    tellRemoved(element);
    if (m_removed)
        m_removed(element);
}

void Repository::removeElement(Element* element)
{
    if (!element)
        return;
    const int number = elementNumber(element->id());
    // Only the element stored for the ID is dropped: removing an element twice, or one that
    // another element with the same ID replaced, must neither drop the other one nor send a
    // second removal notice.
    if (number < 0 || m_elements.value(quint32(number)) != element)
        return;
    dropElementEntry(quint32(number), element);
}

void Repository::removeElementById(const QString& id)
{
    const int number = elementNumber(id);
    if (number < 0)
        return;
    Element* element = m_elements.value(quint32(number), nullptr);
    if (!element)
        return;
    dropElementEntry(quint32(number), element);
}

Element* Repository::findElement(const QString& id) const
{
    const auto it = m_elementNumbers.constFind(id);
    return it == m_elementNumbers.constEnd() ? nullptr : m_elements.value(it.value(), nullptr);
}

int Repository::elementNumber(const QString& id, bool create)
{
    const auto it = m_elementNumbers.constFind(id);
    if (it != m_elementNumbers.constEnd())
        return int(it.value());
    if (!create)
        return -1;
    const quint32 number = quint32(m_elementNumbers.size());
    m_elementNumbers.insert(id, number);
    m_elementIds.insert(number, id);
    return int(number);
}

int Repository::elementNumber(const QString& id) const
{
    const auto it = m_elementNumbers.constFind(id);
    return it == m_elementNumbers.constEnd() ? -1 : int(it.value());
}

QString Repository::elementIdOf(quint32 number) const { return m_elementIds.value(number); }

void Repository::collectElementNumbers(const QList<IObject*>& objects, QSet<quint32>& out) const
{
    for (const IObject* object : objects) {
        if (!object)
            continue;
        const int number = elementNumber(object->id());
        if (number >= 0)
            out.insert(quint32(number));
    }
}

// Values.

IProperty* Repository::valueOf(const QString& id, quint32 typeNumber) const
{
    const int number = elementNumber(id);
    if (number < 0)
        return nullptr;
    const auto it = m_values.constFind(quint32(number));
    return it == m_values.constEnd() ? nullptr : it.value().value(typeNumber, nullptr);
}

void Repository::setProperty(const QString& id, std::unique_ptr<IProperty> value)
{
    if (!value)
        return;
    const quint32 number = quint32(elementNumber(id, true));
    const quint32 type = internPropertyType(value->keyText());
    Values& values = m_values[number];
    delete values.value(type, nullptr);
    values.insert(type, value.release());
}

void Repository::setProperties(const QString& id, const QHash<QString, IProperty*>& values)
{
    for (IProperty* value : values)
        setProperty(id, std::unique_ptr<IProperty>(value));
}

IProperty* Repository::findProperty(const QString& id, const QString& name, int dataType) const
{
    const int type = propertyTypeNumber(propertyTypeKeyString(name, dataType));
    return type < 0 ? nullptr : valueOf(id, quint32(type));
}

std::unique_ptr<IProperty> Repository::takeProperty(const QString& id, const PropertyTypeKey& key)
{
    const int type = propertyTypeNumber(key.toString());
    const int number = elementNumber(id);
    if (type < 0 || number < 0)
        return nullptr;
    auto it = m_values.find(quint32(number));
    if (it == m_values.end())
        return nullptr;
    std::unique_ptr<IProperty> value(it.value().take(quint32(type)));
    if (it.value().isEmpty())
        m_values.erase(it);
    return value;
}

std::unique_ptr<IProperty> Repository::removeProperty(const QString& id, const IProperty* like)
{
    if (!like)
        return nullptr;
    return takeProperty(id, PropertyTypeKey(like->name(), like->dataType()));
}

bool Repository::deleteProperty(const QString& id, const PropertyTypeKey& key)
{
    return takeProperty(id, key) != nullptr;
}

int Repository::removeElementProperties(const QString& id)
{
    const int number = elementNumber(id);
    if (number < 0)
        return 0;
    const Values values = m_values.take(quint32(number));
    qDeleteAll(values);
    return values.size();
}

int Repository::removeObjectsProperties(const QList<IObject*>& objects)
{
    int count = 0;
    for (const IObject* object : objects) {
        if (object)
            count += removeElementProperties(object->id());
    }
    return count;
}

void Repository::takeElementProperties(const QString& id, QSet<IProperty*>& out)
{
    const int number = elementNumber(id);
    if (number < 0)
        return;
    const Values values = m_values.take(quint32(number));
    for (IProperty* value : values)
        out.insert(value);
}

void Repository::collectProperties(const QString& id, QVector<IProperty*>& out) const
{
    const int number = elementNumber(id);
    if (number < 0)
        return;
    for (IProperty* value : m_values.value(quint32(number)))
        out.append(value);
}

void Repository::collectPropertyValues(
    QHash<QString, QVector<IProperty*>>& out, const QSet<QString>* ids) const
{
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        const QString id = elementIdOf(it.key());
        if (ids && !ids->contains(id))
            continue;
        QVector<IProperty*>& list = out[id];
        for (IProperty* value : it.value())
            list.append(value);
    }
}

// Property types.

int Repository::propertyTypeNumber(const QString& keyText) const
{
    const auto it = m_typeNumbers.constFind(keyText);
    return it == m_typeNumbers.constEnd() ? -1 : int(it.value());
}

quint32 Repository::internPropertyType(const QString& keyText)
{
    const auto it = m_typeNumbers.constFind(keyText);
    if (it != m_typeNumbers.constEnd())
        return it.value();
    quint32 candidate = quint32(m_typeNumbers.size());
    while (m_usedTypeNumbers.contains(candidate))
        ++candidate;
    m_typeNumbers.insert(keyText, candidate);
    m_usedTypeNumbers.insert(candidate);
    return candidate;
}

int Repository::addPropertyType(const PropertyTypeKey& key)
{
    if (!findPropertyType(key))
        return -1;
    const QString keyText = key.toString();
    if (hasPropertyType(keyText))
        return 1;
    internPropertyType(keyText);
    if (holdCount() <= 0)
        notifyTypeObservers();
    else
        m_pendingTypes.insert(keyText);
    return 1;
}

void Repository::collectPropertyTypeKeys(QHash<QString, PropertyTypeKey>& out) const
{
    for (auto it = m_typeNumbers.constBegin(); it != m_typeNumbers.constEnd(); ++it)
        out.insert(it.key(), propertyTypeKeyFromString(it.key()));
}

void Repository::collectElementPropertyTypeKeys(
    const QString& id, QHash<QString, PropertyTypeKey>& out) const
{
    const int number = elementNumber(id);
    if (number < 0)
        return;
    for (const IProperty* value : m_values.value(quint32(number)))
        out.insert(value->keyText(), PropertyTypeKey(value->name(), value->dataType()));
}

int Repository::removePropertyTypes(const QSet<QString>& keyTexts)
{
    int count = 0;
    startUpdate();
    for (const QString& keyText : keyTexts) {
        const auto typeIt = m_typeNumbers.constFind(keyText);
        if (typeIt == m_typeNumbers.constEnd())
            continue;
        const quint32 type = typeIt.value();
        for (auto it = m_values.begin(); it != m_values.end();) {
            if (IProperty* value = it.value().take(type)) {
                delete value;
                ++count;
            }
            if (it.value().isEmpty())
                it = m_values.erase(it);
            else
                ++it;
        }
        m_typeNumbers.remove(keyText);
        m_usedTypeNumbers.remove(type);
        m_typesRemoved = true;
    }
    finishUpdate();
    return count;
}

qint8 Repository::removePropertyType(
    const PropertyTypeKey& key, int* removed, IPropertyProvider* notify)
{
    if (removed)
        *removed = 0;
    const QString keyText = key.toString();
    if (!findPropertyType(key) || !hasPropertyType(keyText))
        return 0;
    const int count = removePropertyTypes({ keyText });
    if (removed)
        *removed = count;
    if (count != 0 && notify)
        notify->notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    return 1;
}

void Repository::rebuildPropertyTypeIndex()
{
    m_typeNumbers.clear();
    m_usedTypeNumbers.clear();
    for (const Values& values : qAsConst(m_values)) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            m_typeNumbers.insert(it.value()->keyText(), it.key());
            m_usedTypeNumbers.insert(it.key());
        }
    }
}

// Queries over values.

IProperty* Repository::inheritedValue(const Element* element, quint32 typeNumber) const
{
    // Pure containers (without an object of their own) are passed over.
    for (const IContainer* container = element->parent(); container;
         container = container->parent()) {
        if (const IObject* object = container->object()) {
            if (IProperty* value = valueOf(object->id(), typeNumber))
                return value;
        }
    }
    return nullptr;
}

IProperty* Repository::property(
    IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
{
    if (!object)
        return nullptr;
    const int type = propertyTypeNumber(propertyTypeKeyString(name, dataType));
    if (type < 0)
        return nullptr;
    if (IProperty* value = valueOf(objectId(object), quint32(type))) {
        if (inherited)
            *inherited = false;
        return value;
    }
    if (!inherit)
        return nullptr;
    const PropertyType* registered = findPropertyTypeByName(name, dataType);
    const auto* element = dynamic_cast<const Element*>(object->object());
    if (!registered || !registered->isInheritable() || !element)
        return nullptr;
    IProperty* value = inheritedValue(element, quint32(type));
    if (value && inherited)
        *inherited = true;
    return value;
}

void Repository::collectDistinct(int type, int maxCount, bool inherit,
    const QList<IObject*>& objects, const std::function<int()>& found,
    const std::function<void(const IProperty*)>& insert) const
{
    QSet<quint32> wanted;
    if (objects.isEmpty()) {
        for (auto it = m_elements.constBegin(); it != m_elements.constEnd(); ++it)
            wanted.insert(it.key());
    } else {
        collectElementNumbers(objects, wanted);
    }
    const bool all = objects.isEmpty();

    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (maxCount > 0 && found() >= maxCount)
            break;
        if (!all && !wanted.contains(it.key()))
            continue;
        if (const IProperty* value = it.value().value(quint32(type), nullptr)) {
            insert(value);
            wanted.remove(it.key());
        }
    }
    if (!inherit)
        return;
    for (quint32 number : qAsConst(wanted)) {
        const Element* element = m_elements.value(number, nullptr);
        if (!element)
            continue;
        if (const IProperty* value = inheritedValue(element, quint32(type)))
            insert(value);
    }
}

void Repository::collectDistinctValues(const QString& name, int dataType, QSet<QString>& out,
    int maxCount, bool inherit, const QList<IObject*>& objects) const
{
    if (!isTextualDataType(dataType))
        return;
    const int type = propertyTypeNumber(propertyTypeKeyString(name, dataType));
    if (type < 0)
        return;
    collectDistinct(
        type, maxCount, inherit, objects, [&out] { return out.size(); },
        [&out](const IProperty* value) { out.insert(value->value().toString()); });
}

void Repository::collectDistinctNumbers(const QString& name, int dataType, QSet<int>& out,
    int factor, int maxCount, bool inherit, const QList<IObject*>& objects) const
{
    if (!isNumericDataType(dataType))
        return;
    const int type = propertyTypeNumber(propertyTypeKeyString(name, dataType));
    if (type < 0)
        return;
    collectDistinct(
        type, maxCount, inherit, objects, [&out] { return out.size(); },
        [&out, factor](
            const IProperty* value) { out.insert(int(value->value().toDouble() * factor)); });
}

// Bulk removal.

void Repository::takeElements(const QList<IObject*>& objects, QSet<Element*>& removed,
    QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress)
{
    startUpdate();
    const int total = objects.size();
    for (int i = 0; i < total; ++i) {
        IObject* object = objects.at(i);
        if (!object)
            continue;
        const QString id = object->id();
        const int number = elementNumber(id);
        if (number < 0)
            continue;
        Element* element = m_elements.value(quint32(number), nullptr);
        if (!element || static_cast<IObject*>(element) != object)
            continue;
        const auto valuesIt = m_values.find(quint32(number));
        if (valuesIt != m_values.end()) {
            if (progress) {
                progress->message(QCoreApplication::translate(
                    messageContext, "Collect properties from model. Object %1/%2")
                                      .arg(i)
                                      .arg(total));
            }
            QSet<IProperty*> values;
            for (IProperty* value : valuesIt.value())
                values.insert(value);
            taken.insert(id, values);
            m_values.erase(valuesIt);
        }
        removeElementById(id);
    }
    for (Element* element : qAsConst(m_pendingRemoved))
        removed.insert(element);
    finishUpdate();
    if (progress)
        progress->message(
            QCoreApplication::translate(messageContext, "Properties removed from repository."));
}

// Notification.

void Repository::resetChanges()
{
    m_pendingAdded.clear();
    m_pendingRemoved.clear();
    m_pendingTypes.clear();
    m_typesRemoved = false;
}

void Repository::notifyObservers()
{
    // Taken out before delivery, so an observer that changes the repository meanwhile starts a
    // fresh set rather than changing the one being delivered.
    const QSet<Element*> added = std::exchange(m_pendingAdded, {});
    const QSet<Element*> removed = std::exchange(m_pendingRemoved, {});
    const bool typesAdded = !m_pendingTypes.isEmpty();
    m_pendingTypes.clear();
    const QList<IRepositoryObserver*> observers = m_observers;
    for (IRepositoryObserver* observer : observers) {
        if (!m_observers.contains(observer))
            continue;
        observer->elementsAdded(this, added);
        observer->elementsRemoved(this, removed);
        if (typesAdded)
            observer->propertyTypesChanged(this);
    }
    if (m_typesRemoved) {
        m_typesRemoved = false;
        notifyTypeObservers();
    }
}

void Repository::notifyTypeObservers()
{
    const QList<IRepositoryObserver*> observers = m_observers;
    for (IRepositoryObserver* observer : observers) {
        if (m_observers.contains(observer))
            observer->propertyTypesChanged(this);
    }
}

void Repository::addObserver(IRepositoryObserver* observer)
{
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

int Repository::removeObserver(IRepositoryObserver* observer)
{
    return m_observers.removeAll(observer);
}

void Repository::clear(bool deleteValues)
{
    m_typeNumbers.clear();
    m_usedTypeNumbers.clear();
    m_elementNumbers.clear();
    m_elementIds.clear();
    m_elements.clear();
    if (deleteValues) {
        for (const Values& values : qAsConst(m_values))
            qDeleteAll(values);
    }
    m_values.clear();
    const QList<IRepositoryObserver*> observers = m_observers;
    for (IRepositoryObserver* observer : observers) {
        if (m_observers.contains(observer))
            observer->repositoryCleared(this);
    }
}

// As a property provider.

QString Repository::providerName() const { return QStringLiteral("Repository"); }

int Repository::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    return 0;
}

void Repository::collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    collectPropertyTypeKeys(out);
}

qint8 Repository::removePropertyType(const PropertyTypeKey& key, int domainMask, int* removedCount)
{
    return removePropertyType(key, removedCount, nullptr);
}

void Repository::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    collectPropertyTypeKeys(out);
}

} // namespace model
