// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainRdbms.h"

#include "domainBim/project/BimProject.h"
#include "domainRdbms/DataRDBMS.h"

namespace domainBim {

DomainRdbms::DomainRdbms(BimProject* project)
    : DomainBase(project)
    , m_store(std::make_unique<domainRdbms::DataRDBMS>(project))
{ }

DomainRdbms::~DomainRdbms() { m_store->closeDB(1); }

} // namespace domainBim
