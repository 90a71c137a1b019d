// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ProxyConfig.h"

#include "basic/secretReferences.h"
#include "basic/variantMap.h"

namespace basic {

namespace {

const QString typeKey = QStringLiteral("type");
const QString serverKey = QStringLiteral("server");
const QString portKey = QStringLiteral("port");
const QString useAuthKey = QStringLiteral("useAuth");
const QString userIdKey = QStringLiteral("userId");
const QString passwordKey = QStringLiteral("password");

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
        if (!excludedKeys.contains(passwordKey))
            storedPassword = storeSecretReference(secretKey(userId, server),
                QStringLiteral("Zelta proxy password for %1").arg(server), password);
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
    take(passwordKey,
        [this](const QVariant& v) { password = resolveSecretReference(v.toString()); });
    return found;
}

} // namespace basic
