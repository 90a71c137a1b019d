// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include "basic/strings.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/elements/GeometryBaseElement.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QSize>

#include <utility>

namespace domainGeometry3D {

namespace {

/// Point texts of the table: 3 decimals shown, 6 when edited.
constexpr int shownDecimals = 3;
constexpr int editedDecimals = 6;

QString withNonBreakingHyphens(const QString& text)
{
    QString result = text.toHtmlEscaped();
    result.replace(QLatin1Char('-'), QStringLiteral("&#8209;"));
    return result;
}

QString objectsToolTip(const CuttingLine& line)
{
    QString html = QStringLiteral("<html><span style=\"white-space:nowrap;\"><b>")
        + QCoreApplication::translate("CuttingObjectsModel", "Cut") + QStringLiteral(" ID: ")
        + withNonBreakingHyphens(line.id) + QStringLiteral("</b></span>");
    const QSet<GeometryBaseElement*> objects = line.objects();
    if (!objects.isEmpty()) {
        html += QStringLiteral("<hr><table cellpadding=\"2\"><tr><th align=\"left\">Name</th>"
                               "<th align=\"left\">ID</th></tr>");
        for (const GeometryBaseElement* object : objects) {
            const QString cell
                = QStringLiteral("<td style=\"white-space: nowrap; text-align: left\">");
            html += QStringLiteral("<tr>") + cell + withNonBreakingHyphens(object->name())
                + QStringLiteral("</td>") + cell + withNonBreakingHyphens(object->id())
                + QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</html>");
}

/// The mode of a text of the table: the translated mode names, perpendicular for any other.
int modeOfText(const QString& text)
{
    for (int mode = CuttingLine::Horizontal; mode <= CuttingLine::Alignment; ++mode) {
        if (text == CuttingLine::modeText(mode))
            return mode;
    }
    return CuttingLine::Perpendicular;
}

bool sharesObject(const QSet<GeometryBaseElement*>& a, const QSet<GeometryBaseElement*>& b)
{
    return a.intersects(b);
}

} // namespace

CuttingObjectsProxyModel::CuttingObjectsProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

bool CuttingObjectsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* source = qobject_cast<const CuttingObjectsModel*>(sourceModel());
    const CuttingLine* line = source ? source->lineAt(sourceRow) : nullptr;
    return line && sharesObject(source->focusObjects(), line->objects());
}

CuttingObjectsModel::CuttingObjectsModel(Project* project, QObject* parent)
    : basic::TableModel(parent)
    , m_project(project)
    , m_proxy(std::make_unique<CuttingObjectsProxyModel>())
{
    m_proxy->setSourceModel(this);
    connect(this, &QAbstractItemModel::modelReset, this, &CuttingObjectsModel::dumpModel);
}

CuttingObjectsModel::~CuttingObjectsModel()
{
    m_proxy.reset();
    qDeleteAll(m_lines);
}

void CuttingObjectsModel::setFocusObjects(const QSet<GeometryBaseElement*>& objects)
{
    m_focusObjects = objects;
    m_proxy->invalidate();
}

// --- The lines ---

CuttingLine* CuttingObjectsModel::lineAt(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines.at(row) : nullptr;
}

CuttingLine* CuttingObjectsModel::addLine(std::unique_ptr<CuttingLine> line)
{
    if (!line)
        return nullptr;
    beginResetModelNested();
    m_lines.append(line.release());
    endResetModelNested();
    return m_lines.last();
}

CuttingLine* CuttingObjectsModel::newLine() { return addLine(std::make_unique<CuttingLine>()); }

void CuttingObjectsModel::clear()
{
    beginResetModelNested();
    qDeleteAll(m_lines);
    m_lines.clear();
    endResetModelNested();
}

void CuttingObjectsModel::removeLines(const QList<CuttingLine*>& lines)
{
    if (lines.isEmpty())
        return;
    beginResetModelNested();
    for (CuttingLine* line : lines)
        m_lines.removeAll(line);
    endResetModelNested();
}

void CuttingObjectsModel::removeObjects(const QList<model::Element*>& elements)
{
    QSet<GeometryBaseElement*> removed;
    for (model::Element* element : elements) {
        if (auto* object = dynamic_cast<GeometryBaseElement*>(element))
            removed.insert(object);
    }
    QList<CuttingLine*> emptied;
    for (CuttingLine* line : qAsConst(m_lines)) {
        line->objectSet().subtract(removed);
        if (line->objectSet().isEmpty())
            emptied.append(line);
    }
    removeLines(emptied);
    qDeleteAll(emptied);
}

void CuttingObjectsModel::linesOfObject(
    const GeometryBaseElement* object, QList<CuttingLine*>& lines) const
{
    auto* key = const_cast<GeometryBaseElement*>(object);
    for (CuttingLine* line : m_lines) {
        if (line->objectSet().contains(key))
            lines.append(line);
    }
}

// --- As a table ---

QVariant CuttingObjectsModel::data(const QModelIndex& index, int role) const
{
    const CuttingLine* line = index.isValid() ? lineAt(index.row()) : nullptr;
    if (!line)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const int decimals = role == Qt::DisplayRole ? shownDecimals : editedDecimals;
        switch (column) {
        case ColumnObjects:
            return line->objects().size();
        case ColumnStart:
            return line->start.toString(decimals, QLatin1Char(';'));
        case ColumnEnd:
            return line->end.toString(decimals, QLatin1Char(';'));
        case ColumnRelative:
            return basic::yesNoText(line->relative);
        case ColumnMode: {
            const QString text = CuttingLine::modeText(line->mode);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        case ColumnDistance: {
            if (line->mode == CuttingLine::Vertical)
                return QVariant();
            const QString text = QStringLiteral("%L1").arg(line->distance, 0, 'f', 3);
            return line->mode == CuttingLine::Horizontal ? QStringLiteral("dz:") + text : text;
        }
        case ColumnCreated:
            return line->created.toString(Qt::ISODate);
        case ColumnCreatedBy:
            return line->createdBy;
        case ColumnComment:
            return line->comment;
        default:
            return QVariant();
        }
    }
    case Qt::ToolTipRole:
        if (column == ColumnObjects)
            return objectsToolTip(*line);
        if (!line->isValid())
            return QCoreApplication::translate("CuttingObjectsModel", "Invalid Cutting Line");
        if (column == ColumnStart || column == ColumnEnd) {
            const geometry3D::Point& point = column == ColumnStart ? line->start : line->end;
            return QStringLiteral("(%1)").arg(point.toString(editedDecimals, QLatin1Char(';')));
        }
        return QVariant();
    case Qt::BackgroundRole:
        return line->active ? QVariant(QBrush(QColor(255, 180, 20, 255))) : QVariant();
    case Qt::ForegroundRole:
        if (!line->isValid())
            return QBrush(Qt::red);
        return QBrush(line->objects().contains(m_focusObjects) ? Qt::black : Qt::gray);
    case Qt::SizeHintRole:
        return column == ColumnObjects ? QVariant(QSize(24, 22)) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CuttingObjectsModel::flags(const QModelIndex& index) const
{
    const CuttingLine* line = index.isValid() ? lineAt(index.row()) : nullptr;
    if (!line)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = basic::TableModel::flags(index);
    const bool locked = sharesObject(line->objects(), m_focusObjects)
        || index.column() == ColumnObjects
        || (index.column() == ColumnDistance && line->mode == CuttingLine::Vertical);
    if (locked)
        result &= ~Qt::ItemIsEditable;
    else
        result |= Qt::ItemIsEditable;
    return result;
}

bool CuttingObjectsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CuttingLine* line = index.isValid() ? lineAt(index.row()) : nullptr;
    if (!line || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    bool geometryChanged = false;
    switch (index.column()) {
    case ColumnStart:
    case ColumnEnd: {
        bool ok = false;
        const geometry3D::Point point = geometry3D::Point::fromString(text, QLatin1Char(';'), &ok);
        if (!ok)
            return false;
        if (index.column() == ColumnStart)
            line->setStart(point);
        else
            line->setEnd(point);
        geometryChanged = true;
        break;
    }
    case ColumnRelative: {
        const bool relative = basic::isYesText(text);
        if (relative == line->relative)
            return false;
        line->relative = relative;
        break;
    }
    case ColumnMode: {
        const int mode = modeOfText(text);
        if (mode == line->mode)
            return false;
        line->mode = mode;
        geometryChanged = true;
        break;
    }
    case ColumnDistance: {
        // A percentage is recognised but has no meaning yet: nothing is stored.
        if (text.endsWith(QLatin1Char('%')))
            return false;
        bool ok = false;
        const double distance = text.toDouble(&ok);
        if (!ok || distance < 0.0 || distance > line->start.distance(line->end))
            return false;
        line->distance = distance;
        geometryChanged = true;
        break;
    }
    case ColumnComment:
        if (text == line->comment)
            return false;
        line->comment = text;
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    if (geometryChanged)
        emit cuttingLineUpdated(line);
    return true;
}

void CuttingObjectsModel::sort(int column, Qt::SortOrder order)
{
    const bool descending = order == Qt::DescendingOrder;
    const auto sortBy = [this, descending](auto key) {
        sortAllItems(m_lines, [&key, descending](const CuttingLine* a, const CuttingLine* b) {
            return descending ? key(*b) < key(*a) : key(*a) < key(*b);
        });
    };
    switch (column) {
    case ColumnObjects:
        sortBy([](const CuttingLine& line) { return line.objects().size(); });
        break;
    case ColumnRelative:
        sortBy([](const CuttingLine& line) { return int(line.relative); });
        break;
    case ColumnMode:
        sortBy([](const CuttingLine& line) { return line.mode; });
        break;
    case ColumnDistance:
        sortBy([](const CuttingLine& line) { return line.distance; });
        break;
    case ColumnCreated:
        sortBy([](const CuttingLine& line) { return line.created; });
        break;
    case ColumnCreatedBy:
        sortBy([](const CuttingLine& line) { return line.createdBy; });
        break;
    case ColumnComment:
        sortBy([](const CuttingLine& line) { return line.comment; });
        break;
    default:
        break;
    }
}

QStringList CuttingObjectsModel::headerLabels() const
{
    // Translated once and kept for the run, as every view of the table shows the same texts.
    static const QStringList labels = [] {
        const char* const texts[] = { "#Objects", "Start", "End", "Relative", "Mode", "Distance",
            "Created", "CreatedBy", "Comment" };
        QStringList list;
        for (const char* text : texts)
            list << QCoreApplication::translate("CuttingObjectsModel", text);
        return list;
    }();
    return labels;
}

void CuttingObjectsModel::swapRows(int first, int second)
{
    if (lineAt(first) && lineAt(second))
        m_lines.swapItemsAt(first, second);
}

QString CuttingObjectsModel::rowSearchText(int row) const
{
    const CuttingLine* line = lineAt(row);
    if (!line)
        return QString();
    QStringList ids;
    const QSet<GeometryBaseElement*> objects = line->objects();
    for (const GeometryBaseElement* object : objects)
        ids << object->id();
    return ids.join(QLatin1Char(' '));
}

void CuttingObjectsModel::onCuttingLineUpdated(CuttingLine* line)
{
    const int row = rowOf(line);
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace domainGeometry3D
