// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/PropertyTypeBookmark.h"
#include "model/filters/PropertyTypeBookmarkModel.h"

#include <QAbstractItemModel>
#include <QList>

namespace model {

class PropertyTypeModel;

/// The property types of all domains of the project as one tree with a row per domain, and the
/// operations that act on every domain at once: making all types active or inactive, changing
/// one type in the domains of a mask, and collecting or applying sets of types per domain (which
/// the property-type bookmarks it holds are made of).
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

    /// Adds a domain row for the domain's model (not owned).
    void addPropertyTypeModel(PropertyTypeModel* model);
    /// The domains' models in row order.
    QList<PropertyTypeModel*> propertyTypeModels() const { return m_models; }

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

    // The item model: one row per domain.

    QModelIndex index(
        int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    virtual QStringList headerLabels() const;

public slots:
    /// Nested resets of the domains reach the views as one.
    void onBeginResetModel();
    void onEndResetModel();
    void onResetModel();
    /// Repaint every row.
    void onActiveChanged();
    void onEqualCheckChanged();
    void onInheritanceChanged();

private:
    QList<PropertyTypeModel*> m_models;
    PropertyTypeBookmarkModel m_bookmarks;
    int m_resetDepth = 0;
};

} // namespace model
