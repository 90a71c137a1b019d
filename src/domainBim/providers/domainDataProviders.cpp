// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/domainDataProviders.h"

#include "domainBim/project/BimProject.h"

namespace domainBim {

model::IProject* DomainDataProvider::domainProject() const
{
    return project() ? project()->firstDomainProject(m_domain) : nullptr;
}

} // namespace domainBim
