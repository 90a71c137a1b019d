// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/BookmarkListModel.h"
#include "model/filters/PropertyTypeBookmark.h"

#include <memory>

namespace model {

class PropertyTypeModel_Model;

/// The saved property-type selections of the project, as a one-column list of their names with
/// an icon per bookmark type. It lives inside the property type tree, whose domains it reads
/// and sets.
class PropertyTypeBookmarkModel : public BookmarkListModel
{
    Q_OBJECT

public:
    /// The tree is not owned (it owns this model).
    explicit PropertyTypeBookmarkModel(PropertyTypeModel_Model* tree, QObject* parent = nullptr);
    ~PropertyTypeBookmarkModel() override;

    /// A new bookmark holding the types inactive now; null for an empty name or a name that a
    /// bookmark has. An empty ID gives a new UUID text.
    PropertyTypeBookmark* addBookmark(const QString& name, int bookmarkType, const QString& id);
    /// Takes a bookmark read from a project, under the unique form of its name.
    PropertyTypeBookmark* addBookmarkObject(std::unique_ptr<PropertyTypeBookmark> bookmark);
    /// Deletes the first bookmark of the ID; false when there is none.
    bool removeBookmarkById(const QString& id);
    PropertyTypeBookmark* bookmarkByName(const QString& name) const;
    PropertyTypeBookmark* bookmarkById(const QString& id) const;
    PropertyTypeBookmark* bookmarkAt(int row) const;

    /// The stored inactive types of the bookmark of that name; *code 1, or -1 (and no types)
    /// when there is none.
    PropertyTypeStates statesOfBookmark(const QString& name, int* code) const;
    /// For the bookmark of the ID, the types of each domain that it does not hold inactive;
    /// *code as above.
    PropertyTypeStates statesOfBookmarkById(const QString& id, int* code) const;
    /// The types of each domain of the tree that are not among the bookmark's inactive ones.
    PropertyTypeStates collectPropertyTypesByKeys(
        const PropertyTypeBookmark& bookmark, int* ok) const;

    /// Deletes every bookmark.
    virtual void clear();
    /// Makes every type active, then the bookmark's types inactive; false when no bookmark has
    /// the name (nothing changes then).
    virtual bool activateBookmark(const QString& name);
    virtual bool activateBookmarkById(const QString& id);

    QStringList headerLabels() const override;
    /// Bookmarks are not found by the text search.
    QString rowSearchText(int row) const override;

signals:
    void bookmarkActivated(const QString& name);

private:
    bool activate(const PropertyTypeBookmark* bookmark);

    PropertyTypeModel_Model* m_tree;
};

} // namespace model
