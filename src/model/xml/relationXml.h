// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {

class IContainer;
class IObject;
class IProject;
class IdIndexMapper;
class IdReplacementMap;

// The XML form of a project's links to the objects of a partner project: "relationSection" with
// an "IDMapping" that numbers every object written and one "relation" whose "eMap" elements hold
// one link group each (source, creator, stamps and the targets' numbers).

/// Writes the links of the project's tree elements (only those whose IDs are in ids, when ids is
/// not empty) and, with includeUnresolved, the links kept by ID whose objects were missing.
void writeRelationSection(
    QXmlStreamWriter& writer, IProject& project, const QSet<QString>& ids, bool includeUnresolved);
/// One "eMap" per link group of the source.
void writeElementLinks(
    QXmlStreamWriter& writer, const IObject& source, IProject& project, const IdIndexMapper& refs);
/// One "eMap": the stamps are written only when set.
void writeElementMap(QXmlStreamWriter& writer, const QString& sourceId,
    const QSet<QString>& targetIds, const IdIndexMapper& refs, const QDateTime& created,
    const QString& createdBy, const QDateTime& updated, const QString& updatedBy);
/// Numbers the linked members below the container (at any depth) and their targets.
void numberLinkedObjects(
    IContainer* container, IProject& project, const QSet<QString>& ids, IdIndexMapper& refs);

/// Reads a "relationSection" into the project's link set: sources are the project's elements,
/// targets the partner's. With keepUnresolved, links whose objects are missing are kept by ID.
/// result: 1.
void readRelationSection(QXmlStreamReader& reader, IProject& project, IProject& partner,
    const IdReplacementMap& ids, int* result, bool keepUnresolved);
/// Reads one "relation" within one transaction of the link set. An "eMap" without targets is
/// passed over.
void readRelation(QXmlStreamReader& reader, IProject& project, IProject& partner,
    const IdReplacementMap& ids, int* result, bool keepUnresolved);

} // namespace model
