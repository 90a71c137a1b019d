// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>

namespace testSupport {

/// Drag data as the object trees make it: one row per text, under the first user role.
inline std::unique_ptr<QMimeData> dragData(const QStringList& texts)
{
    QStandardItemModel model;
    QModelIndexList rows;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(QStringLiteral("shown"));
        item->setData(text, Qt::UserRole);
        model.appendRow(item);
        rows << item->index();
    }
    return std::unique_ptr<QMimeData>(model.mimeData(rows));
}

/// A drag move over a view with the action and the keys held.
struct DragMove
{
    DragMove(const QStringList& texts, Qt::DropAction action, Qt::KeyboardModifiers keys)
        : data(dragData(texts))
        , event(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data.get(),
              Qt::LeftButton, keys, QEvent::DragMove)
    {
        event.setDropAction(action);
    }

    std::unique_ptr<QMimeData> data;
    QDropEvent event;
};

} // namespace testSupport

Q_DECLARE_METATYPE(Qt::DropAction)
