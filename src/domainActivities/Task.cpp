// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/Task.h"

#include "model/values/domains.h"

namespace domainActivities {

Task::Task(model::IContainer* parent)
    : model::Container(parent)
{ }

Task::Task(model::IContainer* parent, const QString& id, const QString& name)
    : model::Container(parent, id, name)
{ }

int Task::domainType() const { return model::DomainActivities; }

} // namespace domainActivities
