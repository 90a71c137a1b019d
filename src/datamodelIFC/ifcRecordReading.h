// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcPropertyRecords.h"

#include "platform/ifcengine/engine.h"

#include <QString>
#include <QVariant>

namespace basic {
class IProgress;
}

namespace datamodelIFC {

// Small steps shared by the readers that turn attributes, definitions and relations into
// property records.

/// A record with its name, data type, value and unit.
IfcPropertyData propertyRecord(
    const QString& name, int dataType, const QVariant& value, const QString& unit = QString());
/// Reads the real attribute; false when it is unset (the engine left the preset lowest double).
bool readReal(ifcengine::SdaiInstance instance, const char* name, double& value);
/// Sets the sink's progress to (i + 1) / n for relation i of n; nothing without a sink.
void reportRelationProgress(basic::IProgress* progress, int i, int n);

} // namespace datamodelIFC
