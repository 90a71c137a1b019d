// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>

namespace basic {
class IProgressDelegate;
}

namespace domainBim {

class PropertyCode;
class PropertyCodeModel;

/// Writes the codes, in list order, as a property programs file "PropertyProgramList" with the
/// registered name, data type, display text, unit, caching and inheritance of each and the
/// source texts of its three programs. The file is replaced only when written whole. Code 1;
/// -2 for an empty file name, -1 when the file cannot be opened, basic::fileNotWrittenCode when
/// it could not be written in full; each with a log line to the sink.
basic::ErrorCode writePropertyPrograms(
    const QString& fileName, const QList<PropertyCode*>& codes, basic::IProgressDelegate& log);

/// Adds the script property types of a property programs file (also the older
/// "propertyProgram" elements with only a value program) to the table; names already taken get
/// a "~(n)" suffix. Code 1; -1 for a missing or unreadable file; -6 for an XML error, with the
/// types read before it kept.
basic::ErrorCode readPropertyPrograms(
    const QString& fileName, PropertyCodeModel& codes, basic::IProgressDelegate& log);

} // namespace domainBim
