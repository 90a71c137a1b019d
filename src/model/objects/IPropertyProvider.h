// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyAccessRights.h"
#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace model {

class IContainerObject;
class IObject;
class IProperty;
class IPropertyConsumer;

/// Draws the next number of the process-wide counter of property-type changes (incremented
/// first). Announcements of changed types carry such a number.
int nextPropertyTypeUpdateNumber();
/// The same for the counter of property-value changes.
int nextPropertyValueUpdateNumber();

/// Orders of providers in a consumer's list (lower comes first).
enum eProviderPriority {
    PriorityRepository = 1,
    PriorityDatabase = 5,
    PriorityLinkRules = 10,
    PriorityDomainData = 20,
    PriorityMaterialData = 21,
    PriorityProject = 30,
    PriorityCustomerData = 40,
    PriorityWebService = 45,
    PriorityModel = 50
};

/// A reference-counted source of property types and values (models, projects, repositories,
/// databases, data providers). It answers which types it has for given domains and what an
/// object's value is, allows or refuses writing per type, and tells its consumers when types or
/// values change. A provider drops its cached data when its last reference is released.
class IPropertyProvider : public PropertyAccessRights
{
public:
    IPropertyProvider() = default;
    /// Makes every consumer drop this provider; neither side deletes the other.
    ~IPropertyProvider() override;
    IPropertyProvider(const IPropertyProvider&) = delete;
    IPropertyProvider& operator=(const IPropertyProvider&) = delete;

    virtual void addRef() { ++m_refCount; }
    /// Nothing at count 0; otherwise one reference less, and releaseData() when none is left.
    virtual void release();
    /// Re-reads the provider's data.
    virtual void refresh() = 0;
    /// The name shown to users and passed with notices.
    virtual QString providerName() const = 0;
    /// The order among a consumer's providers (see eProviderPriority).
    virtual int priority() const = 0;
    /// The value of one property of one object, owned by the provider; null when there is none.
    /// With inherit the provider may answer an ancestor's value and then sets *inherited.
    virtual IProperty* property(
        IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
        = 0;
    /// 1 when stored, 0 when this provider does not handle the value, -1 when refused.
    virtual int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value)
        = 0;
    /// Inserts the provider's types for the domains of the mask, keyed by key text.
    virtual void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) = 0;
    /// The provider's own domain bit.
    virtual int domainType() const = 0;
    /// The mask of domains it serves.
    virtual int supportedDomains() const = 0;
    /// Deletes every stored value of the type and drops the type: 1 done, -1 refused, 0 nothing
    /// done; *removedCount receives the number of values deleted.
    virtual qint8 removePropertyType(const PropertyTypeKey& key, int domainMask, int* removedCount)
        = 0;
    /// The provider's types whose names match the whole wildcard ("*", "?", "[...]";
    /// case-sensitive).
    virtual void findPropertyTypes(
        const QString& wildcard, int domainMask, QHash<QString, PropertyTypeKey>& out);
    /// The filtered collection of the provider, narrowed by the wildcard unless it is "*".
    virtual void findPropertyTypesByPattern(const QString& filter, const QString& wildcard,
        int domainMask, QHash<QString, PropertyTypeKey>& out);
    /// Tells every consumer, in list order, that the provider's types changed.
    virtual void notifyPropertyTypesChanged(int updateNumber);
    /// Tells every consumer that values changed; -1 draws a new number from the values counter.
    virtual void notifyPropertyValuesChanged(int updateNumber, const QList<IObject*>& objects);
    /// Registers the provider's own property types.
    virtual void registerPropertyTypes() = 0;
    /// Frees cached data; called when the last reference goes.
    virtual void releaseData() = 0;
    /// As collectPropertyTypes, restricted by a provider-specific filter text.
    virtual void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
        = 0;

    int refCount() const { return m_refCount; }
    QList<IPropertyConsumer*> consumers() const { return m_consumers; }

    // For providers that are consumers too and pass notices on: a notice whose number was the
    // last one passed on is ignored, which stops notices from circling between projects.
    int lastTypesUpdate() const { return m_lastTypesUpdate; }
    int lastValuesUpdate() const { return m_lastValuesUpdate; }
    /// False for the number last taken; otherwise remembers it and answers true.
    bool takeTypesUpdate(int updateNumber);
    bool takeValuesUpdate(int updateNumber);

private:
    friend class IPropertyConsumer;
    void addConsumer(IPropertyConsumer* consumer) { m_consumers.append(consumer); }
    void removeConsumer(IPropertyConsumer* consumer) { m_consumers.removeAll(consumer); }

    QList<IPropertyConsumer*> m_consumers;
    int m_lastValuesUpdate = -1;
    int m_lastTypesUpdate = -1;
    int m_refCount = 0;
};

} // namespace model
