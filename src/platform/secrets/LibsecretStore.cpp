// SPDX-License-Identifier: GPL-3.0-or-later
// glib names a struct member "signals", which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "platform/secrets/LibsecretStore.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtDebug>

namespace platform {

namespace {

const char keyAttribute[] = "key";

const SecretSchema* schema()
{
    static const SecretSchema schema = {
        "org.zelta.Secret",
        SECRET_SCHEMA_NONE,
        {
            { keyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

// Reports a failure without the secret, then frees the error.
bool failed(GError* error, const char* operation)
{
    if (!error)
        return false;
    qWarning("Secret store: %s failed: %s", operation, error->message);
    g_error_free(error);
    return true;
}

} // namespace

bool LibsecretStore::hasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus");
}

bool LibsecretStore::store(const QString& key, const QString& label, const QString& secret)
{
    if (!hasSessionBus())
        return false;
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray labelBytes = label.toUtf8();
    QByteArray secretBytes = secret.toUtf8();
    GError* error = nullptr;
    const gboolean stored
        = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, labelBytes.constData(),
            secretBytes.constData(), nullptr, &error, keyAttribute, keyBytes.constData(), nullptr);
    secretBytes.fill('\0');
    if (failed(error, "store"))
        return false;
    return stored;
}

bool LibsecretStore::lookup(const QString& key, QString& secret)
{
    if (!hasSessionBus())
        return false;
    const QByteArray keyBytes = key.toUtf8();
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(
        schema(), nullptr, &error, keyAttribute, keyBytes.constData(), nullptr);
    if (failed(error, "lookup") || !found)
        return false;
    secret = QString::fromUtf8(found);
    secret_password_free(found);
    return true;
}

bool LibsecretStore::remove(const QString& key)
{
    if (!hasSessionBus())
        return false;
    const QByteArray keyBytes = key.toUtf8();
    GError* error = nullptr;
    secret_password_clear_sync(
        schema(), nullptr, &error, keyAttribute, keyBytes.constData(), nullptr);
    return !failed(error, "remove");
}

} // namespace platform
