// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/strings.h"
#include "basic/variantMap.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace basic {

namespace {

const QString userAttribute = QStringLiteral("user");
const QString dateAttribute = QStringLiteral("date");
const QString idAttribute = QStringLiteral("ID");
const QString listSuffix = QStringLiteral("list");
const QString listNodeSuffix = QStringLiteral("ListNode");

// The control characters XML 1.0 does not allow; TAB, LF and CR are allowed.
bool isXmlControlChar(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D;
}

} // namespace

void removeKeys(QVariantMap& map, const QStringList& keys)
{
    for (const QString& key : keys)
        map.remove(key);
}

QString listItemName(const QString& name)
{
    if (name.toLower().endsWith(listSuffix))
        return name.left(name.size() - listSuffix.size());
    return name + listNodeSuffix;
}

QString xmlEscape(const QString& text)
{
    QString result = text;
    // The ampersand goes first, so the entities inserted later are not escaped again.
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    result.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    result.replace(QLatin1Char('\t'), QLatin1String("&#09;"));
    result.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    result.replace(QLatin1Char('\r'), QLatin1String("&#xD;"));
    return result;
}

void removeXmlControlChars(QString& text)
{
    const auto end = std::remove_if(text.begin(), text.end(), isXmlControlChar);
    text.truncate(static_cast<int>(end - text.begin()));
}

void replaceXmlControlChars(QString& text, QChar replacement)
{
    for (QChar& c : text) {
        if (isXmlControlChar(c))
            c = replacement;
    }
}

void writeXmlText(QXmlStreamWriter& writer, const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        if (!pieces[i].isEmpty())
            writer.writeCharacters(pieces[i]);
    }
}

void writeXmlTextElement(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    writer.writeStartElement(name);
    writeXmlText(writer, text);
    writer.writeEndElement();
}

void writeUserDate(QXmlStreamWriter& writer)
{
    writer.writeAttribute(userAttribute, userName());
    writer.writeAttribute(dateAttribute,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

void writeSavedStamp(QXmlStreamWriter& writer)
{
    writer.writeAttribute(QStringLiteral("saved"),
        QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char('#') + userName());
}

QString xsiNamespace()
{
    static const QString uri = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    return uri;
}

QPair<QString, QString> readRootElementAndId(const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            return qMakePair(reader.qualifiedName().toString(),
                reader.attributes().value(idAttribute).toString());
        }
    }
    return qMakePair(QString(), QString());
}

} // namespace basic
