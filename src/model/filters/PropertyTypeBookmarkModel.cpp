// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PropertyTypeBookmarkModel.h"

#include "model/filters/PropertyTypeModel_Model.h"
#include "model/values/PropertyTypeModel.h"

#include "basic/identifiers.h"

namespace model {

PropertyTypeBookmarkModel::PropertyTypeBookmarkModel(PropertyTypeModel_Model* tree, QObject* parent)
    : BookmarkListModel(Resets::Nested, parent)
    , m_tree(tree)
{ }

PropertyTypeBookmarkModel::~PropertyTypeBookmarkModel() = default;

PropertyTypeBookmark* PropertyTypeBookmarkModel::addBookmark(
    const QString& name, int bookmarkType, const QString& id)
{
    if (name.isEmpty() || bookmarkByName(name))
        return nullptr;
    auto bookmark = std::make_unique<PropertyTypeBookmark>(
        id.isEmpty() ? basic::newUuidString() : id, name, bookmarkType);
    if (m_tree)
        bookmark->setStates(m_tree->collectInactivePropertyTypes());
    return static_cast<PropertyTypeBookmark*>(appendBookmark(std::move(bookmark)));
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::addBookmarkObject(
    std::unique_ptr<PropertyTypeBookmark> bookmark)
{
    return static_cast<PropertyTypeBookmark*>(appendUnderUniqueName(std::move(bookmark)));
}

bool PropertyTypeBookmarkModel::removeBookmarkById(const QString& id)
{
    const int row = rowOfId(id);
    if (row < 0)
        return false;
    deleteBookmarkInRow(row);
    return true;
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkByName(const QString& name) const
{
    return bookmarkAt(rowOfName(name));
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkById(const QString& id) const
{
    return bookmarkAt(rowOfId(id));
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkAt(int row) const
{
    // The list holds nothing but property-type bookmarks.
    return static_cast<PropertyTypeBookmark*>(bookmarkInRow(row));
}

PropertyTypeStates PropertyTypeBookmarkModel::statesOfBookmark(const QString& name, int* code) const
{
    const PropertyTypeBookmark* bookmark = bookmarkByName(name);
    if (code)
        *code = bookmark ? 1 : -1;
    return bookmark ? bookmark->states() : PropertyTypeStates();
}

PropertyTypeStates PropertyTypeBookmarkModel::statesOfBookmarkById(
    const QString& id, int* code) const
{
    const PropertyTypeBookmark* bookmark = bookmarkById(id);
    if (code)
        *code = bookmark ? 1 : -1;
    if (!bookmark)
        return PropertyTypeStates();
    int ok = 0;
    return collectPropertyTypesByKeys(*bookmark, &ok);
}

PropertyTypeStates PropertyTypeBookmarkModel::collectPropertyTypesByKeys(
    const PropertyTypeBookmark& bookmark, int* ok) const
{
    PropertyTypeStates result;
    const PropertyTypeStates all
        = m_tree ? m_tree->collectAllPropertyTypes() : PropertyTypeStates();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QSet<PropertyTypeKey> inactive = bookmark.states().value(it.key());
        QSet<PropertyTypeKey>& kept = result[it.key()];
        for (const PropertyTypeKey& key : it.value()) {
            if (!inactive.contains(key))
                kept.insert(key);
        }
    }
    if (ok)
        *ok = 1;
    return result;
}

void PropertyTypeBookmarkModel::clear() { deleteAllBookmarks(); }

bool PropertyTypeBookmarkModel::activate(const PropertyTypeBookmark* bookmark)
{
    if (!bookmark || !m_tree)
        return false;
    m_tree->setAllPropertyTypesActive(true);
    m_tree->setPropertyTypesActive(bookmark->states(), false);
    return true;
}

bool PropertyTypeBookmarkModel::activateBookmark(const QString& name)
{
    return activate(bookmarkByName(name));
}

bool PropertyTypeBookmarkModel::activateBookmarkById(const QString& id)
{
    return activate(bookmarkById(id));
}

QStringList PropertyTypeBookmarkModel::headerLabels() const
{
    static const QStringList labels = { tr("Name") };
    return labels;
}

QString PropertyTypeBookmarkModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace model
