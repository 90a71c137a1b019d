// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace model {

class PropertyTypeModel;

/// A node of the property type tree: the invisible root, a domain row (which holds the domain's
/// property type model and rebuilds its type rows whenever that model resets), or a type row
/// (which holds one key). Each item is the Qt parent of its children and deletes them with
/// itself.
class TreeItem : public QObject
{
    Q_OBJECT

public:
    /// A type row, appended to the parent's children.
    TreeItem(TreeItem* parent, const PropertyTypeKey& key);
    /// A domain row, appended to the parent's children, or the root when both are null. A
    /// domain row fills its type rows at once and again after each reset of the model (not
    /// owned).
    TreeItem(TreeItem* parent, PropertyTypeModel* model);
    ~TreeItem() override;

    TreeItem* parentItem() const { return m_parent; }
    /// Child i, null outside the children.
    TreeItem* child(int i) const;
    int childCount() const { return m_children.size(); }
    /// 0 for the root, else the position among the parent's children (-1 when not found).
    int row() const;
    /// The type of a type row; an empty key for the root and the domain rows.
    const PropertyTypeKey& key() const { return m_key; }
    /// The model of a domain row; null for the others and after the model went.
    PropertyTypeModel* propertyTypeModel() const { return m_model; }
    bool isTypeRow() const { return m_typeRow; }

    /// Orders the children by a column of the tree (stable; other columns than 1 to 8 keep the
    /// order), then each child's children. Items with fewer than two children are left as they
    /// are. Values a row lacks (an unregistered type, a row without domain model) sort last in
    /// either direction.
    void sortChildren(int column, Qt::SortOrder order);

public slots:
    /// Replaces the type rows by one per shown row of the model, in the model's order; nothing
    /// for an item without model.
    void onPropertyTypeModelChanged();

private:
    TreeItem* m_parent;
    QList<TreeItem*> m_children;
    PropertyTypeKey m_key;
    QPointer<PropertyTypeModel> m_model;
    bool m_typeRow;
};

} // namespace model
