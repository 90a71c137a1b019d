// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PropertyTypeBookmarkModel.h"

#include "model/filters/PropertyTypeModel_Model.h"
#include "model/values/PropertyTypeModel.h"

#include "basic/identifiers.h"
#include "basic/strings.h"

#include <QPixmap>

namespace model {

PropertyTypeBookmarkModel::PropertyTypeBookmarkModel(PropertyTypeModel_Model* tree, QObject* parent)
    : basic::TableModel(parent)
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
    PropertyTypeBookmark* added = bookmark.get();
    beginResetModelNested();
    m_bookmarks.push_back(std::move(bookmark));
    endResetModelNested();
    return added;
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::addBookmarkObject(
    std::unique_ptr<PropertyTypeBookmark> bookmark)
{
    if (!bookmark)
        return nullptr;
    PropertyTypeBookmark* added = bookmark.get();
    beginResetModelNested();
    bookmark->setName(uniqueName(bookmark->name()));
    m_bookmarks.push_back(std::move(bookmark));
    endResetModelNested();
    return added;
}

QString PropertyTypeBookmarkModel::uniqueName(const QString& name) const
{
    QSet<QString> names;
    for (const auto& bookmark : m_bookmarks)
        names.insert(bookmark->name());
    return basic::uniqueName(name, names, QLatin1Char('~'));
}

bool PropertyTypeBookmarkModel::removeBookmarkById(const QString& id)
{
    for (auto it = m_bookmarks.begin(); it != m_bookmarks.end(); ++it) {
        if ((*it)->id() != id)
            continue;
        beginResetModelNested();
        m_bookmarks.erase(it);
        endResetModelNested();
        return true;
    }
    return false;
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkByName(const QString& name) const
{
    for (const auto& bookmark : m_bookmarks) {
        if (bookmark->name() == name)
            return bookmark.get();
    }
    return nullptr;
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkById(const QString& id) const
{
    for (const auto& bookmark : m_bookmarks) {
        if (bookmark->id() == id)
            return bookmark.get();
    }
    return nullptr;
}

PropertyTypeBookmark* PropertyTypeBookmarkModel::bookmarkAt(int row) const
{
    return row >= 0 && row < itemCount() ? m_bookmarks[size_t(row)].get() : nullptr;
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

void PropertyTypeBookmarkModel::clear()
{
    beginResetModelNested();
    m_bookmarks.clear();
    endResetModelNested();
}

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

QVariant PropertyTypeBookmarkModel::data(const QModelIndex& index, int role) const
{
    const PropertyTypeBookmark* bookmark = index.isValid() ? bookmarkAt(index.row()) : nullptr;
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

QStringList PropertyTypeBookmarkModel::headerLabels() const
{
    static const QStringList labels = { tr("Name") };
    return labels;
}

void PropertyTypeBookmarkModel::swapRows(int first, int second)
{
    if (bookmarkAt(first) && bookmarkAt(second))
        std::swap(m_bookmarks[size_t(first)], m_bookmarks[size_t(second)]);
}

QString PropertyTypeBookmarkModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace model
