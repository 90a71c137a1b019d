// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/BookmarkListModel.h"

#include "basic/strings.h"

#include <QPixmap>

namespace model {

BookmarkListModel::BookmarkListModel(Resets resets, QObject* parent)
    : basic::TableModel(parent)
    , m_resets(resets)
{ }

BookmarkListModel::~BookmarkListModel() = default;

QVariant BookmarkListModel::data(const QModelIndex& index, int role) const
{
    const ITypedBookmark* bookmark = index.isValid() ? bookmarkInRow(index.row()) : nullptr;
    if (!bookmark || index.column() != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return bookmark->name();
    if (role == Qt::DecorationRole) {
        const QString icon = bookmarkTypeIconPath(bookmark->bookmarkType());
        return icon.isEmpty() ? QVariant() : QVariant(QPixmap(icon));
    }
    return QVariant();
}

void BookmarkListModel::swapRows(int first, int second)
{
    if (bookmarkInRow(first) && bookmarkInRow(second))
        std::swap(m_bookmarks[size_t(first)], m_bookmarks[size_t(second)]);
}

ITypedBookmark* BookmarkListModel::bookmarkInRow(int row) const
{
    return row >= 0 && row < itemCount() ? m_bookmarks[size_t(row)].get() : nullptr;
}

int BookmarkListModel::rowOfName(const QString& name) const
{
    for (int row = 0; row < itemCount(); ++row) {
        if (m_bookmarks[size_t(row)]->name() == name)
            return row;
    }
    return -1;
}

int BookmarkListModel::rowOfId(const QString& id) const
{
    for (int row = 0; row < itemCount(); ++row) {
        if (m_bookmarks[size_t(row)]->id() == id)
            return row;
    }
    return -1;
}

QSet<QString> BookmarkListModel::names() const
{
    QSet<QString> result;
    for (const auto& bookmark : m_bookmarks)
        result.insert(bookmark->name());
    return result;
}

QString BookmarkListModel::uniqueName(const QString& name) const
{
    return basic::uniqueName(name, names(), QLatin1Char('~'));
}

ITypedBookmark* BookmarkListModel::appendUnderUniqueName(std::unique_ptr<ITypedBookmark> bookmark)
{
    if (!bookmark)
        return nullptr;
    bookmark->setName(uniqueName(bookmark->name()));
    return appendBookmark(std::move(bookmark));
}

ITypedBookmark* BookmarkListModel::appendBookmark(std::unique_ptr<ITypedBookmark> bookmark)
{
    if (!bookmark)
        return nullptr;
    ITypedBookmark* added = bookmark.get();
    beginChange();
    m_bookmarks.push_back(std::move(bookmark));
    endChange();
    return added;
}

void BookmarkListModel::appendBookmarks(std::vector<std::unique_ptr<ITypedBookmark>> bookmarks)
{
    if (bookmarks.empty())
        return;
    beginChange();
    for (auto& bookmark : bookmarks) {
        if (bookmark)
            m_bookmarks.push_back(std::move(bookmark));
    }
    endChange();
}

void BookmarkListModel::deleteBookmarkInRow(int row)
{
    beginChange();
    if (bookmarkInRow(row))
        m_bookmarks.erase(m_bookmarks.begin() + row);
    endChange();
}

void BookmarkListModel::deleteAllBookmarks()
{
    beginChange();
    m_bookmarks.clear();
    endChange();
}

void BookmarkListModel::beginChange()
{
    if (m_resets == Resets::Nested)
        beginResetModelNested();
    else
        beginResetModel();
}

void BookmarkListModel::endChange()
{
    if (m_resets == Resets::Nested) {
        endResetModelNested();
        return;
    }
    setVisibleRowCount(itemCount());
    endResetModel();
}

} // namespace model
