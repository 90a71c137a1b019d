// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/PropertyTypeBookmark.h"
#include "model/filters/PropertyTypeBookmarkModel.h"

#include <QAbstractItemModel>
#include <QList>

#include <memory>

namespace model {

class PropertyTypeModel;
class TreeItem;

/// The property types of all domains of the project as one tree: a row per domain, labelled with
/// the domain's name and showing whether all, some or none of its types are active, and below it
/// a row per type of the domain with its name, display name, active mark, data type, unit,
/// inheritance, domains and equal-check mark. Display names and units can be edited here. The
/// tree follows the domains' property type models: a domain's rows are rebuilt when its model
/// resets (after its types changed or it was sorted), and the tree repaints when marks or column
/// models change; its own edits repaint the column tables of the domains. It also holds the
/// operations that act on every domain at once: making all types active or inactive, changing
/// one type in the domains of a mask, and collecting or applying sets of types per domain (which
/// the property-type bookmarks it holds are made of). GUI thread only.
class PropertyTypeModel_Model : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnNumber = 0,
        ColumnName = 1,
        ColumnDisplayName = 2,
        ColumnActive = 3,
        ColumnDataType = 4,
        ColumnUnit = 5,
        ColumnInheritable = 6,
        ColumnDomain = 7,
        ColumnEqualCheck = 8
    };

    explicit PropertyTypeModel_Model(QObject* parent = nullptr);
    ~PropertyTypeModel_Model() override;

    /// Adds a domain row for the domain's model (not owned) and follows the model's signals and
    /// those of the column models registered with it now (later ones are not followed).
    void addPropertyTypeModel(PropertyTypeModel* model);
    /// The domains' models in row order; rows whose model went are skipped.
    QList<PropertyTypeModel*> propertyTypeModels() const;

    PropertyTypeBookmarkModel& bookmarks() { return m_bookmarks; }

    // Activation over all domains.

    void setAllPropertyTypesActive(bool active);
    /// Changes the type in every domain whose bits all lie in the mask; true when some domain
    /// took the change.
    bool setPropertyTypeActive(const PropertyTypeKey& key, int domainMask, bool active);
    /// Changes, in each domain, the types stored for its domain.
    void setPropertyTypesActive(const PropertyTypeStates& states, bool active);
    /// Every type of each domain; a later domain model of the same domain replaces an earlier.
    PropertyTypeStates collectAllPropertyTypes() const;
    PropertyTypeStates collectActivePropertyTypes() const;
    PropertyTypeStates collectInactivePropertyTypes() const;

    // The item model: domain rows with their type rows below.

    QModelIndex index(
        int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Sets the display name (column 2) or the unit (column 5) of a type row's registered type;
    /// false when the text is the current one, for unregistered types and other cells. A unit
    /// code the default catalogue does not list is entered in the unit registry.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Orders the type rows of every domain by the column (text columns ignoring case); the
    /// domain rows and the domains' models keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    virtual QStringList headerLabels() const;
    /// The index of the item in column 0; invalid for the root.
    QModelIndex indexOfItem(TreeItem* item) const;

public slots:
    /// Nested resets of the domains reach the views as one.
    void onBeginResetModel();
    void onEndResetModel();
    void onResetModel();
    /// Repaint every row.
    void onActiveChanged();
    void onEqualCheckChanged();
    void onInheritanceChanged();
    void onAvailablePropertyTypesChanged();

private:
    TreeItem* itemOf(const QModelIndex& index) const;
    /// The model of the item's domain: its own for a domain row, its parent's for a type row.
    PropertyTypeModel* domainModelOf(const TreeItem& item) const;
    QVariant domainRowData(const TreeItem& item, int column, int role) const;
    QVariant typeRowData(const TreeItem& item, int row, int column, int role) const;
    /// Tells the views that the cell and the name cell of its row changed.
    void announceEdit(const QModelIndex& index);
    /// Runs a change of active marks over the domains; the repaints that the domains and their
    /// column tables ask for meanwhile reach the views as one.
    template <typename Change> void changeActiveMarks(Change change);
    /// Repaints every row, or once the running change of active marks ends.
    void repaint();

    PropertyTypeBookmarkModel m_bookmarks;
    int m_resetDepth = 0;
    int m_repaintHold = 0;
    bool m_repaintHeld = false;
    std::unique_ptr<TreeItem> m_root;
};

} // namespace model
