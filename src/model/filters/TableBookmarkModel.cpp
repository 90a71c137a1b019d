// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableBookmarkModel.h"

#include "model/filters/TableColumnsModel.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/variantMap.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace model {

namespace {

const int cannotReadCode = -1;
const int xmlErrorCode = -2;

const QString keySeparator = QStringLiteral("##");

/// A column of the older form "Height_xs:double" as the key text "Height##xs:double"; other
/// texts as they are.
QString currentKeyText(const QString& column)
{
    if (column.contains(keySeparator))
        return column;
    const int split = column.lastIndexOf(QLatin1Char('_'));
    if (split < 0)
        return column;
    return propertyTypeKeyString(column.left(split), dataTypeFromString(column.mid(split + 1)));
}

/// The columns of one bookmark of a bookmark file.
using NamedColumns = std::pair<QString, QStringList>;

/// The bookmarks of the file's lists in the order their names first appear, each name with the
/// columns of its last bookmark. Nothing is returned when the file fails.
basic::ErrorCode readNamedColumns(const QString& fileName, std::vector<NamedColumns>& out)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(cannotReadCode,
            TableBookmarkModel::tr("Cannot read the column bookmarks from %1: %2")
                .arg(fileName, file.errorString()));

    std::vector<NamedColumns> read;
    QHash<QString, size_t> positions;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!isStartOf(reader, xml::columnBookmarkList))
            continue;
        readXmlItems(reader, xml::columnBookmarkList, xml::columnBookmark, [&] {
            const QString name = xmlAttribute(reader, xml::name);
            QStringList columns;
            readXmlItems(reader, xml::columnBookmark, xml::column,
                [&] { columns.append(xmlAttribute(reader, xml::valueAttribute)); });
            const auto known = positions.constFind(name);
            if (known != positions.constEnd()) {
                read[known.value()].second = columns;
                return;
            }
            positions.insert(name, read.size());
            read.emplace_back(name, columns);
        });
    }
    if (reader.hasError())
        return basic::ErrorCode(xmlErrorCode,
            TableBookmarkModel::tr("The column bookmark file %1 is damaged (line %2): %3")
                .arg(fileName)
                .arg(reader.lineNumber())
                .arg(reader.errorString()));
    out = std::move(read);
    return basic::ErrorCode::success();
}

} // namespace

TableBookmarkModel::TableBookmarkModel(TableColumnsModel* columns, QObject* parent)
    : BookmarkListModel(Resets::Nested, parent)
    , m_columns(columns)
{ }

TableBookmarkModel::~TableBookmarkModel() = default;

TableColumnsBookmark* TableBookmarkModel::addBookmark(const QString& name, int bookmarkType)
{
    if (name.isEmpty() || rowOfName(name) >= 0)
        return nullptr;
    auto bookmark
        = std::make_unique<TableColumnsBookmark>(basic::newUuidString(), name, bookmarkType);
    bookmark->setColumns(shownColumns());
    return static_cast<TableColumnsBookmark*>(appendBookmark(std::move(bookmark)));
}

TableColumnsBookmark* TableBookmarkModel::addBookmarkWithColumns(
    const QString& name, int bookmarkType, const QStringList& columns)
{
    auto bookmark = std::make_unique<TableColumnsBookmark>(
        basic::newUuidString(), uniqueName(name), bookmarkType);
    bookmark->setColumns(columns);
    return static_cast<TableColumnsBookmark*>(appendBookmark(std::move(bookmark)));
}

TableColumnsBookmark* TableBookmarkModel::addBookmarkObject(
    std::unique_ptr<TableColumnsBookmark> bookmark)
{
    return static_cast<TableColumnsBookmark*>(appendUnderUniqueName(std::move(bookmark)));
}

bool TableBookmarkModel::removeBookmark(const QString& name)
{
    const int row = rowOfName(name);
    if (row < 0)
        return false;
    deleteBookmarkInRow(row);
    return true;
}

bool TableBookmarkModel::updateBookmark(const QString& name, int bookmarkType)
{
    TableColumnsBookmark* bookmark = bookmarkByName(name);
    if (!bookmark)
        return false;
    bookmark->setColumns(shownColumns());
    if (bookmarkType != BookmarkUntyped)
        bookmark->setBookmarkType(bookmarkType);
    emit bookmarkUpdated(name);
    return true;
}

QStringList TableBookmarkModel::bookmarkNames() const
{
    QStringList names;
    for (int row = 0; row < itemCount(); ++row)
        names.append(bookmarkAt(row)->name());
    return names;
}

TableColumnsBookmark* TableBookmarkModel::bookmarkByName(const QString& name) const
{
    return bookmarkAt(rowOfName(name));
}

TableColumnsBookmark* TableBookmarkModel::bookmarkAt(int row) const
{
    // The list holds nothing but column bookmarks.
    return static_cast<TableColumnsBookmark*>(bookmarkInRow(row));
}

void TableBookmarkModel::clear() { deleteAllBookmarks(); }

bool TableBookmarkModel::activateBookmark(const QString& name)
{
    const TableColumnsBookmark* bookmark = bookmarkByName(name);
    if (!bookmark)
        return false;
    if (m_columns) {
        m_columns->beginMarkUpdate();
        m_columns->unmarkAll();
        m_columns->setMarked(bookmark->columns(), true);
        m_columns->endMarkUpdate();
    }
    emit bookmarkActivated(name);
    return true;
}

basic::ErrorCode TableBookmarkModel::readBookmarks(
    QXmlStreamReader& reader, bool clearFirst, const QString& listElement)
{
    const QString list = listElement.isEmpty() ? xml::columnBookmarkList : listElement;
    std::vector<std::unique_ptr<TableColumnsBookmark>> read;
    readXmlItems(reader, list, xml::columnBookmark, [&] {
        bool ok = false;
        int type = xmlAttribute(reader, xml::bookmarkType).toInt(&ok);
        if (!ok || type == BookmarkUntyped)
            type = BookmarkGlobal;
        QString id = xmlAttribute(reader, xml::id);
        if (id.isEmpty())
            id = basic::newUuidString();
        auto bookmark
            = std::make_unique<TableColumnsBookmark>(id, xmlAttribute(reader, xml::name), type);
        readXmlItems(reader, xml::columnBookmark, xml::column, [&] {
            bookmark->columns().append(currentKeyText(xmlAttribute(reader, xml::valueAttribute)));
        });
        read.push_back(std::move(bookmark));
    });
    if (reader.hasError())
        return basic::ErrorCode(xmlErrorCode,
            tr("The column bookmarks are damaged (line %1): %2")
                .arg(reader.lineNumber())
                .arg(reader.errorString()));

    // Unique names are given in order, so each bookmark sees the names taken before it.
    beginChange();
    if (clearFirst)
        clear();
    for (auto& bookmark : read)
        addBookmarkObject(std::move(bookmark));
    endChange();
    return basic::ErrorCode::success();
}

void TableBookmarkModel::writeBookmarks(QXmlStreamWriter& writer, int bookmarkType) const
{
    writer.writeStartElement(xml::columnBookmarkList);
    QSet<QString> written;
    for (int row = 0; row < itemCount(); ++row) {
        const TableColumnsBookmark* bookmark = bookmarkAt(row);
        if (written.contains(bookmark->name()))
            continue;
        written.insert(bookmark->name());
        if (bookmarkType != BookmarkUntyped && bookmark->bookmarkType() != bookmarkType)
            continue;
        writer.writeStartElement(xml::columnBookmark);
        writer.writeAttribute(xml::id, bookmark->id());
        writer.writeAttribute(xml::name, bookmark->name());
        writer.writeAttribute(xml::bookmarkType, QString::number(bookmark->bookmarkType()));
        for (const QString& column : bookmark->columns()) {
            writer.writeEmptyElement(xml::column);
            writer.writeAttribute(xml::valueAttribute, column);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

basic::ErrorCode TableBookmarkModel::exportBookmarksToFile(
    const QString& fileName, int bookmarkType) const
{
    const auto writeDocument = [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(xml::bookmarkFile);
        writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
        writeBookmarks(writer, bookmarkType);
        writer.writeEndElement();
    };
    return basic::writeXmlFileSafely(
        fileName, writeDocument, tr("Cannot write the column bookmarks to %1: %2"));
}

basic::ErrorCode TableBookmarkModel::exportBookmarks(const QString& fileName) const
{
    return exportBookmarksToFile(fileName, BookmarkUntyped);
}

basic::ErrorCode TableBookmarkModel::readBookmarkFile(
    const QString& fileName, QHash<QString, QStringList>& out)
{
    std::vector<NamedColumns> read;
    const basic::ErrorCode result = readNamedColumns(fileName, read);
    for (const NamedColumns& bookmark : read)
        out.insert(bookmark.first, bookmark.second);
    return result;
}

basic::ErrorCode TableBookmarkModel::importBookmarks(const QString& fileName)
{
    std::vector<NamedColumns> read;
    const basic::ErrorCode result = readNamedColumns(fileName, read);
    if (result.failed())
        return result;
    // In the order of the file, so the unique names do not depend on hashing.
    beginChange();
    for (const NamedColumns& bookmark : read)
        addBookmarkWithColumns(bookmark.first, BookmarkUser, bookmark.second);
    endChange();
    return result;
}

QVariant TableBookmarkModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole) {
        const TableColumnsBookmark* bookmark
            = index.isValid() && index.column() == 0 ? bookmarkAt(index.row()) : nullptr;
        return bookmark ? QVariant(bookmark->columnsText()) : QVariant();
    }
    return BookmarkListModel::data(index, role);
}

void TableBookmarkModel::sort(int column, Qt::SortOrder order)
{
    Q_UNUSED(column)
    Q_UNUSED(order)
}

QStringList TableBookmarkModel::headerLabels() const
{
    static const QStringList labels = { tr("Name") };
    return labels;
}

QString TableBookmarkModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

QStringList TableBookmarkModel::shownColumns() const
{
    return m_columns ? m_columns->visibleColumns().visibleKeyTexts() : QStringList();
}

} // namespace model
