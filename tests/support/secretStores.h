// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/secrets/ISecretStore.h"
#include "platform/secrets/MemorySecretStore.h"

#include <memory>

namespace testSupport {

/// A secret store that refuses everything, like a desktop without a secret service.
class RefusingSecretStore : public platform::ISecretStore
{
public:
    bool store(const QString&, const QString&, const QString&) override { return false; }
    bool lookup(const QString&, QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

/// Installs a new, empty in-memory store as the program's secret store and returns it; it stays
/// installed until the next one replaces it.
inline platform::MemorySecretStore* installMemorySecretStore()
{
    auto store = std::make_unique<platform::MemorySecretStore>();
    platform::MemorySecretStore* installed = store.get();
    platform::setSecretStore(std::move(store));
    return installed;
}

} // namespace testSupport
