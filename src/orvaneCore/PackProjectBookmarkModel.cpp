// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/PackProjectBookmarkModel.h"

#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvaneCore {

namespace {

const QString bookmarkFileName = QStringLiteral("bkmPack.xml");
const QString rootElement = QStringLiteral("fileList");
const QString bookmarkElement = QStringLiteral("fileBM");
const QString checkedElement = QStringLiteral("checkedFiles");
const QString uncheckedElement = QStringLiteral("uncheckedFiles");
const QString fileElement = QStringLiteral("file");
const QString idAttribute = QStringLiteral("ID");
const QString nameAttribute = QStringLiteral("name");
const QString typeAttribute = QStringLiteral("bkmType");
const QString checkedAttribute = QStringLiteral("c");
const QString urlAttribute = QStringLiteral("url");
const QString fileScheme = QStringLiteral("file:");

bool isTrue(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || trimmed == QLatin1String("1");
}

} // namespace

PackProjectBookmarkModel::PackProjectBookmarkModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

PackProjectBookmarkModel::~PackProjectBookmarkModel() = default;

int PackProjectBookmarkModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_bookmarks.size());
}

int PackProjectBookmarkModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PackProjectBookmarkModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_bookmarks.at(static_cast<size_t>(index.row()))->name();
    return QVariant();
}

void PackProjectBookmarkModel::addBookmark(std::unique_ptr<PackProjectBookmark> bookmark)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_bookmarks.push_back(std::move(bookmark));
    endInsertRows();
    m_modified = true;
}

void PackProjectBookmarkModel::clear()
{
    beginResetModel();
    m_bookmarks.clear();
    endResetModel();
    m_modified = true;
}

QString PackProjectBookmarkModel::sessionFile(const QString& projectFile, const QString& user)
{
    const QFileInfo info(projectFile);
    return QStringLiteral("%1/%2.session.%3/").arg(info.absolutePath(), info.completeBaseName(), user)
        + bookmarkFileName;
}

QString PackProjectBookmarkModel::globalFile(const QString& projectFile)
{
    const QFileInfo info(projectFile);
    return QStringLiteral("%1/%2.global/").arg(info.absolutePath(), info.completeBaseName())
        + bookmarkFileName;
}

QString PackProjectBookmarkModel::storedPath(const QString& path, const QString& projectFolder)
{
    // Only a leading project folder goes: "C:/p" must not be cut out of "C:/pdata/a.txt".
    const QString prefix = projectFolder + QLatin1Char('/');
    if (!projectFolder.isEmpty() && path.startsWith(prefix))
        return path.mid(projectFolder.size());
    if (QFileInfo(path).isAbsolute())
        return QUrl::fromLocalFile(path).toString();
    return path;
}

QString PackProjectBookmarkModel::pathFromStored(
    const QString& stored, const QString& projectFolder)
{
    if (stored.startsWith(fileScheme))
        return QUrl(stored).toLocalFile();
    if (stored.startsWith(QLatin1Char('/')))
        return projectFolder + stored;
    return stored;
}

int PackProjectBookmarkModel::readBookmarks(const QString& projectFile, const QString& user)
{
    const QString folder = QFileInfo(projectFile).absolutePath();
    beginResetModel();
    readBookmarkFile(sessionFile(projectFile, user), folder);
    readBookmarkFile(globalFile(projectFile), folder);
    endResetModel();
    return 1;
}

int PackProjectBookmarkModel::readBookmarkFile(const QString& path, const QString& projectFolder)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != bookmarkElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        QString id = attributes.value(idAttribute).toString();
        if (id.isEmpty())
            id = basic::newUuidString();
        auto bookmark = std::make_unique<PackProjectBookmark>(id,
            attributes.value(nameAttribute).toString(), attributes.value(typeAttribute).toInt());
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isEndElement() && reader.name() == bookmarkElement)
                break;
            if (!reader.isStartElement() || reader.name() != fileElement)
                continue;
            const QString stored = reader.attributes().value(urlAttribute).toString();
            const QString filePath = pathFromStored(stored, projectFolder);
            if (isTrue(reader.attributes().value(checkedAttribute).toString()))
                bookmark->checkedFiles.append(filePath);
            else
                bookmark->uncheckedFiles.append(filePath);
        }
        m_bookmarks.push_back(std::move(bookmark));
    }
    if (reader.hasError())
        return -1;
    m_modified = false;
    return 1;
}

int PackProjectBookmarkModel::writeBookmarks(const QString& projectFile, const QString& user)
{
    if (!m_modified)
        return 2;
    const QString folder = QFileInfo(projectFile).absolutePath();
    bool ok = true;
    const std::pair<QString, int> files[]
        = { { sessionFile(projectFile, user), model::BookmarkUser },
              { globalFile(projectFile), model::BookmarkGlobal } };
    for (const auto& file : files) {
        if (!QDir().mkpath(QFileInfo(file.first).absolutePath())
            || writeBookmarkFile(file.first, folder, file.second) < 0)
            ok = false;
    }
    if (!ok)
        return -1;
    m_modified = false;
    return 1;
}

int PackProjectBookmarkModel::writeBookmarkFile(
    const QString& path, const QString& projectFolder, int type) const
{
    if (!m_modified)
        return 2;
    auto writeFiles = [&projectFolder](QXmlStreamWriter& w, const QString& element,
                          const QStringList& files, bool checked) {
        w.writeStartElement(element);
        for (const QString& filePath : files) {
            if (filePath.isEmpty())
                continue;
            w.writeStartElement(fileElement);
            w.writeAttribute(checkedAttribute, checked ? QStringLiteral("true") : QStringLiteral("false"));
            w.writeAttribute(urlAttribute, storedPath(filePath, projectFolder));
            w.writeEndElement();
        }
        w.writeEndElement();
    };
    const basic::ErrorCode result = basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(rootElement);
        w.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
        w.writeAttribute(QStringLiteral("user"), basic::userName());
        w.writeAttribute(QStringLiteral("date"), QDateTime::currentDateTime().toString(Qt::ISODate));
        for (const auto& bookmark : m_bookmarks) {
            if (type != 0 && bookmark->bookmarkType() != type)
                continue;
            w.writeStartElement(bookmarkElement);
            w.writeAttribute(idAttribute, bookmark->id());
            w.writeAttribute(nameAttribute, bookmark->name());
            w.writeAttribute(typeAttribute, QString::number(bookmark->bookmarkType()));
            writeFiles(w, checkedElement, bookmark->checkedFiles, true);
            writeFiles(w, uncheckedElement, bookmark->uncheckedFiles, false);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
    return result.succeeded() ? 1 : -1;
}

} // namespace orvaneCore
