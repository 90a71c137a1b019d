// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {
class IdIndexMapper;
class IdReplacementMap;
} // namespace model

namespace domainGeometry3D {

class SmartSetContainer;

/// Writes "smRuleList": per smart set, in list order, a "smartSet" element with the set's ID as
/// the mapper's index text, its "groupConfig" and one "ruleItem" per rule.
void writeRuleList(QXmlStreamWriter& writer, const model::IdIndexMapper& mapper,
    const QList<SmartSetContainer*>& smartSets);

/// Reads an "smRuleList" element from the reader's position to its end. Each "smartSet" ID is
/// mapped back through the file's IDs and looked up among the smart sets read from the same
/// file; its "groupConfig" attributes each replace a field only when present and valid, and
/// each "ruleItem" is appended to its rules (filters come back active). The rules of a smart set
/// that is not found are dropped, as are items of unknown type.
void readRuleList(QXmlStreamReader& reader, const model::IdReplacementMap& ids,
    const QHash<QString, SmartSetContainer*>& smartSets);

} // namespace domainGeometry3D
