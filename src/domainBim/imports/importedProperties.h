// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {
class IModel;
class IProperty;
struct vqiPropertyData;
} // namespace model

namespace domainBim {

/// Turns a property record that a reader delivered into a value stored in the target model's
/// repository under elementId, with the property type registered (or found) for the domain: a
/// value of the record's data type, or for data type 0 a value of unknown type that keeps the
/// value's text and the record's type name. Returns the stored value (owned by the repository);
/// null, with nothing registered or stored, without a model and for a data type that is neither
/// 0 nor a known one.
model::IProperty* storeImportedProperty(model::IModel* target, int domain,
    const model::vqiPropertyData& record, const QString& elementId);

} // namespace domainBim
