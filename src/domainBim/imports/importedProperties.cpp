// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/importedProperties.h"

#include "model/repository/IModel.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyValueFactory.h"
#include "model/values/vqiPropertyData.h"

#include <memory>

namespace domainBim {

namespace {

/// Imported property types are inheritable, as those read from project files.
constexpr bool inheritable = true;

} // namespace

model::IProperty* storeImportedProperty(model::IModel* target, int domain,
    const model::vqiPropertyData& record, const QString& elementId)
{
    if (!target)
        return nullptr;
    std::unique_ptr<model::IProperty> value;
    if (record.dataType == model::DataTypeUnknown) {
        value.reset(model::createUnknownTypeValue(record.name, record.typeName, domain, record.unit,
            inheritable, record.value.toString()));
    } else if (model::isNumericDataType(record.dataType)
        || model::isTextualDataType(record.dataType)) {
        // Any other code would register a type under the key of the unknown type of that name.
        value.reset(model::createPropertyValue(
            record.name, record.dataType, domain, record.unit, inheritable, record.value));
    }
    if (!value)
        return nullptr;
    model::IProperty* stored = value.get();
    target->repository().setProperty(elementId, std::move(value));
    return stored;
}

} // namespace domainBim
