// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace model {
class IObject;
}

namespace domainGeometry3D {

class GeometricElement;

/// A named, commented set of elements that the 3D view can show as wireframes again later. The
/// elements are not owned.
struct WireModeSchema
{
    QString id;
    QString name;
    QString comment;
    QSet<GeometricElement*> elements;
};

/// The list of the geometry project's wire-mode schemas, one row per schema (columns: an icon,
/// name, comment, number of elements). It owns the schemas. Rows are not found by the text
/// search.
class WireModeSchemaModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnIcon = 0, ColumnName = 1, ColumnComment = 2, ColumnElements = 3 };

    explicit WireModeSchemaModel(QObject* parent = nullptr);
    ~WireModeSchemaModel() override;

    /// Takes the schema over as the last row and resets the model; null is ignored.
    WireModeSchema* addSchema(std::unique_ptr<WireModeSchema> schema);
    /// The schema of the row; null outside the rows.
    WireModeSchema* schema(int row) const;
    /// The first schema named exactly so (letter case counts); null when none is.
    WireModeSchema* findSchema(const QString& name) const;
    /// Takes deleted elements out of every schema.
    void removeElements(const QList<model::IObject*>& objects);
    /// Destroys every schema.
    void clear();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return static_cast<int>(m_schemas.size()); }
    /// Empty for every row.
    QString rowSearchText(int row) const override;

private:
    bool isRow(int row) const { return row >= 0 && row < itemCount(); }

    std::vector<std::unique_ptr<WireModeSchema>> m_schemas;
};

} // namespace domainGeometry3D
