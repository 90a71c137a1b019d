// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/exportCaches.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "domainDB/DataBaseModel.h"
#include "model/values/domains.h"

namespace domainBim {

QList<PropertyCode*> prepareExportCaches(
    BimProject& project, const QList<model::IPropertyProvider*>& providers)
{
    QList<PropertyCode*> switched;
    domainDB::DataBaseModel* database = project.propertyDatabase();
    if (database && providers.contains(database))
        database->loadCacheAll();
    const QList<DataProviderBase*> scriptProviders = project.domainDataProviders(model::DomainAll);
    for (DataProviderBase* provider : scriptProviders) {
        if (!providers.contains(provider))
            continue;
        for (PropertyCode* code : provider->codes().codes()) {
            if (code->caching())
                continue;
            code->setCaching(true);
            switched.append(code);
        }
    }
    return switched;
}

void releaseExportCaches(const QList<PropertyCode*>& codes)
{
    for (PropertyCode* code : codes) {
        code->setCaching(false);
        code->clearCaches();
    }
}

} // namespace domainBim
