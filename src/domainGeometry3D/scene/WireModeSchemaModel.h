// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/TableModel.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace basic {
class IUserQuestions;
}

namespace model {
class IObject;
class IProject;
} // namespace model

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

    void addElement(GeometricElement* element) { elements.insert(element); }
    void setElements(const QSet<GeometricElement*>& set) { elements = set; }
    /// The elements in the set's order.
    QList<GeometricElement*> elementList() const { return elements.values(); }
};

/// The list of the geometry project's wire-mode schemas, one row per schema (columns: an icon,
/// name, comment, number of elements). It owns the schemas and reads and writes the project's
/// ".wms.xml" file. Rows are not found by the text search. A rename to a name in use is told
/// through the user questions.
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
    /// Where a refused rename is told (not owned; none: nobody is told).
    void setUserQuestions(basic::IUserQuestions* questions) { m_questions = questions; }

    /// Writes every schema to the file through a side file, so a failed write keeps the
    /// earlier file; code -1 with "Could not open file [%1]" when it cannot be written.
    basic::ErrorCode saveWireModeSchemas(const QString& path) const;
    /// Writes the "wmsModel" document.
    void writeWireModeSchemas(QXmlStreamWriter& writer) const;
    /// Appends the schemas of the file, finding their elements in the project; code -1 with
    /// "Could not open file [%1]" when the file cannot be opened (nothing changes), else 1.
    basic::ErrorCode readWireModeSchemas(model::IProject& project, const QString& path);
    /// The same from a reader at the start of the document.
    void readWireModeSchemas(model::IProject& project, QXmlStreamReader& reader);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Renames (refusing an empty name silently and a name in use with a notice) or sets the
    /// comment; true when something changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// By name (lower-cased), comment or number of elements, stably.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return static_cast<int>(m_schemas.size()); }
    /// Empty for every row.
    QString rowSearchText(int row) const override;

private:
    bool isRow(int row) const { return row >= 0 && row < itemCount(); }

    std::vector<std::unique_ptr<WireModeSchema>> m_schemas;
    basic::IUserQuestions* m_questions = nullptr;
    mutable QStringList m_headerLabels;
};

} // namespace domainGeometry3D
