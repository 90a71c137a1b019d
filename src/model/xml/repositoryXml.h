// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace basic {
class IProgress;
}

namespace model {

class IModel;
class IProperty;
class IdIndexMapper;
class IdReplacementMap;
class Repository;

// The XML form of a repository: an optional "IDMapping" that numbers the element IDs, the
// "propertyTypeSection" with one "ptype" per type and the "propertySection" whose "property"
// elements refer to elements and types by those numbers. The self-describing "property" form
// (name, data type and unit on every value) is shared with the model exchange formats.
// Readers start at the start element of their fragment and read to its end element, passing over
// elements they do not know.

/// What a self-describing "property" element holds.
struct XmlPropertyRecord
{
    QString name;
    /// The unit code, normalised against the default unit catalogue.
    QString unit;
    QVariant value;
    /// Already mapped through the reader's ID map.
    QString elementId;
    /// 0 when the "datatype" attribute named no known type.
    int dataType = 0;
    /// The raw "datatype" attribute when it named no known type.
    QString dataTypeText;
};

/// Writes one "repository" element. With an empty elementRefs the repository numbers its own
/// elements and writes the mapping; otherwise the caller's numbers are used and IDs the caller
/// did not number are written as they are. A non-empty ids limits the values to those elements.
/// result is left as the caller set it: writing cannot fail here.
void writeRepository(QXmlStreamWriter& writer, IdIndexMapper& elementRefs, Repository& repository,
    const QSet<QString>& ids, int* result);
/// Reads a "repository" element into the repository. New property types are registered for the
/// domain mask. References go through the file's own ID mapping, then through callerIds. result
/// is negative when the document is malformed or breaks off.
void readRepository(QXmlStreamReader& reader, int domain, IdReplacementMap& callerIds,
    Repository& repository, int* result);

/// One "IDMapping" element with an "ID" (k = number, v = ID) per mapped ID, by ascending ID.
void writeIdMapping(QXmlStreamWriter& writer, const IdIndexMapper& mapper);
/// Reads the "ID" children of an "IDMapping" element into map (number to ID). result: 1, or -1
/// when the document ends first. keysInFileOrder, when given, receives each key as it is read
/// (the map's own order is arbitrary).
void readIdMapping(QXmlStreamReader& reader, IdReplacementMap& map, int* result,
    QStringList* keysInFileOrder = nullptr);

/// One "ptype" per type; unregistered keys are registered on the spot. result: 1.
void writePropertyTypeSection(QXmlStreamWriter& writer, const IdIndexMapper& typeRefs,
    const QHash<QString, PropertyTypeKey>& types, int* result);
/// Registers the listed types for the domain mask, adds them to the repository (one update
/// level, so observers hear of them once) and maps the file's type numbers to their keys.
void readPropertyTypeSection(QXmlStreamReader& reader, int domain, Repository& repository,
    QHash<QString, PropertyTypeKey>& typeRefs);

/// One "property" per value, referring to element and type by number. result: 1.
void writePropertySection(QXmlStreamWriter& writer, const IdIndexMapper& elementRefs,
    const IdIndexMapper& typeRefs, const QHash<QString, QVector<IProperty*>>& values, int* result);
/// Stores the values of a "propertySection" in either form; result: 0.
void readPropertySection(QXmlStreamReader& reader, int domain, const IdReplacementMap& ids,
    Repository& repository, const QHash<QString, PropertyTypeKey>& typeRefs, int* result);
/// Stores the value of one "property" element that refers to its type by number; a type the
/// section did not list, or that is not registered, stores nothing.
void readPropertyByTypeRef(QXmlStreamReader& reader, Repository& repository,
    const IdReplacementMap& ids, const QHash<QString, PropertyTypeKey>& typeRefs);
/// Reads one self-describing "property" element.
void readPropertyRecord(
    QXmlStreamReader& reader, const IdReplacementMap& ids, XmlPropertyRecord& out);
/// Writes one self-describing "property" element for the value of the element.
void writePropertyElement(QXmlStreamWriter& writer, const IdIndexMapper& elementRefs,
    const IProperty* value, const QString& elementId);
/// The model's own values as a self-describing "propertySection" (version "1.3").
void writeModelPropertySection(QXmlStreamWriter& writer, const IModel& model,
    const IdIndexMapper& elementRefs, basic::IProgress* progress);

/// The value that a text stands for in a property of the data type: numbers and dates are
/// converted (a text beginning with "=" stays text, being a formula), IDs are mapped through ids,
/// everything else stays text. Numbers that do not convert give 0.
QVariant propertyValueFromXmlText(const QString& text, int dataType, const IdReplacementMap& ids);
/// The code as listed in the default unit catalogue; an unlisted code is registered and added
/// to the catalogue first. An empty code stays empty.
QString normalizedUnitCode(const QString& code);

} // namespace model
