// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/secretReferences.h"

#include "platform/secrets/ISecretStore.h"

#include <QtDebug>

namespace basic {

namespace {

// A stored value with this prefix names the secret-store entry that holds the secret.
const QString secretReferencePrefix = QStringLiteral("secret-store:");

} // namespace

QString storeSecretReference(const QString& key, const QString& label, const QString& secret)
{
    if (secret.isEmpty())
        return QString();
    if (!platform::secretStore().store(key, label, secret)) {
        qWarning("%s could not be kept in the secret store; it is not saved.", qPrintable(label));
        return QString();
    }
    return secretReferencePrefix + key;
}

QString resolveSecretReference(const QString& storedValue)
{
    if (!storedValue.startsWith(secretReferencePrefix))
        return storedValue;
    QString secret;
    if (!platform::secretStore().lookup(storedValue.mid(secretReferencePrefix.size()), secret)) {
        qWarning("Secret not found in the secret store.");
        return QString();
    }
    return secret;
}

} // namespace basic
