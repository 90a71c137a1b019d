// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dragdrop/itemModelDragData.h"

#include <QDataStream>
#include <QMap>
#include <QMimeData>
#include <QVariant>
#include <QXmlStreamReader>

#include <functional>

namespace model {

namespace {

/// Calls visit with the first-user-role text of every dragged row that has a non-empty one.
/// Reading stops at the end of the data or at the first row that is cut off or corrupt; the rows
/// before it count.
void forEachDraggedText(const QMimeData* data, const std::function<void(const QString&)>& visit)
{
    if (!data)
        return;
    const QStringList formats = data->formats();
    for (const QString& format : formats) {
        if (format != itemModelDragFormat)
            continue;
        const QByteArray bytes = data->data(format);
        QDataStream stream(bytes);
        while (!stream.atEnd()) {
            qint32 row = 0;
            qint32 column = 0;
            QMap<int, QVariant> roles;
            stream >> row >> column >> roles;
            if (stream.status() != QDataStream::Ok)
                break;
            const QString text = roles.value(Qt::UserRole).toString();
            if (!text.isEmpty())
                visit(text);
        }
    }
}

} // namespace

QSet<QString> itemModelDragTags(const QMimeData* data)
{
    QSet<QString> tags;
    forEachDraggedText(data, [&tags](const QString& text) {
        if (!text.startsWith(QLatin1Char('<')))
            return;
        const int end = text.indexOf(QLatin1Char('>'), 1);
        if (end > 0)
            tags.insert(text.left(end + 1));
    });
    return tags;
}

QHash<QString, QStringList> itemModelDragValues(const QMimeData* data)
{
    QHash<QString, QStringList> values;
    forEachDraggedText(data, [&values](const QString& text) {
        QXmlStreamReader reader(text);
        reader.readNext();
        while (!reader.atEnd() && !reader.hasError()) {
            if (!reader.isStartElement()) {
                reader.readNext();
                continue;
            }
            const QString name = reader.qualifiedName().toString();
            reader.readNext();
            // An element that starts with another element has no text of its own; that inner
            // element is looked at in the next round.
            const QString content = reader.isCharacters() ? reader.text().toString() : QString();
            QStringList& list = values[name];
            if (!list.contains(content))
                list.append(content);
            if (reader.isCharacters())
                reader.readNext();
        }
    });
    return values;
}

} // namespace model
