// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <QList>
#include <QString>

namespace datamodelIFC {

// Reading texts from the IFC engine. The engine hands out wide texts whose buffers it reuses
// after a few thousand further reads, so every text is copied into a QString at once. All of
// these expect the engine in Unicode string mode (setStringUnicode(1)).

/// A text pointer of the engine as a QString; empty for null.
QString engineText(const char16_t* text);
/// The attribute read as a text (enumerations keep their dots); empty when it is unset or the
/// instance is 0.
QString attributeText(ifcengine::SdaiInstance instance, const char* name);
/// The attribute read as an enumeration (without dots); empty when it is unset.
QString attributeEnum(ifcengine::SdaiInstance instance, const char* name);
/// The attribute read as an instance handle; 0 when it is unset.
ifcengine::SdaiInstance attributeInstance(ifcengine::SdaiInstance instance, const char* name);
/// The attribute read as an integer; fallback when it is unset.
qint64 attributeInteger(ifcengine::SdaiInstance instance, const char* name, qint64 fallback);
/// The attribute read as a text and converted to a number (a typed value through its value);
/// fallback when it is unset or no number.
double attributeNumber(ifcengine::SdaiInstance instance, const char* name, double fallback);
/// The attribute read as an aggregate handle; 0 when it is unset or no aggregate.
ifcengine::SdaiAggr attributeAggregate(ifcengine::SdaiInstance instance, const char* name);
/// The instance members of an aggregate in order (unset members as 0).
QList<ifcengine::SdaiInstance> aggregateInstances(ifcengine::SdaiAggr aggregate);
/// The instance members of an aggregate attribute in order; empty when it is unset.
QList<ifcengine::SdaiInstance> attributeInstances(
    ifcengine::SdaiInstance instance, const char* name);
/// The instances of exactly that entity in file order.
QList<ifcengine::SdaiInstance> extentInstances(ifcengine::SdaiModel model, const char* entityName);
/// The first instance of exactly that entity in file order; 0 when the file has none.
ifcengine::SdaiInstance firstInstanceOf(ifcengine::SdaiModel model, const char* entityName);

} // namespace datamodelIFC
