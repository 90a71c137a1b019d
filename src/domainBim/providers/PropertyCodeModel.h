// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"
#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QString>

namespace model {
class IPropertyProvider;
}

namespace domainBim {

class PropertyCode;

/// The script property types of one data provider as a table of name, display name, unit and
/// data type of their registered property types, editable in place and sortable by each column.
/// It owns the codes. Every addition, removal and edit tells the provider (when set) that its
/// property types changed; an edit that would give two codes the same key is refused with
/// dataError. GUI thread only.
class PropertyCodeModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, DisplayNameColumn, UnitColumn, DataTypeColumn };

    explicit PropertyCodeModel(QObject* parent = nullptr);
    ~PropertyCodeModel() override;

    /// The provider told about changes (not owned); null tells nobody.
    void setProvider(model::IPropertyProvider* provider) { m_provider = provider; }
    model::IPropertyProvider* provider() const { return m_provider; }

    /// The code of the row; null outside the list.
    PropertyCode* codeAt(int row) const;
    /// The first code with the key; null and row -1 when none.
    PropertyCode* findCode(const model::PropertyTypeKey& key, int* row = nullptr) const;
    bool hasKeyText(const QString& keyText) const;
    /// Appends a code whose name is made unique among the table's names ("Area~(2)", ...),
    /// registers its type as inheritable for the provider's domains with the unit, gives it the
    /// display name when that is set and differs from the name, and the value program. Returns
    /// the new row.
    int addPropertyScript(const QString& name, int dataType, const QString& displayName,
        const QString& valueCode, const QString& unit, bool caching);
    /// Removes the first code of the name and data type: 1, or 0 (and no notice) when none.
    int removePropertyScript(const QString& name, int dataType);
    /// Removes and deletes the code of the row; nothing outside the list.
    void removeRow(int row);
    /// Drops the results of the first code with the key.
    void clearCaches(const model::PropertyTypeKey& key);
    void clearAllCaches();
    /// Removes and deletes every code without telling the provider.
    void clear();
    const QList<PropertyCode*>& codes() const { return m_codes; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Sorts by the column's text in either order; codes whose type is not registered go last.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_codes.size(); }
    /// Key text, unit and display text; empty for a code whose type is not registered.
    QString rowSearchText(int row) const override;

signals:
    /// An edit of the cell was refused because another code has the key text.
    void dataError(const QModelIndex& index, const QString& keyText);

private:
    /// The domains of the provider's types; every domain without a provider.
    int providerDomains() const;
    void notifyProvider();

    QList<PropertyCode*> m_codes;
    model::IPropertyProvider* m_provider = nullptr;
};

} // namespace domainBim
