// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObservable.h"
#include "model/objects/IPropertyProvider.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace basic {
class IProgress;
}

namespace model {

class Element;
class IObject;
class IRepositoryObserver;

/// The store behind every model and project: which elements it holds (by ID) and which property
/// values each element carries. It never owns the elements; it owns the stored values and deletes
/// them when they are replaced or removed, unless an operation hands them to the caller. Element
/// IDs and property-type keys are interned as numbers, so a value lookup costs at most two string
/// hashes. Observers can be held back during bulk changes (startUpdate/finishUpdate) and then
/// receive one set of added and one set of removed elements.
class Repository : public IObservable, public IPropertyProvider
{
public:
    /// Called with the element after every registration or removal.
    using ElementCallback = std::function<void(Element*)>;

    Repository();
    /// Deletes the values still stored; elements and observers are left alone.
    ~Repository() override;

    // Elements.

    /// Numbers the element's ID when new, stores the element under it (replacing another one
    /// stored there) and tells the observers, at once or when the hold ends.
    void addElement(Element* element);
    /// Drops the element when it is the one stored for its ID and tells the observers. The ID
    /// keeps its number and its values stay.
    void removeElement(Element* element);
    /// The same for whatever element is stored for the ID.
    void removeElementById(const QString& id);
    /// The element stored for the ID, or null.
    Element* findElement(const QString& id) const;
    /// The ID's number; -1 for an unknown ID unless create is set, which numbers it.
    int elementNumber(const QString& id, bool create = false);
    int elementNumber(const QString& id) const;
    /// The ID of a number, empty for a number never given.
    QString elementIdOf(quint32 number) const;
    /// The number of registered elements.
    int elementCount() const { return m_elements.size(); }
    /// The registered elements, in no particular order.
    QList<Element*> elements() const { return m_elements.values(); }
    /// Adds the numbers of those objects whose IDs are known.
    void collectElementNumbers(const QList<IObject*>& objects, QSet<quint32>& out) const;

    // Values.

    /// Stores the value for the element ID, deleting an older value of the same type. The type's
    /// key is interned without a notice. A null value is ignored.
    void setProperty(const QString& id, std::unique_ptr<IProperty> value);
    /// setProperty for every value of the hash (the hash keys are not used).
    void setProperties(const QString& id, const QHash<QString, IProperty*>& values);
    /// The stored value of that element and type, or null; the repository keeps it.
    IProperty* findProperty(const QString& id, const QString& name, int dataType) const;
    /// Takes the value of that type out of the element's values and hands it to the caller.
    std::unique_ptr<IProperty> takeProperty(const QString& id, const PropertyTypeKey& key);
    /// takeProperty for the type of the given value.
    std::unique_ptr<IProperty> removeProperty(const QString& id, const IProperty* like);
    /// Deletes the stored value; false when there was none.
    bool deleteProperty(const QString& id, const PropertyTypeKey& key);
    /// Deletes every value of the element; returns how many.
    int removeElementProperties(const QString& id);
    /// removeElementProperties for every object; returns the sum.
    int removeObjectsProperties(const QList<IObject*>& objects);
    /// Moves every value of the element into out; the caller owns them afterwards.
    void takeElementProperties(const QString& id, QSet<IProperty*>& out);
    /// Appends every value of the element; the repository keeps them.
    void collectProperties(const QString& id, QVector<IProperty*>& out) const;
    /// Appends the values of every element that has some to out[its ID]; with ids given, only
    /// for elements whose ID is in the set.
    void collectPropertyValues(
        QHash<QString, QVector<IProperty*>>& out, const QSet<QString>* ids = nullptr) const;

    // Property types.

    /// The type number of a key text, or -1.
    int propertyTypeNumber(const QString& keyText) const;
    bool hasPropertyType(const QString& keyText) const { return m_typeNumbers.contains(keyText); }
    /// The key's number, numbering a new key without a notice: the first number from the count
    /// of known keys on that no other key uses.
    quint32 internPropertyType(const QString& keyText);
    /// -1 when the key is not a registered property type; else 1. A key new to the repository is
    /// interned and announced to the observers (at once or when the hold ends).
    int addPropertyType(const PropertyTypeKey& key);
    /// Adds every known key text with its key.
    void collectPropertyTypeKeys(QHash<QString, PropertyTypeKey>& out) const;
    /// Adds the key of every value the element holds.
    void collectElementPropertyTypeKeys(
        const QString& id, QHash<QString, PropertyTypeKey>& out) const;
    /// Deletes every value of the known types among the key texts, forgets those types and
    /// reports the removal when the update level it opens closes. Returns the values deleted.
    int removePropertyTypes(const QSet<QString>& keyTexts);
    /// Removes one type held here: 1 when the key was known (also with no value deleted), 0
    /// when it is unregistered or not held. *removed gets the number of values deleted; when
    /// that is not 0, notify (when given) is told with a new types update number.
    qint8 removePropertyType(const PropertyTypeKey& key, int* removed, IPropertyProvider* notify);
    /// Rebuilds the type numbers from the stored values.
    void rebuildPropertyTypeIndex();

    // Queries over values.

    /// The element's value of the type; with inherit, for an inheritable type, the value of the
    /// nearest ancestor that has one, with *inherited set. Null when there is none.
    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override;
    /// The distinct texts of a textual property among the objects (all elements when the list is
    /// empty). At most maxCount (when above 0) come from the objects' own values; with inherit,
    /// objects without a value add the text of their nearest ancestor's value.
    virtual void collectDistinctValues(const QString& name, int dataType, QSet<QString>& out,
        int maxCount, bool inherit, const QList<IObject*>& objects) const;
    /// The same for a numeric property: each value times factor, truncated towards zero.
    virtual void collectDistinctNumbers(const QString& name, int dataType, QSet<int>& out,
        int factor, int maxCount, bool inherit, const QList<IObject*>& objects) const;

    // Bulk removal.

    /// Takes the registered objects of the list out of the repository within one update level:
    /// their values go into taken (by ID; the caller owns them) and every element removed while
    /// the level was open goes into removed.
    void takeElements(const QList<IObject*>& objects, QSet<Element*>& removed,
        QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress);

    // Notification.

    /// Forgets the pending added, removed and type notices.
    void resetChanges() override;
    /// Delivers the held notices: the added and the removed set to every observer (also when
    /// empty), changed types when some were added, and once more when types were removed.
    void notifyObservers() override;
    /// Tells every observer that the property types changed.
    void notifyTypeObservers();
    /// Appends the observer unless it is already in the list.
    void addObserver(IRepositoryObserver* observer);
    /// Removes every occurrence; returns how many.
    int removeObserver(IRepositoryObserver* observer);
    QList<IRepositoryObserver*> observers() const { return m_observers; }
    /// Forgets every element, ID and type (numbering restarts at 0) and tells the observers.
    /// With deleteValues the stored values are deleted; otherwise the caller must hold them.
    void clear(bool deleteValues);

    void setElementAddedCallback(ElementCallback callback) { m_added = std::move(callback); }
    void setElementRemovedCallback(ElementCallback callback) { m_removed = std::move(callback); }

    // As a property provider.

    void refresh() override { }
    QString providerName() const override;
    int priority() const override { return PriorityRepository; }
    /// Nothing is stored through this slot.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// Every known type, whatever the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override;
    int domainType() const override { return 0; }
    int supportedDomains() const override { return 0; }
    /// removePropertyType without a provider to notify; the mask is not used.
    qint8 removePropertyType(
        const PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    /// As collectPropertyTypes; the filter is not used.
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override;

private:
    using Values = QHash<quint32, IProperty*>;

    /// The value of the type held by the element with that ID, or null.
    IProperty* valueOf(const QString& id, quint32 typeNumber) const;
    /// The nearest ancestor's value of the type, walking up from the element.
    IProperty* inheritedValue(const Element* element, quint32 typeNumber) const;
    void tellAdded(Element* element);
    void tellRemoved(Element* element);
    /// Tells every observer now, or records the element for the set sent when the hold ends.
    void tell(Element* element, void (IRepositoryObserver::*notice)(Repository*, Element*),
        QSet<Element*>& pending);
    void dropElementEntry(quint32 number, Element* element);
    /// The walk shared by the distinct-value collections: own values first (while found() is
    /// below maxCount), then, with inherit, the nearest ancestor's value of each wanted element
    /// still without one.
    void collectDistinct(int type, int maxCount, bool inherit, const QList<IObject*>& objects,
        const std::function<int()>& found,
        const std::function<void(const IProperty*)>& insert) const;

    ElementCallback m_added;
    ElementCallback m_removed;
    QHash<QString, quint32> m_typeNumbers;
    QSet<quint32> m_usedTypeNumbers;
    QHash<QString, quint32> m_elementNumbers;
    QHash<quint32, QString> m_elementIds;
    /// An element has an entry only while it has at least one value.
    QHash<quint32, Values> m_values;
    QHash<quint32, Element*> m_elements;
    QList<IRepositoryObserver*> m_observers;
    QSet<Element*> m_pendingAdded;
    QSet<Element*> m_pendingRemoved;
    QSet<QString> m_pendingTypes;
    bool m_typesRemoved = false;
};

} // namespace model
