// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/TableModel.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {
class IObject;
class IdReplacementMap;
} // namespace model

namespace domainGeometry3D {

class ColorScheme;
class ColorSchemeSource;
class GeometricElement;
class Material;
class Project;

/// The list of the geometry project's colour schemes, one row per scheme (columns: name, legend
/// flag, number of mapped materials), and the operations that record, apply and reset them and
/// colour elements by property values. Applying a scheme changes the current materials of the
/// elements it lists, never of locked ones; resetting gives them their original materials back.
/// The list owns its schemes (except those of scheme sources), keeps them consistent when
/// elements or materials are deleted, and reads and writes the project's ".cs.xml" file; its
/// modified flag tells the project that the schemes need saving.
class ColorSchemeModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnLegend = 1, ColumnMaterials = 2 };

    /// The project is not owned; without one the list only holds schemes.
    explicit ColorSchemeModel(Project* project = nullptr, QObject* parent = nullptr);
    ~ColorSchemeModel() override;

    // --- The list ---

    /// Takes the scheme over as the last row and resets the model; null is ignored.
    ColorScheme* appendScheme(std::unique_ptr<ColorScheme> scheme);
    /// Shows the source's scheme as the last row (the source keeps it); null is ignored.
    void addSource(ColorSchemeSource* source);
    /// The scheme of the row; null outside the rows.
    ColorScheme* scheme(int row) const;
    /// The name of the row's scheme; empty outside the rows.
    QString schemeName(int row) const;
    /// The first scheme whose lower-cased name equals the lower-cased name; null when none does.
    ColorScheme* schemeByName(const QString& name) const;
    /// The first source whose scheme is named so, ignoring letter case; null when none is.
    ColorSchemeSource* sourceByName(const QString& name) const;
    /// The name of the scheme applied last; empty when none is.
    const QString& currentSchemeName() const { return m_currentSchemeName; }

    // --- Applying and recording ---

    /// Applies the scheme of the name (see the class comment); the scheme, or null when none
    /// has the name. Applying the current scheme again changes nothing while no element
    /// deviates from it; the empty name only forgets the current scheme.
    ColorScheme* applyColorScheme(const QString& name, bool notify);
    /// Every element that is not excluded goes back to its original material; then the empty
    /// scheme is applied.
    void resetColorScheme(const QSet<GeometricElement*>& excluded, bool notify);
    /// Records in the scheme every element that is not locked and shows another material than
    /// its original one, grouped by the material it shows.
    void updateColorScheme(ColorScheme* scheme, bool notify);
    /// A new scheme of exactly the name, with legend, recorded from the current materials.
    ColorScheme* createColorSchemeFromCurrentMaterials(const QString& name, bool apply);
    /// Colours the elements of each set below the selection set of the ID with a material
    /// named after the set's path, records that as a new scheme and applies it; the scheme's
    /// unique name, or "" when no selection set has the ID (the materials are reset then too).
    QString createColorScheme(const QString& containerId, const QString& name);
    /// Gives each geometric element of the objects (all of the project's for none) a material
    /// named after its value of the property, "(empty)" for none.
    void colorCode(
        const QList<model::IObject*>& objects, const QString& propertyName, int dataType);
    /// The same with materials named after the interval of the given size that holds the
    /// value, "[low/high]" with 3 decimals. False, with nothing changed, for a size of 0 or
    /// below.
    bool colorCodeNumber(const QList<model::IObject*>& objects, const QString& propertyName,
        int dataType, double intervalSize);

    // --- Removal ---

    /// Removes the scheme of the name; false for a source's scheme or an unknown name.
    bool deleteColorScheme(const QString& name);
    /// Takes the scheme out of the list and destroys it; when it was current, the empty scheme
    /// is applied with notification.
    void removeColorScheme(ColorScheme* scheme);
    /// Removes the mappings of the materials from every scheme (the material model calls it
    /// before it deletes them); the model counts as modified when anything was removed. The
    /// views are told in any case.
    void removeMaterials(const QList<Material*>& materials);
    /// Takes deleted elements out of every scheme; the model counts as modified and the views
    /// are told.
    void removeElements(const QList<model::IObject*>& objects);
    /// Destroys every scheme but those of sources; nothing is applied or modified afterwards.
    void clear();

    // --- The ".cs.xml" file ---

    /// Replaces the schemes by those of the document; the count read. The modified flag is
    /// clear afterwards.
    int readColorSchemes(QXmlStreamReader& reader, basic::ErrorCode& result);
    /// Adds the schemes of the document's "materialMappingList" to the list; the count read.
    /// Code 1 on success, -7 when the document ends early (what was read stays), -2 with a
    /// message for a broken ID mapping; skipped mappings of unknown materials are told in the
    /// message.
    int readMaterialMappingList(QXmlStreamReader& reader, basic::ErrorCode& result);
    /// Reads the "mms" elements of the "mmsList" at the reader's position; the number read.
    int readSchemeList(
        QXmlStreamReader& reader, const model::IdReplacementMap& ids, basic::ErrorCode& result);
    /// Writes the "materialMappingList" document of every scheme.
    void writeMaterialMappingList(QXmlStreamWriter& writer) const;
    /// Writes the schemes to the file through a side file, so a failed write keeps the earlier
    /// file; the modified flag is cleared only on success.
    basic::ErrorCode saveColorSchemes(const QString& path);

    // --- As a table ---

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Renames (refusing the internal name "reset", empty names and names in use with
    /// dataInputError) or sets the legend flag from the translated "yes".
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// By name (lower-cased), legend flag or number of materials, stably.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_schemes.size(); }
    /// The scheme's name.
    QString rowSearchText(int row) const override;

signals:
    /// A scheme was applied; the empty name when the colours went back to the original ones.
    void colorSchemeApplied(QString name);
    /// A scheme was renamed, its legend flag changed or its mappings recorded anew.
    void colorSchemeUpdated(QString name);
    /// A scheme is being removed; it still exists.
    void colorSchemeDeleted(QString name);
    /// An edit of the cell was refused for the reason.
    void dataInputError(QModelIndex index, QString msg);

private:
    bool isRow(int row) const { return row >= 0 && row < itemCount(); }
    bool isSourceScheme(const ColorScheme* scheme) const;
    /// Destroys the scheme unless a source owns it.
    void destroyScheme(ColorScheme* scheme);
    QSet<QString> schemeNames() const;
    /// The geometric elements among the objects, or all of the project's for none.
    QList<GeometricElement*> codedElements(const QList<model::IObject*>& objects) const;
    /// Gives each element the material of its label, found or created once per label.
    template <typename LabelOf>
    void colorByLabels(const QList<GeometricElement*>& elements, LabelOf labelOf);

    Project* m_project;
    QList<ColorScheme*> m_schemes;
    QList<ColorSchemeSource*> m_sources;
    QString m_currentSchemeName;
    mutable QStringList m_headerLabels;
};

} // namespace domainGeometry3D
