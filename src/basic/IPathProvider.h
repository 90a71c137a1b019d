// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace basic {

/// Remembers the folder a user last chose per kind of file operation, so the next file dialog
/// of that kind opens there. The deriving class supplies the default folder. Nothing persists.
class IPathProvider
{
public:
    IPathProvider() = default;
    virtual ~IPathProvider() = default;

    /// The folder for a key ("global" when empty): the stored one, else defaultPath(), else the
    /// user's documents folder.
    QString path(const QString& key = QString()) const;
    /// Stores the folder under the key ("global" when empty), unchanged.
    void setPath(const QString& path, const QString& key = QString());

    /// Folder for keys without an entry; may be empty.
    virtual QString defaultPath() const = 0;

private:
    QHash<QString, QString> m_paths;
};

} // namespace basic
