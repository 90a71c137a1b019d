// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/IPropertyListModel.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/values/PropertyTypeKey.h"

#include "basic/TableModel.h"

#include <QList>
#include <QSet>
#include <QString>

namespace model {

class TableColumnsModel;

/// The property types of one domain as a table, with the user's marks per type: active (only
/// active types can be shown as columns of the domain's object trees) and equal check. It learns
/// the types from the property providers added to it and lists them again whenever one of them
/// announces a change. Marks are kept by key text, so a type that goes and comes back keeps
/// them. Changes of the marks are held while an update is open and announced once, when the
/// outermost update ends; then the column models of the domain hide the columns of types that
/// became inactive. As a property list its marked entries are the active types. Before it sorts
/// its rows the table makes itself current, and the orderings of propertyTypeOrderings.h ask the
/// current table for the marks. GUI thread only.
class PropertyTypeModel : public basic::TableModel,
                          public IPropertyConsumer,
                          public IPropertyListModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnNumber = 0,
        ColumnActive = 1,
        ColumnName = 2,
        ColumnDisplayName = 3,
        ColumnDataType = 4,
        ColumnUnit = 5,
        ColumnInheritable = 6,
        ColumnDomain = 7,
        ColumnEqualCheck = 8
    };

    explicit PropertyTypeModel(int domainType, QObject* parent = nullptr);
    /// Stops being the current table; the column models are not deleted.
    ~PropertyTypeModel() override;

    int domainType() const { return m_domainType; }
    /// The domain's label shown in the property type tree; empty until the project sets it.
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /// The domain's property types, in row order.
    const QList<PropertyTypeKey>& keys() const { return m_keys; }
    /// Replaces the list of types as a notice of the providers does: the table is reset, the
    /// column models rebuilt, and availablePropertyTypesChanged() emitted. The marks stay with
    /// their key texts.
    void setKeys(const QList<PropertyTypeKey>& keys);
    /// Every listed type.
    QSet<PropertyTypeKey> propertyTypeSet() const;
    /// The keys, in row order, whose registered type belongs to every domain of the mask.
    QList<PropertyTypeKey> keysForDomain(int domainMask) const;

    // Active types.

    /// True unless the type was made inactive.
    virtual bool isActive(const QString& keyText) const;
    /// The key texts of the active types in row order.
    QStringList activeKeyTexts() const;
    QSet<PropertyTypeKey> activeKeySet() const;
    QSet<PropertyTypeKey> inactiveKeySet() const;
    /// The number of types less the number of inactive marks (which may name types no longer
    /// listed).
    int activeCount() const { return m_keys.size() - m_inactiveKeyTexts.size(); }
    int inactiveCount() const { return m_inactiveKeyTexts.size(); }

    void setActive(const QString& keyText, bool active);
    /// Makes every type active, or every listed type inactive.
    void setAllActive(bool active);
    /// Flips the mark of each key.
    void toggleActive(const QList<PropertyTypeKey>& keys);
    void setKeysActive(const QSet<PropertyTypeKey>& keys, bool active);
    /// Opens an update of the active marks.
    void beginActiveUpdate();
    /// Closes one; the outermost hides, in every column model, the shown columns of inactive
    /// types, refreshes the column models and emits setActiveChanged(). Without an open update
    /// it does nothing.
    void endActiveUpdate();

    // Equal checks.

    /// True when the type's equal check is on.
    virtual bool isEqualCheck(const QString& keyText) const;
    /// Sets one mark without announcing it.
    virtual void setEqualCheck(const QString& keyText, bool on);
    /// Makes the marked set exactly the keys (on) or empty (off); emits setEqualCheckChanged().
    virtual void setEqualCheckKeys(const QList<PropertyTypeKey>& keys, bool on);
    /// Flips the mark of each key; emits setEqualCheckChanged().
    void toggleEqualCheck(const QList<PropertyTypeKey>& keys);

    // Column models of the domain's object trees (not owned); they add and remove themselves.

    QList<TableColumnsModel*> columnModels() const { return m_columnModels; }
    void addColumnModel(TableColumnsModel* model);
    /// Removes every occurrence.
    void removeColumnModel(TableColumnsModel* model);

    // Property consumer.

    /// Lists the providers' types again, once per update number.
    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override;
    void onPropertyValuesChanged(
        int updateNumber, const QList<IObject*>& objects, const QString& providerName) override;
    /// Adds the provider and lists the types again when it was not added yet.
    void addPropertyProvider(IPropertyProvider* provider, bool active) override;
    /// Removes the provider and lists the types again when it was there.
    void removePropertyProvider(IPropertyProvider* provider) override;
    /// The update number of the last notice handled; -1 before the first.
    int lastUpdateNumber() const { return m_lastUpdateNumber; }

    // Property list: marked entries are the active types.

    QStringList markedKeyTexts() const override { return activeKeyTexts(); }
    void unmarkAll() override { setAllActive(false); }
    void markAll() override { setAllActive(true); }
    void setMarked(const QStringList& keyTexts, bool active) override;
    void beginMarkUpdate() override { beginActiveUpdate(); }
    void endMarkUpdate() override { endActiveUpdate(); }

    // Table.

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_keys.size(); }
    /// Name, display text (when it differs from the name), data-type name and unit.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Orders the active types by the column and keeps the inactive ones after them in their
    /// former order. Columns 0 and 6 do not sort.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// Makes this table the one whose marks the orderings use.
    void makeCurrent() const;
    /// The current table, or null.
    static const PropertyTypeModel* current();

signals:
    void setActiveChanged();
    void setEqualCheckChanged();
    /// Declared for the property type tree; the column models repaint themselves when they
    /// change the inheritance of a type.
    void setInheritanceChanged();
    void availablePropertyTypesChanged();

private:
    /// Collects the providers' types and lists them.
    void rebuild();
    void endEqualCheckUpdate();

    int m_domainType;
    QString m_name;
    QList<PropertyTypeKey> m_keys;
    QSet<QString> m_inactiveKeyTexts;
    QSet<QString> m_equalCheckKeyTexts;
    int m_activeHold = 0;
    int m_equalCheckHold = 0;
    QList<TableColumnsModel*> m_columnModels;
    int m_lastUpdateNumber = -1;
};

} // namespace model
