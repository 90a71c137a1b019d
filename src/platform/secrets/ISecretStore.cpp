// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/secrets/ISecretStore.h"

#include "platform/secrets/LibsecretStore.h"

namespace platform {

namespace {

std::unique_ptr<ISecretStore>& currentStore()
{
    static std::unique_ptr<ISecretStore> store;
    return store;
}

} // namespace

ISecretStore& secretStore()
{
    std::unique_ptr<ISecretStore>& store = currentStore();
    if (!store)
        store = std::make_unique<LibsecretStore>();
    return *store;
}

void setSecretStore(std::unique_ptr<ISecretStore> store) { currentStore() = std::move(store); }

} // namespace platform
