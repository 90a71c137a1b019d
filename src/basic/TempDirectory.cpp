#include "basic/TempDirectory.h"

#include "basic/identifiers.h"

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
    const QFileInfo info(folderPath);
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (!info.exists())
        return true;
    QDir folder(folderPath);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // A link to a folder is removed as a link; its target is not touched.
        const bool removed = entry.isDir() && !entry.isSymLink() ? removeDirectoryRecursively(path)
                                                                 : QFile::remove(path);
        if (!removed)
            return false;
    }
    return QDir().rmdir(folder.absolutePath());
}

} // namespace basic
