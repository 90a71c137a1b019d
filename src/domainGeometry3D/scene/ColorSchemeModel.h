// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QString>

#include <memory>
#include <vector>

namespace model {
class IObject;
}

namespace domainGeometry3D {

class ColorScheme;
class Material;

/// The list of the geometry project's colour schemes, one row per scheme (columns: name, legend
/// flag, number of mapped materials). It owns the schemes and keeps them consistent when
/// materials are deleted; its modified flag tells the project that the schemes need saving.
class ColorSchemeModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnLegend = 1, ColumnMaterials = 2 };

    explicit ColorSchemeModel(QObject* parent = nullptr);
    ~ColorSchemeModel() override;

    /// Takes the scheme over as the last row and resets the model; null is ignored.
    ColorScheme* appendScheme(std::unique_ptr<ColorScheme> scheme);
    /// The scheme of the row; null outside the rows.
    ColorScheme* scheme(int row) const;
    /// The name of the row's scheme; empty outside the rows.
    QString schemeName(int row) const;
    /// The first scheme whose lower-cased name equals the lower-cased name; null when none does.
    ColorScheme* schemeByName(const QString& name) const;
    /// Removes the mappings of the materials from every scheme (the material model calls it
    /// before it deletes them); the model counts as modified when anything was removed. The
    /// views are told in any case.
    void removeMaterials(const QList<Material*>& materials);
    /// Takes deleted elements out of every scheme; the model counts as modified and the views
    /// are told.
    void removeElements(const QList<model::IObject*>& objects);
    /// Destroys every scheme; nothing is applied or modified afterwards.
    void clear();
    /// The name of the scheme applied last; empty when none is.
    const QString& currentSchemeName() const { return m_currentSchemeName; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return static_cast<int>(m_schemes.size()); }
    /// The scheme's name.
    QString rowSearchText(int row) const override;

signals:
    /// A scheme was applied; the empty name when the colours went back to the original ones.
    void colorSchemeApplied(QString name);

private:
    bool isRow(int row) const { return row >= 0 && row < itemCount(); }

    std::vector<std::unique_ptr<ColorScheme>> m_schemes;
    QString m_currentSchemeName;
};

} // namespace domainGeometry3D
