// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include "basic/TableModel.h"

#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

namespace model {

class TableColumnsItem;

/// The shown property columns of an object tree, in column order: the tree asks it which
/// property type a view column holds and which header text to show, and the column
/// configuration lists it so that the user can reorder and hide columns. The items belong to
/// the column model that embeds this list. Changes of the set of shown columns are held while a
/// visibility update is open and announced once by visibilityChanged(), when the outermost
/// update ends; changes of their order by orderChanged(). GUI thread only.
class TableColumnsVisibleModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnDataType = 1, ColumnUnit = 2 };

    explicit TableColumnsVisibleModel(QObject* parent = nullptr);
    ~TableColumnsVisibleModel() override;

    /// Keys of the columns that the object tree puts before the property columns (the object's
    /// name, for example); kept for the tree, never changed here.
    const QList<PropertyTypeKey>& leadingKeys() const { return m_leadingKeys; }
    void setLeadingKeys(const QList<PropertyTypeKey>& keys) { m_leadingKeys = keys; }
    /// Put before every header text; five spaces at first.
    const QString& headerPrefix() const { return m_headerPrefix; }
    void setHeaderPrefix(const QString& prefix) { m_headerPrefix = prefix; }

    /// The key of a column of the tree: a leading key, else a shown property column; an empty
    /// key (data type -1) past the end.
    PropertyTypeKey columnKey(int column) const;
    /// The position of the key text among the leading keys (only with includeLeading) followed
    /// by the shown columns; -1 when absent.
    int columnOfKeyText(const QString& keyText, bool includeLeading) const;
    /// The key texts of the shown columns in column order.
    QStringList visibleKeyTexts() const;
    QList<PropertyTypeKey> propertyTypeKeys() const;
    QList<TableColumnsItem*> items() const { return m_items; }
    /// Item i, or null outside the list.
    TableColumnsItem* itemAt(int i) const;
    /// One text per column of the tree, each beginning with the header prefix: the display text
    /// and unit of the registered type (withDisplayNames), else the name. Shown columns of
    /// unregistered types give no text.
    QStringList headerTexts(bool withDisplayNames) const;

    /// Forgets every item (the column model keeps them) and drops an open visibility update.
    /// Announces nothing: the caller resets.
    void clear();
    /// Appends the item unless it is listed; with notify inside a reset and a visibility update.
    void appendItem(TableColumnsItem* item, bool notify);
    /// Removes the item; with notify inside a reset and a visibility update when it was listed.
    void removeItem(TableColumnsItem* item, bool notify);

    // Commands on the rows selected in a view (indexes of column 0; others are passed over).

    /// Moves each selected column one place up, in the order given; a selected first column
    /// stays first while the others move past it. Emits orderChanged().
    void moveSelectedUp(const QModelIndexList& indexes);
    /// The mirror image of moveSelectedUp, visiting the indexes from the last.
    void moveSelectedDown(const QModelIndexList& indexes);
    /// Hides the selected columns (their items become hidden) inside one visibility update.
    void hideSelected(const QModelIndexList& indexes);

    void beginVisibilityUpdate();
    /// Closes one update; the outermost emits visibilityChanged(). Without an open update it
    /// does nothing.
    void endVisibilityUpdate();
    int visibilityHold() const { return m_visibilityHold; }

    // Table.

    /// The number of shown columns.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_items.size(); }
    /// The shown columns are not searched.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Orders the shown columns by name, data type or unit and emits orderChanged().
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void visibilityChanged();
    void orderChanged();

private:
    /// The rows of the indexes of column 0 inside the list, in the order given.
    QList<int> selectedRows(const QModelIndexList& indexes) const;

    QList<PropertyTypeKey> m_leadingKeys;
    QList<TableColumnsItem*> m_items;
    QString m_headerPrefix = QStringLiteral("     ");
    int m_visibilityHold = 0;
};

} // namespace model
