// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace basic {
class IProgress;
}

namespace model {
class IContainer;
class IdIndexMapper;
class IdReplacementMap;
} // namespace model

namespace domainGeometry3D {

class ISetFileOwner;
class SelectionSetsContainer;
class SmartSetContainer;

/// "%1/%2.set": the folder of the separately stored sets of a project.
QString setFolderPath(const QString& projectDirectory, const QString& projectName);
/// "%1.set.xml" with the 16-bit hash of the set ID in decimal: the name a set's own file gets
/// unless another set of the project already uses it.
QString hashedSetFileName(const QString& setId);
/// Whether a file name kept in a set file may be opened: a plain name, no folder part, not "."
/// or "..", no control characters.
bool isPlainSetFileName(const QString& fileName);
/// The path of the set's own file: the name it was last written or read under, else the
/// hashed name.
QString setFilePath(const ISetFileOwner& owner, const SelectionSetsContainer& set);

/// Writes the set's own file when it changed (changeState above 1) through a side file, and
/// answers the file name to record as "fn". A new set takes the hashed name, or the next free
/// number when another set of the project (or a file of the folder) has it. When the file
/// cannot be written, the result is negative and the answer is the name the set had before
/// (empty for a set never written); the set stays changed.
QString writeSelectionSetFile(
    ISetFileOwner& owner, basic::ErrorCode& result, SelectionSetsContainer& set);

/// Writes the content of a "container" element: a "set" with the index texts of the referenced
/// elements, then one "container" per sub-set (separately stored ones through their own file
/// and "fn"; one that could not be written and has no earlier file is written inline). Smart
/// sets met are appended to smartSets. A failed own-file write is kept in failures (the first
/// one), so the caller's save reports it.
void writeSetContent(QXmlStreamWriter& writer, SelectionSetsContainer& set,
    QList<SmartSetContainer*>& smartSets, const model::IdIndexMapper& mapper, ISetFileOwner& owner,
    basic::ErrorCode& failures);

/// Fills an existing set from its own file: code 1, -1 when the file cannot be opened, -2 when
/// its XML is broken (what was read before stays). The sink, when given, gets the lines.
void readSelectionSets(ISetFileOwner& owner, basic::ErrorCode& result, SelectionSetsContainer& set,
    basic::IProgress* progress);

/// Creates the set of the "container" element at the reader's position below the parent and
/// reads its content; smart sets are entered in smartSets by ID. With newIds the set gets a
/// fresh ID and ids records the replacement. Element references that find nothing add to
/// missing. Null when the reader is not on a "container" start element.
SelectionSetsContainer* readContainer(QXmlStreamReader& reader, model::IdReplacementMap& ids,
    SelectionSetsContainer* parent, ISetFileOwner& owner,
    QHash<QString, SmartSetContainer*>& smartSets, bool newIds, int& missing);

/// Appends references to the elements listed in the "set" element at the reader's position;
/// each ID (an empty one too) that finds no element adds 1 to missing.
void readSet(QXmlStreamReader& reader, SelectionSetsContainer& set,
    const model::IdReplacementMap& ids, const ISetFileOwner& owner, int& missing);

/// The set's own file and the files of the separately stored sets named in it, at any depth.
void collectSetFiles(const ISetFileOwner& owner, basic::ErrorCode& result,
    const SelectionSetsContainer& set, QList<QFileInfo>& files);

/// Deletes every entry of the set folder that belongs to no separately stored set of the
/// project: code 1 and the deleted names joined by ";", or -1 at the first entry that cannot be
/// deleted (with the names deleted before).
basic::ErrorCode removeStaleSetFiles(const ISetFileOwner& owner);

/// Appends every selection set below the container (smart sets too), each before the sets
/// below it; maxDepth 0 has no limit.
void collectSelectionSets(
    model::IContainer* container, QList<SelectionSetsContainer*>& sets, int depth, int maxDepth);
/// The same for smart sets only.
void collectSmartSets(
    model::IContainer* container, QList<SmartSetContainer*>& sets, int depth, int maxDepth);

/// Numbers, in child order, the IDs of what the set's children stand for, descending into
/// sub-sets stored inline.
void collectSetIds(const SelectionSetsContainer& set, model::IdIndexMapper& mapper);

} // namespace domainGeometry3D
