// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/objects/IPropertyProvider.h"

#include <memory>

namespace model {
class IProject;
}

namespace domainBim {

class BimProject;
class CoreAPI;

// The built-in property types every data provider answers for the objects of its domain.
inline const QString builtInNamePropertyName = QStringLiteral("vqName");
inline const QString builtInIdPropertyName = QStringLiteral("vqID");
inline const QString builtInCountPropertyName = QStringLiteral("vqCount");
inline const QString builtInCopiedFromPropertyName = QStringLiteral("vqCopiedFrom");

/// The data provider of one domain of the BIM project: a property provider that adds computed
/// properties to the objects of its domain. Every provider answers the four built-in types
/// "vqName", "vqID", "vqCount" and "vqCopiedFrom" for the objects of its domain; the domain
/// objects create one each, bind it to the project and register it with their domain project.
/// A value returned by property stays the provider's and is valid until the next call. GUI
/// thread only.
class DataProviderBase : public model::IPropertyProvider,
                         public model::IPropertyConsumer,
                         public basic::IProgressDelegate
{
public:
    /// Registers the built-in types; no project yet.
    DataProviderBase();
    ~DataProviderBase() override;

    /// Remembers the project (not owned) and gives the provider a new script API object on it.
    void setProject(BimProject* project);
    BimProject* project() const { return m_project; }
    /// The script API object scripts see as orvaneAPI; null before setProject.
    CoreAPI* scriptApi() const { return m_scriptApi.get(); }

    /// The domain project the provider serves.
    virtual model::IProject* domainProject() const = 0;
    /// Whether the domain project's type table has the type (key text) active; false without a
    /// domain project.
    virtual bool isPropertyTypeActive(const QString& keyText) const;

    // As a property provider.

    /// A reference taken and given back, so cached data go when nobody holds the provider.
    void refresh() override;
    int priority() const override { return model::PriorityDomainData; }
    /// The built-in values of an object of the provider's domain (for a proxy, of the element
    /// it stands for; "vqID" answers the proxy's own ID); null for anything else.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// "vqName" renames the object (1; -1 for an unknown object), "vqID" is refused (-1); any
    /// other of the provider's types is refused for an object without children (-1) and left to
    /// others otherwise (0), as is everything else and every unknown object (0).
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The four built-in keys, whatever the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Refused (-1) for the provider's own types; 0 otherwise. Nothing is deleted.
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    /// Registers the four built-in types for every domain; "vqID", "vqCount" and "vqCopiedFrom"
    /// are read only.
    void registerPropertyTypes() override;
    void releaseData() override { }
    /// collectPropertyTypes for the single domains of the mask that are the provider's.
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

    // As a consumer: notices are passed on once per update number.

    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override;
    void onPropertyValuesChanged(int updateNumber, const QList<model::IObject*>& objects,
        const QString& providerName) override;

private:
    BimProject* m_project = nullptr;
    std::unique_ptr<CoreAPI> m_scriptApi;
    std::unique_ptr<model::IProperty> m_lastProperty;
};

} // namespace domainBim
