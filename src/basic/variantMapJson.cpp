// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>

namespace basic {

namespace {

// Qt's JSON writer passes every number through a double, which rounds integers beyond 2^53
// (IDs and counters). Such integers are handed to it as placeholder texts, which are then
// replaced by their exact digits. Qt's reader keeps 64-bit integers exact on its own.
class ExactIntegerWriter
{
public:
    QByteArray write(const QVariantMap& map, QJsonDocument::JsonFormat format)
    {
        // A text of the map could look like a placeholder itself: then a longer marker is taken.
        for (int length = 1;; ++length) {
            m_marker = QByteArray(length, '\x01') + QByteArrayLiteral("int");
            m_digits.clear();
            QVariantMap withPlaceholders = map;
            if (!replaceIntegers(withPlaceholders))
                return toJson(map, format);
            QByteArray json;
            if (restoreDigits(toJson(withPlaceholders, format), json))
                return json;
        }
    }

private:
    static QByteArray toJson(const QVariantMap& map, QJsonDocument::JsonFormat format)
    {
        return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(format);
    }

    static bool exceedsDouble(const QVariant& value, QByteArray& digits)
    {
        constexpr qint64 exactInDouble = qint64(1) << 53;
        switch (value.userType()) {
        case QMetaType::LongLong:
        case QMetaType::Long: {
            const qint64 v = value.toLongLong();
            if (v >= -exactInDouble && v <= exactInDouble)
                return false;
            digits = QByteArray::number(v);
            return true;
        }
        case QMetaType::ULongLong:
        case QMetaType::ULong: {
            const quint64 v = value.toULongLong();
            if (v <= quint64(exactInDouble))
                return false;
            digits = QByteArray::number(v);
            return true;
        }
        default:
            return false;
        }
    }

    /// Replaces every integer a double cannot hold by a placeholder; false when there is none.
    bool replaceIntegers(QVariant& value)
    {
        switch (value.userType()) {
        case QMetaType::QVariantMap:
            return replaceInside(value, value.toMap());
        case QMetaType::QVariantHash:
            return replaceInside(value, value.toHash());
        case QMetaType::QVariantList:
            return replaceInside(value, value.toList());
        default: {
            QByteArray digits;
            if (!exceedsDouble(value, digits))
                return false;
            value = QString::fromLatin1(m_marker + QByteArray::number(m_digits.size()));
            m_digits.append(digits);
            return true;
        }
        }
    }

    /// The same for every item of a map, hash or list.
    template <typename Items> bool replaceIntegers(Items& items)
    {
        bool any = false;
        for (QVariant& item : items)
            any = replaceIntegers(item) || any;
        return any;
    }

    /// The container value with its items replaced; false (and the value unchanged) when none was.
    template <typename Items> bool replaceInside(QVariant& value, Items items)
    {
        if (!replaceIntegers(items))
            return false;
        value = items;
        return true;
    }

    /// Puts the digits in place of the placeholders (each written as "\u0001...intN"); false
    /// when the text holds anything else that looks like one.
    bool restoreDigits(const QByteArray& json, QByteArray& result) const
    {
        QByteArray pattern = QByteArrayLiteral("\"");
        for (char c : m_marker)
            pattern += c == '\x01' ? QByteArrayLiteral("\\u0001") : QByteArray(1, c);
        QVector<bool> used(m_digits.size(), false);
        result.clear();
        int from = 0;
        for (int at = json.indexOf(pattern); at >= 0; at = json.indexOf(pattern, from)) {
            const int start = at + pattern.size();
            const int end = json.indexOf('"', start);
            bool ok = false;
            const int index = end < 0 ? -1 : json.mid(start, end - start).toInt(&ok);
            if (!ok || index < 0 || index >= m_digits.size() || used.at(index))
                return false;
            used[index] = true;
            result += json.mid(from, at - from);
            result += m_digits.at(index);
            from = end + 1;
        }
        result += json.mid(from);
        return !used.contains(false);
    }

    QByteArray m_marker;
    QList<QByteArray> m_digits;
};

QString toJsonText(const QVariantMap& map, bool indented)
{
    const QJsonDocument::JsonFormat format
        = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    return QString::fromUtf8(ExactIntegerWriter().write(map, format));
}

} // namespace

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
    if (!keys)
        return toJsonText(map, indented);

    QVariantMap selected;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (keys->contains(it.key()))
            selected.insert(it.key(), it.value());
    }
    if (selected.isEmpty())
        return QString();
    return toJsonText(selected, indented);
}

} // namespace basic
