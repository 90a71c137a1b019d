// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainRdbms {
class DataRDBMS;
}

namespace model {
class IModel;
}

namespace domainBim {

/// Copies the property values that the relational store keeps under the record key onto the
/// object with the target ID in the target model, each as a geometry import stores a property
/// record (see storeImportedProperty). False, with nothing changed, when either text is empty
/// or the store or the model is missing or the store is not open; true otherwise, also when the
/// key has no records.
bool applyStoredProperties(const QString& targetId, const QString& recordKey,
    const domainRdbms::DataRDBMS* store, model::IModel* targetModel);

} // namespace domainBim
