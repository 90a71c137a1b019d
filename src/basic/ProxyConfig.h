// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

namespace basic {

/// The user's network proxy settings as kept in the application configuration: proxy type,
/// server, port and optional authentication. The password never reaches the configuration in
/// clear text: its variant-map form refers to an entry of the per-user secret store.
class ProxyConfig : public ISerializable
{
public:
    /// "type", "server", "port", "useAuth" and, with authentication, "userId" and "password"
    /// (the reference to the secret store), less the excluded keys. Writing with a password puts
    /// it into the secret store.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes each of the six keys that the map holds; a "password" value is looked up in the
    /// secret store, and a clear password of an older configuration is taken as it is. True when
    /// at least one key was present.
    bool read(const QVariantMap& map) override;

    qint32 type = 1;
    QString server;
    quint32 port = 0;
    bool useAuth = false;
    QString userId;
    QString password;
};

} // namespace basic
