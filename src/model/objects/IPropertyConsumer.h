// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace model {

class IObject;
class IPropertyProvider;

/// Holds an ordered list of property providers (lowest priority value first; equal priorities in
/// the order they were added) and is told when their types or values change. Neither side owns
/// the other: whichever is destroyed first makes the other drop it.
class IPropertyConsumer
{
public:
    IPropertyConsumer() = default;
    /// Makes every provider drop this consumer.
    virtual ~IPropertyConsumer();
    IPropertyConsumer(const IPropertyConsumer&) = delete;
    IPropertyConsumer& operator=(const IPropertyConsumer&) = delete;

    virtual void onPropertyTypesChanged(int updateNumber, const QString& providerName) = 0;
    virtual void onPropertyValuesChanged(
        int updateNumber, const QList<IObject*>& objects, const QString& providerName)
        = 0;
    /// Adds the provider (also to the active list when asked); nothing when it is already here.
    /// The consumer takes no reference.
    virtual void addPropertyProvider(IPropertyProvider* provider, bool active);
    virtual void removePropertyProvider(IPropertyProvider* provider);

    QList<IPropertyProvider*> providerList() const { return m_providers; }
    QList<IPropertyProvider*> activeProviderList() const { return m_activeProviders; }
    /// addRef on every provider.
    void addRefProviders();
    /// release on every provider; returns the number of providers.
    int releaseProviders();

private:
    QList<IPropertyProvider*> m_providers;
    QList<IPropertyProvider*> m_activeProviders;
};

} // namespace model
