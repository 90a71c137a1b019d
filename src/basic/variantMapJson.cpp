// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>

namespace basic {

QVariantMap jsonToVariantMap(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return QVariantMap();
    return document.object().toVariantMap();
}

QVariant jsonToVariant(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return QVariant();
}

QVariantMap readJsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariantMap();
    const QByteArray bytes = file.readAll();
    // JSON files are UTF-8; a byte-order mark (UTF-8, UTF-16 or UTF-32) still selects its
    // encoding and is dropped, so files saved by editors that add one are read as well.
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForMib(106));
    return jsonToVariantMap(codec->toUnicode(bytes));
}

QString variantMapToJson(const QVariantMap& map, const QStringList* keys, bool indented)
{
    const QJsonDocument::JsonFormat format
        = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    if (!keys)
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(format));

    QVariantMap selected;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (keys->contains(it.key()))
            selected.insert(it.key(), it.value());
    }
    if (selected.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(selected)).toJson(format));
}

} // namespace basic
