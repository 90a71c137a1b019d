// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/BookmarkListModel.h"
#include "model/filters/FilterBookmark.h"

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>

namespace model {

/// The saved filters of one domain project, as a one-column list of their names with an icon
/// per bookmark type. It also writes and reads the filter bookmark file: the user's bookmarks go
/// into a file of the session folder and the global ones into the project's global folder, both
/// read back into the same list.
class FilterBookmarkModel : public BookmarkListModel
{
    Q_OBJECT

public:
    explicit FilterBookmarkModel(QObject* parent = nullptr);
    ~FilterBookmarkModel() override;

    /// Appends a bookmark with a new ID, the name (taken as it is) and a copy of the filters.
    FilterBookmark* addBookmark(
        const QString& name, int bookmarkType, const QList<Filter>& filters);
    /// Gives the bookmark of the row the name, type and filters; nothing for a row outside.
    void updateBookmark(
        int row, const QString& name, int bookmarkType, const QList<Filter>& filters);
    /// Deletes the bookmark of the row; a row outside removes nothing.
    void removeBookmark(int row);
    /// Deletes every bookmark.
    void clear();
    /// The bookmark of the row, null outside the list.
    FilterBookmark* bookmarkAt(int row) const;

    /// Writes the bookmarks of the type (0: all of them) into the file, replacing it only when
    /// the whole file was written. Code 1 on success, -1 when the file cannot be opened for
    /// writing, basic::fileNotWrittenCode when it could not be written in full (the earlier file
    /// stays).
    basic::ErrorCode writeBookmarks(const QString& fileName, int bookmarkType) const;
    /// Appends the bookmarks of the file, each with a new ID. A file that cannot be read (-1),
    /// that ends inside a bookmark (-1) or that is no well-formed XML (-2) adds nothing.
    basic::ErrorCode readBookmarks(const QString& fileName);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList headerLabels() const override;
    /// The bookmark's name.
    QString rowSearchText(int row) const override;
};

} // namespace model
