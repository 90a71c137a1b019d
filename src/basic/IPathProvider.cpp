// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/IPathProvider.h"

#include <QStandardPaths>

namespace basic {

namespace {
QString effectiveKey(const QString& key) { return key.isEmpty() ? QStringLiteral("global") : key; }
} // namespace

QString IPathProvider::path(const QString& key) const
{
    const auto found = m_paths.constFind(effectiveKey(key));
    if (found != m_paths.constEnd())
        return found.value();
    const QString fallback = defaultPath();
    if (!fallback.isEmpty())
        return fallback;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void IPathProvider::setPath(const QString& path, const QString& key)
{
    m_paths.insert(effectiveKey(key), path);
}

} // namespace basic
