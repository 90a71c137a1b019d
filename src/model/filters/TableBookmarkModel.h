// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/BookmarkListModel.h"
#include "model/filters/TableColumnsBookmark.h"

#include "basic/ErrorCode.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {

class TableColumnsModel;

/// The saved column configurations of one object table, as a one-column list of their names
/// with an icon per bookmark type and the columns as tool tip. A bookmark remembers the shown
/// columns in their order; activating it shows exactly those columns again. The list is written
/// into the project files (a "cBookmarkList" element, global and user bookmarks apart) and into
/// bookmark files that users exchange. It lives inside its column model. Names are unique in the
/// list: bookmarks taken from files get "~(2)", "~(3)" ... behind a name in use. GUI thread only.
class TableBookmarkModel : public BookmarkListModel
{
    Q_OBJECT

public:
    /// The column model is not owned (it owns this model); it may be null.
    explicit TableBookmarkModel(TableColumnsModel* columns, QObject* parent = nullptr);
    ~TableBookmarkModel() override;

    /// A new bookmark with a new ID holding the columns shown now, in their order; null for an
    /// empty name or a name that a bookmark has.
    TableColumnsBookmark* addBookmark(const QString& name, int bookmarkType);
    /// A new bookmark with a new ID holding the columns, under the unique form of the name.
    TableColumnsBookmark* addBookmarkWithColumns(
        const QString& name, int bookmarkType, const QStringList& columns);
    /// Takes a bookmark read elsewhere, under the unique form of its name.
    TableColumnsBookmark* addBookmarkObject(std::unique_ptr<TableColumnsBookmark> bookmark);
    /// Deletes the first bookmark of the name; false when there is none.
    bool removeBookmark(const QString& name);
    /// Stores the columns shown now in the first bookmark of the name and, unless the type is 0,
    /// its new type; emits bookmarkUpdated. False when no bookmark has the name.
    bool updateBookmark(const QString& name, int bookmarkType);
    QStringList bookmarkNames() const;
    /// The row of the first bookmark of the name, or -1.
    int rowOfBookmark(const QString& name) const { return rowOfName(name); }
    TableColumnsBookmark* bookmarkByName(const QString& name) const;
    TableColumnsBookmark* bookmarkAt(int row) const;

    /// Deletes every bookmark.
    virtual void clear();
    /// Shows exactly the bookmark's columns, in its order (columns the table does not offer or
    /// whose types are inactive are passed over), then emits bookmarkActivated. False when no
    /// bookmark has the name.
    virtual bool activateBookmark(const QString& name);

    // XML.

    /// Reads the bookmarks of a list element (the reader stands on its start; an empty name
    /// means "cBookmarkList") and adds them under unique names, the list being emptied first
    /// when asked. Bookmarks without type become global ones, without ID they get a new one,
    /// and columns of the older form "Height_xs:double" become "Height##xs:double". When the
    /// reader reports an error inside the list, the list stays as it was and the failure is
    /// returned.
    basic::ErrorCode readBookmarks(
        QXmlStreamReader& reader, bool clearFirst, const QString& listElement = QString());
    /// Writes the list element with the bookmarks of the type (0: all of them); of several
    /// bookmarks with one name only the first.
    void writeBookmarks(QXmlStreamWriter& writer, int bookmarkType) const;

    // Bookmark files: a "bookmarks" document holding one list.

    /// Writes the bookmarks of the type (0: all) into the file, replacing it only once the whole
    /// file is written; -1 when it cannot be opened, basic::fileNotWrittenCode when it could not
    /// be written in full (the earlier file stays).
    basic::ErrorCode exportBookmarksToFile(const QString& fileName, int bookmarkType) const;
    /// exportBookmarksToFile of every bookmark.
    basic::ErrorCode exportBookmarks(const QString& fileName) const;
    /// The columns of every bookmark of the file's lists by name, as written (a later bookmark of
    /// a name replaces an earlier one). Code 1, -1 when the file cannot be read, -2 when it is no
    /// well-formed XML; on a failure nothing is returned.
    basic::ErrorCode readBookmarkFile(const QString& fileName, QHash<QString, QStringList>& out);
    /// Adds the bookmarks of the file as user bookmarks, each with a new ID and a unique name.
    /// The failures of readBookmarkFile add nothing.
    basic::ErrorCode importBookmarks(const QString& fileName);

    // Table.

    /// As the other bookmark lists, and the bookmark's column names as tool tip.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// The order of the list is the user's; sorting leaves it.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList headerLabels() const override;
    /// Bookmarks are not found by the text search.
    QString rowSearchText(int row) const override;

signals:
    void bookmarkActivated(const QString& name);
    void bookmarkUpdated(const QString& name);

private:
    /// The key texts of the shown columns in column order.
    QStringList shownColumns() const;

    TableColumnsModel* m_columns;
};

} // namespace model
