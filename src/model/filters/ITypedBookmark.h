// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

/// Types of bookmarks as lists show them.
enum eBookmarkType {
    /// Made from a bare identifier, not yet given a type.
    BookmarkUntyped = 0,
    /// Belongs to the user's session.
    BookmarkUser = 1,
    /// Belongs to the project, for everybody.
    BookmarkGlobal = 2
};

/// The base of every saved setting that the user can bring back by name (filters, property-type
/// selections, column configurations, pack file selections): an identifier, a name and a
/// bookmark type.
class ITypedBookmark
{
public:
    ITypedBookmark(const QString& id, const QString& name, int bookmarkType)
        : m_id(id)
        , m_name(name)
        , m_bookmarkType(bookmarkType)
    { }
    virtual ~ITypedBookmark() = default;
    ITypedBookmark(const ITypedBookmark&) = default;
    ITypedBookmark& operator=(const ITypedBookmark&) = default;

    const QString& id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int bookmarkType() const { return m_bookmarkType; }
    void setBookmarkType(int type) { m_bookmarkType = type; }

private:
    QString m_id;
    QString m_name;
    int m_bookmarkType;
};

/// The icon resource that lists show for a bookmark type; empty for types without icon.
QString bookmarkTypeIconPath(int bookmarkType);

} // namespace model
