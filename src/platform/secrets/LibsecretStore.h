// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/secrets/ISecretStore.h"

namespace platform {

/// Secret store on the desktop's secret service (GNOME Keyring, KWallet and the like) through
/// libsecret. Secrets go to the default collection with the attribute "key". Without a D-Bus
/// session every operation fails at once instead of trying to start one.
class LibsecretStore : public ISecretStore
{
public:
    bool store(const QString& key, const QString& label, const QString& secret) override;
    bool lookup(const QString& key, QString& secret) override;
    bool remove(const QString& key) override;

    /// True when a D-Bus session bus is known to this process.
    static bool hasSessionBus();
};

} // namespace platform
