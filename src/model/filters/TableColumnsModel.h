// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/IPropertyListModel.h"
#include "model/filters/TableBookmarkModel.h"
#include "model/filters/TableColumnsVisibleModel.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/PropertyTypeKey.h"

#include "basic/TableModel.h"

#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace model {

class IProject;
class TableColumnsItem;

/// Which property columns an object tree of a domain shows: a table of every property type of
/// the domain, one row per type, with its visible, inheritance, active and equal-check marks,
/// for the column configuration; and, embedded, the ordered list of the shown columns that the
/// tree reads. It registers with the project's property type model, which rebuilds it when the
/// domain's types change and hides its columns of types that become inactive: a column of an
/// inactive type can be hidden but never shown. As a property list its marked entries are the
/// shown columns. It holds the saved column configurations of the table (TableBookmarkModel).
/// GUI thread only.
class TableColumnsModel : public basic::TableModel, public IPropertyListModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnVisible = 0,
        ColumnName = 1,
        ColumnDisplayName = 2,
        ColumnDataType = 3,
        ColumnUnit = 4,
        ColumnInheritable = 5,
        ColumnActive = 6,
        ColumnEqualCheck = 7
    };

    /// Registers with the project's property type model; the project may be null.
    explicit TableColumnsModel(IProject* project, QObject* parent = nullptr);
    /// Unregisters from the property type model.
    ~TableColumnsModel() override;

    IProject* project() const { return m_project; }
    /// The property type model that holds the active and equal-check marks; null without one.
    PropertyTypeModel* propertyTypeModel() const { return m_typeModel.data(); }
    /// The saved column configurations.
    TableBookmarkModel& bookmarks() { return m_bookmarks; }
    const TableBookmarkModel& bookmarks() const { return m_bookmarks; }
    TableColumnsVisibleModel& visibleColumns() { return m_visibleColumns; }
    const TableColumnsVisibleModel& visibleColumns() const { return m_visibleColumns; }

    /// One hidden row per type of the domain; the columns shown before whose types are still
    /// there and active are shown again, in their former order.
    void rebuild();
    /// Resets this table and the shown columns and emits tableUpdated().
    void refresh();
    /// Drops every row and shown column, and with clearBookmarks the saved configurations.
    void clear(bool clearBookmarks);

    /// The first item of the key text, or null.
    TableColumnsItem* findItem(const QString& keyText) const;
    /// The key text of the index's row; empty outside the rows.
    QString keyTextAt(const QModelIndex& index) const;
    QList<PropertyTypeKey> allKeys() const;
    /// Whether the type of the item is active (every type is without property type model).
    bool isActive(const TableColumnsItem& item) const;

    /// Shows or hides one column; with notify inside a reset and a visibility update of the
    /// shown columns. Nothing when the item is already so.
    void setItemVisible(TableColumnsItem* item, bool visible, bool notify);
    /// Shows or hides the columns of the key texts, in list order; texts of inactive or unknown
    /// types are passed over. With notify, one visibility update, then tableUpdated().
    void setKeysVisible(const QStringList& keyTexts, bool visible, bool notify);
    /// Shows the column of an active type; emits no tableUpdated() (callers refresh).
    void showColumn(const PropertyTypeKey& key);
    /// Hides the column; emits no tableUpdated() (callers refresh).
    void hideColumn(const PropertyTypeKey& key);
    /// Shows every hidden column of an active type.
    void showAllActive();

    // Commands on the rows selected in a view.

    /// Shows the selected hidden columns of active types, in the order given.
    void showSelected(const QModelIndexList& indexes);
    /// Hides the selected shown columns and shows the selected hidden ones of active types.
    void toggleVisibility(const QModelIndexList& indexes);
    /// Flips the active marks of the selected types in the property type model.
    void toggleActive(const QModelIndexList& indexes);
    /// Flips the inheritance of the row's registered type.
    void toggleInheritable(const QModelIndex& index);
    /// Flips the equal check of the row's type in the property type model.
    void toggleEqualCheck(const QModelIndex& index);

    // Property list: marked entries are the shown columns.

    /// The key texts of the shown columns in row order (not column order).
    QStringList markedKeyTexts() const override;
    void unmarkAll() override;
    /// Shows every column of an active type.
    void markAll() override;
    void setMarked(const QStringList& keyTexts, bool marked) override;
    void beginMarkUpdate() override { m_visibleColumns.beginVisibilityUpdate(); }
    void endMarkUpdate() override { m_visibleColumns.endVisibilityUpdate(); }

    // Table.

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return int(m_items.size()); }
    /// Name, data-type name, unit and display text, and "=" when the equal check is on.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Sets the display name of the row's registered type (column 2); true for a registered
    /// type, also when the text was already shown.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Orders the rows of active types by the column and keeps the inactive ones after them in
    /// their former order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    /// The rows or their marks changed.
    void tableUpdated();

private:
    TableColumnsItem* itemAtRow(int row) const;
    /// The items of the indexes' shown rows in the order given, each once.
    QList<TableColumnsItem*> selectedItems(const QModelIndexList& indexes) const;
    /// Runs a view command inside one visibility update and reset of both tables, then emits
    /// tableUpdated().
    template <class Command> void runViewCommand(Command command);

    std::vector<std::unique_ptr<TableColumnsItem>> m_items;
    TableBookmarkModel m_bookmarks;
    TableColumnsVisibleModel m_visibleColumns;
    IProject* m_project;
    QPointer<PropertyTypeModel> m_typeModel;
};

} // namespace model
