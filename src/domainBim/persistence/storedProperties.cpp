// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/storedProperties.h"

#include "domainBim/imports/importedProperties.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/values/domains.h"
#include "model/values/vqiPropertyData.h"

namespace domainBim {

bool applyStoredProperties(const QString& targetId, const QString& recordKey,
    const domainRdbms::DataRDBMS* store, model::IModel* targetModel)
{
    if (targetId.isEmpty() || recordKey.isEmpty() || !store || !targetModel || !store->isOpen())
        return false;
    const QList<model::vqiPropertyData> records = store->propertyRecords(recordKey);
    for (const model::vqiPropertyData& record : records)
        storeImportedProperty(targetModel, model::DomainGeometry, record, targetId);
    return true;
}

} // namespace domainBim
