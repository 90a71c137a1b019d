// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ProxyConfig.h"

#include "basic/variantMap.h"
#include "platform/secrets/ISecretStore.h"

#include <QtDebug>

namespace basic {

namespace {

const QString typeKey = QStringLiteral("type");
const QString serverKey = QStringLiteral("server");
const QString portKey = QStringLiteral("port");
const QString useAuthKey = QStringLiteral("useAuth");
const QString userIdKey = QStringLiteral("userId");
const QString passwordKey = QStringLiteral("password");

// A stored password value with this prefix names the secret-store entry that holds the password;
// any other value is a clear password from an older configuration.
const QString secretReferencePrefix = QStringLiteral("secret-store:");

QString secretKey(const QString& userId, const QString& server)
{
    return QStringLiteral("proxy/%1@%2").arg(userId, server);
}

} // namespace

QVariantMap ProxyConfig::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(typeKey, type);
    map.insert(serverKey, server);
    map.insert(portKey, port);
    map.insert(useAuthKey, useAuth);
    if (useAuth) {
        map.insert(userIdKey, userId);
        QString storedPassword;
        if (!password.isEmpty() && !excludedKeys.contains(passwordKey)) {
            const QString key = secretKey(userId, server);
            if (platform::secretStore().store(
                    key, QStringLiteral("Zelta proxy password for %1").arg(server), password))
                storedPassword = secretReferencePrefix + key;
            else
                qWarning("Proxy password could not be kept in the secret store; it is not saved.");
        }
        map.insert(passwordKey, storedPassword);
    }
    removeKeys(map, excludedKeys);
    return map;
}

bool ProxyConfig::read(const QVariantMap& map)
{
    bool found = false;
    auto take = [&map, &found](const QString& key, auto convert) {
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            return;
        found = true;
        convert(*it);
    };
    take(typeKey, [this](const QVariant& v) { type = v.toInt(); });
    take(serverKey, [this](const QVariant& v) { server = v.toString(); });
    take(portKey, [this](const QVariant& v) { port = v.toUInt(); });
    take(useAuthKey, [this](const QVariant& v) { useAuth = v.toBool(); });
    take(userIdKey, [this](const QVariant& v) { userId = v.toString(); });
    take(passwordKey, [this](const QVariant& v) {
        const QString text = v.toString();
        if (!text.startsWith(secretReferencePrefix)) {
            password = text;
            return;
        }
        QString secret;
        if (!platform::secretStore().lookup(text.mid(secretReferencePrefix.size()), secret))
            qWarning("Proxy password not found in the secret store.");
        password = secret;
    });
    return found;
}

} // namespace basic
