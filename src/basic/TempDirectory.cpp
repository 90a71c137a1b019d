// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/TempDirectory.h"

#include "basic/identifiers.h"
#include "basic/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace basic {

TempDirectory::~TempDirectory()
{
    if (!m_path.isEmpty() && removeDirectoryRecursively(m_path))
        m_path.clear();
}

QString TempDirectory::path()
{
    if (!m_path.isEmpty())
        return m_path;
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("vq_") + createUuidString() + QLatin1Char('/');
    if (!QDir().mkpath(folder))
        return QString();
    m_path = folder;
    return m_path;
}

bool removeDirectoryRecursively(const QString& folderPath)
{
    return removeFolderTree(folderPath, true, true);
}

} // namespace basic
