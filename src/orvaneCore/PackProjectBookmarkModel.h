// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/ITypedBookmark.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvaneCore {

/// A named choice of files for packing the project: the files ticked to be packed and those
/// left out.
class PackProjectBookmark : public model::ITypedBookmark
{
public:
    PackProjectBookmark(const QString& id, const QString& name, int bookmarkType)
        : ITypedBookmark(id, name, bookmarkType)
    { }
    QStringList checkedFiles;
    QStringList uncheckedFiles;
};

/// The project's pack bookmarks in file order, kept in "bkmPack.xml" of the project's session
/// folder (type 1, the user's own) and of its global folder (type 2). Files inside the project
/// folder are stored relative to it with a leading "/", files elsewhere as "file:" URLs, so
/// that both read back the same on every platform. GUI thread only.
class PackProjectBookmarkModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PackProjectBookmarkModel(QObject* parent = nullptr);
    ~PackProjectBookmarkModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<std::unique_ptr<PackProjectBookmark>>& bookmarks() const
    {
        return m_bookmarks;
    }
    void addBookmark(std::unique_ptr<PackProjectBookmark> bookmark);
    /// Empties the model; the next write writes both files.
    void clear();
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    /// The file of the session folder ("%1/%2.session.%3/bkmPack.xml") and of the global folder
    /// ("%1/%2.global/bkmPack.xml") of a project file.
    static QString sessionFile(const QString& projectFile, const QString& user);
    static QString globalFile(const QString& projectFile);

    /// Reads the session file, then the global one, after what the model holds; missing or
    /// broken files are passed over. Always 1.
    int readBookmarks(const QString& projectFile, const QString& user);
    /// 1 read; -1 a missing file or an XML error (the bookmarks before it stay).
    int readBookmarkFile(const QString& path, const QString& projectFolder);
    /// 2 when not modified; else writes both files (their folders made when missing): 1 when
    /// both were written, -1 when one failed, in which case the model stays modified.
    int writeBookmarks(const QString& projectFile, const QString& user);
    /// 2 when not modified; -1 when the file cannot be written (the earlier one stays); 1
    /// written. Type 0 writes every bookmark, another type only those of that type.
    int writeBookmarkFile(const QString& path, const QString& projectFolder, int type) const;

    /// The stored form of a file's path, and the path of a stored form.
    static QString storedPath(const QString& path, const QString& projectFolder);
    static QString pathFromStored(const QString& stored, const QString& projectFolder);

private:
    std::vector<std::unique_ptr<PackProjectBookmark>> m_bookmarks;
    bool m_modified = true;
};

} // namespace orvaneCore
