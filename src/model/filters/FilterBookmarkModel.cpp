// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterBookmarkModel.h"

#include "model/values/dataTypes.h"

#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/variantMap.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace model {

namespace {

// The filter bookmark file.
const QString rootElement = QStringLiteral("filterlist");
const QString bookmarkElement = QStringLiteral("filterBM");
const QString nameAttribute = QStringLiteral("name");
const QString typeAttribute = QStringLiteral("bkmType");
const QString filterElement = QStringLiteral("filter");
const QString propertyNameAttribute = QStringLiteral("pName");
const QString dataTypeAttribute = QStringLiteral("pDatatype");
const QString patternAttribute = QStringLiteral("pattern");

const int cannotReadCode = -1;
const int xmlErrorCode = -2;

} // namespace

FilterBookmarkModel::FilterBookmarkModel(QObject* parent)
    : BookmarkListModel(Resets::Plain, parent)
{ }

FilterBookmarkModel::~FilterBookmarkModel() = default;

FilterBookmark* FilterBookmarkModel::addBookmark(
    const QString& name, int bookmarkType, const QList<Filter>& filters)
{
    auto bookmark = std::make_unique<FilterBookmark>(basic::newUuidString(), name, bookmarkType);
    bookmark->setFilters(filters);
    return static_cast<FilterBookmark*>(appendBookmark(std::move(bookmark)));
}

void FilterBookmarkModel::updateBookmark(
    int row, const QString& name, int bookmarkType, const QList<Filter>& filters)
{
    FilterBookmark* bookmark = bookmarkAt(row);
    if (!bookmark)
        return;
    bookmark->setName(name);
    bookmark->setFilters(filters);
    bookmark->setBookmarkType(bookmarkType);
    emit layoutChanged();
}

void FilterBookmarkModel::removeBookmark(int row) { deleteBookmarkInRow(row); }

void FilterBookmarkModel::clear() { deleteAllBookmarks(); }

FilterBookmark* FilterBookmarkModel::bookmarkAt(int row) const
{
    // The list holds nothing but filter bookmarks.
    return static_cast<FilterBookmark*>(bookmarkInRow(row));
}

basic::ErrorCode FilterBookmarkModel::writeBookmarks(
    const QString& fileName, int bookmarkType) const
{
    const auto writeDocument = [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(rootElement);
        writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
        basic::writeUserDate(writer);
        for (int row = 0; row < itemCount(); ++row) {
            const FilterBookmark* bookmark = bookmarkAt(row);
            if (bookmarkType != 0 && bookmark->bookmarkType() != bookmarkType)
                continue;
            writer.writeStartElement(bookmarkElement);
            writer.writeAttribute(nameAttribute, bookmark->name());
            writer.writeAttribute(typeAttribute, QString::number(bookmark->bookmarkType()));
            for (const Filter& filter : bookmark->filters()) {
                writer.writeEmptyElement(filterElement);
                writer.writeAttribute(propertyNameAttribute, filter.key.name());
                writer.writeAttribute(dataTypeAttribute, dataTypeToString(filter.key.dataType()));
                writer.writeAttribute(patternAttribute, filter.pattern);
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    };
    return basic::writeXmlFileSafely(
        fileName, writeDocument, tr("Cannot write the filter bookmarks to %1: %2"));
}

basic::ErrorCode FilterBookmarkModel::readBookmarks(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(cannotReadCode,
            tr("Cannot read the filter bookmarks from %1: %2").arg(fileName, file.errorString()));

    // The file is read whole before the list changes, so a damaged file adds nothing.
    std::vector<std::unique_ptr<ITypedBookmark>> read;
    std::unique_ptr<FilterBookmark> current;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!current && reader.name() == bookmarkElement) {
                current = std::make_unique<FilterBookmark>(basic::newUuidString(),
                    attributes.value(nameAttribute).toString(),
                    attributes.value(typeAttribute).toInt());
            } else if (current && reader.name() == filterElement) {
                current->filters().append(Filter(attributes.value(patternAttribute).toString(),
                    PropertyTypeKey(attributes.value(propertyNameAttribute).toString(),
                        dataTypeFromString(attributes.value(dataTypeAttribute).toString()))));
            }
        } else if (current && reader.isEndElement() && reader.name() == bookmarkElement) {
            read.push_back(std::move(current));
        }
    }

    if (current)
        return basic::ErrorCode(cannotReadCode,
            tr("The filter bookmark file %1 ends inside the bookmark '%2'.")
                .arg(fileName, current->name()));
    if (reader.hasError())
        return basic::ErrorCode(xmlErrorCode,
            tr("The filter bookmark file %1 is damaged (line %2): %3")
                .arg(fileName)
                .arg(reader.lineNumber())
                .arg(reader.errorString()));

    appendBookmarks(std::move(read));
    return basic::ErrorCode::success();
}

Qt::ItemFlags FilterBookmarkModel::flags(const QModelIndex& index) const
{
    return BookmarkListModel::flags(index) | Qt::ItemIsEditable;
}

QStringList FilterBookmarkModel::headerLabels() const
{
    static const QStringList labels = { tr("Name") };
    return labels;
}

QString FilterBookmarkModel::rowSearchText(int row) const
{
    const FilterBookmark* bookmark = bookmarkAt(row);
    return bookmark ? bookmark->name() : QString();
}

} // namespace model
