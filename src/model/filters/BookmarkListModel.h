// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/ITypedBookmark.h"

#include "basic/TableModel.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace model {

/// The list plumbing that the bookmark lists share: it owns the bookmarks in row order, finds
/// them by row, name and ID, shows each in one column as its name with the icon of its bookmark
/// type, and wraps every change of the list in a model reset, so the shown row count follows the
/// list. A derived list keeps one bookmark type in it and hands the bookmarks out as that type.
class BookmarkListModel : public basic::TableModel
{
    Q_OBJECT

public:
    /// How a change of the list reaches the views.
    enum class Resets {
        /// One model reset per change.
        Plain,
        /// The table model's nested reset, so changes inside an open reset add no reset of their
        /// own.
        Nested
    };

    ~BookmarkListModel() override;

    /// The name for the display and edit roles and the type's icon for the decoration role, in
    /// column 0 of a row of the list; nothing otherwise.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Exchanges two bookmarks; nothing when a row lies outside the list.
    void swapRows(int first, int second) override;
    int itemCount() const override { return int(m_bookmarks.size()); }

    /// The name when no bookmark has it, else the name with "~(2)", "~(3)" ... added (always to
    /// the name asked for).
    QString uniqueName(const QString& name) const;

protected:
    BookmarkListModel(Resets resets, QObject* parent);

    /// The bookmark of the row, null outside the list.
    ITypedBookmark* bookmarkInRow(int row) const;
    /// The row of the first bookmark of that name, or -1.
    int rowOfName(const QString& name) const;
    /// The row of the first bookmark of that ID, or -1.
    int rowOfId(const QString& id) const;
    /// The names of all bookmarks.
    QSet<QString> names() const;

    /// Appends the bookmark as the last row and returns it; nothing for null.
    ITypedBookmark* appendBookmark(std::unique_ptr<ITypedBookmark> bookmark);
    /// appendBookmark under the unique form of the bookmark's name.
    ITypedBookmark* appendUnderUniqueName(std::unique_ptr<ITypedBookmark> bookmark);
    /// Appends the bookmarks in their order under one reset; no reset for none.
    void appendBookmarks(std::vector<std::unique_ptr<ITypedBookmark>> bookmarks);
    /// Deletes the bookmark of the row; a row outside deletes nothing but still resets.
    void deleteBookmarkInRow(int row);
    /// Deletes every bookmark.
    void deleteAllBookmarks();

    /// Opens and closes the reset that wraps a change, in the list's own way.
    void beginChange();
    void endChange();

private:
    std::vector<std::unique_ptr<ITypedBookmark>> m_bookmarks;
    Resets m_resets;
};

} // namespace model
