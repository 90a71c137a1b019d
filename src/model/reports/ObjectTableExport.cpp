// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reports/ObjectTableExport.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/project/statusWalks.h"
#include "model/reports/ExportOptions.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/IProgress.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextStream>

namespace model {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("model::IObjectHierarchy", text);
}

QString escaped(const QString& text) { return basic::xmlEscape(text); }

/// The title of a column: the display text of its registered type; empty when it has none.
QString columnTitle(const PropertyTypeKey& key, bool* registered)
{
    const PropertyType* type = findPropertyType(key);
    *registered = type != nullptr;
    return type ? type->displayText() : QString();
}

/// One CSV field: a semicolon inside becomes an apostrophe; a field that holds a line break or
/// a double quote is quoted, its quotes doubled, so it cannot break its row.
QString csvField(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char(';'), QLatin1Char('\''));
    if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || field.contains(QLatin1Char('"'))) {
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field + QLatin1Char(';');
}

QString childNumber(const QString& prefix, int position)
{
    const QString own = QString::number(position);
    return prefix.isEmpty() ? own : prefix + QLatin1Char('.') + own;
}

/// Cells that always show their value: the object's name and ID.
bool isIdentityKey(const PropertyTypeKey& key)
{
    const QString& name = key.name();
    return name == objectNamePropertyName || name == legacyNamePropertyName
        || name == objectIdPropertyName || name == legacyIdPropertyName;
}

QString repeated(const QString& text, int count)
{
    return count > 0 ? text.repeated(count) : QString();
}

const QString emptyCell = QStringLiteral("<td/>");

} // namespace

ObjectTableExport::ObjectTableExport(IObjectHierarchy& tree)
    : m_tree(tree)
    , m_project(tree.project())
{ }

bool ObjectTableExport::exportToHtml(const ExportOptions& options, QTextStream& stream,
    const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
    const bool* abort, basic::IProgress* progress)
{
    return exportTable(Format::Html, options, stream, columns, startObjects, abort, progress);
}

bool ObjectTableExport::exportToCsv(const ExportOptions& options, QTextStream& stream,
    const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
    const bool* abort, basic::IProgress* progress)
{
    return exportTable(Format::Csv, options, stream, columns, startObjects, abort, progress);
}

bool ObjectTableExport::exportTable(Format format, const ExportOptions& options,
    QTextStream& stream, const QVector<PropertyTypeKey>& columns,
    QVector<IContainerObject*>& startObjects, const bool* abort, basic::IProgress* progress)
{
    if (!m_project)
        return false;
    m_format = format;
    m_options = &options;
    m_columns = columns;
    m_abort = abort;
    m_progress = progress;
    m_rowCounter = 0;
    const bool html = format == Format::Html;
    if (progress)
        progress->statusMessage(
            html ? tr("Start export to HTML ...") : tr("Start export to CSV ..."));
    IContainer* root = m_tree.rootContainer();
    if (startObjects.isEmpty() && root)
        startObjects.append(root);

    QString head;
    if (html) {
        head += QStringLiteral("<html><head><style> .xlText {mso-number-format:'\\@';} </style>");
        head += QStringLiteral(
            "<style><!--table .xlText {mso-number-format:'\\@'; } --></style></head><body>");
        head += QStringLiteral("<table cellspacing=\"2\" cellpadding=\"4\">\n");
        head += QStringLiteral("<tr bgcolor=\"#d0d0d0\">");
        if (options.ordinalNumbers)
            head += QStringLiteral("<td>OZ</td>");
        for (const PropertyTypeKey& key : columns) {
            bool registered = false;
            const QString title = columnTitle(key, &registered);
            head += QStringLiteral("<td>") + (registered ? escaped(title) : QStringLiteral("--"))
                + QStringLiteral("</td>");
        }
        head += QStringLiteral("</tr>\n");
    } else {
        QString names;
        QString types;
        if (options.ordinalNumbers) {
            names += QStringLiteral("OZ;");
            types += QStringLiteral("xs:string;");
        }
        for (const PropertyTypeKey& key : columns) {
            bool registered = false;
            names += csvField(columnTitle(key, &registered));
            types += dataTypeToString(key.dataType()) + QLatin1Char(';');
        }
        head += names + QLatin1Char('\n') + types + QLatin1Char('\n');
    }
    stream << head;

    const bool numbered = startObjects.size() > 1;
    for (int i = 0; i < startObjects.size(); ++i) {
        IContainerObject* start = startObjects.at(i);
        if (!start)
            continue;
        if (!html)
            m_rowCounter = 0;
        const QString number = numbered ? QString::number(i + 1) : QString();
        QString rows;
        if (start != root) {
            if (html) {
                rows += QStringLiteral("<tr bgcolor=\"#b3b3b3\">");
                if (options.ordinalNumbers)
                    rows += number.isEmpty()
                        ? QStringLiteral("<td></td>")
                        : QStringLiteral("<td>[") + number + QStringLiteral("]</td>");
                rows += tableCells(start) + QStringLiteral("</tr>");
            } else {
                if (options.ordinalNumbers)
                    rows += QLatin1Char('\'') + number + QLatin1Char(';');
                rows += tableCells(start) + QLatin1Char('\n');
            }
        }
        const bool complete = !dynamic_cast<IContainer*>(start)
            || writeMembers(dynamic_cast<IContainer*>(start), number, rows);
        stream << rows;
        if (!complete)
            return false;
    }
    if (html)
        stream << QStringLiteral("</table></body>\n");
    if (progress)
        progress->statusMessage(
            html ? tr("Export to HTML finished.") : tr("Export to CSV finished."));
    return true;
}

bool ObjectTableExport::writeMembers(IContainer* container, const QString& prefix, QString& out)
{
    int written = 0;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        if (m_abort && *m_abort)
            return false;
        if (m_progress && m_rowCounter % 5 == 0) {
            const IObject* object = child->object();
            m_progress->statusMessage(
                tr("%1 %2 ...").arg(m_rowCounter).arg(object ? object->name() : QString()));
        }
        const QString number = childNumber(prefix, written + 1);
        auto* inner = dynamic_cast<IContainer*>(child);
        QString buffer;
        if (inner && !writeMembers(inner, number, buffer)) {
            out += buffer;
            return false;
        }
        if (!buffer.isEmpty()) {
            if (m_format == Format::Html) {
                out += tableRow(child, number, QStringLiteral("<tr bgcolor=\"#d1d1d1\">"));
            } else {
                ++m_rowCounter;
                out += tableRow(child, number, QString());
            }
            out += buffer;
            ++written;
        } else if (isSelected(child)) {
            ++m_rowCounter;
            QString rowStart;
            if (m_format == Format::Html)
                rowStart = m_rowCounter % 2 == 1 ? QStringLiteral("<tr bgcolor=\"#f3f3f3\">")
                                                 : QStringLiteral("<tr>");
            out += tableRow(child, number, rowStart);
            ++written;
        }
    }
    return true;
}

QString ObjectTableExport::tableRow(
    IContainerObject* entry, const QString& number, const QString& rowStart)
{
    QString row;
    if (m_format == Format::Html) {
        row += rowStart;
        if (m_options->ordinalNumbers)
            row += QStringLiteral("<td>[") + number + QStringLiteral("]</td>");
        row += tableCells(entry) + QStringLiteral("</tr>");
    } else {
        if (m_options->ordinalNumbers)
            row += QStringLiteral("' ") + number + QLatin1Char(';');
        row += tableCells(entry) + QLatin1Char('\n');
    }
    return row;
}

QString ObjectTableExport::tableCells(IContainerObject* entry)
{
    const bool selected = isSelected(entry);
    QString cells;
    for (const PropertyTypeKey& key : qAsConst(m_columns)) {
        const QString value = selected || isIdentityKey(key) ? valueText(entry, key) : QString();
        if (m_format == Format::Html) {
            cells += key.dataType() == DataTypeString ? QStringLiteral("<td class='xlText'>")
                                                      : QStringLiteral("<td>");
            cells += escaped(value) + QStringLiteral("</td>");
        } else {
            cells += csvField(value);
        }
    }
    return cells;
}

QString ObjectTableExport::valueText(IContainerObject* entry, const PropertyTypeKey& key)
{
    IObject* object = entry ? entry->object() : nullptr;
    if (!object)
        return QString();
    // The name and ID columns show the object itself, whichever provider holds its values.
    if (key.name() == objectNamePropertyName || key.name() == legacyNamePropertyName)
        return object->name();
    if (key.name() == objectIdPropertyName || key.name() == legacyIdPropertyName)
        return object->id();
    QSet<QString> visited;
    bool inherited = false;
    return m_project
        ->evaluatedValue(object, key, m_tree.evaluateFormulas(), true, &inherited, true, visited)
        .toString();
}

bool ObjectTableExport::isSelected(IContainerObject* entry) const
{
    auto* element = entry ? dynamic_cast<Element*>(entry->object()) : nullptr;
    return !element || m_project->selection(element) >= 1;
}

bool ObjectTableExport::generateReport(QTextStream& stream, const ExportOptions& options,
    const QVector<PropertyTypeKey>& columns, const QVector<IContainerObject*>& startObjects,
    int rowLimit, basic::IProgress* progress)
{
    if (!m_project)
        return false;
    m_options = &options;
    m_columns = columns;
    m_progress = progress;
    m_rowLimit = rowLimit;
    m_reportCounter = 0;
    m_rowCounter = 0;
    QString rows;
    const bool complete = writeReportRows(startObjects, 0, rows);
    stream << QStringLiteral("<table width=\"100%\" cellspacing=\"2\" cellpadding=\"4\">\n") << rows
           << QStringLiteral("</table>");
    if (progress)
        progress->statusMessage(QString());
    return complete;
}

bool ObjectTableExport::writeReportRows(
    const QVector<IContainerObject*>& entries, int level, QString& out)
{
    const int depth = m_options->hierarchyDepth;
    if (level > depth || (m_rowLimit > 0 && m_rowCounter > m_rowLimit))
        return true;
    ++m_reportCounter;
    for (IContainerObject* entry : entries) {
        auto* element = entry ? dynamic_cast<Element*>(entry->object()) : nullptr;
        if (!element)
            continue;
        if (m_progress) {
            if (m_progress->isCanceled())
                return false;
            m_progress->statusMessage(tr("Generate Report %1 ...").arg(m_reportCounter));
        }
        auto* container = dynamic_cast<IContainer*>(entry);
        if (level == 0) {
            m_rowCounter = 0;
            out += QStringLiteral("<tr bgcolor=\"#888\">");
            out += QStringLiteral("<td colspan=\"%1\"><font color=\"#ffffff\">").arg(depth + 1)
                + escaped(element->name()) + QStringLiteral("</font></td>");
            for (const PropertyTypeKey& key : qAsConst(m_columns)) {
                bool registered = false;
                const QString title = columnTitle(key, &registered);
                out += QStringLiteral("<td colspan=\"2\"><font color=\"#ffffff\">")
                    + escaped(registered ? title : key.name()) + QStringLiteral("</font></td>");
            }
            out += QStringLiteral("</tr>");
        } else {
            const bool selected = m_project->selection(element) >= 1;
            if (!selected && !container)
                continue;
            if (selected || containsElementWithStatus(m_project, container, StatusSelected, true))
                out += reportRow(entry, element, level);
        }
        if (container) {
            QVector<IContainerObject*> members;
            for (int i = 0; i < container->count(); ++i)
                members.append(container->childAt(i));
            if (!writeReportRows(members, level + 1, out))
                return false;
        }
    }
    return true;
}

QString ObjectTableExport::reportRow(IContainerObject* entry, Element* element, int level)
{
    const int depth = m_options->hierarchyDepth;
    auto* container = dynamic_cast<IContainer*>(entry);
    const bool filled = container && container->count() > 0;
    const QString odd = QStringLiteral("<tr bgcolor=\"#f3f3f3\">");
    const QString even = QStringLiteral("<tr>");
    QString row;
    bool groupLayout = true;
    if (level == 1) {
        if (filled) {
            row += QStringLiteral("<tr bgcolor=\"#8cb450\">");
        } else {
            ++m_rowCounter;
            row += m_rowCounter % 2 == 1 ? odd : even;
        }
        m_rowCounter = 0;
    } else if (filled && (level < depth || depth < 2)) {
        row += QStringLiteral("<tr bgcolor=\"#bebebe\">");
        m_rowCounter = 0;
    } else {
        ++m_rowCounter;
        row += m_rowCounter % 2 == 1 ? odd : even;
        groupLayout = false;
    }

    const QString nameCell
        = QStringLiteral("<td>") + escaped(element->name()) + QStringLiteral("</td>");
    if (groupLayout) {
        row += repeated(emptyCell, level - 1) + nameCell + repeated(emptyCell, depth - level + 1);
    } else {
        // A running number only where the parent lists several plain selected members.
        bool numbered = false;
        IContainer* parent = entry->parent();
        if (container && parent) {
            int plain = 0;
            for (int i = 0; i < parent->count() && plain < 2; ++i) {
                IContainerObject* sibling = parent->childAt(i);
                auto* siblingElement
                    = sibling ? dynamic_cast<Element*>(sibling->object()) : nullptr;
                if (!siblingElement || m_project->selection(siblingElement) < 1)
                    continue;
                auto* siblingContainer = dynamic_cast<IContainer*>(sibling);
                if (!siblingContainer
                    || !containsElementWithStatus(
                        m_project, siblingContainer, StatusSelected, true))
                    ++plain;
            }
            numbered = plain >= 2;
        }
        row += numbered ? QStringLiteral("<td>%1.</td>").arg(m_rowCounter) : emptyCell;
        row += repeated(emptyCell, level - 2) + nameCell + repeated(emptyCell, depth - level);
        row += filled ? QStringLiteral("<td>(%1)</td>").arg(container->count()) : emptyCell;
    }
    for (const PropertyTypeKey& key : qAsConst(m_columns)) {
        row += QStringLiteral("<td>") + escaped(valueText(entry, key))
            + QStringLiteral("</td><td align=\"center\" width=\"20\">") + formulaMarker(entry, key)
            + QStringLiteral("</td>");
    }
    row += QStringLiteral("</tr>");
    return row;
}

QString ObjectTableExport::formulaMarker(IContainerObject* entry, const PropertyTypeKey& key)
{
    if (!m_tree.evaluateFormulas())
        return QString();
    bool inherited = false;
    const IProperty* property
        = m_project->property(entry, key.name(), key.dataType(), true, &inherited);
    const QString text = property ? property->value().toString() : QString();
    if (text.startsWith(QLatin1String("=SUM")))
        return QStringLiteral("&#931;");
    if (text == QLatin1String("=AVG"))
        return QStringLiteral("<font style=\"text-decoration: overline;\">x</font>");
    if (text.startsWith(QLatin1Char('=')))
        return QStringLiteral("&#402;");
    return QString();
}

} // namespace model
