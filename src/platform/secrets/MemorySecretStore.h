// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/secrets/ISecretStore.h"

#include <QHash>

namespace platform {

/// Secret store that keeps its secrets in memory for the life of the object: for tests and for
/// runs without a desktop session, where nothing may reach the disk.
class MemorySecretStore : public ISecretStore
{
public:
    bool store(const QString& key, const QString& label, const QString& secret) override;
    bool lookup(const QString& key, QString& secret) override;
    bool remove(const QString& key) override;

    /// Number of secrets kept.
    int size() const { return m_secrets.size(); }

private:
    QHash<QString, QString> m_secrets;
};

} // namespace platform
