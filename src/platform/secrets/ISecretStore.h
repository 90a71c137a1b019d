// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace platform {

/// Per-user store of secrets (passwords, tokens) kept outside the program's files, so that
/// configuration files only refer to a secret by its key. Secrets are never logged.
class ISecretStore
{
public:
    virtual ~ISecretStore() = default;

    /// Keeps the secret under the key, replacing an earlier one; the label is what the user sees
    /// in the system's password manager. False when the store could not keep it.
    virtual bool store(const QString& key, const QString& label, const QString& secret) = 0;
    /// The secret kept under the key; false when there is none or the store is not reachable.
    virtual bool lookup(const QString& key, QString& secret) = 0;
    /// Forgets the secret under the key; true when none is kept any more.
    virtual bool remove(const QString& key) = 0;
};

/// The store the program uses: the desktop's secret service unless another one was set.
ISecretStore& secretStore();
/// Replaces the program's store (an in-memory one for tests and runs without a desktop session).
void setSecretStore(std::unique_ptr<ISecretStore> store);

} // namespace platform
