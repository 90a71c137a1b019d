// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/links/LagInfo.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {

class FilterListModel;
class PatternListModel;
class PropertyModel;

// XML fragments of small settings objects that larger files embed: filter lists, pattern lists,
// the project property table and the lag of a task link. Readers start at the start element of
// their fragment.

/// One "filterList" with a "filter" (name, dt, pattern) per entry, in list order.
void writeFilterList(QXmlStreamWriter& writer, const FilterListModel& filters);
/// Appends a filter per "filter" element up to the end of the "filterList".
void readFilterList(QXmlStreamReader& reader, FilterListModel& filters);

/// One "patternList" with a "pattern" (pattern, comment) per entry, in list order.
void writePatternList(QXmlStreamWriter& writer, const PatternListModel& patterns);
/// Appends an entry per "pattern" element up to the end of the "patternList".
void readPatternList(QXmlStreamReader& reader, PatternListModel& patterns);

/// One "PropertyModel" with a "propRec" per record, in list order.
void writePropertyModel(QXmlStreamWriter& writer, const PropertyModel& properties);
/// Adds a record per "propRec" element, reading to the end of the document (the global project
/// properties file holds nothing else); names already used are made unique. result: 1, or -7
/// when the document is malformed.
void readPropertyModel(QXmlStreamReader& reader, PropertyModel& properties, int* result);

/// One empty "lag" element; the value is written so that it reads back exactly.
void writeLag(QXmlStreamWriter& writer, const LagInfo& lag);
/// The lag of the current "lag" start element; the reader is not moved. Missing or malformed
/// attributes give 0.
LagInfo readLag(const QXmlStreamReader& reader);

} // namespace model
