// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/secrets/MemorySecretStore.h"

namespace platform {

bool MemorySecretStore::store(const QString& key, const QString& label, const QString& secret)
{
    Q_UNUSED(label)
    m_secrets.insert(key, secret);
    return true;
}

bool MemorySecretStore::lookup(const QString& key, QString& secret)
{
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        return false;
    secret = *it;
    return true;
}

bool MemorySecretStore::remove(const QString& key)
{
    m_secrets.remove(key);
    return true;
}

} // namespace platform
