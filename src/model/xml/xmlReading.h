// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QXmlStreamReader>

namespace model {

/// Small reading steps shared by the data model's XML fragment readers. Names are compared by
/// their qualified name, as the fragments are written without namespaces.

/// The attribute's value, or an empty text when the element has no such attribute.
inline QString xmlAttribute(const QXmlStreamReader& reader, const QString& name)
{
    return reader.attributes().value(name).toString();
}

inline bool isStartOf(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isStartElement() && reader.qualifiedName() == name;
}

inline bool isEndOf(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isEndElement() && reader.qualifiedName() == name;
}

/// Reads tokens up to the end element of the fragment (or the end of the document) and calls
/// read() at every start element of the item name; read() may consume the item or leave it.
template <typename Read>
void readXmlItems(QXmlStreamReader& reader, const QString& fragment, const QString& item, Read read)
{
    while (!isEndOf(reader, fragment)) {
        reader.readNext();
        if (reader.atEnd())
            return;
        if (isStartOf(reader, item))
            read();
    }
}

} // namespace model
