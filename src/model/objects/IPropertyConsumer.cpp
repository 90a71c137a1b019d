// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IPropertyConsumer.h"

#include "model/objects/IPropertyProvider.h"

#include <algorithm>

namespace model {

namespace {

void sortByPriority(QList<IPropertyProvider*>& providers)
{
    std::stable_sort(providers.begin(), providers.end(),
        [](const IPropertyProvider* a, const IPropertyProvider* b) {
            return a->priority() < b->priority();
        });
}

} // namespace

IPropertyConsumer::~IPropertyConsumer()
{
    const QList<IPropertyProvider*> providers = m_providers;
    for (IPropertyProvider* provider : providers)
        provider->removeConsumer(this);
}

void IPropertyConsumer::addPropertyProvider(IPropertyProvider* provider, bool active)
{
    if (!provider || m_providers.contains(provider))
        return;
    provider->addConsumer(this);
    m_providers.append(provider);
    sortByPriority(m_providers);
    if (active) {
        m_activeProviders.append(provider);
        sortByPriority(m_activeProviders);
    }
}

void IPropertyConsumer::removePropertyProvider(IPropertyProvider* provider)
{
    if (!provider)
        return;
    m_providers.removeAll(provider);
    provider->removeConsumer(this);
    m_activeProviders.removeAll(provider);
}

void IPropertyConsumer::addRefProviders()
{
    for (IPropertyProvider* provider : qAsConst(m_providers))
        provider->addRef();
}

int IPropertyConsumer::releaseProviders()
{
    const QList<IPropertyProvider*> providers = m_providers;
    for (IPropertyProvider* provider : providers)
        provider->release();
    return providers.size();
}

} // namespace model
