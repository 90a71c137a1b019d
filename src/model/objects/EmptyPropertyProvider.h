// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IPropertyProvider.h"

namespace model {

/// A property provider with a name, a rank and domains but no types and no values, which takes
/// no writes: the stores and providers whose content is not built yet are providers of this
/// kind until then.
class EmptyPropertyProvider : public IPropertyProvider
{
public:
    EmptyPropertyProvider(const QString& providerName, int priority, int domains);

    void refresh() override { }
    QString providerName() const override { return m_providerName; }
    int priority() const override { return m_priority; }
    /// Null: no values.
    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override;
    /// 0: left to other providers.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override;
    int domainType() const override { return m_domains; }
    int supportedDomains() const override { return m_domains; }
    /// 0 with no values removed.
    qint8 removePropertyType(
        const PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override;

private:
    QString m_providerName;
    int m_priority;
    int m_domains;
};

} // namespace model
