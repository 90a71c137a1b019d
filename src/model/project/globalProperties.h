// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>
#include <QVariantMap>

namespace model {

class PropertyModel;

// The stored forms of the project's own properties: the file "<project>.prjProp.xml" beside the
// project file (root "GlobalProperties" holding one "PropertyModel"), which the property panel
// also imports and exports under any name, and the property-set form that goes into the
// relational project store.

/// Writes the table as a global properties file; the file is replaced only when written whole.
/// Code 1; -1 when the file cannot be opened for writing; basic::fileNotWrittenCode when it could
/// not be written in full (the earlier file stays).
basic::ErrorCode exportGlobalProperties(const PropertyModel& table, const QString& fileName);
/// Adds the records of the file to the table (names already used are made unique; nothing is
/// replaced). Code 1; -1 when the file cannot be read; -7 when it is not well-formed XML, in
/// which case the table is left unchanged.
basic::ErrorCode importGlobalProperties(PropertyModel& table, const QString& fileName);
/// The property-set form: under "PropertyRecordList" one map per record in table order; no
/// entry at all for an empty table.
QVariantMap globalPropertiesMap(const PropertyModel& table);

} // namespace model
