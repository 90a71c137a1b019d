// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QString>
#include <QVector>

class QTextStream;

namespace basic {
class IProgress;
}

namespace model {

struct ExportOptions;
class Element;
class IContainer;
class IContainerObject;
class IObjectHierarchy;
class IProject;

/// Writes the objects of an object tree that are selected in its project, as an HTML table that
/// spreadsheet programs read (string cells as text), as semicolon-separated CSV text, or as a
/// hierarchical HTML report down to a chosen depth with formula markers. A container becomes a
/// group row when something below it is written; rows carry hierarchical numbers ("1.2") that
/// count only the rows written. Values are the project's display values, with formulas
/// evaluated as the tree is set. Texts in HTML are escaped; CSV fields that hold a line break or
/// a double quote are quoted. One export object serves one call; GUI thread only.
class ObjectTableExport
{
public:
    explicit ObjectTableExport(IObjectHierarchy& tree);

    /// The HTML table of the columns below the start objects (the root when the list is
    /// empty; the list is then filled with it). abort (may be null) is read before each object.
    /// False without project (nothing written) or when aborted (the text is incomplete).
    bool exportToHtml(const ExportOptions& options, QTextStream& stream,
        const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
        const bool* abort, basic::IProgress* progress);
    /// The same as CSV: a line of column titles, a line of data type names, then the rows.
    bool exportToCsv(const ExportOptions& options, QTextStream& stream,
        const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
        const bool* abort, basic::IProgress* progress);
    /// An HTML table fragment: a header row per start object and their members down to the
    /// options' depth. Stops when more than rowLimit rows (when above 0) were counted. False
    /// without project or when the sink cancelled.
    bool generateReport(QTextStream& stream, const ExportOptions& options,
        const QVector<PropertyTypeKey>& columns, const QVector<IContainerObject*>& startObjects,
        int rowLimit, basic::IProgress* progress);

private:
    enum class Format { Html, Csv };

    bool exportTable(Format format, const ExportOptions& options, QTextStream& stream,
        const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
        const bool* abort, basic::IProgress* progress);
    /// Writes the rows of the container's members into out; false when aborted.
    bool writeMembers(IContainer* container, const QString& prefix, QString& out);
    QString tableRow(IContainerObject* entry, const QString& number, const QString& rowStart);
    QString tableCells(IContainerObject* entry);
    /// The cell text of an object for a column, unescaped.
    QString valueText(IContainerObject* entry, const PropertyTypeKey& key);
    /// Whether the member's row is written: elements when selected, other members always.
    bool isSelected(IContainerObject* entry) const;

    bool writeReportRows(const QVector<IContainerObject*>& entries, int level, QString& out);
    QString reportRow(IContainerObject* entry, Element* element, int level);
    QString formulaMarker(IContainerObject* entry, const PropertyTypeKey& key);

    IObjectHierarchy& m_tree;
    IProject* m_project;
    // The state of the running call.
    Format m_format = Format::Html;
    const ExportOptions* m_options = nullptr;
    QVector<PropertyTypeKey> m_columns;
    const bool* m_abort = nullptr;
    basic::IProgress* m_progress = nullptr;
    int m_rowCounter = 0;
    int m_reportCounter = 0;
    int m_rowLimit = -1;
};

} // namespace model
